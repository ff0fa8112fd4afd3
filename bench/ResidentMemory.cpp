/*
 * Measures this process's resident memory through Linux's /proc and glibc's allocator.
 */
#include "bench/ResidentMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace spravka::bench {

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, residentPages = 0;
    statm >> pages >> residentPages;
    return residentPages * std::size_t(sysconf(_SC_PAGESIZE));
}

void releaseFreedMemory() {
    malloc_trim(0);
}

std::size_t residentPeakBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number parse stops at the unit: "VmHWM: 2048 kB" gives 2097152 bytes.
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;  // in kB
    }
    return 0;
}

void resetResidentPeak() {
    // Lowers the peak to the current resident size, so a later reading covers only what follows.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace spravka::bench
