// The alias file and database-name resolution. Input: the database name, a line feed, then the alias file's bytes.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DatabaseName.h"

using spravka::data::DatabaseLocation;
using spravka::data::TableType;

namespace {

[[noreturn]] void broken(const char* invariant) {
    fprintf(stderr, "invariant broken: %s\n", invariant);
    abort();
}

void check(bool holds, const char* invariant) {
    if (!holds) broken(invariant);
}

// Only the letters A to Z are folded; bytes outside ASCII must be equal as they stand.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A line feed at the very end adds no empty line, while one in the middle does: "a\n\nb\n" gives
// "a", "" and "b". The views point into the text passed in, which must outlive them.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One pair of quotes around the whole value is no part of it.
std::string_view withoutQuotes(std::string_view value) {
    bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

bool isName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isNameCharacter(c)) return false;
    return true;
}

// The lookup as the system's profile reader does it, written out for files of plain lines: blank lines, comment
// lines starting with ";", "[section]" and "key=value", each with blanks around its parts. Every line is trimmed;
// a value is taken whole, of any length, ";" included, less one pair of quotes around it. The first key of the name
// in section "Databases" counts.
// None when a line is not that plain.
std::optional<std::string> plainLookup(std::string_view file, std::string_view name) {
    std::string section;
    std::optional<std::string> found;
    for (std::string_view line : linesOf(file)) {
        if (line.find_first_of(std::string_view("\0\v\f", 3)) != std::string_view::npos) return std::nullopt;
        line = withoutBlanks(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || !isName(withoutBlanks(line.substr(1, line.size() - 2)))) return std::nullopt;
            section = withoutBlanks(line.substr(1, line.size() - 2));
            continue;
        }
        std::size_t sign = line.find('=');
        if (sign == std::string_view::npos || !isName(withoutBlanks(line.substr(0, sign)))) return std::nullopt;
        if (!found && sameLetters(section, "Databases") && sameLetters(withoutBlanks(line.substr(0, sign)), name))
            found = std::string(withoutQuotes(withoutBlanks(line.substr(sign + 1))));
    }
    return found.value_or("");
}

// The alias file of the present input, removed when the fuzzer ends.
struct ScratchFile {
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("spravka-fuzz-ads-" + std::to_string(getpid()) + ".ini");
    ~ScratchFile() {
        // With an error code the removal reports failure without throwing, as a destructor must
        // not let an exception out.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const std::filesystem::path& scratchFile() {
    static const ScratchFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t end = input.find('\n');
    if (end == std::string_view::npos || end > 64) return 0;
    std::string name(input.substr(0, end));
    std::string_view content = input.substr(end + 1);
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(content.data(), std::streamsize(content.size()));
    }

    std::string value = spravka::data::aliasValue(scratchFile(), name);
    check(value.find('\n') == std::string::npos && value.find('\0') == std::string::npos, "a value is one line");
    check(content.find(value) != std::string_view::npos, "a value is text of the file");
    if (std::optional<std::string> expected = plainLookup(content, name))
        check(value == *expected, "a plain file reads as every reader reads it");

    DatabaseLocation location = spravka::data::resolveDatabaseName(name, scratchFile());
    auto withoutTrailingSeparator = [](std::string directory) {
        if (directory.size() > 1 && (directory.back() == '/' || directory.back() == '\\')) directory.pop_back();
        return directory;
    };
    std::string directory(withoutBlanks(value.substr(0, value.find(';'))));
    bool isPath = name.find_first_of("/\\") != std::string::npos;
    if (isPath || directory.empty()) {
        check(location.directory == withoutTrailingSeparator(name), "a path or a name without alias is the directory");
        check(!location.fromAlias && location.tableType == TableType::Adt, "no alias, no table type");
    } else {
        check(location.fromAlias, "an alias value holds for the run");
        check(location.directory == withoutTrailingSeparator(directory),
              "the alias value up to ';', trimmed, is the directory");
        std::size_t semicolon = value.find(';');
        char letter = semicolon != std::string::npos && semicolon + 1 < value.size() ? value[semicolon + 1] : 0;
        TableType type = letter == 'N' || letter == 'n'   ? TableType::Ntx
                         : letter == 'C' || letter == 'c' ? TableType::Cdx
                                                          : TableType::Adt;
        check(location.tableType == type, "the letter after ';' gives the table type");
    }
    check(!location.directory.empty() || name.empty(), "a directory is named");
    return 0;
}
