// The graphics device: starting and ending the 640 x 480 16-colour mode, its
// geometry, the last-error word shared with the console, and the fatal
// device messages.
#pragma once

#include <cstdint>

namespace gfx {

constexpr int16_t DEVICE_NONE = 0;
constexpr int16_t DEVICE_HGC = 1;
constexpr int16_t DEVICE_EGA = 2;
constexpr int16_t DEVICE_VGA = 3;
constexpr int16_t DEVICE_SVGA = 4;

constexpr int16_t ERROR_REJECTED_RECT = -1;
constexpr int16_t ERROR_MODE_START = -11;
constexpr int16_t ERROR_DRIVER_REFUSED = -12;

struct GraphicsDevice {
    int16_t device_kind = DEVICE_NONE;
    int16_t graphics_on = 0;
    int16_t max_x = 0;
    int16_t max_y = 0;
    int16_t screen_width = 0;
    int16_t screen_height = 0;
    int16_t max_colour = 0;
    int16_t bytes_per_line = 0;
    uint16_t video_segment = 0;
    int16_t last_error = 0;
    const void* driver_image = nullptr;
};

GraphicsDevice& graphics_device();

void link_egavga_driver();
int16_t start_graphics(int16_t device_kind);
int16_t get_last_error();          // reads and clears the last-error word
void set_last_error(int16_t code); // stores a negative code of this layer or the console
void leave_graphics_mode();
void close_graphics();
[[noreturn]] void fatal_device_error(const char* message, int exit_code);

// The fatal messages, byte for byte.
extern const char MSG_SWITCH_NOT_SELECTED[];
extern const char MSG_HGC_NOT_LINKED[];
extern const char MSG_EGA_NOT_LINKED[];
extern const char MSG_VGA_NOT_LINKED[];
extern const char MSG_SVGA_NOT_LINKED[];

} // namespace gfx
