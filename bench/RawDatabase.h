#pragma once

#include <filesystem>

struct sqlite3;

namespace spravka::bench {

// A connection of its own to a table file, opened as the program opens it (shared, writable, no mutex), for the
// figures measured straight through the SQLite C API.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    sqlite3* handle() const { return db_; }

    // LIKE as the program's connections have it, folding Cyrillic case, so that a raw pattern query returns the
    // program's rows.
    void useProgramLike();

private:
    sqlite3* db_ = nullptr;
};

}  // namespace spravka::bench
