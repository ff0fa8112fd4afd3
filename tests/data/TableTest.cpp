/*
 * Runs data::Table against small abon.adt files, which are SQLite databases, and checks opening,
 * ordering by tag, searching, moving and deleting. OpenTable writes the file, describes the table
 * and attaches a link that gives it a window of three rows; shown() turns that window into one
 * line of text, which most position checks compare. A test that needs a special file constructs
 * OpenTable with open = false, changes the file and then opens the table. The search and walking
 * tests repeat on three ways of storing the same values, and the results must be equal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "data/BrowsedTable.h"
#include "data/DataSource.h"
#include "data/DatabaseError.h"
#include "data/Table.h"
#include "support/RecordingLink.h"
#include "support/SubscriberFile.h"
#include "support/TempDir.h"
#include "system/CodePage.h"

using namespace spravka;
using spravka::test::subscriber;

namespace {

// The subscribers in file order, which is not the order of any tag.
std::vector<test::Subscriber> city() {
    // The number after the street is filled with zeros, so text order is also number order: ЛЕНИНА
    // 00003 comes before ЛЕНИНА 00012.
    return {subscriber("300300", "СИДОРОВ ПЁТР", "ЛЕНИНА                             00012000000000"),
            subscriber("100100", "ИВАНОВ ИВАН", "МИРА                               00001000000000"),
            subscriber("200200", "ПЕТРОВ ОЛЕГ", "ЛЕНИНА                             00003000000000"),
            subscriber("400400", "ИВАНОВА ОЛЬГА", "САДОВАЯ                            00005000000000"),
            subscriber("500500", "Д'АРТАНЬЯН ШАРЛЬ", "МИРА                               00002000000000")};
}

// The directory is derived from temp and the link is built on source, so the order of the members
// matters. They are destroyed in reverse, with the temporary directory last.
struct OpenTable {
    test::TempDir temp;
    std::filesystem::path directory = temp / "DBphone";
    data::Table table{"tblLico"};
    data::DataSource source;
    test::RecordingLink list{source, 3};

    // Pass open = false to change the file or its rights before the table sees it; the test then
    // calls table.open() itself.
    explicit OpenTable(const std::vector<test::Subscriber>& subscribers = city(), bool open = true) {
        test::writeSubscriberFile(directory, subscribers);
        test::describeAsTheWindowDoes(table, directory);
        source.setDataSet(&table);
        if (open) table.open();
    }
    std::filesystem::path file() const { return directory / "abon.adt"; }

    // The window's telephone numbers, the current one in brackets (a padded number without its blanks).
    std::string shown() const {
        std::string out;
        for (int i = 0; i < int(table.window().size()); ++i) {
            std::string ntel = table.window()[std::size_t(i)].values[0];
            // For an empty or all-blank number find_last_not_of returns npos, and npos + 1 is 0,
            // so the whole text is erased. Such a record shows as "[]" when current and as nothing
            // between two blanks otherwise.
            ntel.erase(ntel.find_last_not_of(' ') + 1);
            if (i) out += ' ';
            out += i == table.current() ? "[" + ntel + "]" : ntel;
        }
        return out;
    }
};

// The same subscribers as the program's own files store them, and as fixed-width files of other programs may.
struct Storage {
    const char* name;
    const char* paddedCollation;  // the columns' collation when the values are padded; none: stored as written
};

void PrintTo(const Storage& storage, std::ostream* out) {
    *out << storage.name;
}

// The null pointer and the empty string differ: null leaves the values as written, while "" pads
// them and names no collation.
const Storage storages[] = {{"AsWritten", nullptr}, {"PaddedBinary", ""}, {"PaddedNocase", "NOCASE"}};

// The city in `storage`, with `sql` run on it first, opened.
void openStored(OpenTable& t, const Storage& storage, const std::string& sql = "") {
    // The SQL runs before the padding, so that rows it inserts are stored in the same way as the
    // others. The open comes last and sees the finished file.
    if (!sql.empty()) test::runSql(t.file(), sql);
    if (storage.paddedCollation) test::storePadded(t.file(), storage.paddedCollation);
    t.table.open();
}

// The same case runs once for each storage, and test names must be unique, so both names are
// joined, as in TelephonePrefix_PaddedNocase.
template <typename Case>
std::string caseAndStorage(const testing::TestParamInfo<std::tuple<Case, Storage>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

const char* const withoutNumber = "INSERT INTO abon (VLAD) VALUES ('БЕЗ НОМЕРА')";

AnsiString ansi(const std::string& utf8) {
    return system::ansiFromUtf8(utf8);
}

// Returns an empty text when nothing is thrown, so comparing the result with a message also fails
// if the action unexpectedly succeeds.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(SubscriberTable, OpensOnTheFirstRecordInTelephoneOrderWhateverTheFileOrder) {
    OpenTable t;
    EXPECT_EQ(t.shown(), "[100100] 200200 300300");
    EXPECT_TRUE(t.table.canModify());
    EXPECT_EQ(t.table.window()[0].values[1], ansi("ИВАНОВ ИВАН"));
}

TEST(SubscriberTable, ReadsTheDefinitionsAnewAtTheOpen) {
    OpenTable t;
    ASSERT_EQ(t.table.fieldDefs().size(), 9u);
    EXPECT_EQ(t.table.fieldDefs()[1].name, "VLAD");
    EXPECT_EQ(t.table.fieldDefs()[1].size, 80);
    // Each tag is written as name=fields, so one comparison covers names, key fields and their
    // order. Two tags may share a key, as IND_VLAD and IND_FAM do.
    std::vector<std::string> tags;
    for (const auto& def : t.table.indexDefs())
        tags.push_back(def.name + "=" + def.fields);
    EXPECT_EQ(tags, (std::vector<std::string>{"IND_NTEL=NTEL", "IND_VLAD=VLAD", "IND_FAM=VLAD", "IND_ADR=SADR"}));
}

TEST(SubscriberTable, AnEmptyTableOpensWithoutRecords) {
    OpenTable t(std::vector<test::Subscriber>{});
    EXPECT_TRUE(t.table.active());
    EXPECT_TRUE(t.table.isEmpty());
    // Without records the table is at its beginning and its end at once, so a loop in either
    // direction stops before its first step.
    EXPECT_TRUE(t.table.bof() && t.table.eof());
}

struct OpenFailure {
    const char* name;
    std::function<void(const std::filesystem::path& file)> damage;
    const char* message;  // what the error says; "*" at the end: its start
};

class SubscriberTableOpenFailures : public testing::TestWithParam<OpenFailure> {};

TEST_P(SubscriberTableOpenFailures, LeaveTheTableClosedAndTheFileAsItWas) {
    const OpenFailure& c = GetParam();
    OpenTable t(city(), false);
    c.damage(t.file());
    // Taken after the damage and before the open, so it shows what the open itself does to the
    // file. A missing file gives an empty text, and the comparison at the end is left out.
    std::string before = std::filesystem::exists(t.file()) ? test::fileChecksum(t.file()) : "";
    std::string message = errorOf([&] { t.table.open(); });
    std::string expected = c.message;
    // With the star only the start has to agree: "tblLico: *" compares nine characters and leaves
    // the engine's own wording open.
    if (expected.back() == '*') {
        EXPECT_EQ(message.substr(0, expected.size() - 1), expected.substr(0, expected.size() - 1)) << message;
    } else {
        EXPECT_EQ(message, expected);
    }
    EXPECT_FALSE(t.table.active());
    if (!before.empty()) {
        EXPECT_EQ(test::fileChecksum(t.file()), before);
    }
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// To SQLite an empty file is a valid database without tables, so that case reports a missing
// table, while 4096 x characters are no database at all. The field errors name the field object as
// 'Vlad', although the column is written VLAD.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubscriberTableOpenFailures,
    testing::Values(OpenFailure{"NoTableFile", [](auto& file) { std::filesystem::remove(file); },
                                "tblLico: unable to open database file: *"},
                    OpenFailure{"NotADatabase", [](auto& file) { writeBytes(file, std::string(4096, 'x')); },
                                "tblLico: file is not a database"},
                    OpenFailure{"EmptyFile", [](auto& file) { writeBytes(file, ""); }, "tblLico: no such table: abon"},
                    OpenFailure{
                        "Truncated",
                        [](auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
                        "tblLico: *"},
                    OpenFailure{"MissingFieldColumn",
                                [](auto& file) { test::runSql(file, "ALTER TABLE abon RENAME COLUMN VLAD TO OWNER"); },
                                "tblLico: Field 'Vlad' not found"},
                    OpenFailure{"FieldColumnOfAMemoType",
                                [](auto& file) {
                                    // SQLite refuses to drop a column that an index uses, so both
                                    // indexes on VLAD go first. The column then returns as TEXT,
                                    // which the table takes for a memo and not a string.
                                    test::runSql(
                                        file,
                                        "DROP INDEX IND_VLAD; DROP INDEX IND_FAM; ALTER TABLE abon DROP COLUMN VLAD; "
                                        "ALTER TABLE abon ADD COLUMN VLAD TEXT");
                                },
                                "tblLico: Type mismatch for field 'Vlad', expecting: String actual: Memo"},
                    OpenFailure{"MissingTelephoneTag", [](auto& file) { test::runSql(file, "DROP INDEX IND_NTEL"); },
                                "tblLico: no such index: IND_NTEL"}),
    [](const auto& info) { return info.param.name; });

// 300300 is the last by name, so no record can follow it, and the two rows before it fill the
// window.
TEST(SubscriberTable, SelectingATagKeepsTheCurrentRecordAndReadsItsNeighboursInTheNewOrder) {
    OpenTable t;
    t.table.moveBy(2);  // 300300, СИДОРОВ
    t.table.setIndexName("IND_VLAD");
    // By name: Д'АРТАНЬЯН 500500, ИВАНОВ 100100, ИВАНОВА 400400, ПЕТРОВ 200200, СИДОРОВ 300300.
    EXPECT_EQ(t.shown(), "400400 200200 [300300]");
}

class MissingTag : public testing::TestWithParam<bool> {};  // with a blank record pending before the current one

// The tag is refused after a pending blank record has been dropped: the table is back in Browse
// with its old order and current record. The final next() shows that the position still works, as
// it moves on to 400400 by telephone number.
TEST_P(MissingTag, IsAnErrorAndLeavesTheOrderAndTheRecord) {
    OpenTable t;
    t.table.moveBy(2);
    if (GetParam()) t.table.insert();
    // Read after insert(), so only notifications from the failed tag change count. While browsing
    // there must be none.
    const int heard = t.list.changes;
    EXPECT_EQ(errorOf([&] { t.table.setIndexName("IND_NONE"); }), "tblLico: no such index: IND_NONE");
    EXPECT_EQ(t.table.indexName(), "IND_NTEL");
    EXPECT_EQ(t.table.state(), data::DataSetState::Browse);
    EXPECT_EQ(t.shown(), "100100 200200 [300300]");
    EXPECT_EQ(t.list.changes > heard, GetParam()) << "the list hears of the discarded blank record";
    t.table.next();
    EXPECT_EQ(t.shown(), "200200 300300 [400400]");
}

INSTANTIATE_TEST_SUITE_P(SubscriberTable, MissingTag, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterABlankRecord" : "WhileBrowsing"; });

// A closed table has no index list to check the name against, so even an unknown tag is accepted.
TEST(SubscriberTable, AClosedTableOnlyRecordsTheTagName) {
    OpenTable t(city(), false);
    t.table.setIndexName("IND_NONE");
    EXPECT_EQ(t.table.indexName(), "IND_NONE");
}

struct NearestCase {
    const char* name;
    const char* tag;
    std::string text;
    const char* window;
    const char* sql = "";  // run on the file before the open
};

// Each parameter pairs a search with a storage. The expected window belongs to the search alone,
// so padding and collation must not change where it lands.
class NearestKeySearch : public testing::TestWithParam<std::tuple<NearestCase, Storage>> {};

TEST_P(NearestKeySearch, LandsOnTheFirstKeyNotLessThanThePrefix) {
    const auto& [c, storage] = GetParam();
    OpenTable t(city(), false);
    openStored(t, storage, c.sql);
    t.table.setIndexName(c.tag);
    t.table.seekNearest({ansi(c.text)});
    EXPECT_EQ(t.shown(), c.window);
}

// The record found stands in the middle of the window when it has neighbours on both sides. With
// ЛЕНИНА 00004 the key ЛЕНИНА 00003 is less, so the search lands on ЛЕНИНА 00012, which is 300300.
// With "9" no key is large enough and the last record is taken. The long number cut to twenty
// characters is still greater than 200200, so it lands on 300300.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestKeySearch,
    testing::Combine(
        testing::Values(
            NearestCase{"TelephonePrefix", "IND_NTEL", "3", "200200 [300300] 400400"},
            NearestCase{"EmptyTextGoesToTheFirstRecord", "IND_NTEL", "", "[100100] 200200 300300"},
            NearestCase{"AfterEveryKeyGoesToTheLastRecord", "IND_NTEL", "9", "300300 400400 [500500]"},
            NearestCase{"PercentIsAnOrdinaryCharacter", "IND_NTEL", "2%", "100100 [200200] 300300"},
            NearestCase{"OnlyTheFirstTwentyCharactersCount", "IND_NTEL", "20020000000000000000999",
                        "200200 [300300] 400400"},
            NearestCase{"NamePrefix", "IND_VLAD", "ИВАНОВА", "100100 [400400] 200200"},
            NearestCase{"ATrailingBlankIsPartOfThePrefix", "IND_VLAD", "ИВАНОВ ", "500500 [100100] 400400"},
            NearestCase{"ApostropheInAName", "IND_VLAD", "Д'", "[500500] 100100 400400"},
            NearestCase{"AddressKey", "IND_ADR", "ЛЕНИНА                             00004", "200200 [300300] 100100"},
            // A number never written is the empty value, and trailing blanks are no part of a value.
            NearestCase{"EmptyTextReachesARecordWithoutNumber", "IND_NTEL", "", "[] 100100 200200", withoutNumber},
            NearestCase{"BlanksReachARecordWithoutNumber", "IND_NTEL", "   ", "[] 100100 200200", withoutNumber}),
        testing::ValuesIn(storages)),
    caseAndStorage<NearestCase>);

TEST(NearestKeySearch, AnEmptyTableHasNoRecordToLandOn) {
    OpenTable t(std::vector<test::Subscriber>{});
    t.table.seekNearest({ansi("1")});
    EXPECT_TRUE(t.table.isEmpty());
}

TEST(NearestKeySearch, ATagWhoseKeyHasNoFieldObjectFails) {
    OpenTable t;
    // The index is created while the table is open, so the table has to be closed and opened again
    // to learn of it. The tag can then be selected, and it is the search that fails, because UL is
    // a column without a field object.
    test::runSql(t.file(), "CREATE INDEX IND_FAM2 ON abon(UL)");
    t.table.close();
    t.table.open();
    t.table.setIndexName("IND_FAM2");
    EXPECT_EQ(errorOf([&] { t.table.seekNearest({"X"}); }), "tblLico: Field 'UL' not found");
}

TEST(NearestKeySearch, AClosedTableFails) {
    OpenTable t(city(), false);
    EXPECT_EQ(errorOf([&] { t.table.seekNearest({"1"}); }),
              "tblLico: Cannot perform this operation on a closed dataset");
}

// The current tag, IND_NTEL, has one key field, so a second value has nothing to be compared with
// and is refused.
TEST(NearestKeySearch, MoreValuesThanKeyFieldsFail) {
    OpenTable t;
    EXPECT_EQ(errorOf([&] { t.table.seekNearest({"1", "2"}); }), "tblLico: Too many values given for current index");
}

struct ExactCase {
    const char* name;
    std::string text;
    bool found;
    const char* window;
    const char* sql = "";  // run on the file before the open
};

class ExactKeySearch : public testing::TestWithParam<std::tuple<ExactCase, Storage>> {};

// Each case starts from 400400, so a failed search can be told from a successful one by the window
// too: it must return to "300300 [400400] 500500" and not stay at the nearest key.
TEST_P(ExactKeySearch, FindsOnlyTheWholeNumber) {
    const auto& [c, storage] = GetParam();
    OpenTable t(city(), false);
    openStored(t, storage, c.sql);
    t.table.seekNearest({"4"});  // typing has shown 400400
    EXPECT_EQ(t.table.seekExact({c.text}), c.found);
    EXPECT_EQ(t.shown(), c.window);
}

// "20020" would reach 200200 in a nearest search but is not the whole number, so it is not found.
// Trailing blanks do not count and leading ones do. In the long text the tail lies past the
// twentieth character and is cut off. Empty text finds a record only where one has no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactKeySearch,
    testing::Combine(
        testing::Values(ExactCase{"TheNumber", "200200", true, "100100 [200200] 300300"},
                        ExactCase{"WithTrailingBlanks", "200200   ", true, "100100 [200200] 300300"},
                        ExactCase{"WithALeadingBlank", " 200200", false, "300300 [400400] 500500"},
                        ExactCase{"OneDigitLess", "20020", false, "300300 [400400] 500500"},
                        ExactCase{"OneDigitMore", "2002000", false, "300300 [400400] 500500"},
                        ExactCase{"LongerThanTheField", "200200              tail", true, "100100 [200200] 300300"},
                        ExactCase{"Empty", "", false, "300300 [400400] 500500"},
                        ExactCase{"EmptyFindsARecordWithoutNumber", "", true, "[] 100100 200200", withoutNumber},
                        ExactCase{"BlanksFindARecordWithoutNumber", "   ", true, "[] 100100 200200", withoutNumber}),
        testing::ValuesIn(storages)),
    caseAndStorage<ExactCase>);

class StoredSubscribers : public testing::TestWithParam<Storage> {};

TEST_P(StoredSubscribers, AreWalkedInEachTagsOrderAsTheProgramsOwnFileIs) {
    OpenTable t(city(), false);
    openStored(t, GetParam());
    std::vector<std::string> orders;
    for (const char* tag : {"IND_NTEL", "IND_VLAD", "IND_ADR"}) {
        t.table.setIndexName(tag);
        // Walking back inserts each number at the front, so both texts read from first to last and
        // can be compared directly. Taking six characters drops the padding; each number in the
        // city has exactly six.
        std::string forward, backward;
        for (t.table.first(); !t.table.eof(); t.table.next())
            forward += t.table.currentRecord()->values[0].substr(0, 6) + " ";
        for (t.table.last(); !t.table.bof(); t.table.prior())
            backward.insert(0, t.table.currentRecord()->values[0].substr(0, 6) + " ");
        EXPECT_EQ(backward, forward) << tag;
        orders.push_back(forward);
    }
    // By name: Д'АРТАНЬЯН, ИВАНОВ ИВАН, ИВАНОВА, ПЕТРОВ, СИДОРОВ; by address: ЛЕНИНА 3, ЛЕНИНА 12, МИРА 1, МИРА 2,
    // САДОВАЯ.
    EXPECT_EQ(orders,
              (std::vector<std::string>{"100100 200200 300300 400400 500500 ", "500500 100100 400400 200200 300300 ",
                                        "200200 300300 100100 500500 400400 "}));
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSubscribers, testing::ValuesIn(storages),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed exact search normally returns to the record it started from. Here that record, 200200,
// has been deleted through another connection, so the table goes to its last record instead.
TEST(ExactKeySearch, GoesToTheLastRecordWhenTheRememberedOneIsGone) {
    OpenTable t;
    t.table.seekNearest({"2"});
    test::runSql(t.file(), "DELETE FROM abon WHERE NTEL = '200200'");
    EXPECT_FALSE(t.table.seekExact({"999"}));
    EXPECT_EQ(t.shown(), "300300 400400 [500500]");
}

// Both new records have the same empty key, so a position cannot rest on the key alone: Y must be
// reachable after X, and a search for the empty key must land on X, the first of the two. The
// order is X, Y, 100100, 200200, so three steps forward reach 200200 and three back return to X.
TEST(SubscriberTable, RecordsWhoseKeyWasNeverWrittenComeFirstAndAreReachedEveryWay) {
    OpenTable t(city(), false);
    test::runSql(t.file(), "INSERT INTO abon (VLAD) VALUES ('X'); INSERT INTO abon (VLAD) VALUES ('Y')");
    t.table.open();
    EXPECT_EQ(t.shown(), "[]  100100");  // X and Y have no number
    ASSERT_EQ(t.table.window().size(), 3u);
    EXPECT_EQ(t.table.window()[1].values[1], "Y");
    t.table.moveBy(3);
    EXPECT_EQ(t.shown(), " 100100 [200200]");
    t.table.moveBy(-3);
    EXPECT_EQ(t.table.currentRecord()->values[1], "X");
    t.table.last();
    t.table.seekNearest({""});
    EXPECT_EQ(t.table.currentRecord()->values[1], "X");
    t.table.seekNearest({"1"});
    EXPECT_EQ(t.shown(), " [100100] 200200");
    EXPECT_TRUE(t.table.seekExact({""}));
    EXPECT_EQ(t.table.currentRecord()->values[1], "X");
}

// The record after the deleted one becomes current. The file is read through a separate call while
// the table is still open, so the row must be gone without a close or a further step.
TEST(DeletingSubscribers, RemovesTheRowFromTheFileAtOnce) {
    OpenTable t;
    t.table.next();
    t.table.deleteRecord();
    EXPECT_EQ(t.shown(), "100100 [300300] 400400");
    EXPECT_EQ(test::querySql(t.file(), "SELECT count(*) FROM abon WHERE NTEL = '200200'"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(test::querySql(t.file(), "SELECT count(*) FROM abon"), std::vector<std::string>{"4"});
}

TEST(DeletingSubscribers, AReadOnlyFileOpensButCannotBeModified) {
    // File permissions do not hold root back, so the file would stay writable and the test would
    // prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes any file";
    OpenTable t(city(), false);
    // Replaces the permission bits, leaving only reading for the owner. It has to come before the
    // open, where the table meets the file for the first time.
    std::filesystem::permissions(t.file(), std::filesystem::perms::owner_read);
    t.table.open();
    EXPECT_FALSE(t.table.canModify());
}

TEST(SubscriberTable, ValuesLongerThanTheirFieldAreCutAndInvalidTextShowsAsQuestionMarks) {
    // SQLite does not enforce a declared width, so the file really holds 100 characters and the
    // cut to 80 happens on reading.
    OpenTable t({subscriber("100", std::string(100, 'A'))}, false);
    // The cast stores the bytes unchecked. 41 and 42 are A and B, while FF cannot occur in UTF-8,
    // so just that byte becomes a question mark and its neighbours stay.
    test::runSql(t.file(), "UPDATE abon SET PLACE = CAST(x'41FF42' AS TEXT)");
    t.table.open();
    EXPECT_EQ(t.table.window()[0].values[1], std::string(80, 'A'));
    EXPECT_EQ(t.table.window()[0].values[4], "A?B");
}
