// Requests from outside to end the program: here SIGTERM (the desktop
// logging out, a service manager), SIGINT (Ctrl+C in the terminal it was
// started from) and SIGHUP (that terminal closing); other systems map their
// own requests (console close, log-off, shut-down) onto these numbers, so
// the exit status (128 + the number) is the same everywhere.
#pragma once

namespace platform::os {

constexpr int REQUEST_HANG_UP = 1;    // SIGHUP: the terminal closed
constexpr int REQUEST_INTERRUPT = 2;  // SIGINT: Ctrl+C
constexpr int REQUEST_TERMINATE = 15; // SIGTERM: log-off, shut-down, kill

// Called with the request's number when one comes, at any point of the
// program (in a signal handler, or on another thread): it may only store
// the number in a lock-free atomic.
using TerminationHandler = void (*)(int request);

// Installs the handler for the three requests. Reads and writes under way
// carry on; a wait (wait_readable, a sleep) may end early.
void catch_termination_requests(TerminationHandler handler);

} // namespace platform::os
