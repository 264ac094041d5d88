/*
 * Fills a static table with the matching file names and runs a key loop over an eight-line view of
 * it. file_picker saves the colours and the pixels, lists the names, and hands a ListView to
 * choose, which redraws before each key until Enter or Escape. The chosen name is copied out of
 * the table last, after the screen is back, so nothing may refill the table before then.
 */
#include <cstring>
#include <string>
#include <vector>

#include "console/text_window.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "platform/files/dos_files.h"
#include "platform/host/transcript.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/file_dialog.h"
#include "widgets/reset_state.h"
#include "widgets/saved_area.h"
#include "widgets/shapes.h"
#include "widgets/text_copy.h"

namespace widgets {

namespace {

constexpr int NAME_TABLE_SIZE = 250;
constexpr int NAME_BYTES = 13;                // an 8.3 name and its terminator
constexpr char BLANK_NAME[] = "            "; // 12 columns

char g_names[NAME_TABLE_SIZE][NAME_BYTES];

int list_names(const char* pattern) {
    std::memset(g_names, 0, sizeof g_names);
    const std::vector<std::string> found = platform::list_files(pattern, PICKER_MAX_NAMES);
    int n = 0;
    for (const std::string& f : found) {
        if (n >= PICKER_MAX_NAMES) break;
        // At most 12 bytes go into a zeroed row of 13, so a longer name is cut and still ends in a
        // zero.
        std::strncpy(g_names[n], f.c_str(), NAME_BYTES - 1);
        ++n;
    }
    return n;
}

struct ListView {
    int selected = 0; // highlighted line, 0..7
    int top = 0;      // name shown on the first line
    int last = 0;     // index of the last name

    void up() {
        if (--selected < 0) {
            selected = 0;
            if (top > 0) --top;
        }
    }
    void down() {
        // selected + top is the index of the highlighted name. With 10 names last is 9, so at
        // selected 7 and top 2 Down does nothing.
        if (selected + top >= last) return;
        if (++selected > PICKER_LINES - 1) {
            selected = PICKER_LINES - 1;
            if (top + PICKER_LINES - 1 < last) ++top;
        }
    }
};

void draw_list(int x, int y, const ListView& v) {
    set_colours(BLACK, LIGHT_GREY);
    // Lines past the last name are not cleared. None can hold an old name, because top grows only
    // while a full page is left below it.
    for (int i = 0; i < PICKER_LINES && v.top + i <= v.last; ++i) {
        // The blanks wipe the tail of a longer name shown here before.
        console::put_text_px(x, y + 16 * i, BLANK_NAME);
        console::put_text_px_n(x, y + 16 * i, NAME_BYTES - 1, g_names[v.top + i]);
    }
    set_colours(WHITE, RED);
    const char* chosen = g_names[v.top + v.selected];
    console::put_text_px_n(x, y + 16 * v.selected, NAME_BYTES - 1, chosen);
    platform::transcript_highlight(chosen, strnlen(chosen, NAME_BYTES - 1));
}

int16_t choose(IdleFunction idle, int x, int y, ListView& v) {
    for (;;) {
        draw_list(x, y, v);
        do {
            if (idle) idle();
        } while (!input::key_pending());
        switch (input::read_key(1)) {
        case input::KEY_UP:
            v.up();
            break;
        case input::KEY_DOWN:
            v.down();
            break;
        case input::KEY_PGUP:
            // Seven single steps, each stopping at the start of the list. From the bottom line
            // this only moves the highlight to the top one.
            for (int i = 0; i < 7; ++i) v.up();
            break;
        case input::KEY_PGDN:
            for (int i = 0; i < 7; ++i) v.down();
            break;
        case input::KEY_ENTER:
            return input::KEY_ENTER;
        case input::KEY_ESC:
            return input::KEY_ESC;
        default:
            break;
        }
    }
}

} // namespace

int16_t file_picker(IdleFunction idle, int col, int row, const char* pattern,
                    std::span<char> name) {
    save_colours();
    const int left = col * 8 - 8, top = row * 16 - 8;
    const int right = left + 112, bottom = top + 144;
    SavedArea under = save_area(left, top, right + 8, bottom + 8);
    draw_raised_box(left, top, right, bottom, 8, LIGHT_GREY);

    // Stays Escape when nothing matches, and choose is then not run.
    int16_t result = input::KEY_ESC;
    ListView view;
    const int count = list_names(pattern);
    if (count > 0) {
        view.last = count - 1;
        result = choose(idle, col * 8, row * 16, view);
    }
    restore_area(under);
    restore_colours();

    if (result != input::KEY_ENTER) return input::KEY_ESC;
    const char* chosen = g_names[view.top + view.selected];
    // A name that does not fit with its terminator is refused whole and reported as Escape.
    // Testing that first also keeps name[0] from being read in an empty buffer.
    if (!copy_text(name, chosen) || name[0] == 0) return input::KEY_ESC;
    return input::KEY_ENTER;
}

namespace detail {
void reset_file_picker() {
    std::memset(g_names, 0, sizeof g_names);
}
} // namespace detail

} // namespace widgets
