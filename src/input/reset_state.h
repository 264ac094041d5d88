// Putting the input layer back as it is when the program is loaded: no
// syllable being composed, Hangul mode and insert mode on, an empty key
// queue and undo history, the cursor hidden.
#pragma once

namespace input {

void reset_state();

// The parts, each defined beside the values it resets.
namespace detail {
void reset_hangul_reader();
void reset_input_cursor();
void reset_keyboard();
} // namespace detail

} // namespace input
