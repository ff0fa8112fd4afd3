#include "data/DatabaseName.h"

#include <ini.h>

#include <fstream>
#include <iterator>

#include "data/Field.h"
#include "system/FileSearch.h"

namespace spravka::data {

namespace {

constexpr const char* aliasFileName = "ads.ini";
constexpr const char* aliasSection = "Databases";
// The reader takes lines of up to this length; a longer line cannot be an alias and is passed over whole, so that no
// piece of it is mistaken for one.
constexpr std::size_t longestLine = 190;
constexpr std::size_t largestFile = 16 << 20;

struct Lookup {
    std::string key;
    std::optional<std::string> value;
};

int takeFirstMatch(void* user, const char* section, const char* name, const char* value) {
    auto* lookup = static_cast<Lookup*>(user);
    if (!lookup->value && sameName(section, aliasSection) && sameName(name, lookup->key)) lookup->value = value;
    return 1;
}

std::string readableLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string content;
    content.resize(largestFile);
    in.read(content.data(), std::streamsize(largestFile));
    content.resize(std::size_t(in.gcount()));

    std::string kept;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find_first_of(std::string_view("\n\0", 2), start);
        if (end == std::string::npos) end = content.size();
        if (end - start <= longestLine) kept.append(content, start, end - start).push_back('\n');
        start = end + 1;
    }
    return kept;
}

}  // namespace

std::filesystem::path aliasFilePath() {
    if (auto found = system::searchFile(aliasFileName)) return *found;
    return std::filesystem::path("/etc") / aliasFileName;
}

std::string aliasValue(const std::filesystem::path& aliasFile, const std::string& key) {
    Lookup lookup{key, std::nullopt};
    std::string lines = readableLines(aliasFile);
    ini_parse_string(lines.c_str(), takeFirstMatch, &lookup);
    return lookup.value.value_or("");
}

DatabaseLocation resolveDatabaseName(const std::string& name) {
    return resolveDatabaseName(name, aliasFilePath());
}

DatabaseLocation resolveDatabaseName(const std::string& name, const std::optional<std::filesystem::path>& aliasFile) {
    DatabaseLocation location;
    location.directory = name;
    if (name.find_first_of("/\\") == std::string::npos) {
        std::string value = aliasFile ? aliasValue(*aliasFile, name) : std::string();
        TableType type = TableType::Adt;
        if (std::size_t semicolon = value.find(';'); semicolon != std::string::npos) {
            char letter = semicolon + 1 < value.size() ? value[semicolon + 1] : '\0';
            if (letter == 'N' || letter == 'n') type = TableType::Ntx;
            if (letter == 'C' || letter == 'c') type = TableType::Cdx;
            value.resize(semicolon);
        }
        if (!value.empty()) {
            location.directory = value;
            location.tableType = type;
            location.fromAlias = true;
        }
    }
    std::string& directory = location.directory;
    if (directory.size() > 1 && (directory.back() == '/' || directory.back() == '\\')) directory.pop_back();
    return location;
}

}  // namespace spravka::data
