#pragma once

// Internal to the data layer.

#include <optional>
#include <string>
#include <string_view>

namespace spravka::data {

// The stored values that a LIKE pattern can match by its leading literal characters, as a range of text for a seek
// on an index of the column: every text value the pattern matches is not less than `low` and less than `high`
// (without `high`, every text from `low` on). Each character that case folding can change stands in the range with
// both its cases. None when the pattern starts with "%" or "_", or with a character that no range can bound (a blank
// or a control character, which a comparison may trim, or an invalid sequence, which matches any other).
struct LikePrefixRange {
    std::string low;  // UTF-8
    std::optional<std::string> high;
};

std::optional<LikePrefixRange> likePrefixRange(std::string_view utf8Pattern);

}  // namespace spravka::data
