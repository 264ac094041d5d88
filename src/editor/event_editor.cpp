/*
 * Edits one place's event, held in data::place_buffer, as a list of numbered lines.
 * run_event_editor moves a cursor over the list; highlight_and_read_key inverts part of that line
 * while it waits for a key, and Enter passes the line number to edit_event_field, which changes
 * the record in place. draw_list then reprints the whole list from the record, so the edit
 * functions need not repair the screen. Changes stay in the buffer; nothing here writes them on to
 * the definitions or a file.
 */
#include "editor/event_editor.h"

#include <vector>

#include "common/johab.h"
#include "console/text_window.h"
#include "data/counts.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "editor/field_text.h"
#include "editor/item_list.h"
#include "editor/number_fields.h"
#include "gfx/drawing_surface.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/number_field.h"
#include "widgets/scrolling_list.h"
#include "widgets/shapes.h"

namespace editor {

namespace {

using common::literals::operator""_jo;
using widgets::BLUE;
using widgets::RED;
using widgets::WHITE;

constexpr int LIST_COL = 4, FIRST_ROW = 3;
constexpr int NUMBER_COL = 24;
constexpr int TALK_LENGTH = 48;
using data::NUMBER_LIMIT;
using data::SMALL_NUMBER_LIMIT;
using data::SWITCH_LIMIT;
constexpr int MOVE_OFFSET = 100; // a move byte holds the column or row (1-20) + 100
constexpr size_t ITEM_LABEL_LENGTH = 20;

// The list lines by number.
enum Line {
    // The values run in screen order without gaps. row_of, gain_of, item_slot_of and the range
    // tests in edit_event_field count on that, so a line added in the middle shifts those after
    // it.
    TALK = 0,
    MONEY = 1,
    STRENGTH = 2,
    AGILITY = 3,
    DEFENCE = 4,
    STAMINA_LIMIT = 5,
    SATIETY = 6,
    STAMINA = 7,
    PASSAGE = 8,
    SWITCHES_ON = 9,
    SWITCHES_OFF = 10,
    ONCE = 11,
    FIRST_ITEM = 12,
    FIRST_SHOP_ITEM = 15,
    LAST_SHOP_ITEM = 19,
    TRAINING = 20,
    MOVE = 21,
    CLEAR = 22,
};

int row_of(int line) {
    return FIRST_ROW + line;
}

// Valid from MONEY to STAMINA_LIMIT only, and the array's order must match the Line values:
// DEFENCE is 4, so it picks index 3.
common::le32& gain_of(data::PlaceRecord& r, int line) {
    common::le32* const gains[] = {&r.gain_money, &r.gain_strength, &r.gain_agility,
                                   &r.gain_defence, &r.gain_stamina_limit};
    return *gains[line - MONEY];
}

int8_t& item_slot_of(data::PlaceRecord& r, int line) {
    return line < FIRST_SHOP_ITEM ? r.items_obtained[line - FIRST_ITEM]
                                  : r.shop_items[line - FIRST_SHOP_ITEM];
}

// "X" for no item (or one out of range), else its name cut to 20 bytes
// (whole characters: a name read from a file may fill its field).
PrintableText<21> item_label(int8_t slot) {
    const auto item = data::item_index(slot);
    if (!item) return PrintableText<21>{"X"};
    PrintableText<21> label = printable(data::definitions.item_names[*item]);
    // A two-byte character starting at offset 19 would be split by a cut at 20, so the label then
    // ends after 19 bytes.
    label.text[data::johab_prefix_length(label.text, ITEM_LABEL_LENGTH)] = 0;
    return label;
}

// A move byte is read as a signed byte; below 100 it is made 100, no move.
void keep_move_byte(uint8_t& b) {
    // 120 means column or row 20 and stays; 200 reads as -56 and becomes 100.
    if (static_cast<int8_t>(b) < MOVE_OFFSET) b = MOVE_OFFSET;
}

// The long overload goes with %ld formats; lines that print an int with %d call the console
// directly.
void print_line(int line, const char* format, long value) {
    console::console_printf_cell(LIST_COL, row_of(line), format, value);
}
void print_line(int line, const char* format, const char* text) {
    console::console_printf_cell(LIST_COL, row_of(line), format, text);
}

constexpr auto CENTRE_A = "수련소A 실행함"_jo;
constexpr auto CENTRE_B = "수련소B 실행함"_jo;
constexpr auto NO_CENTRE = "수련소 실행하지 않음"_jo;

// A value other than 1 or 2 opens no centre in play.
const char* training_label(uint8_t centre) {
    if (centre == 1) return CENTRE_A;
    if (centre == 2) return CENTRE_B;
    return NO_CENTRE;
}

void draw_list() {
    data::PlaceRecord& r = data::place_buffer;
    // Corrects the record itself, not just the display. Afterwards both bytes lie between 100 and
    // 127, so the move line shows 0 to 27 and no negative number.
    keep_move_byte(r.teleport_column);
    keep_move_byte(r.teleport_row);
    // The screen is cleared in the colours the last edit left (the talk
    // panel's leave it red); only the list itself is printed white on blue.
    console::clear_window();
    widgets::set_colours(WHITE, BLUE);
    console::console_printf_cell(LIST_COL, 1, "%s", "<< 이벤트 만들기 >>"_jo.c_str());
    print_line(TALK, "말하기            : %s"_jo, printable(r.talk_lines[0]).text);
    print_line(MONEY, "돈증가            : %ld"_jo, r.gain_money.get());
    print_line(STRENGTH, "힘증가            : %ld"_jo, r.gain_strength.get());
    print_line(AGILITY, "민첩성증가        : %ld"_jo, r.gain_agility.get());
    print_line(DEFENCE, "방어력증가        : %ld"_jo, r.gain_defence.get());
    print_line(STAMINA_LIMIT, "체력한계증가      : %ld"_jo, r.gain_stamina_limit.get());
    console::console_printf_cell(LIST_COL, row_of(SATIETY), "배고픔감소        : %d"_jo,
                                 r.gain_satiety.get());
    console::console_printf_cell(LIST_COL, row_of(STAMINA), "몸상태증가        : %d"_jo,
                                 r.gain_stamina.get());
    // Flags count as set only when 1, as play mode reads them.
    print_line(PASSAGE, "통과              : %s"_jo,
               r.blocks_passage == 1 ? "이벤트 조건에 안맞으면 통과불가능"_jo
                                     : "이벤트 조건에 안맞아도 통과가능함"_jo);
    console::console_printf_cell(LIST_COL, row_of(SWITCHES_ON),
                                 "게임진행스위치ON  : %2d번, %2d번, %2d번"_jo, r.switches_on[0],
                                 r.switches_on[1], r.switches_on[2]);
    console::console_printf_cell(LIST_COL, row_of(SWITCHES_OFF),
                                 "게임진행스위치OFF : %2d번, %2d번, %2d번"_jo, r.switches_off[0],
                                 r.switches_off[1], r.switches_off[2]);
    print_line(ONCE, "이벤트 완전삭제   : %s"_jo,
               r.event_once == 1 ? "이벤트 완전 삭제함"_jo : "이벤트 완전 삭제하지 않음"_jo);
    for (int line = FIRST_ITEM; line < FIRST_SHOP_ITEM; ++line)
        print_line(line, "얻는 아이템       : %s"_jo, item_label(item_slot_of(r, line)).text);
    for (int line = FIRST_SHOP_ITEM; line <= LAST_SHOP_ITEM; ++line)
        print_line(line, "상점의 취급아이템 : %s"_jo, item_label(item_slot_of(r, line)).text);
    print_line(TRAINING, "수련소 실행       : %s"_jo, training_label(r.training_centre));
    console::console_printf_cell(LIST_COL, row_of(MOVE), "장소이동(1~20)    : X=[%2d] / Y=[%2d]"_jo,
                                 r.teleport_column - MOVE_OFFSET, r.teleport_row - MOVE_OFFSET);
    print_line(CLEAR, "게임클리어        : %s"_jo,
               r.clears_game == 1 ? "클리어함"_jo : "클리어안함"_jo);
}

void edit_talk(data::PlaceRecord& r) {
    widgets::draw_panel(64, 112, 464, 240, RED);
    widgets::set_colours(WHITE, RED);
    console::console_printf_cell(10, 9, "%s", "말하기(5줄):"_jo.c_str());
    for (int i = 0; i < data::PLACE_TALK_LINES; ++i)
        edit_text_field(10, 10 + i, WHITE, RED, r.talk_lines[i], TALK_LENGTH, true);
}

// Three switch numbers on the line's row, each field over its number.
void edit_switches(int line, uint8_t (&switches)[data::SWITCH_SLOTS]) {
    // The numbers are printed at columns 24, 30 and 36: the label takes 20 bytes from column 4,
    // and each number with its suffix, comma and blank takes 6. number_field is given one less for
    // both column and row, so a change to the line's format must be followed here.
    constexpr int COLUMNS[data::SWITCH_SLOTS] = {23, 29, 35};
    for (int i = 0; i < data::SWITCH_SLOTS; ++i) {
        int16_t value = switches[i];
        widgets::number_field(COLUMNS[i], row_of(line) - 1, 1, SWITCH_LIMIT, 0, value, true);
        switches[i] = static_cast<uint8_t>(value);
    }
}

// The target column or row is edited as 0..99 and stored + 100, wrapping
// in the byte (kept for file compatibility; see keep_move_byte).
void edit_move_byte(int col, uint8_t& b) {
    // Typing 12 stores 112. Typing 28 or more stores at least 128, which reads back as negative,
    // so the next draw_list turns it into 100.
    int16_t value = static_cast<int16_t>(static_cast<int8_t>(b) - MOVE_OFFSET);
    widgets::number_field(col, row_of(MOVE) - 1, 1, SWITCH_LIMIT, 0, value, true);
    b = static_cast<uint8_t>(value + MOVE_OFFSET);
}

uint8_t flipped(uint8_t flag) {
    // Works on the low bit, so a stray value also ends as 0 or 1: 2 turns into 1, 3 into 0.
    return static_cast<uint8_t>((flag + 1) & 1);
}

} // namespace

int16_t highlight_and_read_key(int line) {
    const int left = 16, top = 16 * line + 32, right = 167, bottom = 16 * line + 47;
    std::vector<uint8_t> saved(gfx::imagesize(left, top, right, bottom));
    gfx::getimage(left, top, right, bottom, saved.data());
    // Draws the saved pixels inverted as the highlight; the plain copy after the key puts the line
    // back exactly, so moving the cursor needs no redraw.
    gfx::putimage(left, top, saved.data(), gfx::NOT_PUT);
    // Drops keys queued before the highlight appeared, so the key read is one pressed for this
    // line.
    input::flush_keys();
    const int16_t key = input::read_key(1);
    gfx::putimage(left, top, saved.data(), gfx::COPY_PUT);
    return key;
}

void edit_event_field(int line) {
    data::PlaceRecord& r = data::place_buffer;
    widgets::set_field_colours(WHITE, BLUE, widgets::YELLOW, RED);
    gfx::setcolor(widgets::LIGHT_CYAN);
    if (line == TALK) {
        edit_talk(r);
    } else if (line >= MONEY && line <= STAMINA_LIMIT) {
        common::le32& gain = gain_of(r, line);
        gain = edit_long_number(NUMBER_COL, row_of(line), WHITE, RED, gain.get(), "", NUMBER_LIMIT);
    } else if (line == SATIETY || line == STAMINA) {
        // These two gains are 16-bit fields, unlike the 32-bit ones above, and so take the
        // small-number editor and its limit.
        common::le16& gain = line == SATIETY ? r.gain_satiety : r.gain_stamina;
        gain = edit_small_number(NUMBER_COL, row_of(line), WHITE, RED, gain.get(), "",
                                 SMALL_NUMBER_LIMIT);
    } else if (line == PASSAGE) {
        r.blocks_passage = flipped(r.blocks_passage);
    } else if (line == ONCE) {
        r.event_once = flipped(r.event_once);
    } else if (line == CLEAR) {
        r.clears_game = flipped(r.clears_game);
    } else if (line == SWITCHES_ON || line == SWITCHES_OFF) {
        edit_switches(line, line == SWITCHES_ON ? r.switches_on : r.switches_off);
    } else if (line >= FIRST_ITEM && line <= LAST_SHOP_ITEM) {
        gfx::rectangle(430, 70, 610, 266);
        choose_item(56, 6, item_slot_of(r, line));
    } else if (line == TRAINING) {
        // Enter steps through 0, 1, 2 and back to 0; a byte above 2 is left as it is.
        if (r.training_centre <= 2)
            r.training_centre = static_cast<uint8_t>((r.training_centre + 1) % 3);
    } else if (line == MOVE) {
        edit_move_byte(26, r.teleport_column);
        edit_move_byte(35, r.teleport_row);
    }
}

void run_event_editor() {
    int cursor = 0;
    draw_list();
    for (;;) {
        switch (highlight_and_read_key(cursor)) {
        case input::KEY_ENTER:
            edit_event_field(cursor);
            // Needed after each edit, since the edit may have drawn a panel or list over the lines
            // and the new value has yet to be shown.
            draw_list();
            break;
        case input::KEY_ESC:
            // ESC undoes nothing: finished edits are already in the place buffer.
            return;
        case input::KEY_UP:
            if (cursor > 0) --cursor;
            break;
        case input::KEY_DOWN:
            if (cursor < EVENT_LINES - 1) ++cursor;
            break;
        default:
            break;
        }
    }
}

} // namespace editor
