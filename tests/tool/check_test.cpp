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
    // Columns and rows count from 1 here. The open cells are (1,1) to (4,1) and (1,2). Money adds
    // up to 30, 20 at the start and 10 once from the spring, which is the limit the need_money
    // cases below are measured against.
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

// Gives the entry for a cell, adding a bare one when the game has none there. The result points
// into the places array, so a later call that adds a place can move the array and leave an earlier
// reference dangling.
Json& place(Json& g, int column, int row) {
    for (Json& p : g["places"])
        if (p["column"] == column && p["row"] == row) return p;
    g["places"].push_back({{"column", column}, {"row", row}});
    return g["places"].back();
}

// The map is an array of row strings indexed from 0, so (10,10) is character 9 of string 9. The
// cell must lie on the map.
void open_cell(Json& g, int column, int row) {
    g["map"][row - 1].get_ref<std::string&>()[static_cast<size_t>(column - 1)] = '.';
}

// Runs the game through the real import, so the checker sees the same image a built game would
// have. Import warnings are dropped.
std::unique_ptr<data::DataImage> build(const Json& g) {
    auto image = std::make_unique<data::DataImage>();
    tool::Warnings warnings;
    tool::import_game(g, *image, warnings);
    return image;
}

// A multiset ignores the order of the findings but keeps repeats, so a kind found twice must be
// listed twice in a case. Order is tested separately below.
std::multiset<std::string> kinds_of(const data::DataImage& image) {
    std::multiset<std::string> kinds;
    for (const tool::Finding& f : tool::check_game(image)) kinds.insert(f.kind);
    return kinds;
}

// Moves the key to the side path behind a price, so a need that cannot be met also shuts the gate
// and the treasure room behind it. The most a player can gather is 20 + 5 + 2 = 27, half of 5
// being rounded down.
void bread_sold(Json& g, int need) {
    g["enemies"][0]["money"] = 5;
    g["enemies"][0]["drop_item"] = 10;
    Json& shop = place(g, 2, 1);
    // Assigning a whole new object drops the spring's money, key and talk; setting single fields
    // would leave its 10 in the total.
    shop = {{"column", 2}, {"row", 1}, {"name", "가게"}, {"shop_items", {10}}, {"trigger", 1}};
    Json& side = place(g, 1, 2);
    side["need_money"] = need;
    side["items_obtained"] = {55};
    side["event_once"] = 1;
}

