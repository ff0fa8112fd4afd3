/*
 * Runs the demo directory command in-process on string streams and checks its exit status, its
 * messages and what it leaves on disk. Status 0 stands for success or help, 2 for arguments it
 * refuses or a table that already exists, and 1 for a directory that cannot be made. Each test
 * works in a temporary folder of its own, so an existing table is met just where a test has made
 * one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StoredSubscribers.h"
#include "support/TempDir.h"
#include "tools/DemoDirectoryCommand.h"

using namespace spravka;

namespace {

struct Outcome {
    int status;
    std::string out, errors;
};

// Passes the arguments without a program name and keeps output and errors apart, so that a test
// can require one of them to be empty.
Outcome run(const std::vector<std::string>& arguments) {
    std::ostringstream out, errors;
    int status = tools::runMakeDemoDirectory(arguments, out, errors);
    return {status, out.str(), errors.str()};
}

}  // namespace

TEST(MakeDemoDirectory, RefusesArgumentsItCannotUse) {
    test::TempDir temp;
    const std::string directory = (temp / "demo").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Messages are matched as substrings, so a row may give just the beginning. 5000001 is one
    // above the highest count allowed, and "12x" shows that a number followed by other text is
    // refused as a whole.
    const Case cases[] = {
        {{}, "usage: make_demo_directory <directory> [count] [seed]"},
        {{""}, "usage:"},
        {{directory, "10", "1", "extra"}, "usage:"},
        {{directory, "many"}, "the count must be a number from 0 to 5000000, not \"many\""},
        {{directory, "-5"}, "the count must be a number"},
        {{directory, "12x"}, "the count must be a number"},
        {{directory, "5000001"}, "the count must be a number"},
        {{directory, "10", "seed"}, "the seed must be a non-negative number, not \"seed\""},
        {{"--count=5"}, "unknown option \"--count=5\""},
        {{"-q", directory}, "unknown option \"-q\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
        // The arguments have to be checked before anything is created, even when the directory
        // itself is a usable one.
        EXPECT_FALSE(std::filesystem::exists(temp / "demo"));
    }
}

TEST(MakeDemoDirectory, AskedForHelpPrintsTheUsageAndWritesNothing) {
    test::TempDir temp;
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        // Help is asked for alone and after a directory; in the second form it must win over the
        // request to write.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{help}, std::vector<std::string>{(temp / "demo").string(), help}}) {
            Outcome outcome = run(arguments);
            EXPECT_EQ(outcome.status, 0);
            // rfind with position 0 can match at the very start alone, so this checks that the
            // output begins with the usage line.
            EXPECT_EQ(outcome.out.rfind("usage: make_demo_directory <directory> [count] [seed]\n", 0), 0u)
                << outcome.out;
            EXPECT_EQ(outcome.errors, "");
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

TEST(MakeDemoDirectory, WritesTheTableAndSaysSo) {
    test::TempDir temp;
    Outcome outcome = run({(temp / "demo").string(), "25", "3"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_NE(outcome.out.find("25 subscribers written to " + (temp / "demo" / "abon.adt").string()),
              std::string::npos);
    // The message is not taken at its word: the rows are counted in the file itself.
    EXPECT_EQ(test::storedSubscribers(temp / "demo" / "abon.adt").size(), 25u);
}

TEST(MakeDemoDirectory, RefusesWithStatusTwoWhenTheTableExists) {
    test::TempDir temp;
    // The folder exists before the first run and that run succeeds, so it is the table and not the
    // directory that makes the second one refuse.
    ASSERT_EQ(run({temp.path().string(), "5"}).status, 0);
    Outcome again = run({temp.path().string(), "5"});
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.errors.find((temp / "abon.adt").string() + " already exists"), std::string::npos) << again.errors;
}

TEST(MakeDemoDirectory, FailsWithStatusOneWhenTheDirectoryCannotBeMade) {
    test::TempDir temp;
    // A regular file stands where a parent directory is needed. This fails for every user, whereas
    // missing permissions would not stop root.
    std::ofstream(temp / "plain-file") << "x";
    Outcome outcome = run({(temp / "plain-file" / "demo").string(), "5"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("cannot create"), std::string::npos) << outcome.errors;
}
