/*
 * Turns a database name into a directory and a table type. A name holding a slash or backslash is
 * the directory itself; any other goes through aliasValue, which reads the alias file and lets
 * profileString pick out the key. DatabaseReference keeps the last outcome: one found through an
 * alias stays until the next setName, any other is worked out again by current().
 */
#include "data/DatabaseName.h"

#include "data/ProfileFile.h"
#include "system/FileSearch.h"
#include "system/RegularFile.h"

namespace spravka::data {

namespace {

constexpr const char* aliasFileName = "ads.ini";
constexpr const char* aliasSection = "Databases";
// More than any alias file holds; a larger file is read this far.
constexpr std::size_t largestFile = 16 << 20;

bool isPath(const std::string& name) {
    return name.find_first_of("/\\") != std::string::npos;
}

}  // namespace

std::filesystem::path aliasFilePath() {
    if (auto found = system::searchFile(aliasFileName)) return *found;
    static const std::filesystem::path inSystemDirectory = std::filesystem::path("/etc") / aliasFileName;
    return inSystemDirectory;
}

std::string aliasValue(const std::filesystem::path& aliasFile, const std::string& key) {
    // A file that yields no content counts as an empty one, so the key is just not found.
    std::string content = system::regularFileContent(aliasFile, largestFile).value_or("");
    return profileString(content, aliasSection, key).value_or("");
}

void DatabaseReference::setName(const std::string& name) {
    name_ = name;
    location_ = resolveDatabaseName(name);
}

const DatabaseLocation& DatabaseReference::current() {
    if (!location_.fromAlias) location_ = resolveDatabaseName(name_);
    return location_;
}

// A path needs no alias file, so none is looked for.
DatabaseLocation resolveDatabaseName(const std::string& name) {
    return resolveDatabaseName(name, isPath(name) ? std::nullopt : std::optional(aliasFilePath()));
}

DatabaseLocation resolveDatabaseName(const std::string& name, const std::optional<std::filesystem::path>& aliasFile) {
    DatabaseLocation location;
    location.directory = name;
    if (!isPath(name)) {
        std::string value = aliasFile ? aliasValue(*aliasFile, name) : std::string();
        TableType type = TableType::Adt;
        if (std::size_t semicolon = value.find(';'); semicolon != std::string::npos) {
            // Only the character right after the ";" counts: "/srv/base;C" gives "/srv/base" and
            // Cdx, while a blank or another letter there leaves Adt.
            char letter = semicolon + 1 < value.size() ? value[semicolon + 1] : '\0';
            if (letter == 'N' || letter == 'n') type = TableType::Ntx;
            if (letter == 'C' || letter == 'c') type = TableType::Cdx;
            value.resize(semicolon);
        }
        value = std::string(trimmedOfBlanks(value));
        // A value such as ";N" has no directory, so its type is dropped too and the name itself
        // stays the directory.
        if (!value.empty()) {
            location.directory = value;
            location.tableType = type;
            location.fromAlias = true;
        }
    }
    std::string& directory = location.directory;
    // The size check keeps the root "/" from becoming empty.
    if (directory.size() > 1 && (directory.back() == '/' || directory.back() == '\\')) directory.pop_back();
    return location;
}

}  // namespace spravka::data
