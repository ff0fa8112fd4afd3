/*
 * Checks what each change of text in the lookup window's editors does to the three-panel list,
 * from a plain prefix to an empty, closed or oddly indexed table. A test builds a LookupWindow
 * over a chosen directory, shows it, picks a mode, sends keystrokes and then compares the list as
 * one string with the selected number in brackets. Steps that leave traces of their own, such as
 * boxes or pointer changes, come before the recorders are cleared or created, so the checks see
 * only the action in question. The later tests take their expected record from SQL or change the
 * table file before the window opens.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/LookupWindow.h"
#include "lookup/SearchProbes.h"
#include "lookup/TableSearches.h"
#include "widgets/Application.h"
#include "widgets/CheckBox.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/DBNavigator.h"
#include "widgets/Edit.h"
#include "widgets/SpeedButton.h"

namespace spravka::test {
namespace {

using Names = std::vector<std::string>;

// Compared as the whole box text, so the component's name in front and the full stop at the end
// belong to it.
const char* const closedTable = "tblLico: Cannot perform this operation on a closed dataset.";

// The values go to clickMode as item numbers, so they must follow the order of the window's mode
// items. The address order, item 2, is written as a plain number where a case needs it.
enum Mode { Telephone = 0, Name = 1 };

// Anything but Telephone gives the name editor, so a case for the address order has to name its
// editors itself, as TypedSearch does.
widgets::Edit* editorOf(LookupWindow& window, Mode mode) {
    return mode == Telephone ? window->EditTel : window->EditFam;
}

// The first activation leaves the window ready for telephone searches, so only another mode is
// clicked. show has to come first, as it waits for that activation.
void enterMode(LookupWindow& window, Mode mode) {
    window.show();
    if (mode != Telephone) window.clickMode(mode);
}

void deleteAll(LookupWindow& window, QWidget* editor) {
    // Selecting everything first makes the deletion a single change of text: "55" goes straight to
    // "" without a search for "5" in between.
    window.key(editor, Qt::Key_A, Qt::ControlModifier);
    window.key(editor, Qt::Key_Backspace);
}

// The pairs keep the order in which a case writes them, and an empty list gives an empty
// directory.
std::vector<Subscriber> numbered(const std::vector<std::pair<std::string, std::string>>& numbersAndOwners) {
    std::vector<Subscriber> subscribers;
    for (const auto& [ntel, vlad] : numbersAndOwners)
        subscribers.push_back(subscriber(ntel, vlad));
    return subscribers;
}

// In name order: 711111 511111 211111 411111 611111 222222 311111.
struct Typing {
    // Becomes part of the test's name, so it must be unique within its suite and free of blanks
    // and punctuation.
    const char* name;
    Mode mode;
    const char* typed;
    // When set, the expected list belongs to an empty key and no longer to the typed text.
    bool thenDeleteAll;
    // All three panels in the form of LookupWindow::listed; the place of the brackets matters as
    // much as the numbers.
    const char* listed;
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name with a
// failure; without it the struct would appear as raw bytes.
void PrintTo(const Typing& typing, std::ostream* out) {
    *out << typing.name;
}

class NearestRecord : public testing::TestWithParam<Typing> {};

// A found record with neighbours on both sides goes to the middle panel. At either end of the
// order the list cannot be centred, and the selection moves to the top or the bottom panel
// instead.
TEST_P(NearestRecord, IsListedAroundTheKeyOrAtTheEndOfTheOrder) {
    const Typing& c = GetParam();
    LookupWindow window(smallCity());
    enterMode(window, c.mode);
    window.type(editorOf(window, c.mode), c.typed);
    if (c.thenDeleteAll) deleteAll(window, editorOf(window, c.mode));
    EXPECT_EQ(window.listed(), c.listed);
    EXPECT_TRUE(window.boxes().empty());
}

// For "4" the first number not below it is 411111, which stands between its neighbours. "9" lies
// after every number and falls back to the last record, 711111. An emptied editor leads to the
// first record of the order in force: 211111 by number, 711111 by name.
INSTANTIATE_TEST_SUITE_P(IncrementalSearch, NearestRecord,
                         testing::Values(Typing{"NumberInTheMiddle", Telephone, "4", false, "311111 [411111] 511111"},
                                         Typing{"NumberPrefixOfTwoKeys", Telephone, "2", false,
                                                "[211111] 222222 311111"},
                                         Typing{"NumberAfterEveryKey", Telephone, "9", false, "511111 611111 [711111]"},
                                         Typing{"NumberDeletedWhole", Telephone, "55", true, "[211111] 222222 311111"},
                                         Typing{"NameInTheMiddle", Name, "ИВАНОВА", false, "211111 [411111] 611111"},
                                         Typing{"NameAfterEveryKey", Name, "Я", false, "611111 222222 [311111]"},
                                         Typing{"NameDeletedWhole", Name, "ПЕТ", true, "[711111] 511111 211111"}),
                         [](const testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });

// Counts repetitions of the text, not bytes: "Б" eighty times is a key of 80 letters that takes
// 160 bytes in UTF-8. A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A key exactly as long as its column, with the list expected before and after one character more.
// The neighbour that is one greater at its last place exposes an extra character that counts,
// because the longer key would sort after the filling key and land on that neighbour.
struct KeyWidth {
    const char* name;
    Mode mode;
    std::vector<Subscriber> subscribers;  // a key that fills the field, and the same key one greater at its end
    std::string fillingKey;
    const char* extra;
    // Both lists have the same current record, here in the middle panel and below in the top one.
    // Without that difference a keystroke that started no search at all would pass.
    const char* listedCentred;
    const char* listedAtTop;
};

void PrintTo(const KeyWidth& width, std::ostream* out) {
    *out << width.name;
}

class CharacterBeyondTheField : public testing::TestWithParam<KeyWidth> {};

TEST_P(CharacterBeyondTheField, ChangesNothingInTheKeyButReCentresTheList) {
    const KeyWidth& c = GetParam();
    LookupWindow window(c.subscribers);
    enterMode(window, c.mode);
    widgets::Edit* editor = editorOf(window, c.mode);
    window.type(editor, c.fillingKey);
    ASSERT_EQ(window.listed(), c.listedCentred);
    // The same record current, now in the top panel with a record before it.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up})
        window.key(window->DBCtrlGrid1, key);
    // With the digits, the first Down selects the number ending in 891 in the bottom panel and the
    // second scrolls on to 2. The two Ups then walk back to the number ending in 890, which by now
    // is in the top panel.
    ASSERT_EQ(window.listed(), c.listedAtTop);

    // Were the extra "1" added to the key, the twenty-one digits would sort between the numbers
    // ending in 890 and 891, and the list would move on to the latter.
    window.type(editor, c.extra);

    EXPECT_EQ(window.listed(), c.listedCentred);
    EXPECT_TRUE(window.boxes().empty());
}

// The widths, 20 for the number and 80 for the name, are the ones TypedSearch passes for NTEL and
// VLAD. The name is counted in letters, not in bytes.
INSTANTIATE_TEST_SUITE_P(
    IncrementalSearch, CharacterBeyondTheField,
    testing::Values(
        KeyWidth{"TwentyFirstDigit", Telephone,
                 numbered({{"1", "А"}, {"12345678901234567890", "Б"}, {"12345678901234567891", "В"}, {"2", "Г"}}),
                 "12345678901234567890", "1", "1 [12345678901234567890] 12345678901234567891",
                 "[12345678901234567890] 12345678901234567891 2"},
        KeyWidth{"EightyFirstLetter", Name,
                 numbered({{"1", "А"}, {"12", repeated("Б", 80)}, {"13", repeated("Б", 79) + "В"}, {"2", "Г"}}),
                 repeated("Б", 80), "Б", "1 [12] 13", "[12] 13 2"}),
    [](const testing::TestParamInfo<KeyWidth>& info) { return std::string(info.param.name); });

class EmptyTable : public testing::TestWithParam<Mode> {};

TEST_P(EmptyTable, LeavesNoCurrentRecord) {
    LookupWindow window({});
    enterMode(window, GetParam());
    window.type(editorOf(window, GetParam()), "1");
    // With no rows there is not even a last record to fall back on. The top panel stays selected
    // but blank, and currentRecord gives null, which its callers have to expect.
    EXPECT_EQ(window.listed(), "[] - -");
    EXPECT_EQ(window->tblLico->currentRecord(), nullptr);
    EXPECT_TRUE(window.boxes().empty());
}

// Without a name generator the cases are called 0 and 1, in the order Telephone, Name.
INSTANTIATE_TEST_SUITE_P(IncrementalSearch, EmptyTable, testing::Values(Telephone, Name));

struct Landing {
    const char* name;
    Mode mode;
    const char* typed;
    // The telephone number also in the name mode, since it identifies the record whichever order
    // is searched.
    const char* landedOn;
};

void PrintTo(const Landing& landing, std::ostream* out) {
    *out << landing.name;
}

class PatternCharacters : public testing::TestWithParam<Landing> {};

// Number order: 1%2 100 1A2 1_2 200; name order: АЛ%ФА АЛ_ФА АЛЬФА АЛЬЯНС БЕТА.
TEST_P(PatternCharacters, AreSearchedAsOrdinaryCharacters) {
    const Landing& c = GetParam();
    LookupWindow window(
        numbered({{"100", "АЛЬФА"}, {"1%2", "АЛ%ФА"}, {"1_2", "АЛ_ФА"}, {"1A2", "АЛЬЯНС"}, {"200", "БЕТА"}}));
    enterMode(window, c.mode);
    window.type(editorOf(window, c.mode), c.typed);
    // As a wildcard, "1_" would already be satisfied by 1%2, the first key that starts with 1.
    // Landing on 1_2 shows that the character was compared as itself.
    EXPECT_EQ(window.currentValue("NTEL"), c.landedOn);
    // The list still shows the table and the query is closed: typing a pattern character does not
    // start a pattern query, which takes the Search button.
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_FALSE(window->qryPhone->active());
}

// In number order % sorts before the digits and _ after the capital letters. So "1%" stops at 1%2,
// while "1_" passes 100 and 1A2 to reach 1_2. By name, "АЛ_" passes АЛ%ФА in the same way.
INSTANTIATE_TEST_SUITE_P(IncrementalSearch, PatternCharacters,
                         testing::Values(Landing{"PercentInANumber", Telephone, "1%", "1%2"},
                                         Landing{"UnderscoreInANumber", Telephone, "1_", "1_2"},
                                         Landing{"PercentInAName", Name, "АЛ%", "1%2"},
                                         Landing{"UnderscoreInAName", Name, "АЛ_", "1_2"}),
                         [](const testing::TestParamInfo<Landing>& info) { return std::string(info.param.name); });

class Blanks : public testing::TestWithParam<Landing> {};

// Number order: " 5" 3 35 5 6; name order: " ЯКОВ"(3) МИР(35) МИРА(" 5") МИРОН(5) ЯКОВ(6).
TEST_P(Blanks, ArePartOfThePrefix) {
    const Landing& c = GetParam();
    LookupWindow window(numbered({{" 5", "МИРА"}, {"3", " ЯКОВ"}, {"35", "МИР"}, {"5", "МИРОН"}, {"6", "ЯКОВ"}}));
    enterMode(window, c.mode);
    window.type(editorOf(window, c.mode), c.typed);
    EXPECT_EQ(window.currentValue("NTEL"), c.landedOn);
}

// A leading blank sorts before the digits and letters, so " 6" passes " 5" and stops at 3; with
// the blank dropped it would land on 6. In the same way " МИР" reaches the owner with a leading
// blank, record 3, and not МИР. A trailing blank does not carry the search past the value it
// follows: "3 " stays on 3 instead of moving on to 35.
INSTANTIATE_TEST_SUITE_P(IncrementalSearch, Blanks,
                         testing::Values(Landing{"LeadingBlankInANumber", Telephone, " 5", " 5"},
                                         Landing{"LeadingBlankBeforeAGreaterDigit", Telephone, " 6", "3"},
                                         Landing{"TrailingBlankAfterAWholeNumber", Telephone, "3 ", "3"},
                                         Landing{"LeadingBlankInAName", Name, " МИР", "3"},
                                         Landing{"TrailingBlankAfterAWholeName", Name, "МИР ", "35"},
                                         Landing{"TrailingBlankInsideAName", Name, "МИРА ", " 5"}),
                         [](const testing::TestParamInfo<Landing>& info) { return std::string(info.param.name); });

struct Recentring {
    const char* name;
    // Sent to the grid, not to the editor, so they move the selection between the panels while the
    // typed text stays "3".
    std::vector<Qt::Key> listKeys;
    const char* listedBefore;
};

void PrintTo(const Recentring& recentring, std::ostream* out) {
    *out << recentring.name;
}

class KeystrokeFindingTheCurrentRecord : public testing::TestWithParam<Recentring> {};

// "3" and then "31" both find 311111, so the second keystroke changes no record. It must rearrange
// the panels all the same, which a shortcut for "already on this record" would prevent.
TEST_P(KeystrokeFindingTheCurrentRecord, MovesItToTheMiddlePanel) {
    const Recentring& c = GetParam();
    LookupWindow window(smallCity());
    window.show();
    window.type(window->EditTel, "3");
    for (Qt::Key key : c.listKeys)
        window.key(window->DBCtrlGrid1, key);
    ASSERT_EQ(window.listed(), c.listedBefore);
    window.type(window->EditTel, "1");
    EXPECT_EQ(window.listed(), "222222 [311111] 411111");
}

// In the second case two Ups lead from 222222 [311111] 411111 to 211111 in the top panel, and two
// Downs return to 311111, now in the bottom one. The first case mirrors this through 511111.
INSTANTIATE_TEST_SUITE_P(IncrementalSearch, KeystrokeFindingTheCurrentRecord,
                         testing::Values(Recentring{"InTheTopPanelWithARecordBefore",
                                                    {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up},
                                                    "[311111] 411111 511111"},
                                         Recentring{"InTheBottomPanelWithARecordAfter",
                                                    {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down},
                                                    "211111 222222 [311111]"}),
                         [](const testing::TestParamInfo<Recentring>& info) { return std::string(info.param.name); });

struct BehindAQuery {
    const char* name;
    Mode mode;
    const char* typed;
    bool tick;
    // Runs only once the query is on show and the recorders are in place. A function rather than a
    // text, as a case may mix Backspace with typing.
    std::function<void(LookupWindow&)> typeOn;
    // The number of the record the table lands on, one entry for each change of text, repeats
    // included.
    Names landings;
};

void PrintTo(const BehindAQuery& behind, std::ostream* out) {
    *out << behind.name;
}

class TypingWhileTheListShowsAQuery : public testing::TestWithParam<BehindAQuery> {};

// The Search points the list at qryPhone, yet typing goes on searching tblLico behind it. What the
// user sees, that is the list, the navigator, the pointer and the boxes, must stay as the query
// left it.
TEST_P(TypingWhileTheListShowsAQuery, MovesOnlyTheTable) {
    const BehindAQuery& c = GetParam();
    LookupWindow window(smallCity());
    enterMode(window, c.mode);
    window.type(editorOf(window, c.mode), c.typed);
    // Ticked for the name case, where "ИВ" has no pattern character and is to be found as a
    // substring.
    window->CheckBox1->setChecked(c.tick);
    QTest::mouseClick(window->btnSearch, Qt::LeftButton);
    ASSERT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    const std::string listed = window.listed();
    std::vector<bool> buttons;
    for (auto button : {widgets::NavigatorButton::First, widgets::NavigatorButton::Prior,
                        widgets::NavigatorButton::Next, widgets::NavigatorButton::Last})
        buttons.push_back(window->DBNavigator1->isButtonEnabled(button));
    // Read after the Search, which moves the pointer itself; the history is cleared here for the
    // same reason.
    const int pointer = widgets::application().cursor();
    widgets::application().clearCursorHistory();
    // Has to be created after the Search and before typeOn, so that landings holds only the
    // searches made behind the query.
    TableSearches searches(window.form());

    c.typeOn(window);

    EXPECT_EQ(searches.landings(), c.landings);
    EXPECT_EQ(window.listed(), listed);
    // The cast names the right button only while the enum values count from 0 in the order of the
    // loop that filled buttons.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(window->DBNavigator1->isButtonEnabled(widgets::NavigatorButton(i)), buttons[i]) << i;
    EXPECT_EQ(widgets::application().cursor(), pointer);
    // The same pointer at the end could hide a change and a return; an empty history rules that
    // out.
    EXPECT_TRUE(widgets::application().cursorHistory().empty());
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    EXPECT_TRUE(window.boxes().empty());
}

// Deleting from "2%" leaves "2" and then an empty key, both on 211111, and "6" goes on to 611111.
// In the name case the first four letters, up to ИВАНОВ, stay on 211111; the fifth makes ИВАНОВА
// and moves to 411111.
INSTANTIATE_TEST_SUITE_P(IncrementalSearch, TypingWhileTheListShowsAQuery,
                         testing::Values(BehindAQuery{"NumberPattern",
                                                      Telephone,
                                                      "2%",
                                                      false,
                                                      [](LookupWindow& w) {
                                                          // One character at a time, unlike deleteAll, so "2"
                                                          // is searched on its own before the key becomes
                                                          // empty.
                                                          w.key(w->EditTel, Qt::Key_Backspace);
                                                          w.key(w->EditTel, Qt::Key_Backspace);
                                                          w.type(w->EditTel, "6");
                                                      },
                                                      {"211111", "211111", "611111"}},
                                         BehindAQuery{"NameSubstring",
                                                      Name,
                                                      "ИВ",
                                                      true,
                                                      [](LookupWindow& w) { w.type(w->EditFam, "АНОВА"); },
                                                      {"211111", "211111", "211111", "211111", "411111"}}),
                         [](const testing::TestParamInfo<BehindAQuery>& info) { return std::string(info.param.name); });

class ClosedTable : public testing::TestWithParam<Mode> {};

TEST_P(ClosedTable, ShowsTheClosedDatasetErrorForEveryChangeAndKeepsTheText) {
    LookupWindow window(smallCity(), false);
    window.show();
    // With no directory the table fails to open during show, which leaves boxes of its own. They
    // are dropped so that the counts below start from zero.
    window.clearBoxes();
    // No mode was applied at the failed activation: both editors are on show.
    widgets::Edit* editor = editorOf(window, GetParam());
    window.type(editor, "12");
    // Parentheses, not braces: this builds two copies of the text, one for each character typed.
    // The boxes add up, so the Backspace makes it three.
    EXPECT_EQ(window.boxTexts(), Names(2, closedTable));
    // A failed search must not undo the edit that caused it.
    EXPECT_EQ(editor->text(), "12");
    window.key(editor, Qt::Key_Backspace);
    EXPECT_EQ(window.boxTexts(), Names(3, closedTable));
    EXPECT_EQ(editor->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(IncrementalSearch, ClosedTable, testing::Values(Telephone, Name));

struct ListKey {
    Qt::Key key;
    // The default lets a case write only the key and add ctrl where it is wanted.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A record that was started in the list but not stored, and the action that makes the table drop
// it.
struct PendingBlank {
    const char* name;
    const char* typedFirst;
    std::vector<ListKey> listKeys;
    // Here "[]" is the blank record itself, so its place among the stored numbers is checked
    // before anything discards it.
    const char* listedPending;
    std::function<void(LookupWindow&)> then;
    const char* listedAfter;
    // Empty unless a case says otherwise: dropping the blank record asks nothing and reports
    // nothing.
    Names boxes = {};
    const char* droppedTag = nullptr;  // missing from the table file
};

void PrintTo(const PendingBlank& pending, std::ostream* out) {
    *out << pending.name;
}

class BlankRecord : public testing::TestWithParam<PendingBlank> {};

// Up to the search, or the change of order, that discards it, the blank record stands in front of its record (or
// after the last) among the stored records, also when the list is pointed at the table anew.
TEST_P(BlankRecord, IsDiscardedByTheNextUseOfTheTableWhichGoesOnFromItsRecord) {
    const PendingBlank& c = GetParam();
    LookupWindow window(smallCity());
    // Dropped before show, so the table opens without the index. The number order does not need
    // it, and its absence comes to light only when the name mode is clicked.
    if (c.droppedTag) runSql(window.tableFile(), std::string("DROP INDEX ") + c.droppedTag);
    window.show();
    // Taken after the index was dropped and the window shown, so that a later difference points to
    // the blank record having reached the file.
    const std::string file = fileChecksum(window.tableFile());
    window.type(window->EditTel, c.typedFirst);
    for (const ListKey& key : c.listKeys)
        window.key(window->DBCtrlGrid1, key.key, key.modifiers);
    ASSERT_EQ(window.listed(), c.listedPending);
    window.clearBoxes();

    c.then(window);

    // After an append the change of order goes on from the last stored record, 711111. That record
    // is the first by name, hence the top panel, and the last by address, hence the bottom one.
    EXPECT_EQ(window.listed(), c.listedAfter);
    // Browse means that the insert is over; the unchanged checksum shows that it was cancelled and
    // not posted.
    EXPECT_EQ(window->tblLico->state(), data::DataSetState::Browse);
    EXPECT_EQ(fileChecksum(window.tableFile()), file);
    EXPECT_EQ(window.boxTexts(), c.boxes);
}

constexpr auto ctrl = Qt::ControlModifier;

// By address: 222222 311111 611111 211111 511111 411111 711111.
INSTANTIATE_TEST_SUITE_P(
    IncrementalSearch, BlankRecord,
    testing::Values(PendingBlank{"InsertedThenTyping",
                                 "",
                                 {{Qt::Key_Insert}},
                                 "[] 211111 222222",
                                 [](LookupWindow& w) { w.type(w->EditTel, "3"); },
                                 "222222 [311111] 411111"},
                    PendingBlank{"AfterTheLastRecordThenTyping",
                                 "9",
                                 {{Qt::Key_Down}},
                                 "611111 711111 []",
                                 [](LookupWindow& w) { w.key(w->EditTel, Qt::Key_Backspace); },
                                 "[211111] 222222 311111"},
                    PendingBlank{"InsertedThenAModeWithEmptyEditors",
                                 "",
                                 {{Qt::Key_Insert}},
                                 "[] 211111 222222",
                                 [](LookupWindow& w) { w.clickMode(Name); },
                                 "[211111] 411111 611111"},
                    PendingBlank{"StartedAfterTheLastThenAModeWithEmptyEditors",
                                 "",
                                 {{Qt::Key_Insert, ctrl}},
                                 "611111 711111 []",
                                 [](LookupWindow& w) { w.clickMode(Name); },
                                 "[711111] 511111 211111"},
                    PendingBlank{"DownOnTheLastThenAModeWithEmptyEditors",
                                 "",
                                 {{Qt::Key_End}, {Qt::Key_Down}},
                                 "611111 711111 []",
                                 [](LookupWindow& w) { w.clickMode(2); },
                                 "511111 411111 [711111]"},
                    PendingBlank{"InsertedThenANumberSearchThatFindsNothing",
                                 "4",
                                 {{Qt::Key_Insert}},
                                 "311111 [] 411111",
                                 [](LookupWindow& w) { clickSearch(w); },
                                 "[411111] 511111 611111",
                                 Names{"Нет телефона с таким номером!"}},
                    // The box shows, the list stays on the stored records, and the navigator moves on from there.
                    PendingBlank{"InsertedThenAModeWhoseTagIsMissing",
                                 "",
                                 {{Qt::Key_Insert}},
                                 "[] 211111 222222",
                                 [](LookupWindow& w) {
                                     // The failed change leaves the number order in force. Next
                                     // goes from 211111 to 222222, Prior goes back, and Next ends
                                     // on 222222 again, the record expected below.
                                     w.clickMode(Name);
                                     clickNavigator(w, widgets::NavigatorButton::Next);
                                     clickNavigator(w, widgets::NavigatorButton::Prior);
                                     clickNavigator(w, widgets::NavigatorButton::Next);
                                 },
                                 "211111 [222222] 311111",
                                 Names{"tblLico: no such index: IND_VLAD."},
                                 "IND_VLAD"}),
    [](const testing::TestParamInfo<PendingBlank>& info) { return std::string(info.param.name); });

// A town of sixty subscribers on six streets, deterministic.
std::vector<Subscriber> town() {
    const char* surnames[] = {"ИВАНОВ", "ПЕТРОВ", "СИДОРОВ", "КУЗНЕЦОВ", "ПОПОВ", "ВАСИЛЬЕВ", "СОКОЛОВ", "МИХАЙЛОВ"};
    const char* names[] = {"ИВАН", "ПЁТР", "ОЛЕГ", "АННА", "ЮРИЙ"};
    const char* streets[] = {"ЛЕНИНА", "МИРА", "САДОВАЯ", "САДОВАЯ-КУДРИНСКАЯ", "ГАГАРИНА", "ЛЕСНАЯ"};
    std::vector<Subscriber> subscribers;
    // The steps share no factor with the lengths they are reduced by, so they pass through all
    // entries of a list. For i = 1 they give street 5, ЛЕСНАЯ, house 8, apartment 12 and number
    // 207919.
    for (int i = 0; i < 60; ++i) {
        const std::string street = streets[(i * 5) % 6], house = std::to_string(1 + (i * 7) % 23);
        // Every third subscriber has no apartment, so address keys with and without that part are
        // mixed in the order.
        const std::string apartment = i % 3 ? std::to_string(1 + (i * 11) % 40) : "";
        // The greatest product, 59 * 7919 = 467221, stays below the modulus, so the numbers run
        // from 200000 to 667221 and none occurs twice. Owners do repeat: after forty steps surname
        // and first name come round together.
        Subscriber s =
            subscriber(std::to_string(200000 + (i * 7919) % 700000),
                       std::string(surnames[(i * 3) % 8]) + " " + names[i % 5], sadr(street, house, "", apartment));
        // The parts that went into the address key are also stored in columns of their own, so
        // that key and columns agree.
        s.ul = street;
        s.dom = house;
        s.kv = apartment;
        subscribers.push_back(std::move(s));
    }
    return subscribers;
}

using Editor = widgets::Edit* lookup::TfrmFiz::*;

struct SqlNamed {
    const char* name;
    int mode;
    // The editors are given as members of TfrmFiz, since no window exists yet when the cases are
    // built; the test binds them to its own form. They are filled in the order written.
    std::vector<std::pair<Editor, std::string>> typed;
    const char* column;
    int width;
    // The key that the editors add up to. With several address editors it is the composed sadr key
    // and not the text of any one of them.
    std::string value;
};

void PrintTo(const SqlNamed& named, std::ostream* out) {
    *out << named.name;
}

class TypedSearch : public testing::TestWithParam<SqlNamed> {};

TEST_P(TypedSearch, ListsTheRecordThatTheSameSearchInSqlNames) {
    const SqlNamed& c = GetParam();
    LookupWindow window(town());
    window.show();
    if (c.mode != Telephone) window.clickMode(c.mode);
    for (const auto& [editor, text] : c.typed)
        window.type(window.form().*editor, text);
    // Read from the file with SQL and not written into the case, so the window is measured against
    // a second way of finding the record.
    const std::string expected = nearestBySql(window.tableFile(), c.column, c.width, c.value);
    // An empty answer would make the check below look for "[]", which a blank panel also shows.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(window.currentValue("NTEL"), expected);
    EXPECT_NE(window.listed().find("[" + expected + "]"), std::string::npos) << window.listed();
    EXPECT_TRUE(window.boxes().empty());
}

// For "45" the first number not below it is 453408, made at i = 32. Neither address with a house
// exists in the town: for instance, house 3 in ЛЕСНАЯ has apartment 34 and not 12. These keys must
// therefore land on a neighbour, not on an exact match.
INSTANTIATE_TEST_SUITE_P(
    IncrementalSearch, TypedSearch,
    testing::Values(SqlNamed{"Number", Telephone, {{&lookup::TfrmFiz::EditTel, "45"}}, "NTEL", 20, "45"},
                    SqlNamed{"Name", Name, {{&lookup::TfrmFiz::EditFam, "СОКОЛОВ Ю"}}, "VLAD", 80, "СОКОЛОВ Ю"},
                    SqlNamed{"Street", 2, {{&lookup::TfrmFiz::EditNul, "САДОВАЯ-"}}, "SADR", 50, "САДОВАЯ-"},
                    SqlNamed{"StreetAndHouse",
                             2,
                             {{&lookup::TfrmFiz::EditNul, "ЛЕНИНА"}, {&lookup::TfrmFiz::EditNdom, "17"}},
                             "SADR",
                             50,
                             sadr("ЛЕНИНА", "17", "", "")},
                    SqlNamed{"StreetHouseAndApartment",
                             2,
                             {{&lookup::TfrmFiz::EditNul, "ЛЕСНАЯ"},
                              {&lookup::TfrmFiz::EditNdom, "3"},
                              {&lookup::TfrmFiz::EditNkv, "12"}},
                             "SADR",
                             50,
                             sadr("ЛЕСНАЯ", "3", "", "12")}),
    [](const testing::TestParamInfo<SqlNamed>& info) { return std::string(info.param.name); });

TEST(IncrementalSearch, NameOrderOnAFieldTheTableDoesNotDeclareFailsAndLeavesTheRecord) {
    LookupWindow window(smallCity());
    // The index keeps its name but sorts by a column for which the table has no field. Choosing
    // the order therefore succeeds, and only a search in it, which needs the field, fails.
    runSql(window.tableFile(), "DROP INDEX IND_VLAD; CREATE INDEX IND_VLAD ON abon(UL)");
    window.show();
    window.clickMode(Name);
    // Moves the selection first, so that the record which must survive the failure is not simply
    // the one the change of mode left.
    window.key(window->DBCtrlGrid1, Qt::Key_Down);
    const std::string listed = window.listed();
    ASSERT_TRUE(window.boxes().empty());
    window.type(window->EditFam, "И");
    EXPECT_EQ(window.boxTexts(), Names{"tblLico: Field 'UL' not found."});
    EXPECT_EQ(window.listed(), listed);
    EXPECT_EQ(window->EditFam->text(), "И");
}

// Another program may leave a number unwritten (NULL); such a record comes first in the order.
TEST(IncrementalSearch, DeletedNumberGoesToTheFirstRecordAlsoWhenItsNumberWasNeverWritten) {
    LookupWindow window(smallCity());
    // NTEL is left out of the column list, which makes it NULL and not an empty string.
    runSql(window.tableFile(), "INSERT INTO abon (VLAD) VALUES ('БЕЗ НОМЕРА')");
    window.show();
    // Leads away from the first record, so that the empty key has to bring the list back.
    window.type(window->EditTel, "5");
    window.key(window->EditTel, Qt::Key_Backspace);
    // In SQL a NULL never satisfies a comparison such as "not below an empty text", so a search by
    // value would stop at 211111. The emptied key has to reach the record in front of it.
    EXPECT_EQ(window.listed(), "[] 211111 222222");
}

}  // namespace
}  // namespace spravka::test
