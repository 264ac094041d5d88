/*
 * Checks one key buffer through the two services that read it: the console, which hands over a
 * byte at a time, and the BIOS service, which hands over whole words and passes over keys not
 * marked visible to it. The reported Shift state comes from the waiting key, while the toggle
 * flags are set apart from any key.
 */
#include "platform/host/keyboard.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The buffer and the toggle flags outlive a test, so both are reset before each one.
struct KeyboardTest : ::testing::Test {
    void SetUp() override {
        clear_key_buffer();
        set_toggle_flags(0);
    }
    void TearDown() override { clear_key_buffer(); }
};

TEST_F(KeyboardTest, ConsoleGivesExtendedKeysAsZeroThenScanCode) {
    push_key({0x4800, 0, true});
    push_key({0x1E61, 0, true});
    push_key({0x8D00, SHIFT_CTRL, false});
    ASSERT_TRUE(console_kbhit());
    EXPECT_EQ(console_getch(), 0);
    EXPECT_TRUE(console_kbhit()); // the scan code is still to come
    EXPECT_EQ(console_getch(), 0x48);
    EXPECT_EQ(console_getch(), 'a');
    EXPECT_EQ(console_getch(), 0);
    EXPECT_EQ(console_getch(), 0x8D); // Ctrl+Up reaches the console
    EXPECT_FALSE(console_kbhit());
}

TEST_F(KeyboardTest, BiosServiceSkipsEnhancedOnlyKeysAndPeekDoesNotConsume) {
    push_key({0x8D00, SHIFT_CTRL, false});
    push_key({0x1E41, SHIFT_LEFT, true});
    uint16_t w = 0;
    ASSERT_TRUE(bios_key_peek(w));
    EXPECT_EQ(w, 0x1E41);
    EXPECT_EQ(bios_shift_flags() & 3, SHIFT_LEFT); // the waiting key's Shift
    // The second peek finds the same key; only the read takes it out.
    ASSERT_TRUE(bios_key_peek(w));
    EXPECT_EQ(bios_key_read(), 0x1E41);
    EXPECT_FALSE(bios_key_peek(w));
}

TEST_F(KeyboardTest, ShiftStateFollowsTheKeyAndCapsLockIsNotShift) {
    set_toggle_flags(SHIFT_CAPS_LOCK);
    push_key({0x1E41, 0, true}); // 'A' typed with Caps Lock
    EXPECT_EQ(bios_shift_flags() & 3, 0);
    EXPECT_EQ(bios_shift_flags() & SHIFT_CAPS_LOCK, SHIFT_CAPS_LOCK);
    bios_key_read();
    push_key({0x1E61, SHIFT_RIGHT, true});
    EXPECT_EQ(bios_shift_flags() & 3, SHIFT_RIGHT);
}

TEST_F(KeyboardTest, FullBufferDropsKeys) {
    // The words differ by one each, from 0x1E61 up. Fifteen fit, and 'a' still comes out first, so
    // the late keys are lost and not the oldest.
    for (int i = 0; i < 20; ++i) push_key({static_cast<uint16_t>(0x1E00 + 'a' + i), 0, true});
    EXPECT_EQ(key_buffer_size(), 15);
    EXPECT_EQ(console_getch(), 'a');
}

} // namespace
