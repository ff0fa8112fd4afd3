#pragma once

class QWidget;

namespace spravka::widgets {

// Labels and images are drawn on their parent, beneath every control that is a window of its own (editors,
// buttons, check boxes), whatever the order they were created in; among themselves they keep that order. Call
// once the control has its parent. It never takes the keyboard focus.
void placeAsGraphicControl(QWidget* control);
bool isGraphicControl(const QWidget* control);

}  // namespace spravka::widgets
