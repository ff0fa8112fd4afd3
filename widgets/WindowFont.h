#pragma once

#include <QColor>
#include <QFont>

namespace spravka::widgets {

// "MS Sans Serif" at a character height of 11 pixels: the window's font, which its controls take, and the
// labels' own font. Qt resolves it here to DejaVu Sans, 13 pixels high, the height the layout was made for.
QFont windowFont();

// The colour of the labels' font (clMaroon).
inline const QColor labelFontColour{0x80, 0x00, 0x00};

}  // namespace spravka::widgets
