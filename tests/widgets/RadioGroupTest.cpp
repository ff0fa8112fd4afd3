/*
 * Checks a three-item radio group through the clicks and keys that QTest sends to its buttons and
 * through calls from code. A shared fixture places the group between two editors and logs the
 * index read at each itemChosen signal, so a test can compare the final selection and the
 * notifications raised on the way. Tests that read the application's focus first show and activate
 * the window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "Printing.h"
#include "widgets/Edit.h"
#include "widgets/RadioGroup.h"

namespace spravka::widgets {
namespace {

using test::ansi;

// The mode selector as the window holds it: three items in one row, between two editors in tab order.
class ModeSelector : public testing::Test {
protected:
    // The items must be set before the tab order, because the chain links the buttons themselves:
    // before, item 0, item 1, item 2, after. The log is connected last, so it starts empty
    // whatever the set-up calls raise.
    void SetUp() override {
        before.setGeometry(8, 8, 100, 21);
        group.setGeometry(8, 40, 473, 41);
        after.setGeometry(8, 90, 100, 21);
        group.setCaption(ansi("Поиск по:"));
        group.setColumns(3);
        group.setItems({ansi("Телефону"), ansi("Ф.И.О. (наименованию)"), ansi("Адресу")});
        group.setItemIndex(0);
        QWidget::setTabOrder(&before, group.button(0));
        QWidget::setTabOrder(group.button(0), group.button(1));
        QWidget::setTabOrder(group.button(1), group.button(2));
        QWidget::setTabOrder(group.button(2), &after);
        connect();
    }

    void connect() {
        // The slot asks the group for its index, so the tests also check that the index is already
        // the new one when the signal arrives.
        QObject::connect(&group, &RadioGroup::itemChosen, [this] { indexAtNotification.push_back(group.itemIndex()); });
    }

    // QApplication::focusWidget() is null while no window of the application is active, so a test
    // that reads it calls this first.
    void showActive() {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Declared first so that it is destroyed last: the children are members too, and each leaves
    // its parent as it is destroyed, before the window could try to delete it.
    QWidget window;
    Edit before{&window};
    RadioGroup group{&window};
    Edit after{&window};
    std::vector<int> indexAtNotification;
};

TEST_F(ModeSelector, ShowsItsItemsInEqualColumnsOfOneRow) {
    const QRect first = group.button(0)->geometry();
    for (int i = 1; i < 3; ++i) {
        const QRect item = group.button(i)->geometry();
        EXPECT_EQ(item.top(), first.top());
        EXPECT_EQ(item.size(), first.size());
        EXPECT_EQ(item.left(), first.left() + i * first.width());
    }
    EXPECT_LE(group.button(2)->geometry().right(), group.width());
}

struct ArrowCase {
    int selected;
    Qt::Key key;
    int to;
    // An item pressed with the mouse and released outside it: it has the focus, not the selection.
    int pressedAside = -1;
};

void PrintTo(const ArrowCase& c, std::ostream* out) {
    *out << QKeySequence(c.key).toString().toStdString() << " with item " << c.selected << " selected";
    if (c.pressedAside >= 0) *out << " and item " << c.pressedAside << " pressed aside";
}

class ArrowKeys : public ModeSelector, public testing::WithParamInterface<ArrowCase> {};

// The key acts from the focused item, which need not be the selected one. In {2, Right, 2, 1} item
// 1 has the focus, so Right leads to item 2, which is already selected, and the log stays empty;
// in {2, Left, 0, 1} Left leads to item 0 and the log holds {0}.
TEST_P(ArrowKeys, SelectTheNeighbourOfTheFocusedItemWrappingRoundAndNotifyOnlyAChange) {
    const ArrowCase& c = GetParam();
    showActive();
    group.setItemIndex(c.selected);
    group.button(c.selected)->setFocus(Qt::TabFocusReason);
    if (c.pressedAside >= 0) {
        QRadioButton* pressed = group.button(c.pressedAside);
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->rect().bottomRight() + QPoint(0, 20));
        ASSERT_EQ(QApplication::focusWidget(), pressed);
        ASSERT_EQ(group.itemIndex(), c.selected);
    }
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(group.itemIndex(), c.to);
    EXPECT_TRUE(group.button(c.to)->isChecked());
    EXPECT_EQ(indexAtNotification, c.to == c.selected ? std::vector<int>{} : std::vector<int>{c.to});
    EXPECT_EQ(window.focusWidget(), group.button(c.to));
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowKeys,
                         testing::Values(ArrowCase{0, Qt::Key_Right, 1}, ArrowCase{1, Qt::Key_Down, 2},
                                         ArrowCase{2, Qt::Key_Right, 0}, ArrowCase{2, Qt::Key_Down, 0},
                                         ArrowCase{0, Qt::Key_Left, 2}, ArrowCase{0, Qt::Key_Up, 2},
                                         ArrowCase{2, Qt::Key_Left, 1}, ArrowCase{1, Qt::Key_Up, 0},
                                         ArrowCase{2, Qt::Key_Right, 2, 1}, ArrowCase{0, Qt::Key_Left, 0, 1},
                                         ArrowCase{2, Qt::Key_Left, 0, 1}));

TEST_F(ModeSelector, AClickOnAnotherItemSelectsItAndNotifies) {
    QTest::mouseClick(group.button(2), Qt::LeftButton, {}, group.button(2)->rect().center());
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(indexAtNotification, std::vector<int>{2});
}

TEST_F(ModeSelector, AClickOnTheSelectedItemChangesNothing) {
    group.setItemIndex(1);
    QTest::mouseClick(group.button(1), Qt::LeftButton, {}, group.button(1)->rect().center());
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(group.button(1)->isChecked());
    EXPECT_TRUE(indexAtNotification.empty());
}

TEST_F(ModeSelector, SelectingFromCodeRaisesNothing) {
    for (int index : {2, 1, 1, -1, 0})
        group.setItemIndex(index);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_TRUE(indexAtNotification.empty());
}

TEST_F(ModeSelector, SelectingNothingLeavesNoItemChecked) {
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    // The buttons are looked at one by one because an index of -1 does not show by itself that the
    // old button was unchecked.
    for (int i = 0; i < group.count(); ++i)
        EXPECT_FALSE(group.button(i)->isChecked()) << i;
}

TEST_F(ModeSelector, OtherKeysSelectNothing) {
    QTest::keyClick(group.button(0), Qt::Key_A);
    QTest::keyClick(group.button(0), Qt::Key_Home);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_TRUE(indexAtNotification.empty());
}

// With item 1 selected, Tab passes over item 0 on the way in and item 2 on the way out. Backtab
// from the last editor must also land on item 1, though item 2 is nearer in the chain.
TEST_F(ModeSelector, TabReachesOnlyTheSelectedItem) {
    showActive();
    group.setItemIndex(1);
    before.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), group.button(1));
    QTest::keyClick(group.button(1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &after);
    QTest::keyClick(&after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), group.button(1));
}

TEST_F(ModeSelector, TheFocusFollowsTheSelectionForTheNextTab) {
    showActive();
    group.button(0)->setFocus(Qt::OtherFocusReason);
    // Left on item 0 wraps to item 2, which is why the next key goes to button 2.
    QTest::keyClick(group.button(0), Qt::Key_Left);
    QTest::keyClick(group.button(2), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &before);
    QTest::keyClick(&before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), group.button(2));
}

}  // namespace
}  // namespace spravka::widgets
