#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/LookupWindow.h"
#include "lookup/SearchProbes.h"
#include "support/SubscriberFile.h"
#include "system/KeyboardState.h"
#include "widgets/CheckBox.h"
#include "widgets/DBNavigator.h"
#include "widgets/Edit.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpeedButton.h"

namespace spravka::test {
namespace {

const std::string notFoundText = "Нет телефона с таким номером!";
const std::string closedTableText = "tblLico: Cannot perform this operation on a closed dataset.";

// The first record of searchCity in the order of the names, and its last in the order of the numbers.
const std::string firstByName = "711111";  // АПТЕКА № 12
const std::string lastByNumber = "811111";

// Searching backwards from position 0 can only match at the very beginning, so the same words
// further inside a message do not count. An empty start matches any text.
bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// Each text written into the name editor, with the table's record right after the editor's change handler ran.
class NameEditorWrites {
public:
    explicit NameEditorWrites(LookupWindow& window) {
        // Connected after the window's own handler, so it runs after the search that the change set off.
        connection_ = QObject::connect(window->EditFam, &QLineEdit::textChanged, [this, &window](const QString& text) {
            // Has to come before the entry is added: the empty list marks the first write, and
            // later writes leave the focus noted here alone.
            if (writes.empty()) focusAtFirstWrite = focused();
            writes.emplace_back(text.toStdString(), tableNumber(window));
        });
    }
    // The connected function uses this object while the editor may live on, so without the
    // disconnect a later text change would run on a destroyed object.
    ~NameEditorWrites() { QObject::disconnect(connection_); }
    NameEditorWrites(const NameEditorWrites&) = delete;
    NameEditorWrites& operator=(const NameEditorWrites&) = delete;

