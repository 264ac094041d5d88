/*
 * Passes the reset on to each part; a widget that gains lasting state needs its own call here.
 */
#include "widgets/reset_state.h"

namespace widgets {

void reset_state() {
    detail::reset_reveal_text();
    detail::reset_prompt_box();
    detail::reset_file_picker();
    detail::reset_number_field();
    detail::reset_colours();
}

} // namespace widgets
