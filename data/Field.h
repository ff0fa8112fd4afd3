#pragma once

#include <string>
#include <string_view>

namespace spravka::data {

// The kinds of column a dataset can offer; only text columns of a fixed width serve this program's fields.
enum class FieldType { String, Memo, Integer, Float, Blob, Date, Unknown };

const char* fieldTypeName(FieldType type);

// One field of a dataset: its name as declared or as the result names it, its width in characters (text fields),
// and its place in every record of the dataset.
struct Field {
    std::string fieldName;
    int size = 0;
    FieldType type = FieldType::String;
    int index = 0;
};

// Field and column names are matched without regard to (ASCII) letter case.
bool sameName(std::string_view a, std::string_view b);
std::string upperName(std::string_view name);

// A value of a fixed-width text field: its trailing blanks are padding, no part of it, so a value of blanks is the
// empty value.
std::string_view withoutTrailingBlanks(std::string_view value);

}  // namespace spravka::data
