#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace spravka::system {

// The content of a regular file, its first `largest` bytes when it is longer; none when the path names no regular
// file or it cannot be read. The file is opened without waiting, so that a FIFO or a device in its place opens at
// once, and checked on the open descriptor, so that nothing can be put there between the check and the read.
std::optional<std::string> regularFileContent(const std::filesystem::path& file, std::size_t largest);

}  // namespace spravka::system
