/*
 * Copies the whole state in and out, counting writes and refusing reads while failReads is set.
 */
#include "system/KeyboardState.h"

namespace spravka::system {

bool MemoryKeyboard::read(KeyboardState& into) {
    // A refused read leaves the caller's state untouched.
    if (failReads) return false;
    into = state;
    return true;
}

bool MemoryKeyboard::write(const KeyboardState& from) {
    state = from;
    ++writes;
    return true;
}

}  // namespace spravka::system
