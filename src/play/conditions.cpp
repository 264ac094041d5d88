/*
 * Answers questions about a place by comparing its definition with the play state, changing
 * neither. Each check tests the place number before using it, so a number out of range gives
 * false.
 */
#include "play/conditions.h"

#include "data/globals.h"
#include "data/lookups.h"

namespace play {

using data::definitions;
using data::play_state;

bool needed_items_held(int place) {
    if (!data::place_index(place)) return false;
    for (int s = 0; s < data::NEEDED_ITEM_SLOTS; ++s) {
        const auto item = data::needed_item(definitions, place, s);
        if (!item) continue;
        if (play_state.item_count[*item].get() <= 0) return false;
    }
    return true;
}

bool needed_money_owned(int place) {
    const auto* need = data::at(definitions.place_need_money, place);
    // Owning exactly the needed sum is enough, and nothing is paid here.
    return need && play_state.money.get() >= need->get();
}

bool needed_switch_on(int place) {
    if (!data::place_index(place)) return false;
    const auto sw = data::needed_switch(definitions, place);
    // A place without a needed switch passes; otherwise the switch must be on.
    return !sw || data::switch_on(play_state, *sw);
}

bool place_conditions_met(int place) {
    return needed_items_held(place) && needed_money_owned(place) && needed_switch_on(place);
}

bool event_gone(int place) {
    const auto* done = data::at(play_state.event_done, place);
    return done && done->get() != 0;
}

} // namespace play
