/*
 * Checks how a 16-bit password is hidden in thirty words: 29 random ones and a carrier holding the
 * password plus their sum and a constant. Unmixing subtracts these again. The words come from the
 * shared random generator, so tests that depend on exact values seed it first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/random.h"
#include "data/edit_password.h"

namespace {

using namespace data;

TEST(EditPassword, ReadsBackWhatWasSet) {
    common::srand(2024);
    for (int p : {0, 1, 42, 9999, -1, 32767, -32768}) {
        PasswordWords w{};
        mix_password(w, static_cast<int16_t>(p));
        EXPECT_EQ(unmix_password(w), p);
        for (int i = 0; i < PASSWORD_WORD_COUNT; ++i) {
            // The carrier is a sum and may lie outside 0 to 999.
            if (i == PASSWORD_CARRIER_WORD) continue;
            EXPECT_GE(w.words[i].get(), 0);
            EXPECT_LE(w.words[i].get(), 999);
        }
    }
}

// No seeding between the two calls: the second must go on from where the first left the generator.
TEST(EditPassword, EverySetDrawsFreshWords) {
    PasswordWords a{}, b{};
    mix_password(a, 1234);
    mix_password(b, 1234);
    EXPECT_NE(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_EQ(unmix_password(a), unmix_password(b));
}

TEST(EditPassword, EveryWordIsOneDrawAndTheCarrierHoldsTheRest) {
    // Thirty draws of R(1000) in word order, the carrier's own draw included;
    // the carrier then becomes password + the other 29 words + the constant.
    for (int p : {0, 9999, -32768}) {
        common::srand(77);
        PasswordWords w{};
        mix_password(w, static_cast<int16_t>(p));
        const int32_t next_draw = common::rand();

        common::srand(77);
        int others = 0;
        for (int i = 0; i < PASSWORD_WORD_COUNT; ++i) {
            const int32_t drawn = common::R(1000);
            // Skipped only after the draw, since the carrier uses one up as well; skipping earlier
            // would shift every later word.
            if (i == PASSWORD_CARRIER_WORD) continue;
            EXPECT_EQ(w.words[i].get(), drawn) << "word " << i;
            others += drawn;
        }
        EXPECT_EQ(w.words[PASSWORD_CARRIER_WORD].get(),
                  static_cast<int16_t>(static_cast<uint16_t>(p + others + PASSWORD_CONSTANT)));
        EXPECT_EQ(common::rand(), next_draw) << "exactly thirty draws";
    }
}

TEST(EditPassword, StoredWordsWrapAroundInSixteenBits) {
    // Words as another program may have left them: the sum overflows 16 bits.
    PasswordWords w{};
    for (auto& word : w.words) word = 30000;
    // carrier - 29 * 30000 - C, modulo 2^16
    const int expected =
        static_cast<int16_t>(static_cast<uint16_t>(30000 - 29 * 30000 - PASSWORD_CONSTANT));
    // 30000 - 870000 is -840000, or 11968 modulo 65536, before the constant is taken off.
    EXPECT_EQ(unmix_password(w), expected);
}

} // namespace
