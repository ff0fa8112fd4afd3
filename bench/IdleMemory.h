#pragma once

#include <cstddef>
#include <filesystem>

namespace spravka::bench {

// The flag that makes this program a start-up child instead of the benchmark run.
inline constexpr const char* startupChildFlag = "--startup-child=";

// The resident memory of a fresh process of this program that has started the window on the folder's "DBphone"
// and gone idle: the median of `runs` children, so that no figure measured before mixes in.
std::size_t idleResidentBytes(const std::filesystem::path& folder, int runs);

// The child's side, with the application object already made: starts the window, lets it go idle and writes
// "resident <bytes>" to standard output. Answers the exit status.
int runStartupChild(const std::filesystem::path& folder);

}  // namespace spravka::bench
