// Putting the game records back as they are when the program is loaded:
// the data image, the definitions, the place buffer, the play state and the
// name tables all zero.
#pragma once

namespace data {

void reset_state();

} // namespace data