// One change to the sound game and the complete set of kinds it must give, side effects included.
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
             // The cell must be opened first, or the finding would be place-on-wall. The place has
             // a name but no event, which makes it an unreachable-place; the talk in the next case
             // makes that one an unreachable-event.
             open_cell(g, 10, 10);
             place(g, 10, 10)["name"] = "섬";
         },
         {"unreachable-place"}},
        {"an event behind walls",
         [](Json& g) {
             open_cell(g, 12, 12);
             place(g, 12, 12)["talk"] = Json::array({"아무도 못 온다."});
         },
         {"unreachable-event"}},
        {"an event in a wall",
         [](Json& g) { place(g, 12, 12)["talk"] = Json::array({"벽 속의 말."}); },
         {"event-on-wall"}},
        {"a named place in a wall",
         [](Json& g) { place(g, 10, 10)["name"] = "벽방"; },
         {"place-on-wall"}},
        {"the start in a wall with no way out",
         [](Json& g) {
             // All the cells around (20,20) are wall, so nothing can be reached. The village and
             // the gate have no event of their own and count as the two places; the spring, the
             // treasure room and the side path are the three events.
             g["hero"]["start"] = Json::array({20, 20});
         },
         {"start-on-wall", "unreachable-place", "unreachable-place", "unreachable-event",
          "unreachable-event", "unreachable-event", "clear-unreachable"}},
        {"an item nothing gives",
         [](Json& g) {
             // The item is defined with a name, so the one thing wrong is that nothing gives it.
             // The side path does not block, so no unreachable finding follows.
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
        // A start of no money is 1: with the 10 of the spring, 11.
        {"a start with no money has 1",
         [](Json& g) {
             g["hero"]["money"] = 0;
             place(g, 1, 2)["need_money"] = 11;
         },
         {}},
        // 20 to start, 10 once, 5 from the one bat, whose bread no shop takes.
        {"an enemy's drop that cannot be sold gives no money",
         [](Json& g) {
             g["enemies"][0]["money"] = 5;
             g["enemies"][0]["drop_item"] = 10;
             // The total is 35, so 36 is one short. Were the bread wrongly counted at half its
             // price, the total would be 37 and the finding would disappear.
             place(g, 1, 2)["need_money"] = 36;
         },
         {"money-never-enough"}},
        // The same bread sold where a shop lists it (the spring, the key now
        // on the side path): 20, 5 from the bat and half of 5 for its bread.
        {"a drop sold at a shop, just enough", [](Json& g) { bread_sold(g, 27); }, {}},
        {"a drop sold at a shop, one short",
         [](Json& g) { bread_sold(g, 28); },
         {"money-never-enough", "unreachable-place", "unreachable-event", "clear-unreachable"}},
        // Buying at a price below zero pays, and what is bought can be
        // thrown away and bought again; so does a fee below zero.
        {"a shop that pays for what it sells",
         [](Json& g) {
             g["items"][0]["price"] = -5;
             Json& village = place(g, 1, 1);
             village["trigger"] = 1;
             village["shop_items"] = {10};
             // Far more than the fixed sums of this game, so the case passes only if the checker
             // counts the purchase as income that can be repeated.
             place(g, 4, 1)["need_money"] = 100000;
         },
         {}},
        {"a training centre that pays",
         [](Json& g) {
             // The outer braces make an array holding one subject object. Centre A is the one a
             // place selects with training_centre 1.
             g["training_subjects"] = {
                 {{"centre", "A"}, {"subject", 0}, {"name", "검술"}, {"fee", -1}}};
             Json& village = place(g, 1, 1);
             village["trigger"] = 1;
             village["training_centre"] = 1;
             place(g, 4, 1)["need_money"] = 100000;
         },
         {}},
        {"a shop at its prices",
         [](Json& g) {
             Json& village = place(g, 1, 1);
             village["trigger"] = 1;
             village["shop_items"] = {10};
             // The treasure room does not block, so its cell stays reachable and gives no
             // unreachable-event; what is lost is the clear, whose condition cannot be met.
             place(g, 4, 1)["need_money"] = 100000;
         },
         {"money-never-enough", "clear-unreachable"}},
        {"an event giving an item with no name",
         [](Json& g) { place(g, 1, 2)["items_obtained"] = Json::array({33}); },
         {"event-item-missing"}},
        {"an enemy dropping an item with no name",
         [](Json& g) { g["enemies"][0]["drop_item"] = 33; },
         {"drop-item-missing"}},
        {"a placement the enemy counts do not give",
         [](Json& g) {
             // Kind 0 has a count of 1, which covers index 0 alone, so a second placement of that
             // kind has no count behind it.
             g["enemy_placements"].push_back(
                 {{"index", 1}, {"kind", 0}, {"column", 1}, {"row", 2}});
         },
         {"placement-kind-mismatch"}},
        // Counted but not placed: the kinds they get stay off the map.
        {"more enemies counted than placed", [](Json& g) { g["enemies"][0]["count"] = 3; }, {}},
        {"a teleport onto an arrival event",
         [](Json& g) {
             // The spring has no trigger, so its event belongs to arriving there.
             place(g, 1, 2)["teleport"] = Json::array({2, 1});
         },
         {"teleport-skips-arrival"}},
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
             // With the trigger set the shop can open, which keeps shop-never-opens out of the
             // result. Its one item does not exist, so the shop is also empty and two findings are
             // due.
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
        // Each case starts from a fresh game, so defects do not add up from one case to the next.
        Json g = sound_game();
        c.defect(g);
        const auto image = build(g);
        // The whole sets are compared, so an extra finding fails the case just as a missing one
        // does.
        EXPECT_EQ(kinds_of(*image), c.kinds) << c.name;
        // Sentences, with the particle each word takes.
        for (const tool::Finding& f : tool::check_game(*image))
            for (const char* both : {"을(를)", "이(가)", "은(는)", "(으)로"})
                EXPECT_EQ(f.problem.find(both), std::string::npos) << c.name << ": " << f.problem;
    }
}

// A cause comes before what it keeps out of reach, and those lines name it.
TEST(Check, RootCausesComeFirstAndAreNamed) {
    Json g = sound_game();
    place(g, 3, 1)["need_switch"] = 9;
    const auto found = tool::check_game(*build(g));
    // Stops the test before found[0] is read from an empty list; the cause and at least two
    // consequences are expected.
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(found[0].kind, "switch-never-on");
    EXPECT_EQ(found[0].problem, "조건에 필요한 스위치 9번을 켜는 사건도 적도 없습니다.");
    for (size_t i = 1; i < found.size(); ++i) {
        // Lines of other kinds, such as clear-unreachable, are not required to name the gate.
        if (found[i].kind.rfind("unreachable-", 0) != 0) continue;
        EXPECT_NE(found[i].problem.find("(3,1) 성문의 조건(스위치 9번)을 채울 수 없기 때문입니다."),
                  std::string::npos)
            << found[i].problem;
    }

    // Two conditions at once: each is named where it alone is the cause.
    g = sound_game();
    place(g, 3, 1)["need_money"] = 1000;
    g["items"].push_back({{"number", 56}, {"name", "은칼"}});
    place(g, 1, 2)["need_items"] = Json::array({56});
    // Blocking is what turns the unmet condition into an unreachable cell; without it the side
    // path could still be entered.
    place(g, 1, 2)["blocks_passage"] = 1;
    std::string text;
    for (const tool::Finding& f : tool::check_game(*build(g)))
        text += tool::format_finding(f) + "\n";
    // A missing cause makes find return npos, the largest value, so the comparison fails then too.
    // The closing hyphen in the search keeps clear-unreachable from matching.
    EXPECT_LT(text.find("money-never-enough"), text.find("unreachable-"));
    EXPECT_LT(text.find("item-never-given"), text.find("unreachable-"));
    EXPECT_NE(text.find("조건에 필요한 아이템 '은칼'을 주는"), std::string::npos) << text;
    EXPECT_NE(text.find("조건에 필요한 돈 1000은 게임에서 모을 수 있는 돈 30보다"),
              std::string::npos)
        << text;
    // The gate also needs the key, but the spring gives that, so the reason names the money alone.
    EXPECT_NE(
        text.find("unreachable-event\t(4,1)\t보물방\t시작 칸에서 이곳에 갈 수 없어 사건이 한 번도 "
                  "일어나지 않습니다. (3,1) 성문의 조건(돈 1000)을 채울 수 없기 때문입니다."),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("unreachable-event\t(1,2)\t뒷길\t시작 칸에서 이곳에 갈 수 없어 사건이 한 번도 "
                  "일어나지 않습니다. (1,2) 뒷길의 조건(아이템 '은칼')을 채울 수 없기 때문입니다."),
        std::string::npos)
        << text;
}

