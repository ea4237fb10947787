// Introductory Terms: its eight concept screens at the points their figures
// fix, the fixed pace of the triangle slide, and the end of the lesson at the
// menu without a practice record.
#include <gtest/gtest.h>

#include <cmath>

#include "output/delay_anim.h"
#include "records/saving.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::BoxAt;
using geotest::BoxPixelNear;
using geotest::CellBlank;
using geotest::CellHas;
using geotest::LessonRobot;

class IntroductoryTermsLesson : public geotest::LessonTest {
  protected:
    void TearDown() override {
        out::SetDelayObserver({});
        LessonTest::TearDown();
    }
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen("Introductory Terms", 1, 1, screen, pause, check);
    }
    static plat::PictureBox& Figure(frmPR& w) { return *w.picGraph2D[1]; }
};

TEST_F(IntroductoryTermsLesson, TextScreensStartAtRow3) {
    const std::pair<int, int> lastPauses[] = {{1, 3}, {3, 3}, {5, 4}, {7, 4}, {8, 1}};
    for (const auto& [screen, pause] : lastPauses) {
        SCOPED_TRACE("screen " + std::to_string(screen));
        AtPause(screen, pause, [](frmPR& w) {
            EXPECT_TRUE(CellHas(w, 3, 1, plat::kWhite));
            EXPECT_TRUE(CellBlank(w, 2, 1));
            EXPECT_FALSE(plat::IsVisible(w.picGraph2D[1]));
        });
    }
}

TEST_F(IntroductoryTermsLesson, Screen2PointAStaysThroughTheWipes) {
    AtPause(2, 3, [](frmPR& w) {
        plat::PictureBox& box = Figure(w);
        EXPECT_EQ(BoxAt(w, box), QRect(48, 355, 560, 175));
        EXPECT_TRUE(plat::IsVisible(&box));
        EXPECT_TRUE(BoxPixelNear(box, -2.5, 0, plat::kBlack));
        // Row 8 held the last line of the step before the wipe.
        EXPECT_TRUE(CellHas(w, 3, 1, plat::kWhite));
        EXPECT_TRUE(CellBlank(w, 8, 1));
    });
}

// C is plotted above A and B, and the text says so.
TEST_F(IntroductoryTermsLesson, Screen2PlotsTheThirdPointAboveTheOtherTwo) {
    AtPause(2, 8, [](frmPR& w) {
        EXPECT_TRUE(
            geotest::PanelRows(3, 6) ==
            geotest::PrintedRows({{.row = 3, .text = "A third point, plotted above the other"},
                                  {.row = 4, .text = "two, gives us enough points to"},
                                  {.row = 5, .text = "determine a"},
                                  {.row = 5, .col = 13, .text = "PLANE", .color = plat::kCyan},
                                  {.row = 5, .col = 18, .text = "."}},
                                 3, 6))
            << "rows 3 to 6 differ";
        plat::PictureBox& box = Figure(w);
        EXPECT_TRUE(BoxPixelNear(box, 0.5, 2.5, plat::kBlack)) << "C";
        EXPECT_GT(box.C().ToPixelY(0), box.C().ToPixelY(2.5)) << "A and B lower on the screen";
    });
}

TEST_F(IntroductoryTermsLesson, Screen2EndsWithThePlaneThroughThreePoints) {
    AtPause(2, 9, [](frmPR& w) {
        plat::PictureBox& box = Figure(w);
        EXPECT_TRUE(BoxPixelNear(box, 0.5, 2.5, plat::kBlack));   // C
        EXPECT_TRUE(BoxPixelNear(box, -0.75, -3, plat::kBlack));  // the lower side
        EXPECT_TRUE(BoxPixelNear(box, 3.75, 1, plat::kBlack));    // the right side
        EXPECT_FALSE(BoxPixelNear(box, 0, 0, plat::kBlack));      // the line AB was cleared
        EXPECT_EQ(box.C().DrawWidth(), 2);
    });
}

TEST_F(IntroductoryTermsLesson, Screen3UsesTwoExtraPixelsPerLineAndScreen4None) {
    AtPause(3, 1, [](frmPR&) { EXPECT_EQ(gExtraLineSpacing, 2); });
    AtPause(4, 1, [](frmPR&) { EXPECT_EQ(gExtraLineSpacing, 0); });
}

TEST_F(IntroductoryTermsLesson, Screen4ArcBendsUpBetweenAAndB) {
    AtPause(4, 1, [](frmPR& w) {
        plat::PictureBox& box = Figure(w);
        const plat::Canvas& c = box.C();
        // Radius 8 units across: 448 pixels up from the centre (0, -24.7).
        const int top = c.ToPixelY(-24.7) - 448;
        bool black = false;
        for (int dy = -1; dy <= 1; ++dy)
            black = black || c.Pixel(c.ToPixelX(0), top + dy) == plat::kBlack;
        EXPECT_TRUE(black);
        EXPECT_FALSE(BoxPixelNear(box, 0, 0, plat::kBlack));  // a curve, not the line AB
        EXPECT_TRUE(BoxPixelNear(box, 2.5, 0, plat::kBlack));
    });
}

TEST_F(IntroductoryTermsLesson, Screen6SlidesACopyOfAbcOntoDefAtAFixedPace) {
    int slideDelays = 0;
    out::SetDelayObserver([&](double seconds) {
        if (std::abs(seconds - 0.02) < 1e-9) ++slideDelays;
    });
    AtPause(6, 2, [](frmPR& w) {
        // Before the slide: nothing between the two triangles.
        EXPECT_FALSE(BoxPixelNear(Figure(w), 0, 0, plat::kBlack));
    });
    EXPECT_EQ(slideDelays, 0);
    AtPause(6, 3, [](frmPR& w) {
        plat::PictureBox& box = Figure(w);
        EXPECT_TRUE(BoxPixelNear(box, 5.5, 0, plat::kBlack));   // def's base
        EXPECT_TRUE(BoxPixelNear(box, 4, 3.5, plat::kBlack));   // its left side
        EXPECT_TRUE(BoxPixelNear(box, -5.5, 0, plat::kBlack));  // abc stays
        EXPECT_FALSE(BoxPixelNear(box, 0, 0, plat::kBlack));    // no trace of the way
    });
    EXPECT_EQ(slideDelays, 220);
}

TEST_F(IntroductoryTermsLesson, Screen6CongruenceStatementInCyan) {
    AtPause(6, 4, [](frmPR& w) {
        EXPECT_TRUE(CellHas(w, 4, 9, plat::kCyan));  // the "a" of "write: \x7F" "abc"
        EXPECT_TRUE(plat::IsVisible(w.picGraph2D[1]));
    });
}

TEST_F(IntroductoryTermsLesson, ContinueOnTheLastScreenReturnsToTheMenu) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(8); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gScreen, 8);
        EXPECT_FALSE(plat::IsVisible(r.Window().fraNav));  // the section bar stays hidden
        r.ClickContinue();
    });
    robot.Run("Introductory Terms", 1, 1);
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_EQ(gSection, 1);
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_EQ(robot.Actions(), 2);
}

}  // namespace
