#pragma once

#include <stdexcept>

class QPainter;
class QRect;
class QColor;
class QWidget;

namespace spravka::widgets {

// The class library's error for an operation that the control's state does not allow.
class InvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* cannotFocusText = "Cannot focus a disabled or invisible window";

// Gives the control the keyboard focus; a control that is hidden or disabled, itself or through a parent, cannot
// take it and the request fails with InvalidOperation.
void focusControl(QWidget* control);

// The dotted rectangle that marks the focused part of a control: every other pixel of its outline.
void drawFocusRect(QPainter& painter, const QRect& rect, const QColor& color);

}  // namespace spravka::widgets
