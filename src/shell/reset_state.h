// Putting the whole program back as it is when it is loaded, layer by
// layer from the top, so that one process can run it again and again
// (tests, many inputs in a row). start_up runs it again from there.
#pragma once

namespace shell {

// The shell's own state (the main menu's choice) and every layer below.
void reset_state();

} // namespace shell
