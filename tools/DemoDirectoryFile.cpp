/*
 * Writes the generated subscribers into an SQLite file under a temporary name and then moves it
 * into place. writeDemoDirectory refuses an existing table, creates the PartialFile, fills it
 * through Database and Statement, closes the connection and only then calls moveTo. Errors travel
 * as exceptions, and the destructors close the connection before the temporary file is deleted.
 * The stop-signal handler shares one global path buffer with PartialFile, so only one PartialFile
 * may exist at a time.
 */
#include "tools/DemoDirectoryFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include "system/CodePage.h"
#include "tools/DemoDirectory.h"
#include "tools/DemoDirectoryRefusal.h"
#include "tools/SubscriberSchema.h"

namespace spravka::tools {

namespace {

const char* const tableFileName = "abon.adt";

std::string refusalText(const std::filesystem::path& file) {
    return file.string() + " already exists; remove it or choose another directory";
}

// The path of the partial file for the signal handler, which may only call async-signal-safe functions.
char partialPathForSignals[4096];

extern "C" void removePartialAndDie(int signal) {
    ::unlink(partialPathForSignals);
    // With the default action restored, the raised signal ends the process, and the parent sees
    // that a signal stopped it.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The temporary file the table is built in; removed unless it was moved into place, also when the user stops the
// run with Ctrl+C.
class PartialFile {
public:
    explicit PartialFile(const std::filesystem::path& directory) {
        for (int attempt = 0;; ++attempt) {
            // The file lies in the target directory because neither a rename nor a hard link can
            // cross file systems. The process id keeps parallel runs apart, and the attempt number
            // steps past leftovers with the same id.
            path_ = directory / (std::string(tableFileName) + "." + std::to_string(getpid()) + "-" +
                                 std::to_string(attempt) + ".tmp");
            // O_EXCL makes creation fail if the name is taken, so another run's file is never
            // opened.
            int descriptor = ::open(path_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (descriptor >= 0) {
                ::close(descriptor);
                break;
            }
            if (errno != EEXIST || attempt == 100)
                throw std::runtime_error("cannot create " + path_.string() + ": " + std::strerror(errno));
        }
        // The size must leave room for the terminating zero. With a longer path no handlers are
        // installed, and a stop signal leaves the temporary file behind.
        if (path_.native().size() < sizeof partialPathForSignals) {
            // The path is copied before the handlers are installed, so a signal cannot find it
            // half written.
            std::strcpy(partialPathForSignals, path_.c_str());
            for (std::size_t i = 0; i < std::size(stopSignals); ++i)
                previousHandlers_[i] = std::signal(stopSignals[i], removePartialAndDie);
        }
    }
    ~PartialFile() {
        // An empty path means that moveTo succeeded and there is nothing left to remove.
        if (!path_.empty()) ::unlink(path_.c_str());
        restoreSignals();
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Gives the file its final name, never over a file that appeared there meanwhile.
    void moveTo(const std::filesystem::path& file) {
        // When this method throws, path_ keeps its value and the destructor removes the temporary
        // file.
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) throw DemoDirectoryRefusal(refusalText(file));
            if (errno != EINVAL && errno != ENOSYS)
                throw std::runtime_error("cannot rename " + path_.string() + ": " + std::strerror(errno));
            // A file system without the exclusive rename: a hard link is just as exclusive.
            if (::link(path_.c_str(), file.c_str()) != 0) {
                if (errno == EEXIST) throw DemoDirectoryRefusal(refusalText(file));
                throw std::runtime_error("cannot create " + file.string() + ": " + std::strerror(errno));
            }
            ::unlink(path_.c_str());
        }
        path_.clear();
        restoreSignals();
    }

private:
    static constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};

    void restoreSignals() {
        // The first byte tells whether the handlers are installed. It makes the destructor's call
        // after moveTo do nothing, and it keeps the null entries of previousHandlers_ from being
        // installed when the path was too long.
        if (!partialPathForSignals[0]) return;
        for (std::size_t i = 0; i < std::size(stopSignals); ++i)
            std::signal(stopSignals[i], previousHandlers_[i]);
        partialPathForSignals[0] = 0;
    }

    std::filesystem::path path_;
    void (*previousHandlers_[std::size(stopSignals)])(int) = {};
};

class Database {
public:
    explicit Database(const std::filesystem::path& file) : file_(file) {
        // Without the create flag the file must exist already; PartialFile made it empty, and
        // SQLite takes an empty file for an empty database.
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) fail();
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }
    sqlite3* handle() const { return db_; }
    void close() {
        // Unlike the destructor, this reports a failed close, so an error stops the run before the
        // file gets its final name. SQLite refuses to close while a statement is not finalized, so
        // each Statement must be gone by now.
        if (sqlite3_close(db_) != SQLITE_OK) fail();
        db_ = nullptr;
    }
    [[noreturn]] void fail() const {
        // SQLite leaves the handle null when it cannot allocate the connection, and then there is
        // no message to ask for.
        throw std::runtime_error("cannot write " + file_.string() + ": " +
                                 (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    }

private:
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(Database& db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db.handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) db.fail();
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const std::string& text) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive
        // and unchanged until run() has stepped the statement. Parameters are counted from 1.
        if (sqlite3_bind_text(statement_, index, text.data(), int(text.size()), SQLITE_STATIC) != SQLITE_OK) db_.fail();
    }
    void run() {
        if (sqlite3_step(statement_) != SQLITE_DONE) db_.fail();
        // The reset readies the statement for the next row but keeps its bindings, so the caller
        // has to bind every column again.
        sqlite3_reset(statement_);
    }

private:
    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
};

void fill(Database& db, const DemoDirectory& directory) {
    db.exec(subscriberTableSql);
    // One transaction covers all rows; otherwise each insert would be committed separately, which
    // is far slower.
    db.exec("BEGIN");
    Statement insert(db, subscriberInsertSql);
    // The converted texts live outside the inner loop because the statement points into them until
    // run().
    std::string values[9];
    for (std::size_t row = 0; row < directory.size(); ++row) {
        DemoSubscriber s = directory.subscriber(row);
        // The order must match the parameters of subscriberInsertSql.
        const AnsiString* columns[] = {&s.ntel, &s.vlad, &s.adr, &s.sadr, &s.ul, &s.dom, &s.kor, &s.kv, &s.place};
        for (int i = 0; i < 9; ++i) {
            values[i] = system::utf8FromAnsi(*columns[i]);
            insert.bind(i + 1, values[i]);
        }
        insert.run();
    }
    db.exec("COMMIT");
    // Building the indexes after the rows avoids updating them on each insert.
    db.exec(subscriberIndexSql);
}

}  // namespace

void writeDemoDirectory(const std::filesystem::path& directory, std::size_t count, std::uint64_t seed) {
    const std::filesystem::path file = directory / tableFileName;
    std::error_code noFolder;
    std::filesystem::create_directories(directory, noFolder);
    if (noFolder) throw std::runtime_error("cannot create " + directory.string() + ": " + noFolder.message());
    // symlink_status does not follow links, so a dangling link named abon.adt also counts as
    // existing. This check spares a long build, while moveTo catches a file that appears later.
    if (std::filesystem::exists(std::filesystem::symlink_status(file))) throw DemoDirectoryRefusal(refusalText(file));

    // This comes before the temporary file, so a count that is too large throws without creating
    // one.
    DemoDirectory subscribers(count, seed);
    PartialFile partial(directory);
    {
        Database db(partial.path());
        // Nothing to protect while the file has no name yet; the finished file is an ordinary rollback-journal one.
        db.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-65536");
        fill(db, subscribers);
        db.exec("PRAGMA journal_mode=DELETE");
        db.close();
    }
    partial.moveTo(file);
}

}  // namespace spravka::tools
