// The line editor: key strokes on a starting text -> the text it returns
// and what the screen shows of it.
#include "input_fixture.h"

#include <cstring>

#include "common/johab.h"
#include "input/key_codes.h"

using namespace common::literals;

namespace input_test {
namespace {

// The screen row on which the fields are edited and later read back.
constexpr int ROW = 5;

struct Edit {
    int16_t result;
    std::string text;
};

// Edits a copy of start in a field that begins at the given column of ROW. All keys are queued
// before the call, because the editor would wait for ever on an empty buffer; each script
// therefore has to end the edit itself, with Enter or Esc.
Edit run_edit(const std::string& start, int16_t max_len, int col, std::string_view script) {
    console::goto_cell(col, ROW);
    type(script);
    // The zeroed buffer terminates the copied text. It is larger than max_len because a starting
    // text may be longer than the field, as in the Esc case with six bytes in a field of four.
    char buf[128] = {};
    start.copy(buf, start.size());
    int16_t r = input::edit_line(buf, max_len);
    return {r, buf};
}

// Each case types a script into a field and checks the result, the text, the screen and the state
// left behind. Lengths count bytes, and a Hangul character takes two of them.
TEST_F(InputTest, LineEditorKeys) {
    enum Mode { INS, OVR };
    struct Case {
        const char* what;
        std::string start;
        int16_t max_len;
        Mode mode;
        const char* keys;
        std::string expected;
        // Most cases end with Enter in a field at column 3, so only the others name a result or a
        // column.
        int16_t result = input::KEY_ENTER;
        int col = 3;
    };
    const std::string ga = "가"_jo.c_str(), ganada = "가나다"_jo.c_str();
    // Some cases traced. In rksk the s first joins the open syllable as its final, and the next k
    // takes it away to start a second syllable. Overwriting "a가b" at Home covers a and the lead
    // byte of 가, so its trail byte turns into a blank. Cutting "abc가" to four bytes would split 가,
    // so only abc stays. From column 78 there are three cells, so 1 and 2 stay while 3, 4, 5 and 6
    // land in turn on column 80, giving 126.
    const Case cases[] = {
        {"a printable first key replaces the text", "abc", 10, INS, "1<Enter>", "1"},
        {"a cursor key first keeps it (overwrite)", "abc", 10, OVR, "<Right>1<Enter>", "a1c"},
        {"a cursor key first keeps it (insert)", "abc", 10, INS, "<Right>1<Enter>", "a1bc"},
        {"Shift+Space first keeps it too", "ab", 10, INS, "<Shift+Space>r<Enter>", "rab"},
        {"Hangul at Home of a 4-byte field", "ab", 4, INS, "<Home>rk<Enter>", "가ab"_jo.c_str()},
        {"Hangul at Home of a full 4-byte field", "abcd", 4, INS, "<Home>rk<Enter>",
         "가ab"_jo.c_str()},
        {"r k s k: 가 written, 나 open, Enter stores it", "", 10, INS, "rksk<Enter>",
         "가나"_jo.c_str()},
        {"the same in overwrite mode", "", 10, OVR, "rksk<Enter>", "가나"_jo.c_str()},
        {"syllables overwrite the text they cover", "abcdef", 10, OVR, "<Home>rkrk<Enter>",
         "가가ef"_jo.c_str()},
        {"syllables are inserted before the text", "ef", 10, INS, "<Home>rkrk<Enter>",
         "가가ef"_jo.c_str()},
        {"a two-byte character cut by a syllable is blanked", "a가b"_jo.c_str(), 10, OVR,
         "<Home>rk<Enter>", "가 b"_jo.c_str()},
        {"overwriting a lead byte blanks its trail byte", "가나"_jo.c_str(), 10, OVR,
         "<Right>1<Enter>", "가1 "_jo.c_str()},
        {"inserting before a two-byte character", "가나"_jo.c_str(), 10, INS, "<Right>1<Enter>",
         "가1나"_jo.c_str()},
        {"Backspace undoes one jamo", "", 10, INS, "rk<Backspace><Enter>", "ㄱ"_jo.c_str()},
        {"then removes the placeholder", "", 10, INS, "rk<Backspace><Backspace><Enter>", ""},
        {"Backspace deletes the character before the cursor", "a가"_jo.c_str(), 10, INS,
         "<End><Backspace><Enter>", "a"},
        {"Backspace at the start does nothing", "abc", 10, INS, "<Backspace><Enter>", "abc"},
        {"ESC gives back the text", "abc", 10, INS, "1<Backspace>rk<Esc>", "abc", input::KEY_ESC},
        {"ESC after syllables in overwrite mode", ganada, 10, OVR, "<Right>rkrk<Esc>", ganada,
         input::KEY_ESC},
        {"ESC blanks what the edit added", "ab", 10, INS, "<End>345<Esc>", "ab", input::KEY_ESC},
        {"ESC gives back even what did not fit the field", "abcdef", 4, INS, "<Esc>", "abcdef",
         input::KEY_ESC},
        {"End on a full field stops on its last two-byte character", "ab가"_jo.c_str(), 4, OVR,
         "<End>1<Enter>", "ab1 "},
        {"a jamo with one byte of room is ignored", "abc", 4, INS, "<End>rk<Enter>", "abc"},
        // The syllable that a moved final starts no longer fits and is dropped;
        // in insert mode the blank made room for it stays.
        {"a dropped syllable leaves its blank (insert)", "a", 4, INS, "<End>rkrk<Enter>",
         "a가 "_jo.c_str()},
        {"a dropped syllable leaves nothing (overwrite)", "a", 4, OVR, "<End>rkrk<Enter>",
         "a가"_jo.c_str()},
        {"a jamo first key in a one-byte field only empties it", "abc", 1, INS, "r<Enter>", ""},
        {"the last cell keeps being overwritten", "", 10, INS, "123456<Enter>", "126", 13, 78},
        {"the text is cut to the field", "abc가"_jo.c_str(), 4, INS, "<Enter>", "abc"},
        {"Ctrl+T deletes the word and the spaces after it", "ab  cd", 10, INS, "<Ctrl+T><Enter>",
         "cd"},
        {"Ctrl+T from inside a word", "abc def", 10, INS, "<Right><Ctrl+T><Enter>", "adef"},
        {"Ctrl+Y empties the text", "abc", 10, INS, "<Right><Ctrl+Y>1<Enter>", "1"},
        {"Del deletes a two-byte character whole", "가b"_jo.c_str(), 10, INS, "<Del><Enter>", "b"},
        {"Ctrl+Right goes to the next word", "ab cd ef", 10, OVR, "<Ctrl+Right>1<Enter>",
         "ab 1d ef"},
        {"Ctrl+Left goes to the start of a word", "ab cd ef", 10, OVR,
         "<End><Ctrl+Left><Ctrl+Left>1<Enter>", "ab 1d ef"},
        {"Ins switches to overwrite", "abc", 10, INS, "<Right><Ins>1<Enter>", "a1c"},
        {"a cursor key completes the syllable first", "", 10, INS, "rk<Left>1<Enter>",
         "1가"_jo.c_str()},
        {"a code of 0x7F only completes the syllable", "", 10, INS, "rk<Ctrl+Backspace>1<Enter>",
         "가1"_jo.c_str()},
        {"English mode types letters", "", 10, INS, "<Shift+Space>rk<Enter>", "rk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the cells, the recorded drawings and the input state, so that no case sees what
        // an earlier one left.
        SetUp();
        // Set after SetUp, which resets the input state.
        input::insert_mode = c.mode == INS ? 1 : 0;
        Edit e = run_edit(c.start, c.max_len, c.col, c.keys);
        EXPECT_EQ(e.result, c.result);
        EXPECT_EQ(e.text, c.expected);
        // Trailing blanks are dropped on both sides, because a blank stored at the end of the text
        // looks the same on the screen as an empty cell. After Esc this also shows that added
        // characters were wiped.
        EXPECT_EQ(screen_text(ROW, c.col), trimmed(c.expected));
        // Both ways out of the editor must leave no half-composed syllable for the next read.
        EXPECT_EQ(input::composition, input::EMPTY_SYLLABLE);
        // An empty buffer shows that the editor did not return before the last key.
        EXPECT_EQ(platform::key_buffer_size(), 0);
    }
}

TEST_F(InputTest, LineEditorRefusesAFieldOfNoBytes) {
    console::goto_cell(3, ROW);
    // A value that can be recognised afterwards: a refused edit has to leave the window's
    // justification alone.
    console::current_window().justification = 1;
    char buf[8] = "abc";
    EXPECT_EQ(input::edit_line(buf, 0), input::ERROR_LINE_LENGTH);
    EXPECT_EQ(console::current_window().justification, 1);
    // The refusal also shows in the graphics layer's last error, besides the returned code.
    EXPECT_EQ(gfx::get_last_error(), -21);
    EXPECT_STREQ(buf, "abc");
    EXPECT_TRUE(g_draws.empty());
}

// The two Right keys put the cursor after ab and rk opens a syllable there. The zero key must
// first store that syllable and then delete what follows it, so ab가 remains and nothing of cdef.
TEST_F(InputTest, KeyCodeZeroCompletesTheSyllableAndDeletesToTheEnd) {
    console::goto_cell(3, ROW);
    std::vector<platform::KeyPress> ks = keys("<Right><Right>rk");
    // The zero key word is pushed as a raw key press between the two parsed scripts.
    ks.push_back({0x0000, 0, true});
    for (const auto& k : keys("<Enter>")) ks.push_back(k);
    push_keys(ks);
    char buf[16] = "abcdef";
    EXPECT_EQ(input::edit_line(buf, 10), input::KEY_ENTER);
    EXPECT_STREQ(buf, "ab가"_jo.c_str());
    EXPECT_EQ(screen_text(ROW, 3), "ab가"_jo.c_str());
}

// There is no SetUp between the two edits, so the modes persist. The first edit switches to
// overwrite and to English. In the second, rk are then plain letters and x replaces r, giving xk;
// insert mode would give xrk.
TEST_F(InputTest, InsertAndHangulModesCarryOverToTheNextEdit) {
    Edit first = run_edit("", 10, 3, "<Ins><Shift+Space><Enter>");
    EXPECT_EQ(first.text, "");
    Edit second = run_edit("", 10, 3, "rk<Home>x<Enter>");
    EXPECT_EQ(second.text, "xk");
    EXPECT_EQ(input::insert_mode, 0);
    EXPECT_EQ(input::hangul_mode, 0);
}

} // namespace
} // namespace input_test
