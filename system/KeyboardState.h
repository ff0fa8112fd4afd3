#pragma once

#include <array>
#include <memory>

namespace spravka::system {

// The keyboard state of the user-interface thread as 256 bytes, one per virtual-key code: in the byte of a toggle
// key the lowest bit is the toggle state and the highest bit whether the key is down.
using KeyboardState = std::array<unsigned char, 256>;

inline constexpr int vkCapital = 0x14;  // Caps Lock

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Each answers false when the state cannot be read or written.
    virtual bool read(KeyboardState& state) = 0;
    virtual bool write(const KeyboardState& state) = 0;
};

// The X display's keyboard (Caps Lock locked = toggle bit, Caps Lock key held = high bit) when there is a display;
// otherwise a state kept in memory.
Keyboard& keyboard();
// Replaces the keyboard (tests); returns the previous one, none when keyboard() has not chosen one yet. Handing
// none back makes keyboard() choose again.
std::unique_ptr<Keyboard> setKeyboard(std::unique_ptr<Keyboard> replacement);

// A keyboard whose state lives in memory, all keys up and untoggled at first.
class MemoryKeyboard : public Keyboard {
public:
    bool read(KeyboardState& state) override;
    bool write(const KeyboardState& state) override;
    KeyboardState state{};
    bool failReads = false;
    int writes = 0;
};

}  // namespace spravka::system
