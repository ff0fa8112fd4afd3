/*
 * Follows one window from its unopened table through the first activation to a typed digit,
 * checking the list at each step and that no box appeared.
 */
#include <gtest/gtest.h>

#include "lookup/LookupWindow.h"
#include "widgets/Edit.h"

using spravka::test::LookupWindow;
using spravka::test::smallCity;

TEST(LookupWindowSmoke, OpensTheTableAtTheFirstActivationAndFollowsTyping) {
    LookupWindow window(smallCity());
    EXPECT_EQ(window.listed(), "- - -");
    window.show();
    EXPECT_EQ(window.listed(), "[211111] 222222 311111");
    window.type(window->EditTel, "4");
    EXPECT_EQ(window.listed(), "311111 [411111] 511111");
    EXPECT_TRUE(window.boxes().empty());
}
