/*
 * Works out how far a hero can get in a game by growing sets of places, items, switches and events
 * until nothing new turns up. Instead of copying the rules of play, it dresses the hero in the
 * shared play state with all that has been found and asks the play code which exits are open and
 * which events run. Money is not tracked along the way but set once to an upper bound for the
 * whole game. The result leans towards the hero: items are not used up and switches stay on, so
 * what it leaves out is out of reach even under generous terms. Callers must have a play world
 * started, because enemy positions are read from the play state.
 */
#include "tool/check_reach.h"

#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "data/data_file.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "play/conditions.h"
#include "play/events.h"
#include "play/exits.h"
#include "play/shops.h"
#include "play/training.h"

namespace tool {

namespace {

constexpr int64_t UNBOUNDED = std::numeric_limits<int64_t>::max();

// Tests before adding, since a signed overflow would be undefined. b must not be negative, or the
// subtraction itself could overflow; the callers pass only gains above 0.
int64_t add_capped(int64_t a, int64_t b) {
    return a > UNBOUNDED - b ? UNBOUNDED : a + b;
}

// Asks for both the kind and a cell on the map, as a placement that is nowhere can neither be
// fought nor pay.
bool kind_on_map(const data::DefinitionArea& d, int kind) {
    for (const data::EnemyPlacement& p : d.enemy_placements)
        if (data::placement_kind(p) == kind && data::placement_cell(p)) return true;
    return false;
}

// The play state of a hero who holds every item and has every switch of the
// reach on, with as much money as the game can give: the play code then says
// which ways are open and which events run.
void dress_hero(const Reach& r) {
    data::PlayState& s = data::play_state;
    for (int i = 0; i < data::ITEM_COUNT; ++i) s.item_count[i] = r.items[i] ? 1 : 0;
    for (int w = 0; w < data::SWITCH_COUNT; ++w) s.switches[w] = r.switches[w] ? 1 : 0;
    // Clears what has been done, so that events that run only once count as still to come in each
    // pass.
    std::memset(s.event_done, 0, sizeof s.event_done);
    // The field has 32 bits and the ceiling may be the largest 64-bit number, so it is cut down to
    // the game's own limit before the cast.
    s.money = static_cast<int32_t>(std::min<int64_t>(r.money, data::NUMBER_LIMIT));
}

// Sets the place number and the cell together, as they must agree: place 22 on a map 20 wide is
// column 2, row 1.
void put_hero(int place) {
    data::PlayState& s = data::play_state;
    s.place = place;
    s.column = place % data::MAP_SIZE;
    s.row = place / data::MAP_SIZE;
}

} // namespace

namespace {

// The items some shop takes back for money: listed by a place whose event
// opens on use, priced at 2 or more (a sale pays half the price).
std::bitset<data::ITEM_COUNT> sellable_items(const data::DefinitionArea& d) {
    std::bitset<data::ITEM_COUNT> sellable;
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        if (d.place_trigger[p] != 1) continue;
        data::load_place(p);
        const play::ItemList list = play::shop_list(data::place_buffer);
        // Halving drops the fraction, so a price of 1 brings 0 and is left out, while 3 brings 1.
        for (int n = 0; n < list.count; ++n)
            if (d.item_price[list.items[n]].get() / 2 > 0) sellable.set(list.items[n]);
    }
    return sellable;
}

// A shop that sells an item at a price below zero, or a training centre
// with a fee below zero, pays the hero each time: no end to the money.
bool pays_for_trading(const data::DefinitionArea& d) {
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        if (d.place_trigger[p] != 1) continue;
        data::load_place(p);
        const play::ItemList list = play::shop_list(data::place_buffer);
        for (int n = 0; n < list.count; ++n)
            if (d.item_price[list.items[n]].get() < 0) return true;
        const auto centre = data::training_centre_index(data::place_buffer);
        // The centre counts only where the shop has nothing to sell, the same order as in
        // check_shops.
        if (list.count > 0 || !centre) continue;
        const play::SubjectList subjects = play::training_list(*centre);
        // A fee that cannot be read counts as 0 and so pays nothing.
        for (int n = 0; n < subjects.count; ++n)
            if (data::training_value(d, *centre, subjects.subjects[n], data::TRAIN_FEE)
                    .value_or(0) < 0)
                return true;
    }
    return false;
}

} // namespace

