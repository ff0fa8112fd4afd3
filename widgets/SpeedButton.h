#pragma once

#include <QAbstractButton>
#include <QImage>

#include "system/AnsiString.h"

namespace spravka::widgets {

// A button without caption that shows a glyph centred on a raised face, pressed in while held. The glyph holds
// numGlyphs images side by side: the first is drawn while the button is enabled, the second while it is disabled;
// the glyph's bottom-left pixel colour is drawn transparent. It never takes the keyboard focus; its hint shows
// as a tooltip while the pointer rests on it; clicked is emitted on a release over it, never while disabled.
class SpeedButton : public QAbstractButton {
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QImage& glyph, int numGlyphs = 2);
    // The image drawn in the button's present state.
    const QImage& shownGlyph() const;

    AnsiString hint() const;
    void setHint(const AnsiString& hint);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage enabledGlyph_;
    QImage disabledGlyph_;
};

}  // namespace spravka::widgets
