#pragma once

#include <string>

#include "data/Field.h"

namespace spravka::data {

// A column of a table as the table reports it at its open.
struct FieldDef {
    std::string name;
    FieldType type = FieldType::String;
    int size = 0;
};

// An index tag as the table reports it at its open: key fields in capitals, several joined by ";".
struct IndexDef {
    std::string name;
    std::string fields;
    bool descending = false;
    bool unique = false;
    bool primary = false;
};

}  // namespace spravka::data
