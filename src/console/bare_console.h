// The console on the 640 x 480 screen in memory, for code that prints and
// draws with no host and no graphics mode behind it: the author tool's
// checker and walkthrough, the tests and the benchmarks.
#pragma once

#include <cstdint>

#include "console/font_data.h"
#include "console/glyphs.h"

namespace console {

// Sets the graphics device record to the started 640 x 480 mode, selects the
// EGA glyph routines, drops any windows left from before, makes the base
// window over the screen current with the given fonts and plain glyphs,
// turns scrolling on (as the program's start-up does) and sends console text
// nowhere. It may be called again to start afresh.
void start_bare_console(const HangulFont* hangul_font = &BUILTIN_HANGUL_FONT,
                        const uint8_t* ascii_font = BUILTIN_ASCII_FONT);

} // namespace console
