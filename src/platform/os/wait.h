// Waiting for input with a time limit.
#pragma once

#include <cstdint>

namespace platform::os {

// Waits up to `us` microseconds for input to read on the descriptor (a
// window system's connection). True when some is there, and also when a
// termination request or a failure cut the wait short, so the caller looks
// at its events (and the request) at once; false when the time ran out.
bool wait_readable(int descriptor, uint64_t us);

} // namespace platform::os
