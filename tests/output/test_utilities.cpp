/*
 * Tests the numeric and random helpers, the two rounding rules and window centring.
 * `plat::RandomSeed` fixes the sequence that both `Rand` and `PickDistinctRandoms` draw from, so
 * each random test seeds first. `PickDistinctRandoms` writes its results into the global
 * `gDistinctPicks` starting at index 1, and the fixture clears that state before every test. Bad
 * arguments end the program by throwing `plat::ProgramEnded`, whose message is checked. Centring
 * tests inject a screen size, and teardown restores 1024 x 768 at 96.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "output/utilities.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/units.h"

namespace {

TEST(NumStr, TextWithoutLeadingBlank) {
    EXPECT_EQ(NumStr(45), "45");
    EXPECT_EQ(NumStr(0), "0");
    EXPECT_EQ(NumStr(-7), "-7");
    EXPECT_EQ(NumStr(2.5), "2.5");
    EXPECT_EQ(NumStr(45.0), "45");
    EXPECT_EQ(NumStr(-0.0), "0");
    // A fraction between -1 and 1 loses its leading zero, and negative zero prints as plain 0.
    EXPECT_EQ(NumStr(0.5), ".5");
    EXPECT_EQ(NumStr(-0.25), "-.25");
    EXPECT_EQ(NumStr(-12.75), "-12.75");
    EXPECT_EQ(NumStr(100000L), "100000");
    EXPECT_EQ(NumStr(short(-3)), "-3");
}

TEST(NumStr, SingleFloatsByTheirOwnDigits) {
    EXPECT_EQ(NumStr(2.1f), "2.1");
    // The float product is printed to float precision, so the error beyond the float's digits does
    // not show.
    EXPECT_EQ(NumStr(0.1f * 3), ".3");
    EXPECT_EQ(NumStr(37.5f), "37.5");
    float measured = 180.0f - 2 * 34.7f;  // as a lesson computes an angle
    EXPECT_EQ(NumStr(measured), "110.6");
    // A double sum that misses its decimal by the last bit still reads well.
    EXPECT_EQ(NumStr(0.1 + 0.2), ".3");
}

TEST(SwapValues, ExchangesAnyType) {
    int a = 1, b = 2;
    SwapValues(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    double x = 1.5, y = -2.5;
    SwapValues(x, y);
    EXPECT_EQ(x, -2.5);
    EXPECT_EQ(y, 1.5);
    std::string s = "left", t = "right";
    SwapStrings(s, t);
    EXPECT_EQ(s, "right");
    EXPECT_EQ(t, "left");
}

TEST(Quoted, WrapsInDoubleQuotes) {
    EXPECT_EQ(Quoted("abc"), "\"abc\"");
    EXPECT_EQ(Quoted(""), "\"\"");
}

TEST(Rand, StaysInRangeAndReachesBothEnds) {
    plat::RandomSeed(7);
    std::set<double> seen;
    for (int i = 0; i < 500; ++i) {
        const double v = Rand(1, 5);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        // Every result is a whole number, even though it comes back as a double.
        ASSERT_EQ(v, double(int(v)));
        seen.insert(v);
    }
    // All of 1 to 5 appear in 500 draws, so both bounds are inclusive.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Rand(3, 3), 3);
    EXPECT_EQ(Rand(-4, -4), -4);
}

TEST(Rand, ReversedBoundsDrawTheSameAndLeaveTheCallersValues) {
    double lo = 5, hi = 1;
    plat::RandomSeed(42);
    std::vector<double> reversed, ordered;
    for (int i = 0; i < 20; ++i) reversed.push_back(Rand(lo, hi));
    plat::RandomSeed(42);
    for (int i = 0; i < 20; ++i) ordered.push_back(Rand(1, 5));
    // With the same seed, reversed bounds give exactly the ordered sequence, and the caller's two
    // variables stay as passed.
    EXPECT_EQ(reversed, ordered);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 1);
}

TEST(Rand, NonWholeBoundsEndTheProgramWithTheMessage) {
    // A fractional value in either bound ends the program. A whole value held in a double, such as
    // 2.0, is accepted.
    for (auto [lo, hi] : std::vector<std::pair<double, double>>{{1.5, 4}, {1, 4.25}}) {
        try {
            Rand(lo, hi);
            FAIL() << "no end for " << lo << ", " << hi;
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "Parameters for Rand() are not integers");
        }
    }
    EXPECT_NO_THROW(Rand(2.0, 4));
}

TEST(Rand, ReseedingRepeatsTheSequence) {
    plat::RandomSeed(1234);
    std::vector<double> first;
    for (int i = 0; i < 10; ++i) first.push_back(Rand(0, 32766));
    plat::RandomSeed(1234);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Rand(0, 32766), first[i]);
}

class PickDistinctRandomsTest : public ::testing::Test {
  protected:
    void SetUp() override { out::ResetUtilities(); }
    std::vector<int> Picks(int count) {
        // Results start at index 1, so slot 0 is never read, and `count` entries follow it.
        return std::vector<int>(gDistinctPicks + 1, gDistinctPicks + 1 + count);
    }
};

// When the count equals the size of the range, the picks must be a permutation of the range.
TEST_F(PickDistinctRandomsTest, UnitTestCallsGivePermutations) {
    struct Case {
        int count, lo, hi;
    } cases[] = {{4, 1, 4}, {4, 5, 8}, {2, 13, 14}};
    for (int seed = 0; seed < 50; ++seed) {
        plat::RandomSeed(seed);
        for (const Case& c : cases) {
            PickDistinctRandoms(c.count, c.lo, c.hi);
            std::vector<int> got = Picks(c.count);
            std::sort(got.begin(), got.end());
            std::vector<int> want;
            for (int v = c.lo; v <= c.hi; ++v) want.push_back(v);
            ASSERT_EQ(got, want) << "seed " << seed << " lo " << c.lo;
        }
    }
}

TEST_F(PickDistinctRandomsTest, DrawsWithoutRepeatsFromAWideRange) {
    plat::RandomSeed(3);
    PickDistinctRandoms(50, -1000000, 1000000);
    std::vector<int> got = Picks(50);
    EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), 50u);
    for (int v : got) {
        EXPECT_GE(v, -1000000);
        EXPECT_LE(v, 1000000);
    }
}

TEST_F(PickDistinctRandomsTest, EveryOrderComesOut) {
    std::set<std::vector<int>> orders;
    plat::RandomSeed(11);
    for (int i = 0; i < 600; ++i) {
        PickDistinctRandoms(3, 1, 3);
        orders.insert(Picks(3));
    }
    // 600 draws of three from 1..3 reach all 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(PickDistinctRandomsTest, SameSeedSamePicks) {
    plat::RandomSeed(99);
    PickDistinctRandoms(4, 1, 4);
    const std::vector<int> first = Picks(4);
    plat::RandomSeed(99);
    PickDistinctRandoms(4, 1, 4);
    EXPECT_EQ(Picks(4), first);
}

TEST_F(PickDistinctRandomsTest, ZeroCountWritesNothing) {
    gDistinctPicks[1] = 77;
    PickDistinctRandoms(0, 1, 4);
    EXPECT_EQ(gDistinctPicks[1], 77);
}

TEST_F(PickDistinctRandomsTest, MorePicksThanValuesEndWithInvalidParms) {
    // Five picks from four values fail, and so does one pick from 4..1, where the lower bound is
    // above the upper.
    for (auto [count, lo, hi] : std::vector<std::tuple<int, int, int>>{{5, 1, 4}, {1, 4, 1}}) {
        try {
            PickDistinctRandoms(count, lo, hi);
            FAIL() << count << " of " << lo << ".." << hi;
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "Invalid parms");
        }
    }
}

// Over fifty picks ends with an empty message before anything is written, so slot 50 keeps its 5.
TEST_F(PickDistinctRandomsTest, MoreThanFiftyPicksEndWithoutWriting) {
    gDistinctPicks[50] = 5;
    try {
        PickDistinctRandoms(51, 1, 100);
        FAIL();
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "");
    }
    EXPECT_EQ(gDistinctPicks[50], 5);
}

// Halves go toward plus infinity, so -2.5 gives -2. A value about 1e-7 below a half still counts
// as the half: 2.4999999 gives 3, while 2.4999998 gives 2.
TEST(Rounding, HalvesRoundUpWithTheMargin) {
    struct Case {
        double x, toInteger;
    } cases[] = {{2.5, 3},         {2.4999999, 3}, {2.4999998, 2}, {-2.5, -2},
                 {-2.5000002, -3}, {0, 0},         {3.49, 3},      {-0.4, 0}};
    for (const Case& c : cases) EXPECT_EQ(RoundToInteger(c.x), c.toInteger) << c.x;
}

TEST(Rounding, TwoPlaces) {
    struct Case {
        double x, rounded;
    } cases[] = {{1.005, 1.01}, {2.675, 2.68}, {3.14159, 3.14}, {1.0049999, 1}, {-1.005, -1}};
    for (const Case& c : cases) EXPECT_NEAR(RoundTo2Places(c.x), c.rounded, 1e-12) << c.x;
    // The result is a multiple of the double nearest 0.01, not the decimal.
    EXPECT_EQ(RoundTo2Places(0.57), 57 * 0.01);
}

class CenterFormTest : public ::testing::Test {
  protected:
    // Each test injects its own screen, so this puts back the default of 1024 x 768 at 96.
    void TearDown() override { plat::InjectScreen(1024, 768, 96); }
    // Windows sit on whole pixels: a twip position shows rounded to one.
    static double OnPixelGrid(double twips) {
        // At 96 dpi a pixel is 15 twips, so 8 twips snap to 15 and 7 twips snap to 0.
        return plat::PixelsToTwips(double(plat::RoundHalfEven(twips / plat::kTwipsPerPixel)));
    }
};

TEST_F(CenterFormTest, HalvesAreTakenSeparately) {
    // A 1020-twip screen and a 1005-twip window: 510 - 502 = 8 twips, which
    // shows as 1 pixel; half the difference (7) would show as 0.
    plat::InjectScreen(68, 40, 96);
    plat::Form form("frmCentred");
    form.SetOuterSizeTwips(1005, 300);
    CenterForm(form);
    EXPECT_EQ(form.FormLeftTwips(), 15);
    // 600 / 2 - 300 / 2 is 150 twips, exactly 10 pixels, so snapping leaves it unchanged.
    EXPECT_EQ(form.FormTopTwips(), OnPixelGrid(600 / 2 - 300 / 2));
}

TEST_F(CenterFormTest, LargerThanTheScreenGoesNegative) {
    plat::InjectScreen(640, 480, 96);  // 9600 x 7200 twips
    plat::Form form("frmLarge");
    form.SetOuterSizeTwips(13380, 10635);
    CenterForm(form);
    // The halves are integer divisions, so 10635 gives 5317 and the top is -1717 twips before
    // snapping.
    EXPECT_EQ(form.FormLeftTwips(), OnPixelGrid(4800 - 6690));
    EXPECT_EQ(form.FormTopTwips(), OnPixelGrid(3600 - 5317));
}

}  // namespace
