/*
 * Takes a non-empty DISPLAY or WAYLAND_DISPLAY as the sign of a display; no connection is tried.
 */
#include "platform/os/display.h"

#include <initializer_list>

#include "platform/os/environment.h"

namespace platform::os {

bool display_named() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const std::optional<std::string> v = environment(name); v && !v->empty()) return true;
    return false;
}

} // namespace platform::os
