// The console as the program starts it, through the graphics library.
#pragma once

namespace console {

// Graphics and the console: the glyph routines, the linked driver, the
// 640 x 480 mode with the built-in fonts, the EGA routines selected. The
// error left by the start is read and dropped.
void start_graphics_and_console();

} // namespace console
