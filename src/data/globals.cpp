/*
 * Defines the shared instances, which start zeroed when the program does.
 */
#include "data/globals.h"

namespace data {

DataImage data_image{};
DefinitionArea definitions{};
PlaceRecord place_buffer{};
PlayState play_state{};

} // namespace data
