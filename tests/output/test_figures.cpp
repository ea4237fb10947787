/*
 * Checks the figure routines by drawing on a freshly reset panel and counting or probing pixels;
 * the routines covered are bars, boxes, diagonals, flood fills, polygons, rounded rectangles, the
 * screen grid and row erasing. Cells map to pixels as x = 16 * column and a row top of y = 5 + 25
 * * (row - 2), and halves at cell centres mostly round to even. The shared gDrawTarget redirects
 * the next call of some routines to the wiper box or a comment box, and those calls reset it to 0,
 * so tests set it just before the call. The last test records the panel's pen, fill, width, mode
 * and brush before each routine and compares them with the state the routine is expected to leave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "output/brackets.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "output/legacy_plot.h"
#include "output/textgrid.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

using plat::Color;

// Red is in the lowest byte, so 0x00FFFF is yellow (red plus green) and 0xFFFF00 cyan.
constexpr Color kYellow = 0x00FFFF;
constexpr Color kCyan = 0xFFFF00;
constexpr Color kGreen = 0x00FF00;

struct Box {
    int left, top, right, bottom;  // inclusive
};

class Figures : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        // Figure and plot state is reset on both sides of each test so that a draw target or
        // polygon left by one test cannot redirect or change the next.
        out::ResetFigures();
        out::ResetLegacyPlot();
    }
    void TearDown() override {
        out::ResetFigures();
        out::ResetLegacyPlot();
        LessonFixture::TearDown();
    }

    // Exactly the pixels of b are c on the whole canvas.
    static void ExpectOnly(const plat::Canvas& c, const Box& b, Color colr) {
        // The box must be full of the colour and no other pixel on the canvas may share it.
        int inside = 0, outside = 0;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const bool in = x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
                if (in && c.Pixel(x, y) == colr) ++inside;
                if (!in && c.Pixel(x, y) == colr) ++outside;
            }
        EXPECT_EQ(inside, (b.right - b.left + 1) * (b.bottom - b.top + 1));
        EXPECT_EQ(outside, 0);
    }
    // Exactly the one-pixel frame of b is c.
    static void ExpectOnlyFrame(const plat::Canvas& c, const Box& b, Color colr) {
        int frame = 0, other = 0;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                // Only pixels of the colour are classed, as on the frame's edge or anywhere else.
                if (c.Pixel(x, y) != colr) continue;
                const bool in = x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
                const bool edge = x == b.left || x == b.right || y == b.top || y == b.bottom;
                (in && edge ? frame : other)++;
            }
        // Perimeter of a w by h frame: 2w + 2h - 4, the four corners counted once.
        EXPECT_EQ(frame, 2 * (b.right - b.left + 1) + 2 * (b.bottom - b.top + 1) - 4);
        EXPECT_EQ(other, 0);
    }
    // Every pixel of the panel different, so that any change shows.
    void FillNoise() {
        // A fixed seed gives the same noise each run; the linear congruential step wraps mod 2^32
        // through unsigned overflow, and bits 8 to 31 become the 24-bit colour.
        unsigned v = 12345;
        plat::Canvas& c = Panel();
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                v = v * 1103515245u + 12345u;
                c.SetPixel(x, y, (v >> 8) & 0xFFFFFF);
            }
    }
    // A comment box large enough for the examples (the print state that
    // places it comes with the comment-box routines).
    plat::Canvas& CommentBox(int n) {
        // The box is moved to the origin and sized 300 by 200 before its canvas is handed out.
        frm->picCommentBox[size_t(n)]->MovePixels(0, 0, 300, 200);
        return frm->picCommentBox[size_t(n)]->C();
    }
};

// --- bars and filled boxes ---------------------------------------------------

struct FilledCase {
    const char* name;
    std::function<void()> draw;
    Color colr;
    Box box;
};

TEST_F(Figures, BarsAndFilledBoxesCoverTheirPixels) {
    // Row 19's centre line is y 442 (430 + 12.5, to even) and columns 27 to 37 span x 432..607;
    // thickness 2 adds y 443; a filled box lies 4 pixels below the outline of the same cells (rows
    // 5 to 6 are y 80..129, filled at 84..133).
    const FilledCase cases[] = {
        {"horizontal bar",
         [] { isDrawHorizLine(19, 27, 37, 1); },
         plat::kWhite,
         {432, 442, 607, 442}},
        {"thickness 2", [] { isDrawHorizLine(19, 27, 37, 2); }, plat::kWhite, {432, 442, 607, 443}},
        {"bar with colour",
         [] { isDrawHorizLineWithColor(19, 27, 37, 2, kYellow); },
         kYellow,
         {432, 442, 607, 443}},
        {"vertical bar", [] { isDrawVertLine(28, 18, 22, 2); }, plat::kWhite, {456, 405, 457, 526}},
        {"vertical with colour",
         [] { isDrawVertLineWithColor(28, 18, 22, 2, kYellow); },
         kYellow,
         {456, 405, 457, 526}},
        {"filled box, 4 below the outline",
         [] { isDrawBoxFilled(5, 3, 6, 10, kYellow); },
         kYellow,
         {48, 84, 175, 133}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared between cases, since ExpectOnly counts the colour over the whole canvas.
        Panel().Cls();
        c.draw();
        ExpectOnly(Panel(), c.box, c.colr);
    }
}

TEST_F(Figures, RowCentreLinesRoundHalvesToEven) {
    // Row centres are top + 12.5: 17.5 → 18, 42.5 → 42, 67.5 → 68, 92.5 → 92, each half going to
    // the even pixel.
    const int centre[][2] = {{2, 18}, {3, 42}, {4, 68}, {5, 92}};
    for (const auto& rc : centre) {
        Panel().Cls();
        // Column 1 alone spans x 16..31.
        isDrawHorizLine(float(rc[0]), 1, 1, 1);
        ExpectOnly(Panel(), {16, rc[1], 31, rc[1]}, plat::kWhite);
    }
}

TEST_F(Figures, BarsDrawInTheForegroundColourOfTheMoment) {
    // The colour set on the panel just before the call is the one the bar uses.
    Panel().SetForeColor(kGreen);
    isDrawHorizLine(2, 1, 1, 1);
    EXPECT_EQ(Px(16, 18), kGreen);
}

TEST_F(Figures, DiagonalRunsBetweenExactCellCentres) {
    // Centres (88, 217.5) and (328, 217.5): the half row goes to the even
    // pixel, and a one-pixel line leaves out its last point.
    isDrawDiagonalLineWithColor(10, 5, 10, 20, 1, kCyan);
    ExpectOnly(Panel(), {88, 218, 327, 218}, kCyan);

    Panel().Cls();
    isDrawDiagonalLineWithColor(10, 5, 14, 5, 3, kCyan);  // down to (88, 317.5), 3 wide
    // A width of 3 covers one pixel on either side of the centre column 88.
    for (int x : {87, 88, 89}) EXPECT_EQ(Px(x, 260), kCyan) << x;
    EXPECT_EQ(Px(86, 260), plat::kBlue);
    EXPECT_EQ(Px(90, 260), plat::kBlue);
    EXPECT_EQ(Px(88, 318), kCyan);
    EXPECT_EQ(Px(88, 321), plat::kBlue);
}

TEST_F(Figures, DiagonalEndsOutsideThePanelAreClipped) {
    // From a cell centre inside to one far beyond the right and the bottom
    // edge: the part inside the panel is drawn, nothing else, no failure.
    // It leaves through the right edge near y 582.
    isDrawDiagonalLineWithColor(10, 5, 40, 80, 3, kCyan);
    EXPECT_EQ(Px(88, 218), kCyan);
    EXPECT_GT(Count(671, 576, 672, 589, kCyan), 0) << "the line runs to the edge";
    // And a line whose both ends lie outside, crossing the panel.
    Panel().Cls();
    isDrawDiagonalLineWithColor(-10, 20, 60, 20, 1, kCyan);
    // Column 20's centre is x 16 + 16 * 19 + 8 = 328; a vertical line from row -10 to row 60
    // covers each of the 589 panel rows there and nothing else.
    const int x = 16 + 16 * 19 + 8;
    EXPECT_EQ(Px(x, 0), kCyan);
    EXPECT_EQ(Px(x, 588), kCyan);
    EXPECT_EQ(Count(0, 0, 672, 589, kCyan), 589);
}

// --- outline boxes -------------------------------------------------------------

TEST_F(Figures, OutlineBoxUsesTheUnshiftedRows) {
    // The outline of rows 5 to 6 covers y 80..129 with no 4-pixel shift, unlike the filled box of
    // the same cells.
    isDrawBox(5, 3, 6, 10, kYellow, 1);
    ExpectOnlyFrame(Panel(), {48, 80, 175, 129}, kYellow);
    Panel().Cls();
    isDrawBox(19.5f, 22, 21.5f, 28, kYellow, 1);
    ExpectOnlyFrame(Panel(), {352, 442, 463, 516}, kYellow);
}

TEST_F(Figures, OutlineThicknessGrowsInwards) {
    isDrawBox(19.5f, 22, 21.5f, 28, kYellow, 5);
    // Five nested frames: the ring from the outer box to the innermost one.
    const Box outer{352, 442, 463, 516}, inner{356, 446, 459, 512};
    // The outer area minus the area strictly inside the innermost frame, which is inset by 4 on
    // each side.
    const int ring = (outer.right - outer.left + 1) * (outer.bottom - outer.top + 1) -
                     (inner.right - inner.left - 1) * (inner.bottom - inner.top - 1);
    EXPECT_EQ(Count(0, 0, 672, 589, kYellow), ring);
    EXPECT_EQ(Px(356, 446), kYellow);
    EXPECT_EQ(Px(357, 447), plat::kBlue);
}

TEST_F(Figures, OutlineOfNoThicknessDrawsNothingAndStillUsesTheTarget) {
    gDrawTarget = -1;
    // Thickness 0 and a negative thickness both draw nothing, yet the target is used up and reads
    // 0 afterwards.
    isDrawBox(5, 3, 6, 10, kYellow, 0);
    isDrawBox(5, 3, 6, 10, kYellow, -2);
    EXPECT_EQ(gDrawTarget, 0);
    EXPECT_EQ(Count(0, 0, 672, 589, kYellow), 0);
}

// --- the drawing target --------------------------------------------------------

struct TargetCase {
    const char* name;
    int target;
    std::function<void()> draw;
    bool frame;  // an outline rather than a filled box
    Box box;
};

TEST_F(Figures, DrawTargetSendsOneCallToTheWiperBoxOrACommentBox) {
    // A negative target picks the wiper box and 1 to 5 a comment box; the same cells land at
    // different pixels on each surface, and on the wiper box the filled box again lies 4 lower
    // than the outline.
    const TargetCase cases[] = {
        {"bar in comment box 2",
         2,
         [] { isDrawHorizLineWithColor(5, 1, 10, 2, kYellow); },
         false,
         {0, 112, 159, 113}},
        {"outline in comment box 3",
         3,
         [] { isDrawBox(1, 1, 2, 10, kYellow, 1); },
         true,
         {4, 2, 159, 51}},
        {"filled in comment box 3, same cells",
         3,
         [] { isDrawBoxFilled(1, 1, 2, 10, kYellow); },
         false,
         {4, 2, 159, 51}},
        {"outline in the wiper box",
         -1,
         [] { isDrawBox(1, 1, 2, 10, kYellow, 1); },
         true,
         {16, 5, 175, 54}},
        {"filled in the wiper box, 4 lower",
         -5,
         [] { isDrawBoxFilled(1, 1, 2, 10, kYellow); },
         false,
         {16, 9, 175, 58}},
        {"bar in the wiper box",
         -1,
         [] { isDrawHorizLineWithColor(2, 1, 10, 1, kYellow); },
         false,
         {16, 42, 175, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The surface checked is the one the case's target names.
        plat::Canvas& surface = c.target < 0 ? frm->picWiperBox->C() : CommentBox(c.target);
        surface.Cls();
        Panel().Cls();
        gDrawTarget = c.target;
        c.draw();
        // The call the target redirected has reset it.
        EXPECT_EQ(gDrawTarget, 0);
        if (c.frame) {
            ExpectOnlyFrame(surface, c.box, kYellow);
        } else {
            ExpectOnly(surface, c.box, kYellow);
        }
        EXPECT_EQ(Count(0, 0, 672, 589, kYellow), 0);  // nothing on the panel
        // The next call draws on the panel again.
        c.draw();
        EXPECT_GT(Count(0, 0, 672, 589, kYellow), 0);
    }
}

TEST_F(Figures, OnlyTheThreeRoutinesLookAtTheTarget) {
    // isDrawHorizLine and isDrawVertLineWithColor draw on the panel and leave a target of 2 in
    // place for a later call.
    gDrawTarget = 2;
    isDrawHorizLine(19, 27, 37, 1);
    isDrawVertLineWithColor(28, 18, 22, 2, kYellow);
    EXPECT_EQ(gDrawTarget, 2);
    EXPECT_EQ(Px(432, 442), plat::kWhite);
    EXPECT_EQ(Px(456, 405), kYellow);
}

TEST_F(Figures, ACommentBoxAboveFiveEndsTheProgramAndTheTargetIsSpent) {
    gDrawTarget = 6;
    // The target is reset even though the call ends the program.
    EXPECT_THROW(isDrawBoxFilled(1, 1, 1, 1, kYellow), plat::ProgramEnded);
    EXPECT_EQ(gDrawTarget, 0);
}

// --- the inverted box ------------------------------------------------------------

TEST_F(Figures, InverseBoxFlipsRedAndGreenAndASecondCallRestoresEveryPixel) {
    FillNoise();
    // A full copy of the canvas, compared pixel by pixel after each call.
    const plat::Canvas before = Panel();
    isDrawBoxInverse(18, 25, 19, 38);
    int wrong = 0;
    for (int y = 0; y < 589; ++y)
        for (int x = 0; x < 672; ++x) {
            const bool in = x >= 400 && x <= 624 && y >= 409 && y <= 458;
            const Color was = before.Pixel(x, y);
            // XOR with 0x00FFFF inside the box and no change outside; doing it twice gives back
            // every pixel.
            if (Px(x, y) != (in ? was ^ 0x00FFFF : was)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    // The draw mode ends as CopyPen.
    EXPECT_EQ(Panel().GetDrawMode(), plat::DrawMode::CopyPen);
    isDrawBoxInverse(18, 25, 19, 38);
    EXPECT_TRUE(Panel().Image() == before.Image());
}

TEST_F(Figures, InverseBoxRestoresExactlyAtFractionalRows) {
    // The proofs highlight rows such as 19.2 to 21.2 and take the highlight
    // off with the same call.
    FillNoise();
    const plat::Canvas before = Panel();
    // Fractional rows, and a box of a single half row, must map to the same pixels both times for
    // the second call to undo the first.
    for (const auto& [r1, r2] : {std::pair{19.2, 21.2}, {3.5, 3.5}, {20.25, 22.75}}) {
        SCOPED_TRACE(r1);
        isDrawBoxInverse(r1, 4, r2, 18);
        EXPECT_FALSE(Panel().Image() == before.Image());
        isDrawBoxInverse(r1, 4, r2, 18);
        EXPECT_TRUE(Panel().Image() == before.Image());
    }
}

TEST_F(Figures, InverseBoxTurnsWhiteTextBlueOnWhite) {
    Paint(400, 420, 416, 430, plat::kWhite);  // a "letter" on the blue panel
    isDrawBoxInverse(18, 25, 19, 38);
    // White XOR 0x00FFFF keeps only the high byte, which the test expects to read as kBlue, while
    // the blue panel around the letter flips to white.
    EXPECT_EQ(Px(405, 425), plat::kBlue);
    EXPECT_EQ(Px(420, 425), plat::kWhite);
    EXPECT_EQ(Px(399, 425), plat::kBlue);  // outside
    EXPECT_EQ(Px(625, 425), plat::kBlue);
}

// --- erasing rows ----------------------------------------------------------------

TEST_F(Figures, EraseRowsClearsWholeBandsWithBlue) {
    Paint(0, 0, 672, 589, plat::kRed);
    EraseRows(3, 3);
    // Row 3's band lies 4 pixels down (y 34..58) over x 8..663, leaving 8 pixels at each side.
    ExpectOnly(Panel(), {8, 34, 663, 58}, plat::kBlue);

    Paint(0, 0, 672, 589, plat::kRed);
    EraseRows(3.5, 5);  // bands of rows 3.5 and 4.5 in the loop, then row 5
    EXPECT_EQ(Count(8, 46, 664, 71, plat::kBlue), 656 * 25);
    EXPECT_EQ(Count(8, 72, 664, 109, plat::kBlue), 656 * 37);
    // y 45 and 109 stay red and so do columns 7 and 664, which bounds the erased bands.
    EXPECT_EQ(Px(100, 45), plat::kRed);
    EXPECT_EQ(Px(100, 109), plat::kRed);
    EXPECT_EQ(Px(7, 80), plat::kRed);
    EXPECT_EQ(Px(664, 80), plat::kRed);
}

TEST_F(Figures, ATargetSetBeforeEraseRowsAppliesToItsFirstRowOnly) {
    Paint(0, 0, 672, 589, plat::kRed);
    plat::Canvas& wiper = frm->picWiperBox->C();
    wiper.SetBackColor(plat::kWhite);
    gDrawTarget = -1;
    // Only the first row of the range goes to the wiper box, the rest to the panel, and the target
    // reads 0 afterwards.
    EraseRows(3, 4);
    EXPECT_EQ(wiper.Pixel(100, 59), plat::kBlue);  // wiper row 3's band
    EXPECT_EQ(Px(100, 40), plat::kRed);            // panel row 3 untouched
    EXPECT_EQ(Px(100, 70), plat::kBlue);           // panel row 4
    EXPECT_EQ(gDrawTarget, 0);
}

// --- flood fills ------------------------------------------------------------------

TEST_F(Figures, Paint2StartsAtTheCellCentreRoundedDown) {
    // A one-pixel pocket at (568, 467): only a fill started exactly there
    // paints it.
    for (const auto& p : {std::pair{567, 467}, {569, 467}, {568, 466}, {568, 468}})
        Panel().SetPixel(p.first, p.second, kYellow);
    // Row 20, column 35 has its centre at (568, 467.5); here the half row goes down to 467, unlike
    // the even rounding of bars.
    Paint2(20, 35, plat::kRed, kYellow);
    EXPECT_EQ(Px(568, 467), plat::kRed);
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kRed), 1);

    Panel().SetPixel(568, 467, plat::kBlue);
    // isPaint takes the pixel y first and x second; starting at the blue pixel it paints only that
    // one, since its four yellow neighbours bound it.
    isPaint(467, 568, plat::kRed, kYellow);
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kRed), 1);
}

TEST_F(Figures, FloodFillIsFourConnected) {
    // A yellow frame without its top-left corner pixel: the gap touches the
    // inside only diagonally, so nothing leaks out.
    isDrawBox(10, 10, 12, 15, kYellow, 1);  // (160, 205) - (255, 279)
    // The top-left corner pixel of the frame is removed.
    Panel().SetPixel(160, 205, plat::kBlue);
    Paint2(11, 12, plat::kRed, kYellow);
    // The inside of the frame (x 160..255, y 205..279) is 94 by 73; the open corner touches it
    // only diagonally and stays blue.
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kRed), 94 * 73);
    EXPECT_EQ(Px(160, 205), plat::kBlue);
}

TEST_F(Figures, AnOpenRegionFloodsTheWholePanel) {
    Paint2(11, 12, plat::kRed, kYellow);
    // With no yellow anywhere, the fill reaches every pixel.
    EXPECT_EQ(Count(0, 0, 672, 589, plat::kRed), 672 * 589);
}

TEST_F(Figures, FillPassesThroughPixelsAlreadyOfItsColour) {
    isDrawBox(10, 10, 12, 15, kYellow, 1);
    Paint(170, 215, 200, 250, plat::kRed);  // a red patch inside
    Paint(210, 215, 215, 270, plat::kWhite);
    // Starting at x 240, y 260, the fill recolours red and white pixels alike; only yellow stops
    // it.
    isPaint(260, 240, plat::kRed, kYellow);
    EXPECT_EQ(Count(161, 206, 255, 279, plat::kRed), 94 * 73);
    // The paint colour the same as the boundary still ends.
    isPaint(100, 100, kYellow, kYellow);
    EXPECT_EQ(Px(100, 100), kYellow);
}

TEST_F(Figures, AStartOutsideThePanelOrOnTheBoundaryFillsNothing) {
    Paint(100, 100, 110, 110, kYellow);
    const QImage before = Panel().Image().copy();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Negative, past the edge (y 589, x 672), huge and NaN starts, and a start on a boundary
    // pixel, must all leave the panel unchanged without failing.
    const double starts[][2] = {{-1, 10},  {10, -1},   {589, 10}, {10, 672},
                                {1e12, 5}, {5, -1e12}, {nan, 5},  {105, 105}};
    for (const auto& s : starts) isPaint(s[0], s[1], plat::kRed, kYellow);
    // Paint2 with a row or column off the grid fills nothing either.
    Paint2(-3, 5, plat::kRed, kYellow);
    Paint2(5, 1e9, plat::kRed, kYellow);
    EXPECT_TRUE(Panel().Image() == before);
}

TEST_F(Figures, FloodFillLeavesTheBrushAsItFoundIt) {
    Panel().SelectBrush(plat::Brush{false, kGreen});
    Paint2(11, 12, plat::kRed, kYellow);
    // The panel's brush is restored after the fill, and gBrush is not left holding the fill
    // colour.
    EXPECT_EQ(Panel().CurrentBrush().color, kGreen);
    EXPECT_FALSE(Panel().CurrentBrush().null);
    EXPECT_TRUE(gBrush.null || gBrush.color != plat::kRed);
}

// --- polygons ------------------------------------------------------------------

void SetTriangle() {
    // gPoly is 1-based: gPoly(i, 1) is the row and gPoly(i, 2) the column of corner i.
    gPoly(1, 1) = 19, gPoly(1, 2) = 38;
    gPoly(2, 1) = 20, gPoly(2, 2) = 31;
    gPoly(3, 1) = 21, gPoly(3, 2) = 36;
}

TEST_F(Figures, PolygonOutlineRunsThroughTheCornerCellsAndCloses) {
    SetTriangle();
    // Corners land at cell centres with halves to even: (19, 38) → (616, 442), (20, 31) → (504,
    // 468), (21, 36) → (584, 492).
    isDrawPoly(3, kYellow);
    EXPECT_EQ(Px(616, 442), kYellow);
    EXPECT_EQ(Px(504, 468), kYellow);
    EXPECT_EQ(Px(584, 492), kYellow);
    EXPECT_GT(Count(599, 467, 602, 468, kYellow), 0);  // the closing side's middle
    // Nothing outside the triangle's bounds.
    EXPECT_EQ(Count(504, 442, 617, 493, kYellow), Count(0, 0, 672, 589, kYellow));
}

TEST_F(Figures, FractionalCornersMoveByWholeCells) {
    SetTriangle();
    // 19.4 and 38.6 round to 19 and 39, so the image must equal the one drawn from the whole
    // numbers.
    gPoly(1, 1) = 19.4, gPoly(1, 2) = 38.6;
    isDrawPoly(3, kYellow);
    const QImage fractional = Panel().Image().copy();
    Panel().Cls();
    gPoly(1, 1) = 19, gPoly(1, 2) = 39;
    isDrawPoly(3, kYellow);
    EXPECT_TRUE(Panel().Image() == fractional);
}

TEST_F(Figures, PolygonCountsOutsideThreeToTenEndTheProgram) {
    SetTriangle();
    // Counts below 3, above 10 or not whole end the program before anything is drawn.
    for (double np : {2.0, 0.0, -1.0, 11.0, 3.5}) {
        EXPECT_THROW(isDrawPoly(np, kYellow), plat::ProgramEnded) << np;
        EXPECT_THROW(isDrawPolyFilled(np, kYellow, kCyan, 1), plat::ProgramEnded) << np;
    }
    EXPECT_EQ(Count(0, 0, 672, 589, kYellow), 0);
    // A corner index outside 1..10 or a coordinate index outside 1..2 ends the program on write.
    EXPECT_THROW(gPoly(11, 1) = 3, plat::ProgramEnded);
    EXPECT_THROW(gPoly(0, 1) = 3, plat::ProgramEnded);
    EXPECT_THROW(gPoly(1, 3) = 3, plat::ProgramEnded);
}

TEST_F(Figures, UnsetCornersReadAsZero) {
    EXPECT_EQ(gPoly(10, 2), 0.0);
}

TEST_F(Figures, FilledPolygonHasItsOutlineAndInsideColours) {
    SetTriangle();
    isDrawPolyFilled(3, plat::kBlack, kCyan, 2);
    EXPECT_EQ(Px(568, 468), kCyan);  // inside
    EXPECT_EQ(Px(616, 442), plat::kBlack);
    EXPECT_EQ(Px(504, 468), plat::kBlack);
    EXPECT_EQ(Px(500, 468), plat::kBlue);
    // The pixel corners computed for the polygon are left in gPolyPoints, in corner order.
    EXPECT_EQ(gPolyPoints[0].x, 616);
    EXPECT_EQ(gPolyPoints[2].y, 492);
}

// --- rounded rectangles ------------------------------------------------------------

TEST_F(Figures, RoundRectIsAnOutlineWithRoundedCorners) {
    isDrawRoundRect(19, 23, 22, 35, 3, kYellow);  // (368, 430, 575, 529)
    EXPECT_EQ(Px(470, 430), kYellow);
    EXPECT_EQ(Px(368, 480), kYellow);
    EXPECT_EQ(Px(470, 480), plat::kBlue);  // the inside is left alone
    EXPECT_EQ(Px(368, 430), plat::kBlue);  // a rounded corner
    // All yellow lies within 4 pixels of the rectangle.
    EXPECT_EQ(Count(364, 426, 580, 534, kYellow), Count(0, 0, 672, 589, kYellow));
}

TEST_F(Figures, FilledRoundRectIsSolidInTheFirstColour) {
    // The second colour never appears; the first fills both the inside and the edge.
    isDrawRoundRectFilled(19, 23, 22, 35, 3, plat::kRed, kYellow);
    EXPECT_EQ(Count(0, 0, 672, 589, kYellow), 0);
    EXPECT_EQ(Px(470, 480), plat::kRed);
    EXPECT_EQ(Px(470, 430), plat::kRed);
    EXPECT_EQ(Px(368, 430), plat::kBlue);
}

TEST_F(Figures, FilledRoundRectCornerDefaultsToFifteen) {
    // With a corner of 5 the pixel one in from the corner is filled; with the default of 15 the
    // rounding cuts it off.
    isDrawRoundRectFilled(19, 23, 22, 35, 1, plat::kRed, plat::kRed, 5);
    EXPECT_EQ(Px(369, 431), plat::kRed);
    Panel().Cls();
    isDrawRoundRectFilled(19, 23, 22, 35, 1, plat::kRed, plat::kRed);
    EXPECT_EQ(Px(369, 431), plat::kBlue);
}

// --- the screen grid ---------------------------------------------------------------

TEST_F(Figures, ScreenGridModesOtherThanOneAndTwoDrawNothing) {
    const QImage before = Panel().Image().copy();
    // No argument, 3 and 1.5 all leave the panel as it was.
    ShowScreenGrid();
    ShowScreenGrid(3);
    ShowScreenGrid(1.5);
    EXPECT_TRUE(Panel().Image() == before);
}

TEST_F(Figures, ScreenGridModeTwoOutlinesEveryOddColumnCell) {
    ShowScreenGrid(2);
    // 21 rows (2 to 22) times the 20 odd columns 1 to 39, each cell a 16 by 25 frame of 78 pixels.
    EXPECT_EQ(Count(0, 0, 672, 589, kYellow), 21 * 20 * (2 * 16 + 2 * 25 - 4));
    EXPECT_EQ(Px(16, 5), kYellow);
    EXPECT_EQ(Px(31, 29), kYellow);
    EXPECT_EQ(Px(32, 5), plat::kBlue);  // column 2 is bare
    EXPECT_EQ(Px(639, 529), kYellow);   // column 39 of row 22
    EXPECT_EQ(Px(16, 530), plat::kBlue);
}

TEST_F(Figures, ScreenGridModeOneDrawsRulersAndTicks) {
    ShowScreenGrid(1);
    // Every tenth column from x 16 is marked yellow two pixels deep at the top and the bottom
    // ruler; the columns between get a one-pixel cyan tick.
    for (int x : {16, 176, 336, 496, 656}) {
        EXPECT_EQ(Px(x, 1), kYellow) << x;
        EXPECT_EQ(Px(x, 2), kYellow) << x;
        EXPECT_EQ(Px(x, 402), kYellow) << x;
        EXPECT_EQ(Px(x, 401), kYellow) << x;
    }
    EXPECT_EQ(Px(32, 1), kCyan);
    EXPECT_EQ(Px(32, 2), plat::kBlue);
    EXPECT_EQ(Px(640, 402), kCyan);
    EXPECT_EQ(Px(640, 401), plat::kBlue);
    EXPECT_EQ(Px(7, 530), plat::kWhite);              // the tick of row 23
    EXPECT_GT(Count(0, 5, 16, 30, plat::kWhite), 8);  // the digit 2 and its tick
}

// --- what each routine leaves of the panel's drawing state -------------------------

struct DrawingState {
    Color fore, fill;
    plat::FillStyle fillStyle;
    int width;
    plat::DrawMode mode;
    plat::Brush brush;
};

// A snapshot of the six pieces of drawing state each routine is checked against.
DrawingState StateOf(plat::Canvas& c) {
    return {c.ForeColor(), c.FillColor(),   c.GetFillStyle(),
            c.DrawWidth(), c.GetDrawMode(), c.CurrentBrush()};
}

struct StateCase {
    const char* name;
    std::function<void()> draw;
    // What the Part says the routine leaves, from the state it found.
    std::function<DrawingState(DrawingState)> leaves;
};

TEST_F(Figures, EachRoutineRestoresOrLeavesTheStandingState) {
    // Each case maps the state found to the state expected: unchanged for a full restore,
    // otherwise with the fields the routine sets.
    auto same = [](DrawingState s) { return s; };
    auto width1 = [](DrawingState s) {
        s.width = 1;
        return s;
    };
    const StateCase cases[] = {
        {"isDrawHorizLine", [] { isDrawHorizLine(19, 27, 37, 1); }, same},
        {"isDrawVertLineWithColor", [] { isDrawVertLineWithColor(28, 18, 22, 2, kCyan); }, same},
        {"isDrawDiagonalLineWithColor",
         [] { isDrawDiagonalLineWithColor(10, 5, 14, 20, 3, kCyan); }, same},
        {"isDrawBox", [] { isDrawBox(5, 3, 6, 10, kCyan, 3); }, same},
        {"isDrawBoxFilled", [] { isDrawBoxFilled(5, 3, 6, 10, kCyan); }, same},
        {"EraseRows", [] { EraseRows(3, 5); }, same},
        {"isDrawPoly", [] { isDrawPoly(3, kCyan); }, same},
        {"isDrawPolyFilled", [] { isDrawPolyFilled(3, plat::kBlack, kCyan, 2); }, same},
        {"isDrawBoxInverse", [] { isDrawBoxInverse(18, 25, 19, 38); },
         [](DrawingState s) {
             s.mode = plat::DrawMode::CopyPen;
             return s;
         }},
        {"Paint2", [] { Paint2(11, 12, plat::kRed, plat::kBlue); }, same},
        {"isDrawRoundRect", [] { isDrawRoundRect(19, 23, 22, 35, 3, kYellow); },
         [](DrawingState s) {
             s.fore = gForeColor;
             s.width = 1;
             return s;
         }},
        {"isDrawRoundRectFilled",
         [] { isDrawRoundRectFilled(19, 23, 22, 35, 3, plat::kRed, kYellow); },
         [](DrawingState s) {
             s.fore = gForeColor;
             s.width = 1;
             return s;
         }},
        {"Bracket", [] { Bracket(19, 28, 5, 4); }, width1},
        {"Bracket2", [] { Bracket2(21, 28, 3, 0.4f, "L"); }, same},
        {"isDrawArrowPointingRightWithColor",
         [] { isDrawArrowPointingRightWithColor(19, 36, kYellow); },
         [](DrawingState s) {
             s.fore = plat::kWhite;
             return s;
         }},
        {"isIntegralSign", [] { isIntegralSign(20, 25, 1); }, same},
        {"isDrawArcLabel", [] { isDrawArcLabel(20, 25, 2); }, same},
        {"isDrawCellSlash", [] { isDrawCellSlash(10, 5, plat::kRed); }, width1},
        {"isDrawBullet", [] { isDrawBullet(20, 36, plat::kRed); },
         [](DrawingState s) {
             s.fill = plat::kBlack;
             s.fillStyle = plat::FillStyle::Transparent;
             s.brush = plat::Brush{true, plat::kBlack};
             return s;
         }},
        {"PlotLineXor", [] { PlotLineXor(10, 10, 50, 20, 1); }, same},
        {"PlotPolyline",
         [] {
             PlotPolyline(3, {0, 10, 50, 90}, {0, 10, 40, 10}, 0, 1);
         },
         same},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The triangle is set again for each case because the polygon routines read gPoly.
        SetTriangle();
        plat::Canvas& p = Panel();
        // Nothing left at its standing value, so a reset shows as a change.
        SetColor(kGreen);
        p.SetForeColor(0x123456);
        p.SetFillColor(0x654321);
        p.SetFillStyle(plat::FillStyle::Solid);
        p.SetDrawWidth(2);
        p.SetDrawMode(plat::DrawMode::CopyPen);
        const DrawingState before = StateOf(p);
        c.draw();
        // The expected state is derived from the state just before the call.
        const DrawingState after = StateOf(p), want = c.leaves(before);
        EXPECT_EQ(after.fore, want.fore);
        EXPECT_EQ(after.fill, want.fill);
        EXPECT_EQ(after.fillStyle, want.fillStyle);
        EXPECT_EQ(after.width, want.width);
        EXPECT_EQ(after.mode, want.mode);
        EXPECT_EQ(after.brush.null, want.brush.null);
        EXPECT_EQ(after.brush.color, want.brush.color);
        // No routine may leave a draw target behind.
        EXPECT_EQ(gDrawTarget, 0);
    }
}

}  // namespace
