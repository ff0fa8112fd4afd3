#pragma once

#include "system/AnsiString.h"

namespace spravka::data {
class Query;
}

namespace spravka::lookup {

// Closes the query and opens it anew on every subscriber whose column matches the pattern under LIKE. The pattern
// travels as a parameter, so that quotes and colons in it are only characters of the pattern. A result that is to be
// read to its end at once is read whole; any other is read as the list asks for its records.
void openPatternQuery(data::Query& query, const char* column, const AnsiString& pattern, bool readToTheEnd);

}  // namespace spravka::lookup
