/*
 * Checks the stored-value range that likePrefixRange derives from a LIKE pattern, using a table of
 * patterns with expected bounds. The fixed text before the first wildcard, blank, control
 * character or invalid byte sets both bounds; a pattern with no such text gives no range.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/LikePrefixRange.h"

using spravka::data::likePrefixRange;

namespace {

struct RangeCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* pattern;  // UTF-8
    // An empty low means no range is expected, and high is then not compared.
    std::optional<std::string> low, high;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.name;
}

class LikePrefix : public testing::TestWithParam<RangeCase> {};

TEST_P(LikePrefix, BoundsEveryTextThePatternCanMatch) {
    const RangeCase& c = GetParam();
    auto range = likePrefixRange(c.pattern);
    // Stopping here on a mismatch keeps the dereferences of range and c.low below valid.
    ASSERT_EQ(range.has_value(), c.low.has_value());
    if (!range) return;
    EXPECT_EQ(range->low, *c.low);
    EXPECT_EQ(range->high, c.high);
}

// Capitals sort before small letters, so low takes capitals and high small ones with the last
// stepped up: "55a%" runs from "55A" to "55b".
INSTANTIATE_TEST_SUITE_P(Cases, LikePrefix,
                         testing::Values(RangeCase{"Digits", "55%", "55", "56"},
                                         RangeCase{"UpToTheFirstUnderscore", "55_1%", "55", "56"},
                                         RangeCase{"WholeTextWithoutPatternCharacters", "12345", "12345", "12346"},
                                         RangeCase{"LatinLetterInBothCases", "55a%", "55A", "55b"},
                                         RangeCase{"CapitalLatinLetterInBothCases", "55Z%", "55Z", "55{"},
                                         RangeCase{"CyrillicLettersInBothCases", "аБ%", "АБ", "ав"},
                                         RangeCase{"YoInBothCases", "ё%", "Ё", "\xD1\x92"},
                                         RangeCase{"LastCyrillicLetter", "Я%", "Я", "\xD1\x90"},
                                         RangeCase{"UpToABlank", "5 5%", "5", "6"},
                                         RangeCase{"UpToAControlCharacter", "5\x1F%", "5", "6"},
                                         RangeCase{"UpToAnInvalidSequence", "5\xFF%", "5", "6"},
                                         RangeCase{"PercentFirst", "%55", std::nullopt, std::nullopt},
                                         RangeCase{"UnderscoreFirst", "_55", std::nullopt, std::nullopt},
                                         RangeCase{"BlankFirst", " 55%", std::nullopt, std::nullopt},
                                         RangeCase{"Empty", "", std::nullopt, std::nullopt}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
