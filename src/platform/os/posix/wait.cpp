/*
 * Waits on a single descriptor through the system's poll.
 */
#include "platform/os/wait.h"

#include <poll.h>

#include <ctime>

namespace platform::os {

bool wait_readable(int descriptor, uint64_t us) {
    pollfd fd = {descriptor, POLLIN, 0};
#ifdef __EMSCRIPTEN__
    return ::poll(&fd, 1, static_cast<int>(us / 1000)) != 0;
#else
    const timespec t = {static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
    // Only 0 means the time ran out; -1, as when a signal interrupts, counts as true.
    return ::ppoll(&fd, 1, &t, nullptr) != 0;
#endif
}

} // namespace platform::os
