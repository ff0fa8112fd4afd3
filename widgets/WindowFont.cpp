/*
 * Builds the font by pixel size, so screen resolution does not scale it.
 */
#include "widgets/WindowFont.h"

namespace spravka::widgets {

QFont windowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

}  // namespace spravka::widgets
