// Block 0 of the data file: every definition except the place events and
// the item pictures. Shared by the editor, which writes it, and play mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/le.h"
#include "data/counts.h"
#include "data/text_field.h"

namespace data {

using common::le16;
using common::le32;

// One enemy instance as the author placed it. All positions are 1-based,
// 0 meaning none.
struct EnemyPlacement {
    // placement_kind subtracts 1 before its range check, so 0 becomes -1 and, like 31 and above,
    // counts as no enemy.
    uint8_t kind;   // enemy kind + 1 (1-30); 0 = no instance
    // Either coordinate at 0 takes the instance off the map: placement_cell turns column 5, row 0
    // into (4, -1), which is outside the grid and yields no cell.
    uint8_t column; // 1-20; 0 = not on the map
    uint8_t row;    // 1-20; 0 = not on the map
    uint8_t alive;  // zero in the file
    uint8_t spare;  // zero
};

// The edit password mixed with random words (see edit_password.h).
struct PasswordWords {
    // The word at PASSWORD_CARRIER_WORD is computed from the sum of the others, so changing any
    // single word changes the password read back.
    le16 words[PASSWORD_WORD_COUNT];
};

using NameField = TextField<21>;

// load_definitions and store_definitions copy this struct as raw bytes, so the order and size of
// its fields are the file format. Resizing or inserting a field shifts those after it and misreads
// existing files. The reserved fields keep their bytes through a load and store. The copy covers
// 27692 of the block's 32000 bytes and leaves the rest of the block as it was.
struct DefinitionArea {
    // store_place also copies the first 26 bytes of this into the trailer of the record it writes.
    TextField<100> version_stamp; // program banner of the creating program
    // Indexed by column + 20 * row, both 0-based, like the other PLACE_COUNT tables: column 3, row
    // 2 is place 43.
    NameField place_names[PLACE_COUNT];
    uint8_t map_cells[PLACE_COUNT]; // 1 = path, 0 = wall
    le16 item_picture[ITEM_COUNT];  // picture number 0-59
    // A name that is empty or starts with a space marks the item as not existing (item_exists);
    // enemy and training subject names work the same way.
    NameField item_names[ITEM_COUNT];
    le32 item_price[ITEM_COUNT];
    le32 item_value[ITEM_COUNT];
    NameField enemy_names[ENEMY_KIND_COUNT];
    le32 enemy_strength[ENEMY_KIND_COUNT];
    le32 enemy_agility[ENEMY_KIND_COUNT];
    le32 enemy_defence[ENEMY_KIND_COUNT];
    le32 enemy_stamina[ENEMY_KIND_COUNT];
    le16 enemy_count[ENEMY_KIND_COUNT];    // instances of the kind
    uint8_t enemy_moves[ENEMY_KIND_COUNT]; // 1 = wanders
    TextField<60> enemy_talk[ENEMY_KIND_COUNT][ENEMY_TALK_LINES];
    // Stored without an offset, so 0 means switch 0 here, while in place_need_switch it means
    // none; 100 or more reads as absent.
    uint8_t enemy_switch_on_defeat[ENEMY_KIND_COUNT]; // switch 0-99
    le32 place_need_money[PLACE_COUNT];
    // A new file fills these with 0xFF, which reads as -1; zero bytes would instead ask for item 0
    // in each slot.
    int8_t place_need_items[PLACE_COUNT][NEEDED_ITEM_SLOTS]; // item or -1
    uint8_t place_trigger[PLACE_COUNT];                      // 0 = on arrival, 1 = on use
    uint8_t place_need_switch[PLACE_COUNT];                  // 1-99, 0 = none
    EnemyPlacement enemy_placements[ENEMY_INSTANCE_COUNT];
    NameField training_subject_names[TRAINING_CENTRE_COUNT][TRAINING_SUBJECT_COUNT];
    le32 training_values[TRAINING_CENTRE_COUNT][TRAINING_SUBJECT_COUNT][TRAINING_VALUE_COUNT];
    TextField<17> hero_name;
    // The 17 bytes of hero_name push this to 26017; le32 has alignment 1, so no padding is added.
    le32 hero_start_stats[HERO_STAT_COUNT]; // see HeroStat; odd offset
    uint8_t reserved_26037[4];
    le16 hero_start_cell[2]; // column, row; 1-20
    TextField<61> title_lines[TITLE_LINE_COUNT];
    TextField<61> ending_lines[TITLE_LINE_COUNT];
    TextField<30> game_title;
    PasswordWords password_words;
    TextField<61> version_text;
    le32 enemy_money[ENEMY_KIND_COUNT];
    uint8_t enemy_respawns[ENEMY_KIND_COUNT]; // 1 = defeated ones come back
    le32 spare_numbers[3];
    uint8_t reserved_27334[28];
    le16 game_speeds[GAME_SPEED_COUNT]; // see GameSpeed
    uint8_t reserved_27372[10];
    uint8_t enemy_picks_fights[ENEMY_KIND_COUNT];
    uint8_t enemy_switch_on_talk[ENEMY_KIND_COUNT]; // switch 0-99
    // A stored 1 drops item 0 and 60 drops item 59; drop_item_of treats anything above that as
    // none.
    uint8_t enemy_drop_item[ENEMY_KIND_COUNT];      // item + 1, 0 = none
    TextField<11> command_words[COMMAND_WORD_COUNT];
    uint8_t reserved_27637[55];
};

static_assert(sizeof(EnemyPlacement) == 5 && alignof(EnemyPlacement) == 1);
static_assert(offsetof(EnemyPlacement, kind) == 0);
static_assert(offsetof(EnemyPlacement, column) == 1);
static_assert(offsetof(EnemyPlacement, row) == 2);
static_assert(offsetof(EnemyPlacement, alive) == 3);
static_assert(offsetof(EnemyPlacement, spare) == 4);
static_assert(sizeof(PasswordWords) == 60);

// Copying to and from the block with memcpy is only defined for a trivially copyable type, and
// standard layout does the same for the offsetof checks below.
static_assert(std::is_trivially_copyable_v<DefinitionArea>);
static_assert(std::is_standard_layout_v<DefinitionArea>);
static_assert(sizeof(DefinitionArea) == 27692 && alignof(DefinitionArea) == 1);
// With no padding, each offset is the sum of the sizes before it, so after a size change the first
// check to fail names the field right after the changed one.
static_assert(offsetof(DefinitionArea, version_stamp) == 0);
static_assert(offsetof(DefinitionArea, place_names) == 100);
static_assert(offsetof(DefinitionArea, map_cells) == 8500);
static_assert(offsetof(DefinitionArea, item_picture) == 8900);
static_assert(offsetof(DefinitionArea, item_names) == 9020);
static_assert(offsetof(DefinitionArea, item_price) == 10280);
static_assert(offsetof(DefinitionArea, item_value) == 10520);
static_assert(offsetof(DefinitionArea, enemy_names) == 10760);
static_assert(offsetof(DefinitionArea, enemy_strength) == 11390);
static_assert(offsetof(DefinitionArea, enemy_agility) == 11510);
static_assert(offsetof(DefinitionArea, enemy_defence) == 11630);
static_assert(offsetof(DefinitionArea, enemy_stamina) == 11750);
static_assert(offsetof(DefinitionArea, enemy_count) == 11870);
static_assert(offsetof(DefinitionArea, enemy_moves) == 11930);
static_assert(offsetof(DefinitionArea, enemy_talk) == 11960);
static_assert(offsetof(DefinitionArea, enemy_switch_on_defeat) == 19160);
static_assert(offsetof(DefinitionArea, place_need_money) == 19190);
static_assert(offsetof(DefinitionArea, place_need_items) == 20790);
static_assert(offsetof(DefinitionArea, place_trigger) == 22790);
static_assert(offsetof(DefinitionArea, place_need_switch) == 23190);
static_assert(offsetof(DefinitionArea, enemy_placements) == 23590);
static_assert(offsetof(DefinitionArea, training_subject_names) == 25590);
static_assert(offsetof(DefinitionArea, training_values) == 25800);
static_assert(offsetof(DefinitionArea, hero_name) == 26000);
static_assert(offsetof(DefinitionArea, hero_start_stats) == 26017);
static_assert(offsetof(DefinitionArea, reserved_26037) == 26037);
static_assert(offsetof(DefinitionArea, hero_start_cell) == 26041);
static_assert(offsetof(DefinitionArea, title_lines) == 26045);
static_assert(offsetof(DefinitionArea, ending_lines) == 26533);
static_assert(offsetof(DefinitionArea, game_title) == 27021);
static_assert(offsetof(DefinitionArea, password_words) == 27051);
static_assert(offsetof(DefinitionArea, version_text) == 27111);
static_assert(offsetof(DefinitionArea, enemy_money) == 27172);
static_assert(offsetof(DefinitionArea, enemy_respawns) == 27292);
static_assert(offsetof(DefinitionArea, spare_numbers) == 27322);
static_assert(offsetof(DefinitionArea, reserved_27334) == 27334);
static_assert(offsetof(DefinitionArea, game_speeds) == 27362);
static_assert(offsetof(DefinitionArea, reserved_27372) == 27372);
static_assert(offsetof(DefinitionArea, enemy_picks_fights) == 27382);
static_assert(offsetof(DefinitionArea, enemy_switch_on_talk) == 27412);
static_assert(offsetof(DefinitionArea, enemy_drop_item) == 27442);
static_assert(offsetof(DefinitionArea, command_words) == 27472);
static_assert(offsetof(DefinitionArea, reserved_27637) == 27637);

} // namespace data
