#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/BrowsedTable.h"
#include "data/DataSource.h"
#include "data/OtherProcess.h"
#include "data/Query.h"
#include "support/RecordingLink.h"
#include "support/TempDir.h"

using namespace spravka;
using spravka::test::BrowsedTable;
using spravka::test::OtherProcess;

namespace {

// Returns the path so that it can initialise a member: the file then exists before the members
// declared after it open it.
std::filesystem::path written(const std::filesystem::path& directory) {
    test::writeSubscriberFile(directory, test::nineSubscribers());
    return directory / "abon.adt";
}

// The table of nine subscribers, shown by the list, while another program has the same file open.
struct SharedFile {
    // The members are built in the order declared, and that order matters: the directory path, the
    // written file, the child process, then this process's own table and query. Destruction runs
    // in reverse, so the temporary directory outlives everything that uses it.
    test::TempDir temp;
    std::filesystem::path directory = temp / "DBphone";
    std::filesystem::path file = written(directory);
    OtherProcess other{file};  // forked before this process opens the file
    BrowsedTable browsed{directory};
    data::Query query{"qryPhone"};

    SharedFile() { query.setDatabaseName(directory.string()); }

    // The number of records a pattern query on the telephone number lists.
    std::string listedBy(const std::string& pattern, data::FetchMode mode = data::FetchMode::All) {
        test::openPatternQuery(query, "NTEL", pattern, mode);
        return counted();
    }
    std::string counted() {
        int count = 0;
        for (query.first(); !query.eof(); query.next())
            ++count;
        return std::to_string(count) + " records";
    }
    std::string rowCount() { return other.run("SELECT count(*) FROM abon"); }
};

// ---- Locks held by the other program

struct HeldLock {
    const char* name;
    const char* sql;
    // True if even reading is refused. Writing operations are expected to fail under each of the
    // locks, whatever this says.
    bool blocksReaders;
};

void PrintTo(const HeldLock& lock, std::ostream* out) {
    *out << lock.name;
}

// Each text leaves its transaction open until the test sends ROLLBACK. The read case needs its
// SELECT, because a plain BEGIN takes no lock until the first statement touches the file.
const HeldLock heldLocks[] = {
    // A write under way: the file is reserved for that writer, readers go on.
    {"WriteTransaction", "BEGIN IMMEDIATE; UPDATE abon SET PLACE = 'changing' WHERE NTEL = '900900'", false},
    // A writer that has begun to commit: nobody else may read until it is done.
    {"ExclusiveTransaction", "BEGIN EXCLUSIVE; UPDATE abon SET PLACE = 'changing' WHERE NTEL = '900900'", true},
    // A long read: a writer here cannot commit while it lasts.
    {"ReadTransaction", "BEGIN; SELECT count(*) > 0 FROM abon", false},
};

struct Operation {
    const char* name;
    // The component whose name starts the error text, such as "qryPhone: database is locked" for
    // the pattern query.
    const char* component;
    bool writes;
    // Set for the case that tests opening itself; the test then leaves the table closed
    // beforehand.
    bool opensTheTable;
    std::function<std::string(SharedFile&)> act;
    const char* result;  // what it gives once it can run
};

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

// Each starts on "400400 500500 [600600]": the current record in the bottom panel, so that a move on reads.
const Operation operations[] = {
    {"Open", "tblLico", false, true,
     [](SharedFile& s) {
         // Opening returns nothing, so the shown records serve as the result to compare.
         s.browsed.table.open();
         return s.browsed.shown();
     },
     "[100100] 200200 300300"},
    {"NextBeyondTheWindow", "tblLico", false, false, [](SharedFile& s) { return s.browsed.play("n"); },
     "500500 600600 [700700]"},
    {"First", "tblLico", false, false, [](SharedFile& s) { return s.browsed.play("f"); }, "[100100] 200200 300300"},
    {"Last", "tblLico", false, false, [](SharedFile& s) { return s.browsed.play("l"); }, "700700 800800 [900900]"},
    {"NearestSearch", "tblLico", false, false, [](SharedFile& s) { return s.browsed.play("s:2"); },
     "100100 [200200] 300300"},
    {"ExactSearch", "tblLico", false, false, [](SharedFile& s) { return s.browsed.play("e:800800"); },
     "700700 [800800] 900900"},
    {"SelectTag", "tblLico", false, false, [](SharedFile& s) { return s.browsed.play("t:IND_VLAD"); },
     "200200 400400 [600600]"},
    {"PatternQuery", "qryPhone", false, false, [](SharedFile& s) { return s.listedBy("%00%"); }, "9 records"},
    {"PatternQueryReadAsListed", "qryPhone", false, false,
     [](SharedFile& s) { return s.listedBy("%00%", data::FetchMode::OnDemand); }, "9 records"},
    {"PrefixQueryReadAsListed", "qryPhone", false, false,
     [](SharedFile& s) { return s.listedBy("5%", data::FetchMode::OnDemand); }, "1 records"},
    {"Delete", "tblLico", true, false, [](SharedFile& s) { return s.browsed.play("d"); }, "400400 500500 [700700]"},
};

// Each lock is combined with each operation: 3 locks by 9 operations give 27 cases.
class UnderAnotherProgramsLock : public testing::TestWithParam<std::tuple<HeldLock, Operation>> {};

TEST_P(UnderAnotherProgramsLock, AnOperationFailsClearlyOrRunsAndRunsOnceTheLockIsGone) {
    const auto& [lock, operation] = GetParam();
    SharedFile s;
    // "s:5" finds 500500 and "n" steps to 600600, the bottom of the three rows, so one more "n"
    // has to read from the file while it is locked.
    if (!operation.opensTheTable) {
        s.browsed.table.open();
        ASSERT_EQ(s.browsed.play("s:5 n"), "400400 500500 [600600]");
    }
    // Taken before the lock, so that it can be compared once the other program has rolled its own
    // change back.
    std::string before = test::fileChecksum(s.file);
    // Only an error is ruled out, as the read transaction answers with a row, "1", where the two
    // writers answer with nothing.
    ASSERT_EQ(s.other.run(lock.sql).rfind("error: ", 0), std::string::npos) << "the lock is held";

    // A lock that stops this operation makes it wait out the busy timeout and then fail with the engine's text.
    bool stopped = lock.blocksReaders || operation.writes;
    // For example, Delete under ReadTransaction expects "tblLico: database is locked", while First
    // under WriteTransaction expects "[100100] 200200 300300".
    std::string expected = stopped ? std::string(operation.component) + ": database is locked" : operation.result;
    // Brings both ways of failing to one string: an operation that throws gives its outcome text,
    // and one that returns gives its result. The same expression can then be run again after the
    // lock is gone.
    auto attempt = [&] {
        std::string result;
        std::string outcome = test::outcomeOf([&] { result = operation.act(s); });
        return outcome == "ok" ? result : outcome;
    };
    EXPECT_EQ(attempt(), expected);

    ASSERT_EQ(s.other.run("ROLLBACK"), "");
    // Holds for Delete too, since each of the locks stops it before it can commit.
    EXPECT_EQ(test::fileChecksum(s.file), before) << "nothing reached the file";
    // A stopped operation is tried again from where it failed and must give its normal result,
    // which shows that the failure did not move the list. One that already ran is not repeated: a
    // second "n" would go on to 800800.
    if (stopped) {
        EXPECT_EQ(attempt(), operation.result);
    }
    EXPECT_EQ(test::integrityOf(s.file), "ok");
    // The one writing operation deletes 600600, leaving 8 of the 9 records.
    EXPECT_EQ(s.rowCount(), operation.writes ? "8" : "9");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnderAnotherProgramsLock,
                         testing::Combine(testing::ValuesIn(heldLocks), testing::ValuesIn(operations)),
                         [](const auto& info) {
                             // Gives names such as "WriteTransaction_Delete".
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Selecting a tag reads the records again, so an exclusive lock makes it fail halfway. The table
// may end up under either tag, but its index name and its order must agree. The next move shows
// which order is really in use.
TEST(UnderAnotherProgramsLock, AFailedChangeOfTagLeavesOneWholeOrder) {
    SharedFile s;
    s.browsed.table.open();
    ASSERT_EQ(s.browsed.play("s:5 n"), "400400 500500 [600600]");
    ASSERT_EQ(s.other.run("BEGIN EXCLUSIVE"), "");
    EXPECT_EQ(s.browsed.play("t:IND_VLAD"), "tblLico: database is locked");
    ASSERT_EQ(s.other.run("ROLLBACK"), "");
    // By number 700700 follows; by name (Андреев 200200 ... Васильев 600600, Громов 800800) 800800 does.
    std::string next = s.browsed.table.indexName() == "IND_NTEL" ? "500500 600600 [700700]" : "400400 600600 [800800]";
    EXPECT_EQ(s.browsed.play("n"), next) << "in the order of " << s.browsed.table.indexName();
}

// ---- What this process leaves the other one while it shows the table or a query result

TEST(WhileTheListShowsTheTable, TheOtherProgramWritesAtOnce) {
    SharedFile s;
    s.browsed.table.open();
    // The actions build on one another in the same table. Deleting comes last, and after each step
    // the other program must still be able to write.
    for (const char* actions : {"", "s:5", "n", "l", "t:IND_VLAD", "e:300300", "e:missing", "d"}) {
        // An error text starts with the component's name, which is seven characters long.
        EXPECT_NE(s.browsed.play(actions).substr(0, 7), "tblLico") << actions;
        // With no busy timeout, a lock left by the list would give "error: database is locked"
        // here instead of an empty answer.
        EXPECT_EQ(s.other.run("UPDATE abon SET PLACE = 'x' WHERE NTEL = '100100'"), "") << "after " << actions;
    }
}

TEST(WhileTheListShowsAQueryResult, TheOtherProgramWritesAtOnce) {
    SharedFile s;
    EXPECT_EQ(s.listedBy("%"), "9 records");
    s.query.first();
    s.query.next();
    // The result is in the middle of being read, on its second record, when the other program
    // deletes one record and inserts two. The open result still counts 9; a new query counts 9 - 1
    // + 2 = 10.
    EXPECT_EQ(s.other.run("DELETE FROM abon WHERE NTEL = '200200'"), "");
    EXPECT_EQ(s.other.run("INSERT INTO abon (NTEL) VALUES ('990990'), ('991991')"), "");
    EXPECT_EQ(s.counted(), "9 records") << "the result read at the open stays as it was";
    EXPECT_EQ(s.listedBy("%"), "10 records");
}

// A result read as the list asks holds nothing between its reads: the other program writes at once, and each read
// takes the file as it is then. The records on screen stay as they were read until the list reads again; a move reads
// on in rowid order from where the list stands, past rows deleted since and on to rows inserted since (new rows come
// last). So no row shows twice, and no row that stayed in the file is passed over.
struct ReadAsListed {
    SharedFile s;
    data::DataSource source;
    test::RecordingLink list{source, 3};

    explicit ReadAsListed(const std::string& pattern) {
        source.setDataSet(&s.query);
        test::openPatternQuery(s.query, "NTEL", pattern, data::FetchMode::OnDemand);
    }
    std::string shown() const { return test::shownNumbers(s.query); }
    std::string after(const std::function<void()>& move) {
        std::string outcome = test::outcomeOf(move);
        return outcome == "ok" ? shown() : outcome;
    }
};

// Filed as 500500 200200 800800 100100 900900 400400 700700 300300 600600 (rowids 1 to 9).
TEST(WhileTheListShowsAResultReadAsListed, TheOtherProgramDeletesAndInsertsAtOnceAndMovesReadTheFileAsItIsThen) {
    ReadAsListed r("%");
    ASSERT_NE(r.s.query.reading(), data::ResultReading::Whole);
    ASSERT_EQ(r.shown(), "[500500] 200200 800800");

    EXPECT_EQ(r.s.other.run("DELETE FROM abon WHERE NTEL IN ('800800', '100100')"), "");
    EXPECT_EQ(r.s.other.run("INSERT INTO abon (NTEL) VALUES ('990990')"), "");
    EXPECT_EQ(r.shown(), "[500500] 200200 800800") << "what was read stays on screen";
    EXPECT_EQ(r.after([&] { r.s.query.moveBy(2); }), "500500 200200 [800800]") << "moves inside it read nothing";
    EXPECT_EQ(r.after([&] { r.s.query.next(); }), "200200 800800 [900900]") << "the next read skips what is gone";
    EXPECT_EQ(r.s.other.run("DELETE FROM abon WHERE NTEL = '900900'"), "") << "the current record goes";
    EXPECT_EQ(r.after([&] { r.s.query.next(); }), "800800 900900 [400400]") << "and the list moves on from it";
    EXPECT_EQ(r.after([&] { r.s.query.last(); }), "300300 600600 [990990]") << "inserted rows come last";
    EXPECT_EQ(r.after([&] { r.s.query.first(); }), "[500500] 200200 400400");
    EXPECT_EQ(r.after([&] { r.s.query.prior(); }), "[500500] 200200 400400");
    EXPECT_EQ(r.s.counted(), "7 records");
    EXPECT_EQ(test::integrityOf(r.s.file), "ok");
}

TEST(WhileTheListShowsAResultReadAsListed, EveryRecordGoneTheMovesReadNothingAndTheListComesToItsEnds) {
    ReadAsListed r("%00%");
    ASSERT_EQ(r.shown(), "[500500] 200200 800800");
    EXPECT_EQ(r.s.other.run("DELETE FROM abon"), "");
    EXPECT_EQ(r.after([&] { r.s.query.moveBy(3); }), "500500 200200 [800800]");
    EXPECT_TRUE(r.s.query.eof());
    EXPECT_EQ(r.after([&] { r.s.query.last(); }), "");
    EXPECT_EQ(r.after([&] { r.s.query.first(); }), "");
    EXPECT_TRUE(r.s.query.isEmpty());
}

TEST(WhileTheListShowsAResultReadAsListed, TheOtherProgramWritesAtOnceAfterEveryRead) {
    for (const char* pattern : {"%", "5%"}) {
        ReadAsListed r(pattern);
        for (const char* move : {"", "next", "last", "prior", "first", "next"}) {
            std::string m = move;
            std::string outcome = test::outcomeOf([&] {
                if (m == "next") r.s.query.next();
                if (m == "last") r.s.query.last();
                if (m == "prior") r.s.query.prior();
                if (m == "first") r.s.query.first();
            });
            EXPECT_EQ(outcome, "ok") << pattern << " " << move;
            EXPECT_EQ(r.s.other.run("UPDATE abon SET PLACE = 'x' WHERE NTEL = '100100'"), "") << pattern << " " << move;
        }
    }
}

// A move that cannot read, because the other program is committing, fails with the engine's text; the list keeps
// what it showed and reads on once the lock is gone.
TEST(WhileTheListShowsAResultReadAsListed, AMoveUnderAnExclusiveLockFailsAndTheNextOneReads) {
    ReadAsListed r("%");
    ASSERT_EQ(r.s.other.run("BEGIN EXCLUSIVE"), "");
    EXPECT_EQ(r.after([&] { r.s.query.moveBy(3); }), "qryPhone: database is locked");
    EXPECT_EQ(r.shown(), "500500 200200 [800800]");
    ASSERT_EQ(r.s.other.run("ROLLBACK"), "");
    r.s.query.first();
    EXPECT_EQ(r.after([&] { r.s.query.moveBy(3); }), "200200 800800 [100100]");
}

// ---- Records that the other program deletes, inserts and changes while the list shows the table

struct Change {
    const char* name;
    const char* sql;      // run by the other program while the list shows "400400 [500500] 600600"
    const char* actions;  // then these, as BrowsedTable::play reads them
    const char* shown;
    const char* then = nullptr;  // actions played next, whatever the first ones gave, and what they give
    const char* thenShown = nullptr;
    const char* deleted = nullptr;  // the number of the one row the actions delete; none when absent
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class ChangedByTheOtherProgram : public testing::TestWithParam<Change> {};

// The rows of `everyRow` without the one of the subscriber numbered `ntel`.
std::string withoutRow(const std::string& rows, const std::string& ntel) {
    std::string out;
    std::size_t start = 0;
    while (start < rows.size()) {
        std::size_t end = rows.find('\n', start) + 1;
        std::string row = rows.substr(start, end - start);
        if (row.find("|'" + ntel + "'|") == std::string::npos) out += row;
        start = end;
    }
    return out;
}

TEST_P(ChangedByTheOtherProgram, MovesAndSearchesFollowTheFile) {
    const Change& c = GetParam();
    SharedFile s;
    s.browsed.table.open();
    ASSERT_EQ(s.browsed.play("s:5"), "400400 [500500] 600600");
    ASSERT_EQ(s.other.run(c.sql), "");
    std::string rows = test::everyRow(s.file);
    EXPECT_EQ(s.browsed.play(c.actions), c.shown);
    if (c.then) {
        EXPECT_EQ(s.browsed.play(c.then), c.thenShown);
    }
    EXPECT_EQ(test::everyRow(s.file), c.deleted ? withoutRow(rows, c.deleted) : rows);
    EXPECT_EQ(test::integrityOf(s.file), "ok");
}

const char* const recordChanged = "tblLico: The record was changed or deleted by another program";

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedByTheOtherProgram,
    testing::Values(
        Change{"CurrentGoneExactMissGoesToTheLastRecord", "DELETE FROM abon WHERE NTEL = '500500'", "e:555",
               "miss 700700 800800 [900900]"},
        Change{"CurrentGoneTheTagSelectedAgainGoesToTheLastRecord", "DELETE FROM abon WHERE NTEL = '500500'",
               "t:IND_NTEL", "700700 800800 [900900]"},
        // The number search selects its tag before it searches.
        Change{"CurrentGoneTagThenExactMissGoesToTheLastRecord", "DELETE FROM abon WHERE NTEL = '500500'",
               "t:IND_NTEL e:555", "miss 700700 800800 [900900]"},
        Change{"CurrentGoneABlankRecordStartedBeforeItGivesWayToTheNext", "DELETE FROM abon WHERE NTEL = '500500'",
               "i c", "400400 [600600] 700700"},
        Change{"OthersGoneExactMissComesBackToTheRememberedRecord",
               "DELETE FROM abon WHERE NTEL IN ('100100', '900900')", "e:555", "miss 400400 [500500] 600600"},
        Change{"CurrentGoneNearestFindsTheNextKey", "DELETE FROM abon WHERE NTEL = '500500'", "s:5",
               "400400 [600600] 700700"},
        Change{.name = "CurrentGoneDeleteDeletesNothingSaysSoAndShowsTheNextRecord",
               .sql = "DELETE FROM abon WHERE NTEL = '500500'",
               .actions = "d",
               .shown = recordChanged,
               .then = "",
               .thenShown = "400400 [600600] 700700"},
        // 500500 was filed first: the other program gives its rowid, 1, to a subscriber the list has not shown.
        Change{.name = "CurrentReplacedUnderItsRowidDeleteDeletesNothingSaysSoAndShowsTheNewRecord",
               .sql = "DELETE FROM abon WHERE NTEL = '500500'; "
                      "INSERT INTO abon (rowid, NTEL, VLAD) VALUES (1, '550550', 'НОВИКОВ')",
               .actions = "d",
               .shown = recordChanged,
               .then = "",
               .thenShown = "400400 [550550] 600600"},
        // The monthly refresh: the same subscribers filed anew in another order, so every rowid names another one.
        Change{.name = "ReloadedInAnotherOrderDeleteDeletesNothingSaysSoAndShowsTheRecordAgain",
               .sql = "CREATE TEMP TABLE copy AS SELECT * FROM abon; DELETE FROM abon; "
                      "INSERT INTO abon SELECT * FROM copy ORDER BY NTEL DESC",
               .actions = "d",
               .shown = recordChanged,
               .then = "d",
               .thenShown = "400400 [600600] 700700",
               .deleted = "500500"},
        Change{.name = "CurrentChangedDeleteDeletesNothingAndSaysSo",
               .sql = "UPDATE abon SET PLACE = 'ПЕРЕЕХАЛ' WHERE NTEL = '500500'",
               .actions = "d",
               .shown = recordChanged,
               .then = "",
               .thenShown = "400400 [500500] 600600"},
        Change{.name = "NeighbourChangedDeleteRemovesTheShownRecord",
               .sql = "UPDATE abon SET PLACE = 'ПЕРЕЕХАЛ' WHERE NTEL = '400400'",
               .actions = "d",
               .shown = "400400 [600600] 700700",
               .deleted = "500500"},
        Change{"NeighboursGoneMovesBackReadPastThem", "DELETE FROM abon WHERE NTEL IN ('400400', '600600')", "s:5 p p",
               "[200200] 300300 500500"},
        Change{"RecordsAheadGoneMovesOnReadPastThem", "DELETE FROM abon WHERE NTEL IN ('700700', '800800')", "n n",
               "500500 600600 [900900]"},
        Change{"RecordsAheadGoneLastFindsTheLastOne", "DELETE FROM abon WHERE NTEL IN ('800800', '900900')", "l",
               "500500 600600 [700700]"},
        Change{"EveryRecordGoneFirst", "DELETE FROM abon", "f", ""},
        Change{"EveryRecordGoneLast", "DELETE FROM abon", "l", ""},
        Change{"EveryRecordGoneNearest", "DELETE FROM abon", "s:1", ""},
        Change{"EveryRecordGoneExact", "DELETE FROM abon", "e:500500", "miss "},
        Change{"EveryRecordGoneMovesOnToTheEnd", "DELETE FROM abon", "n n n f", ""},
        Change{.name = "EveryRecordGoneDeleteSaysSoAndEmptiesTheList",
               .sql = "DELETE FROM abon",
               .actions = "d",
               .shown = recordChanged,
               .then = "",
               .thenShown = ""},
        Change{.name = "EveryRecordGoneASecondDeleteHasNothingToDelete",
               .sql = "DELETE FROM abon",
               .actions = "d",
               .shown = recordChanged,
               .then = "d",
               .thenShown = "tblLico: Cannot perform this operation on an empty dataset"},
        Change{"InsertedAheadTheNextMovesSeeThemInOrder", "INSERT INTO abon (NTEL) VALUES ('650650'), ('950950')",
               "n n n", "600600 650650 [700700]"},
        Change{"InsertedAheadLastSeesThem", "INSERT INTO abon (NTEL) VALUES ('650650'), ('950950')", "l",
               "800800 900900 [950950]"},
        // A move inside the shown records reads nothing (the list reads only what enters it); a search re-reads.
        Change{"InsertedBetweenTheShownRecordsWaitsForTheNextRead", "INSERT INTO abon (NTEL) VALUES ('550550')", "n",
               "400400 500500 [600600]"},
        Change{"InsertedBetweenTheShownRecordsShowsWhenTheyAreReadAgain", "INSERT INTO abon (NTEL) VALUES ('550550')",
               "n s:5", "400400 [500500] 550550"},
        Change{"InsertedBehindThePriorMovesSeeThem", "INSERT INTO abon (NTEL) VALUES ('350350')", "p p",
               "[350350] 400400 500500"},
        Change{"UpdatedKeyMovesTheRecordToItsNewPlace", "UPDATE abon SET NTEL = '050050' WHERE NTEL = '800800'",
               "l p p", "[600600] 700700 900900"},
        Change{"UpdatedKeyIsFoundFirst", "UPDATE abon SET NTEL = '050050' WHERE NTEL = '800800'", "f",
               "[050050] 100100 200200"},
        Change{"InsertedWithoutNumberComesFirstAndMovesGoPastIt", "INSERT INTO abon (VLAD) VALUES ('БЕЗ НОМЕРА')",
               "f n n n", "100100 200200 [300300]"},
        Change{"InsertedWithoutNumberIsReachedMovingBack", "INSERT INTO abon (VLAD) VALUES ('БЕЗ НОМЕРА')", "s:2 p p",
               "[-] 100100 200200"},
        Change{"InsertedWithoutNumberKeepsItsNeighboursWhenTheTagIsSelectedAgain",
               "INSERT INTO abon (VLAD) VALUES ('БЕЗ НОМЕРА')", "f t:IND_NTEL n", "- [100100] 200200"}),
    [](const auto& info) { return info.param.name; });

// A column's name is never read as a text: a column that the other program renames away is the engine's error at
// the next read, not its name in every record.
class RenamedByTheOtherProgram : public testing::TestWithParam<Change> {};

TEST_P(RenamedByTheOtherProgram, IsAnErrorNotTheColumnsNameInEveryRecord) {
    SharedFile s;
    s.browsed.table.open();
    ASSERT_EQ(s.browsed.play("s:5"), "400400 [500500] 600600");
    ASSERT_EQ(s.other.run(GetParam().sql), "");
    EXPECT_EQ(s.browsed.play(GetParam().actions), GetParam().shown);
    EXPECT_EQ(test::integrityOf(s.file), "ok");
}

INSTANTIATE_TEST_SUITE_P(Cases, RenamedByTheOtherProgram,
                         testing::Values(Change{"OwnerColumn", "ALTER TABLE abon RENAME COLUMN VLAD TO OWNER", "n n",
                                                "tblLico: no such column: VLAD"},
                                         Change{"NumberColumn", "ALTER TABLE abon RENAME COLUMN NTEL TO PHONE", "s:7",
                                                "tblLico: no such column: NTEL"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
