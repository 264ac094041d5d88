/*
 * Shows a window of items and redraws it in full before each key, first blanks, then the items,
 * then the selected one again in its own colours. The loop keeps top <= selected <= top +
 * last_row_offset, so the highlight is always on a shown line. The colours go through the shared
 * slot, so nothing called in between may save its own.
 */
#include "widgets/scrolling_list.h"

#include <cstring>

#include "console/text_window.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "platform/host/transcript.h"
#include "widgets/colours.h"
#include "widgets/shapes.h"

namespace widgets {

namespace {

constexpr char BLANK_LINE[] = "                    "; // 20 columns

// A shown line past the end of the items (a caller passing fewer items than
// lines) stays blank instead of reading beyond the array.
void print_item(int col, int line_row, int index, int count, const char* const* items) {
    if (index < count) console::console_printf_cell(col, line_row, "%20s", items[index]);
}

} // namespace

int8_t scrolling_list(int col, int row, int fg, int bg, int selected_fg, int selected_bg,
                      int last_row_offset, int count, const char* const* items) {
    save_and_set_colours(WHITE, BLACK);
    const int offset = last_row_offset;
    // Both are item indices; the highlighted row is their difference.
    int selected = 0, top = 0;
    int result = 0;
    for (bool done = false; !done;) {
        set_colours(fg, bg);
        for (int i = 0; i <= offset; ++i)
            console::console_printf_cell(col, row + i, "%s", BLANK_LINE);
        for (int i = 0; i <= offset; ++i) print_item(col, row + i, top + i, count, items);
        set_colours(selected_fg, selected_bg);
        print_item(col, row + selected - top, selected, count, items);
        if (selected < count)
            platform::transcript_highlight(items[selected], std::strlen(items[selected]));
        switch (input::read_key(1)) {
        case input::KEY_UP:
            if (selected > 0) {
                // On the first shown line the window moves up along with the selection.
                if (top >= selected) --top;
                --selected;
            }
            break;
        case input::KEY_DOWN:
            // With a count of 0 neither key moves anything, and Enter returns 0.
            if (selected < count - 1) {
                // With an offset of 4 and top 0, Down on item 4 gives top 1 and selected 5, again
                // the last line.
                if (top + offset <= selected) ++top;
                ++selected;
            }
            break;
        case input::KEY_ENTER:
            result = selected, done = true;
            break;
        case input::KEY_DEL:
            result = LIST_DELETE, done = true;
            break;
        case input::KEY_ESC:
            result = LIST_ESCAPE, done = true;
            break;
        default:
            break;
        }
    }
    restore_colours();
    // An index above 127 does not fit the signed byte, so count must not exceed 128.
    return static_cast<int8_t>(result);
}

} // namespace widgets
