// Make mode from the main menu: an event and its condition edited on a map
// cell reach "glimmore.dat" through the editor menu's save.
#include "data/data_image.h"
#include "play_game.h"

namespace {

using namespace play_scenario;

int32_t le32_at(const std::string& file, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(file[at + i]);
    return static_cast<int32_t>(v);
}

class EditorEvents : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr); }
    TestDir dir;
};

constexpr char MAKE[] = "<Down><Enter>"; // main menu: make
constexpr char MAP_EVENTS[] = "<Down><Down><Down><Enter>";
// On the map: cell (1, 0); its menu: the money condition 300, then the event
// editor: money gain 250, ESC, the extra key; leave the cell and the map.
constexpr char EDIT_CELL[] = "<Right><Enter>"
                             "<Enter>300<Enter>"
                             "<Down><Down><Down><Down><Enter><Down><Enter>250<Enter><Esc><Space>"
                             "<Down><Enter><Esc>";

TEST_F(EditorEvents, AnEventEditedOnACellIsSavedByTheMenu) {
    // Back on the editor menu at entry 3: save (entry 10), then leave (11).
    ProgramRun r = run_headless(std::string(MAKE) + MAP_EVENTS + EDIT_CELL +
                                "<Down><Down><Down><Down><Down><Down><Down><Enter>"
                                "<Down><Enter><shot main.png>");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string file = read_file(data::DATA_FILE_NAME);
    ASSERT_EQ(file.size(), data::DATA_FILE_SIZE);
    const auto at = data::place_location(1);
    const size_t place = at->block * data::BLOCK_SIZE + at->offset;
    EXPECT_EQ(le32_at(file, place + offsetof(data::PlaceRecord, gain_money)), 250);
    EXPECT_EQ(le32_at(file, offsetof(data::DefinitionArea, place_need_money) + 4), 300);
    EXPECT_EQ(le32_at(file, offsetof(data::DefinitionArea, place_need_money)), 0);
    EXPECT_EQ(read_shot("main.png").at(202, 215), 9) << "back on the main menu";
}

TEST_F(EditorEvents, LeavingWithoutSavingKeepsTheFileAsItWas) {
    // Leave (entry 11) and take the second answer.
    ProgramRun r = run_headless(std::string(MAKE) + MAP_EVENTS + EDIT_CELL +
                                "<Down><Down><Down><Down><Down><Down><Down><Down><Enter>"
                                "<Down><Enter>");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string file = read_file(data::DATA_FILE_NAME);
    ASSERT_EQ(file.size(), data::DATA_FILE_SIZE);
    EXPECT_EQ(file, read_file(data::BACKUP_FILE_NAME));
}

} // namespace
