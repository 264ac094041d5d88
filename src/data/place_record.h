// The event of one map cell, as stored in blocks 1-4 of the data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/le.h"
#include "data/counts.h"
#include "data/text_field.h"

namespace data {

constexpr int PLACE_TRAILER_SIZE = 26;

struct PlaceRecord {
    TextField<50> talk_lines[PLACE_TALK_LINES];
    common::le32 gain_money;
    common::le32 gain_strength;
    common::le32 gain_agility;
    common::le32 gain_defence;
    common::le32 gain_stamina_limit;
    common::le16 gain_satiety;
    common::le16 gain_stamina;
    uint8_t blocks_passage;                     // 1 = not enterable while conditions are unmet
    uint8_t switches_on[SWITCH_SLOTS];          // 0-99
    uint8_t switches_off[SWITCH_SLOTS];         // 0-99
    int8_t items_obtained[OBTAINED_ITEM_SLOTS]; // item or -1
    uint8_t event_once;                         // 1 = gone for the game after running once
    int8_t shop_items[SHOP_ITEM_SLOTS];         // item or -1
    uint8_t training_centre;                    // 0 = none, 1 = A, 2 = B
    uint8_t clears_game;                        // 1 = running the event wins the game
    uint8_t teleport_column;                    // target column + 100 (101-120)
    uint8_t teleport_row;                       // target row + 100 (101-120)
    // Always bytes 0-25 of the definitions when stored; nothing reads it.
    uint8_t trailer[PLACE_TRAILER_SIZE];
};

static_assert(std::is_trivially_copyable_v<PlaceRecord>);
static_assert(std::is_standard_layout_v<PlaceRecord>);
static_assert(sizeof(PlaceRecord) == 320 && alignof(PlaceRecord) == 1);
static_assert(offsetof(PlaceRecord, talk_lines) == 0);
static_assert(offsetof(PlaceRecord, gain_money) == 250);
static_assert(offsetof(PlaceRecord, gain_strength) == 254);
static_assert(offsetof(PlaceRecord, gain_agility) == 258);
static_assert(offsetof(PlaceRecord, gain_defence) == 262);
static_assert(offsetof(PlaceRecord, gain_stamina_limit) == 266);
static_assert(offsetof(PlaceRecord, gain_satiety) == 270);
static_assert(offsetof(PlaceRecord, gain_stamina) == 272);
static_assert(offsetof(PlaceRecord, blocks_passage) == 274);
static_assert(offsetof(PlaceRecord, switches_on) == 275);
static_assert(offsetof(PlaceRecord, switches_off) == 278);
static_assert(offsetof(PlaceRecord, items_obtained) == 281);
static_assert(offsetof(PlaceRecord, event_once) == 284);
static_assert(offsetof(PlaceRecord, shop_items) == 285);
static_assert(offsetof(PlaceRecord, training_centre) == 290);
static_assert(offsetof(PlaceRecord, clears_game) == 291);
static_assert(offsetof(PlaceRecord, teleport_column) == 292);
static_assert(offsetof(PlaceRecord, teleport_row) == 293);
static_assert(offsetof(PlaceRecord, trailer) == 294);

} // namespace data
