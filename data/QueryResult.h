#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "system/AnsiString.h"
#include "system/CodePage.h"

namespace spravka::data {

// A query's whole result in compact memory: every value's text back to back, with one offset per value, so that a
// million rows cost little more than their text.
class QueryResult {
public:
    explicit QueryResult(int columns = 0) : columns_(columns) { offsets_.push_back(0); }

    // Offsets are 32 bits wide to keep a large result small; the caller checks `fits` before adding.
    bool fits(std::size_t moreBytes) const { return text_.size() + moreBytes <= UINT32_MAX; }
    // A value read as UTF-8, held in the code page and cut to `width` characters (0: no width).
    void addUtf8Value(std::string_view utf8, int width) {
        std::size_t start = text_.size();
        system::appendAnsiFromUtf8(text_, utf8);
        if (width > 0 && text_.size() - start > std::size_t(width)) text_.resize(start + std::size_t(width));
        offsets_.push_back(std::uint32_t(text_.size()));
    }
    // Call after each row's values.
    void endRow() { ++rows_; }

    int columns() const { return columns_; }
    std::size_t rows() const { return rows_; }
    std::string_view value(std::size_t row, int column) const {
        std::size_t at = row * std::size_t(columns_) + std::size_t(column);
        return std::string_view(text_).substr(offsets_[at], offsets_[at + 1] - offsets_[at]);
    }
    void shrink() {
        text_.shrink_to_fit();
        offsets_.shrink_to_fit();
    }

private:
    int columns_;
    std::size_t rows_ = 0;
    AnsiString text_;
    std::vector<std::uint32_t> offsets_;
};

}  // namespace spravka::data
