#pragma once

#include <cstddef>

namespace spravka::bench {

// The process's resident set, in bytes, as the kernel counts it.
std::size_t residentBytes();

// Hands the allocator's free memory back to the system, so that a following residentBytes() counts only what is
// still held.
void releaseFreedMemory();

// The highest resident set since the last resetResidentPeak() (the kernel's high-water mark, which writing "5" to
// /proc/self/clear_refs starts anew from the present resident set).
std::size_t residentPeakBytes();
void resetResidentPeak();

}  // namespace spravka::bench
