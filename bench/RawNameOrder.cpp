/*
 * Reads names in (VLAD, rowid) order, going on from a record's stored key and rowid instead of
 * keeping a statement open. One way finds the nearest record first and then asks for its
 * neighbours; the other takes the same stretch in one statement. The two place their rows in the
 * window differently.
 */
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
      after_(db, select + " WHERE (VLAD, rowid) > (?1, ?2 COLLATE BINARY) ORDER BY VLAD, rowid LIMIT 1"),
      window_(db, "SELECT * FROM (" + select + " WHERE VLAD < ?1 ORDER BY VLAD DESC, rowid DESC LIMIT 1) UNION ALL " +
                      "SELECT * FROM (" + select + " WHERE VLAD >= ?1 ORDER BY VLAD, rowid LIMIT 2)"),
      transaction_(db) {}

// The nearest record goes to window[1] and its neighbours to 0 and 2. A slot without a record
// keeps its old contents: at the first name, 1 and 2 are filled and the answer is 2.
int RawNameOrder::seek(std::string_view utf8Key, std::array<RawRecord, 3>& window) {
    transaction_.begin();
    nearest_.bindText(1, utf8Key);
    int found = 0;
    if (readOneRawRecord(nearest_, toAnsi_, window[1])) {
        found = 1;
        before_.bindText(1, window[1].key);
        before_.bindInt(2, window[1].rowid);
        if (readOneRawRecord(before_, toAnsi_, window[0])) ++found;
        after_.bindText(1, window[1].key);
        after_.bindInt(2, window[1].rowid);
        if (readOneRawRecord(after_, toAnsi_, window[2])) ++found;
    }
    transaction_.commit();
    return found;
}

// Rows are packed from slot 0, so without a name below the key the nearest record lands in
// window[0]. With a key past the last name this still finds one record, where seek finds none.
int RawNameOrder::seekInOneStatement(std::string_view utf8Key, std::array<RawRecord, 3>& window) {
    window_.bindText(1, utf8Key);
    int found = 0;
    while (found < 3 && window_.step())
        readRawRecord(window_, toAnsi_, window[std::size_t(found++)]);
    window_.reset();
    return found;
}

bool RawNameOrder::next(const RawRecord& from, RawRecord& record) {
    after_.bindText(1, from.key);
    after_.bindInt(2, from.rowid);
    return readOneRawRecord(after_, toAnsi_, record);
}

}  // namespace spravka::bench
