#pragma once

// Internal to the data layer.

#include <optional>
#include <string>
#include <string_view>

namespace spravka::data {

// An SQL text that selects every column of one table under at most one condition, "SELECT * FROM <table>
// [WHERE <condition>]", and nothing else (no join, grouping, order or limit). Its rows can be read in parts, each
// part a statement of its own that adds a bound on the rowid to the condition.
struct SingleTableSelect {
    std::string table;      // as written, quotes and schema included
    std::string tableName;  // the name alone, without quotes
    std::string condition;  // as written; empty when there is none
    // Set when the condition is "<column> LIKE :<parameter>" alone.
    std::string likeColumn;     // without quotes
    std::string likeParameter;  // without the colon
};

// The text's parts, or none when it has another shape. Quotes and comments are read as SQL reads them, and the
// condition's parentheses balance, so that the condition can stand in parentheses of its own.
std::optional<SingleTableSelect> singleTableSelect(std::string_view sql);

}  // namespace spravka::data
