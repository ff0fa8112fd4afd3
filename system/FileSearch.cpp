#include "system/FileSearch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace spravka::system {

namespace {

// A search runs at every open of a table or query whose name is no alias: each place is asked straight, one call
// each, with no path objects built for the places that hold nothing.
bool holdsRegularFile(const std::string& candidate) {
    struct stat status {};
    return stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The program file does not move while it runs.
const std::string& programDirectory() {
    static const std::string directory = programFile().parent_path().string();
    return directory;
}

bool holdsIn(std::string_view directory, const std::string& fileName, std::string& candidate) {
    candidate.assign(directory);
    if (!candidate.empty() && candidate.back() != '/') candidate += '/';
    candidate += fileName;
    return holdsRegularFile(candidate);
}

}  // namespace

// Empty when the system cannot tell, so that a search simply skips the program's directory.
std::filesystem::path programFile() {
    static const std::filesystem::path file = [] {
        std::error_code failed;
        std::filesystem::path found = std::filesystem::read_symlink("/proc/self/exe", failed);
        return failed ? std::filesystem::path() : found;
    }();
    return file;
}

std::optional<std::filesystem::path> searchFile(const std::string& fileName) {
    if (fileName.empty()) return std::nullopt;
    std::string candidate;
    if (!programDirectory().empty() && holdsIn(programDirectory(), fileName, candidate)) return candidate;
    // The bare name is the current directory's file, wherever that is now.
    if (holdsRegularFile(fileName)) {
        std::error_code noCurrent;
        std::filesystem::path current = std::filesystem::current_path(noCurrent);
        return noCurrent ? std::filesystem::path(fileName) : current / fileName;
    }
    if (const char* path = std::getenv("PATH")) {
        // A folder named twice holds the same the second time.
        std::vector<std::string_view> asked;
        asked.reserve(16);
        asked.push_back(programDirectory());
        std::string_view entries = path;
        while (!entries.empty()) {
            std::size_t colon = entries.find(':');
            std::string_view entry = entries.substr(0, colon);
            if (!entry.empty() && std::find(asked.begin(), asked.end(), entry) == asked.end()) {
                if (holdsIn(entry, fileName, candidate)) return candidate;
                asked.push_back(entry);
            }
            entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
        }
    }
    return std::nullopt;
}

}  // namespace spravka::system
