// Everything that changes while a game is played; a save game file is
// exactly this record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/le.h"
#include "data/counts.h"

namespace data {

// One enemy instance in play. Positions are 0-based here, -1 meaning none.
struct EnemyState {
    int8_t kind;   // 0-29; -1 = empty instance
    int8_t column; // 0-19; -1 = not on the map
    int8_t row;    // 0-19; -1 = not on the map
    uint8_t alive; // 1 = alive, 0 = defeated
    uint8_t spare;
};

struct PlayState {
    common::le16 place; // unsigned: column + 20 * row
    common::le32 strength;
    common::le32 agility;
    common::le32 defence;
    common::le32 stamina_limit;
    common::le32 money;
    common::le32 stamina;
    common::le32 reserved_26; // zero in a new game, carried through saves
    common::le32 satiety;     // 0-100
    common::le16 column;      // 0-19
    common::le16 row;         // 0-19
    common::le16 item_count[ITEM_COUNT];
    uint8_t switches[SWITCH_COUNT];       // 1 = on
    common::le16 event_done[PLACE_COUNT]; // 1 = a once-only event has run
    common::le16 equipped[ITEM_COUNT];    // 1 = equipped
    EnemyState enemies[ENEMY_INSTANCE_COUNT];
};

constexpr size_t PLAY_STATE_SIZE = 3178;

static_assert(sizeof(EnemyState) == 5 && alignof(EnemyState) == 1);
static_assert(offsetof(EnemyState, kind) == 0);
static_assert(offsetof(EnemyState, column) == 1);
static_assert(offsetof(EnemyState, row) == 2);
static_assert(offsetof(EnemyState, alive) == 3);
static_assert(offsetof(EnemyState, spare) == 4);

static_assert(std::is_trivially_copyable_v<PlayState>);
static_assert(std::is_standard_layout_v<PlayState>);
static_assert(sizeof(PlayState) == PLAY_STATE_SIZE && alignof(PlayState) == 1);
static_assert(offsetof(PlayState, place) == 0);
static_assert(offsetof(PlayState, strength) == 2);
static_assert(offsetof(PlayState, agility) == 6);
static_assert(offsetof(PlayState, defence) == 10);
static_assert(offsetof(PlayState, stamina_limit) == 14);
static_assert(offsetof(PlayState, money) == 18);
static_assert(offsetof(PlayState, stamina) == 22);
static_assert(offsetof(PlayState, reserved_26) == 26);
static_assert(offsetof(PlayState, satiety) == 30);
static_assert(offsetof(PlayState, column) == 34);
static_assert(offsetof(PlayState, row) == 36);
static_assert(offsetof(PlayState, item_count) == 38);
static_assert(offsetof(PlayState, switches) == 158);
static_assert(offsetof(PlayState, event_done) == 258);
static_assert(offsetof(PlayState, equipped) == 1058);
static_assert(offsetof(PlayState, enemies) == 1178);

} // namespace data
