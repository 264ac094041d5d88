#include "platform/host/icon_pixels.h"

#include "platform/host/surface.h"

namespace platform {

namespace {

// The syllable 글 in yellow on one of the program's blue panels, framed in
// light cyan. One hex digit per colour number, '.' for transparent.
constexpr const char* ICON[ICON_SIZE] = {
    "..BBBBBBBBBBBB..", //
    ".B111111111111B.", //
    "B11111111111111B", //
    "B11EEEEEEEEEE11B", //
    "B1111111111EE11B", //
    "B1111111111EE11B", //
    "B11111111111111B", //
    "B1EEEEEEEEEEEE1B", //
    "B11111111111111B", //
    "B111EEEEEEEE111B", //
    "B111111111EE111B", //
    "B111EEEEEEEE111B", //
    "B111EE111111111B", //
    "B111EEEEEEEE111B", //
    ".B111111111111B.", //
    "..BBBBBBBBBBBB..", //
};

} // namespace

int icon_pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= ICON_SIZE || y >= ICON_SIZE) return -1;
    const char c = ICON[y][x];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void icon_rgba(int factor, uint8_t* out) {
    const int n = ICON_SIZE * factor;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x, out += 4) {
            const int c = icon_pixel(x / factor, y / factor);
            out[0] = c < 0 ? 0 : EGA_PALETTE[c][0];
            out[1] = c < 0 ? 0 : EGA_PALETTE[c][1];
            out[2] = c < 0 ? 0 : EGA_PALETTE[c][2];
            out[3] = c < 0 ? 0 : 255;
        }
}

} // namespace platform
