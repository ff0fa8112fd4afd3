#pragma once

#include <cstddef>

namespace spravka::bench {

// The process's resident set, in bytes, as the kernel counts it.
std::size_t residentBytes();

// Hands the allocator's free memory back to the system, so that a following residentBytes() counts only what is
// still held.
void releaseFreedMemory();

}  // namespace spravka::bench
