/*
 * Checks the in-memory keyboard and the process-wide slot that setKeyboard fills and keyboard()
 * reads. setKeyboard takes ownership of the new keyboard and hands back the one before, so a test
 * that swaps it must put the previous one back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "system/KeyboardState.h"

using namespace spravka::system;

TEST(MemoryKeyboard, StartsWithEveryKeyUpAndUntoggled) {
    MemoryKeyboard memory;
    KeyboardState state;
    // Filled with ones first, so a read that left some bytes untouched would show.
    state.fill(0xFF);
    ASSERT_TRUE(memory.read(state));
    EXPECT_EQ(state, KeyboardState{});
    EXPECT_EQ(memory.writes, 0);
}

TEST(MemoryKeyboard, KeepsWhatIsWrittenAndCountsWrites) {
    MemoryKeyboard memory;
    KeyboardState written{};
    written[vkCapital] = 1;
    written[0x41] = 0x80;
    ASSERT_TRUE(memory.write(written));
    ASSERT_TRUE(memory.write(written));
    KeyboardState read{};
    ASSERT_TRUE(memory.read(read));
    EXPECT_EQ(read, written);
    EXPECT_EQ(memory.state, written);
    EXPECT_EQ(memory.writes, 2);
}

TEST(MemoryKeyboard, FailedReadLeavesTheTargetAlone) {
    MemoryKeyboard memory;
    // Differs from the zeros in the target, so a failed read that still copied would be noticed.
    memory.state[vkCapital] = 1;
    memory.failReads = true;
    KeyboardState read{};
    EXPECT_FALSE(memory.read(read));
    EXPECT_EQ(read, KeyboardState{});
}

TEST(Keyboard, ReplacementServesUntilThePreviousComesBack) {
    auto replacement = std::make_unique<MemoryKeyboard>();
    // Taken before the move empties replacement; it stays valid because the keyboard lives on in
    // the slot and then in returned.
    MemoryKeyboard* memory = replacement.get();
    std::unique_ptr<Keyboard> previous = setKeyboard(std::move(replacement));
    EXPECT_EQ(&keyboard(), memory);
    KeyboardState state{};
    state[vkCapital] = 1;
    keyboard().write(state);
    EXPECT_EQ(memory->writes, 1);
    std::unique_ptr<Keyboard> returned = setKeyboard(std::move(previous));
    EXPECT_EQ(returned.get(), memory);
}

TEST(Keyboard, WithoutADisplayLivesInMemory) {
    std::optional<std::string> display;
    if (const char* value = std::getenv("DISPLAY")) display = value;
    // Must come before the first keyboard() call after the null below, since that call makes the
    // choice.
    unsetenv("DISPLAY");
    std::unique_ptr<Keyboard> previous = setKeyboard(nullptr);

    Keyboard& chosen = keyboard();
    EXPECT_NE(dynamic_cast<MemoryKeyboard*>(&chosen), nullptr);
    EXPECT_EQ(&keyboard(), &chosen) << "chosen once";

    setKeyboard(std::move(previous));
    if (display) setenv("DISPLAY", display->c_str(), 1);
}
