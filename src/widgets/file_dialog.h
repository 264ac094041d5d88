// Small dialogs over the play screen that put the pixels under them back
// when they close: a file picker, a save-name prompt with the overwrite
// question, and the prompt box with its file-name input they are built on.
// Positions are text cells counted from 0 (pixel x = col * 8, y = row * 16);
// the full-screen window must be current.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace widgets {

// Called while a dialog waits for a key.
using IdleFunction = void (*)();

constexpr int PICKER_MAX_NAMES = 200;
constexpr int PICKER_LINES = 8;
constexpr char NONAME[] = "_NONAME_";
constexpr char NONAME_WITH_EXTENSION[] = "_NONAME_.$$$";

// Lists the files of the working folder matching the pattern and lets the
// player pick one. 13 with the name copied into `name` (cut to fit), 27
// otherwise (nothing matched, Escape), leaving `name` as it was.
int16_t file_picker(IdleFunction idle, int col, int row, const char* pattern, std::span<char> name);

// Asks for a file name, starting from `name`; a non-empty extension is
// appended to the typed name. Asks before overwriting an existing file.
// 13 with the final name copied into `name`, 27 otherwise.
int16_t ask_save_name(IdleFunction idle, int col, int row, std::span<char> name,
                      const char* extension);

// 'Y' when the file does not exist or the player typed y or Y; 'N' otherwise.
int16_t confirm_overwrite(IdleFunction idle, int col, int row, const char* file_name);

// A prompt box with an input field; `text` must hold max_length + 1 bytes.
// The key that closed the input: 13, 27, 328 or 336.
int16_t prompt_dialog(IdleFunction idle, int col, int row, const char* message, int max_length,
                      char* text);

// Mode 1 saves the pixels under the box (unless some are held) and draws it;
// mode 2 draws it without saving; mode 0 puts the saved pixels back.
void prompt_box(int col, int row, const char* message, int max_length, int mode);

// A one-line input of file-name characters (letters, digits, . _ - +).
// Escape, Up and Down give the text back as it was. `text` must hold
// max_length + 1 bytes (max_length at most 78).
int16_t prompt_input(IdleFunction idle, int col, int row, int max_length, char* text, bool echo);

} // namespace widgets
