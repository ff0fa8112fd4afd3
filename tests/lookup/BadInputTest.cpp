/*
 * Pastes awkward texts into the search editors (a megabyte, control characters, LIKE wildcards,
 * quotes, SQL) and checks that they are only ever searched for. Each case follows one path: paste,
 * look where the table moved, press Search outside address mode, then compare the list, the query,
 * the boxes and the checksum of the table file. The last test opens a table file without write
 * permission; as root it starts this program again, and that process gives up its rights before it
 * opens the window.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/Query.h"
#include "data/Table.h"
#include "lookup/LookupWindow.h"
#include "lookup/unitFiz.h"
#include "system/CodePage.h"
#include "widgets/CheckBox.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/Edit.h"
#include "widgets/SpeedButton.h"

namespace spravka::test {
namespace {

constexpr std::size_t megabyte = std::size_t(1) << 20;

// `count` copies of one code-page character.
AnsiString repeated(char ansi, std::size_t count = megabyte) {
    return AnsiString(count, ansi);
}

// Goes by way of UTF-8, giving the characters that the code-page bytes stand for, ready for the
// clipboard.
QString qText(const AnsiString& ansi) {
    return QString::fromStdString(system::utf8FromAnsi(ansi));
}

// Every character the code page has, from the blank on (0x98 is no character of it).
AnsiString everyPrintableCharacter() {
    AnsiString text;
    // The counter is an int because an unsigned char could never exceed 0xFF and the loop would
    // not end. The result has 224 - 1 = 223 characters, among them the wildcards % and _.
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        if (byte != 0x98) text += char(byte);
    return text;
}

const AnsiString notFound = system::ansiFromUtf8("Нет телефона с таким номером!");

struct BadText {
    const char* name;
    int mode;  // 0 telephone, 1 name, 2 address
    bool substring;
    const char* editor;
    AnsiString held;      // what the program reads from the editor after the paste
    const char* tableAt;  // the table's current number after the editor's search
    const char* listed;   // the list after the Search button; "" in address mode
    bool notFoundBox;
    QString pasted;  // the characters pasted, when they are not `held` itself

    QString characters() const { return pasted.isNull() ? qText(held) : pasted; }
};

// For a number without a wildcard the cases expect the box, with the list staying around the
// table's record. With % or _ they expect the query's rows and no box.
BadText number(const char* name, AnsiString held, const char* tableAt, const char* listed, bool notFoundBox = false) {
    return {name, 0, false, "EditTel", std::move(held), tableAt, listed, notFoundBox, {}};
}

BadText owner(const char* name, AnsiString held, const char* tableAt, const char* listed, bool inside = false,
              QString pasted = {}) {
    return {name, 1, inside, "EditFam", std::move(held), tableAt, listed, false, std::move(pasted)};
}

// Leaves `listed` empty, since the test does not press Search in address mode.
BadText address(const char* name, const char* editor, AnsiString held, const char* tableAt) {
    return {name, 2, false, editor, std::move(held), tableAt, "", false, {}};
}

void PrintTo(const BadText& text, std::ostream* out) {
    *out << text.name;
}

// The first field of the record is its telephone number. Without a current record the answer is an
// empty string.
std::string tableNumber(LookupWindow& window) {
    const data::Record* record = window->tblLico->currentRecord();
    return record ? system::utf8FromAnsi(record->values[0]) : "";
}

// Turned back into the code page so that they compare with `notFound`, which is kept in it.
std::vector<AnsiString> boxTexts(LookupWindow& window) {
    std::vector<AnsiString> texts;
    for (const std::string& text : window.boxTexts())
        texts.push_back(system::ansiFromUtf8(text));
    return texts;
}

class BadTextInAnEditor : public testing::TestWithParam<BadText> {};

TEST_P(BadTextInAnEditor, IsSearchedAsTypedAndNeverChangesTheSql) {
    const BadText& c = GetParam();
    LookupWindow window(smallCity());
    window.show();
    std::string before = fileChecksum(window.tableFile());
    // The window starts in telephone mode, so mode 0 needs no click.
    if (c.mode != 0) window.clickMode(c.mode);
    window->CheckBox1->setChecked(c.substring);
    auto* editor = window->findChild<widgets::Edit*>(c.editor);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();

    // A paste delivers the whole text as one change; typing a megabyte would start a search for
    // each character.
    QGuiApplication::clipboard()->setText(c.characters());
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->ansiText(), c.held);
    // Checked before the button is pressed: the paste alone has to move the table.
    EXPECT_EQ(tableNumber(window), c.tableAt);

    if (c.mode != 2) {
        QTest::mouseClick(window->btnSearch, Qt::LeftButton);
        EXPECT_EQ(window.listed(), c.listed);
        EXPECT_EQ(editor->ansiText(), c.held) << "the editor keeps what was pasted";
        data::Query& query = *window->qryPhone;
        // The query is not open in every case, so its SQL is compared only when it is.
        if (query.active()) {
            const char* column = c.mode == 0 ? "NTEL" : "VLAD";
            // The SQL is the same whatever was pasted, apart from the column of the mode. The text
            // travels in the one parameter, so a quote in it cannot end a string in the statement.
            EXPECT_EQ(query.sql(), (std::vector<AnsiString>{"SELECT * FROM ABON",
                                                            std::string("WHERE ") + column + " LIKE :pattern"}));
            ASSERT_EQ(query.params().size(), 1u);
            // Inside search adds the wildcards to the value: ":pattern" becomes "%:pattern%" and
            // is still plain data.
            EXPECT_EQ(query.params()[0].value, c.substring ? "%" + c.held + "%" : c.held);
        }
    }
    EXPECT_EQ(boxTexts(window), c.notFoundBox ? std::vector<AnsiString>{notFound} : std::vector<AnsiString>{});
    EXPECT_EQ(fileChecksum(window.tableFile()), before);
}

// In the number cases the table stops at the first number not below the text, or at the last one
// if all are below. "%" sorts before the digits and gives 211111; "_" sorts after them and gives
// 711111. As patterns they differ again: "%" matches any number, while "_" stands for one
// character and matches no six-digit number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTextInAnEditor,
    testing::Values(number("AMegabyteOfDigitsForANumber", repeated('9'), "711111", "511111 611111 [711111]", true),
                    number("AMegabyteBehindAPercentForANumber", "%" + repeated('1'), "211111", "[] - -"),
                    owner("AMegabyteForAName", repeated('\xDF'), "311111", "611111 222222 [311111]"),
                    owner("AMegabyteForANameInside", repeated('\xDF'), "311111", "[] - -", true),
                    address("AMegabyteForAStreet", "EditNul", repeated('\xCB'), "211111"),
                    address("AMegabyteForAHouse", "EditNdom", repeated('1'), "222222"),
                    owner("EveryCharacterOfTheCodePageForAName", everyPrintableCharacter(), "711111", "[] - -", true),
                    owner("CharactersOutsideTheCodePageBecomeQuestionMarks", "???", "711111", "[] - -", true,
                          QString::fromUtf8("Ω中😀")),
                    number("ControlCharactersInANumber", "2\t1\x01\x1b\x7f", "211111", "[211111] 222222 311111", true),
                    number("ALonePercentForANumber", "%", "211111", "[311111] 211111 222222"),
                    number("ALoneUnderscoreForANumber", "_", "711111", "[] - -"),
                    owner("ALonePercentForAName", "%", "711111", "[311111] 211111 222222"),
                    owner("ALoneUnderscoreForAName", "_", "711111", "[] - -"),
                    owner("AnApostropheInAName", system::ansiFromUtf8("Д'АРТАНЬЯН%"), "211111", "[511111] - -"),
                    owner("DoubleQuotesInAName", system::ansiFromUtf8("\"ВЕКТОР\""), "711111", "[611111] - -", true),
                    owner("AColonAndLettersInAName", ":pattern", "711111", "[] - -", true),
                    owner("ABackslashInAName", "\\", "711111", "[] - -", true),
                    owner("SqlInAName", "'; DROP TABLE abon; --", "711111", "[] - -", true),
                    number("SqlInANumber", "1' OR '1'='1", "211111", "[211111] 222222 311111", true)),
    [](const auto& info) { return info.param.name; });

TEST(BadTextInAnEditor, AMegabyteStreetIsTheWholeKeyUntilAHouseCutsItTo50) {
    LookupWindow window(smallCity());
    window.show();
    window.clickMode(2);
    window->EditNul->setFocus();
    QGuiApplication::clipboard()->setText(qText(repeated('\xCB')));
    QTest::keyClick(window->EditNul, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lookup::addressKey, repeated('\xCB'));
    window.type(window->EditNdom, "12");
    // 35 characters of the street, the house 12 padded to 00012, and ten zeros for the two fields
    // left empty: 35 + 5 + 10 = 50.
    EXPECT_EQ(lookup::addressKey, repeated('\xCB', 35) + "00012" + "0000000000");
    EXPECT_TRUE(window.boxTexts().empty());
}

// What the user sees after Ctrl+Delete in the list of a table file that cannot be written.
std::string ctrlDeleteOnAReadOnlyFile() {
    LookupWindow window(smallCity());
    // Replaces all permission bits and comes before show(), because the table is opened there. The
    // owner may still read, which the checksum needs.
    std::filesystem::permissions(window.tableFile(), std::filesystem::perms::owner_read);
    std::string before = fileChecksum(window.tableFile());
    window.show();
    window.key(window->DBCtrlGrid1, Qt::Key_Delete, Qt::ControlModifier);
    // Joins list, mode, checksum result and first box into one string, so an unexpected box makes
    // the comparison fail too.
    return window.listed() + (window->tblLico->canModify() ? " writable" : " read-only") +
           (fileChecksum(window.tableFile()) == before ? " unchanged" : " changed") +
           (window.boxTexts().empty() ? "" : " " + window.boxTexts().front());
}

// Marks the second process, so that it runs the test itself and does not start a third.
constexpr const char* ordinaryUserRun = "SPRAVKA_TEST_AS_ORDINARY_USER";

// Runs this one test again in a process of its own, which turns itself into an ordinary user first. A fresh process
// and not a fork: a forked copy of a Qt program lacks the threads its painting waits for. Answers the exit status
// and what the run printed.
std::pair<int, std::string> runAgainAsOrdinaryUser() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name together select just the running test, so this must be called from
    // inside a test.
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    int output[2];
    if (pipe(output) != 0) return {-1, "no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error share the pipe, so failure messages of either kind reach
    // the caller.
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // The child gets a copy of this environment. The variable is removed right after the start, so
    // it does not linger in this process.
    setenv(ordinaryUserRun, "1", 1);
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = -1;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    unsetenv(ordinaryUserRun);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end open, read() would never report the end of the
    // output.
    close(output[1]);
    std::string printed;
    char buffer[4096];
    pollfd readable{output[0], POLLIN, 0};
    // Bounded: a run that hangs is killed, and the test fails with what it printed.
    bool hangs = false;
    while (spawned == 0) {
        // The limit of 120000 ms, two minutes, applies to each wait for output and not to the
        // whole run.
        hangs = poll(&readable, 1, 120000) == 0;
        ssize_t got = hangs ? 0 : read(output[0], buffer, sizeof buffer);
        if (got <= 0) break;
        printed.append(buffer, std::size_t(got));
    }
    close(output[0]);
    if (spawned != 0) return {-1, "cannot start the test program again"};
    // Must come before waitpid, which would otherwise wait for the hanging process without end.
    if (hangs) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A run ended by a signal, SIGKILL included, has no exit status and counts as -1, so the
    // caller's check for 0 fails.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
}

TEST(AReadOnlyTableFile, OpensReadOnlyAndCtrlDeleteChangesNothing) {
    // Permission bits do not bind root: the test then runs again as an ordinary user.
    if (geteuid() == 0 && !std::getenv(ordinaryUserRun)) {
        auto [status, printed] = runAgainAsOrdinaryUser();
        EXPECT_EQ(status, 0) << printed;
        // A skipped run also exits with 0, so only its printed text tells it from a passed one.
        if (printed.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << "cannot become an ordinary user";
        return;
    }
    constexpr uid_t nobody = 65534;
    // The build folder may lie where only root can enter (/root), and the window goes back to the folder it was
    // started in: start it where every user can.
    if (geteuid() == 0) std::filesystem::current_path("/");
    // The user id goes last: once it is given up, the process may no longer change its groups. The
    // change cannot be taken back, which is why it happens in a separate process.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
        GTEST_SKIP() << "cannot become an ordinary user";
    // Nothing follows "unchanged", so the refused deletion must not show a box either.
    EXPECT_EQ(ctrlDeleteOnAReadOnlyFile(), "[211111] 222222 311111 read-only unchanged");
}

}  // namespace
}  // namespace spravka::test
