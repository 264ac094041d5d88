// Putting the shared helpers' state back as it is when the program is
// loaded: the random generator's seed.
#pragma once

namespace common {

void reset_state();

} // namespace common
