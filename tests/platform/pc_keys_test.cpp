/*
 * Checks the translation of PC scan codes into BIOS-style key words through tables of expected
 * results, along with the lock toggles. The translator takes the scan code, the held modifiers,
 * the lock toggles and the key block, and gives no value for a modifier or lock key. Toggle
 * changes go through a separate function that returns the new toggle byte. The last test runs the
 * reverse lookup from character to key and feeds its result back through the translator, so the
 * two mappings must agree.
 */
#include "platform/host/pc_keys.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct KeyCase {
    uint8_t scan;
    uint8_t held;
    uint8_t toggles;
    KeyBlock block;
    // For plain keys the high byte is the scan code and the low byte the character: 0x1E61 is scan
    // 0x1E with 'a' (0x61). Modifiers can replace the high byte too, as Ctrl+Left gives 0x7300 and
    // not 0x4B00.
    uint16_t word;
    bool bios_visible;
};

constexpr uint8_t SH = SHIFT_LEFT, CT = SHIFT_CTRL, AL = SHIFT_ALT;

// Every key the program compares against, plus the lock and modifier rules.
const KeyCase KEY_CASES[] = {
    {scan::BACKSPACE, 0, 0, KeyBlock::main, 0x0E08, true},
    {scan::TAB, 0, 0, KeyBlock::main, 0x0F09, true},
    {scan::ENTER, 0, 0, KeyBlock::main, 0x1C0D, true},
    {0x14, CT, 0, KeyBlock::main, 0x1414, true}, // Ctrl+T
    {0x15, CT, 0, KeyBlock::main, 0x1519, true}, // Ctrl+Y
    {scan::ESC, 0, 0, KeyBlock::main, 0x011B, true},
    {scan::SPACE, 0, 0, KeyBlock::main, 0x3920, true},
    {scan::SPACE, SH, 0, KeyBlock::main, 0x3920, true},
    {scan::F1, 0, 0, KeyBlock::main, 0x3B00, true},
    {0x3C, 0, 0, KeyBlock::main, 0x3C00, true},
    {scan::F10, 0, 0, KeyBlock::main, 0x4400, true},
    {scan::F1, SH, 0, KeyBlock::main, 0x5400, true},
    {scan::HOME, 0, 0, KeyBlock::grey, 0x4700, true},
    {scan::UP, 0, 0, KeyBlock::grey, 0x4800, true},
    {scan::PGUP, 0, 0, KeyBlock::grey, 0x4900, true},
    {scan::LEFT, 0, 0, KeyBlock::grey, 0x4B00, true},
    {scan::RIGHT, 0, 0, KeyBlock::grey, 0x4D00, true},
    {scan::END, 0, 0, KeyBlock::grey, 0x4F00, true},
    {scan::DOWN, 0, 0, KeyBlock::grey, 0x5000, true},
    {scan::PGDN, 0, 0, KeyBlock::grey, 0x5100, true},
    {scan::INS, 0, 0, KeyBlock::grey, 0x5200, true},
    {scan::DEL, 0, 0, KeyBlock::grey, 0x5300, true},
    {scan::LEFT, CT, 0, KeyBlock::grey, 0x7300, true},
    {scan::RIGHT, CT, 0, KeyBlock::grey, 0x7400, true},
    {scan::UP, CT, 0, KeyBlock::grey, 0x8D00, false},            // enhanced service only
    {scan::DOWN, CT, 0, KeyBlock::grey, 0x9100, false},          // enhanced service only
    {scan::UP, 0, SHIFT_NUM_LOCK, KeyBlock::grey, 0x4800, true}, // grey keys ignore Num Lock
    {scan::UP, 0, SHIFT_NUM_LOCK, KeyBlock::keypad, 0x4838, true},
    {scan::F11, 0, 0, KeyBlock::main, 0x5700, true}, // the input-mode toggle
    {0x1E, 0, 0, KeyBlock::main, 0x1E61, true},      // a
    {0x1E, SH, 0, KeyBlock::main, 0x1E41, true},     // A
    {0x1E, SHIFT_RIGHT, 0, KeyBlock::main, 0x1E41, true},
    {0x1E, 0, SHIFT_CAPS_LOCK, KeyBlock::main, 0x1E41, true},  // Caps Lock: upper case
    {0x1E, SH, SHIFT_CAPS_LOCK, KeyBlock::main, 0x1E61, true}, // Shift undoes it
    {0x02, 0, SHIFT_CAPS_LOCK, KeyBlock::main, 0x0231, true},  // not on digits
    {0x02, SH, 0, KeyBlock::main, 0x0221, true},               // !
    {0x1E, AL, 0, KeyBlock::main, 0x1E00, true},
    {0x02, AL, 0, KeyBlock::main, 0x7800, true},
    {0x33, SH, 0, KeyBlock::main, 0x333C, true}, // <
};

