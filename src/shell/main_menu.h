// The main menu: play a game, make a game, or quit.
#pragma once

#include <cstdint>

namespace shell {

constexpr int MAIN_MENU_PLAY = 0;
constexpr int MAIN_MENU_MAKE = 1;
constexpr int MAIN_MENU_QUIT = 2;
constexpr int MAIN_MENU_COUNT = 3;

extern const char* const MAIN_MENU_ITEMS[MAIN_MENU_COUNT];
extern const char* const DEDICATION;

// The item chosen last; the menu opens on it again during one run.
extern int16_t main_menu_choice;

// Shows the menu until quit is chosen. Play and make both read the data file
// and its definitions afresh first, so every visit starts from the disk.
void run_main_menu();

// The data file into the data image and its definitions (made when missing).
void load_game_data();

} // namespace shell
