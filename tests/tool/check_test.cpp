// The checker over small games built here, each with one defect, and a sound
// one that gives no finding.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "data/data_image.h"
#include "support/test_dir.h"
#include "tool/check_findings.h"
#include "tool/game_json.h"
#include "tool/json_file.h"
#include "tool_fixture.h"

namespace {

using tool::Json;

// (1,1) 마을 -> (2,1) 샘터 (the key, once) -> (3,1) 성문 (needs the key,
// blocks) -> (4,1) 보물방 (clears); (1,2) 뒷길 is a side path for the
// defects that must not stand in the way.
Json sound_game() {
    return tool::parse_json(R"({
      "format": "glimmore-game", "format_version": 1,
      "game": {"game_title": "점검", "ending_lines": ["끝"]},
      "hero": {"name": "나", "strength": 5, "agility": 5, "defence": 5, "stamina_limit": 30,
               "money": 20, "start": [1, 1]},
      "map": ["....################", ".###################", "####################",
              "####################", "####################", "####################",
              "####################", "####################", "####################",
              "####################", "####################", "####################",
              "####################", "####################", "####################",
              "####################", "####################", "####################",
              "####################", "####################"],
      "places": [
        {"column": 1, "row": 1, "name": "마을"},
        {"column": 2, "row": 1, "name": "샘터", "event_once": 1, "items_obtained": [55],
         "gain_money": 10, "talk": ["열쇠를 주웠다."]},
        {"column": 3, "row": 1, "name": "성문", "need_items": [55], "blocks_passage": 1},
        {"column": 4, "row": 1, "name": "보물방", "talk": ["이겼다!"], "clears_game": 1},
        {"column": 1, "row": 2, "name": "뒷길", "talk": ["바람이 분다."]}
      ],
      "items": [{"number": 10, "name": "빵", "price": 5, "value": 30},
                {"number": 55, "name": "열쇠"}],
      "enemies": [{"kind": 0, "name": "박쥐", "strength": 1, "agility": 1, "defence": 1,
                   "stamina": 3, "count": 1}],
      "enemy_placements": [{"index": 0, "kind": 0, "column": 1, "row": 2}]
    })");
}

Json& place(Json& g, int column, int row) {
    for (Json& p : g["places"])
        if (p["column"] == column && p["row"] == row) return p;
    g["places"].push_back({{"column", column}, {"row", row}});
    return g["places"].back();
}

void open_cell(Json& g, int column, int row) {
    g["map"][row - 1].get_ref<std::string&>()[static_cast<size_t>(column - 1)] = '.';
}

std::unique_ptr<data::DataImage> build(const Json& g) {
    auto image = std::make_unique<data::DataImage>();
    tool::Warnings warnings;
    tool::import_game(g, *image, warnings);
    return image;
}

std::multiset<std::string> kinds_of(const data::DataImage& image) {
    std::multiset<std::string> kinds;
    for (const tool::Finding& f : tool::check_game(image)) kinds.insert(f.kind);
    return kinds;
}

struct Case {
    const char* name;
    std::function<void(Json&)> defect;
    std::multiset<std::string> kinds;
};

