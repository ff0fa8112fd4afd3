/*
 * Drives the navigator with mouse and keys and checks its effect on a list that shares its data
 * source. Most tests open a ListWindow with numbered records, act on the navigator and compare the
 * list's shown() text, which gives the records in the three panels and marks the selected one.
 * Input goes through real Qt events, so a press, a move and a release can be tested apart. The
 * repeat tests use a navigator of their own whose timer they fire by hand, which keeps them
 * independent of real time.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "ListWindow.h"
#include "Printing.h"
#include "widgets/Focus.h"

namespace spravka::widgets {
namespace {

using test::ListWindow;

// The result is in the order First, Prior, Next, Last, so {false, false, true, true} means that
// the records can be moved through forwards but not back.
std::vector<bool> enabledButtons(const DBNavigator& navigator) {
    std::vector<bool> enabled;
    for (NavigatorButton button :
         {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last})
        enabled.push_back(navigator.isButtonEnabled(button));
    return enabled;
}

// Presses and releases at the button's centre. The buttons are areas inside one widget, so the
// event goes to the navigator and the position selects the button.
void click(DBNavigator& navigator, NavigatorButton button) {
    QTest::mouseClick(&navigator, Qt::LeftButton, {}, navigator.buttonRect(button).center());
}

// The buttons stand side by side without gaps, the left edge of button i at 26 * i: button 3
// begins at 78 and ends the row at 104, the width that the repeat tests give their navigator.
TEST(Navigator, HasFourEvenButtonsOfTheLayoutsSize) {
    ListWindow list;
    for (int i = 0; i < DBNavigator::buttonCount; ++i)
        EXPECT_EQ(list.navigator->buttonRect(NavigatorButton(i)), QRect(26 * i, 0, 26, 25));
}

class OneRecordResult : public testing::TestWithParam<NavigatorButton> {};

// After opening, the data set stands at its start and Next and Last are enabled, although no
// second record exists. The click finds that out: the selection stays on record 1, but the mark
// changes from start to end, so the enabled pair swaps.
TEST_P(OneRecordResult, MovesNothingButSetsTheAtEndMark) {
    ListWindow list;
    list.open(1);
    EXPECT_EQ(enabledButtons(*list.navigator), (std::vector<bool>{false, false, true, true}));
    click(*list.navigator, GetParam());
    EXPECT_EQ(list.shown(), "[1] - -");
    EXPECT_EQ(enabledButtons(*list.navigator), (std::vector<bool>{true, true, false, false}));
}

INSTANTIATE_TEST_SUITE_P(NextOrLast, OneRecordResult, testing::Values(NavigatorButton::Next, NavigatorButton::Last));

// One row of the click table: keys for the list, then clicks on the navigator, then the expected
// panels. The last two fields have defaults, so that plain rows can leave them out.
struct ClickCase {
    const char* name;
    std::vector<NavigatorButton> clicks;
    const char* shown;
    std::vector<Qt::Key> listKeys = {};  // pressed in the list first
    bool modifiable = false;             // a table instead of a query, for the rows that insert
};

// GoogleTest finds this overload through the namespace of ClickCase and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ClickCase& clickCase, std::ostream* out) {
    *out << clickCase.name;
}

class NavigatorClicks : public testing::TestWithParam<ClickCase> {};

// The editor gets the focus and a cursor in the middle of its text first; both must survive, so
// that a user can click through records and go on typing. The keys are sent straight to the grid,
// which does not need the focus for them.
TEST_P(NavigatorClicks, MoveTheListAndLeaveTheFocusInTheEditor) {
    ListWindow list;
    list.open(10, GetParam().modifiable);
    list.edit->setText("Ivanov");
    list.edit->setFocus();
    list.edit->setCursorPosition(3);
    for (Qt::Key key : GetParam().listKeys)
        QTest::keyClick(list.grid, key);
    for (NavigatorButton button : GetParam().clicks)
        click(*list.navigator, button);
    EXPECT_EQ(list.shown(), GetParam().shown);
    EXPECT_TRUE(list.edit->hasFocus());
    EXPECT_EQ(list.edit->cursorPosition(), 3);
}

// The list shows three of ten records. Four clicks on Next select 2 and 3 and then scroll, since 3
// is in the bottom panel, ending at "3 4 [5]". In the insert rows, Down twice selects 3 and Insert
// opens a blank record; Next drops it and goes from 3 to 4. After End and Insert, Prior likewise
// goes from 10 to 9. The lambda's names become part of the test names, so they must be unique and
// free of blanks.
INSTANTIATE_TEST_SUITE_P(Buttons, NavigatorClicks,
                         testing::Values(ClickCase{"Next", {NavigatorButton::Next}, "1 [2] 3"},
                                         ClickCase{"NextBelowTheBottomPanel",
                                                   std::vector<NavigatorButton>(4, NavigatorButton::Next), "3 4 [5]"},
                                         ClickCase{"Last", {NavigatorButton::Last}, "8 9 [10]"},
                                         ClickCase{
                                             "Prior", {NavigatorButton::Last, NavigatorButton::Prior}, "8 [9] 10"},
                                         ClickCase{"First", {NavigatorButton::Last, NavigatorButton::First}, "[1] 2 3"},
                                         ClickCase{"DisabledFirst", {NavigatorButton::First}, "[1] 2 3"},
                                         // A blank record is discarded first; the move starts from its record.
                                         ClickCase{.name = "NextAfterAnInsertInTheBottomPanel",
                                                   .clicks = {NavigatorButton::Next},
                                                   .shown = "2 3 [4]",
                                                   .listKeys = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Insert},
                                                   .modifiable = true},
                                         ClickCase{.name = "PriorAfterAnInsertAtTheLastRecord",
                                                   .clicks = {NavigatorButton::Prior},
                                                   .shown = "8 [9] 10",
                                                   .listKeys = {Qt::Key_End, Qt::Key_Insert},
                                                   .modifiable = true}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// The first press is released over another button and moves nothing, neither by Next nor by Last.
// The second leaves its button and comes back before the release, which counts as a click.
TEST(Navigator, ActsOnlyWhenReleasedOverThePressedButton) {
    ListWindow list;
    list.open(10);
    DBNavigator& navigator = *list.navigator;
    const QPoint next = navigator.buttonRect(NavigatorButton::Next).center();
    const QPoint last = navigator.buttonRect(NavigatorButton::Last).center();
    QTest::mousePress(&navigator, Qt::LeftButton, {}, next);
    EXPECT_EQ(list.shown(), "[1] 2 3");
    QTest::mouseRelease(&navigator, Qt::LeftButton, {}, last);
    EXPECT_EQ(list.shown(), "[1] 2 3");
    QTest::mousePress(&navigator, Qt::LeftButton, {}, next);
    // A move event has no button of its own; the held left button is given in the button state,
    // which marks this as a drag.
    QMouseEvent off(QEvent::MouseMove, QPointF(last), navigator.mapToGlobal(QPointF(last)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&navigator, &off);
    QMouseEvent back(QEvent::MouseMove, QPointF(next), navigator.mapToGlobal(QPointF(next)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&navigator, &back);
    QTest::mouseRelease(&navigator, Qt::LeftButton, {}, next);
    EXPECT_EQ(list.shown(), "1 [2] 3");
}

// Besides the disabled state, a click must neither open the data set nor bring up a box; boxes are
// recorded by the window, so an empty list proves that none came.
TEST(Navigator, ButtonsOfAClosedSourceAreDisabledAndTakeNoClick) {
    ListWindow list;
    list.openClosed();
    EXPECT_EQ(enabledButtons(*list.navigator), (std::vector<bool>{false, false, false, false}));
    click(*list.navigator, NavigatorButton::Next);
    EXPECT_FALSE(list.dataSet->active());
    EXPECT_TRUE(list.boxes.boxes().empty());
}

// keys go to the focused navigator; focused is the button expected to have the focus afterwards,
// and shown tells whether the list moved as well.
struct FocusKeysCase {
    const char* name;
    std::vector<Qt::Key> keys;
    NavigatorButton focused;
    const char* shown;
};

void PrintTo(const FocusKeysCase& keysCase, std::ostream* out) {
    *out << keysCase.name;
}

class NavigatorFocusKeys : public testing::TestWithParam<FocusKeysCase> {};

TEST_P(NavigatorFocusKeys, MoveTheFocusedButtonAndPressIt) {
    ListWindow list;
    list.open(10);
    focusControl(list.navigator);
    // Without the focus the checks below would say nothing about focus keys, so the test stops
    // here.
    ASSERT_TRUE(list.navigator->hasFocus());
    for (Qt::Key key : GetParam().keys)
        QTest::keyClick(list.navigator, key);
    EXPECT_EQ(list.navigator->focusedButton(), GetParam().focused);
    EXPECT_EQ(list.shown(), GetParam().shown);
    EXPECT_TRUE(list.navigator->hasFocus());
}

// At the first record First and Prior are disabled, yet Right walks through them: two presses lead
// from First to Next. Five presses reach Last after three, and the other two change nothing.
// Moving the focused button leaves the list alone until Space presses it.
INSTANTIATE_TEST_SUITE_P(
    Keys, NavigatorFocusKeys,
    testing::Values(
        FocusKeysCase{"FirstAtTheStart", {}, NavigatorButton::First, "[1] 2 3"},
        FocusKeysCase{"LeftAtFirstKeepsFirst", {Qt::Key_Left}, NavigatorButton::First, "[1] 2 3"},
        FocusKeysCase{"RightAtLastKeepsLast", std::vector<Qt::Key>(5, Qt::Key_Right), NavigatorButton::Last, "[1] 2 3"},
        FocusKeysCase{"SpaceOnADisabledButtonDoesNothing", {Qt::Key_Space}, NavigatorButton::First, "[1] 2 3"},
        FocusKeysCase{
            "SpacePressesNext", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}, NavigatorButton::Next, "1 [2] 3"},
        FocusKeysCase{"SpacePressesLast",
                      {Qt::Key_End, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space},
                      NavigatorButton::Last,
                      "8 9 [10]"},
        FocusKeysCase{"UpDownAndOtherKeysDoNothing",
                      {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_A},
                      NavigatorButton::Next,
                      "[1] 2 3"}),
    [](const testing::TestParamInfo<FocusKeysCase>& info) { return std::string(info.param.name); });

// The click moves the list to record 2 and makes Next the focused button, without the navigator
// having the focus at that time. Space then presses Next again, which leads to record 3.
TEST(Navigator, FocusedButtonIsTheOneLastPressedWithTheMouse) {
    ListWindow list;
    list.open(10);
    click(*list.navigator, NavigatorButton::Next);
    focusControl(list.navigator);
    EXPECT_EQ(list.navigator->focusedButton(), NavigatorButton::Next);
    QTest::keyClick(list.navigator, Qt::Key_Space);
    EXPECT_EQ(list.shown(), "1 2 [3]");
}

// Exposes the repeat timer, so that its timeouts come when the test says and not after real time.
class HeldNavigator : public DBNavigator {
public:
    using DBNavigator::DBNavigator;
    using DBNavigator::repeatTimer;

    // Emits the timer's signal by name, because timeout is a private signal of QTimer and cannot
    // be emitted directly. The connected code runs before this returns when it lives in the same
    // thread.
    void elapse() { QMetaObject::invokeMethod(&repeatTimer(), "timeout"); }
    // Moves the pointer with the left button held, as during a long press.
    void movePointer(const QPoint& point) {
        QMouseEvent move(QEvent::MouseMove, QPointF(point), mapToGlobal(QPointF(point)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(this, &move);
    }
};

// A press does not step by itself: the first timeout comes after 400 ms and steps to 2, and later
// ones follow at 100 ms. Off the button, timeouts pass without a step; back on it they step again.
TEST(Navigator, HeldNextRepeatsAfterTheDelayPausesOffTheButtonAndStepsOnRelease) {
    ListWindow list;
    list.open(20);
    // Declared after list and so destroyed before it. The window is its parent and would otherwise
    // try to delete an object on the stack.
    HeldNavigator navigator(&list.window);
    navigator.setGeometry(0, 50, 104, 25);
    navigator.setDataSource(&list.source);
    navigator.show();
    const QPoint next = navigator.buttonRect(NavigatorButton::Next).center();
    // Reads the record number from the data set's current record through the list's first text, so
    // it does not depend on which panels are in view.
    const auto current = [&] { return list.grid->texts().front()->text(*list.dataSet->currentRecord()); };

    QTest::mousePress(&navigator, Qt::LeftButton, {}, next);
    EXPECT_EQ(current(), "1");
    EXPECT_TRUE(navigator.repeatTimer().isActive());
    EXPECT_EQ(navigator.repeatTimer().interval(), 400);
    navigator.elapse();
    EXPECT_EQ(current(), "2");
    EXPECT_EQ(navigator.repeatTimer().interval(), 100);
    navigator.elapse();
    EXPECT_EQ(current(), "3");
    navigator.movePointer(navigator.buttonRect(NavigatorButton::Last).center());
    navigator.elapse();
    EXPECT_EQ(current(), "3");
    navigator.movePointer(next);
    navigator.elapse();
    EXPECT_EQ(current(), "4");
    // The release over the button adds a step of its own even after repeats, hence 5 and not 4,
    // and it stops the timer.
    QTest::mouseRelease(&navigator, Qt::LeftButton, {}, next);
    EXPECT_EQ(current(), "5");
    EXPECT_FALSE(navigator.repeatTimer().isActive());
    navigator.setDataSource(nullptr);
}

// Repeating would be pointless for these two, since one step already reaches the end. The press of
// Last starts no timer, and the move comes with the release.
TEST(Navigator, FirstAndLastDoNotRepeat) {
    ListWindow list;
    list.open(20);
    HeldNavigator navigator(&list.window);
    navigator.resize(104, 25);
    navigator.setDataSource(&list.source);
    QTest::mousePress(&navigator, Qt::LeftButton, {}, navigator.buttonRect(NavigatorButton::Last).center());
    EXPECT_FALSE(navigator.repeatTimer().isActive());
    QTest::mouseRelease(&navigator, Qt::LeftButton, {}, navigator.buttonRect(NavigatorButton::Last).center());
    EXPECT_EQ(list.shown(), "18 19 [20]");
    navigator.setDataSource(nullptr);
}

}  // namespace
}  // namespace spravka::widgets
