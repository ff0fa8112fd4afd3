#include "data/RowidCursor.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "data/DatabaseError.h"
#include "data/LikePrefixRange.h"
#include "data/RecordRows.h"
#include "data/RowidName.h"
#include "data/SqlIdentifier.h"
#include "system/CodePage.h"

namespace spravka::data {

namespace {

constexpr std::int64_t smallestRowid = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t largestRowid = std::numeric_limits<std::int64_t>::max();
// So few entries that can hold a match make a seek the choice without looking further.
constexpr int fewestCounted = 16;

// A parameter name of ours that the query's own text does not use.
std::string freeParameterName(std::string name, const std::vector<std::string>& taken) {
    while (std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return sameName(t, name); }))
        name += "_";
    return name;
}

// An error of the SQL itself, which no retry mends (a busy file, a full disk and the like pass on).
bool isSqlError(const EngineError& error) {
    return (error.code() & 0xFF) == SQLITE_ERROR;
}

// The details of the engine's plan for a statement; none when it cannot plan it.
std::optional<std::vector<std::string>> planOf(sqlite3* db, const std::string& component, const std::string& sql) {
    try {
        SqliteStatement explain(db, component, "EXPLAIN QUERY PLAN " + sql);
        StatementReset resetAfter(explain);
        std::vector<std::string> details;
        while (explain.step())
            details.emplace_back(explain.text(3));
        return details;
    } catch (const EngineError& error) {
        if (!isSqlError(error)) throw;
        return std::nullopt;
    }
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// The one statement of the query reads the table front to back, which is rowid order, and nothing else.
bool scansInRowidOrder(sqlite3* db, const std::string& component, const std::string& sql) {
    std::optional<std::vector<std::string>> plan = planOf(db, component, sql);
    return plan && plan->size() == 1 && startsWith(plan->front(), "SCAN ") &&
           plan->front().find(" USING ") == std::string::npos;
}

// Every table access of the statement seeks, and the index is one of them.
bool seeksOn(sqlite3* db, const std::string& component, const std::string& sql, const std::string& index) {
    std::optional<std::vector<std::string>> plan = planOf(db, component, sql);
    if (!plan) return false;
    bool usesIndex = false;
    for (const std::string& detail : *plan) {
        if (startsWith(detail, "SCAN ")) return false;
        usesIndex =
            usesIndex || (startsWith(detail, "SEARCH ") && detail.find(" INDEX " + index + " (") != std::string::npos);
    }
    return usesIndex;
}

// The indexes of the table whose first key column is the column.
std::vector<std::string> indexesOn(sqlite3* db, const std::string& component, const SingleTableSelect& select) {
    SqliteStatement indexes(db, component,
                            "SELECT l.name FROM pragma_index_list(?1) AS l, pragma_index_info(l.name) AS i "
                            "WHERE i.seqno = 0 AND i.name = ?2 COLLATE NOCASE ORDER BY l.seq");
    indexes.bindText(1, select.tableName);
    indexes.bindText(2, select.likeColumn);
    StatementReset resetAfter(indexes);
    std::vector<std::string> names;
    while (indexes.step())
        names.emplace_back(indexes.text(0));
    return names;
}

}  // namespace

