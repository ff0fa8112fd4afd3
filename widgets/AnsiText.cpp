/*
 * Converts between Qt strings and the program's ANSI strings by way of UTF-8, passing lengths
 * along so that a zero character does not cut the text here.
 */
#include "widgets/AnsiText.h"

#include "system/CodePage.h"

namespace spravka::widgets {

AnsiString ansiFromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return system::ansiFromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString qStringFromAnsi(const AnsiString& text) {
    const std::string utf8 = system::utf8FromAnsi(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace spravka::widgets
