#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMetaObject>
#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

using geotest::LessonFixture;

// What the lesson window looked like while one Delay waited.
struct WaitSeen {
    double seconds;
    int delaying;
    int animating;
    bool frameEnabled;
    bool hourglass;
};

// The lesson window on the virtual clock: every Delay is recorded and costs
// no real time.
class Animation : public LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        plat::UseVirtualClock(true);
        out::SetDelayObserver([this](double s) {
            const QCursor* c = QApplication::overrideCursor();
            waits.push_back({s, gDelaying, gAnimating, plat::IsEnabled(frm->fraAnimSpeed),
                             c != nullptr && c->shape() == Qt::WaitCursor});
            if (duringWait) duringWait();
        });
    }
    void TearDown() override {
        out::SetDelayObserver(nullptr);
        plat::UseVirtualClock(false);
        LessonFixture::TearDown();
    }

    // Every pixel of the rectangle a colour of its own (never the blue of
    // the erase), so that a moved copy can be found exactly.
    static plat::Color PatternAt(int x, int y) {
        return plat::Rgb(x * 7, y * 5, 0x40 + (x + y) % 64);
    }
    void PaintPattern(int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) Panel().SetPixel(x, y, PatternAt(x, y));
    }
    // True when the rectangle (right, bottom excluded) shows the pattern that
    // was painted dx, dy pixels away from it.
    ::testing::AssertionResult HoldsPattern(int left, int top, int right, int bottom, int dx,
                                            int dy) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (Px(x, y) != PatternAt(x - dx, y - dy))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y;
        return ::testing::AssertionSuccess();
    }
    int Area(int left, int top, int right, int bottom) { return (right - left) * (bottom - top); }
    void ChooseSpeed(int option) { frm->optAnimSpeed[option]->SetValue(true); }
    void ExpectWaits(size_t count, double seconds) {
        ASSERT_EQ(waits.size(), count);
        for (const WaitSeen& w : waits) ASSERT_DOUBLE_EQ(w.seconds, seconds);
    }

    std::vector<WaitSeen> waits;
    std::function<void()> duringWait;
};

// --- Delay

TEST_F(Animation, DelayRaisesShortWaitsToTwoMillisecondsInTheCallersVariable) {
    const double cases[] = {0.001, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
    for (double given : cases) {
        double v = given;
        const double before = plat::Counter();
        Delay(v);
        EXPECT_EQ(v, 0.002) << given;
        EXPECT_NEAR(plat::Counter() - before, 0.002, 1e-9) << given;
    }
    double longer = 0.035;
    Delay(longer);
    EXPECT_EQ(longer, 0.035);
    Delay(0.02);  // a literal is accepted
    ASSERT_EQ(waits.size(), 6u);
    EXPECT_EQ(waits[5].seconds, 0.02);
}

TEST_F(Animation, DelayHoldsTheBusyFlagAndGivesBackItsPreviousValue) {
    Delay(0.01);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].delaying, 1);
    EXPECT_EQ(gDelaying, 0);

    // A wait reached from a handler during another wait: the outer one stays
    // guarded after the inner one returns.
    duringWait = [this] {
        if (waits.size() == 1) {
            Delay(0.005);
            EXPECT_EQ(gDelaying, 1);
        }
    };
    waits.clear();
    Delay(0.01);
    EXPECT_EQ(waits.size(), 2u);
    EXPECT_EQ(gDelaying, 0);
}

TEST_F(Animation, DelayDeliversEventsAndTheSpeedOptionsIgnoreThemMeanwhile) {
    int seenDelaying = -1;
    QMetaObject::invokeMethod(
        qApp,
        [this, &seenDelaying] {
            seenDelaying = gDelaying;
            ChooseSpeed(3);  // a click on "Turbo" while the wait runs
        },
        Qt::QueuedConnection);
    Delay(0.01);
    EXPECT_EQ(seenDelaying, 1);
    EXPECT_EQ(gAnimDelayUnit, 0.005);
    EXPECT_EQ(gAnimSpeed, 1);
}

TEST_F(Animation, DelayOnTheRealClockWaitsWithoutSpinning) {
    plat::UseVirtualClock(false);
    double v = 0.001;
    double before = plat::Counter();
    Delay(v);
    EXPECT_GE(plat::Counter() - before, 0.002);

    const std::clock_t cpu = std::clock();
    before = plat::Counter();
    Delay(0.1);
    EXPECT_GE(plat::Counter() - before, 0.1);
    EXPECT_LT(double(std::clock() - cpu) / CLOCKS_PER_SEC, 0.03);  // a spin would take 0.1 s
}

