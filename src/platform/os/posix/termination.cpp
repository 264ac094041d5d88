#include "platform/os/termination.h"

#include <signal.h>

#include <initializer_list>

namespace platform::os {

namespace {

TerminationHandler g_handler = nullptr;

void on_signal(int sig) {
    if (g_handler) g_handler(sig);
}

} // namespace

void catch_termination_requests(TerminationHandler handler) {
    g_handler = handler;
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    // Reads and writes carry on; the waits (ppoll, nanosleep) end early and
    // the poll after them sees the request.
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

static_assert(REQUEST_HANG_UP == SIGHUP && REQUEST_INTERRUPT == SIGINT &&
              REQUEST_TERMINATE == SIGTERM);

} // namespace platform::os
