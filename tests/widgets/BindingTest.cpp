/*
 * Checks that an exception from a handler connected with bind(), or from a function run by
 * guarded(), ends in an error box and does not reach the code that set it off.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "Printing.h"
#include "widgets/Application.h"
#include "widgets/Binding.h"
#include "widgets/Edit.h"
#include "widgets/RecordingPresenter.h"

namespace spravka::widgets {
namespace {

class Binding : public testing::Test {
protected:
    // Declared before edit, so it is created first and still there while edit is destroyed.
    RecordingPresenter boxes;
    Edit edit;
};

TEST_F(Binding, AnExceptionInAHandlerIsShownAndTheTypingGoesOn) {
    bind(&edit, &QLineEdit::textChanged, [] { throw std::runtime_error("Search failed"); });
    QTest::keyClick(&edit, Qt::Key_A);
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_EQ(edit.text(), QString("ab"));
    // Each key changes the text once, so two keys give two boxes.
    EXPECT_EQ(boxes.boxes(), std::vector<ShownBox>(2, {BoxKind::Error, application().title(), "Search failed."}));
}

TEST_F(Binding, AWriteFromCodeReturnsNormallyAfterTheErrorBox) {
    bind(&edit, &QLineEdit::textChanged, [] { throw std::runtime_error("Search failed"); });
    // One write of three characters is a single change, hence a single box.
    EXPECT_NO_THROW(edit.setAnsiText("123"));
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(Binding, TheHandlerMayTakeTheSignalsArguments) {
    QString seen;
    bind(&edit, &QLineEdit::textChanged, [&](const QString& text) { seen = text; });
    edit.setText("42");
    EXPECT_EQ(seen, QString("42"));
}

TEST_F(Binding, AnExceptionOfAnyClassIsShownWithItsClass) {
    // An int carries no message, so its type name is shown instead, with the usual full stop.
    guarded([] { throw 42; });
    EXPECT_EQ(boxes.boxes(), std::vector<ShownBox>(1, {BoxKind::Error, application().title(), "int."}));
}

TEST_F(Binding, NothingIsShownWhenTheHandlerSucceeds) {
    int runs = 0;
    guarded([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(boxes.boxes().empty());
}

}  // namespace
}  // namespace spravka::widgets
