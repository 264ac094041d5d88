#include "common/reset_state.h"

#include "common/random.h"

namespace common {

void reset_state() {
    srand(1); // the generator's seed before any srand
}

} // namespace common
