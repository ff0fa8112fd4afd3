#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "system/AnsiString.h"

namespace spravka::data {

// A query's whole result in compact memory: the values' text back to back with one offset per value, so that a
// million rows cost little more than their text. The text fills blocks that are allocated once and never moved or
// copied, so reading a result takes no more memory on the way than it holds at the end.
class QueryResult {
public:
    explicit QueryResult(int columns = 0) : columns_(columns) {}

    // Offsets in a row are 32 bits wide; the caller checks `fits` before adding a value to it.
    bool fits(std::size_t moreBytes) const { return row_.size() + moreBytes <= UINT32_MAX; }
    // A value read as UTF-8, held in the code page and cut to `width` characters (0: no width).
    void addUtf8Value(std::string_view utf8, int width);
    // Call after each row's values.
    void endRow();

    int columns() const { return columns_; }
    std::size_t rows() const { return rows_; }
    std::string_view value(std::size_t row, int column) const;

private:
    // Whole rows: a row's values never straddle two blocks.
    struct Block {
        std::unique_ptr<char[]> text;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t firstRow = 0;
        std::vector<std::uint32_t> ends;  // each value's end in `text`
    };
    Block& blockFor(std::size_t bytes);

    int columns_;
    std::size_t rows_ = 0;
    std::vector<Block> blocks_;
    AnsiString row_;                      // the row being read, until it is complete
    std::vector<std::uint32_t> rowEnds_;  // its values' ends in `row_`
};

}  // namespace spravka::data
