/*
 * Keeps the caption only as the control's Qt text, converting it on every read and write, so no
 * second copy exists.
 */
#include "widgets/CheckBox.h"

#include "widgets/AnsiText.h"

namespace spravka::widgets {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
}

AnsiString CheckBox::caption() const {
    return ansiFromQString(text());
}

void CheckBox::setCaption(const AnsiString& caption) {
    setText(qStringFromAnsi(caption));
}

}  // namespace spravka::widgets
