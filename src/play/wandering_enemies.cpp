#include "play/wandering_enemies.h"

#include <cstring>
#include <string_view>

#include "common/random.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "platform/host/clock.h"
#include "play/combat.h"
#include "play/johab_text.h"
#include "play/reset_state.h"
#include "play/runtime_state.h"

namespace play {

using common::literals::operator""_jo;

namespace {

// A direction comes up on a tick for draws 0-3, in the order of the exits.
constexpr std::string_view WENT_WORDS[DIRECTION_COUNT] = {JO<"동">.view(), JO<"서">.view(),
                                                          JO<"남">.view(), JO<"북">.view()};
constexpr std::string_view CAME_WORDS[DIRECTION_COUNT] = {JO<"서">.view(), JO<"동">.view(),
                                                          JO<"북">.view(), JO<"남">.view()};

constexpr std::string_view ANTICS[ANTIC_COUNT] = {
    JO<"땅을 벅벅 긁는다">.view(),  JO<"하늘을 쳐다본다">.view(),
    JO<"비실비실 웃는다">.view(),   JO<"코를 후빈다">.view(),
    JO<"슬픈표정을 짓는다">.view(), JO<"가슴을 쥐어뜯는다">.view(),
    JO<"노상방뇨를 한다">.view(),   JO<"쓰레기를 주워 먹는다">.view(),
};
constexpr int FIRST_ANTIC_DRAW = DIRECTION_COUNT;
constexpr int ACTION_ODDS = 50;
constexpr uint32_t AFTER_PICKED_FIGHT_MS = 100;

int speed(data::GameSpeed which) {
    return data::definitions.game_speeds[which].get();
}

bool is_path(int column, int row) {
    const auto place = data::place_at(column, row);
    return place && data::definitions.map_cells[*place] == 1;
}

void say(std::string_view name, const char* format, std::string_view word) {
    console::console_printf(format, static_cast<int>(name.size()), name.data(),
                            static_cast<int>(word.size()), word.data());
}

// The cheap tests first: the play loop asks this of every instance on
// every pass.
bool attacker(const data::EnemyState& e) {
    if (e.alive != 1 || !at_hero_place(e)) return false;
    const auto kind = existing_kind(e);
    return kind && data::definitions.enemy_picks_fights[*kind] == 1;
}

} // namespace

std::optional<int> existing_kind(const data::EnemyState& e) {
    const auto kind = data::state_kind(e);
    if (!kind || !data::enemy_exists(data::definitions, *kind)) return std::nullopt;
    return kind;
}

bool at_hero_place(const data::EnemyState& e) {
    const data::PlayState& s = data::play_state;
    return e.column == s.column.get() && e.row == s.row.get();
}

bool alive_here(const data::EnemyState& e) {
    return e.alive == 1 && at_hero_place(e) && existing_kind(e);
}

bool anyone_alive_here() {
    for (const data::EnemyState& e : data::play_state.enemies)
        if (alive_here(e)) return true;
    return false;
}

void wander(int k) {
    data::EnemyState* e = data::at(data::play_state.enemies, k);
    if (!e) return;
    const auto kind = existing_kind(*e);
    if (!kind || data::definitions.enemy_moves[*kind] != 1 || e->alive != 1) return;
    const std::string_view name = data::enemy_name(data::definitions, *kind);

    const bool here = at_hero_place(*e);
    const int g = common::R(speed(data::SPEED_ENEMY_MOVE) + 4);
    // An instance off the map has no neighbouring cells and never steps.
    if (g >= 0 && g < DIRECTION_COUNT && data::cell_on_map(e->column, e->row)) {
        const int column = e->column + STEP_COLUMN[g];
        const int row = e->row + STEP_ROW[g];
        if (is_path(column, row)) {
            e->column = static_cast<int8_t>(column);
            e->row = static_cast<int8_t>(row);
            if (here) {
                say(name, "%.*s 이(가) %.*s쪽으로 갔다.\n"_jo, WENT_WORDS[g]);
            } else if (at_hero_place(*e)) {
                say(name, "%.*s 이(가) %.*s쪽에서 왔다.\n"_jo, CAME_WORDS[g]);
            }
        }
    }
    if (here && g >= FIRST_ANTIC_DRAW && g < FIRST_ANTIC_DRAW + ANTIC_COUNT) {
        if (common::R(speed(data::SPEED_ENEMY_ACTION) + ACTION_ODDS) < ACTION_ODDS)
            say(name, "%.*s 이(가) %.*s.\n"_jo, ANTICS[g - FIRST_ANTIC_DRAW]);
    }
}

namespace {

// The last look that found nobody alive at the hero's place: the hero's
// place and every instance as they were then. Nothing of that changed means
// nobody is there still, for the price of one compare.
struct NobodyHere {
    bool valid = false;
    int16_t column = 0, row = 0;
    data::EnemyState enemies[data::ENEMY_INSTANCE_COUNT] = {};
};

NobodyHere g_nobody_here;

bool nobody_here_as_before() {
    const data::PlayState& s = data::play_state;
    const NobodyHere& n = g_nobody_here;
    return n.valid && n.column == s.column.get() && n.row == s.row.get() &&
           std::memcmp(n.enemies, s.enemies, sizeof s.enemies) == 0;
}

// A place and a life as one word, put together by value so that it means the
// same on a host of either byte order. An instance's spare byte is passed too
// and masked off: four neighbouring bytes make one load to the compiler.
constexpr uint32_t place_and_life(int8_t column, int8_t row, uint8_t alive, uint8_t spare = 0) {
    const uint32_t word = static_cast<uint8_t>(column) |
                          static_cast<uint32_t>(static_cast<uint8_t>(row)) << 8 |
                          static_cast<uint32_t>(alive) << 16 | static_cast<uint32_t>(spare) << 24;
    return word & 0xFFFFFF;
}

// Whether any instance is alive at the hero's place, by its place and life
// alone: one branch-free look at each instance.
bool someone_alive_here() {
    const uint32_t here = place_and_life(static_cast<int8_t>(data::play_state.column.get()),
                                         static_cast<int8_t>(data::play_state.row.get()), 1);
    uint32_t someone_here = 0;
    for (const data::EnemyState& e : data::play_state.enemies)
        someone_here |= place_and_life(e.column, e.row, e.alive, e.spare) == here;
    return someone_here != 0;
}

} // namespace

void pick_fight() {
    if (common::R(speed(data::SPEED_FIGHT_PICKING) + 1) != 0) return;
    // Most passes find nobody alive at the hero's place, and nothing has
    // moved since the pass before.
    if (nobody_here_as_before()) return;
    if (!someone_alive_here()) {
        NobodyHere& n = g_nobody_here;
        n.valid = true;
        n.column = static_cast<int16_t>(data::play_state.column.get());
        n.row = static_cast<int16_t>(data::play_state.row.get());
        std::memcpy(n.enemies, data::play_state.enemies, sizeof n.enemies);
        return;
    }
    bool any = false;
    for (const data::EnemyState& e : data::play_state.enemies) {
        if (attacker(e)) {
            any = true;
            break;
        }
    }
    if (!any) return;
    int m;
    do {
        m = common::R(data::ENEMY_INSTANCE_COUNT);
    } while (!attacker(data::play_state.enemies[m]));
    fight(m);
    platform::delay_ms(AFTER_PICKED_FIGHT_MS);
}

void enemy_tick(int k) {
    wander(k);
    pick_fight();
}

namespace detail {
void reset_fight_picking() {
    g_nobody_here = NobodyHere{};
}
} // namespace detail

} // namespace play
