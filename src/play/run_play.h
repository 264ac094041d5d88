// Play mode: the game runtime, entered from the main menu after the data
// file and the definitions have been loaded. Returns when the game ends.
#pragma once

namespace play {

void run_play();

} // namespace play
