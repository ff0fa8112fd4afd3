#pragma once

#include <QString>
#include <ostream>

#include "system/CodePage.h"
#include "widgets/MessagePresenter.h"

// Readable failure messages for Qt text and recorded boxes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace spravka::widgets {

inline void PrintTo(const ShownBox& box, std::ostream* out) {
    const char* kinds[] = {"error", "message", "application error"};
    *out << "{" << kinds[static_cast<int>(box.kind)] << ", \"" << box.title.toStdString() << "\", \""
         << box.text.toStdString() << "\"}";
}

}  // namespace spravka::widgets

namespace spravka::test {

// Source texts are UTF-8; the program's are Windows-1251.
inline AnsiString ansi(const char* utf8) {
    return system::ansiFromUtf8(utf8);
}

}  // namespace spravka::test
