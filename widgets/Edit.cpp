/*
 * Adds byte-string access and a key hook to Qt's line editor; a key reaches the hook first and the
 * editor only if it is not marked handled.
 */
#include "widgets/Edit.h"

#include <QKeyEvent>
#include <limits>

#include "widgets/AnsiText.h"
#include "widgets/Binding.h"
#include "widgets/VirtualKey.h"

namespace spravka::widgets {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

AnsiString Edit::ansiText() const {
    return ansiFromQString(text());
}

void Edit::setAnsiText(const AnsiString& text) {
    setText(qStringFromAnsi(text));
}

void Edit::keyPressEvent(QKeyEvent* event) {
    // The handler changes only this copy: any code other than 0 leaves the editor with the
    // original event.
    int key = virtualKeyOf(event->key());
    if (key != 0 && onKeyDown_) {
        guarded([&] { onKeyDown_(key, event->modifiers()); });
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace spravka::widgets