std::unique_ptr<RowidCursor> RowidCursor::forQuery(sqlite3* db, const std::string& component,
                                                   const SingleTableSelect& select, const std::string& originalSql,
                                                   const std::vector<Field>& fields) {
    if (!scansInRowidOrder(db, component, originalSql)) return nullptr;
    std::vector<std::string> columnNames;
    for (const Field& field : fields)
        columnNames.push_back(field.fieldName);
    const std::string row = rowidName(component, columnNames);

    std::unique_ptr<RowidCursor> cursor(new RowidCursor);
    for (const Field& field : fields)
        cursor->widths_.push_back(field.size);
    cursor->likeParameter_ = select.likeParameter;
    std::vector<std::string> taken = parameterNames(select.condition);
    auto ours = [&](const char* base) {
        std::string name = freeParameterName(base, taken);
        taken.push_back(name);
        return name;
    };
    cursor->boundName_ = ours("bound");
    cursor->countName_ = ours("count");
    cursor->lowName_ = ours("low");
    cursor->highName_ = ours("high");
    const std::string condition = select.condition.empty() ? "" : "(" + select.condition + ") AND ";
    auto resumed = [&](bool backward) {
        return row + (backward ? " <= :" : " >= :") + cursor->boundName_ + " ORDER BY " + row +
               (backward ? " DESC" : "") + " LIMIT :" + cursor->countName_;
    };
    const std::string selectRows = "SELECT " + row + ", * FROM " + select.table;
    auto prepare = [&](const std::string& sql) { return cursor->prepareOurs(db, component, sql); };

    try {
        cursor->scan_.forward = prepare(selectRows + " NOT INDEXED WHERE " + condition + resumed(false));
        cursor->scan_.backward = prepare(selectRows + " NOT INDEXED WHERE " + condition + resumed(true));
    } catch (const EngineError& error) {
        // A table without rowids, or a condition that reads otherwise in parentheses: the whole result it is.
        if (!isSqlError(error)) throw;
        return nullptr;
    }
    if (select.likeColumn.empty()) return cursor;
    // Values that are no text (numbers before it, blobs after it) are in the range too: LIKE reads them as text.
    // Without an upper bound of its own the text range ends where the blobs begin.
    const std::string column = sqlIdentifier(select.likeColumn);
    const std::string low = " :" + cursor->lowName_, high = " :" + cursor->highName_;
    const std::string textRange = column + " >=" + low + " AND " + column + " <" + high;
    const std::string inRange = "(" + column + " < '' OR " + textRange + " OR " + column + " >= x'')";
    for (const std::string& index : indexesOn(db, component, select)) {
        const std::string indexed = " INDEXED BY " + sqlIdentifier(index);
        auto seekRows = [&](bool backward) {
            return selectRows + indexed + " WHERE " + inRange + " AND " + condition + resumed(backward);
        };
        if (!seeksOn(db, component, seekRows(false), index)) continue;
        cursor->seek_.forward = prepare(seekRows(false));
        cursor->seek_.backward = prepare(seekRows(true));
        // The choice counts index entries, each a step in the index and, for the entries of the range, a comparison
        // with its upper end: first the few that can hold a match at all, then, only where there are more, whether
        // the text range reaches `few_` entries, by the entry that many from its start (a walk without comparisons).
        cursor->fewestEntries_ = prepare("SELECT count(*) FROM (SELECT 1 FROM " + select.table + indexed + " WHERE " +
                                         inRange + " LIMIT " + std::to_string(fewestCounted) + ")");
        cursor->manyEntries_ =
            prepare("SELECT " + column + " <" + high + " FROM " + select.table + indexed + " WHERE " + column +
                    " >=" + low + " ORDER BY " + column + " LIMIT 1 OFFSET :" + cursor->countName_);
        // A seek reads every entry of the range for each part it reads; a scan reads about (rows / matches) rows for
        // each row it returns. So a seek is cheaper while the range holds fewer entries than about the square root
        // of the table's rows, which the span of its rowids estimates; the choice takes a quarter of that, which
        // keeps it cheap where the numbers are common. The size only tilts the choice between two ways to the same
        // rows, so it is read once for the statements. Two subqueries, so that each of max and min seeks an end of
        // the table instead of scanning it.
        SqliteStatement span(db, component,
                             "SELECT (SELECT max(" + row + ") FROM " + select.table + ") - (SELECT min(" + row +
                                 ") FROM " + select.table + ") + 1");
        double rows = 0;
        {
            StatementReset resetAfter(span);
            if (span.step()) rows = double(span.integer(0));
        }
        cursor->few_ = std::clamp<std::int64_t>(std::int64_t(std::sqrt(std::max(rows, 0.0)) / 4), 64, 16384);
        cursor->manyEntries_.statement.bindInt(cursor->manyEntries_.count, cursor->few_ - 1);
        break;
    }
    return cursor;
}

