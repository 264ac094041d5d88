/*
 * Takes play mode back to its load-time values: the shared ones are cleared here, and each detail
 * function then clears state that its own module keeps.
 */
#include "play/reset_state.h"

#include <cstring>

#include "play/runtime_state.h"

namespace play {

void reset_state() {
    std::memset(command_line, 0, sizeof command_line);
    std::memset(command_history, 0, sizeof command_history);
    history_index = 0;
    game_cleared = false;
    game_over = false;
    std::memset(save_path, 0, sizeof save_path);
    std::memset(exits, 0, sizeof exits);
    detail::reset_game_screens();
    detail::reset_status_display();
    detail::reset_fight_picking();
    detail::reset_compass();
}

} // namespace play
