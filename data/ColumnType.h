#pragma once

#include <string_view>

#include "data/Field.h"

namespace spravka::data {

struct ColumnType {
    FieldType type = FieldType::Unknown;
    int size = 0;  // characters, for text of a fixed width
};

// What a column's declared type makes of it: CHAR(n) and VARCHAR(n) are text of width n; TEXT, MEMO and CLOB are
// memo text without a width; the rest follow SQLite's affinity names.
ColumnType columnTypeOf(std::string_view declaration);

}  // namespace spravka::data
