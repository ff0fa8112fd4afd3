#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace spravka::data {

enum class TableType { Adt, Ntx, Cdx };

// Where a database name leads: the database directory and the table type its alias names.
struct DatabaseLocation {
    std::string directory;
    TableType tableType = TableType::Adt;
    bool fromAlias = false;  // a directory found in the alias file holds for the run
};

// Resolves a database name: a name holding "/" or "\" is itself the directory; any other is looked up as an
// alias in section "Databases" of the alias file "ads.ini" (value: the directory, optionally ";" and a table-type
// letter); a missing or empty alias leaves the name itself as a relative directory. One trailing separator of the
// directory is dropped.
DatabaseLocation resolveDatabaseName(const std::string& name);
DatabaseLocation resolveDatabaseName(const std::string& name, const std::optional<std::filesystem::path>& aliasFile);

// A component's database name and where it leads. A directory found in the alias file holds for the run; without
// one, the name is resolved anew each time the directory is needed.
class DatabaseReference {
public:
    // Resolves the name at once.
    void setName(const std::string& name);
    const std::string& name() const { return name_; }
    const DatabaseLocation& location() const { return location_; }
    // The location as it stands now, for an open.
    const DatabaseLocation& current();

private:
    std::string name_;
    DatabaseLocation location_;
};

// The alias file as the system's file search finds it; "/etc/ads.ini" stands in for the Windows directory.
std::filesystem::path aliasFilePath();

// The value of `key` (letter case ignored) in section "Databases" of an alias file; empty when there is none.
std::string aliasValue(const std::filesystem::path& aliasFile, const std::string& key);

}  // namespace spravka::data
