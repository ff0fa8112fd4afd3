/*
 * Opens a window with a record list, a navigator and an editor over an in-memory dataset, sends it
 * keys, presses and scroll-bar actions, and compares the three panels with a short text. In that
 * text a number is a record, brackets mark the current one, "-" is an empty frame and "[]" a
 * current blank record. The larger groups are tables: a case struct holds the set-up and the
 * expected result, and one TEST_P body runs each case. Plain tests cover errors, focus, the wheel
 * and datasets that open, close or go away.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ListWindow.h"
#include "Printing.h"
#include "data/DatabaseError.h"
#include "widgets/Application.h"

namespace spravka::widgets {
namespace {

using test::ListWindow;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The name becomes part of the test's name, so it must be unique in its table and free of spaces
// and punctuation. The field rowsAfter counts the rows stored in the dataset: a pending blank
// record is on screen but not among them, so "2 3 []" goes with 3.
struct KeyCase {
    const char* name;
    int records;
    bool modifiable;
    std::vector<Key> keys;
    const char* shown;
    int rowsAfter;
    const char* navigator = nullptr;  // the enabled buttons, when the case names them
};

// The navigator's enabled buttons by name: "first prior next last".
std::string enabledButtons(const DBNavigator& navigator) {
    // Stays empty when no button is enabled; otherwise a space goes before each name but the
    // first, in the order of the table below.
    std::string names;
    const std::pair<NavigatorButton, const char*> buttons[] = {{NavigatorButton::First, "first"},
                                                               {NavigatorButton::Prior, "prior"},
                                                               {NavigatorButton::Next, "next"},
                                                               {NavigatorButton::Last, "last"}};
    for (const auto& [button, name] : buttons)
        if (navigator.isButtonEnabled(button)) names += names.empty() ? name : std::string(" ") + name;
    return names;
}

// GoogleTest finds this overload through the namespace of its argument, so it must stay in the
// same namespace as KeyCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << keyCase.name;
}

class RecordListKeys : public testing::TestWithParam<KeyCase> {};

// A key that leaves a pending blank record discards it and, apart from Home, goes no further:
// Down, Insert, Down on ten records ends at 1 [2] 3, not on record 3. A blank record after the
// last one is kept by Down and PageDown, as nothing lies beyond it. Ctrl+Delete on a blank record
// only discards it, so the row count stays the same.
TEST_P(RecordListKeys, MoveTheSelectionAndEditOnlyAModifiableDataset) {
    ListWindow list;
    list.open(GetParam().records, GetParam().modifiable);
    list.grid->setFocus();
    for (const Key& key : GetParam().keys)
        QTest::keyClick(list.grid, key.key, key.modifiers);
    EXPECT_EQ(list.shown(), GetParam().shown);
    EXPECT_EQ(int(list.dataSet->rows().size()), GetParam().rowsAfter);
    if (GetParam().navigator) {
        // After a discard at record 3 of 10 the expected text is "first prior next last", at
        // record 10 it is "first prior". The dataset must know again that it stands at its end,
        // which the panels alone do not show.
        EXPECT_EQ(enabledButtons(*list.navigator), GetParam().navigator);
    }
    EXPECT_TRUE(list.boxes.boxes().empty());
}

constexpr bool table = true;
constexpr bool query = false;
constexpr auto ctrl = Qt::ControlModifier;
constexpr auto shift = Qt::ShiftModifier;

// Arrow keys move the selection inside the three panels and scroll only at their edge: after End,
// 8 9 [10], three Ups give 8 [9] 10, [8] 9 10 and [7] 8 9. Page keys move by three records and
// keep the panel, so 1 [2] 3 becomes 4 [5] 6. They stop at either end: from record 1, three
// PageDowns pass 4 and 7 and reach 10, shown as 8 9 [10].
INSTANTIATE_TEST_SUITE_P(
    Keys, RecordListKeys,
    testing::Values(
        KeyCase{"OpenShowsTheFirstRecordsFromTheTop", 10, query, {}, "[1] 2 3", 10},
        KeyCase{"DownMovesTheSelectionOnePanel", 10, query, {{Qt::Key_Down}}, "1 [2] 3", 10},
        KeyCase{"RightEqualsDown", 10, query, {{Qt::Key_Right}, {Qt::Key_Right}}, "1 2 [3]", 10},
        KeyCase{"DownBelowTheBottomPanelScrollsByOne",
                10,
                query,
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}},
                "2 3 [4]",
                10},
        KeyCase{"UpAtTheFirstRecordMovesNothing", 10, query, {{Qt::Key_Up}}, "[1] 2 3", 10},
        KeyCase{"LeftEqualsUp", 10, query, {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Left}}, "1 [2] 3", 10},
        KeyCase{"UpAboveTheTopPanelScrollsByOne",
                10,
                query,
                {{Qt::Key_End}, {Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Up}},
                "[7] 8 9",
                10},
        KeyCase{"PageDownKeepsTheSelectedPanel", 10, query, {{Qt::Key_Down}, {Qt::Key_PageDown}}, "4 [5] 6", 10},
        KeyCase{"PageUpKeepsTheSelectedPanel", 10, query, {{Qt::Key_End}, {Qt::Key_PageUp}}, "5 6 [7]", 10},
        KeyCase{"PageDownNearTheEndStopsAtTheLastRecord",
                10,
                query,
                {{Qt::Key_PageDown}, {Qt::Key_PageDown}, {Qt::Key_PageDown}},
                "8 9 [10]",
                10},
        KeyCase{"PageUpNearTheStartStopsAtTheFirstRecord",
                10,
                query,
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_PageUp}},
                "[1] 2 3",
                10},
        KeyCase{"EndShowsTheLastRecordInTheBottomPanel", 10, query, {{Qt::Key_End}}, "8 9 [10]", 10},
        KeyCase{"EndWithTwoRecords", 2, query, {{Qt::Key_End}}, "1 [2] -", 2},
        KeyCase{"HomeShowsTheFirstRecordInTheTopPanel", 10, query, {{Qt::Key_End}, {Qt::Key_Home}}, "[1] 2 3", 10},
        KeyCase{"DownOnTheQuerysLastRecordMovesNothing", 3, query, {{Qt::Key_End}, {Qt::Key_Down}}, "1 2 [3]", 3},
        KeyCase{"DownOnTheTablesLastRecordStartsABlankRecord", 3, table, {{Qt::Key_End}, {Qt::Key_Down}}, "2 3 []", 3},
        KeyCase{"UpDiscardsTheBlankRecord", 3, table, {{Qt::Key_End}, {Qt::Key_Down}, {Qt::Key_Up}}, "1 2 [3]", 3},
        KeyCase{"PageUpDiscardsTheBlankRecordAndMovesNothing",
                10,
                table,
                {{Qt::Key_End}, {Qt::Key_Down}, {Qt::Key_PageUp}},
                "8 9 [10]",
                10},
        KeyCase{"DownKeepsTheBlankRecordAfterTheLast",
                3,
                table,
                {{Qt::Key_End}, {Qt::Key_Down}, {Qt::Key_Down}},
                "2 3 []",
                3},
        KeyCase{"PageDownKeepsTheBlankRecordAfterTheLast",
                3,
                table,
                {{Qt::Key_End}, {Qt::Key_Down}, {Qt::Key_PageDown}},
                "2 3 []",
                3},
        KeyCase{"HomeDiscardsTheBlankRecordAndMoves",
                10,
                table,
                {{Qt::Key_End}, {Qt::Key_Down}, {Qt::Key_Home}},
                "[1] 2 3",
                10},
        KeyCase{
            "InsertStartsABlankRecordAtTheCurrentPlace", 10, table, {{Qt::Key_Down}, {Qt::Key_Insert}}, "1 [] 2", 10},
        KeyCase{"DownDiscardsAnInsertedRecordAndMovesNothing",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Insert}, {Qt::Key_Down}},
                "1 [2] 3",
                10},
        KeyCase{"EscapeDiscardsTheBlankRecord",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Insert}, {Qt::Key_Escape}},
                "1 [2] 3",
                10},
        // A blank record started in the bottom panel pushes its record out of the window; a discard brings it back.
        KeyCase{"EscapeAfterAnInsertInTheBottomPanel",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Insert}, {Qt::Key_Escape}},
                "1 2 [3]",
                10,
                "first prior next last"},
        KeyCase{"UpAfterAnInsertInTheBottomPanel",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Insert}, {Qt::Key_Up}},
                "1 2 [3]",
                10},
        KeyCase{"DownAfterAnInsertInTheBottomPanel",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Insert}, {Qt::Key_Down}},
                "1 2 [3]",
                10},
        KeyCase{"PageUpAfterAnInsertInTheBottomPanel",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Insert}, {Qt::Key_PageUp}},
                "1 2 [3]",
                10},
        KeyCase{"PageDownAfterAnInsertInTheBottomPanel",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Insert}, {Qt::Key_PageDown}},
                "1 2 [3]",
                10},
        KeyCase{"CtrlDeleteAfterAnInsertInTheBottomPanel",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Insert}, {Qt::Key_Delete, ctrl}},
                "1 2 [3]",
                10},
        KeyCase{"UpAfterAnInsertAtTheLastRecordLeavesItCurrentAtTheEnd",
                10,
                table,
                {{Qt::Key_End}, {Qt::Key_Insert}, {Qt::Key_Up}},
                "8 9 [10]",
                10,
                "first prior"},
        KeyCase{"EscapeAfterCtrlInsertLeavesTheLastRecordCurrent",
                10,
                table,
                {{Qt::Key_Insert, ctrl}, {Qt::Key_Escape}},
                "8 9 [10]",
                10,
                "first prior"},
        KeyCase{"CtrlInsertStartsABlankRecordAfterTheLast", 10, table, {{Qt::Key_Insert, ctrl}}, "9 10 []", 10},
        KeyCase{"CtrlDeleteDeletesTheCurrentRecordAtOnce",
                10,
                table,
                {{Qt::Key_Down}, {Qt::Key_Delete, ctrl}},
                "1 [3] 4",
                9},
        KeyCase{"CtrlDeleteOnTheLastRecord", 10, table, {{Qt::Key_End}, {Qt::Key_Delete, ctrl}}, "7 8 [9]", 9},
        KeyCase{"CtrlDeleteDiscardsAPendingBlankRecordInstead",
                3,
                table,
                {{Qt::Key_End}, {Qt::Key_Down}, {Qt::Key_Delete, ctrl}},
                "1 2 [3]",
                3},
        KeyCase{"DeleteAloneDoesNothing", 10, table, {{Qt::Key_Delete}}, "[1] 2 3", 10},
        KeyCase{"ShiftDeleteDoesNothing", 10, table, {{Qt::Key_Delete, shift}}, "[1] 2 3", 10},
        KeyCase{"InsertOnAQueryDoesNothing", 10, query, {{Qt::Key_Insert}}, "[1] 2 3", 10},
        KeyCase{"CtrlInsertOnAQueryDoesNothing", 10, query, {{Qt::Key_Insert, ctrl}}, "[1] 2 3", 10},
        KeyCase{"CtrlDeleteOnAQueryDoesNothing", 10, query, {{Qt::Key_Delete, ctrl}}, "[1] 2 3", 10},
        KeyCase{"EnterF2AndLettersDoNothing", 10, table, {{Qt::Key_Return}, {Qt::Key_F2}, {Qt::Key_A}}, "[1] 2 3", 10}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(RecordList, CtrlDeleteOnAnEmptyTableShowsTheEmptyDatasetErrorAndChangesNothing) {
    ListWindow list;
    list.open(0, table);
    list.grid->setFocus();
    QTest::keyClick(list.grid, Qt::Key_Delete, ctrl);
    ASSERT_EQ(list.boxes.boxes().size(), 1u);
    EXPECT_EQ(list.boxes.boxes().front().kind, BoxKind::Error);
    EXPECT_EQ(list.boxes.boxes().front().text, "tblLico: Cannot perform this operation on an empty dataset.");
    // An empty dataset is not a closed one: its first panel is still current and blank, where a
    // closed source shows three empty frames.
    EXPECT_EQ(list.shown(), "[] - -");
}

TEST(RecordList, ClosedSourceTakesNoKeyAndAPressOnlyFocuses) {
    ListWindow list;
    list.openClosed();
    list.edit->setFocus();
    QTest::mouseClick(list.grid, Qt::LeftButton, {}, list.grid->panelRect(1).center());
    EXPECT_TRUE(list.grid->hasFocus());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Insert, Qt::Key_Delete})
        QTest::keyClick(list.grid, key);
    QTest::keyClick(list.grid, Qt::Key_Delete, ctrl);
    EXPECT_EQ(list.shown(), "- - -");
    EXPECT_FALSE(list.dataSet->active());
    EXPECT_TRUE(list.boxes.boxes().empty());
}

// Panels are numbered from 0 at the top, so 2 is the bottom one. The keys run before the press and
// bring the list into the state to be pressed on.
struct PressCase {
    const char* name;
    int records;
    std::vector<Qt::Key> keys;
    int panel;
    const char* shown;
};

void PrintTo(const PressCase& pressCase, std::ostream* out) {
    *out << pressCase.name;
}

class RecordListPress : public testing::TestWithParam<PressCase> {};

// A press selects the record in the panel it hits, and a pending blank record is discarded with
// it. With three records, End and Down give 2 3 []; a press on panel 0 hits record 2, and with the
// blank gone the list shows 1 [2] 3. A press on a frame without a record takes only the focus.
TEST_P(RecordListPress, MakesThePressedRecordCurrentAndFocusesTheList) {
    ListWindow list;
    list.open(GetParam().records, table);
    list.edit->setFocus();
    // keyClick sends straight to the grid, so these keys arrive although the editor has the focus,
    // and the last check still shows that the press moved it.
    for (Qt::Key key : GetParam().keys)
        QTest::keyClick(list.grid, key);
    QTest::mouseClick(list.grid, Qt::LeftButton, {}, list.grid->panelRect(GetParam().panel).center());
    EXPECT_EQ(list.shown(), GetParam().shown);
    EXPECT_TRUE(list.grid->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, RecordListPress,
    testing::Values(
        PressCase{"OnAPanelBelow", 10, {}, 2, "1 2 [3]"}, PressCase{"OnAPanelAbove", 10, {Qt::Key_End}, 0, "[8] 9 10"},
        PressCase{"OnTheSelectedPanel", 10, {Qt::Key_Down}, 1, "1 [2] 3"},
        PressCase{"OnAnEmptyFrame", 2, {}, 2, "[1] 2 -"}, PressCase{"OnAnEmptyDataset", 0, {}, 1, "[] - -"},
        PressCase{"AfterAPendingBlankRecord", 3, {Qt::Key_End, Qt::Key_Down}, 0, "1 [2] 3"},
        PressCase{"AfterAnInsertInTheBottomPanel", 10, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Insert}, 0, "[1] 2 3"}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST(RecordList, RightButtonAndTheSecondPressOfADoubleClickDoNothing) {
    ListWindow list;
    list.open(10);
    list.edit->setFocus();
    QTest::mouseClick(list.grid, Qt::RightButton, {}, list.grid->panelRect(2).center());
    EXPECT_EQ(list.shown(), "[1] 2 3");
    EXPECT_TRUE(list.edit->hasFocus());
    QTest::mouseClick(list.grid, Qt::LeftButton, {}, list.grid->panelRect(1).center());
    ASSERT_EQ(list.shown(), "1 [2] 3");
    // The double-click event stands for the second press; sent on another panel, it must not move there.
    QTest::mouseDClick(list.grid, Qt::LeftButton, {}, list.grid->panelRect(2).center());
    EXPECT_EQ(list.shown(), "1 [2] 3");
}

// The position is one of three places, not a record number: 0 for the first record, 4 for the last
// or a blank one after it, 2 for one in between. Records 2 and 9 of 10 both give 2.
struct ScrollCase {
    const char* name;
    bool modifiable;
    std::vector<Qt::Key> keys;
    QAbstractSlider::SliderAction action;
    const char* shown;
    int position;
};

void PrintTo(const ScrollCase& scrollCase, std::ostream* out) {
    *out << scrollCase.name;
}

class RecordListScrollBar : public testing::TestWithParam<ScrollCase> {};

// The bar's arrows differ from the arrow keys: they keep the selected panel and shift the records
// under it. From [1] 2 3 one step down gives [2] 3 4, where the Down key gives 1 [2] 3. With
// nothing beyond, a step changes nothing, and after an insert in the bottom panel it only discards
// the blank record.
TEST_P(RecordListScrollBar, MovesLikeTheKeysAndShowsWhereTheCurrentRecordStands) {
    ListWindow list;
    list.open(10, GetParam().modifiable);
    list.grid->setFocus();
    for (Qt::Key key : GetParam().keys)
        QTest::keyClick(list.grid, key);
    // The focus leaves the grid here so that the last check shows that the action brought it back.
    list.edit->setFocus();
    list.grid->scrollBar()->triggerAction(GetParam().action);
    EXPECT_EQ(list.shown(), GetParam().shown);
    EXPECT_EQ(list.grid->scrollBar()->value(), GetParam().position);
    // triggerAction first moves the slider by Qt's own step, so the slider position is checked
    // besides the value: a thumb left at that step would no longer show where the record stands.
    EXPECT_EQ(list.grid->scrollBar()->sliderPosition(), GetParam().position);
    EXPECT_TRUE(list.grid->hasFocus());
}

using Action = QAbstractSlider::SliderAction;

INSTANTIATE_TEST_SUITE_P(
    Actions, RecordListScrollBar,
    testing::Values(
        ScrollCase{"DownArrowKeepsThePanel", query, {}, Action::SliderSingleStepAdd, "[2] 3 4", 2},
        ScrollCase{"UpArrowKeepsThePanel", query, {Qt::Key_End}, Action::SliderSingleStepSub, "7 8 [9]", 2},
        ScrollCase{"UpArrowAtTheStart", query, {}, Action::SliderSingleStepSub, "[1] 2 3", 0},
        ScrollCase{"DownArrowOnTheQuerysLastRecord", query, {Qt::Key_End}, Action::SliderSingleStepAdd, "8 9 [10]", 4},
        ScrollCase{"DownArrowOnTheTablesLastRecordStartsABlankRecord",
                   table,
                   {Qt::Key_End},
                   Action::SliderSingleStepAdd,
                   "9 10 []",
                   4},
        ScrollCase{"UpArrowAfterAnInsertInTheBottomPanel",
                   table,
                   {Qt::Key_Down, Qt::Key_Down, Qt::Key_Insert},
                   Action::SliderSingleStepSub,
                   "1 2 [3]",
                   2},
        ScrollCase{"DownArrowAfterAnInsertInTheBottomPanel",
                   table,
                   {Qt::Key_Down, Qt::Key_Down, Qt::Key_Insert},
                   Action::SliderSingleStepAdd,
                   "1 2 [3]",
                   2},
        ScrollCase{"PageAreaDown", query, {Qt::Key_Down}, Action::SliderPageStepAdd, "4 [5] 6", 2},
        ScrollCase{"PageAreaUp", query, {Qt::Key_End}, Action::SliderPageStepSub, "5 6 [7]", 2},
        ScrollCase{"ToTheBottom", query, {}, Action::SliderToMaximum, "8 9 [10]", 4},
        ScrollCase{"ToTheTop", query, {Qt::Key_End}, Action::SliderToMinimum, "[1] 2 3", 0}),
    [](const testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// The measured step is a function because it may be a key or a scroll-bar action; the keys only
// bring the list to the starting point. The field reads counts the records fetched during that
// step alone.
struct ReadCase {
    const char* name;
    std::vector<Qt::Key> keys;
    std::function<void(ListWindow&)> move;
    const char* shown;
    int reads;
};

void PrintTo(const ReadCase& readCase, std::ostream* out) {
    *out << readCase.name;
}

class RecordListReads : public testing::TestWithParam<ReadCase> {};

// A record that stays on screen must not be read again. From 1 2 [3] PageDown shows 4 5 [6], three
// new records and three reads; one bar step from [1] 2 3 brings in only record 4, one read; from 8
// [9] 10 PageDown goes to record 10, which is already shown, and reads nothing.
TEST_P(RecordListReads, APageOrAScrollBarArrowReadsOnlyTheRecordsThatEnter) {
    ListWindow list;
    list.open(10);
    list.grid->setFocus();
    for (Qt::Key key : GetParam().keys)
        QTest::keyClick(list.grid, key);
    const int before = list.dataSet->reads();
    GetParam().move(list);
    EXPECT_EQ(list.shown(), GetParam().shown);
    EXPECT_EQ(list.dataSet->reads() - before, GetParam().reads);
}

void pressKey(ListWindow& list, Qt::Key key) {
    QTest::keyClick(list.grid, key);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RecordListReads,
    testing::Values(ReadCase{"PageDownFromTheBottomPanel",
                             {Qt::Key_Down, Qt::Key_Down},
                             [](ListWindow& l) { pressKey(l, Qt::Key_PageDown); },
                             "4 5 [6]",
                             3},
                    ReadCase{"PageUpFromTheTopPanel",
                             {Qt::Key_End, Qt::Key_Up, Qt::Key_Up},
                             [](ListWindow& l) { pressKey(l, Qt::Key_PageUp); },
                             "[5] 6 7",
                             3},
                    ReadCase{"PageDownOntoTheLastShownRecord",
                             {Qt::Key_End, Qt::Key_Up},
                             [](ListWindow& l) { pressKey(l, Qt::Key_PageDown); },
                             "8 9 [10]",
                             0},
                    ReadCase{"PageArea",
                             {Qt::Key_Down},
                             [](ListWindow& l) { l.grid->scrollBar()->triggerAction(Action::SliderPageStepAdd); },
                             "4 [5] 6",
                             3},
                    ReadCase{"DownArrow",
                             {},
                             [](ListWindow& l) { l.grid->scrollBar()->triggerAction(Action::SliderSingleStepAdd); },
                             "[2] 3 4",
                             1},
                    ReadCase{"UpArrow",
                             {Qt::Key_End},
                             [](ListWindow& l) { l.grid->scrollBar()->triggerAction(Action::SliderSingleStepSub); },
                             "7 8 [9]",
                             1}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct ThumbCase {
    int releasedAt;
    const char* shown;
    int position;
};

class RecordListThumb : public testing::TestWithParam<ThumbCase> {};

// The place of the thumb at its release is a command: 0 goes to the first record, 1 a page back, 2
// nowhere, 3 a page on, 4 to the last record. From record 7 of 20 that gives 1, 4, 7, 10 and 20.
// After a page the thumb must return to 2, because records 4 and 10 are neither first nor last.
TEST_P(RecordListThumb, ReleasedMovesByWhereItStands) {
    ListWindow list;
    list.open(20);
    QTest::keyClick(list.grid, Qt::Key_PageDown);
    QTest::keyClick(list.grid, Qt::Key_PageDown);
    ASSERT_EQ(list.shown(), "[7] 8 9");
    QScrollBar* bar = list.grid->scrollBar();
    // This puts the bar in the state of a drag; clearing it below makes Qt emit sliderReleased, so
    // the test needs no mouse events on the thumb.
    bar->setSliderDown(true);
    bar->setSliderPosition(GetParam().releasedAt);
    EXPECT_EQ(list.shown(), "[7] 8 9");  // nothing moves while the thumb is dragged
    bar->setSliderDown(false);
    EXPECT_EQ(list.shown(), GetParam().shown);
    EXPECT_EQ(bar->value(), GetParam().position);
    EXPECT_EQ(bar->sliderPosition(), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Positions, RecordListThumb,
                         testing::Values(ThumbCase{0, "[1] 2 3", 0}, ThumbCase{1, "[4] 5 6", 2},
                                         ThumbCase{2, "[7] 8 9", 2}, ThumbCase{3, "[10] 11 12", 2},
                                         ThumbCase{4, "18 19 [20]", 4}));

// Here the bar gets a mouse click instead of triggerAction, so the path through QScrollBar and the
// style is covered too. The result is that of a single step from record 1.
TEST(RecordList, ClickOnTheScrollBarsArrowMovesAndFocusesTheList) {
    ListWindow list;
    list.open(10);
    list.edit->setFocus();
    QScrollBar* bar = list.grid->scrollBar();
    // The option is filled by hand because QScrollBar's own initStyleOption is protected. The
    // style works out the arrow's rectangle from it, so the fields must match the bar, and without
    // the vertical orientation the arrow would be looked for in the wrong place.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect downArrow =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, downArrow.center());
    EXPECT_EQ(list.shown(), "[2] 3 4");
    EXPECT_TRUE(list.grid->hasFocus());
    EXPECT_EQ(bar->value(), 2);
}

TEST(RecordList, TabLeavesTheListForTheNextTabStop) {
    ListWindow list;
    list.open(10);
    list.grid->setFocus();
    QTest::keyClick(list.grid, Qt::Key_Tab);
    EXPECT_TRUE(list.edit->hasFocus());  // the navigator is no tab stop
    EXPECT_EQ(list.shown(), "[1] 2 3");
}

TEST(RecordList, WheelOverTheScrollBarDoesNothing) {
    ListWindow list;
    list.open(10);
    QScrollBar* bar = list.grid->scrollBar();
    // One notch downwards is -120 in Qt's angle delta. A plain QScrollBar would scroll on it, and
    // its value would then no longer match the current record.
    QWheelEvent wheel(QPointF(3, 50), bar->mapToGlobal(QPointF(3, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
    EXPECT_EQ(list.shown(), "[1] 2 3");
    EXPECT_EQ(bar->value(), 0);
}

struct StateCase {
    const char* name;
    int records;  // -1: closed
    const char* shown;
    std::vector<bool> navigatorEnabled;  // first, prior, next, last
    int scrollPosition;
};

void PrintTo(const StateCase& stateCase, std::ostream* out) {
    *out << stateCase.name;
}

class ListStates : public testing::TestWithParam<StateCase> {};

// A closed source and an empty dataset both disable the four buttons and leave the bar at 0; only
// the panels tell them apart, "- - -" against "[] - -". A single record just opened still has next
// and last enabled, the same as ten records.
TEST_P(ListStates, FollowTheSourcesDataset) {
    ListWindow list;
    if (GetParam().records < 0)
        list.openClosed();
    else
        list.open(GetParam().records);
    EXPECT_EQ(list.shown(), GetParam().shown);
    std::vector<bool> enabled;
    for (NavigatorButton button :
         {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last})
        enabled.push_back(list.navigator->isButtonEnabled(button));
    EXPECT_EQ(enabled, GetParam().navigatorEnabled);
    EXPECT_EQ(list.grid->scrollBar()->value(), GetParam().scrollPosition);
}

INSTANTIATE_TEST_SUITE_P(States, ListStates,
                         testing::Values(StateCase{"Closed", -1, "- - -", {false, false, false, false}, 0},
                                         StateCase{"OpenWithoutRecords", 0, "[] - -", {false, false, false, false}, 0},
                                         StateCase{"OneRecord", 1, "[1] - -", {false, false, true, true}, 0},
                                         StateCase{"ManyRecords", 10, "[1] 2 3", {false, false, true, true}, 0}),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(RecordList, RepointingAtTheSameDatasetLaysTheCurrentRecordOutFromTheTop) {
    ListWindow list;
    list.open(5);
    QTest::keyClick(list.grid, Qt::Key_Down);
    QTest::keyClick(list.grid, Qt::Key_Down);
    ASSERT_EQ(list.shown(), "1 2 [3]");
    // The same pointer must not be taken for no change: the grid lays itself out anew with the
    // current record on top. Record 3 stays current, so 1 2 [3] turns into [3] 4 5, and the bar
    // stands at 2 because record 3 is neither the first nor the last of five.
    list.source.setDataSet(list.dataSet.get());
    EXPECT_EQ(list.shown(), "[3] 4 5");
    EXPECT_EQ(list.grid->scrollBar()->value(), 2);
}

TEST(RecordList, FindsItsFieldsWhenTheDatasetOpens) {
    ListWindow list;
    // The list is already attached to this dataset while it is closed, so it can fill its panels
    // only once open() is called, and close() must put the empty frames back.
    test::MemoryDataSet& dataSet = list.openClosed();
    dataSet.open();
    EXPECT_EQ(list.shown(), "[1] 2 3");
    dataSet.close();
    EXPECT_EQ(list.shown(), "- - -");
}

struct MissingFieldCase {
    const char* name;
    bool openBeforePointing;
};

class MissingField : public testing::TestWithParam<MissingFieldCase> {};

// With an open dataset the missing field can be noticed as soon as the source is pointed at it;
// with a closed one that has to wait for open(). In both orders the exception must reach the
// caller.
TEST_P(MissingField, IsAnErrorNamingTheText) {
    ListWindow list;
    // This dataset has no field Vlad, which the error must name together with the control that
    // asks for it, DBText2.
    test::MemoryDataSet lacking("qryPhone", {"NTEL", "ADR", "PLACE"}, {{"1", "Street 1", "Place 1"}});
    try {
        if (GetParam().openBeforePointing) {
            lacking.open();
            list.source.setDataSet(&lacking);
        } else {
            list.source.setDataSet(&lacking);
            lacking.open();
        }
        FAIL() << "no error";
    } catch (const data::DatabaseError& error) {
        EXPECT_STREQ(error.what(), "DBText2: Field 'Vlad' not found");
    }
    // Being declared after the window, this dataset is destroyed before it, so the source lets go
    // of it here.
    list.source.setDataSet(nullptr);
}

INSTANTIATE_TEST_SUITE_P(When, MissingField,
                         testing::Values(MissingFieldCase{"PointedAtAnOpenDataset", true},
                                         MissingFieldCase{"TheDatasetOpens", false}),
                         [](const testing::TestParamInfo<MissingFieldCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RecordList, ShowsTheClosedStateWhenItsDatasetIsFreedFirst) {
    ListWindow list;
    list.open(10);
    list.dataSet.reset();
    EXPECT_EQ(list.source.dataSet(), nullptr);
    EXPECT_EQ(list.shown(), "- - -");
    EXPECT_FALSE(list.navigator->isButtonEnabled(NavigatorButton::Next));
    // No check follows: the key has only to be ignored, without reaching into the freed dataset.
    QTest::keyClick(list.grid, Qt::Key_Down);
}

}  // namespace
}  // namespace spravka::widgets