// --- speed

TEST_F(Animation, EachStepWaitsWhatTheSpeedAndTheSpeedOptionSay) {
    struct Case {
        int option;  // 1 "Slower", 2 "Faster", 3 "Turbo"
        int sp;
        double seconds;
    };
    const Case cases[] = {
        {1, 0, 0.005},   {1, 49, 0.005},  {1, 50, 0.010},  {1, 99, 0.010}, {1, 100, 0.015},
        {1, 149, 0.015}, {1, 300, 0.035}, {1, 349, 0.035}, {2, 0, 0.002},  {2, 75, 0.004},
        {2, 100, 0.006}, {2, 300, 0.014}, {3, 0, 0.002},   {3, 50, 0.002}, {3, 349, 0.002},
    };
    for (const Case& c : cases) {
        ChooseSpeed(c.option);
        waits.clear();
        Anim2(10, 5, 1, 1, 2, 0.04, c.sp, 1);  // one pixel down
        ASSERT_EQ(waits.size(), 1u) << c.option << " " << c.sp;
        EXPECT_NEAR(waits[0].seconds, c.seconds, 1e-12) << c.option << " " << c.sp;
    }
    // The options set the unit itself.
    ChooseSpeed(2);
    EXPECT_EQ(gAnimDelayUnit, 0.002);
    ChooseSpeed(3);
    EXPECT_EQ(gAnimDelayUnit, 0.0);
    ChooseSpeed(1);
    EXPECT_EQ(gAnimDelayUnit, 0.005);
}

TEST_F(Animation, SpeedValueIsRoundedHalfToEvenBeforeTheUnitsAreCounted) {
    // 49.5 rounds to 50 (two units), 48.5 to 48 (one unit).
    Anim2(10, 5, 1, 1, 2, 0.04, 49.5, 1);
    Anim2(10, 5, 1, 1, 2, 0.04, 48.5, 1);
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_DOUBLE_EQ(waits[0].seconds, 0.010);
    EXPECT_DOUBLE_EQ(waits[1].seconds, 0.005);
}

// --- moving blocks

TEST_F(Animation, WholeRowMovesDownAndLeavesTheEraseColourBehind) {
    Paint(0, 0, 672, 589, plat::kGreen);
    PaintPattern(16, 84, 656, 109);  // Anim (5, 1, 40, 1, ...): x 16..655, y 84..108
    Anim(5, 1, 40, 1, 2, 1, 50, 1);
    ExpectWaits(25, 0.010);
    EXPECT_TRUE(HoldsPattern(16, 109, 656, 134, 0, 25));
    EXPECT_EQ(Count(16, 84, 656, 109, gEraseColor), Area(16, 84, 656, 109));
    // Nothing beside the block changed.
    EXPECT_EQ(Count(0, 84, 16, 134, plat::kGreen), Area(0, 84, 16, 134));
    EXPECT_EQ(Count(656, 84, 672, 134, plat::kGreen), Area(656, 84, 672, 134));
    EXPECT_EQ(Count(0, 134, 672, 589, plat::kGreen), Area(0, 134, 672, 589));
}

TEST_F(Animation, EraseModeInEveryDirection) {
    // Block (10, 5, 3, 1): x 80..127, y 209..233, moved 2 rows or 4 columns.
    struct Case {
        int dr;
        int er;
        int dx, dy;
    };
    const Case cases[] = {{1, 1, 0, -50}, {2, 1, 0, 50},  {3, 1, -64, 0},
                          {4, 1, 64, 0},  {3, 0, -64, 0}, {4, 0, 64, 0}};
    for (const Case& c : cases) {
        Paint(0, 0, 672, 589, plat::kGreen);
        PaintPattern(80, 209, 128, 234);
        const double ds = c.dy != 0 ? 2 : 4;
        Anim(10, 5, 3, 1, c.dr, ds, 0, c.er);
        SCOPED_TRACE(testing::Message() << "dr " << c.dr << " er " << c.er);
        EXPECT_TRUE(HoldsPattern(80 + c.dx, 209 + c.dy, 128 + c.dx, 234 + c.dy, c.dx, c.dy));
        // What the block passed over (its start included) is erased.
        const int left = std::min(80, 80 + c.dx), right = std::max(128, 128 + c.dx);
        const int top = std::min(209, 209 + c.dy), bottom = std::max(234, 234 + c.dy);
        EXPECT_EQ(Count(left, top, right, bottom, gEraseColor) + Area(80, 209, 128, 234),
                  Area(left, top, right, bottom));
    }
}

