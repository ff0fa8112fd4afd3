/*
 * Exercises the application object: the title it takes from the program file, the punctuation and
 * boxes of its messages, the screen pointer, and the run of a main form from creation to exit
 * code. Tests that expect boxes create a RecordingPresenter and read from it what was shown.
 * application() keeps its state between tests, so the pointer tests reset the cursor and its
 * history first and put the default back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

#include "Printing.h"
#include "data/DatabaseError.h"
#include "widgets/Application.h"
#include "widgets/CursorId.h"
#include "widgets/RecordingPresenter.h"
#include "widgets/SqlWaitCursor.h"

namespace spravka::widgets {
namespace {

using test::ansi;

struct TitleCase {
    const char* programFile;
    const char* title;
};

class TitleOfProgramFile : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleOfProgramFile, IsTheNameBeforeItsFirstDotLowerCasedAfterTheFirstCharacter) {
    EXPECT_EQ(Application::titleOfProgramFile(QString::fromUtf8(GetParam().programFile)),
              QString::fromUtf8(GetParam().title));
}

// Both kinds of slash end a directory, and only dots in the file name count: "lookup.old.exe" is
// cut to "lookup", ".hidden" to nothing, and the dot in "v1.2" is ignored. The first character
// keeps its case, so "LOOKUP" gives "Lookup" but "lOOKUP" gives "lookup".
INSTANTIATE_TEST_SUITE_P(Paths, TitleOfProgramFile,
                         testing::Values(TitleCase{"C:\\Program Files\\LOOKUP.EXE", "Lookup"},
                                         TitleCase{"C:\\bin\\lookup.old.exe", "lookup"},
                                         TitleCase{"/usr/bin/spravka", "spravka"},
                                         TitleCase{"/opt/v1.2\\SPRAVKA.EXE", "Spravka"},
                                         TitleCase{"/opt/v1.2/lOOKUP", "lookup"},
                                         TitleCase{"D:/Справка/ПОИСК.EXE", "Поиск"}, TitleCase{"LOOKUP", "Lookup"},
                                         TitleCase{"/opt/.hidden", ""}, TitleCase{"", ""}));

// Depends on the name of the test executable, as does the module name in the application error
// expected further down. Renaming the program means changing both.
TEST(Title, ComesFromTheRunningProgramFile) {
    EXPECT_EQ(application().title(), QString("test_widgets"));
}

struct FullStopCase {
    const char* message;
    const char* shown;
};

class WithFullStop : public testing::TestWithParam<FullStopCase> {};

TEST_P(WithFullStop, IsAddedWhenTheLastCharacterSortsAfterADot) {
    EXPECT_EQ(Application::withFullStop(ansi(GetParam().message)), ansi(GetParam().shown));
}

// The dot is code 46. "!" (33), ")" (41) and "-" (45) come before it and get no full stop, while
// "/" (47), digits and letters do. Cyrillic letters lie above 127 in the code page, so comparing
// them as signed chars would wrongly place them before the dot. An empty message stays empty.
INSTANTIATE_TEST_SUITE_P(Messages, WithFullStop,
                         testing::Values(FullStopCase{"Table not found", "Table not found."},
                                         FullStopCase{"Done.", "Done."}, FullStopCase{"Field (VLAD)", "Field (VLAD)"},
                                         FullStopCase{"No number!", "No number!"}, FullStopCase{"Dash -", "Dash -"},
                                         FullStopCase{"Path a/", "Path a/."}, FullStopCase{"Error 5", "Error 5."},
                                         FullStopCase{"Нет таблицы", "Нет таблицы."}, FullStopCase{"", ""}));

class Boxes : public testing::Test {
protected:
    RecordingPresenter boxes;
};

TEST_F(Boxes, AnExceptionIsShownInAnErrorBoxTitledWithTheTitle) {
    // The expected text joins the table name and the message with a colon and ends with the full
    // stop that withFullStop adds.
    application().handleException(data::DatabaseError("tblLico", ansi("Нет индекса IND_FAM")));
    // Stops the test when there is no box, because the next check reads the first element.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0],
              (ShownBox{BoxKind::Error, application().title(), QString::fromUtf8("tblLico: Нет индекса IND_FAM.")}));
}

TEST_F(Boxes, TheSimpleMessageBoxShowsTheTextAsItIs) {
    application().messageBox(ansi("Нет телефона с таким номером!"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0],
              (ShownBox{BoxKind::Message, application().title(), QString::fromUtf8("Нет телефона с таким номером!")}));
}

// Notes the screen's pointer at the moment each box is shown.
class PointerWatchingPresenter : public RecordingPresenter {
public:
    void present(const ShownBox& box) override {
        const QCursor* pointer = QGuiApplication::overrideCursor();
        // No override cursor is noted as CustomCursor, the same convention as in
        // ScreenPointer::shownShape().
        pointersWhileOpen.push_back(pointer ? pointer->shape() : Qt::CustomCursor);
        RecordingPresenter::present(box);
    }
    std::vector<Qt::CursorShape> pointersWhileOpen;
};

class ScreenPointer : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the clearing, because setting a cursor is itself recorded and would
        // leave an entry at the start of each test.
        application().setCursor(crDefault);
        application().clearCursorHistory();
    }
    void TearDown() override { application().setCursor(crDefault); }

    static Qt::CursorShape shownShape() {
        const QCursor* pointer = QGuiApplication::overrideCursor();
        return pointer ? pointer->shape() : Qt::CustomCursor;  // CustomCursor: no screen pointer
    }
};

TEST_F(ScreenPointer, EachIdShowsItsPointerOverTheWholeApplication) {
    struct Step {
        int id;
        Qt::CursorShape shown;
    };
    // crArrow and crDefault are each set twice running: a repeat must neither push a second
    // override cursor nor take one off too many.
    const Step steps[] = {{crHourGlass, Qt::WaitCursor}, {crSQLWait, sqlWaitCursor().shape()},
                          {crArrow, Qt::ArrowCursor},    {crArrow, Qt::ArrowCursor},
                          {crDefault, Qt::CustomCursor}, {crDefault, Qt::CustomCursor},
                          {crHourGlass, Qt::WaitCursor}, {crDefault, Qt::CustomCursor}};
    for (const Step& step : steps) {
        application().setCursor(step.id);
        EXPECT_EQ(application().cursor(), step.id);
        EXPECT_EQ(shownShape(), step.shown) << "after " << step.id;
    }
    // Ours is never more than one cursor on Qt's override stack.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ScreenPointer, EveryIdSetIsRecordedInOrderRepeatsIncluded) {
    for (int id : {crHourGlass, crArrow, crArrow, crDefault})
        application().setCursor(id);
    EXPECT_EQ(application().cursorHistory(), (std::vector<int>{crHourGlass, crArrow, crArrow, crDefault}));
    application().clearCursorHistory();
    EXPECT_TRUE(application().cursorHistory().empty());
}

TEST_F(ScreenPointer, ABoxShowsTheDefaultPointerWhileOpenAndPutsTheScreenPointerBack) {
    PointerWatchingPresenter boxes;
    application().setCursor(crHourGlass);
    application().messageBox("not found");
    application().handleException(std::runtime_error("failed"));
    // CustomCursor here means no override: the hourglass is taken off while either kind of box is
    // open.
    EXPECT_EQ(boxes.pointersWhileOpen, (std::vector<Qt::CursorShape>{Qt::CustomCursor, Qt::CustomCursor}));
    EXPECT_EQ(shownShape(), Qt::WaitCursor);
    EXPECT_EQ(application().cursor(), crHourGlass);
    // The change of pointer around a box must stay out of the history, so only the call made by
    // the test is recorded.
    EXPECT_EQ(application().cursorHistory(), std::vector<int>{crHourGlass});
}

// A main form that records how it was shown and closes itself as soon as the loop runs.
class SelfClosingForm : public QWidget {
public:
    // Both pointers lead to variables of the test, which must outlive the form. The form is gone
    // by the time run() returns, so it cannot be asked directly.
    explicit SelfClosingForm(Qt::WindowStates* shownAs, bool* freed) : shownAs_(shownAs), freed_(freed) {}
    ~SelfClosingForm() override { *freed_ = true; }

protected:
    void showEvent(QShowEvent*) override {
        *shownAs_ = windowState();
        // Queued so that the close happens from the event loop once showing is finished; a direct
        // call would close the form inside its own showEvent.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }

private:
    Qt::WindowStates* shownAs_;
    bool* freed_;
};

struct ShowCase {
    int showCommand;
    Qt::WindowState shownAs;
};

class Run : public testing::TestWithParam<ShowCase> {};

TEST_P(Run, ShowsTheMainFormAsAskedAndEndsWithZeroWhenItCloses) {
    Qt::WindowStates shownAs;
    bool freed = false;
    const int exitCode =
        application().run([&] { return std::make_unique<SelfClosingForm>(&shownAs, &freed); }, GetParam().showCommand);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(shownAs, Qt::WindowStates(GetParam().shownAs));
    // run() has to destroy the form before it returns, not merely close it.
    EXPECT_TRUE(freed);
}

// The 5 is none of the three named commands used here and is expected to give the normal state
// too.
INSTANTIATE_TEST_SUITE_P(ShowCommands, Run,
                         testing::Values(ShowCase{swShowNormal, Qt::WindowNoState},
                                         ShowCase{swShowMaximized, Qt::WindowMaximized},
                                         ShowCase{swShowMinNoActive, Qt::WindowMinimized},
                                         ShowCase{5, Qt::WindowNoState}));

// Qt by default ends its loop when the last window closes. The other window is still open here, so
// run() has to end the loop for the main form alone, or this test would never finish.
TEST(RunWithAnotherWindowOpen, ClosingTheMainFormStillEndsTheLoop) {
    QWidget other;
    other.show();
    Qt::WindowStates shownAs;
    bool freed = false;
    EXPECT_EQ(application().run([&] { return std::make_unique<SelfClosingForm>(&shownAs, &freed); }), 0);
}

// The full name of this type is part of the error text expected below, so renaming or moving it
// changes that text.
struct LayoutDamaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST_F(Boxes, AMainFormThatCannotBeBuiltEndsTheRunWithAnApplicationErrorAndCodeOne) {
    // The return type has to be written out: a lambda that only throws would be deduced to return
    // void.
    const int exitCode = application().run([]() -> std::unique_ptr<QWidget> { throw LayoutDamaged("Bad layout"); });
    EXPECT_EQ(exitCode, 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0],
              (ShownBox{BoxKind::ApplicationError, "Application Error",
                        "Exception spravka::widgets::(anonymous namespace)::LayoutDamaged in module test_widgets.\n"
                        "Bad layout."}));
}

}  // namespace
}  // namespace spravka::widgets
