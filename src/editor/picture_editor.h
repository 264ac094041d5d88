// The item picture editor: a fat-bits editor of one 30 x 30 working picture
// with a 16-colour palette chosen by keys, loading from and saving into the
// 60 picture slots, scrolling, colour replacement and filling. Leaving it
// writes the data file.
#pragma once

#include <cstdint>

namespace editor {

// What the editor keeps for the whole run of the program.
struct PictureEditorState {
    int16_t pic_x = 0, pic_y = 0; // cursor cell, 0..29
    int16_t colour = 15;          // current colour, 0..15
    int16_t slot_col = 0;         // load and save chooser: column 0..19
    int16_t slot_row = 0;         // and row 0..2
};
extern PictureEditorState picture_editor;

// The colour a key chooses ("1234", "QWER", "ASDF", "ZXCV" in palette order,
// either case), or -1 for any other key.
int colour_of_key(int key);

// run_picture_editor() is declared with the other screens in editor_screens.h.

} // namespace editor
