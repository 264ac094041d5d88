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

// The definitions lie at the start of the first block; writes through the reference change the
// image.
data::DefinitionArea& definitions_of(Image& image) {
    return *reinterpret_cast<data::DefinitionArea*>(image.blocks[0]);
}

// The JSON may be partial, so each test spells out just the fields it compares.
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
    // Kinds 2 and 10 both change to pin the order: 2 must come before 10, though as text "10"
    // sorts first.
    const auto b = game(R"({"items": [{"number": 3, "name": "칼", "price": 12}],
        "places": [{"column": 3, "row": 5, "talk": ["안녕", "또 봐"]}], "map": ["..#................."],
        "enemies": [{"kind": 2, "money": 2}, {"kind": 10, "money": 2}]})");
    const auto changes = tool::diff_games(*a, *b);
    std::string lines;
    for (const auto& c : changes)
        lines += c.path + ": " + c.old_value + " -> " + c.new_value + "\n";
    // Map and place cells count from 1, so the third character of the first row is map[3,1], while
    // talk lines count from 0, so the added second line is talk[1].
    EXPECT_EQ(lines, "enemies[2].money: 1 -> 2\n"
                     "enemies[10].money: 1 -> 2\n"
                     "items[3].price: 10 -> 12\n"
                     "map[3,1]: path -> wall\n"
                     "places[3,5].talk[1]: (default) -> \"또 봐\"\n");
}

// Mixing the same password again gives other stored words. The diff must report that change yet
// say the password is the same, and for a really changed one neither number may appear in the
// values.
TEST(Diff, PasswordChangeIsToldButNeverShown) {
    auto a = game(R"({"game": {"edit_password": 4321}})");
    auto b = std::make_unique<Image>(*a);
    data::mix_password(definitions_of(*b).password_words, 4321); // the same, mixed anew
    auto changes = tool::diff_games(*a, *b);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].path, "game.edit_password");
    EXPECT_NE(changes[0].new_value.find("the same"), std::string::npos);
    // Now the password itself differs from the 4321 in the first image.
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
    // The image's memory is written out as it stands, because its layout is that of the data file.
    dir.write("a.dat", std::string(reinterpret_cast<const char*>(a.get()), sizeof *a));
    dir.write("b.dat", std::string(reinterpret_cast<const char*>(b.get()), sizeof *b));
    ToolRun r = run_tool({"diff", "a.dat", "b.dat"});
    EXPECT_EQ(r.status, tool::EXIT_DIFFERENT);
    EXPECT_EQ(r.out, "hero.name: \"가\" -> \"나\"\n");
    // The same file on both sides gives status 0 and prints nothing.
    r = run_tool({"diff", "a.dat", "a.dat"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

} // namespace
