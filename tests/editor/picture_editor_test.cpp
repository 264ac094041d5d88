// The item picture editor: drawing with the cursor, colour keys, filling,
// replacing colours, scrolling, loading and saving slots, the screen, and
// the data file written on leaving.
#include <cctype>
#include <cstring>

#include "editor/editor_screens.h"
#include "editor/picture_editor.h"
#include "pictures/item_picture.h"
#include "screen_run.h"

namespace {

using namespace editor_test;
using editor::picture_editor;
using editor::PictureEditorState;
using pictures::WorkingPicture;

// Bundles one scripted run with the picture and editor state decoded from the bytes in run.extra,
// so a test can check pixels, cursor and stored slots after the screen has gone.
struct PictureRun {
    ScreenRun run;
    WorkingPicture picture{};
    PictureEditorState state{};

    // Counts pixels of any colour but 0, so a cell painted in colour 0 looks the same as one left
    // untouched.
    int painted() const {
        int n = 0;
        for (uint8_t p : picture.pixels) n += p != 0;
        return n;
    }
    int at(int x, int y) const { return pictures::pixel_at(picture, x, y); }
    // Takes a slot number from 0, while the screen counts from 1: slot(59) is "Item Num:60". It
    // reads the image copied after the run, which is empty unless the screen returned.
    const uint8_t* slot(int n) const {
        return &run.image[data::PICTURE_BLOCK * data::BLOCK_SIZE + n * data::PICTURE_BYTES];
    }
};

class PictureEditor : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        std::memset(&data::place_buffer, 0, sizeof data::place_buffer); // new places copy it
        default_data_file();
        // Puts cursor, colour, drawing mode and chooser position back to their defaults, because
        // this global outlives a visit and would otherwise carry over from another test.
        picture_editor = {};
    }
    // The same numbering as PictureRun::slot, but in the live data image, for planting slot
    // contents before a run.
    static uint8_t* slot(int n) { return data::picture_bytes(data::data_image, n).data(); }

    // The editor run `visits` times on the script.
    static PictureRun edit(std::string_view keys, int visits = 1) {
        PictureRun r;
        r.run = run_screen(
            keys,
            [visits] {
                // All visits share one key script, so each <F10> ends a visit and the keys after
                // it go to the next one.
                for (int i = 0; i < visits; ++i) editor::run_picture_editor();
            },
            [] { return bytes_of(pictures::working_picture) + bytes_of(picture_editor); });
        EXPECT_TRUE(r.run.outcome.returned) << keys;
        r.picture = from_bytes<WorkingPicture>(r.run.extra);
        // The state's bytes follow the picture's, in the order in which the lambda above joined
        // them; the two must change together.
        r.state = from_bytes<PictureEditorState>(r.run.extra.substr(sizeof(WorkingPicture)));
        return r;
    }
};

// A cell's square on the grid and its pixel in the 1:1 preview.
int grid_colour(const Shot& s, int x, int y) {
    // Cells are 8 pixels wide and the grid begins at 16, so 20 is the middle of cell 0, clear of
    // the grid lines and the cursor frame. Cell (29, 29) is read at (252, 252).
    return s.at(20 + 8 * x, 20 + 8 * y);
}
int preview_colour(const Shot& s, int x, int y) {
    return s.at(282 + x, 18 + y);
}

TEST_F(PictureEditor, ContinuousDrawingPaintsTheStartCellAndEveryCellReached) {
    // The first Enter paints cell 0 and five moves paint cells 1 to 5. The second Enter ends the
    // drawing, so the sixth move reaches cell 6 without painting it.
    const PictureRun r = edit("<Enter><Right><Right><Right><Right><Right><Enter><Right>"
                              "<shot s.png><F10>");
    EXPECT_EQ(r.painted(), 6);
    const Shot s = read_shot("s.png");
    for (int x = 0; x <= 6; ++x) {
        const int colour = x <= 5 ? 15 : 0;
        EXPECT_EQ(r.at(x, 0), colour) << x;
        EXPECT_EQ(grid_colour(s, x, 0), colour) << x;
        EXPECT_EQ(preview_colour(s, x, 0), colour) << x;
    }
    EXPECT_EQ(r.state.pic_x, 6);
    EXPECT_EQ(s.at(16 + 8 * 6, 20), 13) << "the cursor frame, light magenta";
    EXPECT_EQ(r.run.outcome.edit_changed, 1);
}

