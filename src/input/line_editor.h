// The line editor: edits one line of text in place at the text cursor of the
// current window, with Hangul composition, insert and overwrite, and ESC
// giving back the text as it was.
#pragma once

#include <cstdint>

namespace input {

constexpr int16_t ERROR_LINE_LENGTH = -21;

// 1 insert, 0 overwrite; kept from one edit to the next.
extern int16_t insert_mode;

// text must hold max_len + 1 bytes. Returns the key that ended the edit
// (Enter or ESC), or -21 (unusable length) / -22 (no memory for the copy),
// which also go into the graphics layer's last-error word.
int16_t edit_line(char* text, int16_t max_len);

} // namespace input
