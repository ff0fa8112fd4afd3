#include "data/RowidCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    auto prepare = [&](const std::string& sql) { return SqliteStatement(db, component, sql); };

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
    const std::string inRange = "(" + column + " < '' OR " + column + " >= :" + cursor->lowName_ + " AND " + column +
                                " < :" + cursor->highName_ + " OR " + column + " >= x'') AND ";
    for (const std::string& index : indexesOn(db, component, select)) {
        const std::string indexed = " INDEXED BY " + sqlIdentifier(index);
        auto seekRows = [&](bool backward) {
            return selectRows + indexed + " WHERE " + inRange + condition + resumed(backward);
        };
        if (!seeksOn(db, component, seekRows(false), index)) continue;
        cursor->seek_.forward = prepare(seekRows(false));
        cursor->seek_.backward = prepare(seekRows(true));
        // The count tells the cost, so the text range alone serves it, and seeks it on its own.
        cursor->rangeEntries_ = prepare("SELECT count(*) FROM (SELECT 1 FROM " + select.table + indexed + " WHERE " +
                                        column + " >= :" + cursor->lowName_ + " AND " + column +
                                        " < :" + cursor->highName_ + " LIMIT :" + cursor->countName_ + ")");
        // Two subqueries, so that each of max and min seeks an end of the table instead of scanning it.
        cursor->tableSpan_ = prepare("SELECT (SELECT max(" + row + ") FROM " + select.table + ") - (SELECT min(" + row +
                                     ") FROM " + select.table + ") + 1");
        break;
    }
    return cursor;
}

void RowidCursor::bind(SqliteStatement& statement, const std::string& name, const std::string& utf8) const {
    int index = sqlite3_bind_parameter_index(statement.get(), (":" + name).c_str());
    if (index > 0) statement.bindText(index, utf8);
}

void RowidCursor::start(const std::vector<QueryParam>& params) {
    std::optional<LikePrefixRange> range;
    for (const QueryParam& param : params) {
        const std::string value = system::utf8FromAnsi(param.value);
        for (SqliteStatement* statement : {&scan_.forward, &scan_.backward, &seek_.forward, &seek_.backward})
            if (*statement) bind(*statement, param.name, value);
        if (seek_.forward && sameName(param.name, likeParameter_)) range = likePrefixRange(value);
    }
    reads_ = range && fewInRange(range->low, range->high) ? &seek_ : &scan_;
}

bool RowidCursor::fewInRange(const std::string& low, const std::optional<std::string>& high) {
    for (SqliteStatement* statement : {&seek_.forward, &seek_.backward, &rangeEntries_}) {
        bind(*statement, lowName_, low);
        if (high) {
            bind(*statement, highName_, *high);
        } else {
            int index = sqlite3_bind_parameter_index(statement->get(), (":" + highName_).c_str());
            sqlite3_bind_zeroblob(statement->get(), index, 0);
        }
    }
    // A seek reads every entry of the range for each part it reads; a scan reads about (rows / matches) rows for
    // each row it returns. So a seek is cheaper while the range holds fewer entries than about the square root of
    // the table's rows, which the span of its rowids estimates; the count stops at a quarter of that, so that telling
    // costs little where the numbers are common.
    double rows = 0;
    {
        StatementReset resetAfter(tableSpan_);
        if (tableSpan_.step()) rows = double(tableSpan_.integer(0));
    }
    const std::int64_t few = std::clamp<std::int64_t>(std::int64_t(std::sqrt(std::max(rows, 0.0)) / 4), 64, 16384);
    rangeEntries_.bindInt(sqlite3_bind_parameter_index(rangeEntries_.get(), (":" + countName_).c_str()), few);
    StatementReset resetAfter(rangeEntries_);
    return rangeEntries_.step() && rangeEntries_.integer(0) < few;
}

std::vector<Record> RowidCursor::read(SqliteStatement& statement, std::int64_t bound, int count) {
    statement.bindInt(sqlite3_bind_parameter_index(statement.get(), (":" + boundName_).c_str()), bound);
    statement.bindInt(sqlite3_bind_parameter_index(statement.get(), (":" + countName_).c_str()), count);
    return readRecords(statement, count, [&](Record& record) {
        record.values.reserve(widths_.size());
        for (std::size_t i = 0; i < widths_.size(); ++i)
            record.values.push_back(statement.ansiText(int(i) + 1, widths_[i]));
    });
}

std::vector<Record> RowidCursor::after(std::optional<std::int64_t> rowid, int count) {
    if (count <= 0 || rowid == largestRowid) return {};
    return read(reads_->forward, rowid ? *rowid + 1 : smallestRowid, count);
}

std::optional<Record> RowidCursor::row(std::int64_t rowid) {
    std::vector<Record> found = read(reads_->forward, rowid, 1);
    if (found.empty() || found.front().id != rowid) return std::nullopt;
    return std::move(found.front());
}

std::vector<Record> RowidCursor::before(std::optional<std::int64_t> rowid, int count) {
    if (count <= 0 || rowid == smallestRowid) return {};
    return read(reads_->backward, rowid ? *rowid - 1 : largestRowid, count);
}

}  // namespace spravka::data
