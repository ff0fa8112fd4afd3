/*
 * Wraps one prepared SQLite statement and turns failures into exceptions. Callers bind, step, then
 * reset, since SQLite refuses a bind on a statement that is still mid-run. Text read from a row
 * points into SQLite's memory, so it has to be copied before the next step or reset.
 */
#include "bench/RawStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace spravka::bench {

namespace {
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
}
}  // namespace

RawStatement::RawStatement(sqlite3* db, const std::string& sql) : db_(db) {
    check(db_, sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
}

RawStatement::~RawStatement() {
    sqlite3_finalize(statement_);
}

void RawStatement::bindText(int index, std::string_view utf8) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away after the
    // call.
    check(db_, sqlite3_bind_text(statement_, index, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT));
}

void RawStatement::bindInt(int index, std::int64_t value) {
    check(db_, sqlite3_bind_int64(statement_, index, value));
}

bool RawStatement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
}

void RawStatement::reset() {
    // The result is dropped because it only repeats an error that step() has thrown.
    sqlite3_reset(statement_);
}

int RawStatement::columnCount() const {
    return sqlite3_column_count(statement_);
}

std::string_view RawStatement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // A NULL column reads as an empty view.
    return bytes ? std::string_view(bytes, std::size_t(sqlite3_column_bytes(statement_, column))) : std::string_view();
}

std::int64_t RawStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

}  // namespace spravka::bench
