/*
 * Each test writes a small subscriber file into a temporary directory, points a data::Query at
 * that directory and compares the listed records, field definitions or error texts with what the
 * test expects. The pattern tests go through PatternQuery, whose matches() opens the query, walks
 * it from first() to eof() and returns the sorted numbers. Patterns and expected texts are written
 * in UTF-8 here and converted with ansiFromUtf8 where Cyrillic letters reach the query or are
 * compared with its values. Tests that alter or remove the file do so through a separate SQL call
 * or the file system, so they show how the query reacts to changes it did not make.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/BrowsedTable.h"
#include "data/DataSource.h"
#include "data/DatabaseError.h"
#include "data/Query.h"
#include "support/RecordingLink.h"
#include "support/SubscriberFile.h"
#include "support/TempDir.h"
#include "system/CodePage.h"

using namespace spravka;
using spravka::test::subscriber;

namespace {

// The rows are chosen for the patterns below: ИВАН stands at the start, in the middle and at the
// end of names, one name begins with a blank, and 12345 is one digit shorter than the other
// numbers.
std::vector<test::Subscriber> city() {
    return {subscriber("100100", "ИВАНОВ ИВАН"),          subscriber("12345", "ПЕТРОВ ИВАН"),
            subscriber("200200", "Д'АРТАНЬЯН ШАРЛЬ"),     subscriber("300300", "ООО \"ВЕКТОР:ПЛЮС\""),
            subscriber("400400", "ЗАИВАНОВСКАЯ ЁЛКА"),    subscriber("500500", " ПРОБЕЛОВ"),
            subscriber("600600", "ИВАНОВА-ПЕТРОВА ОЛЬГА")};
}

// Member order matters. The directory is derived from temp, and list is built on source.
// Destruction runs the other way, so the link, the source and the query are gone before the
// temporary directory is.
struct PatternQuery {
    test::TempDir temp;
    std::filesystem::path directory = temp / "DBphone";
    data::Query query{"qryPhone"};
    data::DataSource source;
    test::RecordingLink list{source, 3};

    PatternQuery() {
        test::writeSubscriberFile(directory, city());
        query.setDatabaseName(directory.string());
        source.setDataSet(&query);
    }
    // The numbers of every record the query lists for `pattern` on `column`.
    std::vector<std::string> matches(const char* column, const std::string& pattern) {
        // May be called again on the same fixture: opening with a new pattern replaces the earlier
        // SQL and rows, so a test can run several patterns in a row.
        test::openPatternQuery(query, column, system::ansiFromUtf8(pattern));
        std::vector<std::string> numbers;
        for (query.first(); !query.eof(); query.next())
            numbers.push_back(query.currentRecord()->values[query.fieldByName("NTEL").index]);
        // Sorting frees the expected lists from the order in which rows arrive. It is text order,
        // so "100100" comes before "12345", and the expected numbers have to be written that way.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

}  // namespace

struct PatternCase {
    const char* name;
    const char* column;
    std::string pattern;
    std::vector<std::string> numbers;
};

class PatternQueries : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternQueries, ListEveryRecordWhoseValueMatches) {
    const PatternCase& c = GetParam();
    PatternQuery q;
    EXPECT_EQ(q.matches(c.column, c.pattern), c.numbers);
}

// A pattern has to cover the whole value. "_ВАНОВ ИВАН" finds 100100 because the underscore stands
// for one letter, even though a Cyrillic letter takes two bytes in UTF-8. "12_45" finds 12345 only
// if the value is compared without padding to the column width. Blanks typed in the pattern count:
// " %" finds just the name with the leading blank, and "ИВАНОВ ИВАН " finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternQueries,
    testing::Values(PatternCase{"Substring", "VLAD", "%ИВАН%", {"100100", "12345", "400400", "600600"}},
                    PatternCase{
                        "LowerCaseCyrillicFindsCapitals", "VLAD", "%иван%", {"100100", "12345", "400400", "600600"}},
                    PatternCase{"YoFoldsToo", "VLAD", "%ёлка", {"400400"}},
                    PatternCase{"UnderscoreMatchesOneCyrillicCharacter", "VLAD", "_ВАНОВ ИВАН", {"100100"}},
                    PatternCase{"ApostropheInASurname", "VLAD", "Д'АРТАНЬЯН%", {"200200"}},
                    PatternCase{"ColonAndLettersAreOnlyCharacters", "VLAD", "%:ПЛЮС%", {"300300"}},
                    PatternCase{"SqlInTheTextMatchesNothing", "VLAD", "'; DROP TABLE abon; --", {}},
                    PatternCase{"ALeadingSpaceIsPartOfThePattern", "VLAD", " %", {"500500"}},
                    PatternCase{"ATrailingSpaceIsPartOfThePattern", "VLAD", "ИВАНОВ ИВАН ", {}},
                    PatternCase{"NumberPrefix", "NTEL", "1%", {"100100", "12345"}},
                    PatternCase{"ShorterValuesMatchWithoutTheirBlanks", "NTEL", "12_45", {"12345"}},
                    PatternCase{"NothingMatches", "NTEL", "9%", {}}),
    [](const auto& info) { return info.param.name; });

TEST(PatternQueries, TheSqlInjectionTextLeavesTheFileIntact) {
    PatternQuery q;
    // The checksum is taken before the query opens, so the comparison covers the whole open and
    // walk. A single changed byte in the file would fail the test, even if the table itself
    // survived.
    std::string before = test::fileChecksum(q.directory / "abon.adt");
    q.matches("VLAD", "'; DROP TABLE abon; --");
    EXPECT_EQ(test::fileChecksum(q.directory / "abon.adt"), before);
}

// The last line gets its line end too, so the text finishes with CR LF. No database is set,
// because building the text does not need an open query.
TEST(QuerySql, IsSentAsItsLinesEachEndedByCarriageReturnAndLineFeed) {
    data::Query query("qryPhone");
    query.addSql("SELECT * FROM ABON");
    query.addSql("WHERE VLAD LIKE :pattern");
    EXPECT_EQ(query.sqlText(), "SELECT * FROM ABON\r\nWHERE VLAD LIKE :pattern\r\n");
}

// Markers in single and in double quotes are skipped. The names come in order of first appearance
// with their case kept, and a repeated marker is listed once: :first, :Second, :first gives first,
// Second.
TEST(QuerySql, DerivesItsParametersFromMarkersOutsideQuotedText) {
    EXPECT_EQ(data::parameterNames("SELECT ':quoted', \":also\" FROM t WHERE a = :first AND b = :Second OR c = :first"),
              (std::vector<std::string>{"first", "Second"}));
    EXPECT_TRUE(data::parameterNames("SELECT * FROM ABON").empty());
}

TEST(QueryResult, IsReadOnlyAndShowsTheColumnsOfTheTable) {
    PatternQuery q;
    q.matches("NTEL", "1%");
    EXPECT_FALSE(q.query.canModify());
    // Mixed case is deliberate: "vlad" here and "VLAD" below must find the same field, so the
    // lookup ignores case.
    for (const char* name : {"NTEL", "vlad", "ADR", "place", "UL", "KV"})
        EXPECT_NE(q.query.findField(name), nullptr);
    EXPECT_EQ(q.query.fieldByName("VLAD").size, 80);
}

TEST(QueryResult, ASecondQueryReplacesTheFirstResult) {
    PatternQuery q;
    EXPECT_EQ(q.matches("NTEL", "1%").size(), 2u);
    EXPECT_EQ(q.matches("NTEL", "2%"), std::vector<std::string>{"200200"});
}

// The DELETE goes through another connection while the query is open, and it must succeed. After
// it the file has no rows, yet next() still moves from 100100 to 12345, so the result is held
// apart from the file.
TEST(QueryResult, HoldsNoLockOnTheFileWhileItIsShown) {
    PatternQuery q;
    q.matches("NTEL", "%");
    q.query.first();
    test::runSql(q.directory / "abon.adt", "DELETE FROM abon");
    EXPECT_EQ(test::querySql(q.directory / "abon.adt", "SELECT count(*) FROM abon"), std::vector<std::string>{"0"});
    q.query.next();
    EXPECT_EQ(q.query.currentRecord()->values[0], "12345");
}

// Other programs declare text columns in many ways; the declaration is rewritten in place, as their files hold it.
struct VladDeclaration {
    const char* name;
    // Replaces CHAR(80) in the stored table definition. It is pasted into an SQL text literal, so
    // it must not contain an apostrophe.
    const char* declared;
    std::size_t listed;  // characters of a 100-character owner that the query lists
};

// Lets the test framework print the case by its name instead of dumping the bytes of the struct.
void PrintTo(const VladDeclaration& declaration, std::ostream* out) {
    *out << declaration.name;
}

class VladDeclaredAs : public testing::TestWithParam<VladDeclaration> {};

TEST_P(VladDeclaredAs, TheQueryListsTheValueAsWideAsDeclaredAndTheTableOpensOnIt) {
    test::TempDir temp;
    std::filesystem::path directory = temp / "DBphone";
    // 100 characters, with ten two-byte letters at positions 51 to 60. A cut at 55 must leave 50 A
    // and five Ж; counting UTF-8 bytes instead would split the third Ж.
    const std::string owner = std::string(50, 'A') + "ЖЖЖЖЖЖЖЖЖЖ" + std::string(40, 'B');
    test::writeSubscriberFile(directory, {subscriber("100100", owner)});
    // Only the text of the definition changes and the stored row keeps its 100 characters. The
    // replacement depends on the exact words VLAD CHAR(80); if the file writer declared the column
    // differently, nothing would be replaced.
    test::runSql(directory / "abon.adt",
                 std::string("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                             "'VLAD CHAR(80)', 'VLAD ") +
                     GetParam().declared + "') WHERE name = 'abon'");
    AnsiString stored = system::ansiFromUtf8(owner);

    data::Query query("qryPhone");
    query.setDatabaseName(directory.string());
    query.addSql("SELECT * FROM ABON");
    query.addSql("WHERE VLAD LIKE 'A%'");
    query.open();
    ASSERT_FALSE(query.isEmpty());
    EXPECT_EQ(query.currentRecord()->values[std::size_t(query.fieldByName("VLAD").index)],
              stored.substr(0, GetParam().listed));

    // The table cuts by its field object and not by the declaration, so the expected width is 80
    // in each case, even for CHAR(55), where the query lists 55.
    test::BrowsedTable browsed(directory);
    browsed.table.open();
    EXPECT_EQ(browsed.table.currentRecord()->values[1], stored.substr(0, 80)) << "cut to the field object's width";
}

// A declaration without a usable width lists the whole value. 2147483648 is one more than a 32-bit
// int holds, and 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits and leave a single
// character.
INSTANTIATE_TEST_SUITE_P(Cases, VladDeclaredAs,
                         testing::Values(VladDeclaration{"CharOfAWidth", "CHAR(55)", 55},
                                         VladDeclaration{"VarcharOfAWidth", "VARCHAR(60)", 60},
                                         VladDeclaration{"Varchar", "VARCHAR", 100},
                                         VladDeclaration{"Nvarchar", "NVARCHAR COLLATE RTRIM", 100},
                                         VladDeclaration{"CharacterVarying", "CHARACTER VARYING", 100},
                                         VladDeclaration{"AWidthBeyondAnInt", "VARCHAR(2147483648)", 100},
                                         VladDeclaration{"AWidthThatWrapsToOne", "CHAR(4294967297)", 100}),
                         [](const auto& info) { return info.param.name; });

TEST(QueryFailures, AMissingTableFileNamesTheQuery) {
    PatternQuery q;
    std::filesystem::remove(q.directory / "abon.adt");
    try {
        q.matches("NTEL", "1%");
        FAIL();
    } catch (const data::EngineError& e) {
        EXPECT_STREQ(e.what(), "qryPhone: no such table: ABON");
    }
    // A failed open leaves the query closed but keeps its two SQL lines, so the same query can be
    // opened again.
    EXPECT_FALSE(q.query.active());
    EXPECT_EQ(q.query.sql().size(), 2u);
}

// SQLite may take a double-quoted name that matches no column as a text literal. The condition
// would then read 'VLAD' LIKE 'VLAD', be true for each row and list the whole table instead of
// reporting the missing column.
TEST(QueryFailures, AQuotedColumnThatIsNotThereIsNoSuchColumnNotAText) {
    PatternQuery q;
    test::runSql(q.directory / "abon.adt", "ALTER TABLE abon RENAME COLUMN VLAD TO OWNER");
    q.query.addSql("SELECT * FROM ABON");
    q.query.addSql("WHERE \"VLAD\" LIKE 'VLAD'");
    EXPECT_EQ(test::outcomeOf([&] { q.query.open(); }), "qryPhone: no such column: VLAD");
}

TEST(QueryTables, ATableNamedInCyrillicIsFoundByItsFileAndNamedInTheError) {
    PatternQuery q;
    test::runSql(q.directory / "abon.adt", "ALTER TABLE abon RENAME TO АБОНЕНТЫ");
    // The file name follows the new table name, and its extension is now in capitals, so finding
    // the file must not depend on the case of the extension.
    std::filesystem::rename(q.directory / "abon.adt", q.directory / "АБОНЕНТЫ.ADT");
    q.query.addSql(system::ansiFromUtf8("SELECT * FROM АБОНЕНТЫ"));
    q.query.addSql("WHERE NTEL LIKE '1%'");
    q.query.open();
    ASSERT_FALSE(q.query.isEmpty());
    EXPECT_EQ(q.query.currentRecord()->values[q.query.fieldByName("NTEL").index].substr(0, 1), "1");
    q.query.close();
    // addSql appends, so the old lines have to be cleared before a new statement is built.
    q.query.clearSql();
    q.query.addSql(system::ansiFromUtf8("SELECT * FROM ТЕЛЕФОНЫ"));
    EXPECT_EQ(test::outcomeOf([&] { q.query.open(); }), system::ansiFromUtf8("qryPhone: no such table: ТЕЛЕФОНЫ"));
}

TEST(QueryFailures, AnSqlErrorNamesTheQueryAndTheEngineTextIsCutToSixHundredCharacters) {
    PatternQuery q;
    // The unknown name alone has 700 characters, which pushes the engine text over the limit.
    // reason() keeps 600 of them, and what() adds the ten characters of "qryPhone: ", which makes
    // 610.
    q.query.addSql("SELECT * FROM ABON WHERE " + std::string(700, 'x') + " = 1");
    try {
        q.query.open();
        FAIL();
    } catch (const data::EngineError& e) {
        std::string text = e.what();
        EXPECT_EQ(text.substr(0, 10), "qryPhone: ");
        EXPECT_EQ(e.reason().size(), 600u);
        EXPECT_EQ(text.size(), 610u);
    }
}

TEST(QueryFailures, TheNtxTableTypeIsRefused) {
    test::TempDir temp;
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the query looks for it.
    std::ofstream(temp / "ads.ini") << "[Databases]\nDBphone=" << (temp / "data").string() << ";N\n";
    // The alias file is found in the current directory.
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    data::Query query("qryPhone");
    // The inner handler checks the text and rethrows, so that EXPECT_THROW can check the type.
    // Neither check leaves the test early, so the working directory is restored before the
    // temporary one is removed.
    EXPECT_THROW(
        {
            try {
                query.setDatabaseName("DBphone");
            } catch (const data::DatabaseError& e) {
                EXPECT_STREQ(e.what(), "qryPhone: The TAdsQuery component does not support the NTX table type");
                throw;
            }
        },
        data::DatabaseError);
    std::filesystem::current_path(cwd);
}
