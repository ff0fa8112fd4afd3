#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/BrowsedTable.h"
#include "data/Query.h"
#include "support/SubscriberFile.h"
#include "support/TempDir.h"

using namespace spravka;
namespace fs = std::filesystem;

namespace {

// Two folders, each holding a directory "DBphone" with subscribers of its own, and a current directory that the test
// moves between them.
class TwoFolders : public testing::Test {
protected:
    TwoFolders() {
        test::writeSubscriberFile(first() / "DBphone",
                                  {test::subscriber("100100", "АНДРЕЕВ"), test::subscriber("200200", "БОРИСОВ")});
        test::writeSubscriberFile(second() / "DBphone",
                                  {test::subscriber("300300", "ВАСИЛЬЕВ"), test::subscriber("400400", "ГРОМОВ")});
    }
    ~TwoFolders() override { fs::current_path(previous_); }

    fs::path first() const { return temp_ / "first"; }
    fs::path second() const { return temp_ / "second"; }

private:
    test::TempDir temp_;
    fs::path previous_ = fs::current_path();
};

// The numbers of every record of the query's whole result.
std::vector<std::string> numbersOf(data::Query& query) {
    std::vector<std::string> numbers;
    for (query.first(); !query.eof(); query.next())
        numbers.push_back(query.currentRecord()->values[query.fieldByName("NTEL").index]);
    return numbers;
}

}  // namespace

// "DBphone" is the folder under the current directory at each open; a directory once connected to stays the one it
// was connected for, whatever the current directory is when its files are opened later.
TEST_F(TwoFolders, EachTableShowsTheRecordsOfItsOwnFolder) {
    fs::current_path(first());
    {
        test::BrowsedTable inFirst("DBphone");
        inFirst.table.open();
        EXPECT_EQ(inFirst.shown(), "[100100] 200200");
    }
    fs::current_path(second());
    test::BrowsedTable inSecond("DBphone");
    inSecond.table.open();
    EXPECT_EQ(inSecond.shown(), "[300300] 400400");

    test::BrowsedTable firstByItsPath(first() / "DBphone");
    firstByItsPath.table.open();
    EXPECT_EQ(firstByItsPath.shown(), "[100100] 200200");

    data::Query query("qryPhone");
    query.setDatabaseName((first() / "DBphone").string());
    query.addSql("SELECT * FROM ABON");
    query.open();
    EXPECT_EQ(numbersOf(query), (std::vector<std::string>{"100100", "200200"}));
    EXPECT_EQ(inSecond.shown(), "[300300] 400400");
}

// The user reads the directory as the database name gave it.
TEST_F(TwoFolders, AMissingTableFileIsNamedByTheRelativeDirectory) {
    fs::current_path(first());
    fs::remove(first() / "DBphone" / "abon.adt");
    test::BrowsedTable table("DBphone");
    EXPECT_EQ(test::outcomeOf([&] { table.table.open(); }), "tblLico: unable to open database file: DBphone/abon.adt");
}
