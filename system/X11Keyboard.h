#pragma once

#include <memory>

#include "system/KeyboardState.h"

namespace spravka::system {

// The keyboard of the X display: Caps Lock's lock through XKB, whether its key is held through the key map.
// Only the Caps Lock byte means anything; every other byte reads as 0 and is ignored when written.
class X11Keyboard : public Keyboard {
public:
    // The keyboard of the display named by DISPLAY, or none when that display cannot be opened.
    static std::unique_ptr<X11Keyboard> open();
    ~X11Keyboard() override;

    bool read(KeyboardState& state) override;
    bool write(const KeyboardState& state) override;

private:
    struct Connection;
    explicit X11Keyboard(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

}  // namespace spravka::system
