/*
 * Draws the buttons once, then moves a two-pixel ring between them, acting on each key at the
 * start of the next pass. The starting selection is used as an index unchecked, so it must lie in
 * 0..count - 1.
 */
#include "widgets/vertical_menu.h"

#include <cstring>

#include "input/key_codes.h"
#include "input/keyboard.h"
#include "platform/host/transcript.h"
#include "widgets/boxes.h"
#include "widgets/shapes.h"

namespace widgets {

namespace {

constexpr int ITEM_PITCH = 40;
constexpr int ITEM_HEIGHT = 30;

void highlight(int x1, int x2, int top, int colour) {
    outline(x1 - 2, top - 2, x2 + 2, top + 32, colour);
    outline(x1 - 3, top - 3, x2 + 3, top + 33, colour);
}

} // namespace

int16_t vertical_menu(int x1, int y1, int x2, const char* const* items, int count,
                      int16_t& selection) {
    int16_t index = selection;
    for (int i = 0; i < count; ++i) {
        const int top = y1 + ITEM_PITCH * i;
        draw_button(x1, top, x2, top + ITEM_HEIGHT, items[i], WHITE, BLUE, LIGHT_BLUE, 3, 0, false,
                    5);
    }
    int16_t key = 0;
    int16_t told = -1;
    for (;;) {
        // The old ring is painted black before index changes; afterwards its place would be lost.
        // On the first pass key is 0 and nothing moves.
        highlight(x1, x2, y1 + ITEM_PITCH * index, BLACK);
        if (key == input::KEY_UP && index > 0) --index;
        if (key == input::KEY_DOWN && index < count - 1) ++index;
        highlight(x1, x2, y1 + ITEM_PITCH * index, YELLOW);
        // The transcript hears of an item only when the highlight has moved, and of the starting
        // one because told begins at -1.
        if (index != told) platform::transcript_highlight(items[index], std::strlen(items[index]));
        told = index;
        if (key == input::KEY_ENTER) break;
        key = input::read_key(1);
    }
    selection = index;
    return index;
}

} // namespace widgets
