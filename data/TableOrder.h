#pragma once

// Internal to the data layer.

#include <optional>
#include <string>
#include <vector>

#include "data/Record.h"
#include "data/SqliteStatement.h"

namespace spravka::data {

struct KeyColumn {
    std::string name;
    std::string collation;
    bool descending = false;
};

// A column read into each record: its name in the table and the width that caps its text.
struct ReadColumn {
    std::string name;
    int size = 0;
};

// The table's records in the order of one index tag, read by short keyset statements on (key, rowid): each read
// seeks, takes a few rows and resets at once, so no statement or lock outlives it.
class TableOrder {
public:
    // `rowid` is the name that addresses the stored rows (RowidName.h).
    TableOrder(sqlite3* db, const std::string& component, const std::string& schema, const std::string& table,
               const std::string& rowid, const std::string& tag, std::vector<KeyColumn> keys,
               std::vector<ReadColumn> columns);

    std::vector<Record> first(int count);
    std::vector<Record> last(int count);
    std::vector<Record> after(const Record& from, int count);
    std::vector<Record> before(const Record& from, int count);
    // The first record whose first key column is not less than the value, or equal to it; trailing blanks of the
    // value and of the keys make no difference, whatever the column's collation, and a key never written (NULL) is
    // the empty value.
    std::optional<Record> nearest(const std::string& utf8Value);
    std::optional<Record> exact(const std::string& utf8Value);
    // The row in this order (its key read anew), or none when it is gone.
    std::optional<Record> byRowid(std::int64_t rowid);

private:
    std::vector<Record> read(SqliteStatement& statement, int count);
    // The rows after or before a record by the statement's keyset condition.
    std::vector<Record> keyset(SqliteStatement& statement, const Record& from, int count);
    // The rows without a key beyond a rowid.
    std::vector<Record> rowids(SqliteStatement& statement, std::int64_t beyondRowid, int count);

    std::vector<KeyColumn> keys_;
    std::vector<ReadColumn> columns_;
    // One ascending key column: moves from a record with a key seek by row value, the fast way.
    bool rowValues_ = false;
    SqliteStatement first_, last_, after_, before_, nearest_, exact_, exactUnvalued_, byRowid_;
    SqliteStatement valuedAfter_, valuedBefore_, unvaluedFirst_, unvaluedLast_, valuedFirst_;
};

}  // namespace spravka::data
