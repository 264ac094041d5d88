// Key strokes -> the codes read_hangul_key delivers: syllables as their two
// Johab bytes, other keys after the syllable they complete.
#include "input_fixture.h"

#include "common/johab.h"
#include "input/key_codes.h"

using namespace common::literals;

namespace input_test {
namespace {

// Codes below 256 as bytes, extended keys as {XXXX}.
std::string delivered_until_tab() {
    std::string out;
    for (;;) {
        int16_t c = input::read_hangul_key();
        if (c == input::KEY_TAB) return out;
        if (c >= 0 && c < 256) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "{%04X}", static_cast<uint16_t>(c));
            out += buf;
        }
    }
}

// Types the keys and a closing Tab, which completes whatever is still open.
std::string deliver(std::string_view script, bool caps = false) {
    type(std::string(script) + "<Tab>", caps);
    return delivered_until_tab();
}

TEST_F(InputTest, KeyStrokesDeliverSyllables) {
    struct Case {
        const char* keys;
        std::string expected;
    };
    const Case cases[] = {
        // A syllable stays open until a key completes it, and comes before that key.
        {"rks<Enter>", "간\r"_jo.c_str()},
        {"rks", "간"_jo.c_str()},
        {"rk<Up>", "가{4800}"_jo.c_str()},
        {"rk ", "가 "_jo.c_str()},
        {"rk1", "가1"_jo.c_str()},
        // A final moves on to the next syllable when a vowel follows.
        {"rkrk", "가가"_jo.c_str()},
        {"ekfrk", "달가"_jo.c_str()},
        {"rkTk", "가싸"_jo.c_str()},
        {"rkrtk", "각사"_jo.c_str()},
        {"rkrt", "갃"_jo.c_str()},
        // Doubled initials, and a final that never doubles.
        {"tt", "ㅆ"_jo.c_str()},
        {"rr", "ㄲ"_jo.c_str()},
        {"rrk", "까"_jo.c_str()},
        {"rkrr", "각ㄱ"_jo.c_str()},
        {"rkrrk", "각가"_jo.c_str()},
        {"rkE", "가ㄸ"_jo.c_str()},
        {"ss", "ㄴㄴ"_jo.c_str()},
        // Joined vowels.
        {"hk", "ㅘ"_jo.c_str()},
        {"kl", "ㅐ"_jo.c_str()},
        {"hkl", "ㅙ"_jo.c_str()},
        {"njl", "ㅞ"_jo.c_str()},
        {"ml", "ㅢ"_jo.c_str()},
        {"kk", "ㅏㅏ"_jo.c_str()},
        {"rkk", "가ㅏ"_jo.c_str()},
        // A consonant after a lone vowel is its initial.
        {"kr", "가"_jo.c_str()},
        {"krk", "가ㅏ"_jo.c_str()},
        // Shift gives the other jamo of Q W E R T O P, the same jamo elsewhere.
        {"QWERT", "ㅃㅉㄸㄲㅆ"_jo.c_str()},
        {"OP", "ㅒㅖ"_jo.c_str()},
        {"Ak", "마"_jo.c_str()},
        {"Rr", "ㄲㄱ"_jo.c_str()},
        {"rR", "ㄱㄲ"_jo.c_str()},
        // Backspace walks back through the open syllable, then is delivered.
        {"ekfr<Backspace><Enter>", "달\r"_jo.c_str()},
        {"ekfr<Backspace><Backspace><Enter>", "다\r"_jo.c_str()},
        {"ekfr<Backspace><Backspace><Backspace><Enter>", "ㄷ\r"_jo.c_str()},
        {"ekfr<Backspace><Backspace><Backspace><Backspace><Enter>", "\r"},
        {"ekfr<Backspace><Backspace><Backspace><Backspace><Backspace>", "\b"},
        {"<Backspace>", "\b"},
        {"rkrk<Backspace><Enter>", "가ㄱ\r"_jo.c_str()},
        // Mode switches: Shift+Space and the Hangul/English key.
        {"<Shift+Space>r", "r"},
        {"rk<Shift+Space>r", "가r"_jo.c_str()},
        {"<Shift+Space><Shift+Space>rk", "가"_jo.c_str()},
        {"<F11>rR", "rR"},
        {"rk<F11>", "가"_jo.c_str()},
        {"<Ctrl+Space>", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        EXPECT_EQ(deliver(c.keys), c.expected);
        EXPECT_EQ(input::composition, input::EMPTY_SYLLABLE);
    }
}

TEST_F(InputTest, CapsLockDoesNotChangeTheJamo) {
    platform::set_toggle_flags(platform::SHIFT_CAPS_LOCK);
    // With Caps Lock the keys deliver upper-case letters without Shift, and
    // lower-case ones with it.
    EXPECT_EQ(deliver("rR", true), "ㄱㄲ"_jo.c_str());
    input::hangul_mode = 0;
    EXPECT_EQ(deliver("rR", true), "Rr");
}

TEST_F(InputTest, TheModeAndAnOpenSyllableOutliveTheRead) {
    type("rk1");
    EXPECT_EQ(input::read_hangul_key(), 0x88);
    EXPECT_EQ(input::read_hangul_key(), 0x61);
    EXPECT_EQ(input::read_hangul_key(), '1');

    type("<Shift+Space>r");
    EXPECT_EQ(input::read_hangul_key(), 'r');
    type("s");
    EXPECT_EQ(input::read_hangul_key(), 's');

    type("<F11>rkk");
    EXPECT_EQ(input::read_hangul_key(), 0x88); // 가, completed by the second ㅏ
    EXPECT_EQ(input::read_hangul_key(), 0x61);
    EXPECT_EQ(input::composition,
              (input::JamoSyllable{input::NO_INITIAL, input::jamo::A, input::NO_FINAL}));
}

// The text printed after a delivery (the prompt echoes it) is drawn in the
// window's own video, whatever the cursor showed.
TEST_F(InputTest, DeliveriesLeaveTheWindowInItsOwnVideo) {
    for (int window_inverse : {0, 1}) {
        SCOPED_TRACE(window_inverse);
        SetUp();
        console::set_inverse(window_inverse);
        EXPECT_EQ(deliver("rk"), "가"_jo.c_str());
        EXPECT_EQ(console::set_inverse(-1), window_inverse);
    }
}

TEST_F(InputTest, UndoingASyllableToNothingLeavesNoTraceOnTheScreen) {
    console::goto_cell(10, 3);
    type("r<Backspace><Tab>");
    EXPECT_EQ(input::read_hangul_key(), input::KEY_TAB);
    EXPECT_EQ(screen_text(3), "");
}

} // namespace
} // namespace input_test
