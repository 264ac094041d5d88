#include "platform/host/reset_state.h"

#include "platform/host/termination.h"

namespace platform {

// The host first: it closes the transcript and sound log it opened. An
// open window closes with it, taking its own state along.
void reset_state() {
    detail::reset_host();
    detail::reset_transcript();
    detail::reset_keyboard();
    detail::reset_clock();
    detail::reset_surface();
    bgi::detail::reset_bgi_state();
    bgi::detail::reset_fill_marks();
    reset_termination_state();
}

} // namespace platform
