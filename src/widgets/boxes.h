// Bevelled buttons, framed panels with a drop shadow, and raised boxes.
// All coordinates are screen pixels; text goes through the console while the
// full-screen base window is current.
#pragma once

namespace widgets {

// One button: a black shadow at `shadow` pixels, a face of `bevel` pixels in
// the face colour, and the text centred (or left-aligned after `indent`
// pixels) in a field of the text colours. With x2 and y2 both 0 the button
// sizes itself to the text.
void draw_button(int x1, int y1, int x2, int y2, const char* text, int text_fg, int text_bg,
                 int face, int bevel, int indent, bool left_aligned, int shadow);

// Filled panel with a 6-pixel shadow and a six-line bevelled frame. The last
// outline is black, so the drawing colour is black afterwards.
void draw_panel(int x1, int y1, int x2, int y2, int fill);

// Raised box of the given depth with an inner sunken frame.
void draw_raised_box(int x1, int y1, int x2, int y2, int depth, int fill);

} // namespace widgets
