#include "widgets/ClassicLook.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace spravka::widgets {

void applyClassicLook() {
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(classic);
    // DejaVu Sans Condensed at 11 pixels is 13 pixels high, like the original face, and about as wide; plain
    // DejaVu Sans would cut captions that were sized for the original.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
}

}  // namespace spravka::widgets
