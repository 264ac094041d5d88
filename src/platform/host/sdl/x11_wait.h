// Waiting for input on the window's X connection, kept apart because the X
// headers' names clash with the program's own.
#pragma once

#include <cstdint>

struct SDL_Window;

namespace platform::window::x11 {

// The window's X display, or null when the window is not on X.
void* display_of(SDL_Window* window);
// Waits up to `us` for input on the display; true when some arrived (or was
// already read and waits in Xlib's queue).
bool wait_for_input_us(void* display, uint64_t us);

} // namespace platform::window::x11
