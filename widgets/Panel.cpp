/*
 * Paints a flat panel and up to two nested one-pixel bevels in the palette's light and dark
 * colours. The setters only store a bevel and ask for a repaint; paintEvent reads both and draws
 * from the outside in.
 */
#include "widgets/Panel.h"

#include <QPainter>

namespace spravka::widgets {

namespace {

// One line of a bevel round the rectangle: top and left edges in one colour, bottom and right in the other.
void drawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, so the bottom-left and top-right corner pixels take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

Panel::Panel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void Panel::setBevelOuter(Bevel bevel) {
    outer_ = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel) {
    inner_ = bevel;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    QRect line = rect();
    for (Bevel bevel : {outer_, inner_}) {
        // A missing bevel takes no room: with outer None, the inner one runs along the panel's
        // very edge.
        if (bevel == Bevel::None) continue;
        if (bevel == Bevel::Lowered)
            drawBevel(painter, line, shadow, light);
        else
            drawBevel(painter, line, light, shadow);
        // Steps inside the line just drawn: in a 100 x 50 panel the second bevel spans 1..98 by
        // 1..48.
        line.adjust(1, 1, -1, -1);
    }
}

}  // namespace spravka::widgets
