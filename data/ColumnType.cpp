/*
 * Sorts a declared column type into a field type by searching its upper-case text for known words,
 * where the first match wins.
 */
#include "data/ColumnType.h"

#include <cstdlib>
#include <string>

namespace spravka::data {

ColumnType columnTypeOf(std::string_view declaration) {
    std::string upper = upperName(declaration);
    auto has = [&](const char* word) { return upper.find(word) != std::string::npos; };
    if (has("CHAR")) {
        int size = 1;
        // VARCHAR(20) gives width 20 and a bare CHAR gives 1, while atoi turns VARCHAR(0) or a
        // non-numeric width into 0, which makes the column a memo.
        if (std::size_t open = upper.find('('); open != std::string::npos) size = std::atoi(upper.c_str() + open + 1);
        if (size > 0) return {FieldType::String, size};
        return {FieldType::Memo, 0};
    }
    if (has("TEXT") || has("MEMO") || has("CLOB")) return {FieldType::Memo, 0};
    if (has("INT")) return {FieldType::Integer, 0};
    if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL")) return {FieldType::Float, 0};
    if (has("DATE") || has("TIME")) return {FieldType::Date, 0};
    if (upper.empty() || has("BLOB")) return {FieldType::Blob, 0};
    return {FieldType::Unknown, 0};
}

}  // namespace spravka::data
