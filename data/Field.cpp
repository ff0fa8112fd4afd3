/*
 * Gives the data layer its ASCII-only name comparison, its trimming of padded values and the
 * display names of field types.
 */
#include "data/Field.h"

#include <algorithm>

namespace spravka::data {

namespace {
char asciiUpper(char c) {
    // Bytes outside a to z pass unchanged, so multi-byte UTF-8 letters stay intact but match only
    // in the same case.
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
}  // namespace

const char* fieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::String:
            return "String";
        case FieldType::Memo:
            return "Memo";
        case FieldType::Integer:
            return "Integer";
        case FieldType::Float:
            return "Float";
        case FieldType::Blob:
            return "Blob";
        case FieldType::Date:
            return "Date";
        case FieldType::Unknown:
            break;
    }
    return "Unknown";
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

std::string upperName(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), asciiUpper);
    return upper;
}

std::string_view withoutTrailingBlanks(std::string_view value) {
    // For a value of blanks the search gives npos, and npos + 1 wraps to 0, which yields the empty
    // view.
    return value.substr(0, value.find_last_not_of(' ') + 1);
}

}  // namespace spravka::data
