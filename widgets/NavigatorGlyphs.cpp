#include "widgets/NavigatorGlyphs.h"

// Each file holds a button's two images side by side, the enabled one on the left.
#include "images/navigator_first.xpm"
#include "images/navigator_last.xpm"
#include "images/navigator_next.xpm"
#include "images/navigator_prior.xpm"

namespace spravka::widgets {

namespace {

const char* const* glyphPair(NavigatorButton button) {
    switch (button) {
        case NavigatorButton::First:
            return navigator_first;
        case NavigatorButton::Prior:
            return navigator_prior;
        case NavigatorButton::Next:
            return navigator_next;
        case NavigatorButton::Last:
            return navigator_last;
    }
    return navigator_first;
}

}  // namespace

QPixmap navigatorGlyph(NavigatorButton button, bool enabled) {
    const QPixmap pair(glyphPair(button));
    const int width = pair.width() / 2;
    return pair.copy(enabled ? 0 : width, 0, width, pair.height());
}

}  // namespace spravka::widgets
