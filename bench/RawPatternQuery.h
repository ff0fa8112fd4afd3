#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bench/CompactRows.h"
#include "bench/RawStatement.h"

struct sqlite3;

namespace spravka::bench {

class Utf8ToAnsi;

// Subscribers whose column matches a LIKE pattern, all nine columns read into one compact buffer in Windows-1251,
// each value capped at its column's width, by prepared statements that are reset at the end. The connection's LIKE
// decides the match: the program's (RawDatabase::useProgramLike) or the engine's own, which the sqlite3 shell runs.
class RawPatternQuery {
public:
    RawPatternQuery(sqlite3* db, const Utf8ToAnsi& toAnsi, const std::string& column);

    // `SELECT * FROM abon WHERE <column> LIKE ?`: the rows in the order of the table's scan, which is the rowid's, the
    // first `limit` of them (all for a negative one).
    CompactRows run(std::string_view utf8Pattern, int limit = -1);
    // The same first rows through the column's index: the range [low, high) of the pattern's literal start seeked on
    // IND_<column> (named, so that the planner cannot take the scan instead), the pattern applied to each row of the
    // range, the rows put in rowid order. Its statement is prepared at the first call of this or rangeSeeksIndex,
    // which a timed caller makes before its clock starts.
    CompactRows runInRange(std::string_view utf8Pattern, std::string_view utf8Low, std::string_view utf8High,
                           int limit);
    // Whether the engine's plan for runInRange seeks the index (EXPLAIN QUERY PLAN says "SEARCH ... USING INDEX").
    bool rangeSeeksIndex();

private:
    CompactRows read(RawStatement& statement);
    RawStatement& ranged();

    sqlite3* db_;
    const Utf8ToAnsi& toAnsi_;
    const std::string rangeSql_;
    RawStatement query_;
    std::optional<RawStatement> ranged_;
};

}  // namespace spravka::bench