    std::vector<std::pair<std::string, std::string>> writes;
    QWidget* focusAtFirstWrite = nullptr;

private:
    QMetaObject::Connection connection_;
};

struct KeyCase {
    const char* name;
    const char* typed;
    bool found;
    // The list after the Search: centred on the found record; otherwise, being pointed at the table anew, from the
    // record that typing left current, or on the last record when another program deleted that one.
    std::string listed;
    bool typedRecordDeleted = false;  // by another program, between the typing and the Search
};

// GoogleTest finds this through the namespace of the argument and prints the name of the case in a
// failure instead of the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class SearchButtonNumber : public testing::TestWithParam<KeyCase> {};

TEST_P(SearchButtonNumber, FindsOnlyTheWholeNumberAndOtherwiseSaysSoAndStays) {
    LookupWindow window(searchCity());
    window.show();
    window.type(window->EditTel, GetParam().typed);
    const std::string typingLeft = tableNumber(window);
    if (GetParam().typedRecordDeleted) runSql(window.tableFile(), "DELETE FROM abon WHERE NTEL = '" + typingLeft + "'");
    window.clearBoxes();
    clickSearch(window);

    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window->tblLico->indexName(), "IND_NTEL");
    EXPECT_EQ(window.listed(), GetParam().listed);
    if (GetParam().found) {
        EXPECT_TRUE(window.boxes().empty());
    } else {
        EXPECT_EQ(window.boxes(),
                  (std::vector<widgets::ShownBox>{{widgets::BoxKind::Message, widgets::application().title(),
                                                   QString::fromStdString(notFoundText)}}));
        EXPECT_EQ(tableNumber(window), GetParam().typedRecordDeleted ? lastByNumber : typingLeft);
    }
}

const KeyCase keyCases[] = {
    {"StoredNumber", "222222", true, "211111 [222222] 311111"},
    {"TrailingBlanks", "222222   ", true, "211111 [222222] 311111"},
    {"LeadingBlank", " 222222", false, "[12345678901234567890] 211111 222222"},
    {"OneDigitMore", "2222222", false, "[311111] 411111 511111"},
    {"OneDigitLessAfterTypingShowedTheSubscriber", "22222", false, "[222222] 311111 411111"},
    {"LongerThanTwentyBySearchingTheFirstTwenty", "1234567890123456789012", true,
     "[12345678901234567890] 211111 222222"},
    {"Empty", "", false, "[12345678901234567890] 211111 222222"},
    {"MissingAfterAnotherProgramDeletedTheCurrentRecord", "4", false, "611111 711111 [811111]", true},
};

INSTANTIATE_TEST_SUITE_P(SearchButton, SearchButtonNumber, testing::ValuesIn(keyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

class SearchButtonNumberPattern : public testing::TestWithParam<std::pair<const char*, std::vector<std::string>>> {};

TEST_P(SearchButtonNumberPattern, RunsTheQueryWheneverThePatternCharacterStands) {
    LookupWindow window(searchCity());
    window.show();
    window.type(window->EditTel, GetParam().first);
    window.clearBoxes();
    clickSearch(window);
    // A pattern that fits nobody gives an empty list and no not-found message, as the last two
    // patterns show.
    EXPECT_TRUE(window.boxes().empty());
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    EXPECT_EQ(everyNumberListed(window), GetParam().second);
}

// In a pattern % stands for a run of characters, possibly empty, and _ for exactly one. So 222222%
// still finds 222222 itself, 22_222 finds it through its third digit, and a lone _ finds nobody
// because no stored number is one character long.
INSTANTIATE_TEST_SUITE_P(SearchButton, SearchButtonNumberPattern,
                         testing::Values(std::make_pair("222222%", std::vector<std::string>{"222222"}),
                                         std::make_pair("%222222", std::vector<std::string>{"222222"}),
                                         std::make_pair("22_222", std::vector<std::string>{"222222"}),
                                         std::make_pair("_", std::vector<std::string>{}),
                                         std::make_pair("9_9%", std::vector<std::string>{})));

TEST(SearchButton, AfterTheNotFoundMessageTheNumberAndTheFocusStayAndNothingIsAppliedAgain) {
    LookupWindow window(searchCity());
    window.show();
    window.keyboard().state[system::vkCapital] = 0;
    // The state alone would not show a write of the value already there, so the number of writes
    // is compared too. It is read after the window is shown, which leaves out any writes of the
    // activation.
    const int writes = window.keyboard().writes;
    window->EditTel->setFocus();
    window.type(window->EditTel, "2222222");
    window.clearBoxes();
    clickSearch(window);

    ASSERT_EQ(window.boxTexts(), std::vector<std::string>{notFoundText});
    EXPECT_EQ(window->EditTel->text().toStdString(), "2222222");
    EXPECT_EQ(focused(), window->EditTel);
    EXPECT_EQ(window->RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(window.keyboard().state[system::vkCapital], 0);
    EXPECT_EQ(window.keyboard().writes, writes);
}

TEST(SearchButton, NumberSearchWhileAPatternResultIsShownClosesTheQueryAndListsTheTable) {
    LookupWindow window(searchCity());
    window.show();
    window.type(window->EditTel, "%1111");
    clickSearch(window);
    ASSERT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());

    // The pattern has to go first: a % left in the text would send the second search to the query
    // again.
    writeText(window->EditTel, "");
    window.type(window->EditTel, "222222");
    window.clearBoxes();
    clickSearch(window);
    EXPECT_FALSE(window->qryPhone->active());
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window.listed(), "211111 [222222] 311111");
    EXPECT_TRUE(window.boxes().empty());
}

struct NearestCase {
    const char* typed;
    std::string number;
};

class SearchButtonNearestName : public testing::TestWithParam<NearestCase> {};

TEST_P(SearchButtonNearestName, OrdersByIndFamOnTheNearestNameWithoutAMessage) {
    LookupWindow window(searchCity());
    window.show();
    nameMode(window, false);
    window.type(window->EditFam, GetParam().typed);
    // Browsing after typing takes the table elsewhere, so the Search is seen to move it back.
    clickNavigator(window, widgets::NavigatorButton::First);
    window.clearBoxes();
    clickSearch(window);
    EXPECT_TRUE(window.boxes().empty());
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window->tblLico->indexName(), "IND_FAM");
    EXPECT_EQ(window.currentValue("NTEL"), GetParam().number);
}

// A name needs no exact match. ПЕТ goes to ПЕТРОВ ОЛЕГ ОЛЕГОВИЧ with 222222, the empty text goes
// to the first name of the order, and ЯЯЯ, which lies beyond the names, still ends on a record,
// 811111, without an error.
INSTANTIATE_TEST_SUITE_P(SearchButton, SearchButtonNearestName,
                         testing::Values(NearestCase{"ПЕТ", "222222"}, NearestCase{"", firstByName},
                                         NearestCase{"ЯЯЯ", "811111"}));

TEST(SearchButton, NearestNameSearchWhileAPatternResultIsShownClosesTheQueryAndListsTheTable) {
    LookupWindow window(searchCity());
    window.show();
    nameMode(window, false);
    window.type(window->EditFam, "ИВАН%");
    clickSearch(window);
    ASSERT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());

