// Start-up of the program, in its fixed order: name tables, the data image's
// blocks, graphics and console, scrolling, the random seed, a clear screen.
#pragma once

#include "shell/data_blocks.h"

namespace shell {

constexpr char NOT_ENOUGH_MEMORY[] = "Not enough memory!!!\n";

// False when a block could not be had: the message is on the text screen and
// the blocks taken so far have been given back.
bool start_up(const BlockSource& source, DataBlocks& blocks);

// srand with the --seed value when one was given, else with the clock.
void seed_random();

} // namespace shell
