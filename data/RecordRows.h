#pragma once

// Internal to the data layer.

#include <vector>

#include "data/Record.h"
#include "data/SqliteStatement.h"

namespace spravka::data {

// Up to `count` rows of a statement that selects the rowid first, as records, the statement reset at the end
// whatever happens; `fill` reads the rest of each row into its record.
template <typename Fill>
std::vector<Record> readRecords(SqliteStatement& statement, int count, const Fill& fill) {
    StatementReset resetAfter(statement);
    std::vector<Record> records;
    records.reserve(std::size_t(count));
    while (int(records.size()) < count && statement.step()) {
        Record record;
        record.id = statement.integer(0);
        fill(record);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace spravka::data
