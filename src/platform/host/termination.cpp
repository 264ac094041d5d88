/*
 * A signal number goes from the handler into g_pending, and the poll moves it to g_taken, where it
 * outlives the request for the exit status.
 */
#include "platform/host/termination.h"

#include <atomic>

#include "platform/os/termination.h"

namespace platform {

namespace {

// Set from a signal handler or another thread: lock-free, so safe there.
std::atomic<int> g_pending = 0;
static_assert(std::atomic<int>::is_always_lock_free);
// Plain types are enough here and for g_stopped: the handler writes g_pending alone.
int g_taken = 0;
bool g_stopped = false;

void on_signal(int sig) {
    g_pending = sig;
}

} // namespace

void catch_termination_signals() {
    os::catch_termination_requests(on_signal);
}

int take_termination_request() {
    const int sig = g_pending;
    if (sig == 0 || g_stopped) return 0;
    g_pending = 0;
    g_taken = sig;
    return sig;
}

void stop_taking_termination_requests() {
    g_stopped = true;
}

int termination_signal() {
    return g_taken;
}

void reset_termination_state() {
    g_pending = 0;
    g_taken = 0;
    g_stopped = false;
}

} // namespace platform
