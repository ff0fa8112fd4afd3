/*
 * Shifts the bevel's box from panel to painter coordinates and fills two one-pixel strips there;
 * an empty box draws nothing.
 */
#include "widgets/Bevel.h"

#include <QPainter>
#include <QPalette>

namespace spravka::widgets {

void Bevel::paint(QPainter& painter, const QPoint& panelOrigin, const QPalette& palette) const {
    if (geometry_.isEmpty()) return;
    const QRect box = geometry_.translated(panelOrigin);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor highlight = palette.color(QPalette::Light);
    if (shape_ == Shape::LeftLine) {
        painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), shadow);
        // With the box's left edge at 10, shadow fills column 10 and highlight column 11, even if
        // the box is one pixel wide.
        painter.fillRect(QRect(box.left() + 1, box.top(), 1, box.height()), highlight);
    } else {
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), shadow);
        painter.fillRect(QRect(box.left(), box.top() + 1, box.width(), 1), highlight);
    }
}

}  // namespace spravka::widgets
