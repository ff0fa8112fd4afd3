#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spravka::bench {

// The raw readers' result buffer: every value's Windows-1251 text back to back and one 32-bit end offset per value,
// the smallest layout a whole result can be held in and still be read by row and column.
class CompactRows {
public:
    CompactRows() { offsets_.push_back(0); }

    // Append a value's text here, then call endValue.
    std::string& text() { return text_; }
    void endValue() { offsets_.push_back(std::uint32_t(text_.size())); }
    void endRow() { ++rows_; }
    void shrink() {
        text_.shrink_to_fit();
        offsets_.shrink_to_fit();
    }

    std::size_t rows() const { return rows_; }
    // The text of the index-th value, counted over the rows in order.
    std::string_view value(std::size_t index) const {
        return std::string_view(text_).substr(offsets_[index], offsets_[index + 1] - offsets_[index]);
    }
    std::size_t bytes() const { return text_.capacity() + offsets_.capacity() * sizeof(std::uint32_t); }

private:
    std::string text_;
    std::vector<std::uint32_t> offsets_;
    std::size_t rows_ = 0;
};

}  // namespace spravka::bench
