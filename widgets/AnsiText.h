#pragma once

#include <QString>

#include "system/AnsiString.h"

namespace spravka::widgets {

// The program's text where it meets a Qt control. A character that Windows-1251 cannot hold becomes "?".
AnsiString ansiFromQString(const QString& text);
QString qStringFromAnsi(const AnsiString& text);

}  // namespace spravka::widgets
