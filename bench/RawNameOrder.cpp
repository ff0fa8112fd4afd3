#include "bench/RawNameOrder.h"

#include <string>

namespace spravka::bench {

namespace {
const std::string select = std::string("SELECT rowid, VLAD, ") + rawRecordColumns + " FROM abon INDEXED BY IND_VLAD";
}  // namespace

// The rowid side is compared as a plain integer, so that the row value seeks on both columns at once instead of
// walking every duplicate of the name.
RawNameOrder::RawNameOrder(sqlite3* db, const Utf8ToAnsi& toAnsi)
    : toAnsi_(toAnsi),
      nearest_(db, select + " WHERE VLAD >= ?1 ORDER BY VLAD, rowid LIMIT 1"),
      before_(db, select + " WHERE (VLAD, rowid) < (?1, ?2 COLLATE BINARY) ORDER BY VLAD DESC, rowid DESC LIMIT 1"),
      after_(db, select + " WHERE (VLAD, rowid) > (?1, ?2 COLLATE BINARY) ORDER BY VLAD, rowid LIMIT 1") {}

bool RawNameOrder::readOne(RawStatement& statement, RawRecord& record) {
    const bool found = statement.step();
    if (found) readRawRecord(statement, toAnsi_, record);
    statement.reset();
    return found;
}

int RawNameOrder::seek(std::string_view utf8Key, std::array<RawRecord, 3>& window) {
    nearest_.bindText(1, utf8Key);
    if (!readOne(nearest_, window[1])) return 0;
    int found = 1;
    before_.bindText(1, window[1].key);
    before_.bindInt(2, window[1].rowid);
    found += readOne(before_, window[0]);
    after_.bindText(1, window[1].key);
    after_.bindInt(2, window[1].rowid);
    found += readOne(after_, window[2]);
    return found;
}

bool RawNameOrder::next(const RawRecord& from, RawRecord& record) {
    after_.bindText(1, from.key);
    after_.bindInt(2, from.rowid);
    return readOne(after_, record);
}

}  // namespace spravka::bench
