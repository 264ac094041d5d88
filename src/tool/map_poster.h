// A printable poster of a game's 20 x 20 map, drawn with the program's own
// fonts and its 16 colours: walls and paths, place names, a badge for each
// kind of event, teleports with their targets, enemy placements, the hero's
// start, and a legend.
#pragma once

#include "data/data_image.h"
#include "tool/indexed_png.h"

namespace tool {

ColourImage draw_map_poster(const data::DataImage& image);

} // namespace tool
