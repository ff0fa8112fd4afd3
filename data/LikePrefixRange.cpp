#include "data/LikePrefixRange.h"

#include <algorithm>

#include "data/LikeMatch.h"
#include "system/CodePage.h"

namespace spravka::data {

namespace {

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
        system::appendUtf8(low, std::min(folded, other));
        system::appendUtf8(highest, std::max(folded, other));
    }
    if (low.empty()) return std::nullopt;
    return LikePrefixRange{low, successor(highest)};
}

}  // namespace spravka::data
