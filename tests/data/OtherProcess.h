#pragma once

#include <filesystem>
#include <string>

#include "data/ChildProcess.h"

namespace spravka::test {

// Another program with the table file open: a child process with an SQLite connection of its own, which runs the
// SQL the test sends while the test's table or query stays open. Its connection waits `busyMilliseconds` for a lock
// (0 by default: a lock held by the test shows at once as "database is locked").
class OtherProcess {
public:
    explicit OtherProcess(const std::filesystem::path& file, int busyMilliseconds = 0);

    // The result rows of `sql`, each row's values joined by "|" and the rows by "\n"; or "error: " and the engine's
    // text. A transaction begun here stays open across calls until the SQL here ends it.
    std::string run(const std::string& sql);

private:
    ChildProcess child_;
};

}  // namespace spravka::test
