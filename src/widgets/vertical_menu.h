// A column of buttons 40 pixels apart, chosen with Up, Down and Enter.
#pragma once

#include <cstdint>

namespace widgets {

// Item i is the button (x1, y1 + 40i)-(x2, y1 + 40i + 30). Starts on
// `selection`, stores the chosen index back into it and returns it. Only
// Enter leaves; there is no wrap-around. The yellow highlight stays drawn.
int16_t vertical_menu(int x1, int y1, int x2, const char* const* items, int count,
                      int16_t& selection);

} // namespace widgets
