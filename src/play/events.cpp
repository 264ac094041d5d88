/*
 * Runs the event of the hero's place from the record that load_place puts into the shared place
 * buffer. run_place_event loads the record, asks event_would_run, applies the actions and clamps
 * the numbers, then goes on to the shop, the teleport and the exits. The buffer must hold that
 * record until teleport has read it; compute_exits loads neighbouring places over it and so comes
 * after.
 */
#include "play/events.h"

#include <string_view>

#include "common/le.h"
#include "console/text_window.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "play/conditions.h"
#include "play/exits.h"
#include "play/place_view.h"
#include "play/play_screen.h"
#include "play/runtime_state.h"
#include "play/shops.h"
#include "widgets/colours.h"

namespace play {

namespace {

using data::ITEMS_HELD_LIMIT;
using data::NUMBER_LIMIT;

void print_talk(const data::PlaceRecord& r) {
    // The first line decides for the whole talk: without it, later lines stay unprinted even if
    // they hold text.
    if (!r.talk_lines[0].present()) return;
    console::console_puts("\n");
    for (const auto& line : r.talk_lines) {
        const std::string_view text = line.view();
        if (text.empty()) continue;
        console::console_printf("%-50.*s\n", static_cast<int>(text.size()), text.data());
    }
}

// Adds without any limit and leaves the cutting to clamp_hero_numbers, so a raised stamina limit
// already counts when stamina is cut to it.
void add_gains(const data::PlaceRecord& r) {
    data::PlayState& s = data::play_state;
    common::add_to(s.strength, r.gain_strength.get());
    common::add_to(s.agility, r.gain_agility.get());
    common::add_to(s.defence, r.gain_defence.get());
    common::add_to(s.stamina_limit, r.gain_stamina_limit.get());
    common::add_to(s.money, r.gain_money.get());
    common::add_to(s.stamina, r.gain_stamina.get());
    common::add_to(s.satiety, r.gain_satiety.get());
}

// Switches turned on first, then off: one in both lists ends off.
void set_switches(const data::PlaceRecord& r) {
    for (uint8_t sw : r.switches_on) data::set_switch(data::play_state, sw, true);
    for (uint8_t sw : r.switches_off) data::set_switch(data::play_state, sw, false);
}

void hand_out_items(const data::PlaceRecord& r) {
    // Each slot gives one piece, so an item listed in two slots is handed out twice; a count at
    // the limit stays put.
    for (int8_t stored : r.items_obtained) {
        const auto item = data::item_index(stored);
        if (!item || !data::item_exists(data::definitions, *item)) continue;
        common::le16& held = data::play_state.item_count[*item];
        if (held.get() < ITEMS_HELD_LIMIT) held = held.get() + 1;
    }
}

void limit(common::le32& field, int32_t upper) {
    if (field.get() > upper) field = upper;
}

// The hero lands on the target cell; its own event is not run.
void teleport(const data::PlaceRecord& r) {
    const auto target = data::teleport_target(r);
    if (!target) return;
    data::PlayState& s = data::play_state;
    s.column = target->column;
    s.row = target->row;
    s.place = target->column + data::MAP_SIZE * target->row;
    show_place();
}

} // namespace

bool event_would_run(int place, int trigger) {
    if (!data::place_index(place) || event_gone(place)) return false;
    if (!needed_items_held(place) || !needed_money_owned(place)) return false;
    // A use passes whatever trigger is stored, while an arrival must match it.
    if (trigger != TRIGGER_USE && trigger != data::definitions.place_trigger[place]) return false;
    return needed_switch_on(place);
}

void run_event_actions(int place) {
    const data::PlaceRecord& r = data::place_buffer;
    widgets::save_and_set_colours(15, 0);
    print_talk(r);
    add_gains(r);
    set_switches(r);
    hand_out_items(r);
    if (r.event_once == 1) {
        if (auto* done = data::at(data::play_state.event_done, place)) *done = 1;
    }
    if (r.clears_game == 1) game_cleared = true;
    widgets::restore_colours();
}

void run_place_event(int trigger) {
    const int place = data::play_state.place.getu();
    // Checked before loading, so a place whose event is gone leaves the place buffer untouched.
    if (!data::place_index(place) || event_gone(place)) return;
    data::load_place(place);
    if (!event_would_run(place, trigger)) return;

    run_event_actions(place);
    clamp_hero_numbers();
    show_status_values();
    // A won game goes no further: no shop opens and the hero is not moved.
    if (game_cleared) return;

    open_shop_or_centre();
    teleport(data::place_buffer);
    print_newlines(3);
    // The teleport may have changed the cell, and step relies on the exits last computed.
    compute_exits();
    show_status_values();
}

void clamp_hero_numbers() {
    data::PlayState& s = data::play_state;
    limit(s.strength, NUMBER_LIMIT);
    limit(s.agility, NUMBER_LIMIT);
    limit(s.defence, NUMBER_LIMIT);
    limit(s.stamina_limit, NUMBER_LIMIT);
    limit(s.money, NUMBER_LIMIT);
    // The stamina limit must be cut before it serves as the bound here: with both at 100,000,000,
    // both end at 99,999,999.
    limit(s.stamina, s.stamina_limit.get());
    limit(s.satiety, data::SATIETY_FULL);
}

} // namespace play
