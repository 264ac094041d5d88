// The table of low-level device operations through which glyphs, fills and
// scrolling reach the screen. Each slot holds the implementation in use and
// one implementation per device kind (1 HGC, 2 EGA, 3 VGA, 4 SVGA). Until a
// kind is registered and selected the slots hold stubs that end the program
// with a fatal device message.
#pragma once

#include <cstdint>

namespace console {

// Every pixel of the rectangle gets the colour.
using FillRectFn = void (*)(int x, int y, int width, int height, int colour);
// A glyph at (x, y): bit 1 -> fg; bit 0 -> bg (opaque) or unchanged (transparent).
using BlitFn = void (*)(int x, int y, const uint8_t* glyph, int fg, int bg);
// Rows y + n .. y + height - 1 of the rectangle move up by n rows; the bottom
// n rows keep their old pixels.
using ScrollUpFn = void (*)(int x, int y, int width, int height, int n);

constexpr int DEVICE_KINDS = 4;

template <class Fn> struct DeviceOpSlot {
    Fn in_use;
    Fn per_kind[DEVICE_KINDS]; // index kind - 1
};
using FillSlot = DeviceOpSlot<FillRectFn>;
using BlitSlot = DeviceOpSlot<BlitFn>;
using ScrollSlot = DeviceOpSlot<ScrollUpFn>;

struct DeviceOps {
    FillSlot fill_rect;
    BlitSlot blit_narrow;
    BlitSlot blit_wide;
    BlitSlot blit_narrow_scaled;
    BlitSlot blit_wide_scaled;
    BlitSlot blit_narrow_transparent;
    BlitSlot blit_wide_transparent;
    BlitSlot blit_narrow_scaled_transparent;
    BlitSlot blit_wide_scaled_transparent;
    ScrollSlot scroll_up;
};

// The one device operation table. Windows and glyph profiles refer to its
// slots, so the implementation in use can be chosen after windows exist.
extern DeviceOps device_ops;

enum class DeviceOp : uint8_t {
    fill_rect,
    blit_narrow,
    blit_wide,
    blit_narrow_scaled,
    blit_wide_scaled,
    blit_narrow_transparent,
    blit_wide_transparent,
    blit_narrow_scaled_transparent,
    blit_wide_scaled_transparent,
    scroll_up,
};
constexpr int DEVICE_OP_COUNT = 10;

// Stores the program's EGA implementation as the slot's kind-2 implementation.
void register_device_op(DeviceOp op);
// The slot's implementation in use becomes its implementation for the kind
// (1..4); other kinds are ignored.
void select_device_kind(DeviceOp op, int kind);
void register_all_device_ops();
void select_device_kind_all(int kind);
// Back to the state before anything was registered: stubs everywhere.
void reset_device_ops();

inline void device_fill_rect(int x, int y, int width, int height, int colour) {
    device_ops.fill_rect.in_use(x, y, width, height, colour);
}
inline void device_scroll_up(int x, int y, int width, int height, int n) {
    device_ops.scroll_up.in_use(x, y, width, height, n);
}

} // namespace console
