/*
 * Shows the training centres as one table and then walks the author through it, centre by centre
 * and subject by subject, the name first and its values after. Each entry is stored in the shared
 * definitions as soon as its field returns, so there is no separate step that accepts the table.
 * Both passes take their positions from the same row functions and must agree on the columns.
 */
#include "common/johab.h"
#include "console/text_window.h"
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

constexpr auto TITLE = "수련원 만들기"_jo;
constexpr auto HELP = "순서대로 각 항목을 입력하여 주십시요"_jo;
constexpr auto HEADING = "수련소 / 수련항목    힘증가    민첩증가  방어증가  체력증가  수련비"_jo;

constexpr int NAME_COL = 5;
// Follows from the row format in show_centres: column 5, 20 cells of name and 2 for ": " give 27.
// Each value takes 8 digits and 2 spaces, hence the spacing of 10, so the third value starts at
// 47.
constexpr int FIRST_VALUE_COL = 27;
constexpr int VALUE_SPACING = 10;
constexpr int NAME_LENGTH = 20;

// Centre 0 has its heading on row 9 and subjects from row 11; centre 1 has them on 17 and 19. That
// leaves room for six subjects before the next heading.
int heading_row(int centre) {
    return 9 + 8 * centre;
}
int subject_row(int centre, int subject) {
    return 11 + 8 * centre + subject;
}

void show_centres() {
    const data::DefinitionArea& d = data::definitions;
    for (int c = 0; c < data::TRAINING_CENTRE_COUNT; ++c) {
        console::console_printf_cell(NAME_COL, heading_row(c), "%c%s", 'A' + c, HEADING.c_str());
        for (int j = 0; j < data::TRAINING_SUBJECT_COUNT; ++j) {
            const auto& v = d.training_values[c][j];
            console::console_printf_cell(
                NAME_COL, subject_row(c, j), "%20s: %8ld  %8ld  %8ld  %8ld  %8ld",
                printable(d.training_subject_names[c][j]).text, static_cast<long>(v[0].get()),
                static_cast<long>(v[1].get()), static_cast<long>(v[2].get()),
                static_cast<long>(v[3].get()), static_cast<long>(v[4].get()));
        }
    }
}

void edit_subject(int c, int j) {
    data::DefinitionArea& d = data::definitions;
    const int row = subject_row(c, j);
    auto& name = d.training_subject_names[c][j];
    edit_text_field(NAME_COL, row, 15, 1, name, NAME_LENGTH, true);
    // Printed again with the table's own width, which puts a short name back against the right
    // edge of its 20 cells.
    console::console_printf_cell(NAME_COL, row, "%20s", printable(name).text);
    for (int k = 0; k < data::TRAINING_VALUE_COUNT; ++k) {
        const int col = FIRST_VALUE_COL + VALUE_SPACING * k;
        data::le32& value = d.training_values[c][j][k];
        value = edit_long_number(col, row, 15, 1, value, "", data::NUMBER_LIMIT);
        console::console_printf_cell(col, row, "%8ld", static_cast<long>(value.get()));
    }
}

} // namespace

void run_training_editor() {
    edit_changed = 1;
    widgets::save_and_set_colours(15, 1);
    static const char* const frame[] = {TITLE, HELP, ""};
    widgets::draw_screen_frame(frame);
    show_centres();
    // The colours for finished fields; the field editors are passed 15 and 1 themselves.
    widgets::set_colours(14, 8);
    for (int c = 0; c < data::TRAINING_CENTRE_COUNT; ++c)
        for (int j = 0; j < data::TRAINING_SUBJECT_COUNT; ++j) edit_subject(c, j);
    // Keeps the finished table on the screen until a key is pressed.
    input::read_key(1);
    widgets::restore_colours();
}

} // namespace editor
