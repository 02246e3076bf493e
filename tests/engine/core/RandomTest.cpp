#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Random.h"

using namespace eng;

// A recorded input script replays only if a seed gives the same numbers on
// every platform: these values are what the generator's raw bits make, with
// no standard library distribution in between.
TEST(RandomSource, ASeedGivesTheSameNumbersEverywhere) {
    RandomSource r(1);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(r.Range(0, 10));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(r.value());
    const float ranged = r.Range(-2.0f, 3.0f);
    const int wide = r.Range(-2000000000, 2000000000);

    EXPECT_EQ(ints, (std::vector<int>{8, 2, 0, 6, 4, 9}));
    EXPECT_EQ(floats, (std::vector<float>{0.14875257f, 0.42341584f, 0.454093754f, 0.756937087f}));
    EXPECT_EQ(ranged, 0.958425522f);
    EXPECT_EQ(wide, 1308065563);

    r.Seed(1);
    EXPECT_EQ(r.Range(0, 10), ints[0]);  // seeding again starts the same sequence
}

TEST(RandomSource, RangesStayInsideTheirBoundsAndReachBothEnds) {
    RandomSource r(42);
    std::array<int, 3> seen{};
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 3000; ++i) {
        const int n = r.Range(-1, 2);
        ASSERT_GE(n, -1);
        ASSERT_LT(n, 2);
        ++seen[static_cast<size_t>(n + 1)];
        const float f = r.Range(0.25f, 0.5f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.5f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    for (int count : seen) EXPECT_GT(count, 900);  // about a third each
    EXPECT_LT(lo, 0.26f);
    EXPECT_GT(hi, 0.49f);
    EXPECT_EQ(r.Range(5, 5), 5);  // an empty range gives its start
    EXPECT_EQ(r.Range(3.0f, 1.0f), 3.0f);
}

TEST(Random, AStreamDrawsTheSameNumbersHoweverManyWereDrawnBeforeFromItsSource) {
    RandomSource a(7), b(7);
    for (int i = 0; i < 13; ++i) a.Range(0, 100);
    RandomSource fromA = a.Stream(2), fromB = b.Stream(2);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(fromA.Range(0, 1000000), fromB.Range(0, 1000000));
    EXPECT_NE(a.Stream(3).Range(0, 1000000), b.Stream(2).Range(0, 1000000)) << "each stream its own numbers";
    EXPECT_NE(RandomSource(8).Stream(2).Range(0, 1000000), b.Stream(2).Range(0, 1000000)) << "and every seed its own";
    RandomSource reseeded(1);
    reseeded.Seed(7);
    EXPECT_EQ(reseeded.Stream(2).Range(0, 1000000), b.Stream(2).Range(0, 1000000)) << "streams follow Seed";
}
