/*
 * Makes a uniquely named folder under the system's temporary path and removes it with its contents
 * on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace spravka::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "spravka-test-XXXXXX").string();
    // mkdtemp writes the chosen name into the pattern itself, so path_ is taken afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have made the folder read-only, which would block the removal of its entries.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace spravka::test
