/*
 * Finds a subscriber by exact number: binds the key, takes a single step, and copies the row into
 * the caller's record before the reset ends it.
 */
#include "bench/RawExactLookup.h"

#include <string>

namespace spravka::bench {

RawExactLookup::RawExactLookup(sqlite3* db, const Utf8ToAnsi& toAnsi)
    : toAnsi_(toAnsi),
      byNumber_(db, std::string("SELECT rowid, NTEL, ") + rawRecordColumns + " FROM abon WHERE NTEL = ?1") {}

bool RawExactLookup::find(std::string_view utf8Number, RawRecord& record) {
    byNumber_.bindText(1, utf8Number);
    const bool found = byNumber_.step();
    if (found) readRawRecord(byNumber_, toAnsi_, record);
    byNumber_.reset();
    return found;
}

}  // namespace spravka::bench
