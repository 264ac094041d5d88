// The two key readers over the BIOS key buffer: the code each gives for every
// key the program compares, the non-consuming test and the shift state that
// goes with a key.
#include "input_fixture.h"

#include "input/key_codes.h"
#include "input/keyboard.h"

namespace input_test {
namespace {

using namespace input;
using platform::KeyPress;

KeyPress word(uint16_t w, uint8_t held = 0, bool bios_visible = true) {
    return KeyPress{w, held, bios_visible};
}

TEST_F(InputTest, EveryKeyGivesItsCodeInBothForms) {
    struct Case {
        const char* key;
        KeyPress press;
        int16_t console_code;
        int bios_code; // -1: the BIOS service skips the key
    };
    const Case cases[] = {
        {"Backspace", word(0x0E08), 8, 8},
        {"Tab", word(0x0F09), 9, 9},
        {"Enter", word(0x1C0D), 13, 13},
        {"Ctrl+T", word(0x1414, platform::SHIFT_CTRL), 20, 20},
        {"Ctrl+Y", word(0x1519, platform::SHIFT_CTRL), 25, 25},
        {"Esc", word(0x011B), 27, 27},
        {"Space", word(0x3920), 32, 32},
        {"a", word(0x1E61), 97, 97},
        {"F1", word(0x3B00), KEY_F1, BIOS_F1},
        {"F2", word(0x3C00), KEY_F2, BIOS_F2},
        {"F10", word(0x4400), KEY_F10, BIOS_F10},
        {"Home", word(0x4700), KEY_HOME, BIOS_HOME},
        {"Up", word(0x4800), KEY_UP, BIOS_UP},
        {"PgUp", word(0x4900), KEY_PGUP, BIOS_PGUP},
        {"Left", word(0x4B00), KEY_LEFT, BIOS_LEFT},
        {"Right", word(0x4D00), KEY_RIGHT, BIOS_RIGHT},
        {"End", word(0x4F00), KEY_END, BIOS_END},
        {"Down", word(0x5000), KEY_DOWN, BIOS_DOWN},
        {"PgDn", word(0x5100), KEY_PGDN, BIOS_PGDN},
        {"Ins", word(0x5200), KEY_INS, BIOS_INS},
        {"Del", word(0x5300), KEY_DEL, BIOS_DEL},
        {"Ctrl+Left", word(0x7300, platform::SHIFT_CTRL), KEY_CTRL_LEFT, BIOS_CTRL_LEFT},
        {"Ctrl+Right", word(0x7400, platform::SHIFT_CTRL), KEY_CTRL_RIGHT, BIOS_CTRL_RIGHT},
        {"Ctrl+Up", word(0x8D00, platform::SHIFT_CTRL, false), KEY_CTRL_UP, -1},
        {"Ctrl+Down", word(0x9100, platform::SHIFT_CTRL, false), KEY_CTRL_DOWN, -1},
        // A non-zero character byte wins over the scan code, whatever its value.
        {"grey Up (character 0xE0)", word(0x48E0), 0xE0, 0xE0},
        // A scan code of 0x80 or more stays a 16-bit code, not a sign-extended byte.
        {"Ctrl+PgUp", word(0x8400, platform::SHIFT_CTRL), 256 + 0x84, int16_t(0x8400)},
        {"F11, the mode toggle", word(0x5700), 256 + 0x57, BIOS_MODE_TOGGLE},
    };
    const KeyPress after = word(0x1E61); // 'a'
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        platform::clear_key_buffer();
        platform::push_key(c.press);
        EXPECT_EQ(read_key(1), c.console_code);
        EXPECT_EQ(key_pending(), 0);

        platform::clear_key_buffer();
        platform::push_key(c.press);
        platform::push_key(after);
        int16_t expected = c.bios_code == -1 ? int16_t{97} : static_cast<int16_t>(c.bios_code);
        EXPECT_EQ(read_bios_key(), expected);
    }
}

TEST_F(InputTest, ReadingWithoutWaitingOnAnEmptyBufferGivesZero) {
    EXPECT_EQ(key_pending(), 0);
    EXPECT_EQ(read_key(0), 0);
    EXPECT_EQ(bios_key_waiting(), 0);
    EXPECT_EQ(bios_key(1), 0);
}

TEST_F(InputTest, TestingForAKeyLeavesItInTheBuffer) {
    platform::push_key(word(0x4800));
    EXPECT_EQ(bios_key_waiting(), 1);
    EXPECT_EQ(bios_key(1), 0x4800);
    EXPECT_EQ(key_pending(), 1);
    EXPECT_EQ(read_bios_key(), BIOS_UP);
    EXPECT_EQ(bios_key_waiting(), 0);
}

TEST_F(InputTest, AWaitingKeyWordOfZeroIsReportedAsMinusOne) {
    platform::push_key(word(0x0000));
    EXPECT_EQ(bios_key(1), -1);
    EXPECT_EQ(bios_key_waiting(), 1);
}

// Taken from the buffer, a key word of 0 (Ctrl+Break) is 0: the line
// editor's delete-to-the-end key, and nothing the Hangul reader delivers.
TEST_F(InputTest, AKeyWordOfZeroIsReadAsZero) {
    platform::push_key(word(0x0000));
    platform::push_key(word(0x0000));
    EXPECT_EQ(bios_key(0), 0);
    EXPECT_EQ(read_bios_key(), 0);
    EXPECT_EQ(bios_key_waiting(), 0);
}

// The one-byte read after a message: an extended key leaves its scan code,
// which the next read takes as a key of its own.
TEST_F(InputTest, AOneByteReadLeavesAnExtendedKeysScanCode) {
    platform::push_key(word(0x1E61));
    platform::push_key(word(0x4800));
    EXPECT_EQ(read_key_byte(), 'a');
    EXPECT_EQ(read_key_byte(), 0);
    EXPECT_EQ(key_pending(), 1);
    EXPECT_EQ(read_key(0), 0x48);
    EXPECT_EQ(key_pending(), 0);
}

TEST_F(InputTest, FlushDiscardsEveryWaitingKey) {
    platform::push_key(word(0x1E61));
    platform::push_key(word(0x4800));
    platform::push_key(word(0x8D00, platform::SHIFT_CTRL, false));
    flush_keys();
    EXPECT_EQ(key_pending(), 0);
    EXPECT_EQ(platform::key_buffer_size(), 0);
}

TEST_F(InputTest, ShiftStateIsTheOneHeldWithTheKeyRead) {
    struct Case {
        const char* what;
        KeyPress press;
        uint8_t locks;
        int16_t shift_keys; // shift_state(3)
        int16_t whole;      // shift_state(0xFF)
    };
    const Case cases[] = {
        {"left Shift", word(0x1352, platform::SHIFT_LEFT), 0, 1, 0x02},
        {"right Shift", word(0x1352, platform::SHIFT_RIGHT), 0, 1, 0x01},
        {"Caps Lock alone", word(0x1352), platform::SHIFT_CAPS_LOCK, 0, 0x40},
        {"Ctrl", word(0x1312, platform::SHIFT_CTRL), platform::SHIFT_NUM_LOCK, 0, 0x24},
        {"Alt", word(0x1300, platform::SHIFT_ALT), 0, 0, 0x08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::clear_key_buffer();
        platform::set_toggle_flags(c.locks);
        platform::push_key(c.press);
        platform::push_key(word(0x1372)); // the next key, typed without Shift
        read_bios_key();
        EXPECT_EQ(shift_state(SHIFT_KEYS), c.shift_keys);
        EXPECT_EQ(shift_state(WHOLE_STATE), c.whole);
        read_bios_key();
        EXPECT_EQ(shift_state(SHIFT_KEYS), 0);
    }
}

} // namespace
} // namespace input_test
