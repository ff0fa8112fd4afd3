#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <string>
#include <vector>

#include "lookup/LookupWindow.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/Edit.h"
#include "widgets/ToolkitTranslations.h"

namespace spravka::test {
namespace {

// The items of the context menu that a right click on the control opens, as the user reads them: without the
// mnemonic marks and the shortcuts.
std::vector<std::string> contextMenuOf(QWidget* control) {
    std::vector<std::string> items;
    bool read = false;
    auto readAndClose = [&items, &read] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (read || !menu) return;
        read = true;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            QString text = action->text().section(QChar('\t'), 0, 0);
            items.push_back(text.remove(QChar('&')).toStdString());
        }
        menu->close();
    };
    // A menu that runs a loop of its own until it closes is read from inside that loop; one that only pops up, once
    // the click has been handled.
    QTimer insideTheMenusLoop;
    insideTheMenusLoop.setSingleShot(true);
    QObject::connect(&insideTheMenusLoop, &QTimer::timeout, readAndClose);
    insideTheMenusLoop.start(0);
    const QPoint inside(control->width() / 2, control->height() / 2);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &rightClick);
    readAndClose();
    return items;
}

class ToolkitTexts : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(widgets::installToolkitTranslations()) << "qtbase_ru.qm is not installed"; }
};

TEST_F(ToolkitTexts, TheEditorsMenuSpeaksRussian) {
    LookupWindow window(smallCity());
    window.show();
    EXPECT_EQ(contextMenuOf(window->EditTel),
              (std::vector<std::string>{"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить",
                                        "Удалить", "Выделить всё"}));
}

TEST_F(ToolkitTexts, TheScrollBarsMenuSpeaksRussian) {
    LookupWindow window(smallCity());
    window.show();
    EXPECT_EQ(contextMenuOf(window->DBCtrlGrid1->scrollBar()),
              (std::vector<std::string>{"Прокрутить сюда", "Вверх", "Вниз", "На страницу вверх", "На страницу вниз",
                                        "Прокрутить вверх", "Прокрутить вниз"}));
}

}  // namespace
}  // namespace spravka::test
