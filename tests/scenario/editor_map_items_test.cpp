// Make-mode scenarios of the map, item and enemy editors: the program run
// headless from the main menu over a prepared data file, the screens edited
// by keys, the definitions saved from the editor menu, and the file read back.
#include <cstring>
#include <string>
#include <vector>

#include "play_game.h"

namespace {

using namespace play_scenario;

// Make mode from the main menu, the editor menu's entry, the keys of the
// screen; then the menu's save (entry 10, counted from the entry chosen).
std::string make(int entry, const std::string& keys) {
    std::string s = "<Down><Enter>";
    for (int i = 0; i < entry; ++i) s += "<Down>";
    s += "<Enter>" + keys;
    for (int i = entry; i < 10; ++i) s += "<Down>";
    return s + "<Enter>";
}

class EditorScenario : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr); }

    Played run(const std::string& keys) {
        Played p;
        p.run = run_headless(keys, {"--transcript", "transcript.txt"});
        p.transcript = read_file("transcript.txt");
        return p;
    }
    // The definitions as the program saved them.
    static data::DefinitionArea saved() {
        data::DefinitionArea d{};
        const std::string file = read_file(data::DATA_FILE_NAME);
        EXPECT_EQ(file.size(), 192000u);
        if (file.size() >= sizeof d) std::memcpy(&d, file.data(), sizeof d);
        return d;
    }

    TestDir dir;
};

TEST_F(EditorScenario, MapEditsReachTheDataFile) {
    GameFile g;
    g.defs().enemy_placements[1] = {0, 5, 5, 0, 0};
    g.write();
    // To the far corner (the cursor stops there), make it a path, name it;
    // place record 3, then record 1 at the top of the list; take record 2 off.
    const std::string keys = "<Up><Left>" + repeat("<Right>", 22) + repeat("<Down>", 22) +
                             "<Space><Tab>rk<Enter><F1><PgUp><PgUp><PgUp><PgUp><F1>"
                             "<shot map.png><Del><F10>";
    const Played p = run(make(0, keys));
    ASSERT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.transcript.find("MAPNUM:  1   X: 1   Y: 1   [벽]"), std::string::npos);
    EXPECT_NE(p.transcript.find("MAPNUM:400   X:20   Y:20   [벽]"), std::string::npos);
    EXPECT_NE(p.transcript.find("MAPNUM:400   X:20   Y:20   [길]"), std::string::npos);

    const Shot s = read_shot("map.png");
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_EQ(s.at(288, 293), 15); // the cursor frame around the corner cell
    EXPECT_EQ(s.at(298, 293), 15);
    EXPECT_EQ(s.at(293, 293), 10); // which is a path now
    EXPECT_EQ(s.at(283, 283), 4);  // its neighbour still a wall

    const data::DefinitionArea d = saved();
    EXPECT_EQ(d.map_cells[399], 1);
    EXPECT_EQ(d.map_cells[398], 0);
    EXPECT_EQ(d.place_names[399].view(), jo("가"));
    const uint8_t expected[][2] = {{20, 20}, {0, 0}, {20, 20}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.enemy_placements[k].column, expected[k][0]) << k;
        EXPECT_EQ(d.enemy_placements[k].row, expected[k][1]) << k;
    }
}

TEST_F(EditorScenario, F2ListsTheEnemiesOfTheCellOnePerF1) {
    GameFile g;
    g.defs().enemy_names[0].assign(jo("늑대"));
    g.defs().enemy_names[1].assign(jo("곰"));
    g.defs().enemy_placements[3] = {1, 1, 1, 0, 0};
    g.defs().enemy_placements[5] = {0, 1, 1, 0, 0}; // no kind: not listed
    g.defs().enemy_placements[7] = {2, 1, 1, 0, 0};
    g.defs().enemy_placements[8] = {2, 2, 1, 0, 0}; // another cell
    g.write();
    // Esc after the first stops the listing; then all of them with F1, and
    // F1 after the end keeps waiting until another key.
    const Played p = run(make(0, "<F2><Esc><F2><F1><F1><F1><F1><shot wait.png>x<F10>"));
    ASSERT_EQ(p.run.status, 0) << p.run.err;
    const std::string first = "  4:" + std::string(16, ' ') + "늑대\n";
    const std::string second = "  8:" + std::string(18, ' ') + "곰\n";
    const size_t a = p.transcript.find(first);
    ASSERT_NE(a, std::string::npos) << p.transcript;
    const size_t b = p.transcript.find(first, a + 1);
    ASSERT_NE(b, std::string::npos);
    EXPECT_EQ(p.transcript.find("<더이상 없음>"), p.transcript.find("<더이상 없음>", b));
    EXPECT_EQ(p.transcript.find(second), p.transcript.find(second, b)); // only once, after b
    EXPECT_LT(b, p.transcript.find(second));
    EXPECT_LT(p.transcript.find(second), p.transcript.find("<더이상 없음>"));
    EXPECT_EQ(count_of(p.transcript, "  6:"), 0u);
    EXPECT_EQ(count_of(p.transcript, "  9:"), 0u);
    // the listing stays on the screen, dark grey
    const Shot s = read_shot("wait.png");
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_EQ(s.at(8 * 74, 16 * 23 + 8), 8);
}

