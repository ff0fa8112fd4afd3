// The one file that includes Xlib: its macros (Window, KeyPress, ...) clash with Qt's names.
#include "system/X11Keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace spravka::system {

namespace {

constexpr unsigned char toggleBit = 0x01;
constexpr unsigned char downBit = 0x80;

}  // namespace

struct X11Keyboard::Connection {
    Display* display = nullptr;
    KeyCode capsLockKey = 0;  // 0 when the keyboard map has no Caps Lock key

    // Without XKB on the server these answer false, as a failed call should.

    ~Connection() {
        if (display) XCloseDisplay(display);
    }

    bool capsLockLocked(bool& locked) const {
        XkbStateRec state{};
        if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return false;
        locked = (state.locked_mods & LockMask) != 0;
        return true;
    }

    bool capsLockHeld(bool& held) const {
        char keys[32] = {};
        if (!XQueryKeymap(display, keys)) return false;
        held = capsLockKey != 0 && (keys[capsLockKey / 8] & (1 << (capsLockKey % 8))) != 0;
        return true;
    }
};

std::unique_ptr<X11Keyboard> X11Keyboard::open() {
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(nullptr);
    if (!connection->display) return nullptr;
    connection->capsLockKey = XKeysymToKeycode(connection->display, XK_Caps_Lock);
    return std::unique_ptr<X11Keyboard>(new X11Keyboard(std::move(connection)));
}

X11Keyboard::X11Keyboard(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

X11Keyboard::~X11Keyboard() = default;

bool X11Keyboard::read(KeyboardState& state) {
    bool locked = false, held = false;
    if (!connection_->capsLockLocked(locked) || !connection_->capsLockHeld(held)) return false;
    state.fill(0);
    state[vkCapital] = (locked ? toggleBit : 0) | (held ? downBit : 0);
    return true;
}

bool X11Keyboard::write(const KeyboardState& state) {
    bool locked = false;
    if (!connection_->capsLockLocked(locked)) return false;
    bool wanted = (state[vkCapital] & toggleBit) != 0;
    if (wanted == locked) return true;
    if (!XkbLockModifiers(connection_->display, XkbUseCoreKbd, LockMask, wanted ? LockMask : 0)) return false;
    // A round trip rather than a bare flush, so that the next read already sees the new lock.
    XSync(connection_->display, False);
    return true;
}

}  // namespace spravka::system
