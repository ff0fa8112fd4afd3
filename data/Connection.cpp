/*
 * Keeps one in-memory SQLite connection per database directory and attaches that directory's files
 * to it as schemas, each counted by its users. Callers get the shared connection from
 * forDirectory, pair each successful attach with a detach, and may wrap several reads in a
 * ReadTransaction, which runs the BEGIN and COMMIT prepared by the constructor. Paths are kept
 * twice: resolved for opening files, as given for error messages.
 */
#include "data/Connection.h"

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <utility>

#include "data/DatabaseError.h"
#include "data/Field.h"
#include "data/LikeSqlFunction.h"
#include "data/SqlIdentifier.h"
#include "data/SqliteStatement.h"
#include "system/CodePage.h"

namespace spravka::data {

namespace {

// Escapes the characters that have a meaning of their own in an SQLite URI: "a#1%.db" becomes
// "a%231%25.db". Unescaped, a "?" or "#" would cut the path short.
std::string uriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[(unsigned char)c >> 4];
            out += hex[(unsigned char)c & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// A file the user knows by its path, which is named in the file system's UTF-8.
std::string cannotOpen(const std::string& path) {
    return "unable to open database file: " + system::ansiFromUtf8(path);
}

// ATTACH reports most failures of the file as "unable to open" the URI. The file's own first read names the cause
// (not a database, malformed) and the user knows the file by its path.
EngineError attachFailure(const std::string& component, const std::string& path, const std::string& namedPath,
                          const EngineError& attachError) {
    sqlite3* probe = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &probe, SQLITE_OPEN_READONLY, nullptr);
    // Opening alone does not read the file, so this query makes the engine parse its header and
    // schema.
    if (rc == SQLITE_OK) rc = sqlite3_exec(probe, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    std::optional<EngineError> named;
    // The low byte is the primary result code. The error is taken before the close, as its message
    // belongs to the probe's handle.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_CANTOPEN && probe) named = engineError(component, probe, rc);
    sqlite3_close(probe);
    if (named && !named->reason().empty()) return *named;
    return EngineError(component, cannotOpen(namedPath), attachError.code(), attachError.extendedCode());
}

// What connecting to a database directory asks of it: that it is there and is a directory.
void checkDirectory(const std::string& component, const std::string& directory) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(directory.empty() ? "." : directory, error);
    if (std::filesystem::is_directory(status)) return;
    const char* reason = status.type() == std::filesystem::file_type::not_found ? "no such directory: "
                         : std::filesystem::exists(status)                      ? "not a directory: "
                                                                                : "unable to open database directory: ";
    throw EngineError(component, reason + system::ansiFromUtf8(directory), SQLITE_CANTOPEN, SQLITE_CANTOPEN);
}

// Where a directory is: a relative one under the current directory at the time; as given when that is unknown.
std::string absoluteDirectory(const std::string& directory) {
    if (!directory.empty() && directory.front() == '/') return directory;
    char current[PATH_MAX];
    if (!getcwd(current, sizeof current)) return directory;
    std::string absolute = current;
    if (directory.empty()) return absolute;
    // Under "/home", "db" becomes "/home/db"; the root already ends in a slash, so there it
    // becomes "/db".
    if (absolute.back() != '/') absolute += '/';
    return absolute + directory;
}

}  // namespace

// A relative directory is resolved at the time of the call, so a later change of the current
// directory leads to another connection. The static map holds a reference to each connection,
// which therefore outlives its callers. The directory is checked only when no connection exists
// yet.
std::shared_ptr<Connection> Connection::forDirectory(const std::string& directory, const std::string& component) {
    static std::map<std::string, std::shared_ptr<Connection>> connections;
    std::string folder = absoluteDirectory(directory);
    std::string key = upperName(folder);
    auto found = connections.find(key);
    if (found != connections.end()) return found->second;
    checkDirectory(component, directory);
    std::shared_ptr<Connection> connection(new Connection(directory, std::move(folder)));
    connections.emplace(std::move(key), connection);
    return connection;
}

Connection::Connection(std::string directory, std::string folder)
    : directory_(std::move(directory)), folder_(std::move(folder)) {
    // The main database stays in memory; the URI flag lets the later ATTACH understand "file:"
    // names with a mode. NOMUTEX leaves out SQLite's own locking, so two threads must not use this
    // connection at once.
    int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        EngineError error = engineError("", db_, rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw error;
    }
    sqlite3_busy_timeout(db_, busyTimeoutMilliseconds);
    sqlite3_extended_result_codes(db_, 1);
    // Every column name in our SQL is double-quoted; the legacy fallback would read a name that another program has
    // renamed away as a string literal, and show it as every record's value.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    registerLikeFunction(db_);
    for (auto [sql, statement] : {std::pair{"BEGIN", &begin_}, std::pair{"COMMIT", &commit_}}) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) {
            EngineError error = engineError("", db_, rc);
            // The destructor does not run when a constructor throws, so cleaning up falls to this
            // branch. The close would be refused while BEGIN is still prepared; finalizing a null
            // statement does nothing.
            sqlite3_finalize(begin_);
            sqlite3_close(db_);
            db_ = nullptr;
            throw error;
        }
    }
}

