#include "widgets/beep.h"

#include "platform/host/clock.h"
#include "platform/host/speaker.h"

namespace widgets {

// A tone already sounding (the password alarm leaves one on) is stopped first.
void beep(unsigned frequency_hz, unsigned duration_ms) {
    platform::nosound();
    platform::sound(frequency_hz);
    platform::delay_ms(duration_ms);
    platform::nosound();
}

} // namespace widgets
