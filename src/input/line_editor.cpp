/*
 * Edits one line of mixed single-byte and Johab text in the caller's buffer, on the screen at the
 * window's text cursor. edit_line limits the field and keeps a backup, then edit_loop waits for a
 * key, lets act change the text and redraws from the leftmost place touched. An open syllable
 * lives in the shared composition and is shown by the cursor; its bytes enter the text only when
 * it is completed. Text positions are bytes, and each byte takes one screen cell.
 */
#include "input/line_editor.h"

#include <cstring>
#include <memory>
#include <new>

#include "console/text_window.h"
#include "gfx/graphics_device.h"
#include "input/hangul_automaton.h"
#include "input/input_cursor.h"
#include "input/johab_syllable.h"
#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/keyboard.h"
#include "input/line_text.h"

namespace input {

// 1 inserts, 0 overwrites; the Ins key flips it and the choice carries over to the next edit.
int16_t insert_mode = 1;

namespace {

// text is the caller's buffer and must hold field_len + 1 bytes. index is the cursor's byte
// position; the origin is in pixels relative to the window.
struct LineEdit {
    uint8_t* text = nullptr;
    int16_t field_len = 0;
    int16_t index = 0;
    int16_t origin_x = 0, origin_y = 0;
    int16_t cell_width = 8;
};

bool syllable_open() {
    return !is_empty(composition);
}

// The open syllable goes into its placeholder at the cursor.
void complete_syllable(LineEdit& e) {
    if (!syllable_open()) return;
    store_syllable(composition, e.text, e.index);
    if (e.index < e.field_len - 2) e.index = static_cast<int16_t>(e.index + 2);
}

bool ends_at(const uint8_t* text, int i) {
    return text[i] == 0 || text[i + 1] == 0;
}

// Two blanks at the cursor for a syllable that is about to open.
void make_placeholder(LineEdit& e) {
    uint8_t* t = e.text;
    int i = e.index;
    if (insert_mode) {
        insert_two_blanks(t, e.field_len, i);
        return;
    }
    // At the end of the text the terminator moves behind the two blanks. Otherwise a two-byte
    // character starting at i + 1 would leave its second half at i + 2. The test has to come
    // before the blanks overwrite byte i + 1.
    if (ends_at(t, i))
        t[i + 2] = 0;
    else if (is_lead_at(t, i + 1))
        t[i + 2] = ' ';
    t[i] = t[i + 1] = ' ';
}

// Room after the syllable at the cursor for the one that follows it. In
// overwrite mode that is the text already there, with any two-byte
// character that would be cut in half blanked.
void make_room_for_next(LineEdit& e) {
    uint8_t* t = e.text;
    int i = e.index;
    if (insert_mode) {
        insert_two_blanks(t, e.field_len, i);
        return;
    }
    // A syllable opened right after another can stand at the end without blanks of its own.
    // johab_code writes no terminator, so it is set here.
    if (ends_at(t, i)) {
        t[i + 2] = 0;
        return;
    }
    // With i = 4 the syllable takes bytes 4 and 5; a two-byte character starting at 5 would leave
    // its half in byte 6.
    bool split_after_own = is_lead_at(t, i + 1);
    bool split_next = is_lead_at(t, i + 3);
    if (split_after_own) t[i + 2] = ' ';
    if (split_next) t[i + 3] = t[i + 4] = ' ';
}

bool type_jamo(LineEdit& e, uint8_t jamo) {
    // A jamo that only alters the open syllable needs no redraw, since the cursor shows it; new
    // blanks or a completed syllable do.
    bool changed = false;
    if (!syllable_open()) {
        if (e.index >= e.field_len - 1) return false; // no room for two bytes
        make_placeholder(e);
        changed = true;
    }
    const JamoSyllable next = add_jamo_to(jamo, composition);
    // A non-empty next means the jamo did not fit: the current syllable is finished and next
    // follows it.
    record_step(composition, next);
    if (is_empty(next)) return changed;
    make_room_for_next(e);
    johab_code(composition, e.text + e.index);
    composition = EMPTY_SYLLABLE;
    if (e.index < e.field_len - 2) e.index = static_cast<int16_t>(e.index + 2);
    // next opens only where two bytes fit: with field_len 10 and index 7 the cursor lands on 9,
    // and composition stays empty.
    if (e.index < e.field_len - 1) composition = next;
    return true;
}

void type_character(LineEdit& e, uint8_t c) {
    complete_syllable(e);
    uint8_t* t = e.text;
    // Read after complete_syllable, which may have moved the index by 2.
    int i = e.index;
    if (insert_mode)
        insert_blank(t, e.field_len, i);
    else if (t[i] == 0)
        t[i + 1] = 0;
    else if (is_lead_at(t, i))
        t[i + 1] = ' '; // the half left of a two-byte character
    t[i] = c;
    if (i < e.field_len - 1) ++e.index;
}

bool backspace(LineEdit& e) {
    if (syllable_open()) {
        // The text still holds only blanks for the open syllable, so they are removed once its
        // last jamo is undone.
        undo_step(composition);
        if (syllable_open()) return false; // the cursor shows the shorter syllable
        delete_char_at(e.text, e.index);   // the placeholder
        delete_char_at(e.text, e.index);
        return true;
    }
    if (e.index == 0) return false;
    move_left(e.text, e.index);
    delete_char_at(e.text, e.index);
    return true;
}

// Deletes from the cursor to the end of the word and the blanks after it: "ab cd" at index 1
// becomes "acd".
void delete_word(LineEdit& e) {
    uint8_t* t = e.text;
    while (t[e.index] != 0 && t[e.index] != ' ') delete_char_at(t, e.index);
    while (t[e.index] == ' ') delete_char_at(t, e.index);
}

// Blanks are skipped before the word, so the cursor lands on a word's first character: in "ab cd"
// it goes from 3 to 0.
void word_left(LineEdit& e) {
    const uint8_t* t = e.text;
    while (e.index > 0 && t[e.index - 1] == ' ') move_left(t, e.index);
    while (e.index > 0 && t[e.index - 1] != ' ') move_left(t, e.index);
}

void word_right(LineEdit& e) {
    const uint8_t* t = e.text;
    while (t[e.index] != ' ' && move_right(t, e.field_len, e.index)) {}
    while (t[e.index] == ' ' && move_right(t, e.field_len, e.index)) {}
}

void go_end(LineEdit& e) {
    // In a full field the cursor stands on the last character, as index stays below field_len:
    // with field_len 10 that is 8 for a two-byte character, else 9.
    int len = text_length(e.text);
    if (len < e.field_len)
        e.index = static_cast<int16_t>(len);
    else if (is_lead_at(e.text, e.field_len - 2))
        e.index = static_cast<int16_t>(e.field_len - 2);
    else
        e.index = static_cast<int16_t>(e.field_len - 1);
}

void clear_from(LineEdit& e, int i) {
    int len = text_length(e.text);
    if (i < len) std::memset(e.text + i, 0, static_cast<size_t>(len - i));
}

// One key; true when the text from the cursor on must be drawn again.
bool act(LineEdit& e, int16_t key) {
    // Comes before the printable range because Shift+Space is also 0x20. No redraw is needed: the
    // cursor drew the syllable in its normal look before the key was returned.
    if (is_toggle_key(key, shift_state(WHOLE_STATE))) {
        complete_syllable(e);
        hangul_mode ^= 1;
        return false;
    }
    if (key >= 0x20 && key <= 0x7E) {
        int16_t c = hangul_mode ? map_key(key) : key;
        if (c >= 0x80) return type_jamo(e, static_cast<uint8_t>(c));
        type_character(e, static_cast<uint8_t>(c));
        return true;
    }
    // Backspace takes the open syllable apart, so it must be handled before the other keys
    // complete it.
    if (key == KEY_BACKSPACE) return backspace(e);
    complete_syllable(e);
    switch (key) {
    case BIOS_INS:
        insert_mode ^= 1;
        return false;
    case KEY_ENTER:
        return false;
    // Both empty the field, but only Esc ends the loop, after which edit_line puts the backup
    // back.
    case KEY_ESC:
    case KEY_CTRL_Y:
        e.index = 0;
        clear_from(e, 0);
        return true;
    case BIOS_DEL:
        delete_char_at(e.text, e.index);
        return true;
    case KEY_CTRL_T:
        delete_word(e);
        return true;
    case 0:
        clear_from(e, e.index);
        return true;
    case BIOS_LEFT:
        move_left(e.text, e.index);
        return false;
    case BIOS_RIGHT:
        move_right(e.text, e.field_len, e.index);
        return false;
    case BIOS_CTRL_LEFT:
        word_left(e);
        return false;
    case BIOS_CTRL_RIGHT:
        word_right(e);
        return false;
    case BIOS_HOME:
        e.index = 0;
        return false;
    case BIOS_END:
        go_end(e);
        return false;
    default:
        return true; // redrawn; the edit goes on
    }
}

void draw_at(const LineEdit& e, int cell, const char* s) {
    console::put_text_px(e.origin_x + e.cell_width * cell, e.origin_y, s);
}

// The text from byte `from` on, and blanks over the cells it no longer covers.
void redraw(const LineEdit& e, int from, int shown) {
    draw_at(e, from, reinterpret_cast<const char*>(e.text + from));
    // shown counts the cells covered before the key: with shown 5 and a new length of 3, cells 4
    // and 3 are blanked.
    int len = text_length(e.text);
    while (shown > len) draw_at(e, --shown, " ");
}

int16_t fail(int16_t code) {
    gfx::set_last_error(code);
    return code;
}

int16_t edit_loop(LineEdit& e) {
    bool first = true;
    int16_t key = 0;
    do {
        int16_t old = e.index;
        int len = text_length(e.text);
        // A syllable open at the very end has no bytes in the text yet, but the cursor draws it
        // over two cells.
        int shown = len + (e.index == len && syllable_open() ? 2 : 0);
        key = wait_key_with_cursor(e.origin_x, e.origin_y, composition, e.text, e.index);
        bool emptied = false;
        if (first) {
            first = false;
            // A printable first key replaces the whole text.
            if (key >= 0x20 && key <= 0x7E && !is_toggle_key(key, shift_state(WHOLE_STATE))) {
                clear_from(e, 0);
                // old goes back to 0 too, so that the redraw starts at the left edge; emptied
                // forces it even if act changes nothing.
                e.index = old = 0;
                emptied = true;
            }
        }
        bool changed = act(e, key) || emptied;
        // After a move to the left the redraw starts at the new index; after typing it starts at
        // the old one, where the new character stands.
        if (e.index < old) old = e.index;
        if (changed) redraw(e, old, shown);
    } while (key != KEY_ENTER && key != KEY_ESC);
    return key;
}

} // namespace

// Returns KEY_ENTER or KEY_ESC, or an error code that is also set as the last graphics error. The
// window's justification is 0 during the edit and is restored on the way out.
int16_t edit_line(char* text, int16_t max_len) {
    auto* t = reinterpret_cast<uint8_t*>(text);
    size_t size = std::strlen(text) + 1;
    std::unique_ptr<uint8_t[]> backup(new (std::nothrow) uint8_t[size]);
    if (!backup) return fail(console::ERROR_NO_MEMORY);
    std::memcpy(backup.get(), t, size);

    console::TextWindow& win = console::current_window();
    int16_t justification = win.justification;
    win.justification = 0;

    LineEdit e;
    e.text = t;
    e.cell_width = win.cell_width;
    e.origin_x = static_cast<int16_t>(win.cursor_x - win.left);
    e.origin_y = static_cast<int16_t>(win.cursor_y - win.top);
    int cells = e.cell_width > 0 ? (win.width - e.origin_x) / e.cell_width : 0;
    // As unsigned, a max_len of -1 becomes 65535, so the cells left in the window set the limit.
    auto field = static_cast<uint16_t>(max_len);
    if (static_cast<uint16_t>(cells) < field) field = static_cast<uint16_t>(cells);
    const console::TextWindow& screen = console::screen_window();
    int columns = screen.cell_width > 0 ? gfx::graphics_device().max_x / screen.cell_width + 1 : 0;
    if (field == 0 || field > columns || max_len == 0) {
        win.justification = justification;
        return fail(ERROR_LINE_LENGTH);
    }
    e.field_len = static_cast<int16_t>(field);

    // The terminator at field_len would cut a two-byte character that starts in the last byte, so
    // its first half goes as well.
    if (is_lead_at(t, e.field_len - 1)) t[e.field_len - 1] = 0;
    t[e.field_len] = 0;
    console::put_text_px(e.origin_x, e.origin_y, text);

    int16_t key = edit_loop(e);
    if (key == KEY_ESC) {
        std::memcpy(t, backup.get(), size);
        console::put_text_px(e.origin_x, e.origin_y, text);
    }
    win.justification = justification;
    return key;
}

} // namespace input
