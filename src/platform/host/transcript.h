// The headless transcript: all console text in UTF-8, in the order drawn.
#pragma once

#include <cstddef>

namespace platform {

bool transcript_enabled();
// While muted nothing reaches the transcript (decoration such as flickers).
void set_transcript_muted(bool muted);
// Text written at the cursor (Johab bytes; control characters '\n' end a line).
void transcript_put(const char* johab, size_t length);
// Starts a new line unless the transcript is already at the start of one:
// text put at a position stands on a line of its own.
void transcript_break();
// Text put at a screen position (x, y), on a line of its own. A text that
// grows in place right away replaces it (a line settling as it is revealed
// shows once, finished), and redrawing the same text at the same
// place, with no text written at the cursor since, adds nothing (a status
// panel redrawn every tick stays readable).
void transcript_put_at(int x, int y, const char* johab, size_t length);
// The entry a menu or list has just highlighted. Not part of the transcript:
// only the web page's reader hears it (the screen shows it by colour).
void transcript_highlight(const char* johab, size_t length);

} // namespace platform
