/*
 * Checks the conversions between Windows-1251 bytes, Unicode code points and UTF-8 text. Single
 * characters are tried first, in both directions, against a hand-written list and against iconv as
 * an independent judge. Whole strings follow, with zero bytes, the one byte that has no character,
 * and malformed UTF-8. The functions answer a missing mapping differently: unicodeOfAnsi gives
 * U+FFFD, ansiOfUnicode gives -1, and the text conversions write a question mark.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "system/CodePage.h"

using namespace spravka::system;

namespace {

std::string byteText(int byte) {
    return std::string(1, static_cast<char>(byte));
}

}  // namespace

TEST(CodePage, EveryByteWithACharacterRoundTrips) {
    for (int byte = 0; byte < 256; ++byte) {
        // 0x98 has no character in Windows-1251 and cannot round trip; it has a test of its own
        // below.
        if (byte == 0x98) continue;
        SCOPED_TRACE(byte);
        std::string utf8 = utf8FromAnsi(byteText(byte));
        EXPECT_EQ(ansiFromUtf8(utf8), byteText(byte));
        EXPECT_NE(unicodeOfAnsi(static_cast<unsigned char>(byte)), U'\uFFFD');
        EXPECT_EQ(ansiOfUnicode(unicodeOfAnsi(static_cast<unsigned char>(byte))), byte);
    }
}

TEST(CodePage, KnownCharactersSitWhereWindows1251PutsThem) {
    struct Case {
        int byte;
        char32_t codePoint;
        const char* utf8;
    };
    const Case cases[] = {
        {0x00, U'\0', ""}, {0x41, U'A', "A"}, {0x7F, U'\x7F', "\x7F"}, {0x88, U'€', "€"},
        {0xA8, U'Ё', "Ё"}, {0xB8, U'ё', "ё"}, {0xB9, U'№', "№"},       {0xAB, U'«', "«"},
        {0xC0, U'А', "А"}, {0xDF, U'Я', "Я"}, {0xE0, U'а', "а"},       {0xFF, U'я', "я"},
        {0x99, U'™', "™"}, {0xA5, U'Ґ', "Ґ"}, {0x96, U'–', "–"},       {0xA0, U'\u00A0', "\u00A0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(unicodeOfAnsi(static_cast<unsigned char>(c.byte)), c.codePoint);
        EXPECT_EQ(ansiOfUnicode(c.codePoint), c.byte);
        // The expected text is a C string, which ends at its first zero, so it cannot stand for
        // the one-byte string that byte 0 gives.
        if (c.byte != 0) {
            EXPECT_EQ(utf8FromAnsi(byteText(c.byte)), c.utf8);
        }
    }
}

// The table from code point to byte is built the other way round; iconv must agree on every character.
TEST(CodePage, EveryBasicPlaneCharacterMapsAsIconvSays) {
    iconv_t converter = iconv_open("CP1251", "UTF-32LE");
    ASSERT_NE(converter, iconv_t(-1));
    int differences = 0;
    // Stops after five differences, so that a shifted table does not flood the output with
    // thousands of failures.
    for (char32_t codePoint = 1; codePoint <= 0xFFFF && differences < 5; ++codePoint) {
        // The code point in little-endian order: U+0410 goes in as 10 04 00 00. The upper two
        // bytes stay 0 because the loop ends at U+FFFF.
        unsigned char in[4] = {static_cast<unsigned char>(codePoint), static_cast<unsigned char>(codePoint >> 8), 0, 0};
        char out[4];
        char* inPointer = reinterpret_cast<char*>(in);
        char* outPointer = out;
        std::size_t inLeft = 4, outLeft = sizeof out;
        // A call without buffers puts the converter back into its initial state, so a character
        // that failed cannot affect the next one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // iconv reports failure as size_t(-1), both for a character that CP1251 lacks and for a
        // surrogate, which is no valid UTF-32. Either way ansiOfUnicode must return -1.
        bool converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != std::size_t(-1);
        // Without the cast a signed char would turn byte 0xC0 into -64 and never match.
        int expected = converted ? static_cast<unsigned char>(out[0]) : -1;
        if (ansiOfUnicode(codePoint) != expected) {
            ++differences;
            ADD_FAILURE() << "U+" << std::hex << unsigned(codePoint) << ": " << ansiOfUnicode(codePoint)
                          << " instead of " << expected;
        }
    }
    iconv_close(converter);
}

TEST(CodePage, ByteWithoutCharacterIsReplacementAndWritesQuestionMark) {
    EXPECT_EQ(unicodeOfAnsi(0x98), U'\uFFFD');
    // The text conversion does not pass U+FFFD on, though unicodeOfAnsi returns it for the same
    // byte.
    EXPECT_EQ(utf8FromAnsi("a\x98z"), "a?z");
    EXPECT_EQ(ansiOfUnicode(U'\uFFFD'), -1);
}

TEST(CodePage, TextConvertsBothWays) {
    // 17 characters: one byte each here, but 29 bytes in UTF-8, where the ten Cyrillic letters
    // take two and the numero sign three.
    const std::string ansi = "\xCF\xD0\xC8\xC2\xC5\xD2 \xB8\xEB\xEA\xE0, \xB9 12";
    const std::string utf8 = "ПРИВЕТ ёлка, № 12";
    EXPECT_EQ(utf8FromAnsi(ansi), utf8);
    EXPECT_EQ(ansiFromUtf8(utf8), ansi);
    EXPECT_EQ(utf8FromAnsi("plain ASCII"), "plain ASCII");
    EXPECT_EQ(utf8FromAnsi(""), "");
    EXPECT_EQ(ansiFromUtf8(""), "");
}

TEST(CodePage, ZeroBytePassesThrough) {
    // The explicit lengths keep what follows the zero byte; a plain C string would end there. The
    // Cyrillic letter is one byte in ANSI and two in UTF-8, hence 3 and 4.
    const std::string withZero("a\0\xC0", 3);
    const std::string utf8WithZero("a\0А", 4);
    EXPECT_EQ(utf8FromAnsi(withZero), utf8WithZero);
    EXPECT_EQ(ansiFromUtf8(utf8WithZero), withZero);
    EXPECT_EQ(ansiOfUnicode(U'\0'), 0);
}

TEST(CodePage, InvalidOrUnmappableUtf8BecomesOneQuestionMarkEach) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string ansi;
    };
    // A sequence that is cut short, overlong, a surrogate or out of range gives one mark as a
    // whole, while stray continuation bytes give one each. A cut sequence must not swallow what
    // follows: in E2 82 D0 90 the first two bytes become "?" and the last two still decode to the
    // letter at 0xC0.
    const Case cases[] = {
        {"stray continuation byte", "\x80", "?"},
        {"two stray continuation bytes", "a\x80\xBFz", "a??z"},
        {"byte that never starts a sequence", "\xFF", "?"},
        {"lead byte at the end", "\xD0", "?"},
        {"lead byte before ASCII", "\xD0Z", "?Z"},
        {"three-byte sequence cut short", "\xE2\x82", "?"},
        {"three-byte sequence cut short before Cyrillic", "\xE2\x82\xD0\x90", "?\xC0"},
        {"four-byte sequence cut short", "\xF0\x9F\x98", "?"},
        {"overlong slash", "\xC0\xAF", "?"},
        {"overlong three-byte slash", "\xE0\x80\xAF", "?"},
        {"overlong four-byte slash", "\xF0\x80\x80\xAF", "?"},
        {"high surrogate", "\xED\xA0\x80", "?"},
        {"low surrogate", "\xED\xBF\xBF", "?"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "?"},
        {"Latin letter outside the code page", "Ā", "?"},
        {"Chinese character", "中", "?"},
        {"emoji", "😀", "?"},
        {"replacement character", "\uFFFD", "?"},
        {"invalid among valid text", "А\x80Б", "\xC0?\xC1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ansiFromUtf8(c.utf8), c.ansi);
    }
}
