#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <string>

#include "lookup/LookupWindow.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/Edit.h"
#include "widgets/Image.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpeedButton.h"

namespace spravka::test {
namespace {

const QString windowFace = QStringLiteral("MS Sans Serif");

// The window's face resolved to one that is 11 pixels high at the window's font size, not the layout's 13.
class ShorterFace : public testing::Test {
protected:
    ShorterFace() : substitutes_(QFont::substitutes(windowFace)) {
        QFont::removeSubstitutions(windowFace);
        QFont::insertSubstitution(windowFace, QStringLiteral("DejaVu Math TeX Gyre"));
    }
    ~ShorterFace() override {
        QFont::removeSubstitutions(windowFace);
        QFont::insertSubstitutions(windowFace, substitutes_);
    }

    static constexpr int faceHeight = 11;
    static int scaled(int stored) { return int(std::lround(stored * double(faceHeight) / 13)); }
    static QRect scaled(const QRect& stored) {
        return {scaled(stored.x()), scaled(stored.y()), scaled(stored.width()), scaled(stored.height())};
    }

private:
    QStringList substitutes_;
};

TEST_F(ShorterFace, ScalesEveryPlaceAndSizeOfTheLayoutTheWindowsOwnIncluded) {
    LookupWindow window(smallCity());
    ASSERT_EQ(QFontMetrics(window->font()).height(), faceHeight) << "the face that stands in here";
    window.show();

    const QSize outer(scaled(514), scaled(487));
    const QRect screen = window->screen()->geometry();
    EXPECT_EQ(window->frameGeometry(), QRect(QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                                                    screen.top() + (screen.height() - outer.height()) / 2),
                                             outer));
    struct Stored {
        QWidget* control;
        QRect geometry;
    } controls[] = {{window->RadioGroup1, {8, 88, 473, 41}},
                    {window->Panel1, {8, 8, 473, 81}},
                    {window->EditTel, {8, 20, 137, 21}},
                    {window->btnExit, {440, 16, 25, 25}},
                    {window->Image2, {8, 48, 73, 25}}};
    for (const Stored& stored : controls)
        EXPECT_EQ(stored.control->geometry(), scaled(stored.geometry)) << stored.control->objectName().toStdString();
    // The record list's size follows from its panels'.
    EXPECT_EQ(window->DBCtrlGrid1->pos(), QPoint(scaled(8), scaled(136)));
    EXPECT_EQ(window->DBCtrlGrid1->panelWidth(), scaled(465));
    EXPECT_EQ(window->DBCtrlGrid1->panelHeight(), scaled(101));

    // The scaled window holds its scaled controls as the stored one holds the stored ones.
    auto* area = window->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

}  // namespace
}  // namespace spravka::test
