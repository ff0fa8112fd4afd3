#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/BrowsedTable.h"
#include "data/DataSource.h"
#include "data/DatabaseError.h"
#include "data/Query.h"
#include "support/RecordingLink.h"
#include "support/SubscriberFile.h"
#include "support/TempDir.h"
#include "system/CodePage.h"

using namespace spravka;
using data::FetchMode;
using data::ResultReading;
using test::subscriber;

namespace {

// Numbers that a range of stored values must get right: letters of either case, Latin and Cyrillic, blanks inside
// and after the number, numbers that only begin like others, a number stored as bytes and one without a value. Each
// owner names the row, filed in no order of the numbers.
const char* const numbers[] = {"551",  "5",   "55a1", "12345", "55A1", "55б1", "56",   "55Б1", "a55",
                               "55ё1", "5 5", "55Ё1", "A55",   "55 1", "Я1",   "_55",  "550",  "я1",
                               "54",   "%55", "b1",   "55",    "20",   "55Z",  "55z9", "5555"};

std::filesystem::path mixedNumbers(const std::filesystem::path& directory) {
    std::vector<test::Subscriber> rows;
    for (const char* number : numbers)
        rows.push_back(subscriber(number, std::string("ROW ") + number));
    test::writeSubscriberFile(directory, rows);
    std::filesystem::path file = directory / "abon.adt";
    test::runSql(file,
                 "INSERT INTO abon (NTEL, VLAD) VALUES (x'3535', 'BYTES 55'), (NULL, 'NO NUMBER'), "
                 "('55   ', 'PADDED 55'), ('552', 'LAST')");
    return file;
}

struct QueryOnDirectory {
    test::TempDir temp;
    std::filesystem::path directory = temp / "DBphone";
    data::Query query{"qryPhone"};
    data::DataSource source;
    test::RecordingLink list{source, 3};

    explicit QueryOnDirectory(const std::function<void(const std::filesystem::path&)>& write) {
        write(directory);
        query.setDatabaseName(directory.string());
        source.setDataSet(&query);
    }

