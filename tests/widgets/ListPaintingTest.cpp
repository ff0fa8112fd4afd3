/*
 * These tests check what the record list draws and when it draws it. The first group grabs the
 * grid as an image and compares chosen pixels with the colours expected for panels, bevels,
 * selection and focus. A further test searches the text boxes for their colours. The last group
 * counts paint events to show that an action repaints the list once, before control returns to the
 * caller.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "ListWindow.h"
#include "Printing.h"
#include "widgets/DBText.h"

namespace spravka::widgets {
namespace {

using test::ListWindow;

enum class Shade { Selected, List, Shadow, Highlight, Text };

// Coordinates are relative to the grid, not to a panel, so a point in the second panel has 101
// added to its y.
struct Pixel {
    int x;
    int y;
    Shade shade;
};

struct PaintCase {
    const char* name;
    // With 0 the dataset is open but empty, which looks different from a closed one: the top panel
    // is still drawn as selected.
    int records;  // -1: closed
    bool focused;
    std::vector<Pixel> pixels;
};

void PrintTo(const PaintCase& paintCase, std::ostream* out) {
    *out << paintCase.name;
}

// The selection has a fixed colour. The others are taken from the grid's own palette, so the
// expected values follow whatever style the tests run under.
QColor colorOf(Shade shade, const QWidget& grid) {
    switch (shade) {
        case Shade::Selected:
            return QColor(219, 219, 213);
        case Shade::List:
            return grid.palette().color(QPalette::Window);
        case Shade::Shadow:
            return grid.palette().color(QPalette::Dark);
        case Shade::Highlight:
            return grid.palette().color(QPalette::Light);
        case Shade::Text:
            return grid.palette().color(QPalette::WindowText);
    }
    // Reached only by a value outside the enumeration; the result is an invalid colour.
    return {};
}

class ListPainting : public testing::TestWithParam<PaintCase> {};

TEST_P(ListPainting, DrawsPanelsBevelsAndTheSelection) {
    ListWindow list;
    if (GetParam().records < 0)
        list.openClosed();
    else
        list.open(GetParam().records);
    // The focus is set before the grab because a focused list draws marks along the edge of the
    // selected panel. Otherwise the editor gets the focus, so that no such marks appear.
    GetParam().focused ? list.grid->setFocus() : list.edit->setFocus();
    const QImage image = list.grid->grab().toImage();
    // Comparing colour names leaves out alpha and makes a failure print as readable "#rrggbb"
    // values.
    for (const Pixel& pixel : GetParam().pixels)
        EXPECT_EQ(image.pixelColor(pixel.x, pixel.y).name(), colorOf(pixel.shade, *list.grid).name())
            << "at " << pixel.x << ", " << pixel.y;
}

// Panel n covers y 101 n to 101 n + 100; the bevels lie at x 120/121 (y 0 to 40), y 40/41 and y 72/73 (x 8 to 456).
const std::vector<Pixel> selectedTopPanel = {
    {460, 60, Shade::Selected},  {460, 161, Shade::List},      {460, 262, Shade::List},     {120, 20, Shade::Shadow},
    {121, 20, Shade::Highlight}, {120, 0, Shade::Shadow},      {121, 39, Shade::Highlight}, {8, 40, Shade::Shadow},
    {456, 41, Shade::Highlight}, {457, 40, Shade::Selected},   {300, 72, Shade::Shadow},    {300, 73, Shade::Highlight},
    {120, 121, Shade::Shadow},   {300, 174, Shade::Highlight}, {200, 0, Shade::Highlight},  {0, 50, Shade::Highlight},
    {200, 100, Shade::Shadow},   {464, 50, Shade::Shadow},     {11, 1, Shade::Selected}};

// Points in the second panel are easiest to read with 101 taken off: (120, 121) is row 20 of the
// first bevel and (300, 174) is row 73 of the third. With one record the second panel keeps its
// edge lines at x 0 and 464 but shows no bevels. In the focused case the neighbours (11, 1) and
// (12, 1) differ, as on a dotted line. A closed list shows neither selection nor focus marks, even
// when focused.
INSTANTIATE_TEST_SUITE_P(
    States, ListPainting,
    testing::Values(
        PaintCase{"Records", 10, false, selectedTopPanel},
        PaintCase{"Focused", 10, true, {{11, 1, Shade::Text}, {12, 1, Shade::Selected}, {1, 51, Shade::Text}}},
        PaintCase{"OneRecord",
                  1,
                  false,
                  {{460, 60, Shade::Selected},
                   {120, 20, Shade::Shadow},
                   {120, 121, Shade::List},
                   {300, 174, Shade::List},
                   {0, 150, Shade::Highlight},
                   {464, 150, Shade::Shadow}}},
        PaintCase{
            "OpenEmpty", 0, false, {{460, 60, Shade::Selected}, {120, 20, Shade::Shadow}, {460, 161, Shade::List}}},
        PaintCase{"Closed",
                  -1,
                  true,
                  {{460, 60, Shade::List},
                   {120, 20, Shade::List},
                   {300, 41, Shade::List},
                   {11, 1, Shade::List},
                   {0, 50, Shade::Highlight},
                   {464, 50, Shade::Shadow}}}),
    [](const testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

TEST(ListPainting, TextsAreDrawnInTheirColours) {
    ListWindow list;
    list.open(3);
    const QImage image = list.grid->grab().toImage();
    // One pixel of exactly the given colour is enough, so blended pixels at the edges of the
    // letters do not matter.
    const auto inks = [&](const QRect& box, const QColor& color) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixel(x, y) == color.rgb()) return true;
        return false;
    };
    EXPECT_TRUE(inks(QRect(8, 16, 105, 17), QColor(0, 128, 0)));
    EXPECT_TRUE(inks(QRect(136, 8, 321, 33), QColor(128, 0, 0)));
    // This box lies in the second panel. Its text was laid out with an invalid colour, and it has
    // to come out in the palette's text colour.
    EXPECT_TRUE(inks(QRect(8, 101 + 80, 377, 17), list.grid->palette().color(QPalette::WindowText)));
}

class PaintCounter : public QObject {
public:
    // The widget is only watched, not owned.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false passes the event on, so the widget still paints as usual while being
        // counted.
        return false;
    }
    int paints = 0;
};

struct RepaintCase {
    const char* name;
    // Pressed before counting starts, to bring the list into the state that the action needs;
    // their repaints are not counted.
    std::vector<Qt::Key> keysBefore;
    std::function<void(ListWindow&)> action;
};

void PrintTo(const RepaintCase& repaintCase, std::ostream* out) {
    *out << repaintCase.name;
}

class ListRepaint : public testing::TestWithParam<RepaintCase> {};

// Every change shows before the operation that caused it goes on, and an action of several dataset steps once.
TEST_P(ListRepaint, HappensOnceAndAtOnce) {
    ListWindow list;
    // The dataset is opened as modifiable, since one case needs a blank record at the end of the
    // list.
    list.open(10, true);
    for (Qt::Key key : GetParam().keysBefore)
        QTest::keyClick(list.grid, key);
    // Paints still waiting from the setup are carried out here, otherwise they could be counted as
    // part of the action.
    QCoreApplication::processEvents();
    PaintCounter counter(list.grid);
    GetParam().action(list);
    // No events are processed between the action and this line, so a paint that was merely
    // scheduled would leave the count at 0. A list that painted after each dataset step would give
    // more than 1.
    EXPECT_EQ(counter.paints, 1);
}

void press(ListWindow& list, Qt::Key key) {
    QTest::keyClick(list.grid, key);
}

// The cases reach the list by different ways: through the dataset, the keyboard, the scroll bar
// and the mouse. The last one starts on a blank record, and the click on the top panel has to
// leave that record and move as well, still with a single paint.
INSTANTIATE_TEST_SUITE_P(
    Actions, ListRepaint,
    testing::Values(RepaintCase{"Close", {}, [](ListWindow& list) { list.dataSet->close(); }},
                    RepaintCase{"MoveOfTheDataset", {}, [](ListWindow& list) { list.dataSet->next(); }},
                    RepaintCase{"PageDown", {Qt::Key_Down}, [](ListWindow& list) { press(list, Qt::Key_PageDown); }},
                    RepaintCase{"ScrollArrow",
                                {Qt::Key_Down},
                                [](ListWindow& list) {
                                    list.grid->scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                                }},
                    RepaintCase{
                        "DownOnTheLastRecord", {Qt::Key_End}, [](ListWindow& list) { press(list, Qt::Key_Down); }},
                    RepaintCase{"PressBesideABlankRecord",
                                {Qt::Key_End, Qt::Key_Down},
                                [](ListWindow& list) {
                                    QTest::mouseClick(list.grid, Qt::LeftButton, {}, list.grid->panelRect(0).center());
                                }}),
    [](const testing::TestParamInfo<RepaintCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spravka::widgets
