/*
 * Drives the file picker, the save-name dialog and their prompt box against files made in a test
 * directory. Each test starts from a patterned screen with a copy kept, so that a dialog can be
 * checked for putting back what it covered. Keys are queued before the call or handed in by the
 * idle function, which the dialogs call while they wait. That function is also the way to see a
 * dialog while it is open, as the screen is restored by the time the call returns.
 */
#include "widgets/file_dialog.h"

#include "support/test_dir.h"
#include "widget_fixture.h"

using namespace widget_test;
using namespace widgets;
using input::KEY_BACKSPACE, input::KEY_DEL, input::KEY_DOWN, input::KEY_ENTER, input::KEY_ESC,
    input::KEY_LEFT, input::KEY_PGDN, input::KEY_PGUP, input::KEY_UP;

namespace {

// The idle callback is a plain function pointer and can carry no state, so the count lives outside
// it and SetUp resets it.
int g_idle_calls = 0;
void count_idle() {
    ++g_idle_calls;
}

class FileDialogTest : public WidgetTest {
  protected:
    TestDir dir;
    Screen before;

    // The order matters: the copy has to be taken after the pattern is painted, or every
    // comparison would fail. Blocks are 3 by 5 pixels and neighbouring ones differ in colour.
    void SetUp() override {
        WidgetTest::SetUp();
        // A busy screen, so a restore that misses a pixel shows.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                platform::screen().pixels[y][x] = static_cast<uint8_t>((x / 3 + y / 5) % 16);
        before = snapshot();
        g_idle_calls = 0;
    }
    // Numbers start at 0, so ten files end at F9. The name buffer has 16 bytes, enough for the
    // longest name used here, F204.SAV.
    void make_files(int n, const char* format) {
        for (int i = 0; i < n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, format, i);
            dir.write(name, "x");
        }
    }
    void expect_screen_restored() { EXPECT_TRUE(snapshot() == before) << "screen not restored"; }
};

