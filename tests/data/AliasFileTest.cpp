#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/BrowsedTable.h"
#include "data/ChildProcess.h"
#include "data/DatabaseName.h"
#include "data/Query.h"
#include "support/TempDir.h"

using namespace spravka;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the case's line ends exactly as given. The temporary stream closes at the end
// of its statement, so the content is written out before the path is returned.
fs::path aliasFile(const test::TempDir& temp, const std::string& content) {
    fs::path file = temp / "ads.ini";
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

struct AliasLines {
    const char* name;
    std::string content;
    std::string directory;
};

// GoogleTest calls this to show a parameter by its name in messages instead of as raw bytes.
void PrintTo(const AliasLines& lines, std::ostream* out) {
    *out << lines.name;
}

class AliasFileAsItIsWritten : public testing::TestWithParam<AliasLines> {};

// Alias files are written by hand on systems whose profile reader trims each line and knows no continuation
// lines, inline comments or length limit.
TEST_P(AliasFileAsItIsWritten, NamesTheDirectory) {
    test::TempDir temp;
    data::DatabaseLocation location = data::resolveDatabaseName("DBphone", aliasFile(temp, GetParam().content));
    EXPECT_EQ(location.directory, GetParam().directory);
}

const std::string longPath = "/srv/" + std::string(240, 'p');

INSTANTIATE_TEST_SUITE_P(
    Cases, AliasFileAsItIsWritten,
    testing::Values(
        AliasLines{"WindowsLineEnds", "[Databases]\r\nOther=/x\r\nDBphone=/srv/phone\r\n", "/srv/phone"},
        AliasLines{"BlanksAroundTheSign", "[Databases]\nDBphone = /srv/phone \n", "/srv/phone"},
        AliasLines{"AnIndentedKeyAfterAnotherKey", "[Databases]\nOther=/x\n   DBphone=/srv/phone\n", "/srv/phone"},
        AliasLines{"ALongDirectory", "[Databases]\nDBphone=" + longPath + "\n", longPath},
        AliasLines{"NoLineEndAtTheEnd", "[Databases]\nDBphone=/srv/phone", "/srv/phone"},
        // The profile reader drops one pair of quotes around the whole value.
        AliasLines{"AValueInDoubleQuotes", "[Databases]\nDBphone=\"/srv/phones\"\n", "/srv/phones"},
        AliasLines{"AValueInSingleQuotes", "[Databases]\nDBphone='/srv/phones'\n", "/srv/phones"},
        AliasLines{"QuotesAroundPartOfTheValueStay", "[Databases]\nDBphone=\"/srv/phones\";C\n", "\"/srv/phones\""},
        AliasLines{"AnUnpairedQuoteStays", "[Databases]\nDBphone=\"/srv/phones\n", "\"/srv/phones"},
        AliasLines{"ABlankBeforeTheSemicolon", "[Databases]\nDBphone=/srv/phones ;C\n", "/srv/phones"},
        AliasLines{"BlanksInsideTheQuotes", "[Databases]\nDBphone=\" /srv/phones ;C\"\n", "/srv/phones"}),
    [](const auto& info) { return info.param.name; });

TEST(AliasFileThatCannotBeRead, LeavesTheNameAsTheDirectory) {
    test::TempDir temp;
    // A directory in the alias file's place exists but yields no lines to read.
    fs::create_directory(temp / "ads.ini");
    EXPECT_EQ(data::resolveDatabaseName("DBphone", temp / "ads.ini").directory, "DBphone");
}

TEST(AliasFileThatCannotBeRead, WithoutReadPermissionLeavesTheNameAsTheDirectory) {
    test::TempDir temp;
    fs::path file = aliasFile(temp, "[Databases]\nDBphone=/srv/phone\n");
    // The open directory lets another user reach the file, so that only the file's own permissions
    // stand in the way.
    fs::permissions(temp.path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(file, fs::perms::none);
    // Root can read a file whatever its permission bits say, so the lookup runs in a child process
    // that first becomes an ordinary user and reports the result for the parent to check.
    test::ChildProcess user([&](test::ChildProcess::Channel& channel) {
        if (!test::becomeUnprivileged()) return channel.report("cannot become an ordinary user");
        channel.report(data::resolveDatabaseName("DBphone", file).directory);
    });
    // A child that ends without a report gives empty text, which fails the comparison below.
    std::string directory = user.nextReport().value_or("");
    if (directory == "cannot become an ordinary user") GTEST_SKIP() << directory;
    EXPECT_EQ(directory, "DBphone");
}

// The fallback "/etc/ads.ini" is read whatever it is. A FIFO there is no alias file, and reading it must not wait:
// the program would hang before its window appears. Each read runs in a child process that an alarm ends, so that
// a wait fails the test instead of hanging it.
std::optional<std::string> directoryReadInAChild(const fs::path& aliasFile) {
    test::ChildProcess reader([&](test::ChildProcess::Channel& channel) {
        alarm(10);
        channel.report(data::resolveDatabaseName("DBphone", aliasFile).directory);
    });
    return reader.nextReport();
}

TEST(AliasFileThatCannotBeRead, AFifoWithoutAWriterLeavesTheNameAsTheDirectoryAtOnce) {
    test::TempDir temp;
    ASSERT_EQ(mkfifo((temp / "ads.ini").c_str(), 0600), 0);
    EXPECT_EQ(directoryReadInAChild(temp / "ads.ini"), "DBphone");
}

TEST(AliasFileThatCannotBeRead, AFifoWhoseWriterOffersAnAliasIsNoAliasFile) {
    test::TempDir temp;
    fs::path fifo = temp / "ads.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening both ends at once never waits; the writer stays open, as a program feeding the FIFO would.
    int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    std::string alias = "[Databases]\nDBphone=/from/the/fifo\n";
    ASSERT_EQ(write(writer, alias.data(), alias.size()), ssize_t(alias.size()));
    EXPECT_EQ(directoryReadInAChild(fifo), "DBphone");
    close(writer);
}

// The alias file is found in the current directory, as the program finds it.
struct InFolder {
    test::TempDir temp;
    // Initialized before the constructor body changes the directory, so it holds the one to return
    // to.
    fs::path previous = fs::current_path();
    explicit InFolder(const std::string& aliasContent) {
        aliasFile(temp, aliasContent);
        fs::current_path(temp.path());
    }
    // The body runs before temp is destroyed, so the process has left the folder by then.
    ~InFolder() { fs::current_path(previous); }
};

TEST(AliasNamingADirectoryThatDoesNotExist, FailsTheOpenAndTheQueryClearly) {
    InFolder folder("[Databases]\nDBphone=/nonexistent/phone/\n");
    test::BrowsedTable browsed("DBphone");
    EXPECT_EQ(test::outcomeOf([&] { browsed.table.open(); }), "no such directory: /nonexistent/phone");
    EXPECT_FALSE(browsed.table.active());
    data::Query query("qryPhone");
    query.setDatabaseName("DBphone");
    query.addSql("SELECT * FROM ABON");
    query.addSql("WHERE VLAD LIKE '%'");
    EXPECT_EQ(test::outcomeOf([&] { query.open(); }), "qryPhone: no such directory: /nonexistent/phone");
}

}  // namespace
