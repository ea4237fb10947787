/*
 * Tests the box movers, the control stepper, the animated block routines and the row wipes of the
 * lesson panel on the virtual clock. The fixture installs a delay observer that records each wait.
 * With it, a test counts steps by counting waits and checks the busy and animating flags, the
 * speed frame and the hourglass at those moments. The tests show step lengths of Int(sp / 50) + 1
 * units of 0.005 s: sp 0 gives 0.005, sp 50 or 75 give 0.010 and sp 100 gives 0.015. Rows are 25
 * pixels high and columns 16 wide, and distances convert by those factors.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <functional>
#include <vector>

#include "output/comment_boxes.h"
#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "output/movers.h"
#include "output/print_cells.h"
#include "output/textgrid.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "tests/output/lesson_fixture.h"

namespace {

constexpr plat::Color kYellow = 0x00FFFF;

// One recorded delay: its length and the state seen at the moment the delay was requested.
struct Wait {
    double seconds;
    int delaying;
    int animating;
    bool frameEnabled;
    bool hourglass;
};

// The lesson window on the virtual clock; every Delay is recorded.
class Movers : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetCommentBoxes();
        plat::UseVirtualClock(true);
        // The observer runs inside every delay, so duringWait can sample a moving box between
        // steps. The hourglass counts only when an override cursor is set and has the wait shape.
        out::SetDelayObserver([this](double s) {
            const QCursor* c = QApplication::overrideCursor();
            waits.push_back({s, gDelaying, gAnimating, plat::IsEnabled(frm->fraAnimSpeed),
                             c != nullptr && c->shape() == Qt::WaitCursor});
            if (duringWait) duringWait();
        });
    }
    // Undoes SetUp in reverse order, so the observer no longer refers to this fixture once it is
    // gone.
    void TearDown() override {
        out::SetDelayObserver(nullptr);
        plat::UseVirtualClock(false);
        out::ResetCommentBoxes();
        LessonFixture::TearDown();
    }
    static int Pix(double twips) { return plat::TwipsToPixels(twips); }
    // Reads the widget's position in twips and converts each coordinate, so positions compare in
    // panel pixels.
    QPoint Pos(const QWidget* w) { return {Pix(plat::LeftTwips(w)), Pix(plat::TopTwips(w))}; }
    // Waits of exactly `seconds` (to a microsecond).
    int WaitsOf(double seconds) {
        int n = 0;
        for (const Wait& w : waits)
            if (std::abs(w.seconds - seconds) < 1e-9) ++n;
        return n;
    }
    // Every pixel of the rectangle a colour of its own, never blue.
    static plat::Color PatternAt(int x, int y) {
        return plat::Rgb(x * 7, y * 5, 0x40 + (x + y) % 64);
    }
    // Gives each pixel its own colour, so PatternMovedTo can tell a shifted block from one that
    // was merely repainted.
    void PaintPattern(int left, int top, int w, int h) {
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x) Panel().SetPixel(x, y, PatternAt(x, y));
    }
    // The pattern painted at (left, top) now stands at (left + dx, top + dy).
    bool PatternMovedTo(int left, int top, int w, int h, int dx, int dy) {
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x)
                if (Px(x + dx, y + dy) != PatternAt(x, y)) return false;
        return true;
    }

    std::vector<Wait> waits;
    std::function<void()> duringWait;
};

TEST_F(Movers, CommentBoxMovesUpOnePixelPerStep) {
    picCommentBoxPrepare2(1, 14, 5, 10, 3, plat::kWhite, plat::kBlack, 12, 0);
    const QPoint start = Pos(frm->picCommentBox[1]);
    std::string first = "x";  // not consulted with one distance
    // Minus 9 rows at 25 pixels each is 225 pixels upward, with one wait per pixel at sp 50.
    picCommentBoxMove(1, -9, 0, first, 50);
    EXPECT_EQ(Pos(frm->picCommentBox[1]), start - QPoint(0, 225));
    ASSERT_EQ(waits.size(), 225u);
    EXPECT_EQ(WaitsOf(0.010), 225);  // two units of 0.005 at "Slower"
    EXPECT_EQ(first, "x");
    // The box movers switch neither the busy flag nor the pointer.
    EXPECT_EQ(waits[0].delaying, 1);
    EXPECT_EQ(waits[0].animating, 0);
    EXPECT_TRUE(waits[0].frameEnabled);
    EXPECT_FALSE(waits[0].hourglass);
    // Only the position changed: the print state is the box's own.
    EXPECT_EQ(gpicCommentBoxPrintInfo(1, PrintInfoColumn::X), 4);
}

TEST_F(Movers, HorizontalThenVerticalWhenFirstIsH) {
    picCommentBoxPrepare2(2, 10, 5, 10, 3, plat::kWhite, plat::kBlack, 12, 0);
    const QPoint start = Pos(frm->picCommentBox[2]);
    std::vector<QPoint> path;
    duringWait = [&] { path.push_back(Pos(frm->picCommentBox[2])); };
    std::string first = "h";
    // One row (25 pixels) and two columns (32 pixels). With "h" the box moves sideways first, so
    // after 32 waits it is 32 to the right, and after all 57 it is also 25 down. The direction
    // letter comes back in capitals.
    picCommentBoxMove(2, 1, 2, first, 75);
    EXPECT_EQ(first, "H");
    ASSERT_EQ(path.size(), 57u);
    EXPECT_EQ(path[31], start + QPoint(32, 0));
    EXPECT_EQ(path[56], start + QPoint(32, 25));
    EXPECT_EQ(WaitsOf(0.010), 57);

    path.clear();
    first = "v";
    // With "v" the row goes first, so 25 upward steps leave the box at (32, 0). The columns then
    // bring it home, one unit per step at sp 0.
    picCommentBoxMove(2, -1, -2, first, 0);
    EXPECT_EQ(path[24], start + QPoint(32, 0));
    EXPECT_EQ(path.back(), start);
}

TEST_F(Movers, PrintCellBoxMoveRoundsItsDistance) {
    picPrintCellBoxPrepare1(10);
    const QPoint start = Pos(frm->picPrintCellBox);
    // 2.5 rows is 62.5 pixels, rounded half to even; at sp 100 each step takes three units.
    picPrintCellBoxMove(2.5, 0, "", 100);
    EXPECT_EQ(Pos(frm->picPrintCellBox), start + QPoint(0, 62));  // 62.5 to the even 62
    EXPECT_EQ(WaitsOf(0.015), 62);
    EXPECT_EQ(waits.size(), 62u);
}

TEST_F(Movers, BoxMoverMisuseEnds) {
    picCommentBoxPrepare2(2, 10, 5, 10, 3, plat::kWhite, plat::kBlack, 12, 0);
    // Zero distances, an empty or two-letter direction, and a zero distance for the print-cell box
    // all end the program before any wait.
    EXPECT_THROW(picCommentBoxMove(2, 0, 0, "V", 75), plat::ProgramEnded);
    EXPECT_THROW(picCommentBoxMove(2, 1, 2, "", 75), plat::ProgramEnded);
    EXPECT_THROW(picCommentBoxMove(2, 1, 2, "HV", 75), plat::ProgramEnded);
    EXPECT_THROW(picPrintCellBoxMove(0, 0, "H", 75), plat::ProgramEnded);
    EXPECT_TRUE(waits.empty());
}

TEST_F(Movers, ControlMovesOnePixelAtOneSpeedUnit) {
    plat::PictureBox* g = frm->picGraph2D[2];
    const QPoint start = Pos(g);
    for (const char* dir : {"U", "L", "L", "D", "R"}) ctrlMoveStep(*g, dir, 0);
    EXPECT_EQ(Pos(g), start + QPoint(-1, 0));
    EXPECT_EQ(WaitsOf(0.005), 5);
    // 149.9 / 50 is 2.998, so the step takes three units of 0.005 s.
    ctrlMoveStep(*g, "D", 149.9);  // sp taken as it is: Int(2.998) + 1 units
    EXPECT_EQ(WaitsOf(0.015), 1);
    // Only the single capitals U, D, L and R are accepted.
    for (const char* bad : {"u", "X", "", "UD"})
        EXPECT_THROW(ctrlMoveStep(*g, bad, 0), plat::ProgramEnded) << bad;
}

TEST_F(Movers, AnimWithControlMovesBlockAndControlTogether) {
    plat::PictureBox* g = frm->picGraph2D[1];
    const QPoint start = Pos(g);
    // Row 7, column 40: x 640, y 5 + 5 x 25 + 6 = 136, one cell.
    PaintPattern(640, 136, 16, 25);
    // 10.5 columns of 16 pixels are 168 pixels. Each pixel takes two waits: one for the block at
    // sp 75 and one for the control at one unit.
    AnimWithControl(*g, 7, 40, 1, 1, 3, 10.5, 75, 1);
    EXPECT_EQ(Pos(g), start - QPoint(168, 0));
    EXPECT_TRUE(PatternMovedTo(640, 136, 16, 25, -168, 0));
    EXPECT_EQ(Px(650, 140), plat::kBlue);
    ASSERT_EQ(waits.size(), 2u * 168);
    EXPECT_EQ(WaitsOf(0.010), 168);  // the block at sp 75
    EXPECT_EQ(WaitsOf(0.005), 168);  // the control at one unit
    // While it runs, the animating flag is set, the speed frame is disabled and the hourglass
    // shows; afterwards the flag and the frame are restored.
    for (const Wait& w : waits) {
        EXPECT_EQ(w.animating, 1);
        EXPECT_FALSE(w.frameEnabled);
        EXPECT_TRUE(w.hourglass);
    }
    EXPECT_EQ(gAnimating, 0);
    EXPECT_TRUE(plat::IsEnabled(frm->fraAnimSpeed));
}

TEST_F(Movers, AnimWithControlMovesTheControlWhenTheBlockCannotMove) {
    plat::PictureBox* g = frm->picGraph2D[1];
    const QPoint start = Pos(g);
    PaintPattern(640, 136, 16, 25);
    // Here the block stays where it is and only the control moves 2 rows, 50 pixels up, one unit
    // per pixel. A direction code of 5 ends the program and still leaves the animating flag
    // cleared.
    AnimWithControl(*g, 7, 40, 1, 1, 1, 2, 75, -1);
    EXPECT_EQ(Pos(g), start - QPoint(0, 50));
    EXPECT_TRUE(PatternMovedTo(640, 136, 16, 25, 0, 0));
    EXPECT_EQ(waits.size(), 50u);
    EXPECT_EQ(WaitsOf(0.005), 50);
    EXPECT_THROW(AnimWithControl(*g, 7, 40, 1, 1, 5, 2, 75, 1), plat::ProgramEnded);
    EXPECT_EQ(gAnimating, 0);
}

TEST_F(Movers, MultiAnimRunsItsStepsOnOneBlock) {
    // Row 13, column 19, two columns: x 304, y 5 + 11 x 25 + 4 = 284.
    PaintPattern(304, 284, 32, 25);
    // Up 2 rows (50 pixels), right 4 columns (64) and up 2 rows (50) make 164 waits at sp 50. The
    // lower-case r is accepted like a capital.
    MultiAnim(13, 19, 2, 1, "U02r04U02", 50, 0, 0);
    EXPECT_TRUE(PatternMovedTo(304, 284, 32, 25, 0, 0));      // kept by the first step
    EXPECT_TRUE(PatternMovedTo(304, 284, 32, 25, 64, -100));  // row 9, column 23
    EXPECT_EQ(Px(310, 240), plat::kBlue);                     // erased on the way
    EXPECT_EQ(Px(372, 240), plat::kBlue);
    EXPECT_EQ(WaitsOf(0.010), 50 + 64 + 50);
    EXPECT_EQ(waits.size(), 164u);
}

TEST_F(Movers, MultiAnimDistancesAndPause) {
    double pause = 0.001;
    // A distance of .5 row is 12.5 pixels, taken down to 12. The pause is passed by reference,
    // comes back doubled and is waited once.
    MultiAnim(5, 1, 1, 1, "D.5", 0, 1, pause);
    EXPECT_EQ(WaitsOf(0.005), 12);  // half a row, taken down to 12 pixels
    EXPECT_EQ(pause, 0.002);
    EXPECT_EQ(WaitsOf(0.002), 1);
    waits.clear();
    // A space before the distance is accepted; one column is 16 waits.
    MultiAnim(5, 1, 1, 1, "R 1", 0, 1);
    EXPECT_EQ(waits.size(), 16u);
    // A zero distance, a letter without a distance and an unknown letter each end the program.
    for (const char* bad : {"U0", "U02R", "X02"})
        EXPECT_THROW(MultiAnim(5, 1, 1, 1, bad, 0, 1), plat::ProgramEnded) << bad;
}

TEST_F(Movers, WipeAndEraseSweepsABlankRowDown) {
    // Rows 19 to 22 hold text; row 18 is blank.
    Locate(19, 1);
    for (int r = 0; r < 4; ++r) isPrint(std::string(40, 'W'));
    Paint(0, 409, 8, 534, kYellow);  // left of the full-width strip
    // Moving down four rows from the blank row 18 takes 100 waits at sp 75. It leaves rows 18 to
    // 22 blue from x 8 to 663 and leaves everything left of x 8 alone.
    WipeAndErase("d", 18, 4, 75);
    // Rows 18 to 22: bands from 409 to 534, x 8 to 663.
    EXPECT_EQ(Count(8, 409, 664, 534, plat::kBlue), 656 * 125);
    EXPECT_EQ(Px(4, 450), kYellow);
    EXPECT_EQ(WaitsOf(0.010), 100);
    EXPECT_EQ(gAnimating, 0);
    // The direction "L" ends the program.
    EXPECT_THROW(WipeAndErase("L", 18, 1, 75), plat::ProgramEnded);
}

TEST_F(Movers, WipeCurrentRowToTop) {
    Locate(3, 8);
    // On row 3 there is nothing to move, so no wait happens. In both cases the print cursor ends
    // at (16, 30).
    WipeCurrentRowToTop();
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 30);

    Locate(6, 5);
    PaintPattern(8, 109, 656, 25);  // the row band of row 6
    // Row 6 is three rows below row 3, so its band moves 75 pixels up, one wait per pixel.
    WipeCurrentRowToTop();
    EXPECT_TRUE(PatternMovedTo(8, 109, 656, 25, 0, -75));
    EXPECT_EQ(WaitsOf(0.010), 75);  // sp 75 when omitted
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 30);
}

TEST_F(Movers, WipeAndEraseWithLineLeavesTheArrivalRowBlue) {
    Locate(10, 1);
    isPrint(std::string(40, 'M'));
    // Two rows up at sp 50 take 50 waits, and rows 8 to 10, the arrival row included, end blue.
    WipeAndEraseWithLine("U", 10, 2, 50);
    // Rows 8 to 10, bands from 5 + 6 x 25 + 4 = 159 to 234, all blue again.
    EXPECT_EQ(Count(8, 159, 664, 234, plat::kBlue), 656 * 75);
    EXPECT_EQ(WaitsOf(0.010), 50);
    EXPECT_THROW(WipeAndEraseWithLine("x", 10, 2, 50), plat::ProgramEnded);
}

}  // namespace
