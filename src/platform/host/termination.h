// Requests from outside to end the program: SIGTERM (the desktop logging
// out, a service manager), SIGINT (Ctrl+C in the terminal it was started
// from) and SIGHUP (that terminal closing). Each ends the run the way a used
// up key script does: at the next key test, without the program's questions,
// unsaved make-mode work going to the recovery file. A window close, which
// the user can still answer, stays a close.
#pragma once

namespace platform {

// Installs the handlers. The program calls it before the window opens, so
// the window library finds a handler in place and leaves these signals
// alone; headless, after the key script is read, which the handlers would
// otherwise make deaf to Ctrl+C (the reads go on through a signal).
void catch_termination_signals();

// The signal that asked the program to end, or 0; the next call returns 0
// until another one comes. The host's poll takes it.
int take_termination_request();

// From here on requests are not taken: the program is already ending, and
// its shut-down must not be cut short by a second request.
void stop_taking_termination_requests();

// The last signal taken, for the exit status (128 + the signal); 0 if none.
int termination_signal();

void reset_termination_state();

} // namespace platform
