/*
 * Checks the save file layout by placing bytes at fixed offsets, reading them into play_state and
 * looking at the fields, then writing the state out again. play_state is global, so each test
 * loads or fills it before looking.
 */
#include "data/save_game_file.h"

#include "data/lookups.h"
#include "data_fixture.h"

namespace {

using namespace data;
using data_test::Bytes;
using data_test::InTempDir;
using data_test::read_bytes;
using data_test::write_bytes;

class SaveGameFile : public InTempDir {};

TEST_F(SaveGameFile, CraftedFileIsReadIntoTheRightFields) {
    // The file ends with 400 enemies of 5 bytes from offset 1178: 1178 + 2000 = 3178.
    Bytes f(3178, 0);
    data_test::put16(f, 0, 399);
    data_test::put32(f, 18, -7); // money
    data_test::put32(f, 26, 0x11223344);
    data_test::put32(f, 30, 100); // satiety
    data_test::put16(f, 34, 19);
    data_test::put16(f, 36, 19);
    data_test::put16(f, 38 + 2 * 59, 100); // item 59 held
    f[158 + 99] = 1;                       // switch 99
    data_test::put16(f, 258 + 2 * 399, 1); // event of place 399 done
    data_test::put16(f, 1058 + 2 * 59, 1); // item 59 equipped
    // Kind 29 is valid but column and row are both -1, so this enemy has a kind and no cell.
    const Bytes last_enemy{29, 0xFF, 0xFF, 1, 0};
    std::copy(last_enemy.begin(), last_enemy.end(), f.begin() + 1178 + 5 * 399);
    write_bytes("GAME.SAV", f);

    ASSERT_TRUE(read_play_state_file("GAME.SAV"));
    const PlayState& s = play_state;
    EXPECT_EQ(hero_place(s), 399);
    EXPECT_EQ(s.money.get(), -7);
    EXPECT_EQ(s.reserved_26.get(), 0x11223344);
    EXPECT_EQ(s.satiety.get(), 100);
    EXPECT_EQ(hero_cell(s), (Cell{19, 19}));
    EXPECT_EQ(s.item_count[59].get(), 100);
    EXPECT_TRUE(switch_on(s, 99));
    EXPECT_EQ(s.event_done[399].get(), 1);
    EXPECT_EQ(s.equipped[59].get(), 1);
    EXPECT_EQ(state_kind(s.enemies[399]), 29);
    EXPECT_EQ(state_cell(s.enemies[399]), std::nullopt);
    EXPECT_EQ(s.enemies[399].alive, 1);

    // The copy must match byte for byte, which also covers bytes that no check above looks at.
    ASSERT_TRUE(write_play_state_file("COPY.SAV"));
    EXPECT_EQ(read_bytes("COPY.SAV"), f);
}

TEST_F(SaveGameFile, ShortOrMissingFileLeavesTheRestAsItWas) {
    // The pattern shows which bytes a read touched: the 10-byte file counts as read, sets bytes 0
    // to 9 and leaves the rest at 0x5A.
    std::memset(&play_state, 0x5A, sizeof play_state);
    write_bytes("SHORT.SAV", Bytes(10, 0));
    ASSERT_TRUE(read_play_state_file("SHORT.SAV"));
    const auto* p = reinterpret_cast<const uint8_t*>(&play_state);
    for (size_t i = 0; i < sizeof play_state; ++i) ASSERT_EQ(p[i], i < 10 ? 0 : 0x5A) << i;
    EXPECT_FALSE(read_play_state_file("NONE.SAV"));
    EXPECT_EQ(p[0], 0);
}

} // namespace