// Reads the left edge of cell (0, 0), which is light magenta when the cursor stands there without
// drawing.
TEST_F(PictureEditor, TheCursorFrameIsYellowWhileDrawingContinuously) {
    const PictureRun r = edit("<Enter><shot s.png><F10>");
    EXPECT_EQ(read_shot("s.png").at(16, 20), 14);
}

TEST_F(PictureEditor, TheCursorWrapsAtEveryEdge) {
    PictureRun r = edit("<Up><Left><F10>");
    EXPECT_EQ(r.state.pic_x, 29);
    EXPECT_EQ(r.state.pic_y, 29);
    // Places the second run at the far corner explicitly. From 29, Down gives row 0, and two
    // Rights give column 0 and then 1.
    picture_editor.pic_x = picture_editor.pic_y = 29;
    r = edit("<Down><Right><Right><F10>");
    EXPECT_EQ(r.state.pic_x, 1);
    EXPECT_EQ(r.state.pic_y, 0);
}

TEST_F(PictureEditor, ColourKeysInEitherCaseChooseThePaletteInOrder) {
    const char keys[] = "1234QWERASDFZXCV";
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(editor::colour_of_key(keys[c]), c);
        EXPECT_EQ(editor::colour_of_key(std::tolower(keys[c])), c);
    }
    // 'Q' + 256 has the low byte of a valid key, so it would pass as colour 4 if the code were cut
    // to a byte before the lookup.
    for (int k : {int{'5'}, int{'T'}, int{'g'}, int{' '}, 0, int{input::KEY_F1}, 'Q' + 256})
        EXPECT_EQ(editor::colour_of_key(k), -1) << k;

    const PictureRun r = edit("q <Right>E <shot s.png><F10>");
    EXPECT_EQ(r.at(0, 0), 4);
    EXPECT_EQ(r.at(1, 0), 6);
    EXPECT_EQ(r.state.colour, 6);
    EXPECT_EQ(read_shot("s.png").at(410, 100), 6) << "the swatch";
}

TEST_F(PictureEditor, DeleteFillsOnlyWhenEnterFollows) {
    // D chooses colour 10 and x would choose 13. The key after DEL is used up as the answer, so
    // the colour stays 10 and nothing is filled.
    PictureRun r = edit("D<Del>x<F10>");
    EXPECT_EQ(r.painted(), 0);
    EXPECT_EQ(r.state.colour, 10) << "the key after DEL is not taken as a colour";
    r = edit("D<Del><Enter><shot s.png><F10>");
    // The whole picture, 30 by 30 cells.
    EXPECT_EQ(r.painted(), 900);
    EXPECT_EQ(grid_colour(read_shot("s.png"), 29, 29), 10);
}

TEST_F(PictureEditor, TabReplacesOneColourByAnother) {
    // Non-colour keys are passed over at both questions.
    const PictureRun r = edit("2 <Right>3 <Tab>p2<F1>C<shot s.png><F10>");
    EXPECT_EQ(r.at(0, 0), 14);
    EXPECT_EQ(r.at(1, 0), 2);
    EXPECT_EQ(r.painted(), 2);
    EXPECT_EQ(grid_colour(read_shot("s.png"), 0, 0), 14);
    EXPECT_TRUE(r.run.outcome.shows(">>변경시킬 색은?(1234,QWER,ASDF,ZXCV 또는 ESC)    "));
}

TEST_F(PictureEditor, EscapeAbandonsTheReplacementAtEitherQuestion) {
    for (const char* keys : {"2 <Tab><Esc><F10>", "2 <Tab>2<Esc><F10>"}) {
        const PictureRun r = edit(keys);
        EXPECT_EQ(r.at(0, 0), 1) << keys;
    }
}