TEST_F(FileDialogTest, PickerPagesThroughTenFiles) {
    make_files(10, "F%d.SAV");
    dir.write("OTHER.DAT", "x");
    // Eight lines are visible. Page Down goes to the last visible line, F7, and Down then scrolls
    // so that F1 to F8 show; Page Up from there picks the first visible line, F1, not F0. In the
    // last case Up at the top does nothing, so the selection runs 0, 1, 2, 1.
    struct Case {
        std::vector<int> keys;
        const char* chosen;
    } cases[] = {
        {{KEY_ENTER}, "F0.SAV"},
        {{KEY_PGDN, KEY_ENTER}, "F7.SAV"}, // the 8th line, nothing scrolled
        {{KEY_PGDN, KEY_DOWN, KEY_ENTER}, "F8.SAV"},
        {{KEY_PGDN, KEY_PGDN, KEY_DOWN, KEY_ENTER}, "F9.SAV"},
        {{KEY_PGDN, KEY_DOWN, KEY_PGUP, KEY_ENTER}, "F1.SAV"},
        {{KEY_UP, KEY_DOWN, KEY_DOWN, KEY_UP, KEY_ENTER}, "F1.SAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        for (int k : c.keys) platform::push_key(key_word(k));
        char name[20] = "before";
        EXPECT_EQ(file_picker(count_idle, 20, 10, "*.SAV", name), KEY_ENTER);
        EXPECT_STREQ(name, c.chosen);
        expect_screen_restored();
    }
    EXPECT_GT(g_idle_calls, 0);
}

TEST_F(FileDialogTest, PickerShowsEightLinesAndHighlightsInRed) {
    make_files(10, "F%d.SAV");
    // Watch the list while the picker waits: the idle function looks at the screen.
    static int red_line = -1, lines_shown = 0;
    // These are static so that the lambda needs no capture and still converts to a function
    // pointer. Static values outlive a run of the test, hence the reset here.
    red_line = -1, lines_shown = 0;
    auto look = [] {
        for (int i = 0; i < 8; ++i) {
            const int y = 160 + 16 * i;
            if (count_colour(160, y, 255, y + 15, 4) > 0) red_line = i;
            if (count_colour(160, y, 255, y + 15, 0) > 0) lines_shown = i + 1;
        }
    };
    // red_line keeps what the latest idle call saw, so a result of 2 also requires an idle call
    // between the drawing of the second Down and the return on Esc.
    push_keys({KEY_DOWN, KEY_DOWN, KEY_ESC});
    char name[20] = "kept";
    // The pattern is in lower case and the files in upper case: matching ignores case.
    EXPECT_EQ(file_picker(+look, 20, 10, "*.sav", name), KEY_ESC);
    EXPECT_STREQ(name, "kept");
    EXPECT_EQ(red_line, 2);
    EXPECT_EQ(lines_shown, 8);
    expect_screen_restored();
}

TEST_F(FileDialogTest, PickerWithNothingMatchingClosesAtOnce) {
    dir.write("A.DAT", "x");
    char name[20] = "kept";
    // No key is queued, so a picker that opened an empty list would wait here for good.
    EXPECT_EQ(file_picker(count_idle, 20, 10, "*.SAV", name), KEY_ESC);
    EXPECT_STREQ(name, "kept");
    expect_screen_restored();
}

TEST_F(FileDialogTest, PickerListsTheFirstTwoHundred) {
    make_files(205, "F%03d.SAV");
    // More keys than the keyboard buffer holds: the idle function hands them in.
    static int page_downs = 0;
    page_downs = 0;
    // Each idle call hands in one key, and the 31st is Enter. Thirty presses are enough even at
    // seven lines each: 210 lines against a last index of 199. Zero-padded numbers keep name order
    // and number order the same.
    auto feed = [] { push_keys({++page_downs <= 30 ? KEY_PGDN : KEY_ENTER}); };
    char name[20] = "";
    EXPECT_EQ(file_picker(+feed, 20, 10, "*.SAV", name), KEY_ENTER);
    EXPECT_STREQ(name, "F199.SAV");
}

TEST_F(FileDialogTest, SaveNameOffersTheBaseNameAndAddsTheExtension) {
    dir.write("OLD.SAV", "x");
    // The stored name is cut at an extension, at a character that is not allowed, or after eight
    // characters: A+B gives A. Backspace and Left both delete, so GAME becomes GA before x is
    // added, while Delete clears everything. OLD.SAV exists and needs y followed by Enter; a bare
    // Enter means no. Any cancel returns 27 and leaves the buffer alone. The dialog creates no
    // file itself: _NONAME_.SAV is accepted twice without a question.
    struct Case {
        const char* stored;
        std::vector<int> keys;
        int16_t result;
        const char* saved; // name buffer afterwards
    } cases[] = {
        {"GAME.SAV", {KEY_ENTER}, 13, "GAME.SAV"},
        {"LONGNAME9X", {KEY_ENTER}, 13, "LONGNAME.SAV"},
        {"A+B", {KEY_ENTER}, 13, "A.SAV"},
        {"", {KEY_ENTER}, 13, "_NONAME_.SAV"},
        {"GAME", {KEY_DEL, KEY_ENTER}, 13, "_NONAME_.SAV"},
        {"GAME", {KEY_BACKSPACE, KEY_LEFT, 'x', KEY_ENTER}, 13, "GAx.SAV"},
        {"GAME", {' ', '*', '?', '/', 0xE9, '1', KEY_ENTER}, 13, "GAME1.SAV"},
        {"GAME", {'1', '2', '3', '4', '5', KEY_ENTER}, 13, "GAME1234.SAV"},
        {"GAME", {'1', KEY_ESC}, 27, "GAME"},
        {"GAME", {KEY_UP}, 27, "GAME"},
        {"OLD", {KEY_ENTER, KEY_ENTER}, 27, "OLD"},
        {"OLD", {KEY_ENTER, 'n', KEY_ENTER}, 27, "OLD"},
        {"OLD", {KEY_ENTER, 'y', KEY_ESC}, 27, "OLD"},
        {"OLD", {KEY_ENTER, 'y', KEY_ENTER}, 13, "OLD.SAV"},
        {"OLD", {KEY_ENTER, 'Y', KEY_ENTER}, 13, "OLD.SAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (int k : c.keys) platform::push_key(key_word(k));
        char name[20];
        // The dialog writes its result into this buffer, so the literal from the table has to be
        // copied first.
        std::strcpy(name, c.stored);
        EXPECT_EQ(ask_save_name(count_idle, 20, 10, name, ".SAV"), c.result);
        EXPECT_STREQ(name, c.saved);
        expect_screen_restored();
    }
}

TEST_F(FileDialogTest, SaveNameWithoutExtensionEditsTheWholeName) {
    // With an empty extension the dot belongs to the editable text and nothing is appended, so
    // Delete removes NOTES.TXT as a whole and the fallback name brings its own ending.
    struct Case {
        const char* stored;
        std::vector<int> keys;
        const char* saved;
    } cases[] = {
        {"", {KEY_ENTER}, "_NONAME_.$$$"},
        {"NOTES.TXT", {KEY_ENTER}, "NOTES.TXT"},
        {"NOTES.TXT", {KEY_DEL, KEY_ENTER}, "_NONAME_.$$$"},
        {"A", {'.', 'B', '-', '_', KEY_ENTER}, "A.B-_"},
    };
    for (const Case& c : cases) {
        for (int k : c.keys) platform::push_key(key_word(k));
        char name[20];
        std::strcpy(name, c.stored);
        // A null idle function is accepted.
        EXPECT_EQ(ask_save_name(nullptr, 20, 10, name, ""), KEY_ENTER);
        EXPECT_STREQ(name, c.saved);
        expect_screen_restored();
    }
}

TEST_F(FileDialogTest, PromptBoxGeometry) {
    // Message of 4 bytes, input of 8: the box is 8 * 8 + 12 + 8 wide from x 154.
    prompt_box(20, 10, "0123", 8, 2);
    // The eight input cells set the width here, not the four message bytes: 64 + 12 + 8 = 84, so
    // the right edge is at 238 and the bottom at 198.
    const int left = 154, top = 152, right = left + 84, bottom = top + 46;
    EXPECT_EQ(pixel(left, top + 10), 15);         // white outline
    EXPECT_EQ(pixel(right, top + 10), 8);         // dark grey right edge
    EXPECT_EQ(pixel(left + 10, bottom), 8);       // dark grey bottom edge
    EXPECT_EQ(pixel(left + 2, top + 2), 7);       // light grey face
    EXPECT_EQ(pixel(right - 3, bottom - 10), 15); // white frame of the input area,
    EXPECT_EQ(pixel(left + 10, bottom - 3), 15);  // right and bottom edges
    EXPECT_EQ(pixel(left + 4, bottom - 10), 0);   // black input area over the rest
    EXPECT_EQ(pixel(right - 4, bottom - 24), 0);
    EXPECT_EQ(pixel(right + 8, bottom + 8), 0); // shadow corner
    // Seven pixels in from the left the shadow has not begun, so the pattern from before still
    // shows. The copy is stored row by row, 640 pixels to a row.
    EXPECT_EQ(pixel(left + 7, bottom + 8), before[(bottom + 8) * 640 + left + 7]);
    // Mode 2 saved nothing, so mode 0 leaves the box.
    prompt_box(20, 10, "0123", 8, 0);
    EXPECT_EQ(pixel(left + 2, top + 2), 7);
}

TEST_F(FileDialogTest, PromptInputShowsTheTextOnRedWithABlockCursor) {
    // Each idle call overwrites this picture, so the one that remains is the last before Enter,
    // with both letters drawn and the cursor after them.
    static Screen during;
    auto look = [] { during = snapshot(); };
    push_keys({'a', 'b', KEY_ENTER});
    char text[9] = "";
    EXPECT_EQ(prompt_input(+look, 20, 11, 8, text, true), KEY_ENTER);
    EXPECT_STREQ(text, "ab");
    auto at = [](int x, int y) { return during[y * 640 + x]; };
    // Field x 159..232, y 176..192; the cursor block 8 x 8 at (160 + 16, 181).
    EXPECT_EQ(at(159, 176), 4);
    EXPECT_EQ(at(232, 192), 4);
    EXPECT_EQ(at(176, 181), 15);
    EXPECT_EQ(at(183, 188), 15);
    EXPECT_EQ(at(184, 188), 4);
    EXPECT_GT(count_colour(160, 177, 175, 192, 15), 0); // "ab" drawn after closing too
    EXPECT_EQ(pixel(178, 184), 4);                      // no cursor after closing
}

} // namespace
