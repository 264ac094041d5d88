/*
 * Passes tones to the host layer, where 0 Hz means silence.
 */
#include "platform/host/speaker.h"

#include "platform/host/host_internal.h"

namespace platform {

void sound(unsigned hz) {
    detail::host_tone(hz);
}
void nosound() {
    detail::host_tone(0);
}

} // namespace platform
