#include "widgets/SqlWaitCursor.h"

#include <QPixmap>

#include "images/sql_wait_cursor.xpm"

namespace spravka::widgets {

QCursor sqlWaitCursor() {
    // The arrow's tip is the image's top-left pixel.
    return QCursor(QPixmap(sql_wait_cursor), 0, 0);
}

}  // namespace spravka::widgets
