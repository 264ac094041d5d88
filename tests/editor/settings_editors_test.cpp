/*
 * Drives the hero, command, title and training forms with scripted keys and checks the stored
 * values, the texts shown and some pixels. A test plants old values in data::definitions, runs the
 * form through run_on_script and reads the results from the definitions in the returned outcome.
 * The scripts depend on field order: each Enter finishes one field, so adding or moving a field
 * shifts every key after it. The row wiping test is the exception and calls its function directly,
 * without a script.
 */
#include "data/edit_password.h"
#include "editor/command_editor.h"
#include "editor/editor_hooks.h"
#include "editor/editor_screens.h"
#include "editor/hero_editor.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

using SettingsEditors = EditorTest;

// Mostly used with <Enter> to pass over n fields and keep what they hold.
std::string repeat(const std::string& keys, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += keys;
    return out;
}

TEST_F(SettingsEditors, TheHeroFormWalksEveryFieldOnceAndForcesEachIntoItsRange) {
    data::DefinitionArea& d = data::definitions;
    // The form warns about a start cell outside the map, so the stored one begins inside it.
    d.hero_start_cell[0] = 1;
    d.hero_start_cell[1] = 1;
    // The next two values lie outside their fields' ranges and are passed with a bare Enter, which
    // shows that a field is corrected even when nothing is typed. The form still shows -8 when it
    // opens.
    d.spare_numbers[1] = -8;
    d.game_speeds[4] = 12000;
    const std::string keys = "Hero<Enter>"                                   // name
                             "10<Enter>20<Enter>30<Enter>40<Enter>50<Enter>" // stats
                             "3<Enter>4<Enter>"                              // start cell
                             "5<Enter>6<Enter>7<Enter>8<Enter><Enter>"       // speeds
                             "123456789<Enter><Enter>-5<Enter>"              // spare numbers
                             "v2<Enter>"                                     // version
                             "77<Enter>"                                     // password
                             "<Space>";
    const Outcome o = run_on_script(keys, [] { editor::run_hero_editor(); });
    ASSERT_TRUE(o.returned);
    const data::DefinitionArea& r = o.definitions;
    EXPECT_EQ(r.hero_name.view(), "Hero");
    const int32_t stats[] = {10, 20, 30, 40, 50};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.hero_start_stats[i].get(), stats[i]) << i;
    EXPECT_EQ(r.hero_start_cell[0].get(), 3);
    EXPECT_EQ(r.hero_start_cell[1].get(), 4);
    const int16_t speeds[] = {5, 6, 7, 8, 9999}; // a stored 12000 is forced to 9999
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.game_speeds[i].get(), speeds[i]) << i;
    // The ninth digit replaces the eighth: 12345678 becomes 12345679.
    EXPECT_EQ(r.spare_numbers[0].get(), 12345679); // eight characters, the last overtyped
    EXPECT_EQ(r.spare_numbers[1].get(), 0);        // a stored negative is kept as 0
    // Here -5 was typed, so a negative entry ends as 0 just like a stored one.
    EXPECT_EQ(r.spare_numbers[2].get(), 0);
    EXPECT_EQ(r.version_text.view(), "v2");
    // The password is stored mixed, so it has to be unmixed before it can be compared.
    EXPECT_EQ(data::unmix_password(r.password_words), 77);
    EXPECT_EQ(o.edit_changed, 1);
    // The form as first shown, in the program's formats.
    for (const char* text :
         {"      이름:                 ", "        힘:        0", "     좌표X:        1",
          "         *:       -8", "      버젼:", "  편집암호:"})
        EXPECT_TRUE(o.shows(text)) << text;
    EXPECT_FALSE(o.shows("주인공의 좌표를"));
    // Edited values are shown again in yellow on dark grey.
    for (int row : {8, 9, 20, 23, 25}) EXPECT_EQ(o.at(15 * 8, (row - 1) * 16 + 1), 8) << row;
    EXPECT_EQ(o.at(15 * 8, 25 * 16 + 1), 4); // the password field stays white on red
}

