/*
 * Keeps the two screen functions given to set_game_screens and calls them on request; a null one
 * is skipped, and reset_game_screens sets both back to null.
 */
#include "play/game_screens.h"

#include "play/reset_state.h"

namespace play {

namespace {
ScreenFn title_screen = nullptr;
ScreenFn ending_screen = nullptr;
} // namespace

void set_game_screens(ScreenFn title, ScreenFn ending) {
    title_screen = title;
    ending_screen = ending;
}

void show_game_title() {
    if (title_screen) title_screen();
}

void show_game_ending() {
    if (ending_screen) ending_screen();
}

namespace detail {
void reset_game_screens() {
    title_screen = nullptr;
    ending_screen = nullptr;
}
} // namespace detail

} // namespace play
