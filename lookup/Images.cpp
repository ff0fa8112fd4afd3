#include "lookup/Images.h"

// The images are XPM text, which is C source: Qt builds a pixmap straight from the array.
#include "images/exit_glyph.xpm"
#include "images/logo.xpm"
#include "images/search_glyph.xpm"
#include "images/spravka.xpm"

namespace spravka::lookup {

QPixmap searchGlyph() {
    return QPixmap(search_glyph);
}

QPixmap exitGlyph() {
    return QPixmap(exit_glyph);
}

QPixmap logoBitmap() {
    return QPixmap(logo_bitmap);
}

QIcon applicationIcon() {
    return QIcon(QPixmap(application_icon));
}

}  // namespace spravka::lookup
