/*
 * Runs the separate resets in turn; after the first, the current window may be a cleared stack
 * entry until the second.
 */
#include "console/reset_state.h"

#include "console/device_ops.h"
#include "console/text_window.h"

namespace console {

void reset_state() {
    detail::reset_window_stack();
    detail::reset_text_windows();
    detail::reset_text_scale();
    reset_device_ops();
    set_transcript_sink(nullptr);
}

} // namespace console
