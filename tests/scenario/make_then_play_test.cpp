// The whole product in one run: a game made in make mode (two path cells,
// one of them named), saved, and then played on.
#include "play_game.h"

namespace {

using namespace play_scenario;

TEST(MakeThenPlay, AMapMadeInTheEditorIsWalkedInPlay) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    const std::string keys =
        // make mode: map editor, cells (1,1) and (2,1) become paths, the second is named 집
        "<Down><Enter><wait 300><Enter><wait 200><Space><Right><Space><Tab>wlq<Enter><F10>"
        // save (entry 10), leave (entry 11)
        "<wait 200><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Enter>"
        "<wait 200><Down><Enter><wait 200>"
        // play: past the title screen, then east (동)
        "<Up><Enter><wait 3000><Enter><wait 300>ehd<Enter><wait 300><shot play.png>";
    ProgramRun r = run_headless(keys, {"--seed", "1", "--transcript", "t.txt"});
    ASSERT_EQ(r.status, 0) << r.err;

    EXPECT_NE(read_file("t.txt").find("[ 집 ] 입니다."), std::string::npos);
    const std::string dat = read_file(data::DATA_FILE_NAME);
    ASSERT_EQ(dat.size(), sizeof data::data_image);
    std::memcpy(&data::data_image, dat.data(), dat.size());
    data::load_definitions();
    EXPECT_EQ(data::definitions.map_cells[0], 1);
    EXPECT_EQ(data::definitions.map_cells[1], 1);
    EXPECT_EQ(data::definitions.place_names[1].view(), jo("집"));
    // The backup holds the file as it was before the edit.
    const std::string bak = read_file("glimmore.bak");
    ASSERT_EQ(bak.size(), dat.size());
    std::memcpy(&data::data_image, bak.data(), bak.size());
    data::load_definitions();
    EXPECT_EQ(data::definitions.map_cells[1], 0);
    // The compass shows the way back west in green.
    const Shot s = read_shot("play.png");
    ASSERT_FALSE(s.pixels.empty());
    int green = 0;
    for (int y = 410; y < 480; ++y)
        for (int x = 0; x < 75; ++x) green += s.at(x, y) == 10;
    EXPECT_GT(green, 20);
}

} // namespace