TEST_F(SettingsEditors, AStartOutsideTheMapWarnsWipesTheWarningAndWalksTheWholeFormAgain) {
    data::definitions.hero_start_cell[0] = 1;
    data::definitions.hero_start_cell[1] = 5;
    // One walk is 18 fields: the name, five stats, two coordinates, five speeds, three spare
    // numbers, the version and the password. Column 0 and row 21 fall just outside the limits and
    // 20 is still accepted. In the third walk a bare Enter keeps column 2, so values typed in a
    // refused walk remain in the form.
    const std::string keys = "<Enter>" + repeat("<Enter>", 5) + "0<Enter><Enter>" +
                             repeat("<Enter>", 8) + "<Enter><Enter>" // first walk, column 0
                             + "<Space>"                             // the warning
                             + "B<Enter>" + repeat("<Enter>", 5) + "2<Enter>" + "21<Enter>" +
                             repeat("<Enter>", 8) + "<Enter><Enter>" // row 21: warned again
                             + "<Space>" + "C<Enter>" + repeat("<Enter>", 5) + "<Enter>" +
                             "20<Enter>" + repeat("<Enter>", 8) + "<Enter><Enter>" + "<Space>";
    const Outcome o = run_on_script(keys, [] { editor::run_hero_editor(); });
    ASSERT_TRUE(o.returned);
    EXPECT_TRUE(o.shows("주인공의 좌표를 1,1에서 20,20범위에서 지정하십시요"));
    EXPECT_EQ(o.definitions.hero_name.view(), "C");
    EXPECT_EQ(o.definitions.hero_start_cell[0].get(), 2);
    EXPECT_EQ(o.definitions.hero_start_cell[1].get(), 20);
    EXPECT_EQ(o.marked_cells(27, 1), 0); // the warning row wiped in white on blue
}

TEST_F(SettingsEditors, WipeRowBlanksTheWholeRowInTheCurrentColours) {
    // A background other than the default lets the wiped row be told from one that was blank
    // already.
    console::base_window().bg = 4;
    // Text near both edges and in the middle would survive a wipe that starts late or stops early.
    console::put_text_cell(1, 3, "edge");
    console::put_text_cell(77, 3, "edge");
    console::put_text_cell(38, 3, "mid");
    editor::wipe_row(3);
    for (int x = 0; x < 640; ++x) ASSERT_EQ(pixel(x, 2 * 16 + 7), 4) << x;
    EXPECT_EQ(pixel(0, 3 * 16), 0); // the next row untouched
}

TEST_F(SettingsEditors, EmptyCommandWordsGetTheirDefaultsEachTimeTheFormOpens) {
    // A word that is already set must not be replaced by its default.
    data::definitions.command_words[4].assign("save");
    // Every word kept with Enter, except word 3, which is emptied.
    const std::string keys = repeat("<Enter>", 3) + "<Ctrl+y><Enter>" + repeat("<Enter>", 11);
    const Outcome o = run_on_script(keys, [] { editor::run_command_editor(); });
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.edit_changed, 1);
    // Defaults are filled in when the form opens, not when it closes, so a word emptied during the
    // visit is stored empty.
    for (int i = 0; i < data::COMMAND_WORD_COUNT; ++i) {
        const std::string_view expected = i == 3   ? ""
                                          : i == 4 ? "save"
                                                   : editor::DEFAULT_COMMAND_WORDS[i];
        EXPECT_EQ(o.definitions.command_words[i].view(), expected) << i;
    }
    for (const char* label :
         {"      동쪽으로 이동:", "상점/수련소 를 이용:", "           상황보기:"})
        EXPECT_TRUE(o.shows(label)) << label;

    // Feeds the emptied word 3 back in as stored data, so that opening the form again has a gap to
    // fill.
    data::definitions = o.definitions; // the next visit
    const Outcome again =
        run_on_script(repeat("<Enter>", 15), [] { editor::run_command_editor(); });
    ASSERT_TRUE(again.returned);
    EXPECT_EQ(again.definitions.command_words[3].view(), jo("북"));
}