    writeText(window->EditFam, "");
    window.type(window->EditFam, "ПЕТ");
    clickSearch(window);
    EXPECT_FALSE(window->qryPhone->active());
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window.currentValue("NTEL"), "222222");
}

// The button switches the table from IND_VLAD to IND_FAM, and that order stays in force: typing
// afterwards searches in it instead of going back to IND_VLAD.
TEST(SearchButton, TypingAfterTheNearestNameSearchesTheOrderIndFam) {
    LookupWindow window(searchCity());
    window.show();
    nameMode(window, false);
    window.type(window->EditFam, "ПЕТ");
    clickSearch(window);
    window->EditFam->setFocus();
    window.type(window->EditFam, "Р");
    EXPECT_EQ(window->tblLico->indexName(), "IND_FAM");
    writeText(window->EditFam, "");
    window.type(window->EditFam, "СИД");
    EXPECT_EQ(window->tblLico->indexName(), "IND_FAM");
    EXPECT_EQ(window.currentValue("NTEL"), "311111");
}

struct UntickedPatternCase {
    const char* typed;
    std::vector<std::string> found;
};

class SearchButtonNamePattern : public testing::TestWithParam<UntickedPatternCase> {};

TEST_P(SearchButtonNamePattern, TakesTheTextAsTypedAndNeverWritesTheEditor) {
    LookupWindow window(searchCity());
    window.show();
    nameMode(window, false);
    window.type(window->EditFam, GetParam().typed);
    // Set up after the typing, so it counts only the writes of the Search. Comparing the text
    // alone would miss a wrapped text that had been put back.
    QSignalSpy writes(window->EditFam, &QLineEdit::textChanged);
    clickSearch(window);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(window->EditFam->text().toStdString(), GetParam().typed);
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    EXPECT_EQ(everyNumberListed(window), GetParam().found);
}

// Without added percent signs the pattern has to cover the whole name: ИВАНОВ% fixes its
// beginning, %ОВИЧ its end, and П_ТРОВ ОЛЕГ ОЛЕГОВИЧ leaves one letter open in a name otherwise
// given in full.
INSTANTIATE_TEST_SUITE_P(SearchButton, SearchButtonNamePattern,
                         testing::Values(UntickedPatternCase{"ИВАНОВ%", {"211111", "411111"}},
                                         UntickedPatternCase{"%ОВИЧ", {"211111", "222222"}},
                                         UntickedPatternCase{"П_ТРОВ ОЛЕГ ОЛЕГОВИЧ", {"222222"}}));

struct SubstringCase {
    const char* name;
    const char* typed;
    std::vector<std::pair<std::string, std::string>> writes;  // text written, and the table's record after it
    std::vector<std::string> found;
};

void PrintTo(const SubstringCase& c, std::ostream* out) {
    *out << c.name;
}

class SearchButtonSubstring : public testing::TestWithParam<SubstringCase> {};

