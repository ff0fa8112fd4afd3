/* Sets the Caps Lock lock of the display, as nothing else at hand does while the key is held down.
   Usage: caps_lock on|off. */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 2 || (strcmp(argv[1], "on") != 0 && strcmp(argv[1], "off") != 0)) {
        fprintf(stderr, "usage: %s on|off\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    Bool done = XkbLockModifiers(display, XkbUseCoreKbd, LockMask, strcmp(argv[1], "on") == 0 ? LockMask : 0);
    XSync(display, False);
    XCloseDisplay(display);
    if (!done) {
        fprintf(stderr, "%s: the display has no XKB to set the lock with\n", argv[0]);
        return 1;
    }
    return 0;
}
