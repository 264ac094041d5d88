// The device operation table: registration and selection per slot, and the
// fatal stubs that end the program when no routine is there.
#include "console_fixture.h"
#include "support/death_text.h"

using test_support::DEATH_CRLF;

namespace console_test {
namespace {

// Thirty-two zero bytes stand in for a 16 x 16 glyph. Only stubs receive them, so their content
// does not matter.
const uint8_t GLYPH[32] = {};

TEST_F(ConsoleTest, SelectionCopiesTheKindsRoutineAndIgnoresOtherKinds) {
    register_device_op(DeviceOp::fill_rect);
    // Kinds count from 1 and the array from 0, so kind k has its routine at per_kind[k - 1].
    const FillRectFn ega = device_ops.fill_rect.per_kind[gfx::DEVICE_EGA - 1];
    select_device_kind(DeviceOp::fill_rect, 3);
    const FillRectFn vga_stub = device_ops.fill_rect.in_use;
    EXPECT_NE(vga_stub, ega);
    // These values lie outside the kinds 1 to 4. Selecting one must leave the routine in use as it
    // was, not clear it.
    for (int ignored : {0, 5, -1}) {
        select_device_kind(DeviceOp::fill_rect, ignored);
        EXPECT_EQ(device_ops.fill_rect.in_use, vga_stub) << ignored;
    }
    select_device_kind(DeviceOp::fill_rect, 2);
    EXPECT_EQ(device_ops.fill_rect.in_use, ega);
    // Other slots are not touched by one slot's selection.
    select_device_kind(DeviceOp::blit_wide, 4);
    // The fixture selected kind 2 for this slot, hence index 1.
    EXPECT_EQ(device_ops.blit_narrow.in_use, device_ops.blit_narrow.per_kind[1]);
}

using ConsoleDeathTest = ConsoleTest;

TEST_F(ConsoleDeathTest, UnselectedSlotEndsTheProgram) {
    reset_device_ops();
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test and the
    // emptied table still serves the next check.
    EXPECT_EXIT(device_fill_rect(0, 0, 1, 1, 1), testing::ExitedWithCode(1),
                std::string(DEATH_CRLF) + "Fatal error: Switch not selected!" + DEATH_CRLF);
    EXPECT_EXIT(console_puts("A"), testing::ExitedWithCode(1), "Switch not selected!");
}

TEST_F(ConsoleDeathTest, KindWithoutRoutineEndsTheProgramWithItsMessage) {
    struct Case {
        int kind;
        const char* message;
    };
    reset_device_ops(); // nothing registered: even kind 2 is a stub
    for (const Case c : {Case{1, "HGC device not linked!"}, Case{2, "EGA device not linked!"},
                         Case{3, "VGA device not linked!"}, Case{4, "SVGA device not linked!"}}) {
        select_device_kind(DeviceOp::blit_wide_scaled_transparent, c.kind);
        // This calls the slot's pointer directly. The scroll check below goes through the wrapper
        // instead, so both ways in must reach the stub of the selected kind.
        EXPECT_EXIT(device_ops.blit_wide_scaled_transparent.in_use(0, 0, GLYPH, 1, 0),
                    testing::ExitedWithCode(1),
                    std::string(DEATH_CRLF) + "Fatal error: " + c.message);
    }
    select_device_kind(DeviceOp::scroll_up, 3);
    EXPECT_EXIT(device_scroll_up(0, 0, 8, 8, 1), testing::ExitedWithCode(1),
                "VGA device not linked!");
}

} // namespace
} // namespace console_test
