#pragma once

// Internal to the data layer: only data/*.cpp include this header, so that sqlite3.h stays out of public ones.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "data/DatabaseError.h"
#include "data/SqlValue.h"
#include "system/AnsiString.h"

namespace spravka::data {

// The engine's error for `rc` on `db` (the text of `rc` alone without a connection), behind the component's name,
// its text in the code page.
EngineError engineError(const std::string& component, sqlite3* db, int rc);
[[noreturn]] void throwEngineError(const std::string& component, sqlite3* db, int rc);

// Owns one prepared statement. Every read runs through a Cursor, which resets the statement when it ends, so that no
// statement keeps a read lock beyond the call that needed it.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, const std::string& component, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }

    void bind(int index, const SqlValue& value);
    void bindText(int index, std::string_view utf8);
    void bindInt(int index, std::int64_t value);
    // Steps once: true for a row, false when done; an engine error throws.
    bool step();
    void reset();
    // Runs a statement that returns no rows, then resets it.
    void run();

    int columnCount() const;
    SqlValue value(int column) const;
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string_view text(int column) const;
    // The column's text in the code page, cut to `width` characters (0: no width), as a field holds it.
    AnsiString ansiText(int column, int width) const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    std::string component_;
};

// Resets the statement at the end of a read, whatever happens in it.
class StatementReset {
public:
    explicit StatementReset(SqliteStatement& statement) : statement_(statement) {}
    ~StatementReset() { statement_.reset(); }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    SqliteStatement& statement_;
};

}  // namespace spravka::data
