/*
 * Keeps one colour pair at file level and moves it to and from whichever console window is current
 * at the call, so a restore after a change of window lands in the new one.
 */
#include "widgets/colours.h"

#include "console/text_window.h"
#include "widgets/reset_state.h"

namespace widgets {

namespace {

ColourPair g_saved;

} // namespace

void save_colours() {
    const console::TextWindow& w = console::current_window();
    g_saved = {w.fg, w.bg};
}

void restore_colours() {
    console::TextWindow& w = console::current_window();
    w.fg = g_saved.fg;
    w.bg = g_saved.bg;
}

void set_colours(int fg, int bg) {
    console::TextWindow& w = console::current_window();
    w.fg = static_cast<int16_t>(fg);
    w.bg = static_cast<int16_t>(bg);
}

void save_and_set_colours(int fg, int bg) {
    save_colours();
    set_colours(fg, bg);
}

ColourPair saved_colours() {
    return g_saved;
}

void set_saved_colours(ColourPair pair) {
    g_saved = pair;
}

namespace detail {
void reset_colours() {
    // A restore with no save before it then gives 15 on 0.
    g_saved = ColourPair{};
}
} // namespace detail

} // namespace widgets
