// The one file of these tests that includes Xlib: its macros (None, Bool, ...) clash with GoogleTest's names.
#include "x11/CapsLockReference.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace spravka::test {

struct CapsLockReference::Connection {
    Display* display = XOpenDisplay(nullptr);
    ~Connection() {
        if (display) XCloseDisplay(display);
    }
};

CapsLockReference::CapsLockReference() : connection_(std::make_unique<Connection>()) {}

CapsLockReference::~CapsLockReference() = default;

bool CapsLockReference::open() const {
    return connection_->display != nullptr;
}

bool CapsLockReference::locked() const {
    XkbStateRec state{};
    XkbGetState(connection_->display, XkbUseCoreKbd, &state);
    return (state.locked_mods & LockMask) != 0;
}

void CapsLockReference::lock(bool locked) const {
    XkbLockModifiers(connection_->display, XkbUseCoreKbd, LockMask, locked ? LockMask : 0);
    XSync(connection_->display, False);
}

}  // namespace spravka::test
