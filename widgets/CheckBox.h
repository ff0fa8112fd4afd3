#pragma once

#include <QCheckBox>

#include "system/AnsiString.h"

namespace spravka::widgets {

// A check box with its caption to the right of the box.
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent = nullptr);

    AnsiString caption() const;
    void setCaption(const AnsiString& caption);
};

}  // namespace spravka::widgets
