#pragma once

#include <string_view>

#include "data/Field.h"

namespace spravka::data {

struct ColumnType {
    FieldType type = FieldType::Unknown;
    int size = 0;  // characters, for text of a fixed width; 0: the values are held whole
};

// What a column's declared type makes of it: CHAR(n), VARCHAR(n) and the other character types are text of width n,
// or text without a width when they declare none or no sound one (VARCHAR, CHAR(0), a width beyond what the engine
// can store); TEXT, MEMO and CLOB are memo text; the rest follow SQLite's affinity names.
ColumnType columnTypeOf(std::string_view declaration);

}  // namespace spravka::data
