// diff: the changed fields by name with old and new value; status 1 when
// the files differ.
#include <memory>

#include "common/johab.h"
#include "data/definition_area.h"
#include "data/edit_password.h"
#include "support/test_dir.h"
#include "tool/game_diff.h"
#include "tool_fixture.h"

using namespace tool_test;
using namespace common::literals;

namespace {

// Checks how two games are compared. Small JSON texts are imported into Image objects, or existing
// images are copied and altered. tool::diff_games then turns a pair into changes with a path, an
// old value and a new value, which the tests compare as text. The last test goes through run_tool
// on real files instead, because exit status and differences in file length exist only there.
data::DefinitionArea& definitions_of(Image& image) {
    return *reinterpret_cast<data::DefinitionArea*>(image.blocks[0]);
}

// Imports into a zeroed Image on the heap. Warnings go to a local list that is dropped, so a value
// that only draws a warning does not fail a test here.
std::unique_ptr<Image> game(const std::string& json) {
    auto image = std::make_unique<Image>();
    tool::Warnings w;
    tool::import_game(tool::parse_json(json), *image, w);
    return image;
}

TEST(Diff, ChangedFieldsByNameWithOldAndNewValue) {
    const auto a = game(R"({"items": [{"number": 3, "name": "칼", "price": 10}],
        "places": [{"column": 3, "row": 5, "talk": ["안녕"]}], "map": ["...................."],
        "enemies": [{"kind": 2, "money": 1}, {"kind": 10, "money": 1}]})");
    const auto b = game(R"({"items": [{"number": 3, "name": "칼", "price": 12}],
        "places": [{"column": 3, "row": 5, "talk": ["안녕", "또 봐"]}], "map": ["..#................."],
        "enemies": [{"kind": 2, "money": 2}, {"kind": 10, "money": 2}]})");
    const auto changes = tool::diff_games(*a, *b);
    // Joining the changes into one string lets a single comparison check their number, order and
    // wording.
    std::string lines;
    for (const auto& c : changes)
        lines += c.path + ": " + c.old_value + " -> " + c.new_value + "\n";
    // Entries are ordered by number, not as text: enemies[2] comes before enemies[10]. The map
    // string is indexed from 0 but the path counts from 1, so the '#' at index 2 of the first row
    // is map[3,1].
    EXPECT_EQ(lines, "enemies[2].money: 1 -> 2\n"
                     "enemies[10].money: 1 -> 2\n"
                     "items[3].price: 10 -> 12\n"
                     "map[3,1]: path -> wall\n"
                     "places[3,5].talk[1]: (default) -> \"또 봐\"\n");
}

std::string lines_of(const std::vector<tool::FieldChange>& changes) {
    std::string lines;
    for (const auto& c : changes)
        lines += c.path + ": " + c.old_value + " -> " + c.new_value + "\n";
    return lines;
}

TEST(Diff, EnemyPlacementsAreNamedByTheirIndex) {
    const auto a = game(R"({"enemies": [{"kind": 0, "count": 2}],
        "enemy_placements": [{"index": 0, "kind": 0, "column": 1, "row": 1}]})");
    const auto b = game(R"({"enemies": [{"kind": 0, "count": 2}],
        "enemy_placements": [{"index": 0, "kind": 0, "column": 1, "row": 1},
                             {"index": 1, "kind": 0, "column": 5, "row": 1}]})");
    // Placement 1 is absent from the first game, so its old values read (default). Its kind is
    // listed although the new value is 0: an added entry differs from an absent one even there.
    EXPECT_EQ(lines_of(tool::diff_games(*a, *b)), "enemy_placements[1].column: (default) -> 5\n"
                                                  "enemy_placements[1].kind: (default) -> 0\n"
                                                  "enemy_placements[1].row: (default) -> 1\n");
}

