#pragma once

#include <array>
#include <string_view>

#include "bench/RawRecord.h"
#include "bench/RawStatement.h"
#include "bench/RawTransaction.h"

struct sqlite3;

namespace spravka::bench {

class Utf8ToAnsi;

// The subscribers in the order of IND_VLAD, read the way a keyset cursor reads them: each read is one prepared
// statement, bound, stepped and reset at once.
class RawNameOrder {
public:
    RawNameOrder(sqlite3* db, const Utf8ToAnsi& toAnsi);

    // The first record whose name is not less than the key, and the records either side of it: what the list's
    // three panels show after a nearest-key search. Three statements, the nearest first and then one record before
    // it and one after it, in one read transaction (BEGIN and COMMIT prepared once), as the table component runs
    // them. Answers how many of the three it found.
    int seek(std::string_view utf8Key, std::array<RawRecord, 3>& window);
    // The same window by one keyset statement: the record before the key and the two from the key on, read in one
    // step sequence outside any transaction.
    int seekInOneStatement(std::string_view utf8Key, std::array<RawRecord, 3>& window);
    // The record after `from`; false at the end. One statement outside any transaction.
    bool next(const RawRecord& from, RawRecord& record);

private:
    const Utf8ToAnsi& toAnsi_;
    RawStatement nearest_, before_, after_, window_;
    RawTransaction transaction_;
};

}  // namespace spravka::bench