TEST(PcKeys, TranslatesToBiosKeyWords) {
    for (const auto& c : KEY_CASES) {
        auto k = translate_pc_key(c.scan, c.held, c.toggles, c.block);
        // Stops the test on an empty result, since the checks below dereference it. The int casts
        // here print a number where a uint8_t would print as a character.
        ASSERT_TRUE(k.has_value()) << "scan " << int(c.scan);
        EXPECT_EQ(k->word, c.word) << std::hex << "scan " << int(c.scan) << " held " << int(c.held);
        EXPECT_EQ(k->bios_visible, c.bios_visible) << std::hex << c.word;
        // The modifiers come back unchanged, even where they already altered the word.
        EXPECT_EQ(k->held, c.held);
    }
}

TEST(PcKeys, ModifiersAndLocksGiveNoKeyWord) {
    for (uint8_t s : {scan::LSHIFT, scan::RSHIFT, scan::CTRL, scan::ALT, scan::CAPS_LOCK,
                      scan::NUM_LOCK, scan::SCROLL_LOCK})
        EXPECT_FALSE(translate_pc_key(s, 0, 0).has_value()) << int(s);
}

// Both windows keep the Insert toggle this way.
TEST(PcKeys, InsertWithoutCtrlOrAltFlipsTheInsertToggle) {
    struct Case {
        // `after` is the whole toggle byte, so a case also proves the other locks survive: Insert
        // with Caps Lock on leaves just Caps Lock.
        uint8_t scan, held, toggles, after;
    } cases[] = {
        {scan::INS, 0, 0, SHIFT_INSERT},
        {scan::INS, SHIFT_LEFT, SHIFT_INSERT | SHIFT_CAPS_LOCK, SHIFT_CAPS_LOCK},
        {scan::INS, SHIFT_CTRL, 0, 0},
        {scan::INS, SHIFT_ALT, SHIFT_INSERT, SHIFT_INSERT},
        {scan::DEL, 0, SHIFT_NUM_LOCK, SHIFT_NUM_LOCK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toggles_after_key(c.scan, c.held, c.toggles), c.after)
            << int(c.scan) << " " << int(c.held) << " " << int(c.toggles);
}

TEST(PcKeys, EveryPrintableCharacterHasAKeyThatTypesIt) {
    // Runs from space to '~' (0x7E). The strict bound matters: where char is signed, c <= 0x7F
    // would hold for every value and the loop would not end.
    for (char c = 0x20; c < 0x7F; ++c) {
        auto ck = key_for_char(c);
        ASSERT_TRUE(ck.has_value()) << c;
        // Toggles stay 0 because Caps Lock would swap the case of letters and break the round
        // trip.
        auto k = translate_pc_key(ck->scan_code, ck->shift ? SHIFT_LEFT : 0, 0);
        ASSERT_TRUE(k.has_value()) << c;
        // Only the low byte holds the character; the mask drops the scan code above it.
        EXPECT_EQ(k->word & 0xFF, static_cast<unsigned char>(c)) << c;
    }
}

} // namespace
