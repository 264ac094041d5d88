// The command prompt at the bottom of the play screen: one line edited with
// Hangul composition, and ten lines of history reached with Up and Down.
#pragma once

#include <cstdint>

namespace play {

constexpr int EDIT_LIMIT = 29; // bytes the edited line holds

// The line being edited at the prompt.
struct EditBuffer {
    char bytes[EDIT_LIMIT + 1] = {};
    int length = 0;
    bool drop_trail = false; // a syllable's first byte found no room: its second goes too
};

enum class EditAction {
    redraw,       // go on editing
    erase,        // Backspace after a one-byte character: its cell is blanked
    erase_two,    // Backspace after a syllable: both of its cells are blanked
    wipe,         // Ctrl-Y: the line is blanked and emptied
    finish_store, // ends the edit; the line is stored back
    finish_keep,  // ends the edit; the text is left as it was
};

// Loads a text (at most EDIT_LIMIT bytes of it) into the buffer.
void load_edit_buffer(EditBuffer& b, const char* text);
// What one code from the Hangul reader does to the line.
EditAction apply_edit_key(EditBuffer& b, int code);

// Edits text (a history entry) at a cell of the current window; returns
// the key that ended the edit: Enter, Esc, or the BIOS codes of Up, Down,
// Left and Right.
int16_t edit_command_line(int column, int row, char* text);

// Lets the player edit one line and leaves it in command_line.
void read_command();

// History entries before and after entry i, wrapping around the ten.
int16_t previous_history_entry(int16_t i);
int16_t next_history_entry(int16_t i);

} // namespace play
