// Window records, the window stack and the base window made at graphics start.
#include "console_fixture.h"

namespace console_test {
namespace {

// Both corners are inclusive, so a width is right - left + 1.
struct Rect {
    int left, top, right, bottom;
    bool operator==(const Rect&) const = default;
};
// Googletest finds this by argument-dependent lookup and prints the corners when a comparison
// fails.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
Rect rect_of(const TextWindow& w) {
    return {w.left, w.top, w.right, w.bottom};
}

TEST_F(ConsoleTest, CreateWindowCellsChecksAndMeasures) {
    struct Case {
        int col1, row1, col2, row2;
        int16_t result;
        Rect rect;
    };
    // A negative far value is a size counted from the near corner. Column 5 starts at x 32 and -10
    // means ten cells, so the right edge is 32 + 80 - 1 = 111; row 3 with -2 gives 32 to 63. Zero
    // is refused in all four places.
    const Case cases[] = {
        {1, 1, 80, 30, 0, {0, 0, 639, 479}},
        {5, 3, -10, -2, 0, {32, 32, 111, 63}}, // a width and a height
        {80, 30, 80, 30, 0, {632, 464, 639, 479}},
        {1, 1, 0, 5, -1, {}},
        {1, 1, 5, 0, -1, {}},
        {0, 1, 5, 5, -1, {}},
        {1, 0, 5, 5, -1, {}},
        {81, 1, 81, 5, -1, {}},
        {1, 31, 5, 31, -1, {}},
        {6, 1, 5, 5, -1, {}}, // far corner before the near one
    };
    for (const Case& c : cases) {
        TextWindow w;
        // A marker value that shows whether a refused call wrote to the record.
        w.left = 77;
        const int16_t got = create_window_cells(w, c.col1, c.row1, c.col2, c.row2, 14, 1, nullptr);
        EXPECT_EQ(got, c.result) << c.col1 << "," << c.row1 << " " << c.col2 << "," << c.row2;
        if (got == 0) {
            EXPECT_EQ(rect_of(w), c.rect);
            EXPECT_EQ(w.width, c.rect.right - c.rect.left + 1);
            EXPECT_EQ(w.height, c.rect.bottom - c.rect.top + 1);
            EXPECT_EQ(w.cursor_x, c.rect.left);
            EXPECT_EQ(w.cursor_y, c.rect.top);
            EXPECT_EQ(w.fg, 14);
            EXPECT_EQ(w.bg, 1);
        } else {
            EXPECT_EQ(w.left, 77); // untouched
            // Reading the error also clears it, so every refused case has to set it anew.
            EXPECT_EQ(gfx::get_last_error(), -1);
        }
    }
}

// Pixel corners need not lie on cell borders, and each axis takes its far value in its own way:
// -10 is a width, giving right 3 + 10 - 1 = 12, while 20 is the bottom line itself. After each
// refused rectangle the record still holds the accepted one.
TEST_F(ConsoleTest, CreateWindowPxChecksAndTakesCornersAsGiven) {
    TextWindow w;
    EXPECT_EQ(create_window_px(w, 3, 5, -10, 20, 1, 2, nullptr), 0);
    EXPECT_EQ(rect_of(w), (Rect{3, 5, 12, 20}));
    for (Rect bad : {Rect{-1, 0, 5, 5}, Rect{0, -1, 5, 5}, Rect{640, 0, 700, 5},
                     Rect{0, 480, 5, 500}, Rect{5, 5, 0, 9}, Rect{5, 5, 9, 0}, Rect{5, 5, 4, 9}}) {
        EXPECT_EQ(create_window_px(w, bad.left, bad.top, bad.right, bad.bottom, 1, 2, nullptr), -1);
        EXPECT_EQ(rect_of(w), (Rect{3, 5, 12, 20}));
    }
}

TEST_F(ConsoleTest, WindowFromTemplateKeepsEverythingButPlaceAndColours) {
    TextWindow templ = current_window();
    templ.cell_width = 16;
    templ.tab_cells = 4;
    templ.scroll_hook = count_scroll;
    // A half-received character belongs to the template's own output; copied along, it would
    // swallow the first byte written to the new window.
    templ.pending_lead = 0xD0;
    TextWindow w;
    ASSERT_EQ(create_window_cells(w, 2, 2, 3, 3, 7, 8, &templ), 0);
    EXPECT_EQ(w.cell_width, 16);
    EXPECT_EQ(w.tab_cells, 4);
    EXPECT_EQ(w.scroll_hook, count_scroll);
    EXPECT_EQ(w.ascii_font, templ.ascii_font);
    EXPECT_EQ(w.pending_lead, 0);
    // The template's 16-pixel cell width decides the place: columns 2 to 3 span x 16 to 47, where
    // 8-pixel cells would give 8 to 23.
    EXPECT_EQ(rect_of(w), (Rect{16, 16, 47, 47})); // measured in its own cells
}

TEST_F(ConsoleTest, BaseWindowCoversTheScreenAndScreenWindowIsItsBareCopy) {
    const TextWindow& b = base_window();
    EXPECT_EQ(&current_window(), &b);
    EXPECT_EQ(rect_of(b), (Rect{0, 0, 639, 479}));
    EXPECT_EQ(b.fg, 15);
    EXPECT_EQ(b.bg, 0);
    const TextWindow& s = screen_window();
    EXPECT_EQ(rect_of(s), rect_of(b));
    EXPECT_EQ(s.ascii_font, nullptr); // copied before the fonts went in
    EXPECT_EQ(s.put_single, standard_put_single);
    // The window keeps the address of the table's member, not its value, so a later change to the
    // table is seen through every window that holds this address.
    EXPECT_EQ(b.narrow_blitter, &device_ops.blit_narrow);
    EXPECT_EQ(b.scroll_hook, nullptr);
}

int16_t g_started_kind = 0;
int16_t fake_start(int16_t kind) {
    g_started_kind = kind;
    return 0;
}

TEST_F(ConsoleTest, InitConsoleStartsGraphicsThenInstallsTheFonts) {
    // Static because the base window keeps the pointer after this test has returned.
    static const uint8_t ascii[128 * 16] = {};
    ASSERT_EQ(push_window(2, 2, 5, 5), 0); // a start makes the base window current again
    EXPECT_EQ(init_console(fake_start, 3, &BUILTIN_HANGUL_FONT, ascii), 0);
    EXPECT_EQ(g_started_kind, 3);
    EXPECT_EQ(&current_window(), &base_window());
    EXPECT_EQ(rect_of(base_window()), (Rect{0, 0, 639, 479}));
    EXPECT_EQ(rect_of(screen_window()), (Rect{0, 0, 639, 479}));
    EXPECT_EQ(base_window().ascii_font, ascii);
    EXPECT_EQ(base_window().hangul_font, &BUILTIN_HANGUL_FONT);
    EXPECT_EQ(base_window().medial_glyphs, BUILTIN_HANGUL_FONT.medial_glyphs);
    EXPECT_EQ(base_window().set_table, &BUILTIN_SET_TABLE);

    ASSERT_EQ(push_window(2, 2, 5, 5), 0);
    const TextWindow* pushed = &current_window();
    // When the start function fails, its result is passed on and the window set-up is skipped, so
    // the pushed window stays current.
    EXPECT_EQ(init_console([](int16_t) -> int16_t { return -11; }, 3, &BUILTIN_HANGUL_FONT, ascii),
              -11);
    EXPECT_EQ(&current_window(), pushed); // no mode, no base window made
}

// Each push copies colours and the scroll hook from the window that is current at that moment, so
// the base's settings travel up all four levels. A refused fifth push or a pop on an empty stack
// sets the error and leaves the current window as it was.
TEST_F(ConsoleTest, StackHoldsFourWindowsAndReportsItsLimits) {
    TextWindow& base = current_window();
    base.fg = 12;
    set_window_scrolling(1);
    TextWindow* seen[4];
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(push_window(1 + i, 1, 10 + i, 5), 0) << i;
        seen[i] = &current_window();
        EXPECT_EQ(current_window().fg, 12); // inherited
        EXPECT_EQ(current_window().scroll_hook, scroll_window_up);
        EXPECT_EQ(current_window().left, 8 * i);
    }
    EXPECT_EQ(push_window(1, 1, 5, 5), ERROR_STACK_FULL);
    EXPECT_EQ(gfx::get_last_error(), -35);
    EXPECT_EQ(&current_window(), seen[3]);
    // Three pops lead back through the recorded windows. The fourth is checked apart because it
    // returns to the base window, which has no entry in the array.
    for (int i = 3; i > 0; --i) {
        EXPECT_EQ(pop_window(), 0);
        EXPECT_EQ(&current_window(), seen[i - 1]);
    }
    EXPECT_EQ(pop_window(), 0);
    EXPECT_EQ(&current_window(), &base);
    EXPECT_EQ(pop_window(), ERROR_NOTHING_TO_POP);
    EXPECT_EQ(gfx::get_last_error(), -34);
    EXPECT_EQ(gfx::get_last_error(), 0);
    EXPECT_EQ(&current_window(), &base);
}

TEST_F(ConsoleTest, PushWithARejectedRectangleChangesNothing) {
    EXPECT_EQ(push_window(0, 1, 5, 5), -1);
    EXPECT_EQ(window_stack_depth(), 0);
    EXPECT_EQ(&current_window(), &base_window());
}

TEST_F(ConsoleTest, SetWindowCellsMovesTheCurrentWindowOnly) {
    ASSERT_EQ(push_window(1, 1, 10, 10), 0);
    TextWindow& w = current_window();
    w.cell_height = 32; // own cell size stays; the screen's measures the rectangle
    w.fg = 3;
    // Leaves a lead byte waiting for its trail. The move has to drop it, or the next byte printed
    // would be joined to it at the new place.
    console_putc(0xD0);
    set_window_cells(3, 4, -2, -2);
    // Measured with the screen's 16-pixel rows: top (4 - 1) * 16 = 48 and bottom 48 + 32 - 1 = 79.
    // The window's own height of 32 would have given 96 and 159.
    EXPECT_EQ(rect_of(w), (Rect{16, 48, 31, 79}));
    EXPECT_EQ(w.cursor_x, 16);
    EXPECT_EQ(w.cursor_y, 48);
    EXPECT_EQ(w.pending_lead, 0);
    EXPECT_EQ(w.cell_height, 32);
    EXPECT_EQ(w.fg, 3);
    set_window_cells(0, 4, 5, 5); // rejected: nothing changes
    EXPECT_EQ(rect_of(w), (Rect{16, 48, 31, 79}));
}

} // namespace
} // namespace console_test
