/*
 * Keeps the base window, its copy the screen window and a pointer to the current window, and turns
 * cell or pixel rectangles into window records. Creation has a fixed order: check the rectangle,
 * fill the record from a template or the defaults, then set edges and cursor, so a rejected call
 * leaves the window untouched. Scrolling, clearing and cursor moves act on whichever window is
 * current.
 */
#include "console/text_window.h"

#include "common/le.h"
#include "console/base_window.h"
#include "console/device_ops.h"
#include "console/reset_state.h"
#include "gfx/graphics_device.h"

#include <cstdlib>

namespace console {

namespace {

TextWindow g_base;
TextWindow g_screen;
// Not owned: a window made current must stay alive until another one replaces it here.
TextWindow* g_current = &g_base;

// Whole cells of `cell` pixels in `extent` pixels; a broken cell size has none.
int cells_in(int extent, int cell) {
    return cell > 0 ? extent / cell : 0;
}

// The checks shared by the cell forms: the top-left cell must lie on the
// screen and a negative far corner is a size. False when rejected.
bool resolve_cell_rect(int col1, int row1, int64_t& col2, int64_t& row2) {
    const gfx::GraphicsDevice& dev = gfx::graphics_device();
    // The device maximum is the last pixel, not a count: 639 with 8-pixel cells gives 79 + 1 = 80
    // columns.
    const int columns = cells_in(dev.max_x, g_screen.cell_width) + 1;
    const int rows = cells_in(dev.max_y, g_screen.cell_height) + 1;
    if (col1 < 1 || row1 < 1 || col1 > columns || row1 > rows || col2 == 0 || row2 == 0)
        return false;
    // A size counts the first cell: col1 = 5 with col2 = -10 ends at column 14.
    if (col2 < 0) col2 = col1 + (-col2) - 1;
    if (row2 < 0) row2 = row1 + (-row2) - 1;
    return col2 >= col1 && row2 >= row1;
}

void set_rect(TextWindow& w, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    w.left = common::wrap16(left);
    w.top = common::wrap16(top);
    w.right = common::wrap16(right);
    w.bottom = common::wrap16(bottom);
    // Taken from the edges after wrapping, so the size agrees with the stored corners, both
    // inclusive.
    w.width = common::wrap16(int64_t{w.right} - w.left + 1);
    w.height = common::wrap16(int64_t{w.bottom} - w.top + 1);
    w.cursor_x = w.left;
    w.cursor_y = w.top;
    w.pending_lead = 0;
}

void start_record(TextWindow& w, int fg, int bg, const TextWindow* templ) {
    if (templ) {
        // A window may be its own template; it then keeps its fonts, effects and cell size.
        if (templ != &w) w = *templ;
    } else {
        w = TextWindow{};
    }
    w.fg = common::wrap16(fg);
    w.bg = common::wrap16(bg);
}

int16_t rejected() {
    gfx::set_last_error(gfx::ERROR_REJECTED_RECT);
    return gfx::ERROR_REJECTED_RECT;
}

} // namespace

TextWindow& current_window() {
    return *g_current;
}
void set_current_window(TextWindow& window) {
    g_current = &window;
}
TextWindow& base_window() {
    return g_base;
}
const TextWindow& screen_window() {
    return g_screen;
}

// Called by init_console once the mode is on, before any font is installed:
// the screen window keeps the bare full-screen record.
void create_base_window(int max_x, int max_y) {
    g_current = &g_base;
    create_window_px(g_base, 0, 0, max_x, max_y, 15, 0, nullptr);
    // Copied before fonts arrive, so later changes to the base window do not reach the screen
    // window.
    g_screen = g_base;
}

FrameRect frame_of(const TextWindow& w) {
    return {w.left, w.top, w.right, w.bottom, w.width, w.height};
}

int16_t create_window_cells(TextWindow& window, int col1, int row1, int col2, int row2, int fg,
                            int bg, const TextWindow* templ) {
    int64_t c2 = col2, r2 = row2;
    if (!resolve_cell_rect(col1, row1, c2, r2)) return rejected();
    start_record(window, fg, bg, templ);
    // Read after the record is filled, because the template decides the cell size; the check above
    // counted in screen cells.
    const int64_t cw = window.cell_width, ch = window.cell_height;
    set_rect(window, (col1 - 1) * cw, (row1 - 1) * ch, c2 * cw - 1, r2 * ch - 1);
    return 0;
}

int16_t create_window_px(TextWindow& window, int x1, int y1, int x2, int y2, int fg, int bg,
                         const TextWindow* templ) {
    const gfx::GraphicsDevice& dev = gfx::graphics_device();
    // Only the top-left corner is held to the screen. As 0 is refused for x2, a one-pixel column
    // at x1 = 0 needs x2 = -1.
    if (x1 < 0 || y1 < 0 || x1 > dev.max_x || y1 > dev.max_y || x2 == 0 || y2 == 0)
        return rejected();
    int64_t right = x2, bottom = y2;
    if (right < 0) right = x1 + (-right) - 1;
    if (bottom < 0) bottom = y1 + (-bottom) - 1;
    if (right < x1 || bottom < y1) return rejected();
    start_record(window, fg, bg, templ);
    set_rect(window, x1, y1, right, bottom);
    return 0;
}

void set_window_cells(int col1, int row1, int col2, int row2) {
    int64_t c2 = col2, r2 = row2;
    // Unlike window creation, a rejected rectangle leaves no error code behind.
    if (!resolve_cell_rect(col1, row1, c2, r2)) return;
    const int64_t cw = g_screen.cell_width, ch = g_screen.cell_height;
    set_rect(*g_current, (col1 - 1) * cw, (row1 - 1) * ch, c2 * cw - 1, r2 * ch - 1);
}

void set_window_scrolling(int on) {
    g_current->scroll_hook = on ? scroll_window_up : nullptr;
}

void scroll_window_up() {
    const TextWindow& w = *g_current;
    device_scroll_up(w.left, w.top, w.width, w.height, w.cell_height);
    // The bottom edge is inclusive, hence the + 1: bottom 399 with 16-pixel cells blanks rows 384
    // to 399.
    device_fill_rect(w.left, w.bottom - w.cell_height + 1, w.width, w.cell_height, w.bg);
}

void clear_window() {
    const TextWindow& w = *g_current;
    device_fill_rect(w.left, w.top, w.width, w.height, w.bg);
    // Has no effect in a window smaller than one cell, where the cursor stays put.
    goto_cell(1, 1);
}

void goto_cell(int col, int row) {
    TextWindow& w = *g_current;
    // Only whole cells count, and a refused move also keeps a waiting lead byte.
    if (col < 1 || col > cells_in(w.width, w.cell_width)) return;
    if (row < 1 || row > cells_in(w.height, w.cell_height)) return;
    w.cursor_x = common::wrap16(w.left + int64_t{col - 1} * w.cell_width);
    w.cursor_y = common::wrap16(w.top + int64_t{row - 1} * w.cell_height);
    w.pending_lead = 0;
}

namespace detail {
void reset_text_windows() {
    g_base = TextWindow{};
    g_screen = TextWindow{};
    // Drops any pointer to a pushed or caller-owned window.
    g_current = &g_base;
}
} // namespace detail

} // namespace console
