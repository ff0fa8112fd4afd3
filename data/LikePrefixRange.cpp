#include "data/LikePrefixRange.h"

#include <algorithm>

#include "data/LikeMatch.h"

namespace spravka::data {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The smallest text greater than every text that begins with `prefix`, byte by byte as the engine compares.
std::optional<std::string> successor(std::string prefix) {
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF)
        prefix.pop_back();
    if (prefix.empty()) return std::nullopt;
    prefix.back() = char(static_cast<unsigned char>(prefix.back()) + 1);
    return prefix;
}

}  // namespace

std::optional<LikePrefixRange> likePrefixRange(std::string_view utf8Pattern) {
    constexpr char32_t invalid = 0xFFFD;
    std::string low, highest;
    for (char32_t folded : foldedCodePoints(utf8Pattern)) {
        if (folded == U'%' || folded == U'_' || folded <= U' ' || folded == invalid) break;
        // UTF-8 keeps the order of the code points, so the smaller case bounds from below and the larger from above.
        char32_t other = otherCase(folded);
        appendUtf8(low, std::min(folded, other));
        appendUtf8(highest, std::max(folded, other));
    }
    if (low.empty()) return std::nullopt;
    return LikePrefixRange{low, successor(highest)};
}

}  // namespace spravka::data