// An upper bound, not a forecast: spending, conditions and reach are ignored. With a start of 0, a
// single event giving 100 and an item priced 50 that can be sold, and two enemies that do not come
// back with 10 each, it is 1 + 125 + 20 = 146. Any gain that can be repeated makes it unbounded.
int64_t money_ceiling(const data::DefinitionArea& d) {
    if (pays_for_trading(d)) return UNBOUNDED;
    const auto sellable = sellable_items(d);
    const auto sale = [&](std::optional<int> item) -> int64_t {
        return item && sellable[*item] ? d.item_price[*item].get() / 2 : 0;
    };
    // A new game starts the hero with at least 1 (a start of 0 or below is 1).
    int64_t money = std::max<int32_t>(1, d.hero_start_stats[data::STAT_MONEY].get());
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        const data::PlaceRecord& r = data::place_buffer;
        // A loss counts as 0, since the hero might avoid that event and the bound must not fall
        // too low.
        int64_t gain = std::max<int32_t>(0, r.gain_money.get());
        // A shop's event hands out no items.
        if (play::shop_list(r).count == 0)
            for (const int8_t item : r.items_obtained) gain += sale(data::item_index(item));
        // Has to come before the test for repeating, or any repeatable event that pays nothing
        // would make the money endless.
        if (gain == 0) continue;
        if (r.event_once != 1) return UNBOUNDED;
        money = add_capped(money, gain);
    }
    for (int k = 0; k < data::ENEMY_KIND_COUNT; ++k) {
        const int64_t each =
            std::max<int32_t>(0, d.enemy_money[k].get()) + sale(data::drop_item_of(d, k));
        if (each == 0 || !kind_on_map(d, k)) continue;
        if (d.enemy_respawns[k] == 1) return UNBOUNDED;
        // Each placement on the map pays once, so three of a kind worth 10 add 30.
        for (const data::EnemyPlacement& pl : d.enemy_placements)
            if (data::placement_kind(pl) == k && data::placement_cell(pl))
                money = add_capped(money, each);
    }
    return money;
}

// Leaves the given place in the shared buffer, so a caller holding a reference to that buffer sees
// it change. Losses count as content too, as anything but 0 does; of the talk, only the first line
// is looked at.
bool event_has_content(int place) {
    if (!data::load_place(place)) return false;
    const data::PlaceRecord& r = data::place_buffer;
    bool any = r.talk_lines[0].present() || r.gain_money.get() || r.gain_strength.get() ||
               r.gain_agility.get() || r.gain_defence.get() || r.gain_stamina_limit.get() ||
               r.gain_satiety.get() || r.gain_stamina.get() || r.clears_game == 1 ||
               play::shop_list(r).count > 0 || data::training_centre_index(r) ||
               data::teleport_target(r);
    for (int s = 0; s < data::SWITCH_SLOTS; ++s)
        any = any || r.switches_on[s] != 0 || r.switches_off[s] != 0;
    for (int8_t item : r.items_obtained) any = any || data::item_index(item);
    return any;
}

// Gathers whatever the game could hand out somewhere, without asking whether the hero gets there
// or meets the conditions. reach_of_game answers that stricter question.
Sources sources_of_game() {
    const data::DefinitionArea& d = data::definitions;
    Sources s;
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        const data::PlaceRecord& r = data::place_buffer;
        // Entry 0 is an empty slot, and the upper test keeps the index inside the set.
        for (uint8_t w : r.switches_on)
            if (w > 0 && w < data::SWITCH_COUNT) s.switches.set(w);
        for (int8_t item : r.items_obtained)
            if (const auto i = data::item_index(item); i && data::item_exists(d, *i))
                s.items.set(*i);
        if (d.place_trigger[p] == 1) {
            const play::ItemList list = play::shop_list(r);
            for (int n = 0; n < list.count; ++n) s.items.set(list.items[n]);
        }
    }
    for (int k = 0; k < data::ENEMY_KIND_COUNT; ++k) {
        // An enemy gives nothing unless its kind exists and at least one placement of it is on the
        // map.
        if (!data::enemy_exists(d, k) || !kind_on_map(d, k)) continue;
        if (const auto i = data::drop_item_of(d, k)) s.items.set(*i);
        if (const auto w = data::switch_on_defeat_of(d, k); w && *w > 0) s.switches.set(*w);
        if (const auto w = data::switch_on_talk_of(d, k); w && *w > 0) s.switches.set(*w);
    }
    return s;
}