TEST_F(Animation, KeepModeLeavesTheBlockAndSlidesACopyAway) {
    // er 0 keeps on vertical moves, er -1 on horizontal ones.
    struct Case {
        int dr;
        int er;
        int dx, dy;
        int gapLeft, gapTop, gapRight, gapBottom;
    };
    const Case cases[] = {
        {2, 0, 0, 50, 80, 234, 128, 259},  // the 25 rows between are erased
        {1, 0, 0, -50, 80, 184, 128, 209},
        {3, -1, -64, 0, 64, 209, 80, 234},  // the 16 columns between
        {4, -1, 64, 0, 128, 209, 144, 234},
    };
    for (const Case& c : cases) {
        Paint(0, 0, 672, 589, plat::kGreen);
        PaintPattern(80, 209, 128, 234);
        waits.clear();
        Anim(10, 5, 3, 1, c.dr, c.dy != 0 ? 2 : 4, 50, c.er);
        SCOPED_TRACE(testing::Message() << "dr " << c.dr);
        EXPECT_EQ(waits.size(), size_t(std::abs(c.dx + c.dy)));
        EXPECT_TRUE(HoldsPattern(80, 209, 128, 234, 0, 0));
        EXPECT_TRUE(HoldsPattern(80 + c.dx, 209 + c.dy, 128 + c.dx, 234 + c.dy, c.dx, c.dy));
        EXPECT_EQ(Count(c.gapLeft, c.gapTop, c.gapRight, c.gapBottom, gEraseColor),
                  Area(c.gapLeft, c.gapTop, c.gapRight, c.gapBottom));
    }
}

TEST_F(Animation, KeepModeShorterThanTheBlockOverlapsTheCopy) {
    // Down by 10 pixels while the block is 25 high: the first 10 rows stay,
    // and the copy carries the whole block 10 pixels lower.
    PaintPattern(80, 209, 128, 234);
    Anim2(10, 5, 3, 1, 2, 0.4, 0, 0);
    EXPECT_TRUE(HoldsPattern(80, 209, 128, 219, 0, 0));
    EXPECT_TRUE(HoldsPattern(80, 219, 128, 244, 0, 10));
}

