/*
 * Moves the hero in two stages: step changes column and row, and arrive brings the place number
 * into line, shows the place, runs its event and recomputes the exits.
 */
#include "play/movement.h"

#include "common/random.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "play/events.h"
#include "play/exits.h"
#include "play/place_view.h"
#include "play/runtime_state.h"

namespace play {

bool step(int direction) {
    const auto* exit = data::at(exits, direction);
    if (!exit || *exit != EXIT_OPEN) return false;
    data::PlayState& s = data::play_state;
    s.column = s.column.get() + STEP_COLUMN[direction];
    s.row = s.row.get() + STEP_ROW[direction];
    return true;
}

void arrive() {
    data::PlayState& s = data::play_state;
    // Must precede the event, as run_place_event reads place, which step leaves at the old cell.
    s.place = s.column.get() + data::MAP_SIZE * s.row.get();
    show_place();
    console::console_puts("\n");
    run_place_event(TRIGGER_ARRIVAL);
    compute_exits();
    get_hungry();
}

void get_hungry() {
    data::PlayState& s = data::play_state;
    if (common::R(3) == 0 && s.satiety.get() > 0) s.satiety = s.satiety.get() - 1;
}

} // namespace play
