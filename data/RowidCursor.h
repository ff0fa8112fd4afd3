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
class RowidCursor {
public:
    // None when the query cannot be read in parts: another shape of SQL, a statement that does not scan the table
    // in rowid order, or a table without rowids.
    static std::unique_ptr<RowidCursor> forQuery(sqlite3* db, const std::string& component,
                                                 const SingleTableSelect& select, const std::vector<QueryParam>& params,
                                                 const std::string& originalSql, const std::vector<Field>& fields);

    // The rows after `rowid` in rowid order (from the first without one), and those before it nearest first (from
    // the last without one).
    std::vector<Record> after(std::optional<std::int64_t> rowid, int count);
    std::vector<Record> before(std::optional<std::int64_t> rowid, int count);
    // The row itself, while it is there and meets the condition.
    std::optional<Record> row(std::int64_t rowid);

    bool seeksIndex() const { return seeksIndex_; }

private:
    RowidCursor() = default;
    void bindParameters(SqliteStatement& statement) const;
    std::vector<Record> read(SqliteStatement& statement, std::int64_t bound, int count);

    std::vector<QueryParam> params_;  // the pattern among them, as at the open
    std::vector<int> widths_;
    std::optional<std::string> low_, high_;
    // Our parameters' names, none of them the query's own.
    std::string boundName_, countName_, lowName_, highName_;
    SqliteStatement forward_, backward_;
    bool seeksIndex_ = false;
};

}  // namespace spravka::data
