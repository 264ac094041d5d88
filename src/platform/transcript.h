// The headless transcript: all console text in UTF-8, in the order drawn.
#pragma once

#include <cstddef>

namespace platform {

bool transcript_enabled();
// Text written at the cursor (Johab bytes; control characters '\n' end a line).
void transcript_put(const char* johab, size_t length);
// Starts a new line unless the transcript is already at the start of one:
// text put at a position stands on a line of its own.
void transcript_break();

} // namespace platform
