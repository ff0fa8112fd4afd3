#include "data/LikeMatch.h"

#include "data/Field.h"

namespace spravka::data {

namespace {

constexpr char32_t replacement = 0xFFFD;

// The sequences longer than two bytes, and anything malformed, which counts as one replacement character.
[[gnu::noinline]] char32_t decodeRare(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    int length = lead >= 0xF0 && lead <= 0xF4  ? 4
                 : lead >= 0xE0 && lead < 0xF0 ? 3
                 : lead >= 0xC2 && lead < 0xE0 ? 2
                                               : 0;
    if (length == 0 || i + std::size_t(length) > s.size()) {
        ++i;
        return replacement;
    }
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char next = byte(i + std::size_t(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return replacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return replacement;
    }
    i += std::size_t(length);
    return cp;
}

// Decodes one UTF-8 sequence at `i`, advancing it. One and two bytes, the Latin and Cyrillic letters among them,
// are decoded here, in the matcher's loops; the rest out of line.
[[gnu::always_inline]] inline char32_t decode(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if (lead >= 0xC2 && lead < 0xE0 && i + 1 < s.size() && (byte(i + 1) & 0xC0) == 0x80) {
        char32_t cp = char32_t(lead & 0x1F) << 6 | (byte(i + 1) & 0x3F);
        i += 2;
        return cp;
    }
    return decodeRare(s, i);
}

}  // namespace

char32_t foldCase(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x490) return 0x491;
    return c;
}

char32_t otherCase(char32_t folded) {
    if (folded >= 'a' && folded <= 'z') return folded - 0x20;
    if (folded >= 0x430 && folded <= 0x44F) return folded - 0x20;
    if (folded >= 0x450 && folded <= 0x45F) return folded - 0x50;
    if (folded == 0x491) return 0x490;
    return folded;
}

std::u32string foldedCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out.push_back(foldCase(decode(utf8, i)));
    return out;
}

bool likeMatches(std::u32string_view pattern, std::string_view utf8Text, char32_t escape) {
    // A padded file and one stored without the blanks give the same matches; the pattern's blanks are typed and count.
    utf8Text = withoutTrailingBlanks(utf8Text);
    // The text is decoded as the match reaches it: most values fail on their first characters, and a trailing "%"
    // takes the rest unread.
    constexpr std::size_t none = std::u32string_view::npos;
    std::size_t p = 0, t = 0, starP = none, starT = 0;
    while (t < utf8Text.size()) {
        if (p < pattern.size()) {
            char32_t c = pattern[p];
            if (c == U'%') {
                starP = ++p;
                if (p == pattern.size()) return true;
                // A literal after the "%" can only start at a character equal to it: skip to the next one.
                char32_t first = pattern[p];
                if (first != U'%' && first != U'_' && (escape == 0 || first != escape)) {
                    const char32_t other = otherCase(first);
                    for (std::size_t next = t; t < utf8Text.size(); t = next) {
                        char32_t textCharacter = decode(utf8Text, next);
                        if (textCharacter == first || textCharacter == other) break;
                    }
                    if (t == utf8Text.size()) return false;
                }
                starT = t;
                continue;
            }
            bool literal = escape != 0 && c == escape;
            if (literal) {
                if (p + 1 >= pattern.size()) return false;
                c = pattern[p + 1];
            }
            std::size_t next = t;
            char32_t textCharacter = foldCase(decode(utf8Text, next));
            if ((!literal && c == U'_') || c == textCharacter) {
                p += literal ? 2 : 1;
                t = next;
                continue;
            }
        }
        if (starP == none) return false;
        // Back to the last "%", which now takes one more character, and on from there.
        p = starP - 1;
        decode(utf8Text, starT);
        t = starT;
    }
    while (p < pattern.size() && pattern[p] == U'%')
        ++p;
    return p == pattern.size();
}

}  // namespace spravka::data
