// The keyboard of a real X server (the private Xvfb that tests/e2e/under_x_server.bash starts), driven as a person
// drives it: xdotool holds the Caps Lock key down through XTest; the lock is set and read back beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "system/KeyboardState.h"
#include "system/X11Keyboard.h"
#include "x11/CapsLockReference.h"

namespace spravka::system {
namespace {

using test::CapsLockReference;

// xdotool has sent the key and waited for the server before it returns.
void capsLockKey(const char* action) {
    const std::string command = std::string("xdotool ") + action + " Caps_Lock";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

struct HeldCase {
    const char* name;
    bool held;
    bool locked;
    unsigned char capsLockByte;
};

void PrintTo(const HeldCase& c, std::ostream* out) {
    *out << c.name;
}

// Each test starts and ends with the key up and the lock off.
class CapsLockOnTheDisplay : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(reference_.open()) << "no X display; run under tests/e2e/under_x_server.bash";
        keyboard_ = X11Keyboard::open();
        ASSERT_NE(keyboard_, nullptr);
        capsLockKey("keyup");
        reference_.lock(false);
    }
    void TearDown() override {
        capsLockKey("keyup");
        if (reference_.open()) reference_.lock(false);
    }

    KeyboardState read() {
        KeyboardState state;
        state.fill(0xAA);
        EXPECT_TRUE(keyboard_->read(state));
        return state;
    }

    CapsLockReference reference_;
    std::unique_ptr<X11Keyboard> keyboard_;
};

class RealCapsLock : public CapsLockOnTheDisplay, public testing::WithParamInterface<HeldCase> {
protected:
    // Puts the key and the lock as the case has them: a press of the key locks it, so the lock is set after.
    void arrange() {
        if (GetParam().held) capsLockKey("keydown");
        reference_.lock(GetParam().locked);
        ASSERT_EQ(reference_.locked(), GetParam().locked);
    }
};

TEST_P(RealCapsLock, ReadsTheToggleInTheLowBitAndAHeldKeyInTheHighBit) {
    arrange();
    KeyboardState expected{};
    expected[vkCapital] = GetParam().capsLockByte;
    EXPECT_EQ(read(), expected);
}

TEST_P(RealCapsLock, WritingBackWhatWasReadLeavesTheLockAsItIs) {
    arrange();
    const KeyboardState state = read();
    ASSERT_TRUE(keyboard_->write(state));
    EXPECT_EQ(reference_.locked(), GetParam().locked);
    EXPECT_EQ(int(read()[vkCapital]), int(GetParam().capsLockByte));
}

INSTANTIATE_TEST_SUITE_P(Keys, RealCapsLock,
                         testing::Values(HeldCase{"UpAndOff", false, false, 0}, HeldCase{"UpAndOn", false, true, 1},
                                         HeldCase{"HeldAndOff", true, false, 128},
                                         HeldCase{"HeldAndOn", true, true, 129}),
                         [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    bool lockedBefore;
    unsigned char written;
    bool lockedAfter;
};

TEST_F(CapsLockOnTheDisplay, WritingSetsTheLockFromTheToggleBitAlone) {
    const WriteCase cases[] = {{"OffToOn", false, 0x01, true},
                               {"OnToOff", true, 0x00, false},
                               {"HighBitAloneIsOff", true, 0x80, false},
                               {"OtherBitsWithTheToggle", false, 0xFF, true}};
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        reference_.lock(c.lockedBefore);
        KeyboardState state{};
        state[vkCapital] = c.written;
        ASSERT_TRUE(keyboard_->write(state));
        EXPECT_EQ(reference_.locked(), c.lockedAfter);
    }
}

}  // namespace
}  // namespace spravka::system
