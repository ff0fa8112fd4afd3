#include "data/ColumnType.h"

#include <optional>
#include <string>

namespace spravka::data {

namespace {

// No value the engine can store is longer: a width beyond it limits nothing.
constexpr long long widestColumn = 1000000000;

// The width in "(n)" after the type's name; none when there is no sound one (no digits, zero, negative, beyond
// any value's length).
std::optional<int> declaredWidth(std::string_view declaration) {
    std::size_t at = declaration.find('(');
    if (at == std::string_view::npos) return std::nullopt;
    ++at;
    while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '\t'))
        ++at;
    long long width = 0;
    std::size_t digits = 0;
    for (; at < declaration.size() && declaration[at] >= '0' && declaration[at] <= '9'; ++at, ++digits) {
        width = width * 10 + (declaration[at] - '0');
        if (width > widestColumn) return std::nullopt;
    }
    if (digits == 0 || width == 0) return std::nullopt;
    return int(width);
}

}  // namespace

ColumnType columnTypeOf(std::string_view declaration) {
    std::string upper = upperName(declaration);
    auto has = [&](const char* word) { return upper.find(word) != std::string::npos; };
    if (has("CHAR")) return {FieldType::String, declaredWidth(upper).value_or(0)};
    if (has("TEXT") || has("MEMO") || has("CLOB")) return {FieldType::Memo, 0};
    if (has("INT")) return {FieldType::Integer, 0};
    if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL")) return {FieldType::Float, 0};
    if (has("DATE") || has("TIME")) return {FieldType::Date, 0};
    if (upper.empty() || has("BLOB")) return {FieldType::Blob, 0};
    return {FieldType::Unknown, 0};
}

}  // namespace spravka::data
