/*
 * Gathers a result row by row and finds a value again by row and column. Values collect in `row_`
 * until `endRow` copies the finished row into a block, where offsets count from that block's
 * start. The lookup multiplies by `columns_`, so each row must receive exactly that many values
 * before its `endRow`.
 */
#include "data/QueryResult.h"

#include <algorithm>
#include <cstring>

#include "system/CodePage.h"

namespace spravka::data {

namespace {
// Large enough that the blocks' own bookkeeping is lost in the text, small enough that the last, partly filled
// block costs little.
constexpr std::size_t blockBytes = std::size_t(1) << 20;
}  // namespace

void QueryResult::addUtf8Value(std::string_view utf8, int width) {
    std::size_t start = row_.size();
    system::appendAnsiFromUtf8(row_, utf8);
    // Cut after the conversion, so that the width counts bytes of the code page and not of the
    // UTF-8 text.
    if (width > 0 && row_.size() - start > std::size_t(width)) row_.resize(start + std::size_t(width));
    rowEnds_.push_back(std::uint32_t(row_.size()));
}

QueryResult::Block& QueryResult::blockFor(std::size_t bytes) {
    if (!blocks_.empty() && blocks_.back().capacity - blocks_.back().used >= bytes) return blocks_.back();
    std::size_t expectedEnds = 0;
    if (!blocks_.empty()) {
        Block& full = blocks_.back();
        full.ends.shrink_to_fit();
        expectedEnds = full.ends.size();
    }
    Block block;
    // A row longer than the usual block gets a block of its own size, so no row is split.
    block.capacity = std::max(blockBytes, bytes);
    block.text = std::make_unique_for_overwrite<char[]>(block.capacity);
    block.firstRow = rows_;
    block.ends.reserve(expectedEnds);
    blocks_.push_back(std::move(block));
    return blocks_.back();
}

void QueryResult::endRow() {
    Block& block = blockFor(row_.size());
    std::memcpy(block.text.get() + block.used, row_.data(), row_.size());
    for (std::uint32_t end : rowEnds_)
        block.ends.push_back(std::uint32_t(block.used) + end);
    block.used += row_.size();
    row_.clear();
    rowEnds_.clear();
    ++rows_;
}

std::string_view QueryResult::value(std::size_t row, int column) const {
    auto after = std::upper_bound(blocks_.begin(), blocks_.end(), row,
                                  [](std::size_t r, const Block& block) { return r < block.firstRow; });
    const Block& block = *(after - 1);
    // With 3 columns, column 1 of the block's third row is at 2 * 3 + 1 = 7 and starts where value
    // 6 ends.
    std::size_t at = (row - block.firstRow) * std::size_t(columns_) + std::size_t(column);
    std::size_t start = at == 0 ? 0 : block.ends[at - 1];
    return std::string_view(block.text.get() + start, block.ends[at] - start);
}

}  // namespace spravka::data
