// Our BGI library's drawing state and the graphics mode: registering the
// linked driver, initgraph and the ways back to text mode, the last result and
// the settings that later drawing uses.
#include <cstddef>
#include <cstring>

#include "platform/bgi/bgi.h"
#include "platform/host/host.h"
#include "platform/host/reset_state.h"
#include "platform/host/surface.h"

namespace bgi {

namespace {

detail::State g_state;

// The driver image starts with the signature of a BGI driver file, then names
// the driver; nothing else in it is used, the drawing code is built in.
constexpr unsigned char DRIVER_SIGNATURE[] = {'p', 'k', 8,   8,   'B', 'G', 'I',  ' ',
                                              'E', 'G', 'A', 'V', 'G', 'A', 0x1A, 0};

bool is_driver_image(const void* image) {
    if (image == nullptr) return false;
    const auto* bytes = static_cast<const unsigned char*>(image);
    // Byte by byte, so that a foreign block is read no further than its first
    // differing byte.
    for (size_t i = 0; i < sizeof DRIVER_SIGNATURE; ++i)
        if (bytes[i] != DRIVER_SIGNATURE[i]) return false;
    return true;
}

int colour_number(int colour) {
    return colour & 0x0F;
}

} // namespace

const unsigned char EGAVGA_DRIVER_IMAGE[] = {
    'p', 'k', 8, 8, 'B', 'G', 'I', ' ', 'E', 'G', 'A', 'V', 'G', 'A', 0x1A, 0,
    // version 1.0, then the mode served: 640 x 480, 16 colours
    1, 0, 0x80, 0x02, 0xE0, 0x01, 16, 0};
static_assert(sizeof EGAVGA_DRIVER_IMAGE == EGAVGA_DRIVER_IMAGE_SIZE);
static_assert(sizeof EGAVGA_DRIVER_IMAGE > sizeof DRIVER_SIGNATURE);

namespace detail {

State& state() {
    return g_state;
}

Clip clip_area() {
    const State& s = g_state;
    if (!s.clip) return {0, 0, platform::SCREEN_WIDTH - 1, platform::SCREEN_HEIGHT - 1};
    return {s.vp_left, s.vp_top, s.vp_right, s.vp_bottom};
}

} // namespace detail

int registerfarbgidriver(const void* image) {
    if (!is_driver_image(image)) {
        g_state.result = grInvalidDriver;
        return grInvalidDriver;
    }
    return VGA;
}

// The driver is built into the library, so initgraph does not need the
// registration (nor the path); it refuses only drivers and modes other than
// the 640 x 480 16-colour VGA mode.
void initgraph(int* driver, int* mode, const char* /*path*/) {
    if (driver == nullptr || mode == nullptr) {
        g_state.result = grInvalidDriver;
        return;
    }
    if (*driver == DETECT) {
        *driver = VGA;
        *mode = VGAHI;
    }
    int result = grOk;
    if (*driver != VGA)
        result = grInvalidDriver;
    else if (*mode != VGAHI)
        result = grInvalidMode;
    if (result != grOk) {
        g_state.result = result;
        *driver = result;
        return;
    }
    g_state = detail::State{};
    g_state.initialised = true;
    g_state.graphics_mode = true;
    // Setting the mode clears the display memory.
    platform::Surface& surface = platform::screen();
    std::memset(surface.pixels, 0, sizeof surface.pixels);
    platform::mark_screen_changed();
    platform::host_graphics_mode();
}

int graphresult() {
    int result = g_state.result;
    g_state.result = grOk;
    return result;
}

void closegraph() {
    if (!g_state.initialised) return;
    if (g_state.graphics_mode) platform::host_text_mode();
    g_state.initialised = false;
    g_state.graphics_mode = false;
}

void restorecrtmode() {
    if (!g_state.graphics_mode) return;
    platform::host_text_mode();
    g_state.graphics_mode = false;
}

bool graphics_active() {
    return g_state.graphics_mode;
}

int getmaxx() {
    return platform::SCREEN_WIDTH - 1;
}
int getmaxy() {
    return platform::SCREEN_HEIGHT - 1;
}
int getmaxcolor() {
    return 15;
}

void setcolor(int colour) {
    g_state.colour = colour_number(colour);
}
int getcolor() {
    return g_state.colour;
}
void setbkcolor(int colour) {
    g_state.bk_colour = colour_number(colour);
}
int getbkcolor() {
    return g_state.bk_colour;
}

void setfillstyle(int pattern, int colour) {
    if (pattern < EMPTY_FILL || pattern > CLOSE_DOT_FILL) {
        g_state.result = grError;
        return;
    }
    g_state.fill_pattern = pattern;
    g_state.fill_colour = colour_number(colour);
}

void setviewport(int left, int top, int right, int bottom, int clip) {
    if (left < 0 || top < 0 || right > getmaxx() || bottom > getmaxy() || left > right ||
        top > bottom) {
        g_state.result = grError;
        return;
    }
    g_state.vp_left = left;
    g_state.vp_top = top;
    g_state.vp_right = right;
    g_state.vp_bottom = bottom;
    g_state.clip = clip != 0;
}

// Circles get a y radius of radius * xasp / yasp; a ratio that is not positive
// would divide by zero or turn circles inside out, so it is refused.
void setaspectratio(int xasp, int yasp) {
    if (xasp <= 0 || yasp <= 0) {
        g_state.result = grError;
        return;
    }
    g_state.xasp = xasp;
    g_state.yasp = yasp;
}

void getaspectratio(int* xasp, int* yasp) {
    if (xasp != nullptr) *xasp = g_state.xasp;
    if (yasp != nullptr) *yasp = g_state.yasp;
}

// Only the built-in bitmap font exists; the size scales it (1 to 10).
void settextstyle(int font, int direction, int size) {
    g_state.text_font = font;
    g_state.text_direction = direction;
    g_state.text_size = size < 1 ? 1 : (size > 10 ? 10 : size);
}

namespace detail {
void reset_bgi_state() {
    g_state = State{};
}
} // namespace detail

} // namespace bgi
