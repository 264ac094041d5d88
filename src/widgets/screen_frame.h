// The standard screen: blue background, the banner bar at the top, a title
// with a yellow underline, and help lines at the bottom above a yellow rule.
#pragma once

namespace widgets {

// lines[0] is the title, lines[1..n-1] the help lines, lines[n] is empty.
void draw_screen_frame(const char* const* lines);

// Row of the first help line and y of the rule above it, for n lines in all
// (the title counted): the last help line is on row 29.
constexpr int help_first_row(int n) {
    return 31 - n;
}
constexpr int help_rule_y(int n) {
    return 16 * help_first_row(n) - 21;
}

} // namespace widgets
