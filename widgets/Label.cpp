/*
 * Sets up a plain-text label without margins and refits its size when the caption or the font
 * changes.
 */
#include "widgets/Label.h"

#include <QEvent>

#include "widgets/AnsiText.h"
#include "widgets/GraphicControl.h"
#include "widgets/WindowFont.h"

namespace spravka::widgets {

Label::Label(QWidget* parent) : QLabel(parent) {
    // Without this QLabel guesses the format, and a caption that looks like HTML would be rendered
    // as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(false);
    setFont(windowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, labelFontColour);
    setPalette(colours);
    placeAsGraphicControl(this);
}

AnsiString Label::caption() const {
    return ansiFromQString(text());
}

void Label::setCaption(const AnsiString& caption) {
    setText(qStringFromAnsi(caption));
    adjustSize();
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new font changes the text's extent though the caption stays the same.
    if (event->type() == QEvent::FontChange) adjustSize();
}

}  // namespace spravka::widgets
