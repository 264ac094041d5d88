// The play screen: a fixed bevelled frame with the title bar, seven status
// boxes, the combat bar, the compass and command wells and the message
// window in the middle, where all game text scrolls.
#pragma once

#include <cstdint>

namespace play {

// The message window of play mode, in text cells of the screen.
constexpr int MESSAGE_LEFT = 3, MESSAGE_TOP = 3, MESSAGE_RIGHT = 67, MESSAGE_BOTTOM = 23;
constexpr int MESSAGE_COLUMNS = MESSAGE_RIGHT - MESSAGE_LEFT + 1;

constexpr int STATUS_BOXES = 7;

// The box primitive of this screen: a solid bar with light and dark edges,
// raised (1) or sunken (0), and a black outline outside (raised) or inside.
void draw_bevel_box(int left, int top, int right, int bottom, int fill, int raised);

void draw_play_screen();

// The seven numbers of the hero in the status boxes; after every change of
// a number and on every tick.
void show_status_values();

// Hero and enemy stamina in percent (0-100) in the combat panel.
void draw_combat_bar(int16_t hero, int16_t enemy);

// A row of hyphens across the message window.
void print_separator();
void print_newlines(int n);

} // namespace play