    void open(const std::string& utf8Pattern, FetchMode mode) {
        test::openPatternQuery(query, "NTEL", system::ansiFromUtf8(utf8Pattern), mode);
    }
    std::string current() const {
        const data::Record* record = query.currentRecord();
        return system::utf8FromAnsi(record->values[1]);
    }
    std::string window() const {
        std::string out;
        for (std::size_t i = 0; i < query.window().size(); ++i) {
            std::string owner = system::utf8FromAnsi(query.window()[i].values[1]);
            out += (i ? " " : "") + (int(i) == query.current() ? "[" + owner + "]" : owner);
        }
        return out;
    }
    // The owners met moving to the end one record at a time, and from the end back to the start; then the windows
    // after going to the last record and from there to the first.
    std::vector<std::string> walks() {
        std::vector<std::string> seen{"opened: " + window(), "forward:"};
        for (query.first(); !query.eof(); query.next())
            seen.push_back(current());
        seen.push_back("backward:");
        for (query.last(); !query.bof(); query.prior())
            seen.push_back(current());
        query.last();
        seen.push_back("last: " + window());
        query.first();
        seen.push_back("first: " + window());
        return seen;
    }
};

struct OnDemandCase {
    const char* name;
    const char* pattern;  // UTF-8
    ResultReading reading;
    std::size_t rows;
};

void PrintTo(const OnDemandCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadOnDemand : public testing::TestWithParam<OnDemandCase> {};

TEST_P(ReadOnDemand, GivesTheRowsOfTheWholeResultInItsOrderEveryWayTheListMoves) {
    const OnDemandCase& c = GetParam();
    QueryOnDirectory q(mixedNumbers);
    q.open(c.pattern, FetchMode::All);
    ASSERT_EQ(q.query.reading(), ResultReading::Whole);
    const std::vector<std::string> whole = q.walks();

    q.open(c.pattern, FetchMode::OnDemand);
    EXPECT_EQ(q.query.reading(), c.reading);
    EXPECT_EQ(q.walks(), whole);
    // forward: the rows, then backward: the same rows again.
    EXPECT_EQ(whole.size(), 2 * c.rows + 5);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ReadOnDemand,
    testing::Values(OnDemandCase{"Everything", "%", ResultReading::Scan, 29},
                    OnDemandCase{"Prefix", "55%", ResultReading::IndexSeek, 16},
                    OnDemandCase{"PrefixWithOneCharacterOpen", "55_1%", ResultReading::IndexSeek, 7},
                    OnDemandCase{"PrefixWithALatinLetter", "55a%", ResultReading::IndexSeek, 2},
                    OnDemandCase{"PrefixWithACapitalLatinLetter", "55Z%", ResultReading::IndexSeek, 2},
                    OnDemandCase{"PrefixWithACyrillicLetter", "55б%", ResultReading::IndexSeek, 2},
                    OnDemandCase{"PrefixWithACapitalYo", "55Ё%", ResultReading::IndexSeek, 2},
                    OnDemandCase{"LetterFirst", "a%", ResultReading::IndexSeek, 2},
                    OnDemandCase{"CyrillicLetterFirst", "я%", ResultReading::IndexSeek, 2},
                    OnDemandCase{"PrefixUpToABlank", "5 %", ResultReading::IndexSeek, 1},
                    OnDemandCase{"WholeNumberWithABlank", "5 5", ResultReading::IndexSeek, 1},
                    OnDemandCase{"WholeNumber", "12345", ResultReading::IndexSeek, 1},
                    OnDemandCase{"NoneInTheRange", "53%", ResultReading::IndexSeek, 0},
                    OnDemandCase{"Suffix", "%1", ResultReading::Scan, 11},
                    OnDemandCase{"AnyFirstCharacter", "_5%", ResultReading::Scan, 20},
                    OnDemandCase{"NothingMatches", "zz%", ResultReading::IndexSeek, 0},
                    OnDemandCase{"NothingMatchesTheScan", "%zz", ResultReading::Scan, 0},
                    OnDemandCase{"EmptyPattern", "", ResultReading::Scan, 0}),
    [](const auto& info) { return info.param.name; });

// A range that holds many of the table's numbers reads fewer rows by scanning: the rows must be the same.
TEST(ReadOnDemand, APrefixThatManyNumbersShareScansAndGivesTheSameRows) {
    QueryOnDirectory q([](const std::filesystem::path& directory) {
        std::vector<test::Subscriber> rows;
        for (int i = 0; i < 300; ++i)
            rows.push_back(subscriber(std::to_string(i % 3 ? 500000 + i * 7 : 100000 + i), "ROW " + std::to_string(i)));
        test::writeSubscriberFile(directory, rows);
    });
    q.open("5%", FetchMode::All);
    const std::vector<std::string> whole = q.walks();
    q.open("5%", FetchMode::OnDemand);
    EXPECT_EQ(q.query.reading(), ResultReading::Scan);
    EXPECT_EQ(q.walks(), whole);
    EXPECT_EQ(whole.size(), 2u * 200 + 5);
}

// Where no value at all lies in the range, the open reads no row, and every later read still asks the file.
TEST(ReadOnDemand, APrefixThatNoValueHasReadsNothingEveryWay) {
    QueryOnDirectory q([](const std::filesystem::path& directory) {
        test::writeSubscriberFile(directory, {subscriber("100100", "ROW 1"), subscriber("200200", "ROW 2")});
    });
    q.open("3%", FetchMode::OnDemand);
    EXPECT_EQ(q.query.reading(), ResultReading::IndexSeek);
    EXPECT_TRUE(q.query.isEmpty());
    test::runSql(q.directory / "abon.adt", "INSERT INTO abon (NTEL, VLAD) VALUES ('300300', 'ROW 3')");
    q.query.last();
    EXPECT_EQ(q.window(), "[ROW 3]");
}

// An index the range cannot seek on (its collation is not the column's) is left alone, as the engine's plan tells.
TEST(ReadOnDemand, AnIndexThatCannotSeekTheRangeIsNotUsed) {
    QueryOnDirectory q([](const std::filesystem::path& directory) {
        test::writeSubscriberFile(directory, {subscriber("551", "A"), subscriber("55", "B"), subscriber("56", "C")});
        test::runSql(directory / "abon.adt", "DROP INDEX IND_NTEL; CREATE INDEX IND_NTEL ON abon(NTEL COLLATE NOCASE)");
    });
    q.open("55%", FetchMode::OnDemand);
    EXPECT_EQ(q.query.reading(), ResultReading::Scan);
    EXPECT_EQ(q.window(), "[A] B");
}

// A directory file may have a column of the rowid's name; the order is still the rowid's, as the scan has it.
TEST(ReadOnDemand, AColumnNamedRowidDoesNotStandInForTheRowid) {
    QueryOnDirectory q([](const std::filesystem::path& directory) {
        test::writeSubscriberFile(directory, {subscriber("1", "A"), subscriber("2", "B"), subscriber("3", "C"),
                                              subscriber("4", "D"), subscriber("5", "E")});
        test::runSql(directory / "abon.adt",
                     "ALTER TABLE abon ADD COLUMN ROWID INTEGER; UPDATE abon SET ROWID = -_rowid_");
    });
    for (const char* pattern : {"%", "3%"}) {
        q.open(pattern, FetchMode::All);
        const std::vector<std::string> whole = q.walks();
        q.open(pattern, FetchMode::OnDemand);
        EXPECT_NE(q.query.reading(), ResultReading::Whole) << pattern;
        EXPECT_EQ(q.walks(), whole) << pattern;
    }
}

struct ShapeCase {
    const char* name;
    std::vector<const char*> sql;
    ResultReading reading;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadOnDemandShape : public testing::TestWithParam<ShapeCase> {};

// Only a query whose rows the parts can give exactly, in its own order, is read in parts.
TEST_P(ReadOnDemandShape, ReadsInPartsOnlyWhatTheOneStatementScansInRowidOrder) {
    const ShapeCase& c = GetParam();
    QueryOnDirectory q(mixedNumbers);
    q.query.setFetchMode(FetchMode::All);
    for (const char* line : c.sql)
        q.query.addSql(system::ansiFromUtf8(line));
    for (const data::QueryParam& param : q.query.params())
        q.query.paramByName(param.name).value = "55%";
    q.query.open();
    const std::vector<std::string> whole = q.walks();
    q.query.close();
    q.query.setFetchMode(FetchMode::OnDemand);
    q.query.open();
    EXPECT_EQ(q.query.reading(), c.reading);
    EXPECT_EQ(q.walks(), whole);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnDemandShape,
    testing::Values(ShapeCase{"NoCondition", {"SELECT * FROM ABON"}, ResultReading::Scan},
                    ShapeCase{"QuotedTableAndClosingSemicolon", {"select * from \"abon\";"}, ResultReading::Scan},
                    ShapeCase{"ConditionOverLines",
                              {"SELECT * FROM ABON", "WHERE NTEL LIKE :p", "  OR VLAD LIKE 'ROW 2%'"},
                              ResultReading::Scan},
                    ShapeCase{"ConditionEndingInAComment",
                              {"SELECT * FROM ABON WHERE NTEL LIKE :p -- numbers"},
                              ResultReading::IndexSeek},
                    ShapeCase{"ParametersOfOurNames",
                              {"SELECT * FROM ABON WHERE NTEL LIKE :bound OR VLAD = :count"},
                              ResultReading::Scan},
                    ShapeCase{"AnIndexDecidesTheOrder", {"SELECT * FROM ABON WHERE NTEL > '5'"}, ResultReading::Whole},
                    ShapeCase{"AnOrder", {"SELECT * FROM ABON WHERE NTEL LIKE :p ORDER BY VLAD"}, ResultReading::Whole},
                    ShapeCase{"ALimit", {"SELECT * FROM ABON WHERE NTEL LIKE :p LIMIT 2"}, ResultReading::Whole},
                    ShapeCase{"SomeColumns", {"SELECT NTEL, VLAD FROM ABON WHERE NTEL LIKE :p"}, ResultReading::Whole},
                    ShapeCase{"ASubquery",
                              {"SELECT * FROM ABON WHERE NTEL IN (SELECT NTEL FROM ABON WHERE VLAD LIKE :p)"},
                              ResultReading::Whole},
                    ShapeCase{"TwoTables",
                              {"SELECT * FROM ABON, ABON AS b WHERE b.rowid = 1 AND ABON.NTEL LIKE :p"},
                              ResultReading::Whole}),
    [](const auto& info) { return info.param.name; });

// ---- The result is read as the list asks, so it follows the file

TEST(ReadOnDemand, ASecondResultReplacesTheFirst) {
    QueryOnDirectory q(mixedNumbers);
    q.open("55%", FetchMode::OnDemand);
    EXPECT_EQ(q.window(), "[ROW 551] ROW 55a1 ROW 55A1");
    q.open("12%", FetchMode::OnDemand);
    EXPECT_EQ(q.window(), "[ROW 12345]");
    q.open("%", FetchMode::All);
    EXPECT_EQ(q.query.reading(), ResultReading::Whole);
    EXPECT_EQ(q.window(), "[ROW 551] ROW 5 ROW 55a1");
}

// The window keeps the table open, so the file stays attached and the query's statements serve result after
// result of the same text: each result reads its own pattern, whole or in parts, and a closed table lets go of them.
TEST(ReadOnDemand, ResultsOfOneTextFollowEachOtherWhileTheTableIsOpenAndAfterItCloses) {
    QueryOnDirectory q(mixedNumbers);
    test::BrowsedTable browsed(q.directory);
    browsed.table.open();
    struct Step {
        const char* pattern;
        FetchMode mode;
        ResultReading reading;
        const char* window;
    };
    const Step steps[] = {
        {"55%", FetchMode::OnDemand, ResultReading::IndexSeek, "[ROW 551] ROW 55a1 ROW 55A1"},
        {"12%", FetchMode::OnDemand, ResultReading::IndexSeek, "[ROW 12345]"},
        {"%1", FetchMode::OnDemand, ResultReading::Scan, "[ROW 551] ROW 55a1 ROW 55A1"},
        {"5%", FetchMode::All, ResultReading::Whole, "[ROW 551] ROW 5 ROW 55a1"},
        {"я%", FetchMode::OnDemand, ResultReading::IndexSeek, "[ROW Я1] ROW я1"},
    };
    for (const Step& step : steps) {
        q.open(step.pattern, step.mode);
        EXPECT_EQ(q.query.reading(), step.reading) << step.pattern;
        EXPECT_EQ(q.window(), step.window) << step.pattern;
    }
    q.query.close();
    browsed.table.close();
    std::filesystem::remove(q.directory / "abon.adt");
    EXPECT_THROW(q.open("55%", FetchMode::OnDemand), data::EngineError) << "no file, no result";
}

}  // namespace
