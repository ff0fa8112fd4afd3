#pragma once

#include <string_view>

#include "bench/RawRecord.h"
#include "bench/RawStatement.h"
#include "bench/RawTransaction.h"

struct sqlite3;

namespace spravka::bench {

class Utf8ToAnsi;

// The statements that the Search button's exact branch runs, in its order, straight through the SQLite C API on
// IND_NTEL, each prepared once and reset at once; BEGIN and COMMIT are prepared once too. From the record the table
// stands on:
//   the list pointed at the table:  BEGIN, the two records after the current one, COMMIT;
//   the tag selected again:         BEGIN, the current record by rowid, the two after it, the one before it, COMMIT;
//   the exact search:               BEGIN, WHERE NTEL = ?, the record before it, the record after it, COMMIT.
class RawExactBranch {
public:
    RawExactBranch(sqlite3* db, const Utf8ToAnsi& toAnsi);

    // Runs the branch for the number from `current`, which becomes the record found. Answers whether it found one.
    bool search(std::string_view utf8Number, RawRecord& current);

private:
    int readAfter(const RawRecord& from, int count);
    bool readBefore(const RawRecord& from);

    const Utf8ToAnsi& toAnsi_;
    RawStatement byNumber_, byRowid_, after_, before_;
    RawTransaction transaction_;
    RawRecord read_;
};

}  // namespace spravka::bench
