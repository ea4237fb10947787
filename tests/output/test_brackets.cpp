/*
 * Checks the lesson panel's brace, square bracket, arrow, integral sign, arc label, cell slash and
 * bullet routines by reading back panel pixels, against the blue background the tests expect. Some
 * tests compare every pixel of one colour with an Expected shape of boxes and 45-degree diagonals
 * worked out from the call's numbers; others probe single pixels, or count pixels in or near a
 * region. Each test runs on the fixture's freshly loaded window with figures reset, and Cls clears
 * the panel between the cases of one test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "output/brackets.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

using plat::Color;

constexpr Color kYellow = 0x00FFFF;
constexpr Color kCyan = 0xFFFF00;
constexpr Color kGreen = 0x00FF00;

using PixelSet = std::set<std::pair<int, int>>;

// The pixels a shape is made of, written out from the example's numbers.
struct Expected {
    PixelSet pixels;
    // Both corners are included: Box(448, 434, 449, 437) adds 2 × 4 = 8 pixels.
    Expected& Box(int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) pixels.insert({x, y});
        return *this;
    }
    // A 45-degree one-pixel line from (x1, y1) towards (x2, y2), its last
    // point left out.
    Expected& Diagonal(int x1, int y1, int x2, int y2) {
        // The step count is the x distance alone, so the line is drawn as 45 degrees.
        // Diagonal(492, 437, 487, 442) adds (492, 437) to (488, 441), five points.
        const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
        for (int i = 0; i < std::abs(x2 - x1); ++i) pixels.insert({x1 + i * sx, y1 + i * sy});
        return *this;
    }
};

class Brackets : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetFigures();
    }
    // Scans the whole panel, 672 by 589 pixels.
    PixelSet PixelsOf(Color c) {
        PixelSet s;
        for (int y = 0; y < 589; ++y)
            for (int x = 0; x < 672; ++x)
                if (Px(x, y) == c) s.insert({x, y});
        return s;
    }
    // Some pixel within one of (x, y) is c.
    bool Near(double x, double y, Color c) {
        // Rounds to the nearest pixel and checks the 3 by 3 square around it. std::lround rounds
        // 87.5 up to 88.
        const int cx = int(std::lround(x)), cy = int(std::lround(y));
        return Count(cx - 1, cy - 1, cx + 2, cy + 2, c) > 0;
    }
};

TEST_F(Brackets, BraceWithItsTipDown) {
    Bracket(19, 28, 5, 2);  // y 434, xL 448, xR 527, m 488
    Expected e;
    e.Box(448, 434, 449, 437).Box(526, 434, 527, 437);  // end strokes
    e.Box(492, 437, 527, 438).Box(448, 437, 484, 438);  // the bar either side of the tip
    e.Diagonal(492, 437, 487, 442).Diagonal(492, 438, 487, 443);
    e.Diagonal(484, 437, 489, 442).Diagonal(484, 438, 489, 443);
    EXPECT_EQ(PixelsOf(plat::kWhite), e.pixels);
    // (488, 441) is the fifth point of both inner diagonals, so the two strokes meet there.
    EXPECT_EQ(Px(488, 441), plat::kWhite);  // the strokes cross under the middle
}

TEST_F(Brackets, BraceWithItsTipUp) {
    // Mirror of the tip-down brace: the end strokes rise from y 484 to the bar at 480 and 481, and
    // the tip climbs to y 475.
    Bracket(21, 28, 6, 2, 1);  // y 484, xL 448, xR 543, m 496
    Expected e;
    e.Box(448, 481, 449, 484).Box(542, 481, 543, 484);
    e.Box(500, 480, 543, 481).Box(448, 480, 492, 481);
    e.Diagonal(500, 480, 495, 475).Diagonal(500, 481, 495, 476);
    e.Diagonal(492, 480, 497, 475).Diagonal(492, 481, 497, 476);
    EXPECT_EQ(PixelsOf(plat::kWhite), e.pixels);
}

TEST_F(Brackets, BraceFourThickDrawsWithAWidePen) {
    Bracket(19, 28, 5, 3);
    EXPECT_EQ(Px(488, 445), plat::kBlue);
    Panel().Cls();
    Bracket(19, 28, 5, 4);
    // Thickness 4 reaches y 445, below what thickness 3 draws, and the pen width is back to 1
    // afterwards.
    EXPECT_EQ(Px(488, 445), plat::kWhite);  // below the last one-pixel tip row
    EXPECT_EQ(Panel().DrawWidth(), 1);
}

TEST_F(Brackets, BraceIsDrawnInTheForegroundColour) {
    Panel().SetForeColor(kGreen);
    Bracket(19, 28, 5, 2);
    EXPECT_EQ(Px(448, 434), kGreen);
}

struct SquareCase {
    const char* name;
    float rp, cp, ht, wd;
    const char* direc;
    Expected shape;
};

// "L" puts the vertical stroke on the left. "R", and even lower-case "l", put it on the right.
// Every stroke is three pixels thick.
TEST_F(Brackets, SquareBracketStrokes) {
    const SquareCase cases[] = {
        {"opening right", 21, 28, 3, 0.4f, "L",
         Expected{}.Box(452, 455, 458, 457).Box(452, 455, 454, 530).Box(452, 530, 458, 532)},
        {"opening left", 21, 28, 3, 0.4f, "R",
         Expected{}.Box(454, 455, 460, 457).Box(458, 455, 460, 530).Box(454, 530, 460, 532)},
        {"lower-case l is not L", 21, 28, 3, 0.4f, "l",
         Expected{}.Box(454, 455, 460, 457).Box(458, 455, 460, 530).Box(454, 530, 460, 532)},
        {"half rows round to even", 21, 34, 4, 0.8f, "L",
         Expected{}.Box(548, 442, 560, 444).Box(548, 442, 550, 542).Box(548, 542, 560, 544)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel().Cls();
        Bracket2(c.rp, c.cp, c.ht, c.wd, c.direc, kYellow);
        EXPECT_EQ(PixelsOf(kYellow), c.shape.pixels);
    }
}

TEST_F(Brackets, SquareBracketWithoutColourTakesTheForeground) {
    Panel().SetForeColor(kGreen);
    Bracket2(21, 28, 3, 0.4f, "L");
    EXPECT_EQ(Px(452, 455), kGreen);
    // With no colour given, the foreground is used and is left unchanged.
    EXPECT_EQ(Panel().ForeColor(), kGreen);
}

TEST_F(Brackets, ArrowPointingRight) {
    isDrawArrowPointingRightWithColor(19, 36, kYellow);
    // The head takes one 16-pixel text cell, so gPrintX ends just past it.
    EXPECT_EQ(gPrintX, 575 + 16);  // just after the head printed at (575, 428)
    EXPECT_EQ(gPrintY, 428);
    // The head: more yellow in its cell than the shaft's part of it.
    EXPECT_GT(Count(575, 428, 591, 457, kYellow), 11 * 3);
    for (int y : {442, 443, 444}) {
        EXPECT_EQ(Px(565, y), kYellow);
        EXPECT_EQ(Px(564, y), plat::kBlue);
    }
    EXPECT_EQ(Px(570, 441), plat::kBlue);
    EXPECT_EQ(Px(570, 445), plat::kBlue);
    EXPECT_EQ(Panel().ForeColor(), plat::kWhite);

    Panel().Cls();
    isDrawArrowPointingRightWithColor(19, 36, kYellow, 5);
    // The fourth argument 5 moves the tail from x 565 to 517, 48 pixels or three cells further.
    EXPECT_EQ(Px(517, 443), kYellow);
    EXPECT_EQ(Px(516, 443), plat::kBlue);
}

TEST_F(Brackets, ArrowPointingLeft) {
    isDrawArrowPointingLeftWithColor(19, 31, kCyan);
    // The head is printed at x 497 and the shaft ends at x 522. With 5, it ends at 570, again 48
    // pixels further.
    EXPECT_EQ(gPrintX, 497 + 16);
    EXPECT_EQ(gPrintY, 428);
    EXPECT_EQ(Px(522, 443), kCyan);
    EXPECT_EQ(Px(523, 443), plat::kBlue);
    EXPECT_EQ(Px(502, 442), kCyan);

    Panel().Cls();
    isDrawArrowPointingLeftWithColor(19, 31, kCyan, 5);
    EXPECT_EQ(Px(570, 443), kCyan);
    EXPECT_EQ(Px(571, 443), plat::kBlue);
    EXPECT_EQ(Panel().ForeColor(), plat::kWhite);
}

TEST_F(Brackets, IntegralSignStemAndHooks) {
    isIntegralSign(20, 25, 1);
    // The stem is 2 pixels wide, x 408 and 409, and 30 rows tall, from 453 to 482. The hooks go
    // up-right at the top and down-left at the bottom.
    EXPECT_EQ(Count(408, 453, 410, 483, plat::kWhite), 2 * 30);  // the stem
    EXPECT_EQ(Px(407, 470), plat::kBlue);
    EXPECT_EQ(Px(410, 470), plat::kBlue);
    for (const auto& p :
         {std::pair{409, 451}, {412, 451}, {413, 453}, {407, 484}, {404, 484}, {403, 482}})
        EXPECT_EQ(Px(p.first, p.second), plat::kWhite) << p.first << "," << p.second;

    Panel().Cls();
    isIntegralSign(20, 32, 3);  // 12 pixels longer at both ends
    // Size 3 is two steps above 1, at 12 pixels per end per step: 30 + 2 × 2 × 12 = 78 rows.
    EXPECT_EQ(Count(520, 429, 522, 507, plat::kWhite), 2 * 78);
    EXPECT_EQ(Px(519, 470), plat::kBlue);
    EXPECT_EQ(Px(522, 470), plat::kBlue);
}

TEST_F(Brackets, ArcLabelOverTwoOrThreeLetters) {
    const double pi = 3.14159265358979;
    struct ArcCase {
        double cp, wd, cx, cy, r, a0, a1;
    } const cases[] = {
        {25, 2, 416, 472, 22, 0.9110618695410999, 2.2305307840489},
        {32, 3, 536, 492, 42, 1.0367255756847, 2.1048670779053},
    };
    // The angles of both cases centre on pi/2, so the top of the arc is inked, and so is a point
    // 0.3 radians towards its left end. Angle 0, the bottom and pi/6 lie outside the arc.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wd);
        Panel().Cls();
        isDrawArcLabel(20, c.cp, c.wd);
        EXPECT_TRUE(Near(c.cx, c.cy - c.r, plat::kWhite));  // the top of the arc
        const double mid = (c.a0 + c.a1) / 2 - 0.3;
        EXPECT_TRUE(Near(c.cx + c.r * std::cos(mid), c.cy - c.r * std::sin(mid), plat::kWhite));
        // Outside the arc's angles: nothing.
        EXPECT_FALSE(Near(c.cx + c.r, c.cy, plat::kWhite));
        EXPECT_FALSE(Near(c.cx, c.cy + c.r, plat::kWhite));
        EXPECT_FALSE(
            Near(c.cx + c.r * std::cos(pi / 6), c.cy - c.r * std::sin(pi / 6), plat::kWhite));
    }
}

// Only widths 2 and 3 are drawn. Any other width ends the program before a single pixel is set.
TEST_F(Brackets, ArcLabelForOtherWidthsEndsTheProgram) {
    Panel().SetDrawWidth(2);
    for (double wd : {4.0, 1.0, 2.5}) {
        EXPECT_THROW(isDrawArcLabel(20, 25, wd), plat::ProgramEnded) << wd;
    }
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kWhite), 0);
}

TEST_F(Brackets, CellSlashFromLowerLeftToUpperRight) {
    // All red stays inside the cell's rectangle, x 80 to 95 and y 209 to 233, so clearing the cell
    // removes the slash entirely.
    isDrawCellSlash(10, 5, plat::kRed);  // (80, 233) to (95, 209), 3 wide
    EXPECT_EQ(Px(80, 233), plat::kRed);
    EXPECT_TRUE(Near(95, 209, plat::kRed));
    EXPECT_TRUE(Near(87.5, 221, plat::kRed));
    EXPECT_EQ(Px(80, 209), plat::kBlue);
    EXPECT_EQ(Px(95, 233), plat::kBlue);
    // Within the cell's band: nothing of it left when the cell is cleared.
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kRed), Count(80, 209, 96, 234, plat::kRed));
}

TEST_F(Brackets, CellSlashLeavesTheNeighbouringCellsAsTheyWere) {
    Paint(76, 205, 100, 238, plat::kYellow);
    Paint(80, 209, 96, 234, plat::kBlue);
    isDrawCellSlash(10, 5, plat::kRed);
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kRed), Count(80, 209, 96, 234, plat::kRed));
    // The yellow frame is 24 × 33 = 792 pixels minus the 16 × 25 = 400 of the cell, and all 392
    // must remain.
    EXPECT_EQ(Count(76, 205, 100, 238, plat::kYellow), 24 * 33 - 16 * 25);
}

TEST_F(Brackets, BulletRadiusAndTheCallersVariable) {
    // The default radius is 6: x 584 + 6 = 590 is red, 592 is not.
    isDrawBullet(20, 36, plat::kRed);  // centre (584, 469.5), radius 6
    EXPECT_EQ(Px(584, 470), plat::kRed);
    EXPECT_EQ(Px(590, 470), plat::kRed);
    EXPECT_EQ(Px(592, 470), plat::kBlue);

    double radius = 0;
    Panel().Cls();
    // A variable holding 0 is treated as unset: it is drawn at radius 6 and receives 6 back. A
    // variable holding 7 keeps its value and draws at 7.
    isDrawBullet(20, 36, plat::kRed, radius);
    EXPECT_EQ(radius, 6);
    EXPECT_EQ(Px(590, 470), plat::kRed);
    EXPECT_EQ(Px(592, 470), plat::kBlue);

    radius = 7;
    Panel().Cls();
    isDrawBullet(20, 36, plat::kRed, radius);
    EXPECT_EQ(radius, 7);
    EXPECT_EQ(Px(591, 470), plat::kRed);

    Panel().Cls();
    isDrawBullet(20, 36, plat::kRed, 0.5);  // a literal below 1 draws radius 6 too
    EXPECT_EQ(Px(590, 470), plat::kRed);
    EXPECT_EQ(Px(592, 470), plat::kBlue);
}

}  // namespace
