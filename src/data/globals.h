// The single instances every part of the program reads and writes directly.
// They live for the whole run.
#pragma once

#include "data/data_image.h"
#include "data/definition_area.h"
#include "data/place_record.h"
#include "data/play_state.h"

namespace data {

extern DataImage data_image;       // the data file in memory
extern DefinitionArea definitions; // working copy of block 0
extern PlaceRecord place_buffer;   // the place record loaded last
extern PlayState play_state;       // the game in progress

} // namespace data