// Whatever byte differs, something is told: here one byte at a time over a
// game with two placements of one kind (the second's column, 23596, once
// went unseen) and over random files.
TEST(Diff, NoDifferingByteGoesUntold) {
    const auto placed = game(R"({"enemies": [{"kind": 0, "count": 2}],
        "enemy_placements": [{"index": 0, "kind": 0, "column": 1, "row": 1},
                             {"index": 1, "kind": 0, "column": 5, "row": 1}]})");
    // Includes both ends of the file, 0 and 191999, and the first bytes of blocks 1 and 2, at
    // 32000 and 64000.
    const size_t offsets[] = {23590, 23596, 23597, 0,     100,   8500,
                              27051, 27700, 32000, 64000, 96500, 191999};
    // Seed 0 stands for the game with placements; only 1 and 2 reach random_image.
    for (const uint32_t seed : {0u, 1u, 2u}) {
        const auto base = seed == 0 ? std::make_unique<Image>(*placed) : random_image(seed);
        for (const size_t at : offsets) {
            // A fresh copy per offset keeps exactly one byte different. XOR with a nonzero value
            // changes the byte whatever it held.
            auto changed = std::make_unique<Image>(*base);
            (&changed->blocks[0][0])[at] ^= 0x5A;
            EXPECT_FALSE(tool::diff_games(*base, *changed).empty())
                << "seed " << seed << ", byte " << at;
        }
    }
}

TEST(Diff, PasswordChangeIsToldButNeverShown) {
    auto a = game(R"({"game": {"edit_password": 4321}})");
    auto b = std::make_unique<Image>(*a);
    data::mix_password(definitions_of(*b).password_words, 4321); // the same, mixed anew
    // The stored words now differ although the password does not, so one change is still expected,
    // with a note that it is the same.
    auto changes = tool::diff_games(*a, *b);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].path, "game.edit_password");
    EXPECT_NE(changes[0].new_value.find("the same"), std::string::npos);
    data::mix_password(definitions_of(*b).password_words, 1111);
    changes = tool::diff_games(*a, *b);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].new_value.find("1111"), std::string::npos);
    EXPECT_EQ(changes[0].old_value.find("4321"), std::string::npos);
}

TEST(Diff, ExitStatusSaysWhetherTheyDiffer) {
    TestDir dir;
    const auto a = game(R"({"hero": {"name": "가"}})");
    const auto b = game(R"({"hero": {"name": "나"}})");
    dir.write("a.dat", std::string(reinterpret_cast<const char*>(a.get()), sizeof *a));
    dir.write("b.dat", std::string(reinterpret_cast<const char*>(b.get()), sizeof *b));
    ToolRun r = run_tool({"diff", "a.dat", "b.dat"});
    EXPECT_EQ(r.status, tool::EXIT_DIFFERENT);
    EXPECT_EQ(r.out, "hero.name: \"가\" -> \"나\"\n");
    // A file compared with itself gives status 0 and prints nothing.
    r = run_tool({"diff", "a.dat", "a.dat"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // A short file reads as the whole one with zeros after it, yet differs.
    const std::string whole = dir.read("a.dat");
    // Counts back to just after the last nonzero byte. Only zeros are cut, so filling up with
    // zeros restores the same game and the size is the one difference left.
    size_t used = whole.size();
    while (used > 0 && whole[used - 1] == 0) --used;
    dir.write("short.dat", whole.substr(0, used));
    r = run_tool({"diff", "a.dat", "short.dat"});
    EXPECT_EQ(r.status, tool::EXIT_DIFFERENT);
    EXPECT_EQ(r.out, "file size: 192000 bytes -> " + std::to_string(used) + " bytes\n");
    // Both files have 192001 bytes and agree in the first 192000, so neither a field nor the size
    // can tell them apart; only the extra byte does.
    dir.write("long.dat", whole + "x");
    dir.write("long2.dat", whole + "y");
    r = run_tool({"diff", "long.dat", "long2.dat"});
    EXPECT_EQ(r.status, tool::EXIT_DIFFERENT);
    EXPECT_NE(r.out.find("bytes past 192000"), std::string::npos) << r.out;
}

} // namespace
