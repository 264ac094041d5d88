#include "tool/play_world.h"

#include <cstring>

#include "common/random.h"
#include "console/bare_console.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "play/play_screen.h"
#include "play/runtime_state.h"
#include "play/save_games.h"

namespace tool {

void start_play_world(const data::DataImage& image, unsigned seed) {
    console::start_bare_console();
    std::memcpy(&data::data_image, &image, sizeof image);
    std::memset(&data::place_buffer, 0, sizeof data::place_buffer);
    play::start_game(play::NEW_GAME);
    // Nobody sees the messages: they wrap instead of scrolling the window,
    // which would cost more than all the rest of a search.
    console::set_window_scrolling(0);
    play::game_cleared = play::game_over = false;
    common::srand(seed);
}

} // namespace tool
