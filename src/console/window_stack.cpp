#include "console/text_window.h"

#include "console/reset_state.h"
#include "gfx/graphics_device.h"

#include <memory>
#include <new>

namespace console {

namespace {

// Allocated on the first push and kept until the program ends.
std::unique_ptr<WindowStackEntry[]> g_stack;
int g_depth = 0;

int16_t fail(int16_t code) {
    gfx::set_last_error(code);
    return code;
}

} // namespace

int window_stack_depth() {
    return g_depth;
}

int16_t push_window(int col1, int row1, int col2, int row2) {
    if (!g_stack) {
        g_stack.reset(new (std::nothrow) WindowStackEntry[WINDOW_STACK_DEPTH]());
        if (!g_stack) return fail(ERROR_NO_MEMORY);
    }
    if (g_depth >= WINDOW_STACK_DEPTH) return fail(ERROR_STACK_FULL);
    TextWindow& previous = current_window();
    WindowStackEntry& entry = g_stack[g_depth];
    // A rejected rectangle fails with nothing changed (the code is already
    // in the last-error word) rather than leaving an unfilled window current.
    const int16_t made = create_window_cells(entry.window, col1, row1, col2, row2, previous.fg,
                                             previous.bg, &previous);
    if (made != 0) return made;
    entry.saved = &previous;
    ++g_depth;
    set_current_window(entry.window);
    return 0;
}

int16_t pop_window() {
    if (g_depth == 0) return fail(ERROR_NOTHING_TO_POP);
    --g_depth;
    set_current_window(*g_stack[g_depth].saved);
    return 0;
}

namespace detail {
void reset_window_stack() {
    // The stack's memory stays, as it does once allocated; its entries are cleared.
    if (g_stack)
        for (int i = 0; i < WINDOW_STACK_DEPTH; ++i) g_stack[i] = WindowStackEntry{};
    g_depth = 0;
}
} // namespace detail

} // namespace console
