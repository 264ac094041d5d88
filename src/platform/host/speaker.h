// The PC speaker: sound(hz) starts a tone, nosound() ends it.
#pragma once

namespace platform {

void sound(unsigned hz);
void nosound();

} // namespace platform
