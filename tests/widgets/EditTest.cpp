/*
 * These tests cover the edit control and the two conversions it rests on, between Unicode and
 * Windows-1251 text and from Qt keys to virtual key codes. Text goes in either through setAnsiText
 * or as key events, and comes out through ansiText. A key event passes the key-down handler first
 * and reaches the editor only if the handler leaves the key code other than zero. Errors thrown in
 * the handler end up as message boxes, which a recording presenter collects.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "Printing.h"
#include "widgets/AnsiText.h"
#include "widgets/Application.h"
#include "widgets/Edit.h"
#include "widgets/RecordingPresenter.h"
#include "widgets/VirtualKey.h"

namespace spravka::widgets {
namespace {

using test::ansi;

struct ConversionCase {
    const char* unicode;
    const char* ansi;  // Windows-1251 bytes
};

class AnsiText : public testing::TestWithParam<ConversionCase> {};

TEST_P(AnsiText, ConvertsAtTheQtEdge) {
    EXPECT_EQ(ansiFromQString(QString::fromUtf8(GetParam().unicode)), GetParam().ansi);
}

// The last case has a character that Windows-1251 lacks. It becomes "?", and the letter after it
// is kept.
INSTANTIATE_TEST_SUITE_P(Texts, AnsiText,
                         testing::Values(ConversionCase{"", ""}, ConversionCase{"Abc 12", "Abc 12"},
                                         ConversionCase{"Поиск", "\xCF\xEE\xE8\xF1\xEA"},
                                         ConversionCase{"Ёё№", "\xA8\xB8\xB9"}, ConversionCase{"中a", "?a"}));

TEST(AnsiText, ComesBackAsTheSameUnicode) {
    // The way back is lossless only because every character here exists in Windows-1251; a
    // replaced one would return as "?".
    const QString text = QString::fromUtf8("Владельцы телефонов г. Велемирска - версия август 2007");
    EXPECT_EQ(qStringFromAnsi(ansiFromQString(text)), text);
}

struct WriteCase {
    const char* before;
    const char* written;
    int changes;
};

class WritingTheText : public testing::TestWithParam<WriteCase> {};

TEST_P(WritingTheText, NotifiesOnceBeforeReturningAndOnlyWhenTheTextChanges) {
    Edit edit;
    edit.setAnsiText(ansi(GetParam().before));
    // The spy is attached after the first write, so it counts only the signals of the second one.
    // The count is read without running an event loop, which proves that the signal came before
    // setAnsiText returned.
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    edit.setAnsiText(ansi(GetParam().written));
    EXPECT_EQ(changes.count(), GetParam().changes);
    EXPECT_EQ(edit.ansiText(), ansi(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Texts, WritingTheText,
                         testing::Values(WriteCase{"", "123", 1}, WriteCase{"123", "123", 0}, WriteCase{"123", "", 1},
                                         WriteCase{"", "", 0}, WriteCase{"Иванов", "Иванов", 0},
                                         WriteCase{"Иванов", "%Иванов%", 1}));

TEST(Edit, HasNoLengthLimit) {
    Edit edit;
    // QLineEdit by default holds 32767 characters, so a text of 40000 would be cut if that limit
    // were still in force.
    const AnsiString longText(40000, 'x');
    edit.setAnsiText(longText);
    EXPECT_EQ(edit.ansiText(), longText);
}

TEST(Edit, CyrillicTypedKeyByKeyReachesTheTextAsWindows1251) {
    Edit edit;
    // Each character is sent as a key event of its own with no known key code, so the text can
    // only come from the event's string. Six Cyrillic letters survive and the seventh character
    // turns into "?".
    for (QChar character : QString::fromUtf8("Петров中"))
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    EXPECT_EQ(edit.ansiText(), ansi("Петров") + "?");
}

struct KeyCase {
    Qt::Key key;
    int virtualKey;
};

class VirtualKeyOf : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyOf, IsTheCodeOfTheSystemTheProgramWasWrittenFor) {
    EXPECT_EQ(virtualKeyOf(GetParam().key), GetParam().virtualKey);
}

// Letters and digits have their ASCII codes, as in A = 65 and 0 = 48. Both Enter keys share 13,
// Tab and Backtab share 9, and a key without a code gives 0.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyOf,
                         testing::Values(KeyCase{Qt::Key_Return, 13}, KeyCase{Qt::Key_Enter, 13},
                                         KeyCase{Qt::Key_A, 65}, KeyCase{Qt::Key_Z, 90}, KeyCase{Qt::Key_0, 48},
                                         KeyCase{Qt::Key_9, 57}, KeyCase{Qt::Key_Tab, 9}, KeyCase{Qt::Key_Backtab, 9},
                                         KeyCase{Qt::Key_Escape, 27}, KeyCase{Qt::Key_Left, 37},
                                         KeyCase{Qt::Key_Up, 38}, KeyCase{Qt::Key_Right, 39}, KeyCase{Qt::Key_Down, 40},
                                         KeyCase{Qt::Key_F1, 112}, KeyCase{Qt::Key_F12, 123},
                                         KeyCase{Qt::Key_unknown, 0}));

class KeyDown : public testing::Test {
protected:
    // Declared before the editor, so it is there first and is destroyed after it.
    RecordingPresenter boxes;
    Edit edit;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> seen;
};

TEST_F(KeyDown, SeesTheVirtualKeyAndModifiersBeforeTheEditor) {
    edit.setOnKeyDown([&](int& key, Qt::KeyboardModifiers shift) {
        seen.emplace_back(key, shift);
        // The text is still empty when the last key, A, arrives, which shows that the handler runs
        // before the character is inserted.
        EXPECT_TRUE(edit.text().isEmpty());
    });
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ShiftModifier);
    // The Shift key is a key of its own, pressed first.
    EXPECT_EQ(seen,
              (std::vector<std::pair<int, Qt::KeyboardModifiers>>{
                  {13, Qt::NoModifier}, {13, Qt::KeypadModifier}, {16, Qt::ShiftModifier}, {65, Qt::ShiftModifier}}));
}

TEST_F(KeyDown, AKeyMarkedHandledNeverReachesTheEditor) {
    edit.setOnKeyDown([](int& key, Qt::KeyboardModifiers) {
        // The handler gets the key by reference, and writing 0 to it swallows the key. The code is
        // that of the capital letter even though a small "b" was typed.
        if (key == 'B') key = 0;
    });
    QTest::keyClicks(&edit, "abc");
    EXPECT_EQ(edit.text(), QString("ac"));
}

TEST_F(KeyDown, AnErrorInTheHandlerIsShownAndTheKeyGoesOn) {
    edit.setOnKeyDown([](int&, Qt::KeyboardModifiers) { throw std::runtime_error("No such index"); });
    QTest::keyClick(&edit, Qt::Key_X);
    EXPECT_EQ(edit.text(), QString("x"));
    // The box shows the exception's text with a full stop added. The key code was left as it was,
    // so the "x" is still typed.
    EXPECT_EQ(boxes.boxes(), std::vector<ShownBox>(1, {BoxKind::Error, application().title(), "No such index."}));
}

}  // namespace
}  // namespace spravka::widgets
