/*
 * Answers that a display is there without looking anything up.
 */
#include "platform/os/display.h"

namespace platform::os {

bool display_named() {
    return true;
}

} // namespace platform::os
