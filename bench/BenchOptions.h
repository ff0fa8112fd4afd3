#pragma once

#include <filesystem>
#include <optional>

namespace spravka::bench {

// The program's own command line, after Google Benchmark has taken its --benchmark_* flags:
//   --large=<folder> --small=<folder>   the folders holding "DBphone" with 1,000,000 and 100 subscribers
//   --huge=<folder>                     the folder holding "DBphone" with 5,000,000 subscribers
//   --startup-child=<folder>            (internal) one start-up for the idle-memory figure
struct BenchOptions {
    std::filesystem::path largeFolder;
    std::filesystem::path smallFolder;
    std::filesystem::path hugeFolder;
    std::optional<std::filesystem::path> startupChild;
};

// Throws std::invalid_argument with the usage when the line is not understood.
BenchOptions parseBenchOptions(int argc, char** argv);

}  // namespace spravka::bench
