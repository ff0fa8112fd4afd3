/*
 * Shows the lookup window over a small set of subscribers and checks what its first activation
 * does: open the table in telephone order, apply the telephone mode, then handle Caps Lock. Each
 * case prepares its input (record order, keyboard bytes, a spoiled table file) between building
 * the window and calling show(), since show() sets off the steps under test. Results are read from
 * the form's controls, the listed numbers, the recorded boxes and the count of keyboard writes.
 * Later cases check that a second activation repeats nothing and that a window whose open failed
 * still reacts to modes and typing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/LookupWindow.h"
#include "widgets/Application.h"
#include "widgets/CheckBox.h"
#include "widgets/DBNavigator.h"
#include "widgets/Edit.h"
#include "widgets/Label.h"
#include "widgets/SpeedButton.h"

namespace spravka::test {
namespace {

// The text expected for each keystroke in a search editor while tblLico is closed.
const std::string closedTableText = "tblLico: Cannot perform this operation on a closed dataset.";

// The order matters: visibleNames keeps it, and the expected vectors are compared element by
// element.
std::vector<QWidget*> searchEditors(lookup::TfrmFiz& form) {
    return {form.EditTel, form.EditFam, form.EditNul, form.EditNdom, form.EditNdomd, form.EditNkv};
}

// Listed in the same order as the editors, so the telephone pair and the name pair stand at the
// same positions in both lists.
std::vector<QWidget*> searchLabels(lookup::TfrmFiz& form) {
    return {form.LblPhone, form.lblAbonSearch, form.lblStreet, form.lblDom, form.lblKor, form.lblKv};
}

// The names of the controls among these that the user can see.
std::vector<std::string> visibleNames(const std::vector<QWidget*>& controls) {
    // isVisible() is true only when the parents are visible too, so this gives an empty list
    // before the window is shown.
    std::vector<std::string> names;
    for (QWidget* control : controls)
        if (control->isVisible()) names.push_back(control->objectName().toStdString());
    return names;
}

bool navigatorEnabled(widgets::DBNavigator& navigator) {
    using widgets::NavigatorButton;
    // One enabled button is enough for true, so an expected false means that all four are
    // disabled.
    for (NavigatorButton button :
         {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last})
        if (navigator.isButtonEnabled(button)) return true;
    return false;
}

TEST(FirstActivation, OpensTheTableOnTheFirstRecordInTelephoneOrderWhateverTheFileOrder) {
    std::vector<Subscriber> reversed = smallCity();
    std::reverse(reversed.begin(), reversed.end());
    // Both orders must give the same list. The reversed one would expose a window that shows
    // records as they lie in the file.
    for (const auto& subscribers : {smallCity(), reversed}) {
        LookupWindow window(subscribers);
        window.show();
        EXPECT_TRUE(window->tblLico->active());
        EXPECT_EQ(window->tblLico->indexName(), "IND_NTEL");
        EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
        // The brackets mark the current record; the other two numbers are the rows after it.
        EXPECT_EQ(window.listed(), "[211111] 222222 311111");
        EXPECT_EQ(window.currentValue("VLAD"), "ИВАНОВ ИВАН ИВАНОВИЧ");
        EXPECT_TRUE(window.boxes().empty());
    }
}

TEST(FirstActivation, AppliesTheTelephoneMode) {
    LookupWindow window(smallCity());
    window.show();
    lookup::TfrmFiz& form = window.form();
    EXPECT_EQ(visibleNames(searchEditors(form)), std::vector<std::string>{"EditTel"});
    EXPECT_EQ(visibleNames(searchLabels(form)), std::vector<std::string>{"LblPhone"});
    EXPECT_FALSE(form.CheckBox1->isVisible());
    EXPECT_TRUE(form.btnSearch->isEnabled());
    EXPECT_FALSE(form.qryPhone->active());
}

// Whole key bytes before and after the activation. As in the Windows keyboard state, bit 0 is the
// toggle and bit 7 (128) means the key is down, so 129 is held down and on.
struct CapsLockCase {
    const char* name;
    unsigned char before;
    unsigned char after;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CapsLockCase& capsLock, std::ostream* out) {
    *out << capsLock.name;
}

class CapsLockAtActivation : public testing::TestWithParam<CapsLockCase> {};

TEST_P(CapsLockAtActivation, SwitchesTheToggleOnOnlyWhenTheKeyIsUpAndOff) {
    LookupWindow window(smallCity());
    system::KeyboardState before{};
    before[system::vkCapital] = GetParam().before;
    // Other keys' bytes go back as they were read.
    before[0x10] = 0x80;
    before[0x90] = 0x01;
    before[0xFF] = 0x81;
    // Has to precede show(), which reads this state.
    window.keyboard().state = before;
    window.show();
    system::KeyboardState expected = before;
    expected[system::vkCapital] = GetParam().after;
    // The casts make a failure print numbers, not characters. The next check covers the whole
    // state, so a change to another key's byte fails as well.
    EXPECT_EQ(int(window.keyboard().state[system::vkCapital]), int(GetParam().after));
    EXPECT_TRUE(window.keyboard().state == expected);
    // One write is expected in all four cases, even where the byte stays as it was, such as 129 to
    // 129.
    EXPECT_EQ(window.keyboard().writes, 1);
}

INSTANTIATE_TEST_SUITE_P(FirstActivation, CapsLockAtActivation,
                         testing::Values(CapsLockCase{"Off", 0, 1}, CapsLockCase{"AlreadyOn", 1, 1},
                                         CapsLockCase{"HeldDown", 128, 128}, CapsLockCase{"HeldDownAndOn", 129, 129}),
                         [](const testing::TestParamInfo<CapsLockCase>& info) { return std::string(info.param.name); });

// With no state read there is nothing valid to write back: the byte stays 0, and the user gets no
// box about it.
TEST(FirstActivation, WritesNoKeyboardStateWhenItCannotBeRead) {
    LookupWindow window(smallCity());
    window.keyboard().failReads = true;
    window.show();
    EXPECT_EQ(window.keyboard().writes, 0);
    EXPECT_EQ(int(window.keyboard().state[system::vkCapital]), 0);
    EXPECT_TRUE(window.boxes().empty());
}

TEST(LaterActivations, RunNeitherTheModeNorTheCapsLockStepAgain) {
    LookupWindow window(smallCity());
    window.show();
    window.type(window->EditTel, "4");
    // The user switches Caps Lock off after the start.
    window.keyboard().state[system::vkCapital] = 0;

    // A modal box closing, or another program taking the focus and giving it back: the window is deactivated and
    // activated again.
    QEvent deactivate(QEvent::WindowDeactivate);
    // Sent directly to the form, so this part does not depend on the focus really moving. The part
    // with the second window repeats it with a real change of focus.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window.form(), &deactivate);
    QCoreApplication::sendEvent(&window.form(), &activate);

    QWidget other;
    other.show();
    other.activateWindow();
    // An ASSERT, because without a real loss of focus the return to the form would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form()));

    EXPECT_EQ(window->EditTel->text().toStdString(), "4");
    // The typed 4 had moved the table to 411111. The text, this position and the single write from
    // the first show() must all outlast both activations.
    EXPECT_EQ(window.listed(), "311111 [411111] 511111");
    EXPECT_EQ(window.keyboard().writes, 1);
    EXPECT_EQ(int(window.keyboard().state[system::vkCapital]), 0);
    EXPECT_TRUE(window.boxes().empty());
}

// One way to make the first open fail. Only the start of the box's text is compared, so the
// wording after it is left open.
struct FailedOpen {
    const char* name;
    bool withDirectory;
    std::function<void(const std::filesystem::path& tableFile)> spoil;
    const char* textStart;  // of the box
};

void PrintTo(const FailedOpen& failed, std::ostream* out) {
    *out << failed.name;
}

const FailedOpen failedOpens[] = {
    // The engine cannot connect to the directory: its text alone.
    {"NoDirectory", false, [](const std::filesystem::path&) {}, "no such directory: DBphone."},
    {"NoTableFile", true, [](const std::filesystem::path& file) { std::filesystem::remove(file); }, "tblLico: "},
    {"NotADatabase", true,
     [](const std::filesystem::path& file) {
         // The file still exists but holds 4096 letters x and no database. The temporary stream
         // closes at the end of the statement, so the bytes are written before the window opens
         // the file.
         std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
     },
     "tblLico: "},
    {"NoTelephoneTag", true, [](const std::filesystem::path& file) { runSql(file, "DROP INDEX IND_NTEL"); },
     "tblLico: "},
};

class FailedFirstOpen : public testing::TestWithParam<FailedOpen> {
protected:
    // The order is the point: the window is built with its file intact, the file is spoiled, and
    // only then does show() try to open it.
    FailedFirstOpen() : window(smallCity(), GetParam().withDirectory) {
        GetParam().spoil(window.tableFile());
        window.show();
    }
    LookupWindow window;
};

TEST_P(FailedFirstOpen, ShowsOneErrorBoxOfTheFailure) {
    ASSERT_EQ(window.boxes().size(), 1u);
    const widgets::ShownBox& box = window.boxes()[0];
    EXPECT_EQ(box.kind, widgets::BoxKind::Error);
    EXPECT_EQ(box.title, widgets::application().title());
    EXPECT_TRUE(box.text.startsWith(GetParam().textStart)) << box.text.toStdString();
    // The text must end in exactly one full stop, whether or not the message inside it already
    // brought its own.
    EXPECT_TRUE(box.text.endsWith(".")) << box.text.toStdString();
    EXPECT_FALSE(box.text.endsWith("..")) << box.text.toStdString();
}

TEST_P(FailedFirstOpen, KeepsTheStoredLookAndTheListClosed) {
    lookup::TfrmFiz& form = window.form();
    EXPECT_EQ(visibleNames(searchEditors(form)),
              (std::vector<std::string>{"EditTel", "EditFam", "EditNul", "EditNdom", "EditNdomd", "EditNkv"}));
    EXPECT_EQ(visibleNames(searchLabels(form)),
              (std::vector<std::string>{"LblPhone", "lblAbonSearch", "lblStreet", "lblDom", "lblKor", "lblKv"}));
    EXPECT_TRUE(form.CheckBox1->isVisible());
    EXPECT_TRUE(form.btnSearch->isEnabled());
    EXPECT_FALSE(form.tblLico->active());
    // The index name and the data source stay set although the open failed; only the table is
    // inactive, and the list shows three empty rows.
    EXPECT_EQ(form.tblLico->indexName(), "IND_NTEL");
    EXPECT_EQ(form.DataSource1->dataSet(), form.tblLico.get());
    EXPECT_EQ(window.listed(), "- - -");
    EXPECT_FALSE(navigatorEnabled(*form.DBNavigator1));
    // The Caps Lock step comes after the open and does not run.
    EXPECT_EQ(window.keyboard().writes, 0);
}

TEST_P(FailedFirstOpen, LetsTheUserPickTheNameModeWithoutAnError) {
    // The fixture's show() has already produced the box of the failed open. Dropping it leaves
    // just the boxes the click causes.
    window.clearBoxes();
    window.clickMode(1);
    EXPECT_TRUE(window.boxes().empty());
    lookup::TfrmFiz& form = window.form();
    EXPECT_EQ(visibleNames(searchEditors(form)), std::vector<std::string>{"EditFam"});
    EXPECT_EQ(visibleNames(searchLabels(form)), std::vector<std::string>{"lblAbonSearch"});
    EXPECT_TRUE(form.CheckBox1->isVisible());
    // The mode still switches the index on the closed table, without trying to open it.
    EXPECT_EQ(form.tblLico->indexName(), "IND_VLAD");
    EXPECT_FALSE(form.tblLico->active());
}

INSTANTIATE_TEST_SUITE_P(FirstActivation, FailedFirstOpen, testing::ValuesIn(failedOpens),
                         [](const testing::TestParamInfo<FailedOpen>& info) { return std::string(info.param.name); });

// The parameter is an editor's object name. All six can be typed into because a failed open leaves
// every search editor visible.
class ClosedTableEditor : public testing::TestWithParam<const char*> {};

TEST_P(ClosedTableEditor, ShowsTheClosedTableErrorAtEveryKeystrokeAndKeepsTheText) {
    LookupWindow window(smallCity(), false);
    window.show();
    window.clearBoxes();
    auto* editor = window->findChild<widgets::Edit*>(GetParam());
    // findChild gives null for a wrong name or type, and the next lines use the pointer.
    ASSERT_NE(editor, nullptr);
    window.type(editor, "1");
    EXPECT_EQ(window.boxTexts(), std::vector<std::string>{closedTableText});
    window.type(editor, "Я");
    // Two keystrokes give two boxes: the error is shown again each time and does not undo the
    // typed character.
    EXPECT_EQ(window.boxTexts(), (std::vector<std::string>{closedTableText, closedTableText}));
    EXPECT_EQ(editor->text().toStdString(), "1Я");
    EXPECT_EQ(window.listed(), "- - -");
}

INSTANTIATE_TEST_SUITE_P(FirstActivation, ClosedTableEditor,
                         testing::Values("EditTel", "EditFam", "EditNul", "EditNdom", "EditNdomd", "EditNkv"));

}  // namespace
}  // namespace spravka::test