TEST_F(Animation, CombinationsThatMoveNothingStillSwitchTheFlagsFrameAndPointer) {
    struct Case {
        int dr;
        int er;
    };
    const Case cases[] = {{1, -1}, {2, -1}, {1, 2}, {3, 2}, {4, 5}, {0, 1}, {5, 1}};
    for (const Case& c : cases) {
        PaintPattern(80, 209, 128, 234);
        plat::SetEnabled(frm->fraAnimSpeed, false);  // enabled afterwards whatever it was
        Anim(10, 5, 3, 1, c.dr, 2, 50, c.er);
        SCOPED_TRACE(testing::Message() << "dr " << c.dr << " er " << c.er);
        EXPECT_TRUE(waits.empty());
        EXPECT_TRUE(HoldsPattern(80, 209, 128, 234, 0, 0));
        EXPECT_EQ(gAnimating, 0);
        EXPECT_TRUE(plat::IsEnabled(frm->fraAnimSpeed));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Animation, ZeroOrNegativeDistanceMovesNothing) {
    PaintPattern(80, 209, 128, 234);
    Anim(10, 5, 3, 1, 2, 0, 50, 1);
    Anim(10, 5, 3, 1, 2, -2, 50, 1);
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(HoldsPattern(80, 209, 128, 234, 0, 0));
}

TEST_F(Animation, WhileItRunsTheWindowIsBusyAndAfterwardsNot) {
    // Clicks on a speed option and on the panel during the run are ignored.
    duringWait = [this] {
        ChooseSpeed(3);
        frm->pnlLesson->onClick();
    };
    Anim(10, 5, 3, 1, 4, 1, 50, 1);
    ASSERT_EQ(waits.size(), 16u);
    for (const WaitSeen& w : waits) {
        EXPECT_EQ(w.animating, 1);
        EXPECT_EQ(w.delaying, 1);
        EXPECT_FALSE(w.frameEnabled);
        EXPECT_TRUE(w.hourglass);
    }
    EXPECT_EQ(gAnimDelayUnit, 0.005);
    EXPECT_EQ(gContinue, 0);
    EXPECT_EQ(gAnimating, 0);
    EXPECT_EQ(gDelaying, 0);
    EXPECT_TRUE(plat::IsEnabled(frm->fraAnimSpeed));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    frm->pnlLesson->onClick();  // and heard again afterwards
    EXPECT_EQ(gContinue, 1);
}

TEST_F(Animation, AnEndOfTheProgramDuringTheRunLeavesNothingSwitchedOn) {
    // Under tests the end arrives as an exception out of a wait.
    duringWait = [] { throw plat::ProgramEnded(""); };
    EXPECT_THROW(Anim(10, 5, 3, 1, 2, 1, 50, 1), plat::ProgramEnded);
    EXPECT_EQ(gAnimating, 0);
    EXPECT_EQ(gDelaying, 0);
    EXPECT_TRUE(plat::IsEnabled(frm->fraAnimSpeed));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Animation, StopsDrawingWhenTheLessonWindowGoesAway) {
    duringWait = [this] {
        if (waits.size() == 3) {
            run::UnloadLessonWindow();
            frm = nullptr;
        }
    };
    Anim(10, 5, 3, 1, 2, 1, 50, 1);
    EXPECT_EQ(waits.size(), 3u);
    EXPECT_EQ(gAnimating, 0);
}

TEST_F(Animation, FractionalPositionsEndTheProgramWithTheMessage) {
    struct Case {
        double rp, cp, wd, ht, ds;
    };
    const Case bad[] = {{10.5, 5, 3, 1, 1}, {10, 5.5, 3, 1, 1}, {10, 5, 2.5, 1, 1},
                        {10, 5, 3, 0.5, 1}, {10, 5, 3, 1, 1.5}, {10, 5, 3, 1, -0.5}};
    PaintPattern(80, 209, 128, 234);
    for (const Case& c : bad) {
        try {
            Anim(c.rp, c.cp, c.wd, c.ht, 2, c.ds, 100, 1);
            ADD_FAILURE() << "no end";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "A Call to SUB Anim used non-integer values");
        }
        // The check comes before anything is switched or drawn.
        EXPECT_EQ(gAnimating, 0);
        EXPECT_TRUE(waits.empty());
        EXPECT_TRUE(HoldsPattern(80, 209, 128, 234, 0, 0));
    }
}

TEST_F(Animation, DirectionSpeedAndEraseFlagMayBeFractional) {
    PaintPattern(80, 209, 128, 234);
    Anim(10, 5, 3, 1, 2.5, 1, 100, 0.6);  // dr 2, er 1
    ExpectWaits(25, 0.015);
    EXPECT_TRUE(HoldsPattern(80, 234, 128, 259, 0, 25));
    EXPECT_EQ(Count(80, 209, 128, 234, gEraseColor), Area(80, 209, 128, 234));
}

TEST_F(Animation, Anim2RoundsThePixelsOnceAndTakesTheStepCountDown) {
    // Row 18.5: top 5 + 16.5 x 25 + 4 = 421.5, to the even 422; half a row is
    // 12 steps, not 13.
    PaintPattern(16, 422, 64, 447);
    Anim2(18.5, 1, 3, 1, 2, 0.5, 300, 1);
    ExpectWaits(12, 0.035);
    EXPECT_TRUE(HoldsPattern(16, 434, 64, 459, 0, 12));
    EXPECT_EQ(Count(16, 422, 64, 434, gEraseColor), Area(16, 422, 64, 434));
}

TEST_F(Animation, BlocksReachingPastThePanelAreClipped) {
    // Rows 24 and 25 end below the panel's 589 pixel rows; a block at the
    // left edge moves out of the panel.
    Paint(0, 0, 672, 589, plat::kGreen);
    PaintPattern(16, 559, 656, 589);
    Anim(24, 1, 40, 2, 2, 1, 0, 1);
    EXPECT_TRUE(HoldsPattern(16, 584, 656, 589, 0, 25));
    EXPECT_EQ(Count(16, 559, 656, 584, gEraseColor), Area(16, 559, 656, 584));

    Paint(0, 0, 672, 589, plat::kGreen);
    PaintPattern(16, 84, 48, 109);
    Anim(5, 1, 2, 1, 3, 2, 0, 1);  // 32 pixels left from x 16
    EXPECT_TRUE(HoldsPattern(0, 84, 16, 109, -32, 0));
    EXPECT_EQ(Count(16, 84, 48, 109, gEraseColor), Area(16, 84, 48, 109));
    EXPECT_EQ(Count(48, 84, 672, 109, plat::kGreen), Area(48, 84, 672, 109));
}

