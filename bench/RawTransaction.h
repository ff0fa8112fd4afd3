#pragma once

#include "bench/RawStatement.h"

struct sqlite3;

namespace spravka::bench {

// BEGIN and COMMIT, each prepared once, as the program's connection holds them for its read transactions.
class RawTransaction {
public:
    explicit RawTransaction(sqlite3* db);

    void begin();
    void commit();

private:
    RawStatement begin_, commit_;
};

}  // namespace spravka::bench
