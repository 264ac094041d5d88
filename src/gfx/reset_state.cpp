#include "gfx/reset_state.h"

#include "gfx/graphics_device.h"

namespace gfx {

// The exit handler, once installed, stays installed for the process.
void reset_state() {
    graphics_device() = GraphicsDevice{};
}

} // namespace gfx
