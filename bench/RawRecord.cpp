/*
 * Turns a statement's current row into a record, reusing the strings the record already holds.
 */
#include "bench/RawRecord.h"

#include "bench/RawStatement.h"
#include "bench/Utf8ToAnsi.h"

namespace spravka::bench {

namespace {
// The widths of the table component's field objects, which cap what it reads.
constexpr std::array<std::size_t, 5> widths = {20, 80, 120, 50, 60};
}  // namespace

void readRawRecord(const RawStatement& statement, const Utf8ToAnsi& toAnsi, RawRecord& record) {
    record.rowid = statement.integer(0);
    // The key stays unconverted and uncapped because it is bound again to continue from this row.
    record.key.assign(statement.text(1));
    for (std::size_t i = 0; i < widths.size(); ++i) {
        record.values[i].clear();
        toAnsi.append(record.values[i], statement.text(int(i) + 2), widths[i]);
    }
}

bool readOneRawRecord(RawStatement& statement, const Utf8ToAnsi& toAnsi, RawRecord& record) {
    const bool found = statement.step();
    if (found) readRawRecord(statement, toAnsi, record);
    // Reset comes after the copy, since SQLite's column text does not outlive it.
    statement.reset();
    return found;
}

}  // namespace spravka::bench
