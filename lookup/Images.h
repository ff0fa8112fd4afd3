#pragma once

#include <QIcon>
#include <QPixmap>

namespace spravka::lookup {

// The speed buttons' glyphs, 32 x 16: the enabled image on the left, the disabled one on the right. Olive, the
// colour of the bottom-left pixel, is the background the button leaves transparent.
QPixmap searchGlyph();
QPixmap exitGlyph();

// The logo on the search panel, 71 x 25; its bottom-left pixel's colour is the one not drawn.
QPixmap logoBitmap();

// The 64 x 64 icon shown by the application and its window.
QIcon applicationIcon();

}  // namespace spravka::lookup
