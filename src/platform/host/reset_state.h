// Putting the platform back as it is when the program is loaded: no host
// started (no key script, sound log, transcript or window), an empty key
// buffer, the default clock, a black screen and the drawing library's
// defaults. For tests and for many runs in one process.
#pragma once

namespace platform {

void reset_state();

// The parts, each defined beside the values it resets.
namespace detail {
void reset_host();
void reset_keyboard();
void reset_clock();
void reset_surface();
void reset_transcript();
} // namespace detail

} // namespace platform

namespace bgi::detail {
void reset_bgi_state();
void reset_fill_marks();
} // namespace bgi::detail