TEST_F(PictureEditor, CtrlArrowsScrollThePictureRoundWithATone) {
    struct Case {
        const char* key;
        int x, y; // where the pixel painted at (0, 0) goes
    } cases[] = {{"<Ctrl+Up>", 0, 29},
                 {"<Ctrl+Down>", 0, 1},
                 {"<Ctrl+Left>", 29, 0},
                 {"<Ctrl+Right>", 1, 0}};
    for (const Case& c : cases) {
        const PictureRun r = edit(std::string(" ") + c.key + "<shot s.png><F10>");
        EXPECT_EQ(r.painted(), 1) << c.key;
        EXPECT_EQ(r.at(c.x, c.y), 15) << c.key;
        EXPECT_EQ(grid_colour(read_shot("s.png"), c.x, c.y), 15) << c.key;
        // One shift sounds a single tone and then silences it.
        EXPECT_EQ(r.run.outcome.sounds, (std::vector<std::string>{"100", "off"})) << c.key;
    }
}

TEST_F(PictureEditor, ASavedPictureComesBackAfterLoadingAnotherAndReachesTheFile) {
    // Two pixels share a byte, so 0x99 makes every pixel of slot 22 colour 9. Had the last load
    // failed, 900 painted pixels would remain instead of 1.
    std::memset(slot(21), 0x99, data::PICTURE_BYTES);
    // Paint (0, 0), save into slot 2 (row 0, column 1), load slot 22 (row 1,
    // column 1); leave; come back and load slot 2.
    PictureRun r = edit("<F2><Right><Enter> <F2><Enter><F1><Down><Enter><F10>"
                        "<F1><Up><Enter><F10>",
                        2);
    EXPECT_EQ(r.at(0, 0), 15);
    EXPECT_EQ(r.painted(), 1);
    // The high half of a byte is the left pixel: 15 at (0, 0) and 0 at (1, 0) give 0xF0.
    EXPECT_EQ(r.slot(1)[0], 0xF0);
    EXPECT_EQ(r.slot(1)[1], 0x00);
    EXPECT_EQ(r.state.slot_col, 1);
    EXPECT_EQ(r.state.slot_row, 0);

    const std::string f = dir.read(data::DATA_FILE_NAME);
    ASSERT_EQ(f.size(), data::DATA_FILE_SIZE);
    const size_t at = data::PICTURE_BLOCK * data::BLOCK_SIZE + data::PICTURE_BYTES;
    EXPECT_EQ(static_cast<uint8_t>(f[at]), 0xF0) << "leaving writes the file";
}

TEST_F(PictureEditor, SavingRedrawsTheThumbnailAndMarksTheSlotUsedLast) {
    // From slot 1, Left wraps to column 19 and Up wraps to row 2, so the slot is 2 * 20 + 19 + 1 =
    // 60.
    const PictureRun r = edit("V <F2><Left><Up><shot choose.png><Enter><shot s.png><F10>");
    // Slot 60: row 2, column 19.
    const Shot choose = read_shot("choose.png"), s = read_shot("s.png");
    // Thumbnails stand 31 pixels apart from (8, 300). The frame takes the first pixel, so picture
    // pixel (0, 0) lies one to the right and one down.
    EXPECT_EQ(choose.at(8 + 31 * 19, 300 + 31 * 2 + 10), 13) << "the chosen slot's frame";
    EXPECT_EQ(choose.at(8 + 31 * 19 + 1, 300 + 31 * 2 + 1), 0) << "not yet saved";
    EXPECT_EQ(s.at(8 + 31 * 19 + 1, 300 + 31 * 2 + 1), 15) << "the new thumbnail";
    EXPECT_EQ(s.at(8 + 31 * 19, 300 + 31 * 2 + 10), 7) << "the slot used last";
    EXPECT_EQ(s.at(8, 310), 8) << "slot 1's frame";
    EXPECT_EQ(r.slot(59)[0], 0xF0);
    EXPECT_TRUE(r.run.outcome.shows(" Item Num:60 "));
    EXPECT_TRUE(r.run.outcome.shows(" Item Num: 1 "));
}

