// The console side of starting the graphics mode (init_console calls it once
// the mode is on): the base window covering the screen becomes the current
// window and the screen window its copy.
#pragma once

namespace console {

void create_base_window(int max_x, int max_y);

} // namespace console
