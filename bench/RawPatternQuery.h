#pragma once

#include <string>
#include <string_view>

#include "bench/CompactRows.h"
#include "bench/RawStatement.h"

struct sqlite3;

namespace spravka::bench {

class Utf8ToAnsi;

// Every subscriber whose column matches a LIKE pattern, all nine columns read into one compact buffer in
// Windows-1251, each value capped at its column's width, by one prepared statement that is reset at the end.
// The connection's LIKE decides the match: give it the program's (RawDatabase::useProgramLike).
class RawPatternQuery {
public:
    RawPatternQuery(sqlite3* db, const Utf8ToAnsi& toAnsi, const std::string& column);

    CompactRows run(std::string_view utf8Pattern);

private:
    const Utf8ToAnsi& toAnsi_;
    RawStatement query_;
};

}  // namespace spravka::bench
