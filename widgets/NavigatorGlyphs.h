#pragma once

#include <QPixmap>

namespace spravka::widgets {

enum class NavigatorButton { First, Prior, Next, Last };

// The arrow a navigator button shows; the disabled one is its greyed twin (grey with a white shadow), the rest
// of the image transparent. Small enough to stand centred on a 26 x 25 button.
QPixmap navigatorGlyph(NavigatorButton button, bool enabled);

}  // namespace spravka::widgets
