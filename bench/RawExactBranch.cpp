/*
 * Plays one search as three read transactions over four prepared statements. The first two read
 * around the caller's record into the scratch read_, whose contents are not used. The third
 * overwrites the caller's record with the one found, which then becomes the origin for its
 * neighbours and for the next search.
 */
#include "bench/RawExactBranch.h"

#include <string>

namespace spravka::bench {

namespace {
const std::string select = std::string("SELECT rowid, NTEL, ") + rawRecordColumns + " FROM abon";
const std::string indexed = select + " INDEXED BY IND_NTEL";
}  // namespace

RawExactBranch::RawExactBranch(sqlite3* db, const Utf8ToAnsi& toAnsi)
    : toAnsi_(toAnsi),
      byNumber_(db, indexed + " WHERE NTEL = ?1 COLLATE RTRIM ORDER BY NTEL COLLATE RTRIM, rowid LIMIT 1"),
      byRowid_(db, select + " WHERE rowid = ?1"),
      after_(db, indexed +
                     " WHERE (NTEL, rowid) > (?1 COLLATE RTRIM, ?2 COLLATE BINARY) ORDER BY NTEL COLLATE RTRIM, rowid "
                     "LIMIT ?3"),
      before_(db, indexed +
                      " WHERE (NTEL, rowid) < (?1 COLLATE RTRIM, ?2 COLLATE BINARY) ORDER BY NTEL COLLATE RTRIM DESC, "
                      "rowid DESC LIMIT ?3"),
      transaction_(db) {}

// The (NTEL, rowid) pair keeps duplicates apart: from number 123 at rowid 4, the next record can
// be 123 at rowid 9.
int RawExactBranch::readAfter(const RawRecord& from, int count) {
    after_.bindText(1, from.key);
    after_.bindInt(2, from.rowid);
    after_.bindInt(3, count);
    int found = 0;
    // The count is tested first, so once two of two rows are read the statement is not stepped
    // again.
    while (found < count && after_.step()) {
        readRawRecord(after_, toAnsi_, read_);
        ++found;
    }
    after_.reset();
    return found;
}

bool RawExactBranch::readBefore(const RawRecord& from) {
    before_.bindText(1, from.key);
    before_.bindInt(2, from.rowid);
    before_.bindInt(3, 1);
    return readOneRawRecord(before_, toAnsi_, read_);
}

bool RawExactBranch::search(std::string_view utf8Number, RawRecord& current) {
    transaction_.begin();
    readAfter(current, 2);
    transaction_.commit();

    transaction_.begin();
    byRowid_.bindInt(1, current.rowid);
    readOneRawRecord(byRowid_, toAnsi_, read_);
    readAfter(current, 2);
    readBefore(current);
    transaction_.commit();

    transaction_.begin();
    byNumber_.bindText(1, utf8Number);
    // A miss leaves current as it was, so there is no new position to read neighbours from.
    const bool found = readOneRawRecord(byNumber_, toAnsi_, current);
    if (found) {
        readBefore(current);
        readAfter(current, 1);
    }
    transaction_.commit();
    return found;
}

}  // namespace spravka::bench
