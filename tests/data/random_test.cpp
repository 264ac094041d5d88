/*
 * Checks that a seed fixes the number sequence and that R(n) stays from 0 to n - 1, with 0 for n
 * of 0.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/random.h"

namespace {

TEST(Random, FollowsTheClassicRuntimeSequence) {
    common::srand(1);
    for (int want : {346, 130, 10982, 1090, 11656}) EXPECT_EQ(common::rand(), want);
    common::srand(12345);
    for (int want : {15301, 24996, 10921, 23577, 19316}) EXPECT_EQ(common::rand(), want);
}

TEST(Random, DrawsStayBelowN) {
    common::srand(7);
    std::array<int, 6> seen{};
    for (int i = 0; i < 10000; ++i) {
        const int32_t v = common::R(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++seen[static_cast<size_t>(v)];
    }
    // An even spread gives about 1667 draws per value; 1000 leaves wide room, and the fixed seed
    // makes the result repeat.
    for (int count : seen) EXPECT_GT(count, 1000);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = common::R(1000);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 1000);
    }
    EXPECT_EQ(common::R(1), 0);
    EXPECT_EQ(common::R(0), 0);
}

} // namespace
