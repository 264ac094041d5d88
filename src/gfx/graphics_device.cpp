#include "gfx/graphics_device.h"

#include <cstdlib>
#include <cstring>

#include "gfx/drawing_surface.h"
#include "platform/bgi/bgi.h"
#include "platform/host/host.h"
#include "platform/os/terminal.h"

namespace gfx {

namespace {

GraphicsDevice g_device;

} // namespace

const char MSG_SWITCH_NOT_SELECTED[] = "\r\nFatal error: Switch not selected!\r\n";
const char MSG_HGC_NOT_LINKED[] = "\r\nFatal error: HGC device not linked!\r\n";
const char MSG_EGA_NOT_LINKED[] = "\r\nFatal error: EGA device not linked!\r\n";
const char MSG_VGA_NOT_LINKED[] = "\r\nFatal error: VGA device not linked!\r\n";
const char MSG_SVGA_NOT_LINKED[] = "\r\nFatal error: SVGA device not linked!\r\n";

GraphicsDevice& graphics_device() {
    return g_device;
}

void link_egavga_driver() {
    g_device.driver_image = bgi::EGAVGA_DRIVER_IMAGE;
}

int16_t start_graphics(int16_t device_kind) {
    // Only the 640 x 480 16-colour VGA mode is ever started.
    if (device_kind != DEVICE_VGA) {
        set_last_error(ERROR_MODE_START);
        return ERROR_MODE_START;
    }
    if (bgi::registerfarbgidriver(g_device.driver_image) < 0) {
        set_last_error(ERROR_DRIVER_REFUSED);
        return ERROR_DRIVER_REFUSED;
    }
    int driver = bgi::VGA, mode = bgi::VGAHI;
    bgi::initgraph(&driver, &mode, "");
    g_device.video_segment = 0xA000;
    if (bgi::graphresult() < 0) {
        set_last_error(ERROR_MODE_START);
        return ERROR_MODE_START;
    }
    g_device.device_kind = DEVICE_VGA;
    g_device.bytes_per_line = 80;
    g_device.max_x = static_cast<int16_t>(bgi::getmaxx());
    g_device.max_y = static_cast<int16_t>(bgi::getmaxy());
    g_device.screen_width = static_cast<int16_t>(g_device.max_x + 1);
    g_device.screen_height = static_cast<int16_t>(g_device.max_y + 1);
    g_device.max_colour = static_cast<int16_t>(bgi::getmaxcolor());
    g_device.graphics_on = 1;
    setcolor(15);
    setbkcolor(0);
    setfillstyle(bgi::SOLID_FILL, 15);
    // With 16 colours the drawing operations forward unchanged: there is
    // only the one set of drawing hooks.
    setviewport(0, 0, g_device.max_x, g_device.max_y, 1);
    return 0;
}

int16_t get_last_error() {
    int16_t e = g_device.last_error;
    g_device.last_error = 0;
    return e;
}

void set_last_error(int16_t code) {
    g_device.last_error = code;
}

void leave_graphics_mode() {
    if (g_device.graphics_on != 1) return;
    bgi::restorecrtmode();
    g_device.graphics_on = 0;
}

void close_graphics() {
    if (g_device.graphics_on != 1) return;
    bgi::closegraph();
    g_device.graphics_on = 0;
}

void fatal_device_error(const char* message, int exit_code) {
    if (g_device.graphics_on == 1) leave_graphics_mode();
    platform::os::write_error_now(message);
    // The device cannot go on, so this ends the program here rather than by
    // unwinding; the host still writes its files and closes the window.
    platform::host_finish();
    std::exit(exit_code);
}

} // namespace gfx
