/*
 * Owns one SQLite connection, opened for reading and writing without creating a missing file.
 */
#include "bench/RawDatabase.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "data/LikeSqlFunction.h"

namespace spravka::bench {

RawDatabase::RawDatabase(const std::filesystem::path& file) {
    const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which must be closed; its message is copied
        // first because closing invalidates it.
        const std::string text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + file.string() + ": " + text);
    }
}

RawDatabase::~RawDatabase() {
    sqlite3_close_v2(db_);
}

void RawDatabase::useProgramLike() {
    data::registerLikeFunction(db_);
}

}  // namespace spravka::bench
