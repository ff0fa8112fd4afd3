#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/BrowsedTable.h"
#include "data/ChildProcess.h"
#include "support/TempDir.h"
#include "tools/DemoDirectoryFile.h"

using namespace spravka;
namespace fs = std::filesystem;

namespace {

// One demo directory for every case; each case works on a copy of it.
const fs::path& demoDirectory() {
    static test::TempDir temp;
    static const fs::path directory = [] {
        tools::writeDemoDirectory(temp / "DBphone", 20000, 1234);
        return temp / "DBphone";
    }();
    return directory;
}

// A copy of the demo directory in a test's folder, as the program finds it there.
struct DemoCopy {
    test::TempDir temp;
    fs::path directory = temp / "DBphone";
    fs::path file = directory / "abon.adt";

    DemoCopy() {
        fs::create_directories(directory);
        fs::copy_file(demoDirectory() / "abon.adt", file);
    }
};

// Every row by its rowid, all columns as another program reads them.
std::map<std::int64_t, std::string> rowsById(const fs::path& file) {
    std::map<std::int64_t, std::string> rows;
    std::string all = test::everyRow(file);
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        std::string row = all.substr(start, end - start);
        rows.emplace(std::stoll(row.substr(0, row.find('|'))), row);
        start = end + 1;
    }
    return rows;
}

struct KilledLoop {
    const char* name;
    const char* tag;
    const char* from;  // a nearest search before the loop; "" for the first record
    std::size_t killAfter;
};

void PrintTo(const KilledLoop& loop, std::ostream* out) {
    *out << loop.name;
}

class KilledWhileDeleting : public testing::TestWithParam<KilledLoop> {};

TEST_P(KilledWhileDeleting, LosesExactlyTheDeletedRecordsAndLeavesASoundFile) {
    const KilledLoop& loop = GetParam();
    DemoCopy copy;
    const fs::path& directory = copy.directory;
    const fs::path& file = copy.file;
    std::map<std::int64_t, std::string> before = rowsById(file);

    // The program deleting the current record, again and again, as Ctrl+Delete held down would.
    test::ChildProcess program([&](test::ChildProcess::Channel& channel) {
        test::BrowsedTable browsed(directory);
        browsed.table.open();
        browsed.table.setIndexName(loop.tag);
        if (*loop.from) browsed.table.seekNearest({loop.from});
        while (const data::Record* current = browsed.table.currentRecord()) {
            std::int64_t id = current->id;
            browsed.table.deleteRecord();
            channel.report(std::to_string(id));
        }
    });
    std::vector<std::int64_t> deleted;
    while (deleted.size() < loop.killAfter) {
        std::optional<std::string> report = program.nextReport();
        ASSERT_TRUE(report) << "the program ended before it was killed";
        deleted.push_back(std::stoll(*report));
    }
    program.kill();
    // Deletes completed between the last report read and the kill are reported too.
    while (std::optional<std::string> report = program.nextReport())
        deleted.push_back(std::stoll(*report));
    EXPECT_EQ(program.wait(), 128 + SIGKILL);

    EXPECT_EQ(test::integrityOf(file), "ok");
    std::map<std::int64_t, std::string> after = rowsById(file);
    std::map<std::int64_t, std::string> expected = before;
    for (std::int64_t id : deleted)
        EXPECT_EQ(expected.erase(id), 1u) << "record " << id << " deleted twice";
    // The delete in flight at the kill may have been committed without its report.
    std::size_t lostInFlight = expected.size() - after.size();
    EXPECT_LE(lostInFlight, 1u);
    for (const auto& [id, row] : after) {
        auto kept = expected.find(id);
        ASSERT_NE(kept, expected.end()) << "record " << id << " came back";
        EXPECT_EQ(row, kept->second);
    }

    test::BrowsedTable reopened(directory);
    reopened.table.open();
    std::size_t walked = 0;
    for (reopened.table.first(); !reopened.table.eof(); reopened.table.next())
        ++walked;
    EXPECT_EQ(walked, after.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledWhileDeleting,
                         testing::Values(KilledLoop{"AfterTheFirstDelete", "IND_NTEL", "", 1},
                                         KilledLoop{"InTelephoneOrder", "IND_NTEL", "", 25},
                                         KilledLoop{"InNameOrderFromTheMiddle", "IND_VLAD", "\xCC", 40},
                                         KilledLoop{"InAddressOrder", "IND_ADR", "", 60}),
                         [](const auto& info) { return info.param.name; });

// A file-size limit below the file's size refuses every write to its far pages. The program ignores the signal that
// such a write raises, as it does at its start, so the delete fails with the engine's error instead of killing it.
TEST(DeleteUnderAFileSizeLimit, FailsWithTheEnginesErrorAndLeavesTheFileWhole) {
    DemoCopy copy;
    const fs::path& directory = copy.directory;
    const fs::path& file = copy.file;
    std::map<std::int64_t, std::string> before = rowsById(file);
    const rlim_t limit = 64 << 10;
    ASSERT_GT(fs::file_size(file), limit);

    test::ChildProcess program([&](test::ChildProcess::Channel& channel) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return channel.report("cannot set the file-size limit");
        test::BrowsedTable browsed(directory);
        browsed.table.open();
        channel.report(test::outcomeOf([&] { browsed.table.deleteRecord(); }));
    });
    EXPECT_EQ(program.nextReport(), "tblLico: database or disk is full");
    EXPECT_EQ(program.wait(), 0) << "the program goes on after the failed write";

    EXPECT_EQ(rowsById(file), before);
    EXPECT_EQ(test::integrityOf(file), "ok");
}

}  // namespace
