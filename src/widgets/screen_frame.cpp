#include "widgets/screen_frame.h"

#include <cstring>

#include "common/banner.h"
#include "console/text_window.h"
#include "widgets/colours.h"
#include "widgets/shapes.h"

namespace widgets {

// The title and help lines are printed as text, never used as formats, so a
// percent sign in them shows as itself.
void draw_screen_frame(const char* const* lines) {
    int n = 0;
    while (lines[n][0] != 0) ++n;

    save_and_set_colours(WHITE, BLUE);
    console::clear_window();

    solid_bar(0, 0, 639, 20, LIGHT_GREY);
    set_colours(BLACK, LIGHT_GREY);
    console::console_printf_px(20, 3, "%s", common::PROGRAM_BANNER);
    outline(0, 20, 639, 21, BLACK);

    set_colours(WHITE, BLUE);
    const char* title = lines[0];
    console::console_printf_cell(4, 4, "%s", title);
    draw_line(24, 72, 24 + 8 * static_cast<int>(std::strlen(title)), 72, YELLOW);

    const int r = help_first_row(n);
    draw_line(0, help_rule_y(n), 639, help_rule_y(n), YELLOW);
    for (int i = 1; i < n; ++i) console::console_printf_cell(3, r + i - 1, "%s", lines[i]);
    restore_colours();
}

} // namespace widgets
