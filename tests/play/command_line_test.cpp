/*
 * Tests the editing of the command line at three levels: single key codes applied to an
 * EditBuffer, the arithmetic of the history index, and whole lines typed by script. The buffer
 * tests need no fixture, since load_edit_buffer gives each buffer its text and apply_edit_key
 * reports what the caller must do next. The fixture tests queue their keys with type() first and
 * then call the reader, which takes them up to the key that ends the line. Results are read from
 * the shared command_line, command_history and history_index, so a second read_command in a test
 * builds on the state left by the first. The last test also compares the screen.
 */
#include "play/command_line.h"

#include "input/key_codes.h"
#include "play_fixture.h"
#include "widgets/colours.h"

namespace {

using namespace play;
using play_test::jo;
using play_test::pixel;
using play_test::type;

class CommandLine : public play_test::PlayTest {};

TEST(EditBufferTest, TheLineHoldsTwentyNineBytes) {
    EditBuffer b;
    load_edit_buffer(b, "");
    // The thirtieth key, a 'd' (29 % 26 = 3), finds the line full: it is dropped, yet the answer
    // is still redraw, so the return value does not tell whether a key was taken.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(apply_edit_key(b, 'a' + i % 26), EditAction::redraw);
    EXPECT_EQ(b.length, 29);
    // Building a string from bytes stops at the terminator, so this also checks that one follows
    // the 29th byte.
    EXPECT_EQ(std::string(b.bytes), std::string("abcdefghijklmnopqrstuvwxyzabc"));
}

// Each case starts from the same five bytes: a two-byte syllable, an 'a' and another two-byte
// syllable. The codes 31 and 256 lie just outside the range that is inserted, while ' ' and 0xFF
// are taken as text.
TEST(EditBufferTest, KeysAndWhatTheyDo) {
    struct Case {
        int code;
        EditAction action;
        // The literals are split after \xBF because a hex escape swallows every hex digit that
        // follows it, and 'a' is one.
        const char* after;
    } cases[] = {
        {input::KEY_BACKSPACE, EditAction::erase_two,
         "\xB5\xBF"
         "a"}, // the whole syllable
        {input::KEY_CTRL_Y, EditAction::wipe, ""},
        {input::KEY_ENTER, EditAction::finish_store,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {input::BIOS_UP, EditAction::finish_store,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {input::BIOS_DOWN, EditAction::finish_store,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {input::BIOS_LEFT, EditAction::finish_keep,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {input::BIOS_RIGHT, EditAction::finish_keep,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {input::KEY_ESC, EditAction::finish_keep,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {input::BIOS_DEL, EditAction::redraw,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {input::KEY_TAB, EditAction::redraw,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {31, EditAction::redraw,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {256, EditAction::redraw,
         "\xB5\xBF"
         "a\xB5\xBF"},
        {' ', EditAction::redraw,
         "\xB5\xBF"
         "a\xB5\xBF "},
        {0xFF, EditAction::redraw,
         "\xB5\xBF"
         "a\xB5\xBF\xFF"},
    };
    for (const Case& c : cases) {
        EditBuffer b;
        load_edit_buffer(b, "\xB5\xBF"
                            "a\xB5\xBF");
        EXPECT_EQ(apply_edit_key(b, c.code), c.action) << c.code;
        EXPECT_EQ(std::string(b.bytes), std::string(c.after)) << c.code;
        // Length counts bytes, not characters: 3 after Backspace, 5 when the text stays, 6 after
        // an inserted byte.
        EXPECT_EQ(b.length, static_cast<int>(std::strlen(c.after))) << c.code;
    }
    EditBuffer empty;
    load_edit_buffer(empty, "");
    // With nothing to remove the answer is redraw; an erase action here would make the caller wipe
    // cells before the line.
    EXPECT_EQ(apply_edit_key(empty, input::KEY_BACKSPACE), EditAction::redraw);
}

TEST(EditBufferTest, ASyllableThatDoesNotFitWholeIsLeftOut) {
    EditBuffer b;
    load_edit_buffer(b, "0123456789012345678901234567"); // 28 bytes
    // One byte is free, too little for a syllable. The lead byte must not be stored alone, and its
    // second byte must be dropped with it, or half a character would stay in the line.
    EXPECT_EQ(apply_edit_key(b, 0xB5), EditAction::redraw);
    EXPECT_EQ(apply_edit_key(b, 0xBF), EditAction::redraw);
    EXPECT_EQ(b.length, 28);
    EXPECT_EQ(apply_edit_key(b, '8'), EditAction::redraw); // one byte still fits
    EXPECT_EQ(b.length, 29);
    EXPECT_EQ(b.bytes[28], '8');
}

TEST(EditBufferTest, ALongerTextIsCutToTheLine) {
    EditBuffer b;
    load_edit_buffer(b, "0123456789012345678901234567890123456789");
    EXPECT_EQ(b.length, 29);
}

TEST(HistoryTest, IndicesWrapAroundTheTenEntries) {
    EXPECT_EQ(next_history_entry(0), 1);
    EXPECT_EQ(next_history_entry(9), 0);
    EXPECT_EQ(previous_history_entry(0), 9);
    EXPECT_EQ(previous_history_entry(5), 4);
}

// On the Korean layout e, h, d compose 동, and Enter also closes the syllable still being composed.
// The line goes into entry 0 and the index moves on to 1.
TEST_F(CommandLine, EnterKeepsTheLineAndAdvancesTheHistory) {
    type("ehd<Enter>");
    read_command();
    EXPECT_EQ(std::string(command_line), jo("동"));
    EXPECT_EQ(history_index, 1);
    EXPECT_EQ(std::string(command_history[0]), jo("동"));

    // Up brings the last line back for editing; Enter takes it again.
    type("<Up><Enter>");
    read_command();
    EXPECT_EQ(std::string(command_line), jo("동"));
    EXPECT_EQ(history_index, 1);
    // Up stepped from entry 1 back to 0, so taking the same line again leaves no second copy in
    // entry 1.
    EXPECT_EQ(command_history[1][0], 0);
}

TEST_F(CommandLine, EscLeavesTheLineEmptyAndArrowsGivePageTurns) {
    type("abc<Esc>");
    read_command();
    EXPECT_EQ(std::string(command_line), "");
    EXPECT_EQ(history_index, 0);
    type("xy<Left>");
    read_command();
    EXPECT_EQ(std::string(command_line), "L");
    // The page turns reach the caller as the lines "L" and "R", replacing what was typed, and stay
    // out of the history.
    EXPECT_EQ(command_history[0][0], 0);
    type("<Right>");
    read_command();
    EXPECT_EQ(std::string(command_line), "R");
    // Each of the three reads must have closed the window it opened, whichever key ended it.
    EXPECT_EQ(console::window_stack_depth(), 0);
}

TEST_F(CommandLine, TenLinesWrapTheHistoryAndOverwriteTheOldest) {
    // Digits need no composing, so each line is a single byte. The pass with i = 10 types "0"
    // again and lands in entry 0, which leaves the index at 1.
    for (int i = 0; i < 11; ++i) {
        const std::string line(1, static_cast<char>('0' + i % 10));
        type(line + "<Enter>");
        read_command();
    }
    EXPECT_EQ(history_index, 1);
    EXPECT_EQ(std::string(command_history[0]), "0"); // the eleventh line
    EXPECT_EQ(std::string(command_history[9]), "9");
    type("<Down><Down><Enter>"); // from entry 1 to 3
    read_command();
    EXPECT_EQ(std::string(command_line), "3");
}

TEST_F(CommandLine, CtrlYClearsTheLine) {
    type("abc<Ctrl+y>ehd<Backspace><Backspace><Enter>");
    read_command();
    // Backspace on the open syllable undoes its jamo (동 -> 도 -> ㄷ); the
    // line itself was emptied by Ctrl-Y.
    EXPECT_EQ(std::string(command_line), jo("ㄷ"));
}

// Copies all 640 x 480 pixels, so a comparison also catches a stray mark outside the edit row.
std::vector<uint8_t> screen_pixels() {
    std::vector<uint8_t> row;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) row.push_back(pixel(x, y));
    return row;
}

TEST_F(CommandLine, BackspaceRemovesWholeCharactersInTheLineAndOnScreen) {
    // An x typed after gks starts a new syllable and so completes 한: the first Backspace then
    // takes the open ㅌ, the second the whole of 한.
    struct Case {
        const char* keys;
        const char* line; // UTF-8
    } cases[] = {
        {"1a2<Backspace>", "1ㅁ"},               // ASCII
        {"gks<Backspace>", "하"},                // open syllable: its last jamo
        {"gksx<Backspace><Backspace>", ""},      // completed syllable, both bytes
        {"gksx<Backspace><Backspace>k", "ㅏ"},   // composing goes on cleanly
        {"gkstm1<Backspace><Backspace>", "한"},  // 한스1 -> 한스 -> 한
        {"1gks2<Backspace><Backspace>3", "13"},  // mix of ASCII and a syllable
        {"ehdgks1<Backspace><Backspace>", "동"}, // two syllables and a digit
        {"gks1<Backspace><Backspace>", ""},      // a syllable completed by a digit
        {"<Backspace>", ""},                     // at the start of the line
        {"<Backspace><Backspace>rk", "가"},      // at the start, then composing
    };
    const char* BLANK = "                              "; // the 30 cells of the edit row
    for (const Case& c : cases) {
        // The framework runs SetUp once per test, so it is called again here to give each case a
        // fresh state.
        SetUp();
        // edit_command_line is called directly, so the window and colours it draws with are
        // prepared here and undone in reverse order at the end of the pass.
        console::push_window(12, 28, 50, 29);
        widgets::save_and_set_colours(15, 1);
        console::put_text_cell(1, 2, BLANK);
        char entry[30] = {};
        type(std::string(c.keys) + "<Enter>");
        edit_command_line(1, 2, entry);
        EXPECT_EQ(std::string(entry), jo(c.line)) << c.keys;
        // On screen the row shows the line and nothing of what was erased.
        const std::vector<uint8_t> edited = screen_pixels();
        // Builds the expected picture in the same window and colours: the row is blanked and the
        // finished line printed from the start.
        console::put_text_cell(1, 2, BLANK);
        console::goto_cell(1, 2);
        console::console_printf("%s", entry);
        EXPECT_EQ(edited, screen_pixels()) << c.keys;
        widgets::restore_colours();
        console::pop_window();
    }
}

} // namespace
