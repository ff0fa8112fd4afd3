#include <gtest/gtest.h>

#include <string>

#include "data/QueryResult.h"

using spravka::data::QueryResult;

// The text fills blocks of a fixed size that are never moved: rows go on in the next block, and a row larger than
// a block gets a block of its own.
TEST(QueryResult, HoldsEveryValueOfEveryRowAcrossItsBlocks) {
    QueryResult result(3);
    const std::string large(3 << 20, 'x');
    auto valueOf = [&](std::size_t row, int column) {
        if (row == 7000 && column == 1) return large;
        return std::to_string(row) + ":" + std::to_string(column) + std::string(row % 200, '-');
    };
    for (std::size_t row = 0; row < 20000; ++row) {
        for (int column = 0; column < 3; ++column)
            result.addUtf8Value(valueOf(row, column), 0);
        result.endRow();
    }
    ASSERT_EQ(result.rows(), 20000u);
    for (std::size_t row = 0; row < 20000; ++row)
        for (int column = 0; column < 3; ++column)
            ASSERT_EQ(result.value(row, column), valueOf(row, column)) << row << ":" << column;
}

TEST(QueryResult, CutsAValueToItsWidthInTheCodePage) {
    QueryResult result(2);
    result.addUtf8Value("АБВГД", 3);
    result.addUtf8Value("", 3);
    result.endRow();
    EXPECT_EQ(result.value(0, 0), "\xC0\xC1\xC2");
    EXPECT_EQ(result.value(0, 1), "");
}
