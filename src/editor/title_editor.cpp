/*
 * Lets the author type the game's title and the text lines shown at its start and end, writing
 * straight into the shared definitions. One pass goes through the fields in screen order; a panel
 * then offers another pass, a preview or leaving. The definitions are changed in memory only, and
 * edit_changed is what tells the rest of the editor that there is work to save.
 */
#include "common/johab.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "editor/editor_hooks.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/field_text.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/screen_frame.h"

namespace editor {

using namespace common::literals;

namespace {

constexpr auto TITLE = "타이틀과 엔딩"_jo;
constexpr auto HELP_LINES = "제목및 전개내용 8줄입력,엔딩내용 8줄입력"_jo;
constexpr auto HELP_SKIP = "제목 첫자를 X로 하면 타이틀을 생략하고 게임을 실행(제작시활용)"_jo;
constexpr auto GAME_TITLE_FORMAT = "제목: %-26s"_jo;
constexpr auto PART_FORMAT = "%s작성(8줄):"_jo;
constexpr auto TITLE_PART = "타이틀"_jo;
constexpr auto ENDING_PART = "엔딩"_jo;
constexpr auto EDIT_CHOICE = "편집-->스페이스"_jo;
constexpr auto PREVIEW_CHOICE = "실제화면 보기-->탭,"_jo;
constexpr auto QUIT_CHOICE = "끝내기-->ESC"_jo;

constexpr int TEXT_COL = 8;
// TEXT_COL 8 plus the six cells of "제목: " in GAME_TITLE_FORMAT; change them together, or the field
// opens beside its text.
constexpr int GAME_TITLE_COL = 14;
constexpr int GAME_TITLE_ROW = 7;
constexpr int GAME_TITLE_LENGTH = 26;
constexpr int LINE_LENGTH = 60;

using Lines = data::TextField<61>[data::TITLE_LINE_COUNT];

// Part 0 has its heading on row 8 and lines from row 9; part 1 starts ten rows lower, at 18 and
// 19. All lines are shown before the first is edited, so the author sees the old text while
// typing. Each finished line is printed again in 14 on 8, which sets it apart from those still to
// come.
void edit_part(int part, const char* name, Lines& lines) {
    const int top = 8 + 10 * part;
    widgets::set_colours(15, 1);
    console::console_printf_cell(TEXT_COL, top, PART_FORMAT, name);
    for (int i = 0; i < data::TITLE_LINE_COUNT; ++i)
        console::console_printf_cell(TEXT_COL, top + 1 + i, "%s", printable(lines[i]).text);
    for (int i = 0; i < data::TITLE_LINE_COUNT; ++i) {
        edit_text_field(TEXT_COL, top + 1 + i, 15, 1, lines[i], LINE_LENGTH, true);
        widgets::set_colours(14, 8);
        console::console_printf_cell(TEXT_COL, top + 1 + i, "%s", printable(lines[i]).text);
    }
}

void edit_form() {
    data::DefinitionArea& d = data::definitions;
    // Set before any field is opened, so a pass that alters nothing still counts as unsaved work.
    edit_changed = 1;
    widgets::save_and_set_colours(15, 1);
    console::console_printf_cell(TEXT_COL, GAME_TITLE_ROW, GAME_TITLE_FORMAT,
                                 printable(d.game_title).text);
    edit_text_field(GAME_TITLE_COL, GAME_TITLE_ROW, 15, 1, d.game_title, GAME_TITLE_LENGTH, true);
    widgets::set_colours(14, 8);
    console::console_printf_cell(GAME_TITLE_COL, GAME_TITLE_ROW, "%-26s",
                                 printable(d.game_title).text);
    edit_part(0, TITLE_PART, d.title_lines);
    edit_part(1, ENDING_PART, d.ending_lines);
    widgets::restore_colours();
}

void draw_choices() {
    widgets::draw_panel(200, 210, 450, 290, 1);
    widgets::set_colours(15, 1);
    console::console_printf_cell(27, 15, "%s", EDIT_CHOICE.c_str());
    console::console_printf_cell(27, 16, "%s", PREVIEW_CHOICE.c_str());
    console::console_printf_cell(27, 17, "%s", QUIT_CHOICE.c_str());
}

} // namespace

void run_title_editor() {
    static const char* const frame[] = {TITLE, HELP_LINES, HELP_SKIP, ""};
    // Starting as Space opens the form at once, without a key press. Later, Space clears the
    // window, which also removes the choices panel, and begins a new pass; any other key except
    // ESC only brings the panel back.
    int16_t key = input::KEY_SPACE;
    for (;;) {
        if (key == input::KEY_SPACE) {
            widgets::set_colours(15, 1);
            console::clear_window();
            widgets::draw_screen_frame(frame);
            edit_form();
        }
        draw_choices();
        // Keys still waiting from the form must not answer the panel.
        input::flush_keys();
        key = input::read_key(1);
        if (key == input::KEY_TAB) preview_title_and_ending();
        if (key == input::KEY_ESC) return;
    }
}

} // namespace editor
