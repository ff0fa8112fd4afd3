/*
 * Types into the street, house, building and apartment editors and checks the address key they
 * build together, 50 characters wide in the usual case. The street takes the first 35 positions
 * and the three numbers take five each behind it, filled with zeros. TableSearches records the
 * key, the tag and the record landed on for the searches that the typing sets off, and
 * nearestBySql gives the landing to compare with. The key lives in lookup::addressKey, outside the
 * window, and depends on the order of the edits, so the steps inside a test cannot be reordered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Table.h"
#include "lookup/LookupWindow.h"
#include "lookup/TableSearches.h"
#include "lookup/unitFiz.h"
#include "system/CodePage.h"
#include "widgets/Edit.h"

namespace spravka::test {
namespace {

using Names = std::vector<std::string>;
using Editor = widgets::Edit* lookup::TfrmFiz::*;

const char* const closedTable = "tblLico: Cannot perform this operation on a closed dataset.";
// Blanks for the street and zeros for three numbers of five positions: 35 + 15 = 50, the width
// used for the address search.
const std::string resetKey = std::string(35, ' ') + std::string(15, '0');

std::string key() {
    // The program holds the key in its ANSI code page while the expected values here are UTF-8, so
    // the key is converted before it is compared.
    return system::utf8FromAnsi(lookup::addressKey);
}

// Counts characters, not bytes. A Cyrillic letter takes two bytes in UTF-8 and one in the code
// page, so "ЛЕНИНА" gives 6 where size() on the argument gives 12.
std::size_t length(const std::string& utf8) {
    return system::ansiFromUtf8(utf8).size();
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

Subscriber at(const std::string& ntel, const std::string& sadr) {
    return subscriber(ntel, "АБОНЕНТ " + ntel, sadr);
}

// Types into an editor; "\b" stands for one Backspace.
void edit(LookupWindow& window, widgets::Edit* editor, const std::string& typed) {
    if (typed == "\b") {
        window.key(editor, Qt::Key_Backspace);
    } else {
        window.type(editor, typed);
    }
}

// Address order: АПТЕКАРСКАЯ 1, ЛЕНИНА (street only), ЛЕНИНА 1, 12/0/5, 12/0/7, 12/3/1, 125, ЛЕНИНАБАДСКАЯ 4,
// ЯГОДНАЯ 1. Each step of the example lands elsewhere when its key or value is built wrong.
std::vector<Subscriber> leninStreet() {
    // Traced with the worked example below: ЛЕНИНА lands on 100001, house 1 on 100002, house 12 on
    // 100003 (12/0/5 is the first address not below 12/0/0), apartment 7 on 100004, building 3 on
    // 100005, house 125 on 100006 and ЛЕНИНАБ on 100007. Changing one record can make two steps
    // land together and hide a wrong key.
    return {at("100001", "ЛЕНИНА"),
            at("100002", sadr("ЛЕНИНА", "1", "", "")),
            at("100003", sadr("ЛЕНИНА", "12", "", "5")),
            at("100004", sadr("ЛЕНИНА", "12", "", "7")),
            at("100005", sadr("ЛЕНИНА", "12", "3", "1")),
            at("100006", sadr("ЛЕНИНА", "125", "", "")),
            at("100007", sadr("ЛЕНИНАБАДСКАЯ", "4", "", "")),
            at("100008", sadr("АПТЕКАРСКАЯ", "1", "", "")),
            at("100009", sadr("ЯГОДНАЯ", "1", "", ""))};
}

// The steps share one window and build on each other: `typed` is added to what the editor already
// holds, so "2" after "1" makes house 12.
struct ExampleStep {
    const char* edit;
    Editor editor;  // none: address mode is applied
    const char* typed;
    std::string keyAfter;
    Names searched;      // the values searched with, in order
    Names numbersShown;  // house, building, apartment
};

const std::string lenin = "ЛЕНИНА";

// A number clears the key behind its own positions, but the editors behind it keep their text:
// after building 3 the key has no apartment although 7 is still shown. A street letter goes
// further and empties the number editors. Here all three hold text, so each clearing resets the
// key and searches, which gives three searches with resetKey before the one for ЛЕНИНАБ.
TEST(AddressSearch, WorkedExample) {
    const std::vector<ExampleStep> steps{
        {"address mode applied", nullptr, "", "", {}, {"", "", ""}},
        {"six letters",
         &lookup::TfrmFiz::EditNul,
         "ЛЕНИНА",
         sadr(lenin, "", "", ""),
         {"Л", "ЛЕ", "ЛЕН", "ЛЕНИ", "ЛЕНИН", "ЛЕНИНА"},
         {"", "", ""}},
        {"house 1",
         &lookup::TfrmFiz::EditNdom,
         "1",
         sadr(lenin, "1", "", ""),
         {sadr(lenin, "1", "", "")},
         {"1", "", ""}},
        {"house 12",
         &lookup::TfrmFiz::EditNdom,
         "2",
         sadr(lenin, "12", "", ""),
         {sadr(lenin, "12", "", "")},
         {"12", "", ""}},
        {"apartment 7",
         &lookup::TfrmFiz::EditNkv,
         "7",
         sadr(lenin, "12", "", "7"),
         {sadr(lenin, "12", "", "7")},
         {"12", "", "7"}},
        {"building 3",
         &lookup::TfrmFiz::EditNdomd,
         "3",
         sadr(lenin, "12", "3", ""),
         {sadr(lenin, "12", "3", "")},
         {"12", "3", "7"}},
        {"house 125",
         &lookup::TfrmFiz::EditNdom,
         "5",
         sadr(lenin, "125", "", ""),
         {sadr(lenin, "125", "", "")},
         {"125", "3", "7"}},
        {"a seventh letter",
         &lookup::TfrmFiz::EditNul,
         "Б",
         sadr(lenin + "Б", "", "", ""),
         {resetKey, resetKey, resetKey, lenin + "Б"},
         {"", "", ""}},
    };
    LookupWindow window(leninStreet());
    window.show();
    TableSearches searches(window.form());
    for (const ExampleStep& step : steps) {
        SCOPED_TRACE(step.edit);
        // Without this the searches of the earlier steps would be compared with the list of the
        // current one.
        searches.clear();
        if (step.editor) {
            edit(window, window.form().*step.editor, step.typed);
        } else {
            window.clickMode(2);
        }

        EXPECT_EQ(key(), step.keyAfter);
        // The expected landings are read from the table file with SQL, so they do not depend on
        // the search under test.
        Names landings;
        for (const std::string& value : step.searched)
            landings.push_back(nearestBySql(window.tableFile(), "SADR", 50, value));
        EXPECT_EQ(searches.landings(), landings);
        // The street searches with its text over the key laid with it; a number with the key itself.
        for (std::size_t i = 0; i < searches.all().size() && i < step.searched.size(); ++i) {
            const std::string& value = step.searched[i];
            // For "ЛЕ", 2 characters long, the expected key is ЛЕ filled up to 35 and then 15
            // zeros. resetKey and the keys with a number have 50 characters and must match as they
            // are.
            EXPECT_EQ(searches.all()[i].addressKey, length(value) < 50 ? sadr(value, "", "", "") : value) << i;
            EXPECT_EQ(searches.all()[i].tag, "IND_ADR") << i;
        }
        EXPECT_EQ((Names{window->EditNdom->text().toStdString(), window->EditNdomd->text().toStdString(),
                         window->EditNkv->text().toStdString()}),
                  step.numbersShown);
    }
    EXPECT_TRUE(window.boxes().empty());
}

struct LongStreet {
    int length;
    const char* house;
    std::string keyAfter;
    const char* landedOn;
};

// GoogleTest finds this function through the namespace of its argument and prints the case with
// it. Without it a failing case would be shown as raw bytes.
void PrintTo(const LongStreet& street, std::ostream* out) {
    *out << street.length << " " << street.house;
}

class StreetOfLength : public testing::TestWithParam<LongStreet> {};

// Order: ЖЖЖ (4 records), 50 Ж, 49 Ж and Щ, Я. A search that compared a 51st character would pass the 50 Ж.
TEST_P(StreetOfLength, LaysItsTextOverTheResetKeyAndSearchesWithItsFirstFiftyCharacters) {
    const LongStreet& c = GetParam();
    LookupWindow window({at("1", repeated("Ж", 50)), at("2", repeated("Ж", 49) + "Щ"), at("3", "Я"),
                         at("0", sadr("ЖЖЖ", "1", "", ""))});
    window.show();
    window.clickMode(2);
    window.type(window->EditNul, repeated("Ж", c.length));
    // An empty house types nothing, so the key stays as the street left it.
    window.type(window->EditNdom, c.house);
    EXPECT_EQ(key(), c.keyAfter);
    EXPECT_EQ(window.currentValue("NTEL"), c.landedOn);
}

// A street longer than 35 characters runs over the zeros: 36 Ж leave 14 of them, and 51 Ж make a
// key of 51 characters. A house typed afterwards cuts the street back to 35 and puts 00007 and ten
// zeros behind it. That key still lands on record 1, because a digit sorts before Ж.
INSTANTIATE_TEST_SUITE_P(AddressSearch, StreetOfLength,
                         testing::Values(LongStreet{35, "", repeated("Ж", 35) + std::string(15, '0'), "1"},
                                         LongStreet{36, "", repeated("Ж", 36) + std::string(14, '0'), "1"},
                                         LongStreet{50, "", repeated("Ж", 50), "1"},
                                         LongStreet{51, "", repeated("Ж", 51), "1"},
                                         LongStreet{51, "7", repeated("Ж", 35) + "00007" + std::string(10, '0'), "1"},
                                         LongStreet{45, "7", repeated("Ж", 35) + "00007" + std::string(10, '0'), "1"}),
                         [](const testing::TestParamInfo<LongStreet>& info) {
                             // Test names must be unique within a suite, and length 51 occurs both
                             // with and without a house.
                             return "Street" + std::to_string(info.param.length) +
                                    (*info.param.house ? std::string("ThenHouse") : std::string());
                         });

struct NumberEdit {
    Editor editor;
    const char* typed;
    std::string keyAfter;
    std::size_t searches;
};

// The edits continue one another. A sixth digit makes the editor hold 123456, which does not fit,
// so the key stays at 12345 but a search still runs. The Backspaces then lead from 12345 down to
// 1, and the last one empties the editor while the key keeps the 1. The text need not be digits:
// 12а and " -1" go into the key too.
TEST(AddressSearch, NumbersFillTheirPositionsUpToFiveCharactersAndOtherwiseLeaveTheKey) {
    const std::string mira = "МИРА";
    const Editor house = &lookup::TfrmFiz::EditNdom, building = &lookup::TfrmFiz::EditNdomd;
    const std::vector<NumberEdit> edits{
        {house, "1", sadr(mira, "1", "", ""), 1},
        {house, "2345", sadr(mira, "12345", "", ""), 4},
        {house, "6", sadr(mira, "12345", "", ""), 1},
        {building, "7", sadr(mira, "12345", "7", ""), 1},
        {house, "\b", sadr(mira, "12345", "", ""), 1},
        {house, "\b", sadr(mira, "1234", "", ""), 1},
        {house, "\b", sadr(mira, "123", "", ""), 1},
        {house, "\b", sadr(mira, "12", "", ""), 1},
        {house, "\b", sadr(mira, "1", "", ""), 1},
        {house, "\b", sadr(mira, "1", "", ""), 1},
        {house, "12а", sadr(mira, "12а", "", ""), 3},
        {building, "\b", sadr(mira, "12а", "", ""), 1},
        {&lookup::TfrmFiz::EditNkv, " -1", sadr(mira, "12а", "", " -1"), 3},
    };
    LookupWindow window(smallCity());
    window.show();
    window.clickMode(2);
    window.type(window->EditNul, mira);
    TableSearches searches(window.form());
    for (const NumberEdit& step : edits) {
        SCOPED_TRACE(std::string(step.typed) + " then " + step.keyAfter);
        searches.clear();
        edit(window, window.form().*step.editor, step.typed);
        EXPECT_EQ(key(), step.keyAfter);
        // An assertion and not an expectation, because back() below needs at least one recorded
        // search.
        ASSERT_EQ(searches.all().size(), step.searches);
        EXPECT_EQ(searches.all().back().addressKey, step.keyAfter);
        EXPECT_EQ(searches.all().back().landedOn, nearestBySql(window.tableFile(), "SADR", 50, step.keyAfter));
    }
}

struct NumberFirst {
    const char* name;
    Editor editor;
    const char* typed;
    std::vector<std::size_t> lengths;  // of the key after each character
};

void PrintTo(const NumberFirst& first, std::ostream* out) {
    *out << first.name;
}

class NumberBeforeAnyStreet : public testing::TestWithParam<NumberFirst> {};

// A house needs 35 characters in front of it. While the key is shorter, the number and its ten
// zeros are appended: 15, 30, 45. At 45 the first 35 are kept and 15 follow, so the length stays
// at 50. A building adds 10 at a time up to 40 + 10, and an apartment adds 5 and has not reached
// its own positions after five characters.
TEST_P(NumberBeforeAnyStreet, GrowsTheEmptyKeyByItsFieldAndZerosUntilItReachesItsPositions) {
    const NumberFirst& c = GetParam();
    LookupWindow window(smallCity());
    window.show();
    window.clickMode(2);
    TableSearches searches(window.form());
    window.type(window.form().*c.editor, c.typed);
    std::vector<std::size_t> lengths;
    for (const TableSearch& search : searches.all())
        lengths.push_back(length(search.addressKey));
    EXPECT_EQ(lengths, c.lengths);
}

INSTANTIATE_TEST_SUITE_P(
    AddressSearch, NumberBeforeAnyStreet,
    testing::Values(NumberFirst{"House", &lookup::TfrmFiz::EditNdom, "12345", {15, 30, 45, 50, 50}},
                    NumberFirst{"Building", &lookup::TfrmFiz::EditNdomd, "12345", {10, 20, 30, 40, 50}},
                    NumberFirst{"Apartment", &lookup::TfrmFiz::EditNkv, "12345", {5, 10, 15, 20, 25}}),
    [](const testing::TestParamInfo<NumberFirst>& info) { return std::string(info.param.name); });

// After 123 the key has three groups of 15, 45 characters in all. The fourth digit keeps the first
// 35, which end in 00123, and puts 01234 and ten zeros behind them.
TEST(AddressSearch, HouseNumbersOnTheEmptyKeyKeepTheFirstThirtyFiveCharactersOnceLongEnough) {
    LookupWindow window(smallCity());
    window.show();
    window.clickMode(2);
    window.type(window->EditNdom, "1234");
    const std::string tens(10, '0');
    EXPECT_EQ(key(), ("00001" + tens + "00012" + tens + "00123").substr(0, 35) + "01234" + tens);
}

// House and apartment hold text and the building does not, so clearing the numbers gives two
// searches and the empty street a third. All three land on 100008, АПТЕКАРСКАЯ 1, the first in
// address order.
TEST(AddressSearch, EmptyingTheStreetResetsTheKeyEmptiesTheNumbersAndGoesToTheFirstAddress) {
    LookupWindow window(leninStreet());
    window.show();
    window.clickMode(2);
    window.type(window->EditNul, "ЛЕНИНА");
    window.type(window->EditNdom, "12");
    window.type(window->EditNkv, "7");
    TableSearches searches(window.form());
    // Selecting everything first makes the deletion a single change. Six separate Backspaces would
    // search after each letter.
    window.key(window->EditNul, Qt::Key_A, Qt::ControlModifier);
    window.key(window->EditNul, Qt::Key_Backspace);
    EXPECT_EQ(key(), resetKey);
    EXPECT_EQ((Names{searches.all()[0].addressKey, searches.all()[1].addressKey}), Names(2, resetKey));
    EXPECT_EQ(searches.landings(), Names(3, "100008"));
    EXPECT_EQ(window->EditNdom->text(), "");
    EXPECT_EQ(window->EditNkv->text(), "");
    EXPECT_EQ(window.listed(), "[100008] 100001 100002");
}

// The three number editors must hold text beforehand: clearing them gives three of the errors and
// the search for the street the fourth. The failed searches do not stop the key from being laid.
TEST(AddressSearch, StreetOnAClosedTableShowsFourErrorsAndStillBuildsTheKey) {
    LookupWindow window(smallCity(), false);
    window.show();
    // No mode was applied at the failed activation: every editor is on show.
    window.type(window->EditNdom, "1");
    window.type(window->EditNdomd, "2");
    window.type(window->EditNkv, "3");
    // Drops the boxes raised so far, so that the four counted next come from the street letter
    // alone.
    window.clearBoxes();
    window.type(window->EditNul, "М");
    EXPECT_EQ(window.boxTexts(), Names(4, closedTable));
    EXPECT_EQ(window->EditNdom->text(), "");
    EXPECT_EQ(window->EditNdomd->text(), "");
    EXPECT_EQ(window->EditNkv->text(), "");
    EXPECT_EQ(key(), sadr("М", "", "", ""));
}

// The index is dropped before the window is shown, so choosing the address mode raises one box and
// the table stays in number order. The street letter is then looked for among the numbers and
// lands on the last of them. The box count stays at 1, so the typing itself must raise no error.
TEST(AddressSearch, WithoutItsTagSearchesInTheOrderTheTableHas) {
    LookupWindow window(smallCity());
    runSql(window.tableFile(), "DROP INDEX IND_ADR");
    window.show();
    window.clickMode(2);
    ASSERT_EQ(window.boxes().size(), 1u);
    TableSearches searches(window.form());
    window.type(window->EditNul, "М");
    ASSERT_EQ(searches.tags(), Names{"IND_NTEL"});
    // Every number sorts before a letter.
    EXPECT_EQ(searches.landings(), Names{"711111"});
    EXPECT_EQ(window.boxes().size(), 1u);
}

}  // namespace
}  // namespace spravka::test
