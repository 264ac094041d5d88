#include "platform/host/sdl/x11_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/os/wait.h"

namespace platform::window::x11 {

#ifdef SDL_VIDEO_DRIVER_X11

void* display_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

bool wait_for_input_us(void* display, uint64_t us) {
    auto* dpy = static_cast<Display*>(display);
    if (XEventsQueued(dpy, QueuedAlready) > 0) return true;
    return os::wait_readable(ConnectionNumber(dpy), us);
}

#else

// A window library built without X (the Windows one): no window is on X,
// and the window's wait is the library's own.
void* display_of(SDL_Window*) {
    return nullptr;
}

bool wait_for_input_us(void*, uint64_t) {
    return true;
}

#endif

} // namespace platform::window::x11
