#include <gtest/gtest.h>

#include "data/LikeMatch.h"

using spravka::data::foldedCodePoints;
using spravka::data::likeMatches;

struct LikeCase {
    const char* pattern;
    const char* text;
    bool matches;
};

class LikeMatching : public testing::TestWithParam<LikeCase> {};

TEST_P(LikeMatching, FollowsPercentAndUnderscoreIgnoringCase) {
    const LikeCase& c = GetParam();
    EXPECT_EQ(likeMatches(foldedCodePoints(c.pattern), c.text), c.matches) << c.pattern << " ~ " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LikeMatching,
    testing::Values(LikeCase{"%", "", true}, LikeCase{"%", "anything", true}, LikeCase{"", "", true},
                    LikeCase{"", "a", false}, LikeCase{"_", "", false}, LikeCase{"_", "Ж", true},
                    LikeCase{"__", "Ж", false}, LikeCase{"a%b%c", "aXXbYYc", true}, LikeCase{"a%b%c", "aXXcYYb", false},
                    LikeCase{"%ab", "aab", true}, LikeCase{"%%%x", "x", true}, LikeCase{"abc", "ABC", true},
                    LikeCase{"ёлка", "ЁЛКА", true}, LikeCase{"%ИВАН%", "петров иван", true}, LikeCase{"ґ", "Ґ", true},
                    LikeCase{"e", "е", false},
                    LikeCase{"a_c",
                             "a\xFF"
                             "c",
                             true},
                    LikeCase{"%a", "\xC3", false},
                    // A byte that leads no sequence is no three-byte character (U+FE16 here).
                    LikeCase{"\xEF\xB8\x96", "\xFF\xB8\x96", false}, LikeCase{"___", "\xFF\xB8\x96", true},
                    // A stored value's trailing blanks are no part of it; typed ones are.
                    LikeCase{"%ОЛЕГОВИЧ", "ИВАНОВ ИВАН ОЛЕГОВИЧ   ", true},
                    LikeCase{"%ОЛЕГОВИЧ ", "ИВАНОВ ИВАН ОЛЕГОВИЧ   ", false},
                    LikeCase{"ИВАНОВ _ВАН", "ИВАНОВ ИВАН   ", true}, LikeCase{"", "   ", true},
                    LikeCase{"_", " ", false}, LikeCase{" ИВАН%", "  ИВАН  ", false},
                    LikeCase{"  ИВАН", "  ИВАН  ", true}));

TEST(LikeMatching, AnEscapeMakesThePatternCharactersLiteral) {
    // "!" makes the percent literal, so "1000" no longer matches; an escape with nothing after it
    // fails even against "100".
    EXPECT_TRUE(likeMatches(foldedCodePoints("100!%"), "100%", U'!'));
    EXPECT_FALSE(likeMatches(foldedCodePoints("100!%"), "1000", U'!'));
    EXPECT_FALSE(likeMatches(foldedCodePoints("100!"), "100", U'!'));
}

// Both cases of a letter are what a seek on a range of stored values must cover: every character that folds to a
// folded one is that one or its other case.
TEST(LikeMatching, EveryCharacterFoldsToItselfOrToTheOtherCaseOfItsFold) {
    using spravka::data::foldCase;
    using spravka::data::otherCase;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        char32_t folded = foldCase(c);
        ASSERT_TRUE(c == folded || c == otherCase(folded)) << std::hex << unsigned(c);
        ASSERT_EQ(foldCase(otherCase(folded)), folded) << std::hex << unsigned(c);
    }
}
