// Putting the widgets back as they are when the program is loaded: the
// default field colours, no saved colours or prompt-box background, an
// empty file list and no reveal delay owed.
#pragma once

namespace widgets {

void reset_state();

// The parts, each defined beside the values it resets.
namespace detail {
void reset_reveal_text();
void reset_prompt_box();
void reset_file_picker();
void reset_number_field();
void reset_colours();
} // namespace detail

} // namespace widgets