// The grant is added as if the hero held it from the start, which lets hiding_of ask what would
// open up if a condition were met. Without a start cell no place is reached.
Reach reach_of_game(const Grant& granted) {
    const data::DefinitionArea& d = data::definitions;
    Reach r;
    r.items = granted.items;
    r.switches = granted.switches;
    r.money = std::max(money_ceiling(d), granted.money);
    const auto start = data::hero_start(d);
    if (!start) return r;
    r.places.set(start->column + data::MAP_SIZE * start->row);

    // Passes repeat until one adds nothing. That has to happen, as the sets only grow and are
    // finite.
    for (bool grew = true; grew;) {
        grew = false;
        auto mark = [&](auto& set, int i) {
            if (!set[i]) grew = true;
            set.set(i);
        };
        // Dressed once per pass, so a find takes effect in the next one: a key found in pass 1
        // opens its gate in pass 2.
        dress_hero(r);
        for (int p = 0; p < data::PLACE_COUNT; ++p) {
            if (!r.places[p]) continue;
            // Must come before the exits are asked for, as those are worked out from the hero's
            // cell in the play state.
            put_hero(p);
            const auto open = play::exits_of_hero_cell();
            for (int dir = 0; dir < play::DIRECTION_COUNT; ++dir)
                if (open[dir] == play::EXIT_OPEN)
                    mark(r.places,
                         p + play::STEP_COLUMN[dir] + data::MAP_SIZE * play::STEP_ROW[dir]);
            // Enemies standing here (or walking the map) can be fought.
            for (const data::EnemyState& e : data::play_state.enemies) {
                const auto kind = data::state_kind(e);
                if (!kind || !data::enemy_exists(d, *kind)) continue;
                // Column -1 with row 1 would add up to 19 and pass for a real cell, hence the test
                // on the column.
                const bool here = e.column + data::MAP_SIZE * e.row == p && e.column >= 0;
                // An enemy that moves may come to any place, so it counts as met wherever the hero
                // can stand.
                if (!here && d.enemy_moves[*kind] != 1) continue;
                if (const auto i = data::drop_item_of(d, *kind)) mark(r.items, *i);
                if (const auto w = data::switch_on_defeat_of(d, *kind); w && *w > 0)
                    mark(r.switches, *w);
                if (const auto w = data::switch_on_talk_of(d, *kind); w && *w > 0)
                    mark(r.switches, *w);
            }
            if (!play::event_would_run(p, play::TRIGGER_USE)) continue;
            mark(r.events, p);
            // Loaded after the calls into the play code, so that rec describes p whatever they
            // left in the buffer.
            data::load_place(p);
            const data::PlaceRecord& rec = data::place_buffer;
            // Only switches turned on are followed. One that an event turns off stays in the set,
            // since the hero may have used it before.
            for (uint8_t w : rec.switches_on)
                if (w > 0 && w < data::SWITCH_COUNT) mark(r.switches, w);
            for (int8_t item : rec.items_obtained)
                if (const auto i = data::item_index(item); i && data::item_exists(d, *i))
                    mark(r.items, *i);
            if (d.place_trigger[p] == 1) {
                const play::ItemList list = play::shop_list(rec);
                for (int n = 0; n < list.count; ++n) mark(r.items, list.items[n]);
            }
            // Followed only once the event can run, as the teleport is part of it.
            if (const auto t = data::teleport_target(rec))
                mark(r.places, t->column + data::MAP_SIZE * t->row);
        }
    }
    return r;
}

} // namespace tool
