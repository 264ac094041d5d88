// Putting the console back as it is when the program is loaded: no base
// window or fonts, no pushed windows, the stub device routines, the normal
// text scale and no transcript sink. init_console starts it again.
#pragma once

namespace console {

void reset_state();

// The parts, each defined beside the values it resets.
namespace detail {
void reset_text_windows();
void reset_window_stack();
void reset_text_scale();
} // namespace detail

} // namespace console
