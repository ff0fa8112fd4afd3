#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace spravka::system {

// The running program's file, as the system knows it; empty when the system cannot tell.
std::filesystem::path programFile();

// The system's search for a file by bare name: the program file's directory, the current directory, then each
// directory of PATH in order. The first regular file found, or none.
std::optional<std::filesystem::path> searchFile(const std::string& fileName);

}  // namespace spravka::system
