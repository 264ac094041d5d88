// Whether the system has a display for a window.
#pragma once

namespace platform::os {

// True when a window system is there to show a window on: here one named
// in the environment (an X display or a Wayland compositor); on Windows
// the desktop, always.
bool display_named();

} // namespace platform::os
