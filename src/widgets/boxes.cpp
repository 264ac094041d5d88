/*
 * Paints each shape from back to front, shadow first, then the body and its frame lines, so a
 * later layer hides what it covers of an earlier one. Nothing underneath is kept, so a caller that
 * wants the background back must save it beforehand, shadow included.
 */
#include "widgets/boxes.h"

#include <cstring>

#include "console/text_window.h"
#include "widgets/colours.h"
#include "widgets/shapes.h"

namespace widgets {

void draw_button(int x1, int y1, int x2, int y2, const char* text, int text_fg, int text_bg,
                 int face, int bevel, int indent, bool left_aligned, int shadow) {
    const int b = bevel;
    const int n = static_cast<int>(std::strlen(text));
    // A 4-character text with bevel 2 gives x2 = x1 + 56 and y2 = y1 + 32.
    if (x2 == 0 && y2 == 0) {
        x2 = x1 + 2 * b + 10 * n + 12;
        y2 = y1 + 2 * b + 28;
    }
    const int s = shadow;
    solid_bar(x1 + s, y1 + s, x2 + s, y2 + s, BLACK);
    outline(x1, y1, x2, y2, CYAN);
    solid_bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1, face);
    outline(x1 + b + 1, y1 + b + 1, x2 - b - 1, y2 - b - 1, BLACK);
    solid_bar(x1 + b + 2, y1 + b + 2, x2 - b - 2, y2 - b - 2, text_bg);

    // This fills the one shared colour slot, so colours a caller had saved there are lost.
    save_and_set_colours(text_fg, text_bg);
    const int y = y1 + b + 2 + ((y2 - b - 2) - (y1 + b + 2) - 16) / 2;
    const int x =
        left_aligned ? x1 + b + indent + 2 : x1 + b + 4 + ((x2 - b - 4) - (x1 + b + 2) - 8 * n) / 2;
    console::console_printf_px(x, y, "%s", text);
    restore_colours();
}

void draw_panel(int x1, int y1, int x2, int y2, int fill) {
    solid_bar(x1 + 6, y1 + 6, x2 + 6, y2 + 6, BLACK);
    solid_bar(x1, y1, x2, y2, fill);
    // Inset by k pixels; callers rely on black being drawn last.
    static constexpr struct {
        int inset, colour;
    } FRAME[] = {{1, DARK_GREY},  {3, WHITE}, {2, LIGHT_GREY},
                 {4, LIGHT_GREY}, {0, BLACK}, {5, BLACK}};
    for (const auto& f : FRAME)
        outline(x1 + f.inset, y1 + f.inset, x2 - f.inset, y2 - f.inset, f.colour);
}

void draw_raised_box(int x1, int y1, int x2, int y2, int depth, int fill) {
    const int d = depth, h = depth / 2;
    solid_bar(x2, y1 + d, x2 + d, y2 + d, BLACK);
    solid_bar(x1 + d, y1, x2, y2 + d, BLACK); // only its bottom strip outlasts the fill
    solid_bar(x1, y1, x2, y2, fill);
    outline(x1, y1, x2, y2, DARK_GREY);
    outline(x1 + h, y1 + h, x2 - h, y2 - h, BLACK);
    // White over the left and top of the dark grey outline makes the box stand out; white on the
    // right and bottom of the inner black outline makes that frame look sunken.
    draw_line(x1, y1, x1, y2, WHITE);
    draw_line(x1, y1, x2, y1, WHITE);
    draw_line(x2 - h, y1 + h, x2 - h, y2 - h, WHITE);
    draw_line(x1 + h, y2 - h, x2 - h, y2 - h, WHITE);
}

} // namespace widgets
