/*
 * Checks the functions that turn numbers stored in the game records into zero-based indices, cells
 * and names, and that answer with nullopt, a null pointer or empty text when a number is out of
 * range. Tests that need a record fill their own zeroed one, so they share no state and can run in
 * any order. The cases cluster around the limits because the records differ in base: some count
 * from 0, some from 1, and teleport cells from 101.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "data/data_image.h"
#include "data/lookups.h"

namespace {

using namespace data;

TEST(TextField, IsReadWithinItsSize) {
    DefinitionArea d{};
    // All 21 bytes are used, so only the size of the field can end the text; a read that ran on
    // into the B bytes set next would fail the comparison.
    std::memset(d.item_names[59].bytes, 'A', sizeof d.item_names[59].bytes); // no zero
    d.item_price[0] = 0x42424242; // the bytes that follow
    EXPECT_EQ(item_name(d, 59), std::string(21, 'A'));
    EXPECT_EQ(d.item_names[59].length(), 21u);

    std::memset(d.version_stamp.bytes, 'V', sizeof d.version_stamp.bytes);
    EXPECT_EQ(d.version_stamp.view().size(), 100u);
}

// A name field takes at most 20 bytes of text and a closing zero, and the cut never splits a
// two-byte character. With 19 x's and one such character the text has 21 bytes; cutting at 20
// would leave a lone lead byte, so 19 are stored. With 18 x's the character ends exactly at byte
// 20 and stays.
TEST(TextField, AssignCutsToWholeCharacters) {
    struct Case {
        std::string text;
        std::string stored;
    };
    const std::string hangul = "\x88\x61"; // one two-byte character
    const Case cases[] = {
        {"", ""},
        {"SWORD", "SWORD"},
        {std::string(20, 'x'), std::string(20, 'x')},
        {std::string(25, 'x'), std::string(20, 'x')},
        {std::string(19, 'x') + hangul, std::string(19, 'x')},
        {std::string(18, 'x') + hangul + "y", std::string(18, 'x') + hangul},
        {"ab\x88", "ab"}, // a lone lead byte at the end is dropped
    };
    for (const auto& c : cases) {
        NameField f;
        // Filled with Z first so that the zero checked below must come from assign and not from
        // fresh storage.
        std::memset(f.bytes, 'Z', sizeof f.bytes);
        f.assign(c.text);
        EXPECT_EQ(f.view(), c.stored) << c.text;
        EXPECT_EQ(f.bytes[c.stored.size()], 0);
    }
}

// An empty name or one with a leading space counts as absent. The byte 0x88 is negative where char
// is signed, so a signed comparison with a space would wrongly reject the two-byte name.
TEST(TextField, NamePresence) {
    EXPECT_FALSE(name_present(""));
    EXPECT_FALSE(name_present(" SWORD"));
    EXPECT_TRUE(name_present("SWORD"));
    EXPECT_TRUE(name_present("\x88\x61"));
}

// Every index read from a record is checked: out of range is absent.
TEST(Lookups, OutOfRangeIsAbsent) {
    DefinitionArea d{};
    d.item_names[3].assign("SWORD");
    d.item_names[4].assign(" hidden");
    d.item_picture[0] = 60;
    d.item_picture[1] = 59;
    // Here 0 means that no switch is needed, while 99 stands for switch 99 itself, with nothing
    // subtracted.
    d.place_need_switch[0] = 100;
    d.place_need_switch[1] = 99;
    // Drop items are stored one higher than the index, which leaves 0 to mean none: 60 gives item
    // 59 and 61 is absent.
    d.enemy_drop_item[0] = 61;
    d.enemy_drop_item[1] = 60;
    // Needed items are stored as plain indices, so 0 is item 0 and not an empty slot, unlike the
    // switch above.
    d.place_need_items[0][0] = -1;
    d.place_need_items[0][1] = 60;
    d.place_need_items[0][2] = 0;

    struct Case {
        const char* what;
        bool got;
        bool want;
    };
    // The lookups run while this table is built, so the records must be filled before it.
    const Case cases[] = {
        {"item -1", item_index(-1).has_value(), false},
        {"item 60", item_index(60).has_value(), false},
        {"item 59", item_index(59).has_value(), true},
        {"item table 60", at(d.item_price, 60) != nullptr, false},
        {"item table -1", at(d.item_price, -1) != nullptr, false},
        {"item name 60", !item_name(d, 60).empty(), false},
        {"item 3 exists", item_exists(d, 3), true},
        {"item with leading space", item_exists(d, 4), false},
        {"item empty", item_exists(d, 5), false},
        {"category of 60", item_category(60).has_value(), false},
        {"category of 59 is agility", item_category(59) == CATEGORY_AGILITY, true},
        {"kind 30", enemy_kind_index(30).has_value(), false},
        {"enemy name 30", !enemy_name(d, 30).empty(), false},
        {"talk line 4", !enemy_talk_line(d, 0, 4).empty(), false},
        {"talk kind 30", !enemy_talk_line(d, 30, 0).empty(), false},
        {"picture stored 60", item_picture_of(d, 0).has_value(), false},
        {"picture stored 59", item_picture_of(d, 1) == 59, true},
        {"picture of item 60", item_picture_of(d, 60).has_value(), false},
        {"switch 100", switch_index(100).has_value(), false},
        {"needed switch 100", needed_switch(d, 0).has_value(), false},
        {"needed switch 99", needed_switch(d, 1) == 99, true},
        {"needed switch 0 is none", needed_switch(d, 2).has_value(), false},
        {"needed switch place 400", needed_switch(d, 400).has_value(), false},
        {"needed item -1", needed_item(d, 0, 0).has_value(), false},
        {"needed item 60", needed_item(d, 0, 1).has_value(), false},
        {"needed item 0", needed_item(d, 0, 2) == 0, true},
        {"needed item slot 5", needed_item(d, 0, 5).has_value(), false},
        {"needed item place 400", needed_item(d, 400, 0).has_value(), false},
        {"drop item stored 61", drop_item_of(d, 0).has_value(), false},
        {"drop item stored 60", drop_item_of(d, 1) == 59, true},
        {"drop item stored 0", drop_item_of(d, 2).has_value(), false},
        {"training centre 2", training_value(d, 2, 0, TRAIN_FEE).has_value(), false},
        {"training subject 5", training_value(d, 0, 5, TRAIN_FEE).has_value(), false},
        {"training name centre -1", !training_subject_name(d, -1, 0).empty(), false},
        {"place 400", place_index(400).has_value(), false},
        {"place at column 20", place_at(20, 0).has_value(), false},
        {"place at row 20", place_at(0, 20).has_value(), false},
        {"place at 19,19", place_at(19, 19) == 399, true},
        {"cell of place -1", place_cell(-1).has_value(), false},
        {"cell of place 399", place_cell(399) == Cell{19, 19}, true},
        {"picture bytes 60", !picture_bytes(DataImage{}, 60).empty(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The same two bytes are read as a teleport target, a placement and a training centre, each with
// its own base. Teleport bytes hold 101 to 120, so 101, 120 gives Cell{0, 19}; placement bytes
// hold 1 to 20, so 2, 20 gives Cell{1, 19}; a centre byte of 1 or 2 gives 0 or 1. One byte out of
// range makes the whole cell absent, as 3, 21 does.
TEST(Lookups, StoredCellsAndCentres) {
    struct Case {
        uint8_t first, second;
        std::optional<Cell> teleport, placement;
        std::optional<int> centre; // from the first byte
    };
    const Case cases[] = {
        {0, 0, std::nullopt, std::nullopt, std::nullopt},
        {1, 1, std::nullopt, Cell{0, 0}, 0},
        {2, 20, std::nullopt, Cell{1, 19}, 1},
        {3, 21, std::nullopt, std::nullopt, std::nullopt},
        {100, 105, std::nullopt, std::nullopt, std::nullopt},
        {105, 100, std::nullopt, std::nullopt, std::nullopt},
        {101, 120, Cell{0, 19}, std::nullopt, std::nullopt},
        {121, 101, std::nullopt, std::nullopt, std::nullopt},
        {255, 255, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        PlaceRecord r{};
        r.teleport_column = c.first;
        r.teleport_row = c.second;
        r.training_centre = c.first;
        EXPECT_EQ(teleport_target(r), c.teleport) << int{c.first} << "," << int{c.second};
        EXPECT_EQ(training_centre_index(r), c.centre) << int{c.first};
        const EnemyPlacement p{1, c.first, c.second, 0, 0};
        EXPECT_EQ(placement_cell(p), c.placement) << int{c.first} << "," << int{c.second};
    }
}

// Placements store the kind from 1 and states store it from 0, so 30 is the last kind in one and
// out of range in the other.
TEST(Lookups, EnemiesAndHero) {
    EXPECT_EQ(placement_kind(EnemyPlacement{0, 1, 1, 0, 0}), std::nullopt);
    EXPECT_EQ(placement_kind(EnemyPlacement{31, 1, 1, 0, 0}), std::nullopt);
    EXPECT_EQ(placement_kind(EnemyPlacement{30, 1, 1, 0, 0}), 29);

    EXPECT_EQ(state_kind(EnemyState{-1, 0, 0, 1, 0}), std::nullopt);
    EXPECT_EQ(state_kind(EnemyState{30, 0, 0, 1, 0}), std::nullopt);
    EXPECT_EQ(state_cell(EnemyState{0, -1, 3, 1, 0}), std::nullopt);
    EXPECT_EQ(state_cell(EnemyState{0, 19, 20, 1, 0}), std::nullopt);
    EXPECT_EQ(state_cell(EnemyState{0, 19, 19, 1, 0}), (Cell{19, 19}));

    DefinitionArea d{};
    for (auto [col, row, want] :
         {std::tuple{1, 1, std::optional<Cell>{Cell{0, 0}}},
          std::tuple{0, 1, std::optional<Cell>{}}, std::tuple{21, 1, std::optional<Cell>{}},
          std::tuple{20, 20, std::optional<Cell>{Cell{19, 19}}}}) {
        // The start cell counts from 1, while hero_cell below takes the play state's column and
        // row as they are.
        d.hero_start_cell[0] = col;
        d.hero_start_cell[1] = row;
        EXPECT_EQ(hero_start(d), want) << col << "," << row;
    }

    PlayState s{};
    s.place = 65535;
    s.column = 20;
    EXPECT_EQ(hero_place(s), std::nullopt);
    EXPECT_EQ(hero_cell(s), std::nullopt);
    s.place = 399;
    s.column = 19;
    s.row = 19;
    EXPECT_EQ(hero_place(s), 399);
    EXPECT_EQ(hero_cell(s), (Cell{19, 19}));
}

TEST(Lookups, SwitchesOutOfRangeAreNeverOnAndNeverSet) {
    PlayState s{};
    set_switch(s, 100, true);
    set_switch(s, -1, true);
    const PlayState zero{};
    // Comparing the whole record catches a stray write: the switches lie between item_count and
    // event_done, so index -1 or 100 would land in one of those.
    EXPECT_EQ(std::memcmp(&s, &zero, sizeof s), 0);
    EXPECT_FALSE(switch_on(s, 100));
    set_switch(s, 99, true);
    EXPECT_TRUE(switch_on(s, 99));
    EXPECT_EQ(s.switches[99], 1);
    s.switches[5] = 2; // only 1 means on
    EXPECT_FALSE(switch_on(s, 5));
}

} // namespace
