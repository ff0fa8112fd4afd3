/*
 * Runs a LIKE pattern either over the table or inside an index range, and gathers the rows through
 * one shared reader. Each row adds nine values in the table's column order, so a caller finds
 * column c of row r at r * 9 + c. The range statement is prepared apart from the scan, on first
 * need.
 */
#include "bench/RawPatternQuery.h"

#include <array>
#include <stdexcept>

#include "bench/Utf8ToAnsi.h"

namespace spravka::bench {

namespace {
// NTEL, VLAD, ADR, SADR, UL, DOM, KOR, KV, PLACE as the table declares them.
constexpr std::array<std::size_t, 9> widths = {20, 80, 120, 50, 35, 5, 5, 5, 60};

// Sorting by rowid comes before the limit, so the whole range is read even for three rows: "12%"
// visits everything from "12" up to, not including, "13".
std::string inRange(const std::string& column) {
    return "SELECT * FROM abon INDEXED BY IND_" + column + " WHERE " + column + " >= ?2 AND " + column + " < ?3 AND " +
           column + " LIKE ?1 ORDER BY rowid LIMIT ?4";
}

}  // namespace

RawPatternQuery::RawPatternQuery(sqlite3* db, const Utf8ToAnsi& toAnsi, const std::string& column)
    : db_(db),
      toAnsi_(toAnsi),
      rangeSql_(inRange(column)),
      query_(db, "SELECT * FROM abon WHERE " + column + " LIKE ?1 LIMIT ?2") {
    if (query_.columnCount() != int(widths.size()))
        throw std::runtime_error("the subscriber table does not have the nine columns the raw reader expects");
}

// INDEXED BY fails to prepare when the index is missing, so the delay lets run work on a column
// without one.
RawStatement& RawPatternQuery::ranged() {
    if (!ranged_) ranged_.emplace(db_, rangeSql_);
    return *ranged_;
}

bool RawPatternQuery::rangeSeeksIndex() {
    ranged();
    RawStatement plan(db_, "EXPLAIN QUERY PLAN " + rangeSql_);
    bool seeks = false;
    while (plan.step()) {
        const std::string_view detail = plan.text(3);
        // A plan line such as "SCAN abon USING INDEX" walks the whole index and must not count,
        // hence the test of the first word too.
        seeks = seeks || (detail.rfind("SEARCH ", 0) == 0 && detail.find(" USING INDEX ") != std::string_view::npos);
    }
    plan.reset();
    return seeks;
}

CompactRows RawPatternQuery::read(RawStatement& statement) {
    CompactRows rows;
    try {
        while (statement.step()) {
            for (std::size_t i = 0; i < widths.size(); ++i) {
                toAnsi_.append(rows.text(), statement.text(int(i)), widths[i]);
                rows.endValue();
            }
            rows.endRow();
        }
    } catch (...) {
        // The statement is reused, so it must be reset even when a step or a conversion throws.
        statement.reset();
        throw;
    }
    statement.reset();
    rows.shrink();
    return rows;
}

CompactRows RawPatternQuery::run(std::string_view utf8Pattern, int limit) {
    query_.bindText(1, utf8Pattern);
    query_.bindInt(2, limit);
    return read(query_);
}

CompactRows RawPatternQuery::runInRange(std::string_view utf8Pattern, std::string_view utf8Low,
                                        std::string_view utf8High, int limit) {
    RawStatement& ranged = this->ranged();
    ranged.bindText(1, utf8Pattern);
    ranged.bindText(2, utf8Low);
    ranged.bindText(3, utf8High);
    ranged.bindInt(4, limit);
    return read(ranged);
}

}  // namespace spravka::bench
