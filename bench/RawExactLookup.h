#pragma once

#include <string_view>

#include "bench/RawRecord.h"
#include "bench/RawStatement.h"

struct sqlite3;

namespace spravka::bench {

class Utf8ToAnsi;

// The subscriber with a telephone number, by one prepared `WHERE NTEL = ?` statement, reset at once.
class RawExactLookup {
public:
    RawExactLookup(sqlite3* db, const Utf8ToAnsi& toAnsi);

    bool find(std::string_view utf8Number, RawRecord& record);

private:
    const Utf8ToAnsi& toAnsi_;
    RawStatement byNumber_;
};

}  // namespace spravka::bench
