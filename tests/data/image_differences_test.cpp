// What the recovery offer counts: one change of each kind, by the file's
// layout, lands in its own count and nowhere else.
#include "data/image_differences.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace {

using data::ImageDifferences;

struct Change {
    const char* what;
    size_t at; // byte offset in the file
    ImageDifferences counted;
};

constexpr size_t PLACE_1 = 32000 + 320; // place 1's record

TEST(ImageDifferences, EachChangeIsCountedByItsKind) {
    const Change changes[] = {
        {"place name 3", 100 + 21 * 3, {1, 0, 0, 0, false}},
        {"map cell 399", 8500 + 399, {1, 0, 0, 0, false}},
        {"money needed at place 2", 19190 + 4 * 2, {1, 0, 0, 0, false}},
        {"event switch of place 9", 23190 + 9, {1, 0, 0, 0, false}},
        {"talk line of place 1's event", PLACE_1 + 5, {1, 0, 0, 0, false}},
        {"place 1's trailer", PLACE_1 + 300, {0, 0, 0, 0, false}},
        {"picture of item 59", 8900 + 2 * 59, {0, 1, 0, 0, false}},
        {"price of item 0", 10280, {0, 1, 0, 0, false}},
        {"enemy 29's last talk line", 11960 + (29 * 4 + 3) * 60, {0, 0, 1, 0, false}},
        {"enemy 0's drop", 27442, {0, 0, 1, 0, false}},
        {"picture 59's last byte", 5 * 32000 + 59 * 450 + 449, {0, 0, 0, 1, false}},
        {"enemy placement 7", 23590 + 5 * 7 + 1, {0, 0, 0, 0, true}},
        {"hero start column", 26041, {0, 0, 0, 0, true}},
        {"command word 14", 27472 + 11 * 14, {0, 0, 0, 0, true}},
        {"block 0's reserved tail", 31999, {0, 0, 0, 0, true}},
        {"block 5's reserved tail", 5 * 32000 + 27000, {0, 0, 0, 0, true}},
    };
    auto a = std::make_unique<data::DataImage>(), b = std::make_unique<data::DataImage>();
    EXPECT_EQ(count_differences(*a, *b), ImageDifferences{});
    for (const Change& c : changes) {
        *b = *a;
        b->blocks[c.at / 32000][c.at % 32000] = 0x41;
        EXPECT_EQ(count_differences(*a, *b), c.counted) << c.what;
    }
    // Counts are of things, not of bytes.
    *b = *a;
    for (int n = 0; n < 400; ++n) b->blocks[0][8500 + n] = 1; // every cell a path
    b->blocks[0][100] = b->blocks[0][101] = 'x';              // place 0 renamed too
    for (size_t i = 0; i < 900; ++i) b->blocks[5][i] = 0x77;  // pictures 0 and 1
    EXPECT_EQ(count_differences(*a, *b), (ImageDifferences{400, 0, 0, 2, false}));
}

} // namespace
