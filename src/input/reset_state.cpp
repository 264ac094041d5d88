/*
 * Assigns the shared input variables directly, then calls the detail functions for values kept
 * beside their own code.
 */
#include "input/reset_state.h"

#include "input/hangul_automaton.h"
#include "input/line_editor.h"

namespace input {

void reset_state() {
    composition = EMPTY_SYLLABLE;
    hangul_mode = 1;
    undo_history = UndoHistory{};
    insert_mode = 1;
    detail::reset_hangul_reader();
    detail::reset_input_cursor();
    detail::reset_keyboard();
}

} // namespace input
