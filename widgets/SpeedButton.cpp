/*
 * Cuts a strip of images into an enabled and a disabled glyph once, when it is set, and paints the
 * one that fits the button's state over a Windows-style face.
 */
#include "widgets/SpeedButton.h"

#include <qdrawutil.h>

#include <QPainter>
#include <algorithm>

#include "widgets/AnsiText.h"
#include "widgets/TransparentColour.h"

namespace spravka::widgets {

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setGlyph(const QImage& glyph, int numGlyphs) {
    numGlyphs = std::max(numGlyphs, 1);
    // The colour comes from the whole strip's corner, before the cut, so both images lose the same
    // background.
    const QImage transparent = withTransparentColour(glyph, bottomLeftColour(glyph));
    const int width = glyph.width() / numGlyphs;
    enabledGlyph_ = transparent.copy(0, 0, width, glyph.height());
    // A 32 x 16 strip of two gives 16-pixel images, the second copied from x = 16. A single image
    // serves both states, and images past the second are ignored.
    disabledGlyph_ = numGlyphs > 1 ? transparent.copy(width, 0, width, glyph.height()) : enabledGlyph_;
    updateGeometry();
    update();
}

const QImage& SpeedButton::shownGlyph() const {
    return isEnabled() ? enabledGlyph_ : disabledGlyph_;
}

AnsiString SpeedButton::hint() const {
    return ansiFromQString(toolTip());
}

void SpeedButton::setHint(const AnsiString& hint) {
    setToolTip(qStringFromAnsi(hint));
}

QSize SpeedButton::sizeHint() const {
    // Leaves four pixels on each side of the glyph, room for the face's edges and the pressed
    // shift.
    return enabledGlyph_.size() + QSize(8, 8);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pressed = isDown();
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), pressed, &face);
    const QImage& glyph = shownGlyph();
    if (glyph.isNull()) return;
    // A pressed face moves its glyph one pixel down and right, as if pushed in.
    const int shift = pressed ? 1 : 0;
    painter.drawImage(QPoint((width() - glyph.width()) / 2 + shift, (height() - glyph.height()) / 2 + shift), glyph);
}

}  // namespace spravka::widgets
