/*
 * Checks the lookup window from its stored state to the end of the program. Tests that never call
 * show() see the controls as built, before a mode hides some of them; the others show the window
 * first and then examine focus, placement, tab order or resizing. Tables of parameters drive the
 * checks of geometry, stacking and tab order, and small helpers turn widgets into strings so that
 * a failure names the control. The last tests run the whole program and look at its exit code, its
 * boxes and whether the window was freed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "data/Query.h"
#include "data/Table.h"
#include "lookup/LookupWindow.h"
#include "lookup/ProgramRun.h"
#include "lookup/unitFiz.h"
#include "widgets/CheckBox.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/Edit.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpeedButton.h"

namespace spravka::test {
namespace {

// findChild searches the whole object tree, so controls inside the search panel are found too. An
// unknown name gives nullptr, which callers must check.
QWidget* control(lookup::TfrmFiz& form, const std::string& name) {
    return form.findChild<QWidget*>(QString::fromStdString(name));
}

// What the user reads on a control: a caption, an editor's text, a group's title, a speed button's hint.
std::string shownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* editor = qobject_cast<QLineEdit*>(widget)) return editor->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
    // Tried before QAbstractButton, so that a speed button that is also one answers with its hint
    // and not its caption.
    if (auto* button = dynamic_cast<widgets::SpeedButton*>(widget)) return button->toolTip().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    return "";
}

// A focused control by its name, or an item of the mode selector by its text.
std::string focusedName(QWidget* focused = QApplication::focusWidget()) {
    // The default argument is evaluated at every call, so focusedName() reports the focus of that
    // moment. "(none)" keeps a missing focus apart from a focused widget without a name, which
    // gives "".
    if (!focused) return "(none)";
    if (qobject_cast<QRadioButton*>(focused)) return static_cast<QRadioButton*>(focused)->text().toStdString();
    return focused->objectName().toStdString();
}

// sizedToText comes last with a default, so that entries for controls of fixed size can leave it
// out.
struct StoredControl {
    const char* name;
    QRect geometry;  // relative to its parent, the window's client area or the search panel
    const char* text;
    bool sizedToText = false;  // a label: its stored size is its text's in the original face
};

// googletest finds PrintTo through the argument's namespace and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const StoredControl& stored, std::ostream* out) {
    *out << stored.name;
}

class StoredLayout : public testing::TestWithParam<StoredControl> {};

TEST_P(StoredLayout, ControlStandsAtItsStoredPlaceWithItsTextAndIsVisibleBeforeAnyModeIsApplied) {
    LookupWindow window(smallCity());
    QWidget* shown = control(window.form(), GetParam().name);
    ASSERT_NE(shown, nullptr);
    const QRect& stored = GetParam().geometry;
    if (GetParam().sizedToText) {
        // The face that stands in for the original draws a few pixels wider or narrower.
        EXPECT_EQ(shown->pos(), stored.topLeft());
        // A label must fit its text exactly in the face in use, and only its width may differ from
        // the stored one: for "Телефон", stored as 45 wide, 41 to 49 pass.
        EXPECT_EQ(shown->size(), shown->sizeHint());
        EXPECT_EQ(shown->height(), stored.height());
        EXPECT_NEAR(shown->width(), stored.width(), 4);
    } else {
        EXPECT_EQ(shown->geometry(), stored);
    }
    EXPECT_EQ(shownText(shown), GetParam().text);
    // The window has not been shown, so isVisible() would be false for every control.
    // isVisibleTo() asks whether the control would appear if the form did.
    EXPECT_TRUE(shown->isVisibleTo(&window.form()));
    EXPECT_TRUE(shown->isEnabled());
}

// Rectangles are x, y, width and height. Several overlap on purpose, such as the three editors
// that start at (8, 20), because no mode has hidden any yet. The control's name ends the test's
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Window, StoredLayout,
    testing::Values(
        StoredControl{"RadioGroup1", {8, 88, 473, 41}, "Поиск по:"}, StoredControl{"Panel1", {8, 8, 473, 81}, ""},
        StoredControl{"btnSearch", {290, 16, 31, 25}, "Поиск"}, StoredControl{"btnExit", {440, 16, 25, 25}, "Выход"},
        StoredControl{"lblAbonSearch", {16, 4, 187, 13}, "Ф.И.О. (наименование организации)", true},
        StoredControl{"LblPhone", {8, 4, 45, 13}, "Телефон", true},
        StoredControl{"lblStreet", {8, 4, 32, 13}, "Улица", true},
        StoredControl{"lblDom", {176, 4, 23, 13}, "Дом", true}, StoredControl{"lblKor", {208, 28, 5, 13}, "/", true},
        StoredControl{"lblKv", {256, 4, 16, 13}, "Кв.", true}, StoredControl{"Image2", {8, 48, 73, 25}, ""},
        StoredControl{"EditFam", {8, 20, 273, 21}, ""}, StoredControl{"EditNul", {8, 20, 153, 21}, ""},
        StoredControl{"EditTel", {8, 20, 137, 21}, ""}, StoredControl{"EditNdom", {168, 20, 33, 21}, ""},
        StoredControl{"EditNdomd", {216, 20, 25, 21}, ""}, StoredControl{"EditNkv", {248, 20, 33, 21}, ""},
        StoredControl{"CheckBox1", {328, 48, 121, 17}, "Контекстный поиск"}),
    [](const testing::TestParamInfo<StoredControl>& info) { return std::string(info.param.name); });

TEST(StoredWindow, HasItsTitleItsSizeAndTheTelephoneItemSelectedWithoutAMode) {
    LookupWindow window(smallCity());
    lookup::TfrmFiz& form = window.form();
    EXPECT_EQ(form.windowTitle().toStdString(), "Владельцы телефонов г. Велемирска - версия август 2007");
    EXPECT_EQ(form.frameGeometry().size(), QSize(514, 487));
    EXPECT_EQ(form.RadioGroup1->itemIndex(), 0);
    EXPECT_TRUE(form.RadioGroup1->button(0)->isChecked());
    EXPECT_FALSE(form.CheckBox1->isChecked());
    // The selected telephone item does not mean an open table: the index is already set, but the
    // table opens only with the first activation.
    EXPECT_FALSE(form.tblLico->active());
    EXPECT_FALSE(form.qryPhone->active());
    EXPECT_EQ(form.tblLico->indexName(), "IND_NTEL");
    EXPECT_EQ(window.listed(), "- - -");
}

TEST(StoredWindow, SelectorShowsItsThreeItemsInOneRow) {
    LookupWindow window(smallCity());
    widgets::RadioGroup* selector = window->RadioGroup1;
    // The loop below asks for three buttons, so a wrong count has to stop the test here.
    ASSERT_EQ(selector->count(), 3);
    const char* items[] = {"Телефону", "Ф.И.О. (наименованию)", "Адресу"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(selector->button(i)->text().toStdString(), items[i]);
        // An equal y with a strictly rising x is what makes it one row in the order of the items.
        EXPECT_EQ(selector->button(i)->y(), selector->button(0)->y()) << items[i];
        if (i > 0) {
            EXPECT_GT(selector->button(i)->x(), selector->button(i - 1)->x()) << items[i];
        }
    }
}

TEST(StoredWindow, OnlyTheTwoSpeedButtonsShowAHint) {
    LookupWindow window(smallCity());
    std::vector<std::string> hinted;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (!widget->toolTip().isEmpty()) hinted.push_back(widget->objectName().toStdString());
    // The order counts as well: findChildren follows the object tree, so the search button has to
    // come before the exit button.
    EXPECT_EQ(hinted, (std::vector<std::string>{"btnSearch", "btnExit"}));
}

// The stacking order of siblings, lowest first.
int stackPlace(QWidget* widget) {
    // Qt draws siblings in the order of the parent's child list, later ones on top, so a higher
    // index means a higher place. Places can be compared only between children of one parent.
    const QObjectList siblings = widget->parentWidget()->children();
    return int(siblings.indexOf(widget));
}

struct Stacking {
    const char* upper;
    const char* lower;
};

void PrintTo(const Stacking& stacking, std::ostream* out) {
    *out << stacking.upper << " over " << stacking.lower;
}

class OverlappingControls : public testing::TestWithParam<Stacking> {};

TEST_P(OverlappingControls, LaterEditorsLieOverEarlierOnesAndEveryEditorOverLabelsAndImage) {
    LookupWindow window(smallCity());
    QWidget* upper = control(window.form(), GetParam().upper);
    QWidget* lower = control(window.form(), GetParam().lower);
    ASSERT_TRUE(upper && lower);
    EXPECT_GT(stackPlace(upper), stackPlace(lower));
}

// The pairs chain together: EditTel over EditNul over EditFam over the labels also puts EditTel
// above those labels, without a pair of its own.
INSTANTIATE_TEST_SUITE_P(Window, OverlappingControls,
                         testing::Values(Stacking{"EditTel", "EditNul"}, Stacking{"EditNul", "EditFam"},
                                         Stacking{"EditNdom", "EditFam"}, Stacking{"EditNdomd", "EditFam"},
                                         Stacking{"EditNkv", "EditFam"}, Stacking{"EditFam", "lblKor"},
                                         Stacking{"EditFam", "lblAbonSearch"}, Stacking{"EditTel", "Image2"},
                                         Stacking{"CheckBox1", "Image2"}, Stacking{"btnSearch", "lblKv"}),
                         [](const testing::TestParamInfo<Stacking>& info) {
                             // Joins both names into a valid test name, such as
                             // EditTelOverEditNul.
                             return std::string(info.param.upper) + "Over" + info.param.lower;
                         });

// The expected names follow from the stored rectangles and the stacking. EditTel covers x 8 to
// 144, so 20 hits it; at 150 it has ended and EditNul, up to 160, shows; at 165 only EditFam is
// left. 208 falls in the gap between EditNdom, which ends at 200, and EditNdomd, which starts at
// 216; lblKor stands there too, but under EditFam. 285 lies past the last editor and before the
// search button at 290.
TEST(EditorsRow, TheUserSeesTheTopmostEditorAtEachPlace) {
    LookupWindow window(smallCity());
    // Points of the search panel on the editors' row (top 20 to 41), before any mode is applied.
    struct Place {
        int x;
        const char* topmost;
    } places[] = {{20, "EditTel"},  {150, "EditNul"},   {165, "EditFam"}, {185, "EditNdom"},
                  {208, "EditFam"}, {230, "EditNdomd"}, {260, "EditNkv"}, {285, ""}};
    std::vector<std::string> seen, expected;
    for (const Place& place : places) {
        // childAt gives nullptr where the panel has no child, which the next line records as "".
        QWidget* top = window->Panel1->childAt(place.x, 30);
        seen.push_back(top ? top->objectName().toStdString() : "");
        expected.push_back(place.topmost);
    }
    // Comparing whole lists makes a failure show the entire row and not just its first wrong
    // point.
    EXPECT_EQ(seen, expected);
}

TEST(FirstShowing, GivesTheFocusToTheTelephoneItemBeforeTheActivationRuns) {
    LookupWindow window(smallCity());
    lookup::TfrmFiz& form = window.form();
    std::string focusedAtActivation;
    // The handler is copied before it is replaced; the wrapper calls the copy, so the normal
    // activation still runs after the focus has been noted.
    auto activate = form.onActivate;
    form.onActivate = [&] {
        // Asks the form for its own focus widget, which is known even while the application has
        // not yet made the window active.
        focusedAtActivation = focusedName(form.focusWidget());
        activate();
    };
    window.show();
    EXPECT_EQ(focusedAtActivation, "Телефону");
    EXPECT_TRUE(form.tblLico->active());
}

TEST(FirstShowing, PlacesTheWindowInTheMiddleOfTheScreenWhateverItsStoredPlace) {
    LookupWindow window(smallCity());
    window.show();
    const QRect screen = window->screen()->geometry();
    const QRect frame = window->frameGeometry();
    // The frame is centred with whole-number division: a screen of 1024 by 768 at the origin gives
    // (255, 140), from 510 / 2 and 281 / 2.
    EXPECT_EQ(frame.topLeft(),
              QPoint(screen.left() + (screen.width() - 514) / 2, screen.top() + (screen.height() - 487) / 2));
    EXPECT_NE(frame.topLeft(), QPoint(369, 174));
}

TEST(FirstShowing, LeavesAPlaceTheUserMovedToWhenShownAgain) {
    LookupWindow window(smallCity());
    window.show();
    // move() places the corner of the frame, so the check below reads frameGeometry() and not
    // geometry(). The second show() must not centre the window again.
    window->move(20, 30);
    window->hide();
    window.show();
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(20, 30));
}

// The first stop is the selected item of the mode selector, named by its text; the others are
// object names.
struct ModeTabOrder {
    const char* mode;
    int item;
    std::vector<std::string> stops;  // from the selected item on
};

void PrintTo(const ModeTabOrder& order, std::ostream* out) {
    *out << order.mode;
}

class TabOrder : public testing::TestWithParam<ModeTabOrder> {};

TEST_P(TabOrder, TabVisitsTheModesVisibleStopsInOrderAndWraps) {
    LookupWindow window(smallCity());
    window.show();
    // Item 0 is already selected in a new window, so telephone mode is tested as the first
    // activation leaves it.
    if (GetParam().item != 0) window.clickMode(GetParam().item);
    // Starts from a known stop, wherever the mode's click has left the focus.
    window->RadioGroup1->button(GetParam().item)->setFocus(Qt::TabFocusReason);
    const std::vector<std::string>& stops = GetParam().stops;

    std::vector<std::string> forward{focusedName()};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The key goes to whichever widget has the focus at this step, so the focus must be read
        // again for each press and must not be null.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.push_back(focusedName());
    }
    // As many presses as there are stops lead back to the start: in telephone mode the three
    // presses give Телефону, DBCtrlGrid1, EditTel, Телефону.
    std::vector<std::string> expected = stops;
    expected.push_back(stops.front());
    EXPECT_EQ(forward, expected);

    std::vector<std::string> backward{focusedName()};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. This walk begins where the
        // forward one ended, which is the first stop again if Tab has wrapped.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.push_back(focusedName());
    }
    std::vector<std::string> reversed{stops.front()};
    // The reversed stops already end with the first one, so only the start has to be put in front:
    // Телефону, EditTel, DBCtrlGrid1, Телефону.
    reversed.insert(reversed.end(), stops.rbegin(), stops.rend());
    EXPECT_EQ(backward, reversed);
    EXPECT_TRUE(window.boxes().empty());
}

// Neither speed button is a stop in any mode, and the check box is one only in name mode. The mode
// strings are Latin because they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Window, TabOrder,
    testing::Values(ModeTabOrder{"Telephone", 0, {"Телефону", "DBCtrlGrid1", "EditTel"}},
                    ModeTabOrder{"Name", 1, {"Ф.И.О. (наименованию)", "DBCtrlGrid1", "EditFam", "CheckBox1"}},
                    ModeTabOrder{
                        "Address", 2, {"Адресу", "DBCtrlGrid1", "EditNul", "EditNdom", "EditNdomd", "EditNkv"}}),
    [](const testing::TestParamInfo<ModeTabOrder>& info) { return std::string(info.param.mode); });

TEST(ResizedWindow, ShowsScrollBarsWhenSmallerThanItsContentsAndMovesNoControl) {
    LookupWindow window(smallCity());
    window.show();
    auto* area = window->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // Resizing and layout are partly done through posted events, so the scroll bars are read only
    // after these have been handled, here and after each resize.
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    const std::vector<QWidget*> controls{window->RadioGroup1, window->Panel1,  window->DBCtrlGrid1,
                                         window->EditFam,     window->btnExit, window->CheckBox1};
    // geometry() is relative to the parent, so the comparison concerns a control's place within
    // the contents and not where scrolling puts it on the screen.
    std::vector<QRect> before;
    for (QWidget* c : controls)
        before.push_back(c->geometry());
    // Narrower than the contents: the mode selector alone reaches to x 481.
    window->resize(300, 200);
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->objectName().toStdString();

    // A window larger than its contents must not stretch or shift the controls either.
    window->resize(900, 700);
    QApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->objectName().toStdString();
}

TEST(ExitButton, ClosesTheWindowWithoutAQuestion) {
    LookupWindow window(smallCity());
    window.show();
    QTest::mouseClick(window->btnExit, Qt::LeftButton);
    // Asking the form after the click relies on it surviving its own closing; that the program
    // frees its window is checked by the runs below.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window.boxes().empty());
}

TEST(ProgramRun, EndsWithExitCodeZeroWhenTheExitButtonIsClicked) {
    ProgramRun program;
    program.writeDirectory(smallCity());
    // The callback receives the form while the program runs, and the click in it is what lets
    // run() return.
    EXPECT_EQ(program.run([](lookup::TfrmFiz& form) { QTest::mouseClick(form.btnExit, Qt::LeftButton); }), 0);
    EXPECT_TRUE(program.windowFreed());
    EXPECT_TRUE(program.boxes().empty());
}

TEST(ProgramRun, EndsWithExitCodeZeroWhenTheWindowIsClosedFromItsFrame) {
    ProgramRun program;
    program.writeDirectory(smallCity());
    const int exitCode = program.run([](lookup::TfrmFiz& form) {
        // What the platform delivers for the title bar's close button, Close in the system menu or Alt+F4.
        QCloseEvent close;
        // Sent to the window handle and not to the widget, so the close takes the path of a
        // platform event. sendEvent delivers before it returns, so the event may live on the
        // stack. The handle exists only once the native window has been created.
        QCoreApplication::sendEvent(form.windowHandle(), &close);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(program.windowFreed());
    EXPECT_TRUE(program.boxes().empty());
}

TEST(ProgramRun, AnswersOneWithTheApplicationErrorBoxWhenTheWindowCannotBeBuilt) {
    ProgramRun program;
    program.writeDirectory(smallCity());
    // With this alias the window fails while being built, at qryPhone, with the message about the
    // NTX table type expected below.
    program.writeAliasFile("DBphone=" + (program.folder() / "DBphone").string() + ";N");
    bool ran = false;
    EXPECT_EQ(program.run([&ran](lookup::TfrmFiz&) { ran = true; }), 1);
    // No form came into being, so the callback must not have been called.
    EXPECT_FALSE(ran);
    // Stops the test when there is no box, because the next line takes the first one.
    ASSERT_EQ(program.boxes().size(), 1u);
    const widgets::ShownBox& box = program.boxes()[0];
    EXPECT_EQ(box.kind, widgets::BoxKind::ApplicationError);
    EXPECT_EQ(box.title.toStdString(), "Application Error");
    // Only the end is compared, since the text before it names the program file.
    EXPECT_TRUE(box.text.endsWith("qryPhone: The TAdsQuery component does not support the NTX table type."))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("test_lookup")) << "names the program file: " << box.text.toStdString();
    // The global pointer must not be left pointing at a window whose construction failed.
    EXPECT_EQ(lookup::frmFiz, nullptr);
}

}  // namespace
}  // namespace spravka::test