TEST_F(EditorScenario, ItemEditsReachTheDataFile) {
    GameFile g;
    auto& d0 = g.defs();
    d0.item_picture[13] = 5;
    d0.item_names[13].assign("old");
    d0.item_price[13] = 7;
    d0.item_value[13] = 8;
    d0.item_picture[0] = 55;
    d0.item_picture[1] = 3;
    d0.item_names[1].assign("keep");
    g.write();
    const std::string keys =
        // category 1, slot 3: picture 5 + 2 + 10, a new name, price, increase kept
        "<Down>3<Right><Right><Down><shot pic.png><Enter>rk<Enter>123<Enter><Enter>"
        // category 0, slot 0: Esc keeps picture 55, yet name, price and increase follow
        "<Up>0<Down><Right><Esc><Enter>999999999<Enter>-4<Enter>"
        // slot 1: Up and Left stop at the first picture; an empty name
        "1<Up><Left><Enter><Ctrl+y><Enter>x<Enter>0<Enter>"
        "<Esc>";
    const Played p = run(make(1, keys));
    ASSERT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.transcript.find("<< 먹을거 --> 배부름 >>"), std::string::npos);
    EXPECT_NE(p.transcript.find("<-[18]"), std::string::npos);
    EXPECT_NE(p.transcript.find("<-[60]"), std::string::npos);
    EXPECT_NE(p.transcript.find("이름:                  old,  가격:        7,  증가치:        8 "),
              std::string::npos);

    const Shot s = read_shot("pic.png");
    ASSERT_FALSE(s.pixels.empty());
    int yellow = 0; // the mark at slot 3, in the cell of column 2, row 14
    for (int y = 16 * 13; y < 16 * 14; ++y)
        for (int x = 8; x < 16; ++x) yellow += s.at(x, y) == 14;
    EXPECT_GT(yellow, 4);
    EXPECT_EQ(s.at(160, 39), 0); // the picture's cleared square
    EXPECT_EQ(s.at(190, 69), 0);

    const data::DefinitionArea d = saved();
    EXPECT_EQ(d.item_picture[13].get(), 17);
    EXPECT_EQ(d.item_names[13].view(), jo("가"));
    EXPECT_EQ(d.item_price[13].get(), 123);
    EXPECT_EQ(d.item_value[13].get(), 8);
    EXPECT_EQ(d.item_picture[0].get(), 55);
    EXPECT_EQ(d.item_price[0].get(), 99999999);
    EXPECT_EQ(d.item_value[0].get(), 0);
    EXPECT_EQ(d.item_picture[1].get(), 0);
    EXPECT_EQ(d.item_names[1].view(), "");
    EXPECT_EQ(d.item_price[1].get(), 0);
}

// The keys of the enemy form: the name, the eleven numbers in their order,
// the keys of the item list, the four talk lines (empty: Enter only).
std::string enemy_form(const std::string& name, const std::vector<std::string>& numbers,
                       const std::string& list_keys, const std::string& talk) {
    std::string s = name + "<Enter>";
    for (const auto& n : numbers) s += n + "<Enter>";
    return s + list_keys + talk + "<Enter><Enter><Enter><Enter>";
}

TEST_F(EditorScenario, EnemyEditsAndTheRenumberingReachTheDataFile) {
    GameFile g;
    auto& d0 = g.defs();
    d0.enemy_names[0].assign("A");
    d0.enemy_names[1].assign("B");
    d0.enemy_count[0] = 2;
    d0.enemy_count[1] = 398; // all records taken
    d0.enemy_drop_item[0] = 9;
    d0.item_names[2].assign("gem");
    d0.enemy_placements[399] = {2, 3, 4, 0, 0};
    g.write();
    const std::vector<std::string> first = {"12345", "999999999", "",  "",    "5", "7",
                                            "50",    "",          "1", "150", "-3"};
    const std::vector<std::string> second = {"", "", "", "", "1", "", "", "", "", "", ""};
    // Kind 0: its count cannot grow past the 2 it has; then lowered to 1.
    const std::string keys = "0" + enemy_form("rk", first, "<Down><Down><Enter>", "wk") +
                             "<shot form.png>6<Down><Down><Up><Up>0" +
                             enemy_form("", second, "<Esc>", "") + "<Esc><shot born.png>x";
    const Played p = run(make(2, keys));
    ASSERT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.transcript.find("제거시 증가아이템: gem                 "), std::string::npos);
    // the count cut to what the records leave, then lowered
    const size_t cut = p.transcript.find("사람수:   2");
    ASSERT_NE(cut, std::string::npos);
    EXPECT_NE(p.transcript.find("사람수:   1", cut), std::string::npos);
    EXPECT_NE(p.transcript.find("399:" + std::string(19, ' ') + "B 398명째 탄생함"),
              std::string::npos);

    const data::DefinitionArea d = saved();
    EXPECT_EQ(d.enemy_names[0].view(), jo("가"));
    EXPECT_EQ(d.enemy_strength[0].get(), 12345);
    EXPECT_EQ(d.enemy_agility[0].get(), 99999999);
    EXPECT_EQ(d.enemy_count[0].get(), 1);
    EXPECT_EQ(d.enemy_moves[0], 1);
    EXPECT_EQ(d.enemy_money[0].get(), 50);
    EXPECT_EQ(d.enemy_respawns[0], 0);
    EXPECT_EQ(d.enemy_picks_fights[0], 1);
    EXPECT_EQ(d.enemy_switch_on_defeat[0], 99);
    EXPECT_EQ(d.enemy_switch_on_talk[0], 0);
    EXPECT_EQ(d.enemy_drop_item[0], 3); // item 2, kept by the Esc of the second visit
    EXPECT_EQ(d.enemy_talk[0][0].view(), jo("자"));
    // Kind 0 has one record now: every record of kind 1 moved one place up.
    EXPECT_EQ(d.enemy_placements[0].kind, 1);
    EXPECT_EQ(d.enemy_placements[1].kind, 2);
    EXPECT_EQ(d.enemy_placements[398].kind, 2);
    EXPECT_EQ(d.enemy_placements[399].kind, 0);
    EXPECT_EQ(d.enemy_placements[399].column, 3); // free, but where it was
    EXPECT_EQ(d.enemy_placements[399].row, 4);
}

} // namespace
