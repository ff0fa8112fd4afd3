#pragma once

#include <string>

namespace spravka::data {

// An identifier quoted for SQL, so that any table, column or index name is taken as a name.
inline std::string sqlIdentifier(const std::string& identifier) {
    std::string out = "\"";
    for (char c : identifier) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace spravka::data
