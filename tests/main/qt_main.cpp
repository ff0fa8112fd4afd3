#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "system/KeyboardState.h"
#include "widgets/ClassicLook.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary while building, where no display may exist.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    spravka::widgets::applyClassicLook();
    // Tests never touch the keyboard of a display they may be started on.
    spravka::system::setKeyboard(std::make_unique<spravka::system::MemoryKeyboard>());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
