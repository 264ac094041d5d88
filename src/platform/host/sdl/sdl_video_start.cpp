// SDL's video start, kept quick: the parts of it that the program has no
// use for are kept out by environment settings that hold only while SDL
// starts.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/host/sdl/sdl_parts.h"
#include "platform/os/display.h"
#include "platform/os/environment.h"
#include "platform/os/paths.h"

namespace platform::sdl {

namespace {

// A variable of the environment that is set and not empty.
bool set_in_environment(const char* name) {
    const std::optional<std::string> v = os::environment(name);
    return v && !v->empty();
}

// Is there a session bus to talk to without starting one?
bool session_bus_reachable() {
    if (set_in_environment("DBUS_SESSION_BUS_ADDRESS")) return true;
    const std::optional<std::string> runtime = os::environment("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && !runtime->empty() &&
           std::filesystem::exists(os::path_of(*runtime) / "bus", ec);
}

} // namespace

// SDL's video start. The program composes every key itself and takes no
// text from an input method, so two costly parts of that start are kept
// out: the X input method's reading of the locale's whole compose table
// (about half of the start-up's CPU), and, when no session bus is running,
// the bus library's attempt to launch one for the input method's sake (a
// fork and a search of PATH, and on desktops with the launcher installed a
// bus daemon left running after the program ends).
int start_video() {
    // Set for this stretch only, so nothing later, nor a program started
    // from here, sees the change.
    os::ScopedEnvironment no_compose("XCOMPOSEFILE", "/dev/null");
    std::optional<os::ScopedEnvironment> no_bus_launch;
    if (!session_bus_reachable()) no_bus_launch.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Without a display SDL may wait or fall back to a console driver that shows
// nothing: say so at once instead. SDL_VIDEODRIVER set by hand is obeyed.
bool display_available() {
    return set_in_environment("SDL_VIDEODRIVER") || os::display_named();
}

} // namespace platform::sdl
