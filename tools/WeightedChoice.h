#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/SplitMix64.h"

namespace spravka::tools {

// Picks an index of a list ordered from most to least frequent, with weights falling as 1 / (index + offset): a few
// names are very common and every name still occurs. Integer weights keep the picks the same on every platform.
class WeightedChoice {
public:
    WeightedChoice(std::size_t size, std::uint64_t offset) {
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < size; ++i) {
            total += 1'000'000 / (i + offset);
            cumulative_.push_back(total);
        }
    }

    std::size_t pick(SplitMix64& random) const {
        std::uint64_t point = random.below(cumulative_.back());
        return std::size_t(std::upper_bound(cumulative_.begin(), cumulative_.end(), point) - cumulative_.begin());
    }

private:
    std::vector<std::uint64_t> cumulative_;
};

}  // namespace spravka::tools
