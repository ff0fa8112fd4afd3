/*
 * Holds the process's one keyboard and chooses it on first use: the X display's if that opens,
 * otherwise one in memory.
 */
#include "system/KeyboardState.h"

#include "system/X11Keyboard.h"

namespace spravka::system {

namespace {

// Reached from the user-interface thread only.
std::unique_ptr<Keyboard>& currentKeyboard() {
    static std::unique_ptr<Keyboard> current;
    return current;
}

std::unique_ptr<Keyboard> systemKeyboard() {
    if (std::unique_ptr<Keyboard> display = X11Keyboard::open()) return display;
    return std::make_unique<MemoryKeyboard>();
}

}  // namespace

Keyboard& keyboard() {
    std::unique_ptr<Keyboard>& current = currentKeyboard();
    if (!current) current = systemKeyboard();
    return *current;
}

// The caller becomes the owner of the previous keyboard, so a reference obtained earlier from
// keyboard() lasts only as long as the returned pointer.
std::unique_ptr<Keyboard> setKeyboard(std::unique_ptr<Keyboard> replacement) {
    std::unique_ptr<Keyboard> previous = std::move(currentKeyboard());
    currentKeyboard() = std::move(replacement);
    return previous;
}

}  // namespace spravka::system
