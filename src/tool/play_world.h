// The play code run inside the tool: a game's data image loaded into the
// program's records, the screen and console in memory (nothing is shown),
// and a new game set up as play mode starts it.
#pragma once

#include "data/data_image.h"

namespace tool {

// Loads the image, starts the console on the in-memory screen and sets up a
// new game (the hero at the start cell, the enemies placed, the default
// command words filled in). The random generator is seeded with `seed`.
void start_play_world(const data::DataImage& image, unsigned seed);

} // namespace tool
