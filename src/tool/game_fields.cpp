/*
 * Describes where each field of a game lies, how it is stored and which values it may take, as a
 * table of groups built once on first use. Small helpers fill in the Field records, and offsetof
 * ties them to the layouts of DefinitionArea and PlaceRecord. Distances between entries are
 * written out as plain numbers, so a change to an array's element size in those structs has to be
 * repeated here.
 */
#include "tool/game_fields.h"

#include <cstddef>
#include <cstring>

#include "data/definition_area.h"
#include "data/limits.h"
#include "data/place_record.h"

namespace tool {

namespace {

using data::DefinitionArea;
using data::PlaceRecord;
using FT = FieldType;

constexpr int64_t BIG = data::NUMBER_LIMIT; // the editor's eight-digit fields

#define DEF(member) offsetof(DefinitionArea, member)
// Counted from the start of a PlaceRecord, not of the definition area, so each field that uses it
// has to go through in_record.
#define REC(member) offsetof(PlaceRecord, member)

// One number per entry. The stride is the distance in bytes from one entry's value to the next
// entry's: with the stride 4 of an item's price, item 3 lies 12 bytes after item 0. It is 0 where
// the group has a single entry. Both lo and hi are allowed values, as limits such as ITEM_COUNT -
// 1 show.
Field number(const char* name, FT type, size_t offset, size_t stride, int64_t lo, int64_t hi) {
    Field f{name, type, offset};
    f.stride = stride;
    f.lo = lo;
    f.hi = hi;
    return f;
}

// Several numbers per entry: step leads from one to the next inside an entry, stride from entry to
// entry. For need_items, with stride 5 and step 1, the slot with index 1 of the place with index 3
// lies 3 * 5 + 1 = 16 bytes into the array.
Field numbers(const char* name, FT type, size_t offset, size_t stride, int count, size_t step,
              int64_t lo, int64_t hi) {
    Field f = number(name, type, offset, stride, lo, hi);
    f.count = count;
    f.step = step;
    return f;
}

// The size is the room in the file and max the longest text allowed, which is smaller than size in
// every call below. Lines of a text with several follow each other directly, hence step = size.
Field text(const char* name, size_t size, size_t max, size_t offset, size_t stride = 0,
           int count = 1) {
    Field f{name, FT::text, offset};
    f.size = size;
    f.max = max;
    f.stride = stride;
    f.count = count;
    f.step = size;
    return f;
}

// A record belongs to one place, so there is no distance to a next entry inside it and the stride
// is 0.
Field in_record(Field f) {
    f.in_place_record = true;
    f.stride = 0;
    return f;
}

// The bias is what has to be added to the stored number to get the shown one; lo and hi are in
// shown numbers. A drop_item stored as 5 is shown as 4, and a stored 0 as -1, which the unsigned
// byte could not hold itself.
Field biased(Field f, int64_t bias) {
    f.bias = bias;
    return f;
}

// The members of each Group are, in order, its name, the key style, the number of entries, the
// name of the key member and the fields. The key name is null except for KeyStyle::number. Several
// of these names, such as "places" and "password_words", are also spelled out in game_diff.cpp, so
// a renaming has to take in both.
std::vector<Group> build() {
    std::vector<Group> g;
    g.push_back({"game",
                 KeyStyle::single,
                 1,
                 nullptr,
                 {
                     text("game_title", 30, 26, DEF(game_title)),
                     text("version_text", 61, 58, DEF(version_text)),
                     text("title_lines", 61, 60, DEF(title_lines), 0, data::TITLE_LINE_COUNT),
                     text("ending_lines", 61, 60, DEF(ending_lines), 0, data::TITLE_LINE_COUNT),
                     numbers("spare_numbers", FT::i32, DEF(spare_numbers), 0, 3, 4, 0, BIG),
                     text("version_stamp", 100, 99, DEF(version_stamp)),
                     numbers("password_words", FT::i16, DEF(password_words), 0,
                             data::PASSWORD_WORD_COUNT, 2, 0, -1),
                 }});
    // The five start values are neighbouring 32-bit numbers, hence the offsets 0 to 16 in steps of
    // 4. The start cell is a pair of 16-bit numbers and begins at 1, not 0.
    g.push_back({"hero",
                 KeyStyle::single,
                 1,
                 nullptr,
                 {
                     text("name", 17, 16, DEF(hero_name)),
                     number("strength", FT::i32, DEF(hero_start_stats) + 0, 0, 0, BIG),
                     number("agility", FT::i32, DEF(hero_start_stats) + 4, 0, 0, BIG),
                     number("defence", FT::i32, DEF(hero_start_stats) + 8, 0, 0, BIG),
                     number("stamina_limit", FT::i32, DEF(hero_start_stats) + 12, 0, 0, BIG),
                     number("money", FT::i32, DEF(hero_start_stats) + 16, 0, 0, BIG),
                     numbers("start", FT::i16, DEF(hero_start_cell), 0, 2, 2, 1,
                             data::MAP_COORDINATE_LIMIT),
                 }});
    // Five neighbouring 16-bit numbers, told apart only by their offsets 0 to 8, so the order of
    // the lines has to follow the stored order.
    g.push_back(
        {"game_speeds",
         KeyStyle::single,
         1,
         nullptr,
         {
             number("hit_ratio", FT::i16, DEF(game_speeds) + 0, 0, 0, data::SMALL_NUMBER_LIMIT),
             number("enemy_move", FT::i16, DEF(game_speeds) + 2, 0, 0, data::SMALL_NUMBER_LIMIT),
             number("enemy_action", FT::i16, DEF(game_speeds) + 4, 0, 0, data::SMALL_NUMBER_LIMIT),
             number("enemy_respawn", FT::i16, DEF(game_speeds) + 6, 0, 0, data::SMALL_NUMBER_LIMIT),
             number("fight_picking", FT::i16, DEF(game_speeds) + 8, 0, 0, data::SMALL_NUMBER_LIMIT),
         }});
    {
        // The position in this list decides which stored word a name stands for: "use" has index 6
        // and so names the 11 bytes from 66 on. Reordering the list would attach the names to
        // other words.
        static const char* const words[data::COMMAND_WORD_COUNT] = {
            "east", "west", "south", "north", "save", "load",  "use", "quit",
            "end",  "eat",  "equip", "break", "talk", "fight", "look"};
        Group c{"command_words", KeyStyle::single, 1, nullptr, {}};
        for (int i = 0; i < data::COMMAND_WORD_COUNT; ++i)
            c.fields.push_back(text(words[i], 11, 10, DEF(command_words) + 11 * i));
        g.push_back(c);
    }
    // A place's data is split: the name, the trigger and the needs are arrays in the definition
    // area with one element per place, and the rest is in the place's own record. The teleport
    // field reads two bytes from teleport_column on, so the row must directly follow the column. A
    // stored 103 is shown as 3.
    g.push_back(
        {"places",
         KeyStyle::cell,
         data::PLACE_COUNT,
         nullptr,
         {
             text("name", 21, 20, DEF(place_names), 21),
             number("trigger", FT::u8, DEF(place_trigger), 1, 0, 1),
             number("need_money", FT::i32, DEF(place_need_money), 4, 0, BIG),
             numbers("need_items", FT::i8, DEF(place_need_items), 5, data::NEEDED_ITEM_SLOTS, 1, -1,
                     data::ITEM_COUNT - 1),
             number("need_switch", FT::u8, DEF(place_need_switch), 1, 0, data::SWITCH_LIMIT),
             in_record(text("talk", 50, 48, REC(talk_lines), 0, data::PLACE_TALK_LINES)),
             in_record(number("gain_money", FT::i32, REC(gain_money), 0, 0, BIG)),
             in_record(number("gain_strength", FT::i32, REC(gain_strength), 0, 0, BIG)),
             in_record(number("gain_agility", FT::i32, REC(gain_agility), 0, 0, BIG)),
             in_record(number("gain_defence", FT::i32, REC(gain_defence), 0, 0, BIG)),
             in_record(number("gain_stamina_limit", FT::i32, REC(gain_stamina_limit), 0, 0, BIG)),
             in_record(number("gain_satiety", FT::i16, REC(gain_satiety), 0, 0,
                              data::SMALL_NUMBER_LIMIT)),
             in_record(number("gain_stamina", FT::i16, REC(gain_stamina), 0, 0,
                              data::SMALL_NUMBER_LIMIT)),
             in_record(number("blocks_passage", FT::u8, REC(blocks_passage), 0, 0, 1)),
             in_record(numbers("switches_on", FT::u8, REC(switches_on), 0, data::SWITCH_SLOTS, 1, 0,
                               data::SWITCH_LIMIT)),
             in_record(numbers("switches_off", FT::u8, REC(switches_off), 0, data::SWITCH_SLOTS, 1,
                               0, data::SWITCH_LIMIT)),
             in_record(numbers("items_obtained", FT::i8, REC(items_obtained), 0,
                               data::OBTAINED_ITEM_SLOTS, 1, -1, data::ITEM_COUNT - 1)),
             in_record(number("event_once", FT::u8, REC(event_once), 0, 0, 1)),
             in_record(numbers("shop_items", FT::i8, REC(shop_items), 0, data::SHOP_ITEM_SLOTS, 1,
                               -1, data::ITEM_COUNT - 1)),
             in_record(number("training_centre", FT::u8, REC(training_centre), 0, 0,
                              data::TRAINING_CENTRE_LIMIT)),
             in_record(number("clears_game", FT::u8, REC(clears_game), 0, 0, 1)),
             // Stored as column + 100 and row + 100; 0 (as the editor shows
             // 100) means no move.
             in_record(biased(numbers("teleport", FT::u8, REC(teleport_column), 0, 2, 1, 0,
                                      data::MAP_COORDINATE_LIMIT),
                              -100)),
         }});
    // Each property is an array of its own, so the strides differ: item 3 has its name 63 bytes
    // into the names, its picture 6 bytes into the pictures and its price 12 bytes into the
    // prices.
    g.push_back({"items",
                 KeyStyle::number,
                 data::ITEM_COUNT,
                 "number",
                 {
                     text("name", 21, 20, DEF(item_names), 21),
                     number("picture", FT::i16, DEF(item_picture), 2, 0, data::PICTURE_COUNT - 1),
                     number("price", FT::i32, DEF(item_price), 4, 0, BIG),
                     number("value", FT::i32, DEF(item_value), 4, 0, BIG),
                 }});
    g.push_back(
        {"enemies",
         KeyStyle::number,
         data::ENEMY_KIND_COUNT,
         "kind",
         {
             text("name", 21, 20, DEF(enemy_names), 21),
             number("strength", FT::i32, DEF(enemy_strength), 4, 0, BIG),
             number("agility", FT::i32, DEF(enemy_agility), 4, 0, BIG),
             number("defence", FT::i32, DEF(enemy_defence), 4, 0, BIG),
             number("stamina", FT::i32, DEF(enemy_stamina), 4, 0, BIG),
             number("count", FT::i16, DEF(enemy_count), 2, 0, data::ENEMY_INSTANCE_COUNT),
             number("moves", FT::u8, DEF(enemy_moves), 1, 0, 1),
             number("money", FT::i32, DEF(enemy_money), 4, 0, BIG),
             number("respawns", FT::u8, DEF(enemy_respawns), 1, 0, 1),
             number("picks_fights", FT::u8, DEF(enemy_picks_fights), 1, 0, 1),
             number("switch_on_defeat", FT::u8, DEF(enemy_switch_on_defeat), 1, 0,
                    data::SWITCH_LIMIT),
             number("switch_on_talk", FT::u8, DEF(enemy_switch_on_talk), 1, 0, data::SWITCH_LIMIT),
             biased(number("drop_item", FT::u8, DEF(enemy_drop_item), 1, -1, data::ITEM_COUNT - 1),
                    -1),
             text("talk", 60, 58, DEF(enemy_talk), 4 * 60, data::ENEMY_TALK_LINES),
         }});
    // Unlike the enemy kinds, placements are stored as whole records of five bytes, one byte per
    // field: the row of placement 2 is at 2 * 5 + 2 = 12. For alive and spare, 0 is the only value
    // in range.
    g.push_back(
        {"enemy_placements",
         KeyStyle::number,
         data::ENEMY_INSTANCE_COUNT,
         "index",
         {
             biased(number("kind", FT::u8, DEF(enemy_placements) + 0, 5, -1,
                           data::ENEMY_KIND_COUNT - 1),
                    -1),
             number("column", FT::u8, DEF(enemy_placements) + 1, 5, 0, data::MAP_COORDINATE_LIMIT),
             number("row", FT::u8, DEF(enemy_placements) + 2, 5, 0, data::MAP_COORDINATE_LIMIT),
             number("alive", FT::u8, DEF(enemy_placements) + 3, 5, 0, 0),
             number("spare", FT::u8, DEF(enemy_placements) + 4, 5, 0, 0),
         }});
    // One entry for each pair of centre and subject, in a single row. The five values of an entry
    // take 20 bytes together, so the fee of entry 3 lies at 3 * 20 + 16 = 76.
    g.push_back({"training_subjects",
                 KeyStyle::centre_subject,
                 data::TRAINING_CENTRE_COUNT * data::TRAINING_SUBJECT_COUNT,
                 nullptr,
                 {
                     text("name", 21, 20, DEF(training_subject_names), 21),
                     number("strength", FT::i32, DEF(training_values) + 0, 20, 0, BIG),
                     number("agility", FT::i32, DEF(training_values) + 4, 20, 0, BIG),
                     number("defence", FT::i32, DEF(training_values) + 8, 20, 0, BIG),
                     number("stamina_limit", FT::i32, DEF(training_values) + 12, 20, 0, BIG),
                     number("fee", FT::i32, DEF(training_values) + 16, 20, 0, BIG),
                 }});
    return g;
}

#undef DEF
#undef REC

} // namespace

// The table is built on the first call and lives until the program ends, so references to its
// groups and fields stay valid.
const std::vector<Group>& game_groups() {
    static const std::vector<Group> groups = build();
    return groups;
}

// A name that no group has gives the first group, "game", and no error, so the caller must pass a
// name exactly as build() spells it.
const Group& game_group(const char* name) {
    for (const Group& g : game_groups())
        if (std::strcmp(g.name, name) == 0) return g;
    return game_groups().front();
}

} // namespace tool
