// Make mode from the main menu: a picture saved into a slot in the item
// picture editor reaches "glimmore.dat" when the editor is left, even when
// make mode is then left without saving; nothing else does.
#include "data/data_image.h"
#include "play_game.h"

namespace {

using namespace play_scenario;

class EditorPictures : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr); }
    TestDir dir;
};

TEST_F(EditorPictures, LeavingThePictureEditorWritesTheSavedPicture) {
    // Make; entry 8; yellow at (0, 0) and (1, 0); save into slot 3; leave
    // the picture editor, then make mode by the second answer (no save).
    ProgramRun r = run_headless("<Down><Enter>"
                                "<Down><Down><Down><Down><Down><Down><Down><Down><Enter>"
                                "c <Right> <F2><Right><Right><Enter><shot editor.png><F10>"
                                "<Down><Down><Down><Enter><Down><Enter>");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string file = read_file(data::DATA_FILE_NAME);
    ASSERT_EQ(file.size(), data::DATA_FILE_SIZE);
    const size_t slot3 = data::PICTURE_BLOCK * data::BLOCK_SIZE + 2 * data::PICTURE_BYTES;
    EXPECT_EQ(static_cast<uint8_t>(file[slot3]), 0xEE);
    EXPECT_EQ(static_cast<uint8_t>(file[slot3 + 1]), 0x00);
    EXPECT_EQ(static_cast<uint8_t>(read_file(data::BACKUP_FILE_NAME)[slot3]), 0x00);

    const Shot s = read_shot("editor.png");
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_EQ(s.at(20, 20), 14) << "the painted cell";
    EXPECT_EQ(s.at(283, 18), 14) << "the preview";
    EXPECT_EQ(s.at(8 + 31 * 2 + 2, 301), 14) << "the thumbnail of slot 3";
    EXPECT_EQ(s.at(8 + 31 * 2, 310), 7) << "the slot used last";
}

TEST_F(EditorPictures, LeavingThePictureEditorWritesOnlyThePictures) {
    // An event edited first (cell (1, 0): money condition 300, money gain
    // 250), then a picture saved into slot 3, then make mode left unsaved.
    ProgramRun r = run_headless("<Down><Enter>"
                                "<Down><Down><Down><Enter>"
                                "<Right><Enter><Enter>300<Enter>"
                                "<Down><Down><Down><Down><Enter><Down><Enter>250<Enter><Esc><Space>"
                                "<Down><Enter><Esc>"
                                "<Down><Down><Down><Down><Down><Enter>"
                                "c <F2><Right><Right><Enter><F10>"
                                "<Down><Down><Down><Enter><Down><Enter>");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string file = read_file(data::DATA_FILE_NAME);
    std::string expected = read_file(data::BACKUP_FILE_NAME);
    ASSERT_EQ(file.size(), data::DATA_FILE_SIZE);
    ASSERT_EQ(expected.size(), data::DATA_FILE_SIZE);
    expected[data::PICTURE_BLOCK * data::BLOCK_SIZE + 2 * data::PICTURE_BYTES] = '\xE0';
    EXPECT_TRUE(file == expected) << "the picture, and not the event, is on disk";
}

} // namespace
