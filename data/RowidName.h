#pragma once

#include <string>
#include <vector>

namespace spravka::data {

// The name that addresses a table's stored rows in SQL: "rowid", "_rowid_" or "oid", the first that is no column of
// the table, since a column of that name hides the row's own number (exports often carry a ROWID column). A table
// whose columns take all three cannot be addressed and is refused with a database error of `component`.
std::string rowidName(const std::string& component, const std::vector<std::string>& columnNames);

}  // namespace spravka::data
