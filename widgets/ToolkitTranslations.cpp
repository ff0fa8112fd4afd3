#include "widgets/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace spravka::widgets {

bool installToolkitTranslations() {
    // Never freed: the application refers to it until the program ends.
    static QTranslator* const translator = new QTranslator;
    static const bool loaded =
        translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded && QCoreApplication::installTranslator(translator);
}

}  // namespace spravka::widgets
