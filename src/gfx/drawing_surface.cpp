/*
 * Passes each drawing call straight to bgi with its arguments unchanged, so callers need only the
 * gfx names. The settings live in bgi's single shared state, which drawing_settings copies out as
 * opaque bytes and restore_drawing_settings writes back whole.
 */
#include "gfx/drawing_surface.h"

#include "platform/bgi/bgi.h"

#include <cstring>

namespace gfx {

// The numbers go through untranslated, so a mismatch here would silently select another pattern;
// the build stops instead.
static_assert(EMPTY_FILL == bgi::EMPTY_FILL && SOLID_FILL == bgi::SOLID_FILL &&
              LINE_FILL == bgi::LINE_FILL && LTSLASH_FILL == bgi::LTSLASH_FILL &&
              SLASH_FILL == bgi::SLASH_FILL && BKSLASH_FILL == bgi::BKSLASH_FILL &&
              LTBKSLASH_FILL == bgi::LTBKSLASH_FILL && HATCH_FILL == bgi::HATCH_FILL &&
              XHATCH_FILL == bgi::XHATCH_FILL && INTERLEAVE_FILL == bgi::INTERLEAVE_FILL &&
              WIDE_DOT_FILL == bgi::WIDE_DOT_FILL && CLOSE_DOT_FILL == bgi::CLOSE_DOT_FILL);
static_assert(COPY_PUT == bgi::COPY_PUT && XOR_PUT == bgi::XOR_PUT && OR_PUT == bgi::OR_PUT &&
              AND_PUT == bgi::AND_PUT && NOT_PUT == bgi::NOT_PUT);
static_assert(DEFAULT_FONT == bgi::DEFAULT_FONT && HORIZ_DIR == bgi::HORIZ_DIR);

// Keeps the copy in drawing_settings from running past the byte array if State grows.
static_assert(sizeof(bgi::detail::State) <= sizeof(DrawingSettings::bytes));

namespace {
bgi::detail::State state_of(const DrawingSettings& settings) {
    bgi::detail::State s;
    // Copying into a real State avoids reading the byte array through a pointer of another type.
    std::memcpy(&s, settings.bytes, sizeof s);
    return s;
}
} // namespace

DrawingSettings drawing_settings() {
    // Zeroed first, so bytes beyond the size of State have a fixed value.
    DrawingSettings settings{};
    std::memcpy(settings.bytes, &bgi::detail::state(), sizeof(bgi::detail::State));
    return settings;
}
void restore_drawing_settings(const DrawingSettings& settings) {
    bgi::detail::state() = state_of(settings);
}
bool same_drawing_settings(const DrawingSettings& a, const DrawingSettings& b) {
    // Compares as State values, so unused tail bytes play no part.
    return state_of(a) == state_of(b);
}
// Drawing coordinates count from this corner: with vp_left 100, x 5 lands on screen pixel 105.
int viewport_left() {
    return bgi::detail::state().vp_left;
}
int viewport_top() {
    return bgi::detail::state().vp_top;
}

void setcolor(int colour) {
    bgi::setcolor(colour);
}
void setfillstyle(int pattern, int colour) {
    bgi::setfillstyle(pattern, colour);
}
void setbkcolor(int colour) {
    bgi::setbkcolor(colour);
}
void setviewport(int l, int t, int r, int b, int clip) {
    bgi::setviewport(l, t, r, b, clip);
}
void bar(int l, int t, int r, int b) {
    bgi::bar(l, t, r, b);
}
void rectangle(int l, int t, int r, int b) {
    bgi::rectangle(l, t, r, b);
}
void line(int x1, int y1, int x2, int y2) {
    bgi::line(x1, y1, x2, y2);
}
void putpixel(int x, int y, int colour) {
    bgi::putpixel(x, y, colour);
}
unsigned getpixel(int x, int y) {
    return bgi::getpixel(x, y);
}
void circle(int x, int y, int radius) {
    bgi::circle(x, y, radius);
}
// points holds x, y pairs, so n = 3 reads six ints.
void fillpoly(int n, const int* points) {
    bgi::fillpoly(n, points);
}
void floodfill(int x, int y, int border) {
    bgi::floodfill(x, y, border);
}
unsigned imagesize(int l, int t, int r, int b) {
    return bgi::imagesize(l, t, r, b);
}
// buf must hold at least imagesize bytes for the same rectangle.
void getimage(int l, int t, int r, int b, void* buf) {
    bgi::getimage(l, t, r, b, buf);
}
void putimage(int l, int t, const void* buf, int op) {
    bgi::putimage(l, t, buf, op);
}
void outtextxy(int x, int y, const char* text) {
    bgi::outtextxy(x, y, text);
}

void settextstyle(int font, int direction, int size) {
    bgi::settextstyle(font, direction, size);
}
void setaspectratio(int x_aspect, int y_aspect) {
    bgi::setaspectratio(x_aspect, y_aspect);
}
void getaspectratio(int* x_aspect, int* y_aspect) {
    bgi::getaspectratio(x_aspect, y_aspect);
}

} // namespace gfx