Connection::~Connection() {
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    sqlite3_close_v2(db_);
}

std::string Connection::pathOf(const std::string& fileName) const {
    if (folder_.empty()) return fileName;
    return folder_ + "/" + fileName;
}

std::string Connection::namedPathOf(const std::string& fileName) const {
    if (directory_.empty()) return fileName;
    return directory_ + "/" + fileName;
}

// When several entries match, the smallest name wins, so the choice does not depend on the order
// in which the directory lists them.
std::optional<std::string> Connection::findFile(const std::string& fileName) const {
    std::error_code error;
    std::optional<std::string> found;
    std::filesystem::directory_iterator entries(folder_.empty() ? "." : folder_, error);
    for (auto entry = begin(entries); !error && entry != end(entries); entry.increment(error)) {
        std::string name = entry->path().filename().string();
        // An entry that cannot be examined is skipped; its error is kept apart so that it does not
        // end the loop.
        std::error_code unreadable;
        if (sameName(name, fileName) && entry->is_regular_file(unreadable) && (!found || name < *found)) found = name;
    }
    // A folder may refuse listing and still let a known file be reached, so the exact name is
    // tried.
    if (error && std::filesystem::is_regular_file(pathOf(fileName), error)) found = fileName;
    return found;
}

// The schema is the file name without its extension: "DBphone.db" gives "DBphone". A repeated
// attach only raises the user count. Both failure paths erase the entry made here, since
// isAttached looks only at its presence.
std::string Connection::attach(const std::string& component, const std::string& fileName) {
    std::string schema = std::filesystem::path(fileName).stem().string();
    Attachment& attachment = attachments_[upperName(schema)];
    if (attachment.users > 0) {
        ++attachment.users;
        return schema;
    }
    std::optional<std::string> file = findFile(fileName);
    if (!file) {
        attachments_.erase(upperName(schema));
        throw EngineError(component, cannotOpen(namedPathOf(fileName)), SQLITE_CANTOPEN, SQLITE_CANTOPEN);
    }
    std::string path = pathOf(*file);
    std::string folder = std::filesystem::path(path).parent_path().string();
    // The folder must be writable too, because SQLite creates its journal beside the database.
    // Neither mode creates a missing file.
    bool writable = access(path.c_str(), W_OK) == 0 && access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
    std::string uri = "file:" + uriPath(path) + (writable ? "?mode=rw" : "?mode=ro");
    try {
        SqliteStatement statement(db_, component, "ATTACH ? AS " + sqlIdentifier(schema));
        statement.bindText(1, uri);
        statement.run();
    } catch (const EngineError& e) {
        attachments_.erase(upperName(schema));
        throw attachFailure(component, path, namedPathOf(*file), e);
    }
    attachment.users = 1;
    attachment.readOnly = !writable;
    return schema;
}

// With two users the first call only lowers the count to one; the second reaches zero and runs
// DETACH. An unknown schema is ignored.
void Connection::detach(const std::string& schema) {
    auto found = attachments_.find(upperName(schema));
    if (found == attachments_.end() || --found->second.users > 0) return;
    attachments_.erase(found);
    sqlite3_exec(db_, ("DETACH " + sqlIdentifier(schema)).c_str(), nullptr, nullptr, nullptr);
}

bool Connection::isReadOnly(const std::string& schema) const {
    auto found = attachments_.find(upperName(schema));
    return found != attachments_.end() && found->second.readOnly;
}

// Inside an open transaction, or when BEGIN fails, connection_ stays unset and the destructor does
// nothing; thus only the outermost object ends the transaction.
ReadTransaction::ReadTransaction(Connection& connection) {
    // Outside a transaction only: the engine's autocommit mode tells.
    if (!sqlite3_get_autocommit(connection.handle())) return;
    const int rc = sqlite3_step(connection.begin_);
    sqlite3_reset(connection.begin_);
    if (rc == SQLITE_DONE) connection_ = &connection;
}

ReadTransaction::~ReadTransaction() {
    // Autocommit being on again means the transaction has already ended, leaving nothing to
    // commit.
    if (!connection_ || sqlite3_get_autocommit(connection_->handle())) return;
    const int rc = sqlite3_step(connection_->commit_);
    sqlite3_reset(connection_->commit_);
    // A failed COMMIT can leave the transaction open; rolling back keeps it from outliving this
    // object.
    if (rc != SQLITE_DONE) sqlite3_exec(connection_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Connection::isAttached(const std::string& schema) const {
    return attachments_.count(upperName(schema)) > 0;
}

}  // namespace spravka::data
