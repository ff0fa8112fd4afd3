#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace spravka::data {

// The engine's connection to one database directory, shared by every table and query of that directory for the
// whole run. Table files are attached to it under their stem, so SQL names the table "ABON" for "abon.adt".
class Connection {
public:
    // The connection for a directory, found by the directory's text (a relative one under the current directory)
    // without regard to letter case and made at its first use. It opens its files in that directory whatever the
    // current directory is later; its messages name them by the directory's text as given. A failure to connect (the
    // directory missing, or not a directory) throws the engine's error behind `component`: the table reports it without
    // a name, the query behind its own.
    static std::shared_ptr<Connection> forDirectory(const std::string& directory, const std::string& component = "");

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    const std::string& directory() const { return directory_; }

    // Attaches the table file `fileName` of the directory, found by `findFile` (counted: each attach needs one
    // detach). The file is opened shared and writable, or read-only when it or its folder cannot be written; it is
    // never created.
    // Returns the schema name.
    std::string attach(const std::string& component, const std::string& fileName);
    void detach(const std::string& schema);
    bool isReadOnly(const std::string& schema) const;
    bool isAttached(const std::string& schema) const;

    // The directory's regular file of that name, letter case ignored, as the directory spells it: the first in byte
    // order when several match; the name itself when the directory cannot be listed but holds it. None otherwise.
    std::optional<std::string> findFile(const std::string& fileName) const;

private:
    friend class ReadTransaction;
    Connection(std::string directory, std::string folder);

    // Where the directory's file is, and the path as the user named it, for messages.
    std::string pathOf(const std::string& fileName) const;
    std::string namedPathOf(const std::string& fileName) const;

    struct Attachment {
        int users = 0;
        bool readOnly = false;
    };

    std::string directory_;  // as given
    std::string folder_;     // the same, absolute, so that a later change of the current directory leaves it alone
    sqlite3* db_ = nullptr;
    // Prepared once: most operations take a read transaction.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::map<std::string, Attachment> attachments_;  // by upper-case schema name
};

// Holds one read transaction on the connection for the reads of one operation, so that they see one state of the
// files and take each file's shared lock once; it ends when the operation does. Nested ones join the outer one, and
// inside a write transaction it does nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Connection* connection_ = nullptr;  // while the transaction is this one's
};

// How long a statement waits for another process's lock before it fails as busy.
inline constexpr int busyTimeoutMilliseconds = 5000;

}  // namespace spravka::data
