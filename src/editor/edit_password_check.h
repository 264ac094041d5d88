// The edit password prompt shown before make mode when a password is set,
// and what a refused entry sounds like.
#pragma once

#include <cstdint>

namespace editor {

// 1 when make mode may be entered: no password is set, or the number typed
// at the prompt equals it. The digits are drawn red on red, unreadable.
int16_t check_edit_password();

// Counts a refused entry. From the fourth on, the alarm: a two-tone siren
// over random pixels. Then a tone that rises with every refusal.
void refuse_make_mode();

// The alarm alone: `passes` passes of a 1000 Hz and a 2000 Hz tone, each
// followed by 100 random pixels. The tone is left sounding.
void sound_password_alarm(int passes);

} // namespace editor
