#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace spravka::bench {

// Counts the statements a connection starts (each run of a prepared statement, BEGIN and COMMIT included) while it
// lives, through SQLite's trace hook, and keeps the SQL of the first `kept` of them.
class StatementCounter {
public:
    explicit StatementCounter(sqlite3* db, std::size_t kept = 0);
    ~StatementCounter();
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    int count() const { return count_; }
    const std::vector<std::string>& statements() const { return statements_; }

private:
    static int traced(unsigned type, void* counter, void* statement, void*);

    sqlite3* db_;
    std::size_t kept_;
    int count_ = 0;
    std::vector<std::string> statements_;
};

}  // namespace spravka::bench
