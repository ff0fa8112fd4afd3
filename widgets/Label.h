#pragma once

#include <QLabel>

#include "system/AnsiString.h"

namespace spravka::widgets {

// A caption drawn on its parent, beneath the parent's windowed controls, in the labels' font (maroon) and sized
// to its text. Set the text through setCaption (or setText followed by adjustSize).
class Label : public QLabel {
public:
    explicit Label(QWidget* parent = nullptr);

    AnsiString caption() const;
    void setCaption(const AnsiString& caption);

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace spravka::widgets