// With the box ticked the Search writes the text between percent signs into the editor, runs the
// query and writes the typed text back. Both writes set off the change handler, so the table moves
// behind a list that ends up showing the query.
TEST_P(SearchButtonSubstring, WrapsTheNameSearchesAndPutsTheTypedTextBack) {
    LookupWindow window(searchCity());
    window.show();
    nameMode(window, true);
    window.type(window->EditFam, GetParam().typed);
    window.clearBoxes();
    NameEditorWrites editor(window);
    clickSearch(window);

    EXPECT_EQ(editor.writes, GetParam().writes);
    EXPECT_EQ(window->EditFam->text().toStdString(), GetParam().typed);
    EXPECT_TRUE(window->CheckBox1->isChecked());
    EXPECT_TRUE(window.boxes().empty());
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    EXPECT_EQ(everyNumberListed(window), GetParam().found);
}

// The wrapped text begins with %, which sorts before the letters, so the first write takes the
// table to the first name. Putting ПЕТ back takes it on to 222222, while the query also finds
// 411111, where ПЕТ stands further inside the name. An empty name becomes %% and fits everyone. A
// % typed by the user stays a wildcard between the added ones, so %ИВ%ОВНА% finds 411111.
const SubstringCase substringCases[] = {
    {"Name", "ПЕТ", {{"%ПЕТ%", firstByName}, {"ПЕТ", "222222"}}, {"222222", "411111"}},
    {"EmptyNameListsEveryone",
     "",
     {{"%%", firstByName}, {"", firstByName}},
     {"12345678901234567890", "211111", "222222", "311111", "411111", "511111", "611111", "711111", "811111"}},
    {"PercentTypedIsWrappedAllTheSame", "ИВ%ОВНА", {{"%ИВ%ОВНА%", firstByName}, {"ИВ%ОВНА", "211111"}}, {"411111"}},
};

INSTANTIATE_TEST_SUITE_P(SearchButton, SearchButtonSubstring, testing::ValuesIn(substringCases),
                         [](const testing::TestParamInfo<SubstringCase>& info) {
                             return std::string(info.param.name);
                         });

class SearchButtonEnter : public testing::TestWithParam<std::pair<Qt::Key, Qt::KeyboardModifiers>> {};

TEST_P(SearchButtonEnter, InTheNameEditorMovesTheFocusToTheNavigatorThenSearches) {
    LookupWindow window(searchCity());
    window.show();
    nameMode(window, true);
    window->EditFam->setFocus();
    window.type(window->EditFam, "ПЕТ");
    NameEditorWrites editor(window);
    window.key(window->EditFam, GetParam().first, GetParam().second);

    // The focus noted at the first write shows the order: it was already on the navigator when the
    // Search began to change the text. The final focus alone would not tell.
    EXPECT_EQ(editor.focusAtFirstWrite, window->DBNavigator1);
    EXPECT_EQ(focused(), window->DBNavigator1);
    EXPECT_EQ(window->EditFam->text().toStdString(), "ПЕТ");
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    EXPECT_EQ(everyNumberListed(window), (std::vector<std::string>{"222222", "411111"}));

    // Held down, Enter repeats into the navigator, which does not search.
    window.key(focused(), GetParam().first, GetParam().second);
    // Two writes, wrapped and restored, belong to the first Enter; a second search would have made
    // them four.
    EXPECT_EQ(editor.writes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(SearchButton, SearchButtonEnter,
                         testing::Values(std::make_pair(Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)),
                                         std::make_pair(Qt::Key_Return, Qt::KeyboardModifiers(Qt::ShiftModifier)),
                                         std::make_pair(Qt::Key_Return, Qt::KeyboardModifiers(Qt::ControlModifier)),
                                         std::make_pair(Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier))));

TEST(SearchButton, EnterWithoutAFocusableNavigatorShowsTheFocusErrorAndDoesNotSearch) {
    LookupWindow window(searchCity());
    window.show();
    nameMode(window, false);
    window->EditFam->setFocus();
    window.type(window->EditFam, "ИВАН%");
    // A disabled widget cannot take the focus, so the step before the search fails and the search
    // is not reached. The pattern typed above would otherwise have opened the query.
    window->DBNavigator1->setEnabled(false);
    window.clearBoxes();
    window.key(window->EditFam, Qt::Key_Return);
    EXPECT_EQ(window.boxTexts(), std::vector<std::string>{"Cannot focus a disabled or invisible window."});
    EXPECT_FALSE(window->qryPhone->active());
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window->tblLico->indexName(), "IND_VLAD");
}

