/*
 * Checks that engine::Random keeps to its ranges, handles empty and reversed ones, and repeats its
 * sequence for a given seed.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomTest, RangeIncludesBothEnds) {
    engine::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(RandomTest, DegenerateRangesGiveTheLowEnd) {
    engine::Random r(1);
    EXPECT_EQ(r.range(3, 3), 3);
    EXPECT_EQ(r.range(5, 1), 5);
    EXPECT_EQ(r.rangeFloat(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(r.rangeFloat(2.0f, 1.0f), 2.0f);
}

TEST(RandomTest, FloatRangesAreHalfOpen) {
    engine::Random r(3);
    for (int i = 0; i < 20000; ++i) {
        const double u = r.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // A narrow range just below a large value is where rounding reaches b.
        const float f = r.rangeFloat(16777215.0f, 16777216.0f);
        // Floats just below 2^24 are 1 apart, so 16777215 is the only value that passes both
        // checks. Adding a fraction above 0.5 to it in float would round up to the excluded end.
        ASSERT_GE(f, 16777215.0f);
        ASSERT_LT(f, 16777216.0f);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    engine::Random a(42), b(7);
    // Seeding again must fully replace the state left by seed 7.
    b.seed(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

}  // namespace
