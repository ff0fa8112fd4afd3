#pragma once

// Internal to the data layer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Field.h"
#include "data/Query.h"
#include "data/Record.h"
#include "data/SingleTableSelect.h"
#include "data/SqliteStatement.h"

namespace spravka::data {

// The result of a single-table query read in parts, in the order in which the query's one statement scans the
// table: the rowid's. Each read is a short statement that resumes after the last row read, forward or backward, and
// is reset at once, so no statement or lock outlives it. When the condition is a LIKE on an indexed column and the
// pattern begins with literal characters of which the index holds few, the reads seek that range of the index
// instead of scanning the table; the condition still decides every row.
//
// Its statements are prepared once for the SQL text and serve every result of it, each started with its parameters.
class RowidCursor {
public:
    // None when the query cannot be read in parts: another shape of SQL, a statement that does not scan the table
    // in rowid order, or a table without rowids.
    static std::unique_ptr<RowidCursor> forQuery(sqlite3* db, const std::string& component,
                                                 const SingleTableSelect& select, const std::string& originalSql,
                                                 const std::vector<Field>& fields);

    // A new result: the query's parameters bound, and the reads chosen for its pattern.
    void start(const std::vector<QueryParam>& params);

    // The rows after `rowid` in rowid order (from the first without one), and those before it nearest first (from
    // the last without one).
    std::vector<Record> after(std::optional<std::int64_t> rowid, int count);
    std::vector<Record> before(std::optional<std::int64_t> rowid, int count);
    // The row itself, while it is there and meets the condition.
    std::optional<Record> row(std::int64_t rowid);

    bool seeksIndex() const { return reads_ == &seek_; }

private:
    struct Reads {
        SqliteStatement forward, backward;
    };

    RowidCursor() = default;
    void bind(SqliteStatement& statement, const std::string& name, const std::string& utf8) const;
    // Whether the pattern's range holds so few entries of the index that seeking it costs less than scanning.
    bool fewInRange(const std::string& low, const std::optional<std::string>& high);
    std::vector<Record> read(SqliteStatement& statement, std::int64_t bound, int count);

    std::vector<int> widths_;
    std::string likeParameter_;
    // Our parameters' names, none of them the query's own.
    std::string boundName_, countName_, lowName_, highName_;
    Reads scan_, seek_;
    SqliteStatement rangeEntries_, tableSpan_;  // with seek_ only
    Reads* reads_ = &scan_;
};

}  // namespace spravka::data
