/*
 * Registers a static callback with the counter itself as its context, so the count and the kept
 * texts grow while the connection runs its statements.
 */
#include "bench/StatementCounter.h"

#include <sqlite3.h>

namespace spravka::bench {

StatementCounter::StatementCounter(sqlite3* db, std::size_t kept) : db_(db), kept_(kept) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, traced, this);
}

StatementCounter::~StatementCounter() {
    // A zero mask removes the hook, which would otherwise call back into a destroyed object.
    sqlite3_trace_v2(db_, 0, nullptr, nullptr);
}

int StatementCounter::traced(unsigned type, void* counter, void* statement, void*) {
    if (type != SQLITE_TRACE_STMT) return 0;
    auto& self = *static_cast<StatementCounter*>(counter);
    ++self.count_;
    if (self.statements_.size() < self.kept_) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        self.statements_.emplace_back(sql ? sql : "");
    }
    return 0;
}

}  // namespace spravka::bench
