/*
 * Checks that Cyrillic text reaches the message boxes unchanged, once from the path of the
 * database folder when the program starts, and once from a database trigger that refuses a
 * deletion. The start goes through ProgramRun with an alias file, the deletion through a
 * LookupWindow, and both compare the whole text of the box.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <string>

#include "lookup/LookupWindow.h"
#include "lookup/ProgramRun.h"
#include "widgets/Application.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/SpeedButton.h"

// Texts that come from outside the program (folder names, the engine's messages) read in its boxes as written.
namespace spravka::test {
namespace {

struct CyrillicFolder {
    const char* name;
    bool directoryExists;
    const char* text;  // the box's text with <dir> for the database directory
};

void PrintTo(const CyrillicFolder& folder, std::ostream* out) {
    *out << folder.name;
}

class AliasToACyrillicFolder : public testing::TestWithParam<CyrillicFolder> {};

TEST_P(AliasToACyrillicFolder, NamesTheFolderInTheBoxAsItIsWritten) {
    ProgramRun program;
    std::filesystem::path directory = program.folder() / "Нет" / "DBphone";
    // Even when created, the folder stays without abon.adt, so both cases end in a box, each with
    // its own message.
    if (GetParam().directoryExists) std::filesystem::create_directories(directory);
    program.writeAliasFile("DBphone=" + directory.string());
    EXPECT_EQ(program.run([](lookup::TfrmFiz& form) { QTest::mouseClick(form.btnExit, Qt::LeftButton); }), 0);

    std::string text = GetParam().text;
    // The expected text must contain <dir>: without it find would give npos and replace would
    // throw std::out_of_range.
    text.replace(text.find("<dir>"), 5, directory.string());
    ASSERT_EQ(program.boxes().size(), 1u);
    EXPECT_EQ(program.boxes()[0].text.toStdString(), text);
}

INSTANTIATE_TEST_SUITE_P(Cases, AliasToACyrillicFolder,
                         testing::Values(CyrillicFolder{"Missing", false, "no such directory: <dir>."},
                                         CyrillicFolder{"WithoutTheTableFile", true,
                                                        "tblLico: unable to open database file: <dir>/abon.adt."}),
                         [](const auto& info) { return info.param.name; });

TEST(TriggerOfAnotherProgram, RefusingTheDeleteInRussianIsReadInTheBox) {
    LookupWindow window(smallCity());
    // ABORT undoes the refused statement, so all seven rows remain, and its message becomes the
    // error text.
    runSql(window.tableFile(), "CREATE TRIGGER keep BEFORE DELETE ON abon BEGIN SELECT RAISE(ABORT, 'Запрещено'); END");
    window.show();
    window.key(window->DBCtrlGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(window.boxTexts(), std::vector<std::string>{"tblLico: Запрещено."});
    EXPECT_EQ(window.listed(), "[211111] 222222 311111");
    EXPECT_EQ(querySql(window.tableFile(), "SELECT count(*) FROM abon"), std::vector<std::string>{"7"});
}

}  // namespace
}  // namespace spravka::test
