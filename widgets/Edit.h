#pragma once

#include <QLineEdit>
#include <functional>

#include "system/AnsiString.h"

namespace spravka::widgets {

// A single-line editor without length limit or input filter. Writing its text from code emits textChanged before
// the write returns, and only when the text changes.
class Edit : public QLineEdit {
public:
    // Runs before the editor's own handling of a key that has a virtual-key code (see virtualKeyOf), with that
    // code and the modifiers held; setting the code to 0 marks the key handled, and the editor then ignores it.
    using KeyDownHandler = std::function<void(int& key, Qt::KeyboardModifiers shift)>;

    explicit Edit(QWidget* parent = nullptr);

    AnsiString ansiText() const;
    void setAnsiText(const AnsiString& text);

    // The handler runs guarded: an exception it throws is shown in the error box and the key goes on.
    void setOnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyDownHandler onKeyDown_;
};

}  // namespace spravka::widgets