TEST(Check, EachDefectGivesItsFinding) {
    const Case cases[] = {
        {"sound", [](Json&) {}, {}},
        {"a named path cut off",
         [](Json& g) {
             open_cell(g, 10, 10);
             place(g, 10, 10)["name"] = "섬";
         },
         {"unreachable-place"}},
        {"an event behind walls",
         [](Json& g) { place(g, 12, 12)["talk"] = Json::array({"아무도 못 온다."}); },
         {"unreachable-event"}},
        {"an item nothing gives",
         [](Json& g) {
             g["items"].push_back({{"number", 56}, {"name", "은칼"}});
             place(g, 1, 2)["need_items"] = Json::array({56});
         },
         {"item-never-given"}},
        {"a switch nothing turns on",
         [](Json& g) { place(g, 1, 2)["need_switch"] = 7; },
         {"switch-never-on"}},
        {"more money than the game gives",
         [](Json& g) { place(g, 1, 2)["need_money"] = 31; },
         {"money-never-enough"}},
        {"a teleport into a wall",
         [](Json& g) {
             place(g, 1, 2)["teleport"] = Json::array({20, 20});
         },
         {"teleport-into-wall"}},
        {"a teleport onto itself",
         [](Json& g) {
             place(g, 1, 2)["teleport"] = Json::array({1, 2});
         },
         {"teleport-to-itself"}},
        {"a shop of items that do not exist",
         [](Json& g) {
             Json& p = place(g, 1, 2);
             p["trigger"] = 1;
             p["shop_items"] = Json::array({33});
         },
         {"shop-item-missing", "shop-empty"}},
        {"a shop opened on arrival",
         [](Json& g) { place(g, 1, 2)["shop_items"] = {10}; },
         {"shop-never-opens"}},
        {"a training centre with no subjects",
         [](Json& g) {
             Json& p = place(g, 1, 2);
             p["trigger"] = 1;
             p["training_centre"] = 1;
         },
         {"training-empty"}},
        {"an enemy in a wall",
         [](Json& g) { g["enemy_placements"][0]["column"] = 9; },
         {"enemy-on-wall"}},
        {"no clear", [](Json& g) { place(g, 4, 1)["clears_game"] = 0; }, {"no-clear"}},
        {"the clear behind a switch nothing turns on",
         [](Json& g) { place(g, 3, 1)["need_switch"] = 9; },
         {"switch-never-on", "unreachable-place", "unreachable-event", "clear-unreachable"}},
        {"an author word another command's word overrides",
         [](Json& g) { g["command_words"]["east"] = "상황"; },
         {"word-shadowed"}},
        {"an author word hiding a built-in word",
         [](Json& g) { g["command_words"]["look"] = "동"; },
         {"word-shadows-builtin"}},
    };
    for (const Case& c : cases) {
        Json g = sound_game();
        c.defect(g);
        const auto image = build(g);
        EXPECT_EQ(kinds_of(*image), c.kinds) << c.name;
    }
}

// Defects the import refuses to write, made in the bytes.
TEST(Check, DefectsOnlyRawBytesCanHold) {
    const Json g = sound_game();
    auto image = build(g);
    auto& defs = *reinterpret_cast<data::DefinitionArea*>(&image->blocks[0][0]);
    auto off_map = std::make_unique<data::DataImage>(*image);
    reinterpret_cast<data::DefinitionArea*>(&off_map->blocks[0][0])->enemy_placements[0].column =
        25;
    EXPECT_EQ(kinds_of(*off_map), (std::multiset<std::string>{"enemy-off-map"}));

    defs.place_names[20].bytes[0] = static_cast<char>(0xFF); // (1,2): a lead byte, no trail
    defs.place_names[20].bytes[1] = 0;
    EXPECT_EQ(kinds_of(*image), (std::multiset<std::string>{"text-not-johab"}));
}

void write_image(const data::DataImage& image, const char* name) {
    const tool_test::Bytes b = tool_test::bytes_of(image);
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

TEST(Check, OneLineAFindingAndTheStatusSaysWhetherAPlayerIsStopped) {
    TestDir dir;
    Json side = sound_game();
    place(side, 1, 2)["need_switch"] = 7;
    write_image(*build(side), "side.dat");
    Json stuck = sound_game();
    place(stuck, 4, 1)["clears_game"] = 0;
    write_image(*build(stuck), "stuck.dat");
    write_image(*build(sound_game()), "sound.dat");

    const auto sound = tool_test::run_tool({"check", "sound.dat"});
    EXPECT_EQ(sound.status, 0) << sound.err;
    EXPECT_EQ(sound.out, "");
    const auto minor = tool_test::run_tool({"check", "side.dat"});
    EXPECT_EQ(minor.status, 0) << "a side place's condition stops nobody";
    EXPECT_EQ(minor.out.rfind("switch-never-on\t(1,2)\t뒷길\t", 0), 0u) << minor.out;
    EXPECT_EQ(std::count(minor.out.begin(), minor.out.end(), '\n'), 1);
    const auto stopped = tool_test::run_tool({"check", "stuck.dat"});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.out.rfind("no-clear\t-\t-\t", 0), 0u) << stopped.out;
    EXPECT_EQ(tool_test::run_tool({"check", "missing.dat"}).status, 2);
}

} // namespace
