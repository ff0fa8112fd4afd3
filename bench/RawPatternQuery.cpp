#include "bench/RawPatternQuery.h"

#include <array>
#include <stdexcept>

#include "bench/Utf8ToAnsi.h"

namespace spravka::bench {

namespace {
// NTEL, VLAD, ADR, SADR, UL, DOM, KOR, KV, PLACE as the table declares them.
constexpr std::array<std::size_t, 9> widths = {20, 80, 120, 50, 35, 5, 5, 5, 60};

std::string inRange(const std::string& column) {
    return "SELECT * FROM abon INDEXED BY IND_" + column + " WHERE " + column + " >= ?2 AND " + column + " < ?3 AND " +
           column + " LIKE ?1 ORDER BY rowid LIMIT ?4";
}

bool planSeeks(sqlite3* db, const std::string& sql) {
    RawStatement plan(db, "EXPLAIN QUERY PLAN " + sql);
    bool seeks = false;
    while (plan.step()) {
        const std::string_view detail = plan.text(3);
        seeks = seeks || (detail.rfind("SEARCH ", 0) == 0 && detail.find(" USING INDEX ") != std::string_view::npos);
    }
    plan.reset();
    return seeks;
}
}  // namespace

RawPatternQuery::RawPatternQuery(sqlite3* db, const Utf8ToAnsi& toAnsi, const std::string& column)
    : toAnsi_(toAnsi),
      query_(db, "SELECT * FROM abon WHERE " + column + " LIKE ?1 LIMIT ?2"),
      ranged_(db, inRange(column)) {
    if (query_.columnCount() != int(widths.size()))
        throw std::runtime_error("the subscriber table does not have the nine columns the raw reader expects");
    rangeSeeksIndex_ = planSeeks(db, inRange(column));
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
    ranged_.bindText(1, utf8Pattern);
    ranged_.bindText(2, utf8Low);
    ranged_.bindText(3, utf8High);
    ranged_.bindInt(4, limit);
    return read(ranged_);
}

}  // namespace spravka::bench
