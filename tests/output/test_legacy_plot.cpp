/*
 * Checks the routines that draw on the lesson panel in plot units. It covers the PlotX and PlotY
 * conversion; points, lines and boxes in the text colour; exclusive-or lines; polylines remembered
 * and erased by the next call; arcs with their angle handling; and PlotRescale. Results are read
 * through the fixture's Px and Count, or compared against a copy of a noise-filled panel taken
 * before drawing. That copy works because exclusive-or drawing done twice must bring back every
 * pixel. SetUp and TearDown reset the plot state, so a polyline remembered in one test is never
 * erased in another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "output/engine_state.h"
#include "output/legacy_plot.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

using plat::Color;

// Red sits in the low byte, so 0x00FFFF is yellow.
constexpr Color kYellow = 0x00FFFF;

class LegacyPlot : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetLegacyPlot();
    }
    void TearDown() override {
        out::ResetLegacyPlot();
        LessonFixture::TearDown();
    }
    void FillNoise() {
        // A fixed seed gives the same noise on every run, so a failing comparison can be repeated.
        unsigned v = 777;
        plat::Canvas& c = Panel();
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                // A linear congruential step; unsigned arithmetic wraps modulo 2^32.
                v = v * 1103515245u + 12345u;
                // Bits 8 and up give a 24-bit colour, so neighbouring pixels differ and any wrong
                // erase shows up in the image comparison.
                c.SetPixel(x, y, (v >> 8) & 0xFFFFFF);
            }
    }
    // Some pixel within one of (x, y) is c.
    bool Near(double x, double y, Color c) {
        // Rounds to the nearest pixel and searches the 3 x 3 square around it. Count's upper
        // bounds are exclusive, hence cx + 2.
        const int cx = int(std::lround(x)), cy = int(std::lround(y));
        return Count(cx - 1, cy - 1, cx + 2, cy + 2, c) > 0;
    }
};

TEST_F(LegacyPlot, PlotUnitsToPixels) {
    // PlotX(7) = 33 and PlotX(3.5) = 25 show 16 pixels for every 7 units, counted from 17.
    const double xs[][2] = {{0, 17}, {280, 657}, {-10, 1}, {7, 33}, {3.5, 25}};
    for (const auto& c : xs) EXPECT_EQ(PlotX(c[0]), c[1]) << c[0];
    const double ys[][2] = {{0, 1}, {8, 6}, {192, 581}, {9, 9}};
    for (const auto& c : ys) EXPECT_EQ(PlotY(c[0]), c[1]) << c[0];
}

TEST_F(LegacyPlot, PointLineAndBoxInTheTextColour) {
    Panel().SetForeColor(kYellow);
    // A point is one pixel in the panel's fore colour, and nothing else changes.
    PlotPoint(0, 8);
    EXPECT_EQ(Px(17, 6), kYellow);
    EXPECT_EQ(Count(0, 0, 672, 589, kYellow), 1);

    Panel().Cls();
    PlotLine(0, 8, 280, 8);  // (17, 6) to (657, 6), last point left out
    // Pixels 17 to 656 make up 640 pixels.
    EXPECT_EQ(Count(0, 6, 672, 7, kYellow), 640);
    EXPECT_EQ(Px(17, 6), kYellow);

    Panel().Cls();
    // The corners are drawn but a pixel inside stays blue, so the box is an outline only.
    PlotBox(0, 8, 7, 16);  // (17, 6) to (33, 31)
    EXPECT_EQ(Px(17, 6), kYellow);
    EXPECT_EQ(Px(33, 31), kYellow);
    EXPECT_EQ(Px(25, 20), plat::kBlue);
}

TEST_F(LegacyPlot, XorBoxDrawnTwiceIsRemoved) {
    FillNoise();
    const plat::Canvas before = Panel();
    PlotLineXor(7, 8, 70, 24, 1);  // (33, 10) to (177, 60) after the 4-pixel shift
    EXPECT_EQ(Px(33, 10), before.Pixel(33, 10) ^ kYellow);
    EXPECT_EQ(Px(177, 60), before.Pixel(177, 60) ^ kYellow);
    // The row above the box and the column right of it must be untouched.
    EXPECT_EQ(Px(33, 9), before.Pixel(33, 9));
    EXPECT_EQ(Px(178, 60), before.Pixel(178, 60));
    // The draw mode goes back to copy-pen, so later ordinary drawing is not exclusive-or.
    EXPECT_EQ(Panel().GetDrawMode(), plat::DrawMode::CopyPen);
    PlotLineXor(7, 8, 70, 24, 1);
    EXPECT_TRUE(Panel().Image() == before.Image());
}

TEST_F(LegacyPlot, XorLineOnOneRowIsOnePixelHigh) {
    PlotLineXor(0, 8, 280, 8, 1);
    // Unlike PlotLine, this includes the last point: pixels 17 to 657 make 641.
    EXPECT_EQ(Count(0, 0, 672, 589, Color(plat::kBlue ^ kYellow)), 641);
}

TEST_F(LegacyPlot, OtherModesDrawAWhiteBoxAtThePoints) {
    PlotLineXor(7, 8, 70, 24, 2);
    // Mode 2 fills a solid white box from (33, 6) to (177, 56), which is 145 x 51 pixels, without
    // the 4 px shift the exclusive-or box had.
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kWhite), (177 - 33 + 1) * (56 - 6 + 1));
    EXPECT_EQ(Px(33, 6), plat::kWhite);
}

std::vector<double> Points(std::initializer_list<double> v) {
    // The routines read points from index 1.
    std::vector<double> p{0};  // element 0 unused
    p.insert(p.end(), v);
    return p;
}

TEST_F(LegacyPlot, ARememberedPolylineIsErasedByTheNextCall) {
    // The fourth argument of 1 makes the routine remember the polyline, and gPlotPolylineCount
    // holds its 3 points.
    PlotPolyline(3, Points({0, 70, 140}), Points({8, 96, 8}), 1, 0);
    EXPECT_EQ(Px(17, 6), plat::kWhite);
    EXPECT_EQ(gPlotPolylineCount, 3);
    // Not remembered: it is a 640-pixel line along plot row 192, and the count drops to 0.
    PlotPolyline(2, Points({0, 280}), Points({192, 192}), 0, 0);
    EXPECT_EQ(Px(17, 6), plat::kBlue);  // the first one is gone
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kWhite), 640);
    EXPECT_EQ(gPlotPolylineCount, 0);
    // Not remembered: the next call leaves it.
    PlotPolyline(0, {}, {}, 0, 0);
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kWhite), 640);
}

TEST_F(LegacyPlot, AnExclusiveOrPolylineIsRemovedExactly) {
    FillNoise();
    const plat::Canvas before = Panel();
    // Exclusive-or drawing, remembered, so the next call can remove it exactly.
    PlotPolyline(4, Points({10, 100, 200, 270}), Points({20, 150, 30, 180}), 1, 1);
    EXPECT_FALSE(Panel().Image() == before.Image());
    PlotPolyline(0, {}, {}, 0, 0);
    EXPECT_TRUE(Panel().Image() == before.Image());
    EXPECT_EQ(Panel().GetDrawMode(), plat::DrawMode::CopyPen);
}

TEST_F(LegacyPlot, APolylineThatDrewNothingLeavesNothingToErase) {
    // Mode 5 draws nothing, and the later call then has nothing to erase.
    PlotPolyline(3, Points({0, 70, 140}), Points({8, 96, 8}), 1, 5);
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kBlue), 672 * 589);
    PlotPolyline(0, {}, {}, 0, 0);
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kBlue), 672 * 589);
}

TEST_F(LegacyPlot, PolylineTablesAreNeverOverrun) {
    std::vector<double> eleven(12, 10.0);
    // A 12-element vector holds 11 points plus the unused element 0. Eleven remembered points are
    // refused.
    EXPECT_THROW(PlotPolyline(11, eleven, eleven, 1, 0), plat::ProgramEnded);
    // Four points asked for, only three supplied.
    EXPECT_THROW(PlotPolyline(4, Points({1, 2, 3}), Points({1, 2, 3}), 0, 0), plat::ProgramEnded);
    EXPECT_THROW(PlotPolyline(-1, {}, {}, 0, 0), plat::ProgramEnded);
    // All three refusals happen before anything is drawn.
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kWhite), 0);
    // Eleven points are fine when they are not remembered.
    PlotPolyline(11, eleven, eleven, 0, 0);
    EXPECT_EQ(gPlotPolylineCount, 0);
}

// The expected angles are in degrees, measured counter-clockwise from the positive x axis.
struct ArcCase {
    double start, end;
    double inDeg, outDeg;  // an angle on the drawn arc, one off it
};

TEST_F(LegacyPlot, ArcAngles) {
    const ArcCase cases[] = {
        {10, 40, 25, 60},    {370, 400, 25, 60},  // brought down by 360
        {30, 10, 20, 90},                         // same sign, start above end: exchanged
        {-30, -10, 340, 20},                      // both raised by 360
        {20, -20, 0, 180},                        // end raised and the two exchanged: through 0
    };
    // The drawn radius in pixels is 40 x 480 / 280 x 1.05 = 72.
    const double cx = PlotX(140), cy = PlotY(96), r = 40 * 480.0 / 280 * 1.05;
    const double rad = 3.14159265359 / 180;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end);
        Panel().Cls();
        double s = c.start, e = c.end;
        // The angles go in by reference and may be changed.
        PlotArc(140, 96, 40, 0, 0, s, e);
        // Screen y grows downward, so the sine is subtracted.
        EXPECT_TRUE(
            Near(cx + r * std::cos(c.inDeg * rad), cy - r * std::sin(c.inDeg * rad), plat::kWhite));
        EXPECT_FALSE(Near(cx + r * std::cos(c.outDeg * rad), cy - r * std::sin(c.outDeg * rad),
                          plat::kWhite));
    }
}

TEST_F(LegacyPlot, ArcBringsTheCallersAnglesDown) {
    double s = 370, e = 400;
    PlotArc(140, 96, 40, 0, 0, s, e);
    // The caller's values of 370 and 400 are brought down by 360.
    EXPECT_EQ(s, 10);
    EXPECT_EQ(e, 40);
    s = 10, e = 1090;  // three turns off both
    PlotArc(140, 96, 40, 0, 0, s, e);
    // Both angles lost 1080 degrees, which is three turns.
    EXPECT_EQ(s, -1070);
    EXPECT_EQ(e, 10);
    s = 1e300, e = 5;  // ends, never loops for ever
    PlotArc(140, 96, 40, 0, 0, s, e);
    EXPECT_LE(s, 360);
    s = INFINITY;
    // An infinite start angle cannot be brought down, so the program ends instead.
    EXPECT_THROW(PlotArc(140, 96, 40, 0, 0, s, e), plat::ProgramEnded);
}

TEST_F(LegacyPlot, RescaleConvertsThenEnds) {
    std::vector<double> values{0, 200, 100};
    double y = 50;
    // The conversion multiplies by 0.96: 200 becomes 192, 100 becomes 96 and 50 becomes 48. The
    // program ends afterwards.
    EXPECT_THROW(PlotRescale(2, 0, values, 1, 0, y), plat::ProgramEnded);
    EXPECT_EQ(values[1], 192);
    EXPECT_EQ(values[2], 96);
    EXPECT_EQ(y, 48);
    values = {0, 200};
    EXPECT_THROW(PlotRescale(1, 0, values, 0, 0, y), plat::ProgramEnded);
    EXPECT_EQ(values[1], 200);  // flags 0 and 0: ended before converting
}

}  // namespace
