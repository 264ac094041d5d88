/*
 * Fills in the hero's start values, the game speeds, the version text and the edit password on one
 * form, straight in the shared definitions. run_hero_editor draws the frame and the stored values,
 * then walk_form visits the fields in a fixed order, again from the name until the start cell lies
 * on the map. NUMBER_ROWS drives both the drawing and the editing of the numbers, and a row's
 * screen position also picks the stored field behind it. Each field is stored as soon as it is
 * left, and no copy of the old values is kept.
 */
#include "editor/hero_editor.h"

#include "common/johab.h"
#include "console/text_window.h"
#include "data/edit_password.h"
#include "data/globals.h"
#include "data/limits.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/field_text.h"
#include "editor/number_fields.h"
#include "input/keyboard.h"
#include "widgets/colours.h"
#include "widgets/screen_frame.h"

namespace editor {

using namespace common::literals;

namespace {

constexpr auto TITLE = "구성/주인공 만들기"_jo;
constexpr auto HELP = "각 항목에 순서대로 입력해 주십시요.    편집암호범위:0~9999"_jo;
constexpr auto NAME_LABEL = "이름"_jo;
constexpr auto VERSION_LABEL = "      버젼:"_jo;
constexpr auto PASSWORD_LABEL = "  편집암호:"_jo;
constexpr auto START_WARNING = "주인공의 좌표를 1,1에서 20,20범위에서 지정하십시요"_jo;

constexpr int FORM_COL = 4;
// FORM_COL plus the twelve cells of "%10s: " gives 4 + 12 = 16. Johab text takes one cell per
// byte, so padding counted in bytes still lines up the column.
constexpr int FIELD_COL = 16;
constexpr int NAME_ROW = 8;
constexpr int VERSION_ROW = 25;
constexpr int PASSWORD_ROW = 26;
constexpr int WARNING_ROW = 27;

// One number of the form: 32-bit values take eight digits, 16-bit ones four.
struct NumberRow {
    int row;
    const char* label;
    bool wide;
};

constexpr auto STRENGTH = "힘"_jo;
constexpr auto AGILITY = "민첩성"_jo;
constexpr auto DEFENCE = "방어력"_jo;
constexpr auto STAMINA = "체력"_jo;
constexpr auto MONEY = "소유금액"_jo;
constexpr auto START_X = "좌표X"_jo;
constexpr auto START_Y = "좌표Y"_jo;
constexpr auto HIT_RATIO = "타격치비율"_jo;
constexpr auto ENEMY_MOVE = "적이동속도"_jo;
constexpr auto ENEMY_ACTION = "적행동속도"_jo;
constexpr auto ENEMY_RESPAWN = "적환생속도"_jo;
constexpr auto FIGHT_PICKING = "싸움걸속도"_jo;
constexpr auto SPARE = "*"_jo;

constexpr NumberRow NUMBER_ROWS[] = {
    {9, STRENGTH, true},       {10, AGILITY, true},        {11, DEFENCE, true},
    {12, STAMINA, true},       {13, MONEY, true},          {14, START_X, false},
    {15, START_Y, false},      {16, HIT_RATIO, false},     {17, ENEMY_MOVE, false},
    {18, ENEMY_ACTION, false}, {19, ENEMY_RESPAWN, false}, {20, FIGHT_PICKING, false},
    {21, SPARE, true},         {22, SPARE, true},          {23, SPARE, true},
};

// The stored field of a form row (rows 9-23).
data::le32* wide_field(int row) {
    // The row is the index: rows 9-13 are hero_start_stats[0..4] and rows 21-23
    // spare_numbers[0..2], so row 22 gives spare_numbers[1]. Moving a row on the screen means
    // changing this mapping too, and only rows marked wide may come here.
    data::DefinitionArea& d = data::definitions;
    if (row <= 13) return &d.hero_start_stats[row - 9];
    return &d.spare_numbers[row - 21];
}
data::le16* narrow_field(int row) {
    // Rows 14-15 are the two start coordinates, rows 16-20 game_speeds[0..4]. A wide row must not
    // come here: row 9 would give index -5.
    data::DefinitionArea& d = data::definitions;
    if (row <= 15) return &d.hero_start_cell[row - 14];
    return &d.game_speeds[row - 16];
}

void show_form() {
    const auto name = printable(data::definitions.hero_name);
    console::console_printf_cell(FORM_COL, NAME_ROW, "%10s: %-16s", NAME_LABEL.c_str(), name.text);
    for (const NumberRow& r : NUMBER_ROWS) {
        if (r.wide)
            console::console_printf_cell(FORM_COL, r.row, "%10s: %8ld", r.label,
                                         static_cast<long>(wide_field(r.row)->get()));
        else
            console::console_printf_cell(FORM_COL, r.row, "%10s: %8d", r.label,
                                         narrow_field(r.row)->get());
    }
    console::console_printf_cell(FORM_COL, VERSION_ROW, "%s", VERSION_LABEL.c_str());
    console::console_printf_cell(FORM_COL, PASSWORD_ROW, "%s", PASSWORD_LABEL.c_str());
}

void edit_number_row(const NumberRow& r) {
    // Eight blanks clear the old number; the new one is printed right-aligned into the same eight
    // cells.
    console::console_printf_cell(FIELD_COL, r.row, "%8s", "");
    if (r.wide) {
        data::le32& field = *wide_field(r.row);
        field = edit_long_number(FIELD_COL, r.row, 15, 1, field, "", data::NUMBER_LIMIT);
        console::console_printf_cell(FIELD_COL, r.row, "%8ld", static_cast<long>(field.get()));
    } else {
        data::le16& field = *narrow_field(r.row);
        field = edit_small_number(FIELD_COL, r.row, 15, 1, field, "", data::SMALL_NUMBER_LIMIT);
        console::console_printf_cell(FIELD_COL, r.row, "%8d", field.get());
    }
}

// Every field once, top to bottom.
void walk_form() {
    data::DefinitionArea& d = data::definitions;
    // Set on every pass, as the warning after a refused pass leaves other colours behind.
    widgets::set_colours(14, 8);
    edit_text_field(FIELD_COL, NAME_ROW, 15, 8, d.hero_name, 16, true);
    // Padding to all 16 cells wipes the rest of a longer earlier name.
    console::console_printf_cell(FIELD_COL, NAME_ROW, "%-16s", printable(d.hero_name).text);
    for (const NumberRow& r : NUMBER_ROWS) edit_number_row(r);
    edit_text_field(FIELD_COL, VERSION_ROW, 15, 8, d.version_text, 58, true);
    console::console_printf_cell(FIELD_COL, VERSION_ROW, "%-58s", printable(d.version_text).text);
    // Stored again even when unchanged: the stored words are drawn afresh.
    data::set_edit_password(edit_small_number(
        FIELD_COL, PASSWORD_ROW, 15, 4, data::get_edit_password(), "", data::SMALL_NUMBER_LIMIT));
}

bool start_cell_valid() {
    // Both coordinates count from 1, so 0 is refused as well as MAP_SIZE + 1.
    for (const data::le16& v : data::definitions.hero_start_cell)
        if (v.get() < 1 || v.get() > data::MAP_SIZE) return false;
    return true;
}

} // namespace

void wipe_row(int row) {
    // The first turn blanks columns 1 and 80, the last one 40 and 41, so 40 turns cover each of
    // the 80 cells once.
    for (int i = 0; i < 40; ++i) {
        console::put_text_cell(i + 1, row, " ");
        console::put_text_cell(80 - i, row, " ");
    }
}

void run_hero_editor() {
    // Set before the first field rather than after the last: the fields are
    // stored as they are left, and a window closed in the middle of the form
    // must still leave them to the recovery file. The menu cannot tell the
    // difference, as the form is only ever left at its end.
    edit_changed = 1;
    static const char* const frame[] = {TITLE, HELP, ""};
    widgets::draw_screen_frame(frame);
    widgets::save_and_set_colours(15, 1);
    show_form();
    for (;;) {
        walk_form();
        if (start_cell_valid()) break;
        // The refused coordinates are already stored; the loop keeps the author in the form until
        // they are corrected.
        widgets::set_colours(14, 4);
        console::console_printf_cell(FORM_COL, WARNING_ROW, "%s", START_WARNING.c_str());
        input::read_key(1);
        // Back to the form's background first: wipe_row blanks in the current colours and would
        // otherwise leave a red bar.
        widgets::set_colours(15, 1);
        wipe_row(WARNING_ROW);
    }
    // The finished form stays on view until one more key.
    input::read_key(1);
}

} // namespace editor
