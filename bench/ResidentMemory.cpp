/*
 * Multiplies the resident page count, the second field of statm, by the page size; an unreadable
 * file gives 0.
 */
#include "bench/ResidentMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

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

}  // namespace spravka::bench
