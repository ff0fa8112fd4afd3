/*
 * Looks for a file by trying its name in a list of directories that is built anew for each search,
 * so a changed current directory or PATH takes effect at once. A place the system cannot report is
 * left out of the list instead of ending the search with an exception.
 */
#include "system/FileSearch.h"

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace spravka::system {

namespace {

bool holdsRegularFile(const std::filesystem::path& candidate) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(candidate, ignored);
}

std::vector<std::filesystem::path> searchDirectories() {
    std::vector<std::filesystem::path> directories;
    std::filesystem::path program = programFile();
    if (!program.empty()) directories.push_back(program.parent_path());
    std::error_code noCurrent;
    std::filesystem::path current = std::filesystem::current_path(noCurrent);
    if (!noCurrent) directories.push_back(current);
    if (const char* path = std::getenv("PATH")) {
        std::string_view entries = path;
        while (!entries.empty()) {
            std::size_t colon = entries.find(':');
            // "/usr/bin::/bin" gives "/usr/bin", an empty entry that is skipped, then "/bin".
            // Without a colon, substr takes all that is left and the loop ends.
            std::string_view entry = entries.substr(0, colon);
            if (!entry.empty()) directories.emplace_back(entry);
            entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
        }
    }
    return directories;
}

}  // namespace

// Empty when the system cannot tell, so that a search simply skips the program's directory.
std::filesystem::path programFile() {
    std::error_code failed;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : file;
}

std::optional<std::filesystem::path> searchFile(const std::string& fileName) {
    if (fileName.empty()) return std::nullopt;
    for (const std::filesystem::path& directory : searchDirectories()) {
        // An absolute fileName replaces the directory in this join, so it is tested as it stands.
        std::filesystem::path candidate = directory / fileName;
        if (holdsRegularFile(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace spravka::system