TEST_F(Animation, AFractionalBlockReachingPastThePanelIsClippedToo) {
    // A proof's scroll: rows 19 to 25 run from y 434 past the panel's last
    // pixel row 588; 7.2 rows up is 180 pixels. The part below the panel
    // brings nothing along, and everything the block uncovers is erased.
    Paint(0, 0, 672, 589, plat::kGreen);
    PaintPattern(16, 434, 656, 589);
    Anim2(19, 1, 40, 7, 1, 7.2, 0, 1);
    EXPECT_TRUE(HoldsPattern(16, 254, 656, 409, 0, -180));
    EXPECT_EQ(Count(16, 409, 656, 589, gEraseColor), Area(16, 409, 656, 589));
    EXPECT_EQ(Count(0, 0, 672, 254, plat::kGreen), Area(0, 0, 672, 254));
}

// --- two blocks

TEST_F(Animation, Anim3RoundsItsDistanceWhereAnim2TakesItDown) {
    Anim3(10, 5, 3, 1, 2, 14, 5, 3, 1, 2, 1.5, 0, 1);
    EXPECT_EQ(waits.size(), 2u * 38);  // 37.5 to the even 38, a wait per block
    waits.clear();
    Anim2(10, 5, 3, 1, 2, 1.5, 0, 1);
    EXPECT_EQ(waits.size(), 37u);
}

TEST_F(Animation, Anim3MovesTwoBlocksSixPixelsBelowTheRowTop) {
    // Anim3's blocks start 6 pixels below the row's top: (10, 5) is y 211.
    Paint(0, 0, 672, 589, plat::kGreen);
    PaintPattern(80, 211, 128, 236);
    PaintPattern(400, 311, 448, 336);
    Anim3(10, 5, 3, 1, 1, 14, 25, 3, 1, 2, 1, 0, 1);  // block 1 up, block 2 down
    EXPECT_TRUE(HoldsPattern(80, 186, 128, 211, 0, -25));
    EXPECT_TRUE(HoldsPattern(400, 336, 448, 361, 0, 25));
    EXPECT_EQ(Count(80, 211, 128, 236, gEraseColor), Area(80, 211, 128, 236));
    EXPECT_EQ(Count(400, 311, 448, 336, gEraseColor), Area(400, 311, 448, 336));
}

TEST_F(Animation, Anim3WithAMultiplierCountsBlockTwosOwnSteps) {
    // Keep mode down, one row: block 1 moves 25 pixels, block 2 50. Block 2's
    // lines switch from copying to erasing after its own 25th step, so a gap
    // of 25 erased rows opens between its original and its copy.
    Paint(0, 0, 672, 589, plat::kGreen);
    PaintPattern(80, 211, 128, 236);
    PaintPattern(400, 211, 448, 236);
    Anim3(10, 5, 3, 1, 2, 10, 25, 3, 1, 2, 1, 0, 0, 2.0);
    EXPECT_EQ(waits.size(), 25u * 3);
    EXPECT_TRUE(HoldsPattern(80, 211, 128, 236, 0, 0));
    EXPECT_TRUE(HoldsPattern(80, 236, 128, 261, 0, 25));
    EXPECT_TRUE(HoldsPattern(400, 211, 448, 236, 0, 0));
    EXPECT_TRUE(HoldsPattern(400, 261, 448, 286, 0, 50));
    EXPECT_EQ(Count(400, 236, 448, 261, gEraseColor), Area(400, 236, 448, 261));
}

TEST_F(Animation, Anim3MisuseEndsTheProgram) {
    try {
        Anim3(10, 5, 3, 1, 1, 14, 5, 3, 1, 3, 1, 50, 1);  // up with left
        ADD_FAILURE() << "no end";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "");
    }
    EXPECT_EQ(gAnimating, 0);
    EXPECT_TRUE(plat::IsEnabled(frm->fraAnimSpeed));
    try {
        Anim3(10, 5, 3, 1, 2, 14, 5, 3, 1, 1, 1, 50, 1, 1.5);
        ADD_FAILURE() << "no end";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "Invalid parameter: dsMult");
    }
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
