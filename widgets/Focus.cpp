/*
 * Hands the keyboard focus to controls that can take it, and draws the dotted focus mark.
 */
#include "widgets/Focus.h"

#include <QPainter>
#include <QWidget>

namespace spravka::widgets {

void focusControl(QWidget* control) {
    if (!control || !control->isVisible() || !control->isEnabled()) throw InvalidOperation(cannotFocusText);
    control->setFocus(Qt::OtherFocusReason);
}

void drawFocusRect(QPainter& painter, const QRect& rect, const QColor& color) {
    if (rect.width() < 1 || rect.height() < 1) return;
    painter.save();
    painter.setPen(QPen(color, 1));
    const auto dot = [&](int x, int y) {
        // Parity follows the painter's coordinates, so dots alternate around corners too: (3,3) is
        // drawn, (4,3) and (3,4) are not.
        if ((x + y) % 2 == 0) painter.drawPoint(x, y);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    // The corners belong to the rows above, so the sides leave them out.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
    painter.restore();
}

}  // namespace spravka::widgets
