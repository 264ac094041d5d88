// Putting the item pictures' state back as it is when the program is
// loaded: an empty working picture.
#pragma once

namespace pictures {

void reset_state();

} // namespace pictures
