/*
 * Checks the Search button when the typed text is a pattern: which records the query lists, the
 * SQL it runs, how it reads the result, and what happens to pointer, boxes and navigator
 * meanwhile. A test opens a LookupWindow on searchCity, types through typeInMode, clears or
 * creates its recorders and only then clicks Search. The list then shows qryPhone, while tblLico
 * stays where typing left it. Typing itself already searches the table, so recorders started too
 * early would pick up its effects as well.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/LookupWindow.h"
#include "lookup/SearchProbes.h"
#include "support/SubscriberFile.h"
#include "widgets/CursorId.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/DBNavigator.h"
#include "widgets/Edit.h"

namespace spravka::test {
namespace {

using widgets::crArrow;
using widgets::crDefault;
using widgets::crHourGlass;
using widgets::crSQLWait;
using widgets::NavigatorButton;

// The pointer a search starts with.
constexpr int S = crDefault;

// Substring is no mode item of its own: typeInMode reaches it through the name mode with a flag.
enum class Mode { Telephone, Name, Substring };

// The words end up in generated test names, so they must stay distinct and free of blanks.
const char* modeName(Mode mode) {
    switch (mode) {
        case Mode::Telephone:
            return "telephone";
        case Mode::Name:
            return "name";
        case Mode::Substring:
            return "substring";
    }
    return "";
}

// Picks the mode and types the text into its editor, leaving the Search to the test.
void typeInMode(LookupWindow& window, Mode mode, const std::string& text) {
    // No mode is clicked here, so the window must have been shown and still be in the telephone
    // mode it starts with.
    if (mode == Mode::Telephone) {
        window.type(window->EditTel, text);
        return;
    }
    nameMode(window, mode == Mode::Substring);
    window.type(window->EditFam, text);
}

// Works byte by byte, which is enough for SQL words and column names. The lambda takes an unsigned
// char because toupper is undefined for negative values, and bytes of Cyrillic text are negative
// where char is signed.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// One enabled button is enough for false; only the four moves are asked about.
bool allDisabled(const widgets::DBNavigator& navigator) {
    for (NavigatorButton button :
         {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last})
        if (navigator.isButtonEnabled(button)) return false;
    return true;
}

struct PointerCase {
    const char* name;
    Mode mode;
    const char* typed;
    // Every pointer set while the trace runs, repeats included, with the starting pointer in
    // front.
    std::vector<int> ids;
};

void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << c.name;
}

class PatternQueryPointer : public testing::TestWithParam<PointerCase> {};

TEST_P(PatternQueryPointer, ShowsTheHourglassThenTheWaitsOfTheMovesThenThePointerOfTheStart) {
    LookupWindow window(searchCity());
    window.show();
    typeInMode(window, GetParam().mode, GetParam().typed);
    window.clearBoxes();
    // Begins after the typing, whose own searches could otherwise add to the trace.
    PointerTrace trace(S);
    clickSearch(window);
    EXPECT_EQ(trace.ids(), GetParam().ids);
    EXPECT_TRUE(window.boxes().empty());
}

// A match adds crArrow directly after the hourglass. A name result is read to its end and back,
// which gives the pair crSQLWait, crArrow twice, even with no match; a number result has neither
// move. The pointer of the start closes every sequence.
const PointerCase pointerCases[] = {
    {"NumberWithMatches", Mode::Telephone, "%1111", {S, crHourGlass, crArrow, S}},
    {"NumberWithoutMatches", Mode::Telephone, "9%", {S, crHourGlass, S}},
    {"NameWithMatches", Mode::Name, "ИВАН%", {S, crHourGlass, crArrow, crSQLWait, crArrow, crSQLWait, crArrow, S}},
    {"NameWithoutMatches", Mode::Name, "Я%", {S, crHourGlass, crSQLWait, crArrow, crSQLWait, crArrow, S}},
};

INSTANTIATE_TEST_SUITE_P(PatternQuery, PatternQueryPointer, testing::ValuesIn(pointerCases),
                         [](const testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

// No directory at all: the table never opened, and the query finds no table ABON either.
class PatternQueryWithoutTable : public testing::TestWithParam<Mode> {};

TEST_P(PatternQueryWithoutTable, PutsThePointerBackBeforeTheErrorAndListsNothing) {
    LookupWindow window(searchCity(), false);
    window.show();
    if (GetParam() == Mode::Name) window.clickMode(1);
    widgets::Edit* editor = GetParam() == Mode::Name ? window->EditFam : window->EditTel;
    writeText(editor, "%");
    // Both recorders start once the text is in place, so the boxes of the failed opening stay out
    // of the count.
    PointerTrace trace(S);
    BoxWitness witness;
    clickSearch(window);

    EXPECT_EQ(trace.ids(), (std::vector<int>{S, crHourGlass, S}));
    ASSERT_EQ(witness.boxes.size(), 1u);
    EXPECT_EQ(witness.boxes[0].kind, widgets::BoxKind::Error);
    // rfind with position 0 tests only the beginning; the engine's wording after the prefix is
    // left open.
    EXPECT_EQ(witness.boxes[0].text.rfind("qryPhone: ", 0), 0u) << witness.boxes[0].text;
    // The pointer as it was when the box came up. The trace alone would not show that it was put
    // back before the box and not after it.
    EXPECT_EQ(witness.boxes[0].pointer, S);
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    EXPECT_FALSE(window->qryPhone->active());
    // Three empty frames, because the query never opened. A query that opened without rows shows
    // "[] - -" instead.
    EXPECT_EQ(window.listed(), "- - -");
    EXPECT_EQ(editor->text().toStdString(), "%");
}

INSTANTIATE_TEST_SUITE_P(PatternQuery, PatternQueryWithoutTable, testing::Values(Mode::Telephone, Mode::Name),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(modeName(info.param)); });

struct PatternCase {
    const char* name;
    Mode mode;
    // For Substring this is plain text without %, since the window looks for it anywhere in the
    // name; in the other modes it is the whole pattern.
    const char* typed;
    std::vector<std::string> found;
};

void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << c.name;
}

// The directory as the program's own files store it, or every value padded with blanks to its width by another
// program, in columns without RTRIM: the patterns match the same records.
enum class Stored { AsWritten, Padded };

const char* storedName(Stored stored) {
    return stored == Stored::Padded ? "Padded" : "AsWritten";
}

void PrintTo(Stored stored, std::ostream* out) {
    *out << storedName(stored);
}

class PatternQueryMatches : public testing::TestWithParam<std::tuple<PatternCase, Stored>> {};

TEST_P(PatternQueryMatches, ListsExactlyTheRecordsThePatternMatches) {
    const auto& [c, stored] = GetParam();
    LookupWindow window(searchCity());
    // The file is rewritten before show, so that the window opens on the padded values.
    if (stored == Stored::Padded) storePadded(window.tableFile());
    window.show();
    typeInMode(window, c.mode, c.typed);
    // Typing has already moved the table as far as an incremental search goes, so its place can be
    // noted only now.
    const std::string tableBefore = tableNumber(window);
    const std::string indexBefore = window->tblLico->indexName();
    window.clearBoxes();
    clickSearch(window);

    EXPECT_TRUE(window.boxes().empty());
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    // The query never moves the table: it stays where typing left it.
    EXPECT_EQ(tableNumber(window), tableBefore);
    EXPECT_EQ(window->tblLico->indexName(), indexBefore);
    EXPECT_EQ(everyNumberListed(window), c.found);
}

// "П_ТРОВ%" finds 222222 and "П__ТРОВ%" nothing, so _ stands for one letter; counted in UTF-8
// bytes, where a Cyrillic letter takes two, it would be the other way round. Typed blanks count:
// "ИВАНОВ %" finds 211111 alone, while the substring "ИВАН" also finds 411111. Of the nine
// numbers, "%1" leaves out 222222 and the long one that ends in 0. An empty list means that the
// query ran and matched nothing.
const PatternCase patternCases[] = {
    {"ApostropheAsTyped", Mode::Name, "Д'АРТ%", {"511111"}},
    {"ApostropheInASubstring", Mode::Substring, "'АРТАНЬЯН", {"511111"}},
    // A colon typed into the pattern is one character of it: neither a parameter, nor dropped, nor any character.
    {"ColonAndLettersAreCharacters", Mode::Substring, ":abc", {"811111"}},
    {"AColonAloneIsACharacter", Mode::Substring, ":", {"811111"}},
    {"AColonInTheNumberPatternIsACharacter", Mode::Telephone, "%:%", {}},
    {"ColonAndLettersInANamePattern", Mode::Name, "%СВЯЗЬ:abc%", {"811111"}},
    {"LowerCaseCyrillicFindsCapitals", Mode::Substring, "иван", {"211111", "411111"}},
    {"LowerCaseYoFindsCapitalYo", Mode::Substring, "пётр", {"311111"}},
    {"UnderscoreIsOneCyrillicCharacter", Mode::Name, "П_ТРОВ%", {"222222"}},
    {"UnderscoreStandsForYo", Mode::Name, "СИДОРОВ П_ТР%", {"311111"}},
    {"TwoUnderscoresAreTwoCharacters", Mode::Name, "П__ТРОВ%", {}},
    {"SpaceBeforeIsPartOfTheName", Mode::Name, " ИВАНОВ%", {}},
    {"SpaceAfterIsPartOfTheName", Mode::Name, "ИВАНОВ %", {"211111"}},
    {"SpaceBeforeIsPartOfTheSubstring", Mode::Substring, " ИВАН", {"211111"}},
    {"SubstringWithoutTheSpace", Mode::Substring, "ИВАН", {"211111", "411111"}},
    {"NumberPrefix", Mode::Telephone, "2%", {"211111", "222222"}},
    {"NumberInside", Mode::Telephone, "%2222%", {"222222"}},
    {"NumberWithOneDigitOpen", Mode::Telephone, "21111_", {"211111"}},
    {"NumberOfTheFullWidth", Mode::Telephone, "1%0", {"12345678901234567890"}},
    {"SpaceBeforeIsPartOfTheNumber", Mode::Telephone, " 2%", {}},
    {"EndOfTheName", Mode::Name, "%ОЛЕГОВИЧ", {"222222"}},
    {"SpaceAfterTheEndIsPartOfTheName", Mode::Name, "%ОЛЕГОВИЧ ", {}},
    {"EndOfTheNumber", Mode::Telephone, "%1", {"211111", "311111", "411111", "511111", "611111", "711111", "811111"}},
};

// Runs each pattern on both forms of storage with the same expected records. This weighs most for
// "%ОЛЕГОВИЧ ", which must find nothing even where the stored name is followed by blanks.
INSTANTIATE_TEST_SUITE_P(PatternQuery, PatternQueryMatches,
                         testing::Combine(testing::ValuesIn(patternCases),
                                          testing::Values(Stored::AsWritten, Stored::Padded)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    storedName(std::get<1>(info.param));
                         });

struct ShapeCase {
    Mode mode;
    const char* typed;
    const char* column;
};

class PatternQuerySql : public testing::TestWithParam<ShapeCase> {};

TEST_P(PatternQuerySql, SelectsEveryColumnOfAbonWithOneLikeAndNoOrder) {
    LookupWindow window(searchCity());
    window.show();
    typeInMode(window, GetParam().mode, GetParam().typed);
    clickSearch(window);

    const std::vector<AnsiString>& sql = window->qryPhone->sql();
    // The statement is one line for the table and one for the condition, and the two checks below
    // rely on that split.
    ASSERT_EQ(sql.size(), 2u);
    EXPECT_NE(upper(sql[0]).find("ABON"), std::string::npos) << sql[0];
    EXPECT_NE(upper(sql[1]).find(std::string(GetParam().column) + " LIKE "), std::string::npos) << sql[1];
    // Without ORDER the rows come as the engine delivers them, so the list need not be in number
    // or name order. Without ESCAPE a typed % or _ has no literal form in a query.
    for (const AnsiString& line : sql) {
        EXPECT_EQ(upper(line).find("ORDER"), std::string::npos) << line;
        EXPECT_EQ(upper(line).find("ESCAPE"), std::string::npos) << line;
    }
    std::vector<std::string> columns;
    for (const data::Field& field : window->qryPhone->fields())
        columns.push_back(upper(field.fieldName));
    // The list needs whole records, so the columns are compared in full and in order, not just the
    // one searched.
    EXPECT_EQ(columns, (std::vector<std::string>{"NTEL", "VLAD", "ADR", "SADR", "UL", "DOM", "KOR", "KV", "PLACE"}));
}

INSTANTIATE_TEST_SUITE_P(PatternQuery, PatternQuerySql,
                         testing::Values(ShapeCase{Mode::Telephone, "2%", "NTEL"}, ShapeCase{Mode::Name, "И%", "VLAD"}),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             return std::string(modeName(info.param.mode));
                         });

struct ReadingCase {
    const char* name;
    Mode mode;
    const char* typed;
    data::ResultReading reading;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.name;
}

class PatternQueryReading : public testing::TestWithParam<ReadingCase> {};

// The name query reads its whole result, to the end and back; the number query leaves the reading to the list.
TEST_P(PatternQueryReading, ReadsANumberResultAsTheListAsksAndANameResultWhole) {
    LookupWindow window(searchCity());
    window.show();
    typeInMode(window, GetParam().mode, GetParam().typed);
    clickSearch(window);
    EXPECT_EQ(window->qryPhone->reading(), GetParam().reading);
}

// A number pattern with a known beginning, such as "2%", can be sought through the index, while
// "%1111" has none and needs a scan. Names are Whole even for "ИВАН%", which also begins with
// letters, because the reading to the end and back takes in the entire result.
INSTANTIATE_TEST_SUITE_P(PatternQuery, PatternQueryReading,
                         testing::Values(ReadingCase{"NumberWithLiteralsFirst", Mode::Telephone, "2%",
                                                     data::ResultReading::IndexSeek},
                                         ReadingCase{"NumberWithAPatternCharacterFirst", Mode::Telephone, "%1111",
                                                     data::ResultReading::Scan},
                                         ReadingCase{"Name", Mode::Name, "ИВАН%", data::ResultReading::Whole},
                                         ReadingCase{"Substring", Mode::Substring, "ИВАН", data::ResultReading::Whole}),
                         [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

class PatternQueryInjection : public testing::TestWithParam<Mode> {};

TEST_P(PatternQueryInjection, MatchesNothingAndLeavesTheFileAsItWas) {
    LookupWindow window(searchCity());
    window.show();
    const std::string before = fileChecksum(window.tableFile());
    // The leading % makes the telephone text a pattern, as a plain number would be looked up in
    // the table instead. The quote must remain one character of the pattern and not end a string
    // in the statement.
    typeInMode(window, GetParam(),
               GetParam() == Mode::Telephone ? "%'; DROP TABLE abon; --" : "'; DROP TABLE abon; --");
    window.clearBoxes();
    clickSearch(window);

    EXPECT_TRUE(window.boxes().empty());
    // No box together with this list shows that the statement ran and returned no rows.
    EXPECT_EQ(window.listed(), "[] - -");
    EXPECT_EQ(fileChecksum(window.tableFile()), before);
    EXPECT_EQ(querySql(window.tableFile(), "SELECT count(*) FROM abon"), std::vector<std::string>{"9"});
}

INSTANTIATE_TEST_SUITE_P(PatternQuery, PatternQueryInjection, testing::Values(Mode::Telephone, Mode::Substring),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(modeName(info.param)); });

class PatternQueryEmptyResult : public testing::TestWithParam<Mode> {};

TEST_P(PatternQueryEmptyResult, ShowsTheTopPanelEmptyAndDisablesTheNavigator) {
    LookupWindow window(searchCity());
    window.show();
    typeInMode(window, GetParam(), "Я%");
    window.clearBoxes();
    clickSearch(window);

    EXPECT_TRUE(window.boxes().empty());
    // No match is an ordinary result here: the query stays open and no box appears, unlike the
    // search for a plain number, which reports a miss.
    EXPECT_TRUE(window->qryPhone->active());
    EXPECT_EQ(window->DataSource1->dataSet(), window->qryPhone.get());
    EXPECT_EQ(window.listed(), "[] - -");
    // With no rows there is nowhere to move, so all four moves are off.
    EXPECT_TRUE(allDisabled(*window->DBNavigator1));
}

INSTANTIATE_TEST_SUITE_P(PatternQuery, PatternQueryEmptyResult, testing::Values(Mode::Telephone, Mode::Name),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(modeName(info.param)); });

TEST(PatternQuery, SecondQueryEmptiesTheListThenShowsTheNewResultFromItsFirstRecord) {
    LookupWindow window(searchCity());
    window.show();
    typeInMode(window, Mode::Name, "ИВАН%");
    clickSearch(window);
    ASSERT_EQ(window.listed(), "[211111] 411111 -");

    writeText(window->EditFam, "");
    window.type(window->EditFam, "П%");
    // Created after the new text is in place, so that it sees only the Search. The list goes blank
    // twice: first when it is pointed at the query again and still finds the old rows, then while
    // the new pattern is run.
    ListWatcher list(window);
    clickSearch(window);
    // Pointing the list at the query it already shows lets go of it and takes it up again.
    EXPECT_EQ(list.seen, (std::vector<std::string>{"- - -", "[211111] 411111 -", "- - -", "[222222] - -"}));
}

TEST(PatternQuery, AfterAMoveThroughTheResultTheNextQuerySavesTheArrowAndPutsItBack) {
    LookupWindow window(searchCity());
    window.show();
    typeInMode(window, Mode::Telephone, "%1111");
    // Gives the first search a known pointer to save and put back, from which the move below then
    // starts.
    widgets::application().setCursor(S);
    clickSearch(window);
    ASSERT_EQ(window.listed(), "[311111] 211111 411111");

    PointerTrace move(S);
    clickNavigator(window, NavigatorButton::Next);
    // A move ends on crArrow and not on the pointer it found, so the arrow is what the next query
    // finds and saves.
    EXPECT_EQ(move.ids(), (std::vector<int>{S, crSQLWait, crArrow}));
    EXPECT_EQ(window.listed(), "311111 [211111] 411111");

    writeText(window->EditTel, "2%");
    // Starts from the current pointer, which is now the arrow and no longer S.
    PointerTrace secondQuery(widgets::application().cursor());
    clickSearch(window);
    // The sequence of a number query with matches, with the arrow in the place of S. The last two
    // entries are the arrow that follows a match and the one put back, so a repeated pointer is
    // recorded too.
    EXPECT_EQ(secondQuery.ids(), (std::vector<int>{crArrow, crHourGlass, crArrow, crArrow}));
    EXPECT_EQ(widgets::application().cursor(), crArrow);
}

TEST(PatternQuery, InsertAndCtrlDeleteInTheListChangeNothingWhileItShowsTheQuery) {
    LookupWindow window(searchCity());
    window.show();
    typeInMode(window, Mode::Telephone, "%1111");
    clickSearch(window);
    const std::string shown = window.listed();
    const std::string file = fileChecksum(window.tableFile());
    window->DBCtrlGrid1->setFocus();
    window.clearBoxes();

    // Over the table Insert starts a blank record, with Ctrl after the last one, and Ctrl+Delete
    // deletes the current record; over the query they must do nothing. The list is compared after
    // each key, so that an insert and a delete cannot cancel each other unnoticed.
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        window.key(window->DBCtrlGrid1, Qt::Key_Insert, modifiers);
        EXPECT_EQ(window.listed(), shown);
        window.key(window->DBCtrlGrid1, Qt::Key_Delete, modifiers);
        EXPECT_EQ(window.listed(), shown);
    }
    EXPECT_TRUE(window.boxes().empty());
    // Rules out an insert that was begun but does not show in the list.
    EXPECT_EQ(window->qryPhone->state(), data::DataSetState::Browse);
    EXPECT_EQ(fileChecksum(window.tableFile()), file);
    EXPECT_EQ(querySql(window.tableFile(), "SELECT count(*) FROM abon"), std::vector<std::string>{"9"});
}

}  // namespace
}  // namespace spravka::test
