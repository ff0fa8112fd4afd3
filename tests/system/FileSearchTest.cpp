/*
 * Checks where the file search looks and in what order: the program's directory, the current
 * directory, then the folders on PATH. The fixture changes the current directory and PATH, which
 * belong to the whole process, and puts both back after each test. Tests place files through
 * putFile and name the expected result through directoryOf, so both sides use the same mapping
 * from Place to folder. Files beside the program lie outside the temporary folder and are
 * therefore tracked for removal.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/TempDir.h"
#include "system/FileSearch.h"

using namespace spravka;
namespace fs = std::filesystem;

namespace {

enum class Place { ProgramDirectory, CurrentDirectory, FirstOnPath, SecondOnPath };

// A current directory and a PATH of two folders (with empty entries around them) for the length of one test.
class FileSearchTest : public testing::Test {
protected:
    void SetUp() override {
        // Both old values are saved before anything is changed, so that TearDown can restore them.
        savedCurrent_ = fs::current_path();
        if (const char* path = std::getenv("PATH")) savedPath_ = path;
        fs::create_directories(current());
        fs::create_directories(firstOnPath());
        fs::create_directories(secondOnPath());
        // The folder must exist before it can become the current directory.
        fs::current_path(current());
        setenv("PATH", (":" + firstOnPath().string() + "::" + secondOnPath().string() + ":").c_str(), 1);
    }

    void TearDown() override {
        // The current directory is left before temp_ is destroyed, which happens after TearDown
        // and removes that folder.
        fs::current_path(savedCurrent_);
        if (savedPath_)
            setenv("PATH", savedPath_->c_str(), 1);
        else
            unsetenv("PATH");
        std::error_code ignored;
        // A file that the test has already removed is no error here.
        for (const fs::path& file : filesInProgramDirectory_)
            fs::remove(file, ignored);
    }

    fs::path current() const { return temp_ / "current"; }
    fs::path firstOnPath() const { return temp_ / "first"; }
    fs::path secondOnPath() const { return temp_ / "second"; }

    fs::path directoryOf(Place place) const {
        switch (place) {
            case Place::ProgramDirectory:
                return system::programFile().parent_path();
            case Place::CurrentDirectory:
                return current();
            case Place::FirstOnPath:
                return firstOnPath();
            case Place::SecondOnPath:
                return secondOnPath();
        }
        // Reached by no enumerator; it gives the function a result on every path.
        return {};
    }

    fs::path putFile(Place place) {
        fs::path file = directoryOf(place) / fileName;
        std::ofstream(file) << "x";
        // The other places lie under temp_ and vanish with it, so they need no tracking.
        if (place == Place::ProgramDirectory) filesInProgramDirectory_.push_back(file);
        return file;
    }

    // Unique, since the program's directory is the build folder and not a temporary one.
    const std::string fileName = "spravka-search-" + std::to_string(getpid()) + ".ini";

private:
    test::TempDir temp_;
    fs::path savedCurrent_;
    // Empty when PATH was not set at all, which is different from a PATH set to "" and is restored
    // with unsetenv.
    std::optional<std::string> savedPath_;
    std::vector<fs::path> filesInProgramDirectory_;
};

}  // namespace

TEST(ProgramFile, IsTheRunningTestProgram) {
    fs::path program = system::programFile();
    EXPECT_TRUE(program.is_absolute());
    // This is the name of the test binary, so renaming that binary means changing it here.
    EXPECT_EQ(program.filename(), "test_system");
    EXPECT_TRUE(fs::is_regular_file(program));
}

TEST_F(FileSearchTest, TakesTheFirstPlaceInSearchOrderThatHoldsTheFile) {
    using enum Place;
    struct Case {
        const char* what;
        std::vector<Place> holding;
        std::optional<Place> found;
    };
    // Each row drops the place that won in the row before, so the expected result moves one step
    // down the search order.
    const Case cases[] = {
        {"everywhere", {ProgramDirectory, CurrentDirectory, FirstOnPath, SecondOnPath}, ProgramDirectory},
        {"not beside the program", {CurrentDirectory, FirstOnPath, SecondOnPath}, CurrentDirectory},
        {"on PATH only", {FirstOnPath, SecondOnPath}, FirstOnPath},
        {"in the last PATH folder only", {SecondOnPath}, SecondOnPath},
        {"nowhere", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Place place : c.holding)
            putFile(place);
        std::optional<fs::path> found = system::searchFile(fileName);
        if (c.found) {
            EXPECT_EQ(found, directoryOf(*c.found) / fileName);
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
        // The next case must start with no file left, or a leftover in an earlier place would win
        // the search.
        for (Place place : c.holding)
            fs::remove(directoryOf(place) / fileName);
    }
}

// The folder lies in the current directory and the FIFO in the first PATH folder, both ahead of
// the regular file. The search has to pass over them and go on, not stop at the first matching
// name.
TEST_F(FileSearchTest, AFolderOrAFifoOfThatNameIsNoFile) {
    fs::create_directory(current() / fileName);
    ASSERT_EQ(mkfifo((firstOnPath() / fileName).c_str(), 0600), 0);
    fs::path onPath = putFile(Place::SecondOnPath);
    EXPECT_EQ(system::searchFile(fileName), onPath);
}

TEST_F(FileSearchTest, FindsNothingWithoutPath) {
    // With PATH unset there is no list of folders to walk, yet the current directory must still be
    // searched, as the second half shows.
    unsetenv("PATH");
    EXPECT_EQ(system::searchFile(fileName), std::nullopt);
    fs::path inCurrent = putFile(Place::CurrentDirectory);
    EXPECT_EQ(system::searchFile(fileName), inCurrent);
}

TEST_F(FileSearchTest, AnEmptyNameFindsNothing) {
    EXPECT_EQ(system::searchFile(""), std::nullopt);
}
