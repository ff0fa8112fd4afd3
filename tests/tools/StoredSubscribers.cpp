/*
 * Reads the whole abon table through a read-only SQLite connection into Subscriber values,
 * throwing when the file cannot be opened or queried.
 */
#include "StoredSubscribers.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace spravka::test {

std::vector<Subscriber> storedSubscribers(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT NTEL, VLAD, ADR, SADR, UL, DOM, KOR, KV, PLACE FROM abon ORDER BY rowid", -1,
                           &statement, nullptr) != SQLITE_OK) {
        // The message is copied before the close because its text belongs to the connection. A
        // failed open normally leaves a handle that still has to be closed.
        std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error("test sqlite: " + message);
    }
    std::vector<Subscriber> subscribers;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Subscriber s;
        // Must keep the order of the columns in the SELECT.
        std::string* columns[] = {&s.ntel, &s.vlad, &s.adr, &s.sadr, &s.ul, &s.dom, &s.kor, &s.kv, &s.place};
        for (int i = 0; i < 9; ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            // A NULL column leaves its string empty, so callers cannot tell it from empty text.
            if (text) *columns[i] = reinterpret_cast<const char*>(text);
        }
        subscribers.push_back(std::move(s));
    }
    // Finalized first, since sqlite3_close refuses a connection that still has statements.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return subscribers;
}

}  // namespace spravka::test
