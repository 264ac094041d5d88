// Stored item pictures: the nibble layout of block 5, unpacking into and
// packing from the working picture, and drawing a picture on the screen.
#include <cstring>

#include "data/globals.h"
#include "pictures/item_picture.h"
#include "widgets/widget_fixture.h"

namespace {

using namespace widget_test;
using pictures::pixel_at;
using pictures::working_picture;

// Clears the stored data and the working picture before each test, so a non-zero byte found later
// was put there by the test or by the call it checks.
class ItemPicture : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        std::memset(&data::data_image, 0, sizeof data::data_image);
        working_picture = {};
    }
    // Points into data_image itself, so writing through it changes the stored picture.
    static uint8_t* slot(int n) { return data::picture_bytes(data::data_image, n).data(); }
};

// Two pixels share a byte, so 30 pixels take 15 bytes and s[15] starts row 1. The last pixel is
// the low half of byte 29 * 15 + 14 = 449.
TEST_F(ItemPicture, UnpackReadsRowsOfFifteenBytesLeftPixelHigh) {
    uint8_t* s = slot(7);
    s[0] = 0xA5;            // row 0, pixels 0 and 1
    s[14] = 0x3C;           // row 0, pixels 28 and 29
    s[15] = 0x90;           // row 1, pixel 0
    s[29 * 15 + 14] = 0x0F; // row 29, pixel 29
    ASSERT_TRUE(pictures::unpack_picture(7));
    EXPECT_EQ(pixel_at(working_picture, 0, 0), 0xA);
    EXPECT_EQ(pixel_at(working_picture, 1, 0), 0x5);
    EXPECT_EQ(pixel_at(working_picture, 28, 0), 0x3);
    EXPECT_EQ(pixel_at(working_picture, 29, 0), 0xC);
    EXPECT_EQ(pixel_at(working_picture, 0, 1), 0x9);
    EXPECT_EQ(pixel_at(working_picture, 29, 29), 0xF);
    // The stored form runs row by row but the working picture column by column, so pixel (0, 1) is
    // at index 1, not 30.
    EXPECT_EQ(working_picture.pixels[1], 0x9) << "indexed x * 30 + y";
    int lit = 0;
    for (uint8_t p : working_picture.pixels) lit += p != 0;
    // Six non-zero nibbles were stored: A, 5, 3, C, 9 and F. A higher count would mean stray
    // pixels.
    EXPECT_EQ(lit, 6);
}

TEST_F(ItemPicture, PackWritesTheSameBytesBackIntoItsSlotOnly) {
    // A pattern that varies from byte to byte, so shifted or swapped bytes show up in the
    // comparison.
    for (size_t i = 0; i < data::PICTURE_BYTES; ++i) slot(59)[i] = static_cast<uint8_t>(i * 37);
    ASSERT_TRUE(pictures::unpack_picture(59));
    ASSERT_TRUE(pictures::pack_picture(3));
    EXPECT_EQ(std::memcmp(slot(3), slot(59), data::PICTURE_BYTES), 0);
    // The last byte before slot 3 and the first byte after it must still be zero.
    EXPECT_EQ(slot(2)[data::PICTURE_BYTES - 1], 0);
    EXPECT_EQ(slot(4)[0], 0);

    pixel_at(working_picture, 0, 0) = 0xF7; // only four bits of a colour are stored
    pictures::pack_picture(3);
    EXPECT_EQ(slot(3)[0] >> 4, 0x7);
}

TEST_F(ItemPicture, SlotsOutOfRangeAreRefusedAndTouchNothing) {
    pixel_at(working_picture, 5, 5) = 9;
    const auto before = data::data_image;
    // Valid slots are 0 to 59, so -1 and 60 are the nearest values outside.
    for (int n : {-1, 60, 255, -32768}) {
        EXPECT_FALSE(pictures::unpack_picture(n)) << n;
        EXPECT_FALSE(pictures::pack_picture(n)) << n;
    }
    EXPECT_EQ(std::memcmp(&before, &data::data_image, sizeof before), 0);
    EXPECT_EQ(pixel_at(working_picture, 5, 5), 9);
}

TEST_F(ItemPicture, DrawingPlotsColouredPixelsAndClearsOnlyWhenAsked) {
    slot(1)[0] = 0x40;            // (0, 0) red, (1, 0) transparent
    slot(1)[29 * 15 + 14] = 0x0E; // (29, 29) yellow
    for (int clear : {0, 1}) {
        // Filling with 2 tells untouched pixels (2) from cleared ones (0).
        std::memset(platform::screen().pixels, 2, sizeof platform::screen().pixels);
        pictures::draw_item_picture(100, 50, 1, clear);
        EXPECT_EQ(pixel(100, 50), 4) << clear;
        EXPECT_EQ(pixel(101, 50), clear ? 0 : 2) << clear;
        EXPECT_EQ(pixel(129, 79), 14) << clear;
        // Clearing covers x 100 to 130 and y 50 to 80, one pixel more each way than the 30 by 30
        // picture, which ends at (129, 79).
        EXPECT_EQ(pixel(130, 80), clear ? 0 : 2) << "the cleared square is 31 pixels wide";
        EXPECT_EQ(pixel(131, 81), 2);
        EXPECT_EQ(pixel(99, 49), 2);
        EXPECT_EQ(pixel_at(working_picture, 0, 0), 4) << "drawing unpacks the picture";
    }
}

TEST_F(ItemPicture, APictureNumberOutOfRangeDrawsNothing) {
    // Picture 0 is filled with colour 15, so a bad number mapped to slot 0 would be visible.
    std::memset(slot(0), 0xFF, data::PICTURE_BYTES);
    pixel_at(working_picture, 1, 1) = 3;
    const Screen before = snapshot();
    // Clearing is asked for as well, so the refusal has to come before the square is wiped.
    for (int n : {-1, 60, 1000}) pictures::draw_item_picture(10, 10, n, 1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(pixel_at(working_picture, 1, 1), 3);
}

} // namespace
