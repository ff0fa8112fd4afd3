/*
 * Checks the directory table that writeDemoDirectory leaves on disk: its schema, its rows and its
 * handling of what is already there. The DemoDirectoryFile tests share one table of smallCount
 * rows made with seed 1; it is written and read into memory before the first of them runs, so they
 * must not change it. The rows are held as UTF-8 and are turned back into code-page text with
 * ansi() where a column width matters. The DemoDirectoryWriting tests write into temporary
 * directories of their own, because they vary the seed, the count or the starting state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StoredSubscribers.h"
#include "support/SubscriberFile.h"
#include "support/TempDir.h"
#include "system/CodePage.h"
#include "tools/DemoDirectoryFile.h"
#include "tools/DemoDirectoryRefusal.h"
#include "tools/SubscriberSchema.h"

using namespace spravka;
namespace fs = std::filesystem;

namespace {

// Enough rows for the statistical tests: the bounds on organisations become 200 and 400, and more
// than 150 different surnames must turn up among the people.
constexpr std::size_t smallCount = 2000;

// Lists subdirectories as well as files, without descending. The names are sorted because
// directory_iterator promises no order and the callers compare whole lists.
std::vector<std::string> fileNamesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ansi(const std::string& utf8) {
    return system::ansiFromUtf8(utf8);
}

// Without a space rfind returns npos, and npos + 1 wraps to 0, so a single word comes back whole.
std::string lastWord(const std::string& text) {
    return text.substr(text.rfind(' ') + 1);
}

// The size test has to come first: for a text shorter than the ending the subtraction would wrap
// round and compare would throw.
bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Judges by the shape of the name alone: exactly two spaces, so three words, with the last ending
// like a patronymic. "ИВАНОВ ИВАН ИЛЬИЧ" passes through "ИЧ". The endings are compared byte by
// byte, so only upper case matches.
bool isPerson(const test::Subscriber& s) {
    const std::string patronymic = lastWord(s.vlad);
    return std::count(s.vlad.begin(), s.vlad.end(), ' ') == 2 &&
           (endsWith(patronymic, "ВИЧ") || endsWith(patronymic, "ВНА") || endsWith(patronymic, "ИЧ") ||
            endsWith(patronymic, "ИЧНА"));
}

// One directory of the default seed, written once for the tests that only read it.
class DemoDirectoryFile : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The directory has to exist first, because table() dereferences directory_; the table has
        // to be written before its rows are read.
        directory_ = new test::TempDir;
        tools::writeDemoDirectory(directory_->path(), smallCount, 1);
        subscribers_ = new std::vector<test::Subscriber>(test::storedSubscribers(table()));
    }
    static void TearDownTestSuite() {
        delete subscribers_;
        delete directory_;
    }

    static fs::path table() { return *directory_ / "abon.adt"; }
    static const std::vector<test::Subscriber>& subscribers() { return *subscribers_; }

private:
    // Static, since googletest builds a new fixture object for each test and ordinary members
    // would not last from one test to the next.
    static test::TempDir* directory_;
    static std::vector<test::Subscriber>* subscribers_;
};

test::TempDir* DemoDirectoryFile::directory_ = nullptr;
std::vector<test::Subscriber>* DemoDirectoryFile::subscribers_ = nullptr;

}  // namespace

TEST_F(DemoDirectoryFile, HoldsTheRequestedNumberOfSubscribers) {
    EXPECT_EQ(subscribers().size(), smallCount);
}

TEST_F(DemoDirectoryFile, IsTheTableTheProgramExpectsWithItsFourTags) {
    // sqlite_master keeps the text of the CREATE TABLE statement, so this compares the whole
    // definition, and a second table would fail it too.
    EXPECT_EQ(test::querySql(table(), "SELECT sql FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{tools::subscriberTableSql});
    // An index that SQLite makes by itself for a UNIQUE constraint would also be listed here and
    // break the comparison.
    EXPECT_EQ(test::querySql(table(), "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"),
              (std::vector<std::string>{"IND_ADR", "IND_FAM", "IND_NTEL", "IND_VLAD"}));
    // WAL mode is recorded in the file itself, so a table written that way would answer "wal" even
    // on a new connection.
    EXPECT_EQ(test::querySql(table(), "PRAGMA journal_mode"), std::vector<std::string>{"delete"});
    EXPECT_EQ(test::querySql(table(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

// A journal or temporary file left behind by the writer would appear as a second name.
TEST_F(DemoDirectoryFile, LeavesNothingButTheTableInTheDirectory) {
    EXPECT_EQ(fileNamesIn(table().parent_path()), std::vector<std::string>{"abon.adt"});
}

TEST_F(DemoDirectoryFile, TelephonesAreUniqueSixOrSevenDigitNumbersInNoOrder) {
    std::set<std::string> seen;
    bool inOrder = true;
    for (std::size_t i = 0; i < subscribers().size(); ++i) {
        const std::string& ntel = subscribers()[i].ntel;
        SCOPED_TRACE(ntel);
        EXPECT_TRUE(ntel.size() == 6 || ntel.size() == 7);
        EXPECT_TRUE(std::all_of(ntel.begin(), ntel.end(), [](char c) { return c >= '0' && c <= '9'; }));
        EXPECT_NE(ntel[0], '0');
        EXPECT_TRUE(seen.insert(ntel).second) << "repeated";
        // Compared as numbers, because as text "1000000" sorts before "999999". One descending
        // pair of neighbours is enough to clear inOrder.
        if (i > 0 && std::stoul(subscribers()[i - 1].ntel) > std::stoul(ntel)) inOrder = false;
    }
    EXPECT_FALSE(inOrder);
}

TEST_F(DemoDirectoryFile, EveryValueFitsItsWidthInTheCodePageWithoutTrailingBlanks) {
    for (const test::Subscriber& s : subscribers()) {
        // The widths limit the code-page text, not the UTF-8 text, in which 30 Cyrillic letters
        // already take 60 bytes.
        const std::pair<const std::string*, std::size_t> columns[] = {
            {&s.ntel, 20}, {&s.vlad, 80}, {&s.adr, 120}, {&s.sadr, 50},  {&s.ul, 35},
            {&s.dom, 5},   {&s.kor, 5},   {&s.kv, 5},    {&s.place, 60},
        };
        for (const auto& [value, width] : columns) {
            SCOPED_TRACE(*value);
            const std::string inCodePage = ansi(*value);
            EXPECT_LE(inCodePage.size(), width);
            // A character lost on the way into the code page does not come back, so the round trip
            // then gives a different string.
            EXPECT_EQ(system::utf8FromAnsi(inCodePage), *value) << "a character outside the code page";
            EXPECT_FALSE(!value->empty() && value->back() == ' ');
        }
        // kor and kv may be empty. ntel and sadr are not listed because their own tests fix their
        // lengths.
        EXPECT_FALSE(s.vlad.empty() || s.adr.empty() || s.ul.empty() || s.dom.empty() || s.place.empty());
    }
}

TEST_F(DemoDirectoryFile, AddressKeyIsStreetHouseBuildingAndApartmentInTheirPlaces) {
    // Pads with zeros on the left to five bytes: "12" becomes "00012" and an empty value "00000".
    // The value must not be longer than five bytes, or the subtraction wraps round.
    auto numberField = [](const std::string& number) { return std::string(5 - number.size(), '0') + number; };
    for (const test::Subscriber& s : subscribers()) {
        SCOPED_TRACE(s.adr);
        std::string street = ansi(s.ul);
        // Padding is done on code-page bytes so that the house starts at byte 35 whatever the
        // street. The key is then 35 + 3 * 5 = 50 bytes, the full width of SADR.
        street.resize(35, ' ');
        const std::string key = street + numberField(ansi(s.dom)) + numberField(ansi(s.kor)) + numberField(ansi(s.kv));
        EXPECT_EQ(ansi(s.sadr), key);
    }
}

TEST_F(DemoDirectoryFile, PrintedAddressShowsTheSameHouse) {
    for (const test::Subscriber& s : subscribers()) {
        SCOPED_TRACE(s.adr);
        EXPECT_NE(s.adr.find(" " + s.ul + ", д. " + s.dom), std::string::npos);
        // The building part has to be present exactly when kor is filled.
        EXPECT_EQ(s.adr.find(", корп. ") != std::string::npos, !s.kor.empty());
        if (!s.kor.empty()) {
            EXPECT_NE(s.adr.find(", корп. " + s.kor), std::string::npos);
        }
        if (s.kv.empty()) {
            EXPECT_EQ(s.adr.find(", кв. "), std::string::npos);
        } else {
            // The apartment comes last, so it is compared with the end of the address: a kv of "1"
            // does not pass for a printed "кв. 12".
            EXPECT_TRUE(endsWith(s.adr, ", кв. " + s.kv));
        }
    }
}

TEST_F(DemoDirectoryFile, OwnersAreMostlyPeopleAndSomeOrganisations) {
    std::size_t people = 0;
    std::size_t organisationsWithApartment = 0;
    for (const test::Subscriber& s : subscribers()) {
        if (isPerson(s))
            ++people;
        else if (!s.kv.empty())
            ++organisationsWithApartment;
    }
    const std::size_t organisations = subscribers().size() - people;
    // With 2000 rows the bounds are 200 and 400, both excluded. Multiplying before dividing keeps
    // the integer arithmetic exact.
    EXPECT_GT(organisations, subscribers().size() * 10 / 100);
    EXPECT_LT(organisations, subscribers().size() * 20 / 100);
    EXPECT_EQ(organisationsWithApartment, 0u);
}

TEST_F(DemoDirectoryFile, CommonSurnamesRepeatAmongManyDifferentOnes) {
    std::map<std::string, int> surnames;
    // isPerson guarantees a space, so the surname is the text before the first one. Male and
    // female forms, such as ИВАНОВ and ИВАНОВА, are counted apart.
    for (const test::Subscriber& s : subscribers())
        if (isPerson(s)) ++surnames[s.vlad.substr(0, s.vlad.find(' '))];
    int mostCommon = 0;
    for (const auto& [surname, count] : surnames)
        mostCommon = std::max(mostCommon, count);
    EXPECT_GT(surnames.size(), 150u);
    EXPECT_GE(mostCommon, 15);
}

TEST(DemoDirectoryWriting, TheSameSeedGivesTheSameRowsAndAnotherSeedOthers) {
    test::TempDir first, second, third;
    tools::writeDemoDirectory(first.path(), 500, 42);
    tools::writeDemoDirectory(second.path(), 500, 42);
    tools::writeDemoDirectory(third.path(), 500, 43);
    const std::vector<test::Subscriber> rows = test::storedSubscribers(first / "abon.adt");
    const std::vector<test::Subscriber> again = test::storedSubscribers(second / "abon.adt");
    const std::vector<test::Subscriber> other = test::storedSubscribers(third / "abon.adt");
    // Compares the nine columns that storedSubscribers fills; a column added there has to be added
    // here to be covered.
    auto same = [](const test::Subscriber& a, const test::Subscriber& b) {
        return a.ntel == b.ntel && a.vlad == b.vlad && a.adr == b.adr && a.sadr == b.sadr && a.ul == b.ul &&
               a.dom == b.dom && a.kor == b.kor && a.kv == b.kv && a.place == b.place;
    };
    // Must stop the test on a mismatch: this form of std::equal takes no end for the second range
    // and would read past a shorter one.
    ASSERT_EQ(again.size(), rows.size());
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), again.begin(), same));
    // Goes further than the rows: the files must match as well, so nothing that varies between
    // runs, such as the time, may be stored in them.
    EXPECT_EQ(test::fileChecksum(first / "abon.adt"), test::fileChecksum(second / "abon.adt"));
    ASSERT_EQ(other.size(), rows.size());
    EXPECT_FALSE(std::equal(rows.begin(), rows.end(), other.begin(), same));
}

// Zero is a valid count: the table and its four indexes are still created.
TEST(DemoDirectoryWriting, NoSubscribersGiveAnEmptyTableWithItsTags) {
    test::TempDir directory;
    tools::writeDemoDirectory(directory.path(), 0, 1);
    EXPECT_EQ(test::querySql(directory / "abon.adt", "SELECT count(*) FROM abon"), std::vector<std::string>{"0"});
    EXPECT_EQ(test::querySql(directory / "abon.adt", "SELECT count(*) FROM sqlite_master WHERE type = 'index'"),
              std::vector<std::string>{"4"});
}

TEST(DemoDirectoryWriting, CreatesTheDirectoryWhenItIsMissing) {
    test::TempDir temp;
    tools::writeDemoDirectory(temp / "DBphone", 10, 1);
    EXPECT_EQ(test::storedSubscribers(temp / "DBphone" / "abon.adt").size(), 10u);
}

TEST(DemoDirectoryWriting, RefusesToReplaceAnExistingTable) {
    test::TempDir directory;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // writer runs. It is no SQLite file, and it must be refused all the same.
    std::ofstream(directory / "abon.adt") << "someone's table";
    EXPECT_THROW(tools::writeDemoDirectory(directory.path(), 10, 1), tools::DemoDirectoryRefusal);
    std::ifstream kept(directory / "abon.adt");
    // The empty braces make a default iterator, which marks the end of the stream.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone's table");
    EXPECT_EQ(fileNamesIn(directory.path()), std::vector<std::string>{"abon.adt"});
}
