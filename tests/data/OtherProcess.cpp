/*
 * Runs a small SQL server in a child process: each command received is executed on one SQLite
 * connection and answered by one report. Keeping that connection for the whole loop is what lets a
 * transaction span several calls.
 */
#include "data/OtherProcess.h"

#include <sqlite3.h>

#include <stdexcept>

namespace spravka::test {

namespace {

int appendRow(void* out, int columns, char** values, char**) {
    auto& rows = *static_cast<std::string*>(out);
    if (!rows.empty()) rows += '\n';
    // SQLite passes a null pointer for an SQL NULL, hence the test before building a string.
    for (int i = 0; i < columns; ++i)
        rows += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
    // Any other value would make sqlite3_exec abort the statement.
    return 0;
}

void serve(ChildProcess::Channel& channel, const std::filesystem::path& file, int busyMilliseconds) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot open ") + file.string() + ": " + sqlite3_errmsg(db));
    sqlite3_busy_timeout(db, busyMilliseconds);
    while (std::optional<std::string> sql = channel.command()) {
        std::string rows;
        char* error = nullptr;
        if (sqlite3_exec(db, sql->c_str(), appendRow, &rows, &error) != SQLITE_OK) {
            // Rows gathered before the failure are dropped, so an answer is either rows or an
            // error.
            rows = std::string("error: ") + (error ? error : sqlite3_errmsg(db));
            sqlite3_free(error);
        }
        // Sent even when empty, since run() waits for an answer to each command.
        channel.report(rows);
    }
    sqlite3_close(db);
}

}  // namespace

OtherProcess::OtherProcess(const std::filesystem::path& file, int busyMilliseconds)
    : child_([&](ChildProcess::Channel& channel) { serve(channel, file, busyMilliseconds); }) {}

std::string OtherProcess::run(const std::string& sql) {
    child_.send(sql);
    std::optional<std::string> answer = child_.nextReport();
    if (!answer) throw std::runtime_error("the other process ended without answering");
    return *answer;
}

}  // namespace spravka::test