// A place behind two conditions at once names both, and not a third that
// stands apart.
TEST(Check, APlaceBehindTwoConditionsNamesBoth) {
    Json g = sound_game();
    place(g, 3, 1)["need_switch"] = 9;
    place(g, 4, 1)["need_switch"] = 8;
    place(g, 4, 1)["blocks_passage"] = 1;
    // This condition lies off the way to the treasure room and does not block, so it must not
    // appear among that room's reasons.
    place(g, 1, 2)["need_switch"] = 7;
    std::string text;
    for (const tool::Finding& f : tool::check_game(*build(g)))
        text += tool::format_finding(f) + "\n";
    const size_t at = text.find("unreachable-event\t(4,1)");
    ASSERT_NE(at, std::string::npos) << text;
    // Cuts out the one finding, whose end is the newline added in the loop above. The switch 7
    // check needs this, since that switch may be named in a finding of its own elsewhere in the
    // text.
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(line.find(" (3,1) 성문의 조건(스위치 9번), (4,1) 보물방의 조건(스위치 8번)을 채울 수 "
                        "없기 때문입니다."),
              std::string::npos)
        << line;
    EXPECT_EQ(line.find("스위치 7번"), std::string::npos) << line;
}

// Defects the import refuses to write, made in the bytes.
TEST(Check, DefectsOnlyRawBytesCanHold) {
    const Json g = sound_game();
    auto image = build(g);
    // A view straight into the image's first block: what is written through defs changes the image
    // itself.
    auto& defs = *reinterpret_cast<data::DefinitionArea*>(&image->blocks[0][0]);
    // The copy is taken before the name is damaged below, so each image carries one defect.
    auto off_map = std::make_unique<data::DataImage>(*image);
    reinterpret_cast<data::DefinitionArea*>(&off_map->blocks[0][0])->enemy_placements[0].column =
        25;
    EXPECT_EQ(kinds_of(*off_map), (std::multiset<std::string>{"enemy-off-map"}));

    // Names are stored by column + 20 * row counted from 0, so the JSON cell (1,2) is 0 + 20 * 1 =
    // 20.
    defs.place_names[20].bytes[0] = static_cast<char>(0xFF); // (1,2): a lead byte, no trail
    defs.place_names[20].bytes[1] = 0;
    EXPECT_EQ(kinds_of(*image), (std::multiset<std::string>{"text-not-johab"}));
}

// Binary mode keeps newline bytes as they are on Windows. The temporary stream closes at the end
// of the statement, so the file is complete before the tool reads it.
void write_image(const data::DataImage& image, const char* name) {
    const tool_test::Bytes b = tool_test::bytes_of(image);
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

TEST(Check, OneLineAFindingAndTheStatusSaysWhetherAPlayerIsStopped) {
    // Makes a temporary folder the current one, so the bare file names below land there and are
    // removed with it.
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
    // A finding is one line of tab-separated fields: kind, cell, place name and problem. Searching
    // back from position 0 tests that the output starts with this text.
    EXPECT_EQ(minor.out.rfind("switch-never-on\t(1,2)\t뒷길\t", 0), 0u) << minor.out;
    EXPECT_EQ(std::count(minor.out.begin(), minor.out.end(), '\n'), 1);
    const auto stopped = tool_test::run_tool({"check", "stuck.dat"});
    EXPECT_EQ(stopped.status, 1);
    // A finding about the whole game has no cell or place, and dashes fill those two fields.
    EXPECT_EQ(stopped.out.rfind("no-clear\t-\t-\t", 0), 0u) << stopped.out;
    // A file that is not there gives 2, which keeps it apart from the 1 of a game that cannot be
    // finished.
    EXPECT_EQ(tool_test::run_tool({"check", "missing.dat"}).status, 2);
}

} // namespace