RowidCursor::Statement RowidCursor::prepareOurs(sqlite3* db, const std::string& component,
                                                const std::string& sql) const {
    Statement prepared{SqliteStatement(db, component, sql)};
    auto place = [&](const std::string& name) {
        return sqlite3_bind_parameter_index(prepared.statement.get(), (":" + name).c_str());
    };
    prepared.bound = place(boundName_);
    prepared.count = place(countName_);
    prepared.low = place(lowName_);
    prepared.high = place(highName_);
    return prepared;
}

void RowidCursor::start(const std::vector<QueryParam>& params) {
    Statement* const reads[] = {&scan_.forward, &scan_.backward, &seek_.forward, &seek_.backward};
    // The places of the query's parameters stay while its text does, and so does this cursor.
    if (paramPlaces_.size() != params.size() * std::size(reads)) {
        paramPlaces_.clear();
        for (const QueryParam& param : params)
            for (Statement* read : reads)
                paramPlaces_.push_back(
                    read->statement ? sqlite3_bind_parameter_index(read->statement.get(), (":" + param.name).c_str())
                                    : 0);
    }
    range_.reset();
    std::size_t place = 0;
    for (const QueryParam& param : params) {
        const std::string value = system::utf8FromAnsi(param.value);
        for (Statement* read : reads)
            if (int index = paramPlaces_[place++]; index > 0) read->statement.bindText(index, value);
        if (seek_.forward.statement && sameName(param.name, likeParameter_)) range_ = likePrefixRange(value);
    }
    // Without a range there is nothing to choose.
    reads_ = range_ ? nullptr : &scan_;
    noneAtChoice_ = false;
}

RowidCursor::Reads& RowidCursor::reads() {
    if (!reads_) reads_ = fewInRange() ? &seek_ : &scan_;
    return *reads_;
}

void RowidCursor::bindRange(Statement& statement) const {
    statement.statement.bindText(statement.low, range_->low);
    if (range_->high)
        statement.statement.bindText(statement.high, *range_->high);
    else
        sqlite3_bind_zeroblob(statement.statement.get(), statement.high, 0);
}

bool RowidCursor::fewInRange() {
    for (Statement* statement : {&seek_.forward, &seek_.backward, &fewestEntries_, &manyEntries_})
        bindRange(*statement);
    {
        SqliteStatement& fewest = fewestEntries_.statement;
        StatementReset resetAfter(fewest);
        const std::int64_t entries = fewest.step() ? fewest.integer(0) : fewestCounted;
        noneAtChoice_ = entries == 0;
        if (entries < fewestCounted) return true;
    }
    SqliteStatement& many = manyEntries_.statement;
    StatementReset resetAfter(many);
    return !(many.step() && many.integer(0) != 0);
}

std::vector<Record> RowidCursor::read(Statement& resumed, std::int64_t bound, int count) {
    // The read that follows the choice sees what the choice saw.
    if (std::exchange(noneAtChoice_, false)) return {};
    SqliteStatement& statement = resumed.statement;
    statement.bindInt(resumed.bound, bound);
    statement.bindInt(resumed.count, count);
    return readRecords(statement, count, [&](Record& record) {
        record.values.reserve(widths_.size());
        for (std::size_t i = 0; i < widths_.size(); ++i)
            record.values.push_back(statement.ansiText(int(i) + 1, widths_[i]));
    });
}

std::vector<Record> RowidCursor::after(std::optional<std::int64_t> rowid, int count) {
    if (count <= 0 || rowid == largestRowid) return {};
    return read(reads().forward, rowid ? *rowid + 1 : smallestRowid, count);
}

std::optional<Record> RowidCursor::row(std::int64_t rowid) {
    std::vector<Record> found = read(reads().forward, rowid, 1);
    if (found.empty() || found.front().id != rowid) return std::nullopt;
    return std::move(found.front());
}

std::vector<Record> RowidCursor::before(std::optional<std::int64_t> rowid, int count) {
    if (count <= 0 || rowid == smallestRowid) return {};
    return read(reads().backward, rowid ? *rowid - 1 : largestRowid, count);
}

}  // namespace spravka::data
