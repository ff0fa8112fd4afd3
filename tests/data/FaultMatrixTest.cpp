/*
 * Damages a subscriber database in one way per case and checks what opening, walking, deleting and
 * querying then report. The parent process builds a sound file, applies the fault and takes a
 * checksum; a child process performs the actions and sends back four lines, which the parent
 * compares with the expected ones. Unless the delete succeeded, the file must still have the
 * checksum it had after the fault. Two further tests cover a tag selection that fails on a damaged
 * index, and text columns holding values of unexpected length, encoding or type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/BrowsedTable.h"
#include "data/ChildProcess.h"
#include "data/Field.h"
#include "data/Query.h"
#include "support/TempDir.h"

using namespace spravka;
namespace fs = std::filesystem;

namespace {

// Enough subscribers that the table and each tag take many pages, so that damage can hit one page of them.
std::vector<test::Subscriber> manySubscribers() {
    std::vector<test::Subscriber> out;
    for (int i = 0; i < 400; ++i) {
        // Gives distinct six-digit numbers out of sequence: 7919 shares no factor with 900000, so
        // no two of the 400 remainders are equal. For i = 114 the product 902766 wraps to 2766 and
        // the number is 102766. Equal lengths make text order and numeric order agree.
        std::string number = std::to_string(100000 + (i * 7919) % 900000);
        std::string street = "STREET " + std::to_string(i % 37);
        // The street is padded to 35 characters so that the digits after it start at a fixed
        // position; "STREET 36" gets 26 blanks.
        out.push_back(test::subscriber(number, "АБОНЕНТ НОМЕР " + std::to_string(i),
                                       street + std::string(35 - street.size(), ' ') + "000010000000000"));
    }
    return out;
}

void writeBytes(const fs::path& file, const std::string& bytes, std::uintmax_t at = 0) {
    // Opening for both reading and writing keeps the rest of the file, where writing alone would
    // empty it; the file must already exist. An offset of 100 passes over SQLite's file header, so
    // the file still counts as a database while its schema page is damaged.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(std::streamoff(at));
    out << bytes;
}

int pageSize(const fs::path& file) {
    return std::stoi(test::querySql(file, "PRAGMA page_size").at(0));
}

// Fills a page with zeros, as a disk that lost a sector's write would.
void zeroPage(const fs::path& file, int page) {
    // SQLite numbers pages from 1, so with a page size of 4096, page 3 covers bytes 8192 to 12287.
    // The size has to be asked before the write, while the file can still answer.
    int size = pageSize(file);
    writeBytes(file, std::string(std::size_t(size), '\0'), std::uintmax_t(page - 1) * std::uintmax_t(size));
}

// Works for a table and an index alike, since sqlite_master lists the root page of both. The name
// is pasted into the SQL as it is, so it must not contain a quote.
int rootPageOf(const fs::path& file, const std::string& name) {
    return std::stoi(test::querySql(file, "SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").at(0));
}

// What the user's actions give on a directory, as the lines of one report.
struct Outcome {
    std::string walk;    // opening the table and walking every record in each tag's order
    std::string access;  // "writable", "read-only" or "closed" once opened
    std::string remove;  // Ctrl+Delete on the first record, and the number of rows left when it succeeds
    std::string query;   // a pattern query listing every record
};

// The table file as the directory spells its name.
fs::path tableFileIn(const fs::path& directory) {
    // With an error code, a directory that cannot be listed yields an empty loop instead of an
    // exception, and the lower-case name below is used. The case of the unlistable directory
    // depends on this for its row count.
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, unreadable))
        if (data::upperName(entry.path().filename().string()) == "ABON.ADT") return entry.path();
    return directory / "abon.adt";
}

// The steps build on each other: the walk opens the table, and the delete uses whatever state the
// walk left behind. Each step's failure becomes text, so the later steps still run and are
// reported.
Outcome actOn(const fs::path& directory) {
    Outcome outcome;
    test::BrowsedTable browsed(directory);
    data::Table& table = browsed.table;
    outcome.walk = test::outcomeOf([&] {
        table.open();
        // IND_ADR comes last, so a damaged page in that index stops the walk only after the other
        // three orders have been walked in full.
        for (const char* tag : {"IND_NTEL", "IND_VLAD", "IND_FAM", "IND_ADR"}) {
            table.setIndexName(tag);
            for (table.first(); !table.eof(); table.next()) {
            }
        }
    });
    outcome.access = !table.active() ? "closed" : table.canModify() ? "writable" : "read-only";
    outcome.remove = test::outcomeOf([&] {
        table.first();
        table.deleteRecord();
    });
    // The count comes from a separate query on the file rather than from the table object, so it
    // shows what was really stored: 400 rows less one gives 399.
    if (outcome.remove == "ok")
        outcome.remove += ", " + test::querySql(tableFileIn(directory), "SELECT count(*) FROM abon").at(0) + " left";
    // The query gets the directory itself and does not go through the table, so it can succeed
    // where the table stayed closed, as with the three hidden rowid names.
    data::Query query("qryPhone");
    query.setDatabaseName(directory.string());
    outcome.query = test::outcomeOf([&] {
        query.addSql("SELECT * FROM ABON");
        query.addSql("WHERE NTEL LIKE '%'");
        query.open();
        query.last();
    });
    return outcome;
}

struct Fault {
    const char* name;
    // Runs in the parent, on a sound and fully accessible directory, before the checksum is taken
    // and the child starts.
    std::function<void(const fs::path& directory)> cause;
    bool asOrdinaryUser;  // permission bits do not bind root
    Outcome expected;     // "<dir>" stands for the database directory
};

// GoogleTest finds this overload through the argument's type and prints the case by name;
// otherwise it would dump the bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// Replaces the first "<dir>" only, 5 being its length, and returns a text without it unchanged.
// The expected texts need this because the temporary directory differs on each run.
std::string withDirectory(std::string text, const fs::path& directory) {
    std::size_t at = text.find("<dir>");
    if (at != std::string::npos) text.replace(at, 5, directory.string());
    return text;
}

class FaultyDirectory : public testing::TestWithParam<Fault> {};

TEST_P(FaultyDirectory, EndsInAClearErrorAndLeavesTheFileAsItWas) {
    const Fault& fault = GetParam();
    test::TempDir temp;
    fs::path directory = temp / "DBphone";
    test::writeSubscriberFile(directory, manySubscribers());
    fs::path file = directory / "abon.adt";
    // An ordinary user must reach the folder to meet the fault the test puts there.
    fs::permissions(temp.path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(directory, fs::perms::all, fs::perm_options::add);
    fs::permissions(file, fs::perms::all, fs::perm_options::add);
    fault.cause(directory);
    // Taken after the fault, so the comparison at the end is with the damaged file, not the sound
    // one. It stays empty when no file has this exact name, as after a rename to capitals, and the
    // comparison is then skipped.
    std::string before = fs::exists(file) ? test::fileChecksum(file) : "";

    // A process of its own: it may become another user, and its engine state dies with it.
    test::ChildProcess child([&](test::ChildProcess::Channel& channel) {
        // The change of user must come before the first access to the directory, or the permission
        // bits would be tested with the wrong rights.
        if (fault.asOrdinaryUser && !test::becomeUnprivileged()) {
            channel.report("cannot become an ordinary user");
            return;
        }
        Outcome outcome = actOn(directory);
        // The parent reads the lines by position, so this order must match the order of the fields
        // in Outcome.
        for (const std::string* line : {&outcome.walk, &outcome.access, &outcome.remove, &outcome.query})
            channel.report(*line);
    });
    // The first line is either the result of the walk or the notice that the user could not be
    // changed, which skips the case rather than failing it.
    std::optional<std::string> first = child.nextReport();
    ASSERT_TRUE(first);
    if (*first == "cannot become an ordinary user") GTEST_SKIP() << *first;
    // Braces evaluate their items from left to right, so the three calls fill access, remove and
    // query in the order of sending; a plain function call would not guarantee that. A child that
    // ends early leaves empty strings, which match no expected text.
    Outcome got{*first, child.nextReport().value_or(""), child.nextReport().value_or(""),
                child.nextReport().value_or("")};
    EXPECT_EQ(child.wait(), 0);

    EXPECT_EQ(got.walk, withDirectory(fault.expected.walk, directory));
    EXPECT_EQ(got.access, fault.expected.access);
    EXPECT_EQ(got.remove, withDirectory(fault.expected.remove, directory));
    EXPECT_EQ(got.query, withDirectory(fault.expected.query, directory));
    std::error_code gone;
    // Gives the owner back the access that a fault took away, so that the file can be read for its
    // checksum. The error code absorbs the failure when the fault removed the directory.
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add, gone);
    // Tests for a leading "ok": after "ok, 399 left" the file has rightly changed, so only a
    // refused or failed delete must leave it identical.
    if (!before.empty() && got.remove.rfind("ok", 0) != 0) {
        EXPECT_EQ(test::fileChecksum(file), before);
    }
}

const char* const closedTable = "tblLico: Cannot perform this operation on a closed dataset";
const char* const malformed = "database disk image is malformed";

// The four expected texts stand in the order walk, access, remove, query. A table that failed to
// open gives "closed", and its delete then reports the closed dataset instead of the original
// fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaultyDirectory,
    testing::Values(
        Fault{"Sound", [](const fs::path&) {}, false, {"ok", "writable", "ok, 399 left", "ok"}},
        // Exports often carry a column ROWID of their own; here every seventh row shares each value.
        Fault{"ColumnNamedRowid",
              [](const fs::path& directory) {
                  // The new column hides SQLite's own rowid under that name, while _rowid_ still
                  // reaches it. Deleting by the column's value would take some 57 rows at once, so
                  // "399 left" proves that the record was addressed by its real id.
                  test::runSql(directory / "abon.adt",
                               "ALTER TABLE abon ADD COLUMN ROWID INTEGER; UPDATE abon SET ROWID = _rowid_ % 7");
              },
              false,
              {"ok", "writable", "ok, 399 left", "ok"}},
        Fault{"ColumnsNamedRowidAndRowid_",
              [](const fs::path& directory) {
                  // Column names ignore case, so only oid still reaches the real row id here.
                  test::runSql(
                      directory / "abon.adt",
                      "ALTER TABLE abon ADD COLUMN rowid INTEGER; ALTER TABLE abon ADD COLUMN _ROWID_ INTEGER; "
                      "UPDATE abon SET rowid = oid % 7, _ROWID_ = oid % 5");
              },
              false,
              {"ok", "writable", "ok, 399 left", "ok"}},
        Fault{"ColumnsNamedRowidRowid_AndOid",
              [](const fs::path& directory) {
                  // With all three names taken, no SQL name reaches the row id, so the table
                  // refuses to open. The query only lists rows and still works.
                  test::runSql(
                      directory / "abon.adt",
                      "ALTER TABLE abon ADD COLUMN ROWID INTEGER; ALTER TABLE abon ADD COLUMN _rowid_ INTEGER; "
                      "ALTER TABLE abon ADD COLUMN Oid INTEGER; UPDATE abon SET ROWID = 1, _rowid_ = 1, Oid = 1");
              },
              false,
              {"tblLico: Cannot address the records of a table whose columns are named rowid, _rowid_ and oid",
               "closed", closedTable, "ok"}},
        // The engine cannot connect to the directory: the table reports it without its name, the query with it.
        Fault{"NoDirectory",
              [](const fs::path& directory) { fs::remove_all(directory); },
              false,
              {"no such directory: <dir>", "closed", closedTable, "qryPhone: no such directory: <dir>"}},
        Fault{"AFileInPlaceOfTheDirectory",
              [](const fs::path& directory) {
                  fs::remove_all(directory);
                  std::ofstream(directory) << "not a directory";
              },
              false,
              {"not a directory: <dir>", "closed", closedTable, "qryPhone: not a directory: <dir>"}},
        Fault{"UnreadableDirectory",
              [](const fs::path& directory) { fs::permissions(directory, fs::perms::none); },
              true,
              {"tblLico: unable to open database file: <dir>/abon.adt", "closed", closedTable,
               "qryPhone: no such table: ABON"}},
        // A copy from the system the files come from spells the name in capitals.
        Fault{"FileNameInCapitals",
              [](const fs::path& directory) { fs::rename(directory / "abon.adt", directory / "ABON.ADT"); },
              false,
              {"ok", "writable", "ok, 399 left", "ok"}},
        Fault{"FileNameInMixedCase",
              [](const fs::path& directory) { fs::rename(directory / "abon.adt", directory / "Abon.Adt"); },
              false,
              {"ok", "writable", "ok, 399 left", "ok"}},
        // Searchable but not listable: the file is still found by its own name.
        Fault{"DirectoryThatCannotBeListed",
              [](const fs::path& directory) {
                  // The search bits stay, so a file can be opened by its name, and so do the write
                  // bits, so the delete can go through.
                  fs::permissions(directory, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                  fs::perm_options::remove);
              },
              true,
              {"ok", "writable", "ok, 399 left", "ok"}},
        Fault{"UnreadableFile",
              [](const fs::path& directory) { fs::permissions(directory / "abon.adt", fs::perms::none); },
              true,
              {"tblLico: unable to open database file: <dir>/abon.adt", "closed", closedTable,
               "qryPhone: unable to open database file: <dir>/abon.adt"}},
        Fault{"ReadOnlyFile",
              [](const fs::path& directory) {
                  fs::permissions(directory / "abon.adt",
                                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
              },
              true,
              {"ok", "read-only", "tblLico: Cannot modify a read-only dataset", "ok"}},
        Fault{"ReadOnlyDirectory",
              [](const fs::path& directory) {
                  // The file itself stays writable, but SQLite creates its rollback journal beside
                  // the database and cannot do so here; the table is therefore expected to be
                  // read-only.
                  fs::permissions(directory, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                  fs::perm_options::remove);
              },
              true,
              {"ok", "read-only", "tblLico: Cannot modify a read-only dataset", "ok"}},
        Fault{"EmptyFile",
              [](const fs::path& directory) { fs::resize_file(directory / "abon.adt", 0); },
              false,
              {"tblLico: no such table: abon", "closed", closedTable, "qryPhone: no such table: ABON"}},
        Fault{"NotADatabase",
              [](const fs::path& directory) { writeBytes(directory / "abon.adt", std::string(8192, 'x')); },
              false,
              {"tblLico: file is not a database", "closed", closedTable, "qryPhone: file is not a database"}},
        Fault{"TruncatedInTheMiddle",
              [](const fs::path& directory) {
                  fs::path file = directory / "abon.adt";
                  // The header at the start survives, so the file is still recognized as a
                  // database and the error is a malformed image, not "file is not a database".
                  fs::resize_file(file, fs::file_size(file) / 2);
              },
              false,
              {std::string("tblLico: ") + malformed, "closed", closedTable, std::string("qryPhone: ") + malformed}},
        Fault{"DamagedTablePage",
              [](const fs::path& directory) {
                  fs::path file = directory / "abon.adt";
                  zeroPage(file, rootPageOf(file, "abon"));
              },
              false,
              {std::string("tblLico: ") + malformed, "closed", closedTable, std::string("qryPhone: ") + malformed}},
        Fault{"DamagedIndexPage",
              [](const fs::path& directory) {
                  fs::path file = directory / "abon.adt";
                  // Only this index is hit: rows and other tags stay readable, so the table
                  // remains open and writable and the query succeeds. The delete fails because
                  // SQLite must remove the row's entry from each index.
                  zeroPage(file, rootPageOf(file, "IND_ADR"));
              },
              false,
              {std::string("tblLico: ") + malformed, "writable", std::string("tblLico: ") + malformed, "ok"}},
        Fault{"DamagedSchemaPage",
              [](const fs::path& directory) { writeBytes(directory / "abon.adt", std::string(3000, '\x7f'), 100); },
              false,
              {std::string("tblLico: ") + malformed, "closed", closedTable, std::string("qryPhone: ") + malformed}}),
    [](const auto& info) { return info.param.name; });

// A failed change of tag must have no effect: the old tag name stays, and moving still follows the
// old order.
TEST(DamagedTag, ASelectionThatFailsLeavesThePreviousOrder) {
    test::TempDir temp;
    fs::path directory = temp / "DBphone";
    test::writeSubscriberFile(directory, manySubscribers());
    fs::path file = directory / "abon.adt";
    // The expected order is read directly from the file, independent of the table object under
    // test.
    std::vector<std::string> numbers = test::querySql(file, "SELECT NTEL FROM abon ORDER BY NTEL");
    zeroPage(file, rootPageOf(file, "IND_ADR"));
    test::BrowsedTable browsed(directory);
    browsed.table.open();
    browsed.table.seekNearest({"5"});
    std::string current = browsed.table.currentRecord()->values[0];

    EXPECT_EQ(test::outcomeOf([&] { browsed.table.setIndexName("IND_ADR"); }), std::string("tblLico: ") + malformed);
    EXPECT_EQ(browsed.table.indexName(), "IND_NTEL");
    std::string moved = test::outcomeOf([&] { browsed.table.moveBy(2); });
    EXPECT_EQ(moved, "ok");
    auto at = std::find(numbers.begin(), numbers.end(), current);
    // At least two more numbers must follow the current one before the expected value is read.
    ASSERT_LT(at + 2, numbers.end());
    EXPECT_EQ(browsed.table.currentRecord()->values[0], *(at + 2)) << "two records on in the order of numbers";
}

// Other programs may store anything in a text column: longer text, invalid UTF-8, numbers, bytes.
struct StoredValue {
    const char* name;
    // An SQL expression pasted into the UPDATE, so it can produce blobs, numbers and broken text
    // as well as plain strings.
    const char* sql;  // the stored VLAD of subscriber 500500
    AnsiString shown;
};

void PrintTo(const StoredValue& value, std::ostream* out) {
    *out << value.name;
}

class OddlyStoredValue : public testing::TestWithParam<StoredValue> {};

TEST_P(OddlyStoredValue, IsReadCutToItsFieldAndKeepsTheOrderWalkable) {
    test::TempDir temp;
    fs::path directory = temp / "DBphone";
    test::writeSubscriberFile(directory, test::nineSubscribers());
    test::runSql(directory / "abon.adt",
                 std::string("UPDATE abon SET VLAD = ") + GetParam().sql + " WHERE NTEL = '500500'");
    test::BrowsedTable browsed(directory);
    browsed.table.open();
    browsed.table.setIndexName("IND_VLAD");
    // Holds telephone numbers, not the odd values, so a record skipped or repeated in VLAD order
    // shows up. The backward walk inserts at the front, which makes both lists equal when the two
    // directions agree.
    std::vector<std::string> forward, backward;
    for (browsed.table.first(); !browsed.table.eof(); browsed.table.next())
        forward.push_back(browsed.table.currentRecord()->values[0]);
    for (browsed.table.last(); !browsed.table.bof(); browsed.table.prior())
        backward.insert(backward.begin(), browsed.table.currentRecord()->values[0]);
    EXPECT_EQ(forward.size(), 9u);
    EXPECT_EQ(forward, backward);
    // The search below is by telephone number, so that tag has to be selected again first.
    browsed.table.setIndexName("IND_NTEL");
    ASSERT_TRUE(browsed.table.seekExact({"500500"}));
    EXPECT_EQ(browsed.table.currentRecord()->values[1], GetParam().shown);

    // The same value is read a second way, since a query must convert and cut it just as the table
    // does.
    data::Query query("qryPhone");
    query.setDatabaseName(directory.string());
    query.addSql("SELECT * FROM ABON");
    query.addSql("WHERE NTEL LIKE '5%'");
    query.open();
    ASSERT_FALSE(query.isEmpty());
    EXPECT_EQ(query.currentRecord()->values[std::size_t(query.fieldByName("VLAD").index)], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddlyStoredValue,
    testing::Values(StoredValue{"LongerThanItsWidth", "printf('%.200c', 'Z')", AnsiString(80, 'Z')},
                    StoredValue{"LongerInCyrillic", "printf('%.100c', 'Ж')", AnsiString(80, '\xC6')},
                    StoredValue{"InvalidUtf8", "CAST(x'41C3FF42E282' AS TEXT)", "A??B?"},
                    StoredValue{"OutsideTheCodePage", "'Ω中😀'", "???"}, StoredValue{"ANumber", "12.5", "12.5"},
                    StoredValue{"Bytes", "x'41FF42'", "A?B"},
                    StoredValue{"AZeroByte", "CAST(x'410042' AS TEXT)", AnsiString("A\0B", 3)},
                    StoredValue{"Empty", "''", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
