#pragma once

// Internal to the data layer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Field.h"
#include "data/LikePrefixRange.h"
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
// A result's reads are chosen at its first read, so that the count that chooses them and that read see one state of
// the file (in one read transaction, which the caller holds) and take its lock once.
class RowidCursor {
public:
    // None when the query cannot be read in parts: another shape of SQL, a statement that does not scan the table
    // in rowid order, or a table without rowids.
    static std::unique_ptr<RowidCursor> forQuery(sqlite3* db, const std::string& component,
                                                 const SingleTableSelect& select, const std::string& originalSql,
                                                 const std::vector<Field>& fields);

    // A new result: the query's parameters bound. When the pattern has a range, its reads are chosen at the first
    // read, by statements of their own.
    void start(const std::vector<QueryParam>& params);
    // Whether the next read chooses the result's reads first.
    bool choosing() const { return reads_ == nullptr; }

    // The rows after `rowid` in rowid order (from the first without one), and those before it nearest first (from
    // the last without one).
    std::vector<Record> after(std::optional<std::int64_t> rowid, int count);
    std::vector<Record> before(std::optional<std::int64_t> rowid, int count);
    // The row itself, while it is there and meets the condition.
    std::optional<Record> row(std::int64_t rowid);

    // Whether the result's reads seek the index; false until they are chosen.
    bool seeksIndex() const { return reads_ == &seek_; }

private:
    // A statement of ours, with the places of our parameters in it (0 for one it lacks).
    struct Statement {
        SqliteStatement statement;
        int bound = 0, count = 0, low = 0, high = 0;
    };
    // Each resumes after a rowid.
    struct Reads {
        Statement forward, backward;
    };

    RowidCursor() = default;
    Statement prepareOurs(sqlite3* db, const std::string& component, const std::string& sql) const;
    Reads& reads();
    void bindRange(Statement& statement) const;
    // Whether the pattern's range holds so few entries of the index that seeking it costs less than scanning.
    bool fewInRange();
    std::vector<Record> read(Statement& resumed, std::int64_t bound, int count);

    std::vector<int> widths_;
    std::string likeParameter_;
    // Our parameters' names, none of them the query's own.
    std::string boundName_, countName_, lowName_, highName_;
    Reads scan_, seek_;
    std::vector<int> paramPlaces_;  // of the query's parameters, in each of the four reads
    // With seek_ only: the statements that choose, and the most entries of a range that is seeked.
    Statement fewestEntries_, manyEntries_;
    std::int64_t few_ = 0;
    std::optional<LikePrefixRange> range_;  // the started pattern's, when seek_ can serve it
    // The choice found no entry that can hold a match; the read that follows it in its transaction needs none.
    bool noneAtChoice_ = false;
    Reads* reads_ = &scan_;  // none while they are still to be chosen
};

}  // namespace spravka::data