int g_previews = 0;

TEST_F(SettingsEditors, TheTitleFormIsReachedBySpaceThePreviewByTabAndEscLeaves) {
    editor::set_title_preview([] { ++g_previews; });
    data::definitions.ending_lines[7].assign("old end");
    // The form has 17 fields: the title, eight title lines and eight ending lines. One title and
    // 15 Enters therefore lead to ending_lines[7].
    const std::string form = "My<Enter>" + repeat("<Enter>", 15) + "fin<Enter>";
    // The form comes first, before any choice is offered. Then Tab previews, x is ignored, Tab
    // previews again, Space reopens the form and Esc leaves, which makes two previews.
    const std::string keys =
        form + "<Tab>" + "x" + "<Tab>" + "<Space>" + repeat("<Enter>", 17) + "<Esc>";
    const Outcome o = run_on_script(keys, [] {
        g_previews = 0;
        editor::run_title_editor();
        // The count is handed back in a spare number, because the outcome carries the definitions
        // but not this counter.
        data::definitions.spare_numbers[0] = g_previews;
    });
    // Takes the hook down again so that it does not stay installed for other tests.
    editor::set_title_preview(nullptr);
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.definitions.spare_numbers[0].get(), 2);
    EXPECT_TRUE(o.shows("제목: " + std::string(26, ' ')));
    EXPECT_EQ(o.edit_changed, 1);
    EXPECT_EQ(o.definitions.game_title.view(), "My");
    EXPECT_EQ(o.definitions.ending_lines[7].view(), "fin");
    for (const char* text : {"타이틀작성(8줄):", "엔딩작성(8줄):", "old end", "편집-->스페이스",
                             "실제화면 보기-->탭,", "끝내기-->ESC", "타이틀과 엔딩",
                             "제목 첫자를 X로 하면 타이틀을 생략하고 게임을 실행(제작시활용)"})
        EXPECT_TRUE(o.shows(text)) << text;
    // The choice box is the last thing drawn: blue inside its frame.
    EXPECT_EQ(o.at(210, 220), 1);
}

TEST_F(SettingsEditors, TheTrainingFormTakesNameAndFiveValuesPerSubjectInOrder) {
    std::string keys;
    for (int s = 0; s < 10; ++s) {
        keys += s == 0 ? "Run<Enter>" : "<Enter>";
        // Every value is different, so a swapped field or subject shows up. Subject 6, the second
        // of the second group, gets 61 to 65.
        for (int k = 0; k < 5; ++k) keys += std::to_string(s * 10 + k + 1) + "<Enter>";
    }
    keys += "<Space>";
    // The tenth subject, whose name is passed with a bare Enter and must be kept.
    data::definitions.training_subject_names[1][4].assign("Swim");
    const Outcome o = run_on_script(keys, [] { editor::run_training_editor(); });
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.edit_changed, 1);
    EXPECT_EQ(o.definitions.training_subject_names[0][0].view(), "Run");
    EXPECT_EQ(o.definitions.training_subject_names[1][4].view(), "Swim");
    for (int c = 0; c < 2; ++c)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(o.definitions.training_values[c][j][k].get(), (c * 5 + j) * 10 + k + 1)
                    << c << j << k;
    for (const char* text :
         {"A수련소 / 수련항목    힘증가    민첩증가  방어증가  체력증가  수련비",
          "B수련소 / 수련항목    힘증가    민첩증가  방어증가  체력증가  수련비",
          "                Swim:        0         0         0         0         0"})
        EXPECT_TRUE(o.shows(text)) << text;
}

} // namespace
