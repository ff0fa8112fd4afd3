/*
 * Turns the arguments into folder paths by matching flag prefixes, and throws with the usage text
 * when one is unknown or a needed folder is missing.
 */
#include "bench/BenchOptions.h"

#include <stdexcept>
#include <string>

#include "bench/IdleMemory.h"

namespace spravka::bench {

namespace {
const char* const usage =
    "usage: spravka_bench --large=<folder> --small=<folder> --huge=<folder> [--benchmark_...]\n"
    "  each folder holds a directory DBphone (1,000,000, 100 and 5,000,000 subscribers); bench/run makes them";

// The flag has to start the argument: "--large=/data" gives "/data", while a mismatch leaves the
// value untouched so the next flag can be tried.
bool takeValue(const std::string& argument, const std::string& flag, std::filesystem::path& value) {
    if (argument.rfind(flag, 0) != 0) return false;
    value = argument.substr(flag.size());
    return true;
}
}  // namespace

BenchOptions parseBenchOptions(int argc, char** argv) {
    BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::filesystem::path child;
        if (takeValue(argument, "--large=", options.largeFolder) ||
            takeValue(argument, "--small=", options.smallFolder) || takeValue(argument, "--huge=", options.hugeFolder))
            continue;
        if (takeValue(argument, startupChildFlag, child)) {
            options.startupChild = child;
            continue;
        }
        throw std::invalid_argument("unknown argument \"" + argument + "\"\n" + usage);
    }
    // A start-up child needs none of the three folders. A flag with nothing after its "=" leaves
    // an empty path, which counts as missing.
    if (!options.startupChild &&
        (options.largeFolder.empty() || options.smallFolder.empty() || options.hugeFolder.empty()))
        throw std::invalid_argument(usage);
    return options;
}

}  // namespace spravka::bench