struct OtherEditorCase {
    int mode;
    const char* editor;
    const char* typed;
};

class SearchButtonEnterElsewhere : public testing::TestWithParam<OtherEditorCase> {};

TEST_P(SearchButtonEnterElsewhere, DoesNotSearch) {
    LookupWindow window(searchCity());
    window.show();
    window.clickMode(GetParam().mode);
    auto* editor = window->findChild<widgets::Edit*>(GetParam().editor);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    window.type(editor, GetParam().typed);
    const std::string shown = window.listed();
    window.clearBoxes();
    window.key(editor, Qt::Key_Return);

    EXPECT_TRUE(window.boxes().empty());
    EXPECT_FALSE(window->qryPhone->active());
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window.listed(), shown);
    EXPECT_EQ(focused(), editor);
}

// The telephone texts are chosen so that a search would show itself: 2222222 would bring the
// not-found message and 2% would open the query.
INSTANTIATE_TEST_SUITE_P(SearchButton, SearchButtonEnterElsewhere,
                         testing::Values(OtherEditorCase{0, "EditTel", "2222222"}, OtherEditorCase{0, "EditTel", "2%"},
                                         OtherEditorCase{2, "EditNul", "МИРА"}, OtherEditorCase{2, "EditNdom", "2"}));

class SearchButtonClick : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(SearchButtonClick, LeavesTheFocusAndTheTextInTheEditor) {
    LookupWindow window(searchCity());
    window.show();
    window.clickMode(GetParam().first);
    auto* editor = window->findChild<widgets::Edit*>(GetParam().second);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    window.type(editor, "2");
    clickSearch(window);
    EXPECT_EQ(focused(), editor);
    EXPECT_EQ(editor->text().toStdString(), "2");
}

INSTANTIATE_TEST_SUITE_P(SearchButton, SearchButtonClick,
                         testing::Values(std::make_pair(0, "EditTel"), std::make_pair(1, "EditFam")));

TEST(SearchButton, DoesNothingInAddressMode) {
    LookupWindow window(searchCity());
    window.show();
    window.clickMode(2);
    window.type(window->EditNul, "МИРА");
    const std::string shown = window.listed();
    window.clearBoxes();
    // Traces the pointer from here on; the single default entry expected below means that not even
    // a brief change took place.
    PointerTrace trace(widgets::crDefault);
    ASSERT_FALSE(window->btnSearch->isEnabled());

    clickSearch(window);
    // Called all the same, the handler looks at the mode alone: the empty number would be reported missing.
    window->btnSearchClick(nullptr);

    EXPECT_TRUE(window.boxes().empty());
    EXPECT_EQ(trace.ids(), std::vector<int>{widgets::crDefault});
    EXPECT_FALSE(window->qryPhone->active());
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window->tblLico->indexName(), "IND_ADR");
    EXPECT_EQ(window.listed(), shown);
}

// Opening the table fails at the first activation (its file lacks IND_NTEL); the query can still read the file.
class SearchButtonClosedTable : public testing::Test {
protected:
    SearchButtonClosedTable() : window(searchCity()) {
        // The index has to go before the window is shown, because showing it runs the activation
        // that opens the table. The member window is already built by then, so its file can be
        // changed.
        runSql(window.tableFile(), "DROP INDEX IND_NTEL");
        window.show();
    }
    LookupWindow window;
};

TEST_F(SearchButtonClosedTable, NumberSearchShowsTheClosedTableErrorOnceAndNoMessage) {
    writeText(window->EditTel, "222222");
    // Writing the text already runs the editor's handler on the closed table, so its box is
    // dropped before the click.
    window.clearBoxes();
    clickSearch(window);
    EXPECT_EQ(window.boxTexts(), std::vector<std::string>{closedTableText});
    EXPECT_EQ(window.boxes().front().kind, widgets::BoxKind::Error);
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window.listed(), "- - -");
}

