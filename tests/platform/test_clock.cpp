/*
 * Checks the plat clock in its two modes. The first is a virtual clock set to a time of day and a
 * date, which moves only when AdvanceClock is called and turns the date at midnight. The second is
 * the real clock, whose values must lie in range and whose Counter must never go back. The fixture
 * switches the virtual clock off after each test, so a later test never reads a frozen time.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { plat::UseVirtualClock(false); }
};

TEST_F(ClockTest, VirtualClockStandsStillUntilAdvanced) {
    // 36000 seconds is ten hours after midnight, on the given date.
    plat::UseVirtualClock(true, 36000.0, {2026, 1, 5});
    double c = plat::Counter();
    EXPECT_EQ(plat::SecondsSinceMidnight(), 36000.0);
    // No time passes between two reads while the clock is virtual.
    EXPECT_EQ(plat::Counter(), c);
    plat::AdvanceClock(0.25);
    EXPECT_DOUBLE_EQ(plat::SecondsSinceMidnight(), 36000.25);
    EXPECT_DOUBLE_EQ(plat::Counter(), c + 0.25);
    plat::Date d = plat::Today();
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 5);
}

TEST_F(ClockTest, PassingMidnightTurnsTheDateWhileTheCounterRunsOn) {
    struct Case {
        plat::Date start;
        double advance;
        plat::Date expected;
        double seconds;
    };
    // Each row starts five seconds before midnight at 86395, and 86395 + 10 = 86405 is five
    // seconds into the next day. The last row also adds a whole day, so it passes the leap day
    // 2024-02-29 and lands on March 1.
    const Case cases[] = {
        {{2026, 1, 31}, 10.0, {2026, 2, 1}, 5.0},
        {{2025, 12, 31}, 10.0, {2026, 1, 1}, 5.0},
        {{2024, 2, 28}, 86400.0 + 10.0, {2024, 3, 1}, 5.0},
    };
    for (const Case& c : cases) {
        plat::UseVirtualClock(true, 86395.0, c.start);
        double counter = plat::Counter();
        plat::AdvanceClock(c.advance);
        plat::Date d = plat::Today();
        EXPECT_EQ(d.year, c.expected.year);
        EXPECT_EQ(d.month, c.expected.month);
        EXPECT_EQ(d.day, c.expected.day);
        EXPECT_DOUBLE_EQ(plat::SecondsSinceMidnight(), c.seconds);
        // Counter is not reset at midnight: its difference is the whole advance.
        EXPECT_DOUBLE_EQ(plat::Counter() - counter, c.advance);
    }
}

TEST_F(ClockTest, RealClockIsInRangeAndTheCounterNeverGoesBack) {
    double s = plat::SecondsSinceMidnight();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
    plat::Date d = plat::Today();
    EXPECT_GE(d.year, 2024);
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
    double a = plat::Counter();
    double b = plat::Counter();
    EXPECT_GE(b, a);
    plat::AdvanceClock(100);  // no effect on the real clock
    // Counter runs in seconds, so a gap under 50 shows the 100 seconds were not added.
    EXPECT_LT(plat::Counter() - b, 50);
}

}  // namespace
