/*
 * Tries SQLite's three names for a row's own number in turn: a table with a column `rowid` but
 * none named `_rowid_` is addressed by `_rowid_`.
 */
#include "data/RowidName.h"

#include "data/DatabaseError.h"
#include "data/Field.h"

namespace spravka::data {

std::string rowidName(const std::string& component, const std::vector<std::string>& columnNames) {
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        bool taken = false;
        for (const std::string& column : columnNames)
            taken = taken || sameName(column, name);
        if (!taken) return name;
    }
    throw DatabaseError(component,
                        "Cannot address the records of a table whose columns are named rowid, _rowid_ and oid");
}

}  // namespace spravka::data