TEST_F(PictureEditor, EscapeInTheChooserLoadsAndSavesNothing) {
    // With slot 1 filled with colour 1, an unwanted save would turn its first byte into 0xF0.
    std::memset(slot(0), 0x11, data::PICTURE_BYTES);
    const PictureRun r = edit(" <F2><Esc><F1><Left><Esc><F10>");
    EXPECT_EQ(r.slot(0)[0], 0x11);
    EXPECT_EQ(r.painted(), 1);
    // Esc gives up the load but keeps the move already made in the chooser.
    EXPECT_EQ(r.state.slot_col, 19) << "the columns wrap";
}

TEST_F(PictureEditor, EveryVisitStartsFromAnEmptyPictureWithTheRestKept) {
    // The first visit paints two cells in colour 7 and leaves; the second leaves at once, so an
    // empty picture shows that entering clears it.
    const PictureRun r = edit("R<Enter><Down><F10><F10>", 2);
    EXPECT_EQ(r.painted(), 0);
    EXPECT_EQ(r.state.colour, 7);
    EXPECT_EQ(r.state.pic_y, 1);
}

TEST_F(PictureEditor, TheScreenShowsGridPalettePreviewThumbnailsAndHelp) {
    slot(59)[0] = 0xC0;     // thumbnail 60: (0, 0) light red
    // A row takes 15 bytes for its 30 pixels, so byte 45 begins row 3, and its low half is the
    // pixel at x = 1.
    slot(0)[15 * 3] = 0x0A; // thumbnail 1: (1, 3) light green
    const PictureRun r = edit("<shot s.png><F10>");
    const Shot s = read_shot("s.png");
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_EQ(s.at(40, 20), 8) << "grid";
    // The grid's right border is at 16 + 8 * 30 = 256; the next column is already outside.
    EXPECT_EQ(s.at(256, 250), 8);
    EXPECT_EQ(s.at(257, 250), 0);
    EXPECT_EQ(s.at(16, 20), 13) << "the cursor frame";
    EXPECT_EQ(s.at(400, 80), 15) << "swatch frame";
    EXPECT_EQ(s.at(410, 100), 15) << "swatch in the current colour";
    for (int p = 0; p < 16; ++p) {
        // The palette has four boxes to a row, 48 by 32 pixels each. Colour 6 has its corner at
        // (528, 48) and is read at (558, 68).
        const int x = 432 + 48 * (p % 4), y = 16 + 32 * (p / 4);
        EXPECT_EQ(s.at(x + 20, y), 15) << p;
        EXPECT_EQ(s.at(x + 30, y + 20), p) << p;
    }
    EXPECT_EQ(s.at(280, 30), 8) << "preview frame";
    EXPECT_EQ(s.at(9 + 31 * 19, 301 + 31 * 2), 12) << "thumbnail 60";
    EXPECT_EQ(s.at(9 + 1, 301 + 3), 10) << "thumbnail 1";
    EXPECT_EQ(s.at(9, 301 + 3), 0);
    EXPECT_EQ(s.at(300, 420), 15);
    EXPECT_EQ(s.at(300, 459), 15);
    EXPECT_EQ(s.at(0, 470), 15);
    EXPECT_EQ(s.at(0, 479), 7);
    EXPECT_EQ(s.at(300, 0), 3);
    EXPECT_EQ(s.at(300, 419), 8);
    EXPECT_EQ(s.at(300, 458), 0);
    EXPECT_EQ(s.at(630, 450), 7) << "help bar";
    const Outcome& o = r.run.outcome;
    EXPECT_TRUE(o.shows(">>현재 아이템 편집모드입니다                      "));
    EXPECT_TRUE(
        o.shows("F1-->읽기,F2-->저장,스페이스-->점찍기,DEL-->초기화,엔터-->연속그리기 ON/OFF"));
    EXPECT_TRUE(o.shows("Ctrl+방향-->옮김, 색지정-->1234,QWER,ASDF,ZXCV, 탭-->색변경, F10-->종료"));
    EXPECT_TRUE(
        o.shows("GLIMMORE/ITEM EDITOR  GLIMMORE/아이템편집기  GLIMMORE: the GLIMMORE authors"));
}

} // namespace
