// A tone on the PC speaker for a number of milliseconds.
#pragma once

namespace widgets {

void beep(unsigned frequency_hz, unsigned duration_ms);

} // namespace widgets
