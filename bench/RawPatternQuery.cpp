/*
 * Runs one LIKE query and packs its rows end to end: each value is converted onto the tail of the
 * shared text and closed with endValue, and nine values are closed as a row.
 */
#include "bench/RawPatternQuery.h"

#include <array>
#include <stdexcept>

#include "bench/Utf8ToAnsi.h"

namespace spravka::bench {

namespace {
// NTEL, VLAD, ADR, SADR, UL, DOM, KOR, KV, PLACE as the table declares them.
constexpr std::array<std::size_t, 9> widths = {20, 80, 120, 50, 35, 5, 5, 5, 60};
}  // namespace

RawPatternQuery::RawPatternQuery(sqlite3* db, const Utf8ToAnsi& toAnsi, const std::string& column)
    : toAnsi_(toAnsi), query_(db, "SELECT * FROM abon WHERE " + column + " LIKE ?1") {
    // `SELECT *` is read by position, so another column count would pair values with the wrong
    // widths.
    if (query_.columnCount() != int(widths.size()))
        throw std::runtime_error("the subscriber table does not have the nine columns the raw reader expects");
}

CompactRows RawPatternQuery::run(std::string_view utf8Pattern) {
    CompactRows rows;
    query_.bindText(1, utf8Pattern);
    try {
        while (query_.step()) {
            for (std::size_t i = 0; i < widths.size(); ++i) {
                toAnsi_.append(rows.text(), query_.text(int(i)), widths[i]);
                rows.endValue();
            }
            rows.endRow();
        }
    } catch (...) {
        // Without this reset the statement would stay mid-run and refuse the next bind.
        query_.reset();
        throw;
    }
    query_.reset();
    rows.shrink();
    return rows;
}

}  // namespace spravka::bench
