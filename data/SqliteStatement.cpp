/*
 * Wraps one prepared SQLite statement: it compiles the SQL, binds values, steps through rows and
 * reads columns back, and turns a failure to prepare or step into a thrown EngineError. Parameters
 * count from 1 and columns from 0. Columns can be read while step has last answered true, and a
 * statement must be reset before it is bound again. The handle has one owner at a time, which
 * finalizes it. Text stays UTF-8 in bound and read values, while ansiText and error messages go
 * through the code page.
 */
#include "data/SqliteStatement.h"

#include <cerrno>
#include <utility>

#include "data/DatabaseError.h"
#include "system/CodePage.h"

namespace spravka::data {

EngineError engineError(const std::string& component, sqlite3* db, int rc) {
    // SQLite tells a write that the file-size limit refuses as a general I/O error; to the user it is a full disk.
    // The engine keeps the system's error for some failures only (not for a failed commit): the thread's tells then.
    bool tooLarge = errno == EFBIG || (db && sqlite3_system_errno(db) == EFBIG);
    // Copied at once, because SQLite may overwrite the message at the next call on the connection.
    std::string utf8 = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The low byte of a result code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff
    // gives 10, SQLITE_IOERR. Extended I/O errors therefore pass this test too.
    if ((rc & 0xff) == SQLITE_IOERR && tooLarge) utf8 = sqlite3_errstr(SQLITE_FULL);
    return EngineError(component, system::ansiFromUtf8(utf8), rc, db ? sqlite3_extended_errcode(db) : rc);
}

void throwEngineError(const std::string& component, sqlite3* db, int rc) {
    throw engineError(component, db, rc);
}

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& component, const std::string& sql)
    : db_(db), component_(component) {
    int rc = sqlite3_prepare_v3(db, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (rc != SQLITE_OK) {
        // A constructor that throws gets no destructor call, so the handle is dealt with here.
        // Finalizing null does nothing.
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        throwEngineError(component, db, rc);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

// The source is left with a null handle, so that its destructor does not finalize the statement a
// second time.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)), component_(std::move(other.component_)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this test a self-move would finalize the very statement it is about to keep.
    if (this != &other) {
        sqlite3_finalize(statement_);
        db_ = other.db_;
        statement_ = std::exchange(other.statement_, nullptr);
        component_ = std::move(other.component_);
    }
    return *this;
}

void SqliteStatement::bind(int index, const SqlValue& value) {
    switch (value.type) {
        case SqlValue::Type::Null:
            sqlite3_bind_null(statement_, index);
            break;
        case SqlValue::Type::Integer:
            sqlite3_bind_int64(statement_, index, value.integer);
            break;
        case SqlValue::Type::Real:
            sqlite3_bind_double(statement_, index, value.real);
            break;
        case SqlValue::Type::Text:
            // SQLITE_TRANSIENT makes the engine copy the bytes, so the value may be gone before
            // the statement is stepped.
            sqlite3_bind_text(statement_, index, value.bytes.data(), int(value.bytes.size()), SQLITE_TRANSIENT);
            break;
        case SqlValue::Type::Blob:
            sqlite3_bind_blob(statement_, index, value.bytes.data(), int(value.bytes.size()), SQLITE_TRANSIENT);
            break;
    }
}

void SqliteStatement::bindText(int index, std::string_view utf8) {
    // A view whose data pointer is null binds NULL, not an empty text.
    sqlite3_bind_text(statement_, index, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The statement's error is reported by reset in the legacy interface; prepare_v3 reports it at once.
    EngineError error = engineError(component_, db_, rc);
    // The error is built before this reset, while the connection still describes the failed step.
    sqlite3_reset(statement_);
    throw error;
}

void SqliteStatement::reset() {
    // The result is ignored: sqlite3_reset repeats the failure of the last step, which step has
    // already thrown.
    if (statement_) sqlite3_reset(statement_);
}

void SqliteStatement::run() {
    StatementReset resetAfter(*this);
    while (step()) {
    }
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(statement_);
}

SqlValue SqliteStatement::value(int column) const {
    SqlValue value;
    // The type is asked before the value is read, since reading a column as text may convert it
    // and leave its type undefined.
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            value.type = SqlValue::Type::Integer;
            value.integer = sqlite3_column_int64(statement_, column);
            break;
        case SQLITE_FLOAT:
            value.type = SqlValue::Type::Real;
            value.real = sqlite3_column_double(statement_, column);
            break;
        case SQLITE_TEXT:
            value.type = SqlValue::Type::Text;
            value.bytes = std::string(text(column));
            break;
        case SQLITE_BLOB: {
            value.type = SqlValue::Type::Blob;
            auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
            // The engine returns a null pointer for a blob of zero length, and assign needs a
            // valid one.
            value.bytes.assign(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(statement_, column)));
            break;
        }
        // NULL ends here and keeps the type that a new SqlValue starts with.
        default:
            break;
    }
    return value;
}

std::string_view SqliteStatement::text(int column) const {
    auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!bytes) return {};
    // The length is asked after sqlite3_column_text, so that it counts the UTF-8 form. The view
    // holds until the statement is stepped, reset or finalized.
    return {bytes, std::size_t(sqlite3_column_bytes(statement_, column))};
}

AnsiString SqliteStatement::ansiText(int column, int width) const {
    AnsiString value = system::ansiFromUtf8(text(column));
    // Cut after the conversion, so the width does not count UTF-8 bytes, of which a Cyrillic
    // letter takes two.
    if (width > 0 && int(value.size()) > width) value.resize(std::size_t(width));
    return value;
}

}  // namespace spravka::data
