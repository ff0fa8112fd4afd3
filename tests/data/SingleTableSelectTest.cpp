/*
 * Feeds SQL texts to singleTableSelect and checks which ones it recognises as a plain select of
 * every column from one table, and how it splits those into table, condition and, for a lone LIKE
 * with a parameter, column and parameter name. Each row of the case table is one text with its
 * expected parts; for refused texts only the refusal is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/SingleTableSelect.h"

using spravka::data::singleTableSelect;

namespace {

struct ShapeCase {
    const char* name;
    const char* sql;
    bool recognised;
    // The parts default to empty, so a refused text needs only false, and a recognised one names
    // just the parts it has.
    const char* table = "";
    const char* condition = "";
    const char* likeColumn = "";
    const char* likeParameter = "";
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class SingleTableSelectShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(SingleTableSelectShape, TellsTheTableAndTheConditionOfEveryColumnOfOneTable) {
    const ShapeCase& c = GetParam();
    std::optional<spravka::data::SingleTableSelect> select = singleTableSelect(c.sql);
    // Must be an ASSERT: the lines below read the parts through the optional, which holds nothing
    // for a refused text.
    ASSERT_EQ(select.has_value(), c.recognised);
    if (!select) return;
    EXPECT_EQ(select->table, c.table);
    EXPECT_EQ(select->condition, c.condition);
    EXPECT_EQ(select->likeColumn, c.likeColumn);
    EXPECT_EQ(select->likeParameter, c.likeParameter);
}

// The table keeps its quotes and schema as written, while likeColumn loses its brackets ([my col]
// gives my col) and likeParameter its colon. Both stay empty when the condition holds more than
// one LIKE or compares with a literal. A parenthesis inside quotes does not count, and counting
// pairs is not enough: "NTEL LIKE :p) OR (1" has one of each but closes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleTableSelectShape,
    testing::Values(
        ShapeCase{"PatternQuery", "SELECT * FROM ABON\r\nWHERE NTEL LIKE :pattern\r\n", true, "ABON",
                  "NTEL LIKE :pattern", "NTEL", "pattern"},
        ShapeCase{"AnyCase", "select * from abon where Vlad like :p;", true, "abon", "Vlad like :p", "Vlad", "p"},
        ShapeCase{"QuotedNames", "SELECT * FROM \"a\"\"b\" WHERE [my col] LIKE :p", true, "\"a\"\"b\"",
                  "[my col] LIKE :p", "my col", "p"},
        ShapeCase{"SchemaAndTable", "SELECT * FROM abon.ABON", true, "abon.ABON"},
        ShapeCase{"CommentsAround", "/* all */ SELECT * FROM ABON -- every row\r\n", true, "ABON"},
        ShapeCase{"OtherCondition", "SELECT * FROM ABON WHERE NTEL LIKE :p AND VLAD <> ')'", true, "ABON",
                  "NTEL LIKE :p AND VLAD <> ')'"},
        ShapeCase{"LikeALiteral", "SELECT * FROM ABON WHERE NTEL LIKE '5%'", true, "ABON", "NTEL LIKE '5%'"},
        ShapeCase{"NotLike", "SELECT * FROM ABON WHERE NTEL NOT LIKE :p", true, "ABON", "NTEL NOT LIKE :p"},
        ShapeCase{"SomeColumns", "SELECT NTEL FROM ABON", false},
        ShapeCase{"AnAlias", "SELECT * FROM ABON a WHERE a.NTEL LIKE :p", false},
        ShapeCase{"AJoin", "SELECT * FROM ABON JOIN ABON AS b ON 1", false},
        ShapeCase{"TwoStatements", "SELECT * FROM ABON; DELETE FROM ABON", false},
        ShapeCase{"AnOpenParenthesis", "SELECT * FROM ABON WHERE (NTEL LIKE :p", false},
        ShapeCase{"AClosingParenthesisFirst", "SELECT * FROM ABON WHERE NTEL LIKE :p) OR (1", false},
        ShapeCase{"AnUnclosedQuote", "SELECT * FROM ABON WHERE NTEL LIKE '5%", false},
        ShapeCase{"AnUnclosedComment", "SELECT * FROM ABON WHERE NTEL LIKE :p /* ", false},
        ShapeCase{"NoConditionAfterWhere", "SELECT * FROM ABON WHERE", false}, ShapeCase{"NoTable", "SELECT *", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
