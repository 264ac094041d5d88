/*
 * Holds the table of device operations and changes which routine each of them uses. with_slot maps
 * an operation to its slot and its EGA routine, and both registering and selecting go through it
 * with a small lambda. Registering only fills the entry of the EGA kind; a later selection copies
 * an entry into in_use, which is what drawing calls. An entry that was not registered still leads
 * to gfx::fatal_device_error with the message for its kind.
 */
#include "console/device_ops.h"

#include "console/ega_device.h"
#include "gfx/graphics_device.h"

namespace console {

namespace {

// The message of stub k: 0 before any selection, 1..4 for a device kind
// without an implementation.
const char* stub_message(int k) {
    switch (k) {
    case 1:
        return gfx::MSG_HGC_NOT_LINKED;
    case 2:
        return gfx::MSG_EGA_NOT_LINKED;
    case 3:
        return gfx::MSG_VGA_NOT_LINKED;
    case 4:
        return gfx::MSG_SVGA_NOT_LINKED;
    default:
        return gfx::MSG_SWITCH_NOT_SELECTED;
    }
}

// The number is a template parameter because a plain function pointer in the table cannot carry
// data of its own.
template <int K> void fill_stub(int, int, int, int, int) {
    gfx::fatal_device_error(stub_message(K), 1);
}
template <int K> void blit_stub(int, int, const uint8_t*, int, int) {
    gfx::fatal_device_error(stub_message(K), 1);
}
template <int K> void scroll_stub(int, int, int, int, int) {
    gfx::fatal_device_error(stub_message(K), 1);
}

// Stub 0 starts in use; stub k sits at index k - 1, so the EGA stub, number 2, is at index 1.
constexpr FillSlot FILL_STUBS{fill_stub<0>,
                              {fill_stub<1>, fill_stub<2>, fill_stub<3>, fill_stub<4>}};
constexpr BlitSlot BLIT_STUBS{blit_stub<0>,
                              {blit_stub<1>, blit_stub<2>, blit_stub<3>, blit_stub<4>}};
constexpr ScrollSlot SCROLL_STUBS{scroll_stub<0>,
                                  {scroll_stub<1>, scroll_stub<2>, scroll_stub<3>, scroll_stub<4>}};

// The order must follow the members of DeviceOps: one fill slot, eight blit slots, one scroll
// slot.
constexpr DeviceOps STUB_OPS{FILL_STUBS, BLIT_STUBS, BLIT_STUBS, BLIT_STUBS, BLIT_STUBS,
                             BLIT_STUBS, BLIT_STUBS, BLIT_STUBS, BLIT_STUBS, SCROLL_STUBS};

template <class Fn> void select_in(DeviceOpSlot<Fn>& slot, int kind) {
    // This copies the pointer, so a routine registered after its kind was selected is not used
    // until the kind is selected again.
    if (kind >= 1 && kind <= DEVICE_KINDS) slot.in_use = slot.per_kind[kind - 1];
}

// Calls f with the slot of op and, for registration, the EGA routine.
template <class F> void with_slot(DeviceOp op, F f) {
    switch (op) {
    case DeviceOp::fill_rect:
        f(device_ops.fill_rect, ega_fill_rect);
        break;
    case DeviceOp::blit_narrow:
        f(device_ops.blit_narrow, ega_blit_narrow);
        break;
    case DeviceOp::blit_wide:
        f(device_ops.blit_wide, ega_blit_wide);
        break;
    case DeviceOp::blit_narrow_scaled:
        f(device_ops.blit_narrow_scaled, ega_blit_narrow_scaled);
        break;
    case DeviceOp::blit_wide_scaled:
        f(device_ops.blit_wide_scaled, ega_blit_wide_scaled);
        break;
    case DeviceOp::blit_narrow_transparent:
        f(device_ops.blit_narrow_transparent, ega_blit_narrow_transparent);
        break;
    case DeviceOp::blit_wide_transparent:
        f(device_ops.blit_wide_transparent, ega_blit_wide_transparent);
        break;
    case DeviceOp::blit_narrow_scaled_transparent:
        f(device_ops.blit_narrow_scaled_transparent, ega_blit_narrow_scaled_transparent);
        break;
    case DeviceOp::blit_wide_scaled_transparent:
        f(device_ops.blit_wide_scaled_transparent, ega_blit_wide_scaled_transparent);
        break;
    case DeviceOp::scroll_up:
        f(device_ops.scroll_up, ega_scroll_up);
        break;
    }
}

} // namespace

// Initialised at compile time, so the stubs are in place before the constructor of any static
// object can run.
constinit DeviceOps device_ops = STUB_OPS;

void register_device_op(DeviceOp op) {
    // The lambda is generic because fill, blit and scroll slots hold different function types.
    with_slot(op, [](auto& slot, auto routine) { slot.per_kind[gfx::DEVICE_EGA - 1] = routine; });
}

void select_device_kind(DeviceOp op, int kind) {
    with_slot(op, [kind](auto& slot, auto) { select_in(slot, kind); });
}

void register_all_device_ops() {
    // Relies on the DeviceOp values running from 0 to DEVICE_OP_COUNT - 1 without gaps.
    for (int i = 0; i < DEVICE_OP_COUNT; ++i) register_device_op(static_cast<DeviceOp>(i));
}

void select_device_kind_all(int kind) {
    for (int i = 0; i < DEVICE_OP_COUNT; ++i) select_device_kind(static_cast<DeviceOp>(i), kind);
}

void reset_device_ops() {
    // Overwrites the table in place, so pointers to its slots held by profiles and windows stay
    // valid.
    device_ops = STUB_OPS;
}

} // namespace console
