/*
 * Checks the lists of names, surnames and streets, and the rule that derives a woman's surname
 * from a man's. The lists hold code-page text: literals are converted with ansi() before they are
 * compared, and the size of a street name can be held directly against its column width.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "system/CodePage.h"
#include "tools/CityStreets.h"
#include "tools/PersonNames.h"

using namespace spravka;

namespace {

std::string ansi(const char* utf8) {
    return system::ansiFromUtf8(utf8);
}

// The key function picks the text to compare from each item. The second part of insert's result is
// false for a key already seen, which ends the search at the first repeat.
template <typename List, typename Key>
bool hasNoRepeats(const List& list, Key key) {
    std::set<std::string> seen;
    for (const auto& item : list)
        if (!seen.insert(key(item)).second) return false;
    return true;
}

}  // namespace

TEST(PersonNames, WomenTakeTheFemaleFormOfTheSurname) {
    struct Case {
        const char* male;
        const char* female;
    };
    // Endings such as -ОВ, -ЕВ and -ИН gain an А, -ИЙ, -ЫЙ and -ОЙ turn into -АЯ, and the rest
    // stay. Hyphenated surnames change part by part: in СЕМЁНОВ-ТЯН-ШАНСКИЙ the outer parts change
    // and ТЯН does not.
    const Case cases[] = {
        {"ИВАНОВ", "ИВАНОВА"},
        {"ЗАЙЦЕВ", "ЗАЙЦЕВА"},
        {"КОВАЛЁВ", "КОВАЛЁВА"},
        {"ИЛЬИН", "ИЛЬИНА"},
        {"ВЫСОЦКИЙ", "ВЫСОЦКАЯ"},
        {"ВИШНЕВСКИЙ", "ВИШНЕВСКАЯ"},
        {"ТОЛСТОЙ", "ТОЛСТАЯ"},
        {"БЕЛЫЙ", "БЕЛАЯ"},
        {"ШЕВЧЕНКО", "ШЕВЧЕНКО"},
        {"КОВАЛЬЧУК", "КОВАЛЬЧУК"},
        {"ЛУКАШЕВИЧ", "ЛУКАШЕВИЧ"},
        {"Д'АРТАНЬЯН", "Д'АРТАНЬЯН"},
        {"РИМСКИЙ-КОРСАКОВ", "РИМСКАЯ-КОРСАКОВА"},
        {"МАМИН-СИБИРЯК", "МАМИНА-СИБИРЯК"},
        {"СЕМЁНОВ-ТЯН-ШАНСКИЙ", "СЕМЁНОВА-ТЯН-ШАНСКАЯ"},
        {"БОНЧ-БРУЕВИЧ", "БОНЧ-БРУЕВИЧ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.male);
        EXPECT_EQ(tools::femaleSurname(ansi(c.male)), ansi(c.female));
    }
}

TEST(PersonNames, NoNameIsListedTwice) {
    auto itself = [](const AnsiString& name) { return name; };
    // Both lists are joined in one copy, so that a surname found once in each also counts as a
    // repeat.
    std::vector<AnsiString> allSurnames = tools::surnames();
    allSurnames.insert(allSurnames.end(), tools::rareSurnames().begin(), tools::rareSurnames().end());
    EXPECT_TRUE(hasNoRepeats(allSurnames, itself));
    EXPECT_TRUE(hasNoRepeats(tools::femaleNames(), itself));
    EXPECT_TRUE(hasNoRepeats(tools::maleNames(), [](const tools::MaleName& name) { return name.name; }));
}

TEST(PersonNames, RareSurnamesHoldApostrophesAndHyphens) {
    bool apostrophe = false, hyphen = false;
    for (const AnsiString& surname : tools::rareSurnames()) {
        apostrophe = apostrophe || surname.find('\'') != AnsiString::npos;
        hyphen = hyphen || surname.find('-') != AnsiString::npos;
    }
    EXPECT_TRUE(apostrophe);
    EXPECT_TRUE(hyphen);
}

TEST(CityStreets, NamesAreUniqueAndFitTheStreetColumn) {
    EXPECT_TRUE(hasNoRepeats(tools::cityStreets(), [](const tools::Street& street) { return street.name; }));
    bool fillsTheColumn = false;
    for (const tools::Street& street : tools::cityStreets()) {
        SCOPED_TRACE(system::utf8FromAnsi(street.name));
        EXPECT_LE(street.name.size(), 35u);
        EXPECT_GE(street.lastHouse, 1);
        EXPECT_LE(street.lastHouse, 200);
        // The cast turns a negative district into a huge number, so this one comparison checks
        // both ends of the range.
        EXPECT_LT(std::size_t(street.district), tools::cityDistricts().size());
        fillsTheColumn = fillsTheColumn || street.name.size() == 35;
    }
    EXPECT_TRUE(fillsTheColumn) << "one street as long as the column, to show the key without padding";
}
