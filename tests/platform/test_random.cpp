/*
 * Checks the process-wide seeded generator. A seed must replay its sequence whatever was drawn in
 * between, and must match fixed reference outputs scaled into [0, 1). Values must spread evenly,
 * and clock reseeds must differ even when a virtual clock stands still. Each test seeds before
 * drawing the values it compares.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"

namespace {

// The next n values, in order, from the shared generator.
std::vector<double> Draw(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(plat::RandomNext());
    return v;
}

TEST(RandomTest, ASeedGivesTheSameSequenceEveryTime) {
    plat::RandomSeed(12345);
    std::vector<double> first = Draw(100);
    // Extra draws between the two seeds must not change the replay.
    Draw(7);
    plat::RandomSeed(12345);
    EXPECT_EQ(Draw(100), first);
    plat::RandomSeed(12346);
    EXPECT_NE(Draw(100), first);
}

// The generator is fixed for ever: stored seeds must give the same problems
// in every later version and on every machine.
TEST(RandomTest, TheSequenceOfASeedNeverChanges) {
    // splitmix64's published outputs for the state 1, top 53 bits over 2^53.
    const std::uint64_t reference[] = {0x910A2DEC89025CC1ULL, 0xBEEB8DA1658EEC67ULL,
                                       0xF893A2EEFB32555EULL};
    plat::RandomSeed(1);
    // Each expected value keeps the reference's top 53 bits and divides by 2^53, giving a double
    // in [0, 1).
    for (std::uint64_t r : reference)
        EXPECT_EQ(plat::RandomNext(), double(r >> 11) / 9007199254740992.0);
}

TEST(RandomTest, ValuesLieInTheHalfOpenUnitInterval) {
    for (std::uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
        plat::RandomSeed(seed);
        double sum = 0;
        int low = 0;
        for (double x : Draw(20000)) {
            ASSERT_GE(x, 0.0);
            ASSERT_LT(x, 1.0);
            sum += x;
            low += x < 0.1;
        }
        // The mean must be near 0.5 and about a tenth of values below 0.1, within 0.02, including
        // for seeds 0 and the largest 32-bit value.
        EXPECT_NEAR(sum / 20000, 0.5, 0.02) << seed;
        EXPECT_NEAR(low / 20000.0, 0.1, 0.02) << seed;
    }
}

TEST(RandomTest, ReseedsFromTheClockDifferEvenWhenTheClockStandsStill) {
    for (bool virtualClock : {false, true}) {
        plat::UseVirtualClock(virtualClock);
        std::set<std::vector<double>> seen;
        for (int i = 0; i < 3; ++i) {
            // Three quick reseeds must give three different four-value sequences, with the real
            // clock and with a virtual one.
            plat::RandomSeedFromClock();
            seen.insert(Draw(4));
        }
        EXPECT_EQ(seen.size(), 3u) << virtualClock;
    }
    // No fixture restores the clock, so the test turns the virtual clock off itself.
    plat::UseVirtualClock(false);
}

}  // namespace
