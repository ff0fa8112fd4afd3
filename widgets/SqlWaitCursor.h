#pragma once

#include <QCursor>

namespace spravka::widgets {

// The pointer shown while the program waits for SQL (crSQLWait): an arrow with an hourglass and the letters SQL.
QCursor sqlWaitCursor();

}  // namespace spravka::widgets
