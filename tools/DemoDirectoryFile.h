#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace spravka::tools {

// Writes `directory`/abon.adt holding the demo directory of `count` subscribers for `seed`, with the four tags,
// creating the folder when needed. The table is built in a temporary file beside it and appears under its name only
// when complete, so an interrupted run never leaves a half-written abon.adt.
// Throws DemoDirectoryRefusal when abon.adt already exists, std::runtime_error when the file cannot be written.
void writeDemoDirectory(const std::filesystem::path& directory, std::size_t count, std::uint64_t seed);

}  // namespace spravka::tools
