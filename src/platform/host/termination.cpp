#include "platform/host/termination.h"

#include <signal.h>

#include <initializer_list>

namespace platform {

namespace {

volatile sig_atomic_t g_pending = 0;
int g_taken = 0;
bool g_stopped = false;

void on_signal(int sig) {
    g_pending = sig;
}

} // namespace

void catch_termination_signals() {
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    // Reads and writes carry on; the waits (ppoll, nanosleep) end early and
    // the poll after them sees the request.
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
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
