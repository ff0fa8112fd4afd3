/*
 * Marks controls as graphic through a dynamic property and stacks them beneath their windowed
 * siblings.
 */
#include "widgets/GraphicControl.h"

#include <QWidget>

namespace spravka::widgets {

namespace {
constexpr const char* graphicControlProperty = "spravkaGraphicControl";
}

bool isGraphicControl(const QWidget* control) {
    return control->property(graphicControlProperty).toBool();
}

void placeAsGraphicControl(QWidget* control) {
    control->setProperty(graphicControlProperty, true);
    control->setFocusPolicy(Qt::NoFocus);
    QWidget* parent = control->parentWidget();
    if (!parent) return;
    // A parent's children stand in stacking order, the lowest first.
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != control && !sibling->isWindow() && !isGraphicControl(sibling)) {
            // This is the lowest windowed sibling, so the control lands above the graphic ones
            // placed earlier. Returning at once matters, as stackUnder() reorders the list being
            // walked.
            control->stackUnder(sibling);
            return;
        }
    }
}

}  // namespace spravka::widgets
