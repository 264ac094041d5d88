// Putting the graphics layer back as it is when the program is loaded: no
// driver linked, no graphics mode, no last error.
#pragma once

namespace gfx {

void reset_state();

} // namespace gfx
