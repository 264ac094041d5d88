#include "platform/host/sdl/x11_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <ctime>

namespace platform::window::x11 {

void* display_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

bool wait_for_input_us(void* display, uint64_t us) {
    auto* dpy = static_cast<Display*>(display);
    if (XEventsQueued(dpy, QueuedAlready) > 0) return true;
    pollfd fd = {ConnectionNumber(dpy), POLLIN, 0};
    const timespec t = {static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
    return ppoll(&fd, 1, &t, nullptr) != 0;
}

} // namespace platform::window::x11