TEST_F(SearchButtonClosedTable, NearestNameSearchShowsTheClosedTableErrorOnce) {
    window.clickMode(1);
    writeText(window->EditFam, "ПЕТ");
    window.clearBoxes();
    clickSearch(window);
    EXPECT_EQ(window.boxTexts(), std::vector<std::string>{closedTableText});
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
}

TEST_F(SearchButtonClosedTable, SubstringSearchShowsTheErrorAroundTheQueryAndListsTheMatches) {
    nameMode(window, true);
    writeText(window->EditFam, "ИВАН");
    // Evaluated whenever a box appears, so it tells how far the search had got at each error: the
    // first comes from writing %ИВАН% before the query opens, the second from putting ИВАН back
    // while it is open.
    BoxWitness witness([this] { return window->qryPhone->active() ? "query open" : "query closed"; });
    clickSearch(window);

    ASSERT_EQ(witness.boxes.size(), 2u);
    for (const WitnessedBox& box : witness.boxes)
        EXPECT_EQ(box.text, closedTableText);
    EXPECT_EQ(witness.boxes[0].seen, "query closed");
    EXPECT_EQ(witness.boxes[1].seen, "query open");
    EXPECT_EQ(window->EditFam->text().toStdString(), "ИВАН");
    EXPECT_EQ(everyNumberListed(window), (std::vector<std::string>{"211111", "411111"}));
}

TEST(SearchButton, MissingIndFamShowsTheEngineErrorAndLeavesTheListOnTheTable) {
    LookupWindow window(searchCity());
    runSql(window.tableFile(), "DROP INDEX IND_FAM");
    window.show();
    nameMode(window, false);
    window.type(window->EditFam, "ИВАН%");
    // Opens the query first, so that the failing nearest-name search is seen to have closed it and
    // returned the list to the table.
    clickSearch(window);
    writeText(window->EditFam, "");
    window.type(window->EditFam, "ПЕТ");
    window.clearBoxes();
    clickSearch(window);

    ASSERT_EQ(window.boxes().size(), 1u);
    EXPECT_EQ(window.boxes()[0].kind, widgets::BoxKind::Error);
    EXPECT_TRUE(startsWith(window.boxTexts()[0], "tblLico: ")) << window.boxTexts()[0];
    EXPECT_FALSE(window->qryPhone->active());
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_EQ(window->tblLico->indexName(), "IND_VLAD");
    EXPECT_EQ(window.listed(), "[222222] 311111 811111");
}

TEST(SearchButton, FailingSubstringQueryPutsTheTypedNameBackBeforeItsErrorShows) {
    LookupWindow window(searchCity(), false);
    window.show();
    nameMode(window, true);
    writeText(window->EditFam, "ИВАН");
    BoxWitness witness([&window] { return window->EditFam->text().toStdString(); });
    clickSearch(window);

    // Writing %ИВАН%, putting ИВАН back and the failed query give one box each. The query's error
    // comes last, since the text is restored while that error is still on its way to its box.
    ASSERT_EQ(witness.boxes.size(), 3u);
    EXPECT_EQ(witness.boxes[0].text, closedTableText);
    EXPECT_EQ(witness.boxes[0].seen, "%ИВАН%");
    EXPECT_EQ(witness.boxes[1].text, closedTableText);
    EXPECT_EQ(witness.boxes[1].seen, "ИВАН");
    const WitnessedBox& last = witness.boxes[2];
    EXPECT_TRUE(startsWith(last.text, "qryPhone: ")) << last.text;
    EXPECT_EQ(last.seen, "ИВАН");
    // The pointer in force at the box is the same as after the search, so it is not left changed
    // while the user reads the error.
    EXPECT_EQ(last.pointer, widgets::application().cursor());
    EXPECT_EQ(window->EditFam->text().toStdString(), "ИВАН");
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    EXPECT_EQ(window.listed(), "- - -");
}

}  // namespace
}  // namespace spravka::test
