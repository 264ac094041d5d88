/*
 * Runs the prompt: a line is edited in a scratch buffer and handed over in command_line.
 * read_command() lends edit_command_line() one slot of the history ring; that loads a copy, and
 * apply_edit_key() turns each code into a change of the copy and an action for the screen. Only a
 * storing finish writes the copy back to the slot. The key that ended the edit then tells
 * read_command() whether to hand over a line, move through the ring or give up.
 */
#include "play/command_line.h"

#include <cstring>

#include "console/text_window.h"
#include "input/hangul_reader.h"
#include "input/key_codes.h"
#include "play/runtime_state.h"
#include "widgets/colours.h"

namespace play {

namespace {

constexpr int PROMPT_LEFT = 12, PROMPT_TOP = 28, PROMPT_RIGHT = 50, PROMPT_BOTTOM = 29;
constexpr const char BLANK_ROW[] = "                              "; // 30 cells
static_assert(sizeof BLANK_ROW == 31);

// Where the last character of the line starts: the line is walked from its
// start, a byte of 0x80 or above taking the next byte with it.
int last_char_start(const EditBuffer& b) {
    // With the bytes 61 88 61 the walk stops at 0 and 1, so the last character starts at 1 and is
    // two bytes long. Looking at the last byte alone would take it for a plain letter.
    int start = 0;
    for (int i = 0; i < b.length; i += (static_cast<uint8_t>(b.bytes[i]) >= 0x80 ? 2 : 1))
        start = i;
    return start;
}

void store_back(const EditBuffer& b, char* text) {
    std::memcpy(text, b.bytes, static_cast<size_t>(b.length));
    text[b.length] = 0;
}

} // namespace

void load_edit_buffer(EditBuffer& b, const char* text) {
    b.length = static_cast<int>(strnlen(text, EDIT_LIMIT));
    std::memcpy(b.bytes, text, static_cast<size_t>(b.length));
    b.bytes[b.length] = 0;
}

EditAction apply_edit_key(EditBuffer& b, int code) {
    // This code is the second half of a syllable whose first byte was refused, so it is swallowed
    // whatever its value.
    if (b.drop_trail) {
        b.drop_trail = false;
        return EditAction::redraw;
    }
    switch (code) {
    case input::KEY_BACKSPACE: {
        if (b.length == 0) return EditAction::redraw;
        // A two-byte syllable goes whole, so no half of it stays behind.
        const int start = last_char_start(b);
        const bool two_cells = b.length - start == 2;
        b.length = start;
        b.bytes[start] = b.bytes[start + 1] = 0;
        return two_cells ? EditAction::erase_two : EditAction::erase;
    }
    case input::KEY_CTRL_Y:
        b.length = 0;
        b.bytes[0] = 0;
        return EditAction::wipe;
    case input::KEY_ENTER:
    case input::BIOS_UP:
    case input::BIOS_DOWN:
        return EditAction::finish_store;
    case input::BIOS_LEFT:
    case input::BIOS_RIGHT:
    case input::KEY_ESC:
        return EditAction::finish_keep;
    default:
        break;
    }
    // A code of 0x80 or above may be a syllable's first byte or its second. After 28 bytes ending
    // in a lone first byte it is the second and takes byte 29; after whole characters it is a
    // first byte with no room left for its second.
    const bool ends_in_half = b.length > 0 && last_char_start(b) == b.length - 1 &&
                              static_cast<uint8_t>(b.bytes[b.length - 1]) >= 0x80;
    if (code >= 0x80 && code <= 255 && b.length == EDIT_LIMIT - 1 && !ends_in_half) {
        // A syllable in the last byte would stay half: the line is full for it.
        b.drop_trail = true;
        return EditAction::redraw;
    }
    if (code >= 32 && code <= 255 && b.length < EDIT_LIMIT) {
        b.bytes[b.length++] = static_cast<char>(code);
        b.bytes[b.length] = 0;
    }
    return EditAction::redraw;
}

int16_t edit_command_line(int column, int row, char* text) {
    console::TextWindow& w = console::current_window();
    const int16_t saved_x = w.cursor_x, saved_y = w.cursor_y;
    EditBuffer b;
    load_edit_buffer(b, text);
    int16_t key = 0;
    for (;;) {
        console::goto_cell(column, row);
        console::console_printf("%s", b.bytes);
        key = input::read_hangul_key();
        const EditAction action = apply_edit_key(b, key);
        if (action == EditAction::erase || action == EditAction::erase_two)
            console::console_putc(input::KEY_BACKSPACE);
        if (action == EditAction::erase_two) console::console_putc(input::KEY_BACKSPACE);
        // The blank goes to cell (1, 2) whatever column and row say, so the line has to be edited
        // there, as read_command() does.
        if (action == EditAction::wipe) console::put_text_cell(1, 2, BLANK_ROW);
        if (action == EditAction::finish_store) store_back(b, text);
        if (action == EditAction::finish_store || action == EditAction::finish_keep) break;
    }
    // Printing `text` and not the buffer shows the old entry again after an edit that was not
    // stored.
    console::goto_cell(column, row);
    console::console_printf("%s", text);
    w.cursor_x = saved_x;
    w.cursor_y = saved_y;
    return key;
}

int16_t previous_history_entry(int16_t i) {
    return static_cast<int16_t>(i <= 0 || i >= HISTORY_ENTRIES ? HISTORY_ENTRIES - 1 : i - 1);
}
int16_t next_history_entry(int16_t i) {
    return static_cast<int16_t>(i < 0 || i >= HISTORY_ENTRIES - 1 ? 0 : i + 1);
}

void read_command() {
    console::push_window(PROMPT_LEFT, PROMPT_TOP, PROMPT_RIGHT, PROMPT_BOTTOM);
    widgets::save_and_set_colours(15, 1);
    command_line[0] = 0;
    for (bool done = false; !done;) {
        // Fetched anew on each pass, as Up and Down move history_index.
        char* entry = command_history[history_index];
        const int16_t key = edit_command_line(1, 2, entry);
        switch (key) {
        case input::KEY_ENTER:
            std::memcpy(command_line, entry, COMMAND_LINE_SIZE);
            command_line[COMMAND_LINE_SIZE - 1] = 0;
            // The next slot is emptied for the next prompt, which drops the oldest entry once the
            // ring is full; after slot 9 comes slot 0.
            history_index = next_history_entry(history_index);
            command_history[history_index][0] = 0;
            done = true;
            break;
        case input::KEY_ESC:
            done = true;
            break;
        case input::BIOS_UP:
            history_index = previous_history_entry(history_index);
            break;
        case input::BIOS_DOWN:
            history_index = next_history_entry(history_index);
            break;
        case input::BIOS_LEFT:
        case input::BIOS_RIGHT:
            // Left and Right leave no trace in the history: the slot is emptied and the index
            // stays, while command_line gets a single letter.
            std::memset(entry, 0, COMMAND_LINE_SIZE);
            std::strcpy(command_line, key == input::BIOS_LEFT ? "L" : "R");
            done = true;
            break;
        default:
            break;
        }
        console::put_text_cell(1, 2, BLANK_ROW);
        console::console_printf_cell(1, 1, "%-30s",
                                     command_history[previous_history_entry(history_index)]);
    }
    console::pop_window();
    widgets::restore_colours();
}

} // namespace play
