#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/DemoSubscriber.h"

namespace spravka::tools {

// The subscribers of the fictional city Велемирск for a count and a seed, in the order the file holds them: the same
// rows on every run and platform. Rows are made one at a time on demand, so a million of them need little memory.
class DemoDirectory {
public:
    static constexpr std::size_t largestCount = 5'000'000;

    DemoDirectory(std::size_t count, std::uint64_t seed);

    std::size_t size() const { return rows_.size(); }
    DemoSubscriber subscriber(std::size_t row) const;

private:
    std::uint64_t seed_;
    // Which entry (person or organisation) and which of its telephones each row lists; shuffled, so that the
    // file's order is neither the telephone, nor the name, nor the address order.
    std::vector<std::uint64_t> rows_;
    std::vector<std::uint32_t> telephones_;  // unique, in no order
};

}  // namespace spravka::tools
