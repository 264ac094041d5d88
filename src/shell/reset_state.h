// The shell's state put back as it is when the program is loaded. Like every
// layer's, it resets only its own layer; the tests and fuzz targets reset
// the whole program layer by layer from the top, in the order src/LAYERS
// gives (cmake/reset_chain.cmake), so one process can run it again and again.
#pragma once

namespace shell {

// The main menu's choice.
void reset_state();

} // namespace shell
