// Some Basic Facts: four concept screens without the section bar, the
// summary that shows only its newest fact in cyan, and the closing box whose
// CONTINUE returns to the menu without a record.
#include <gtest/gtest.h>

#include <set>

#include "records/saving.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::CellBlank;
using geotest::CellHas;
using geotest::LessonRobot;

constexpr int kUnit = 2, kLessonRow = 2;
const std::string kTitle = "Some Basic Facts";

class SomeBasicFactsLesson : public geotest::LessonTest {
  protected:
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, kUnit, kLessonRow, screen, pause, check);
    }
};

TEST_F(SomeBasicFactsLesson, FourScreensWithoutTheBarThenTheMenu) {
    LessonRobot robot;
    std::set<int> screens;
    int pauses = 0;
    bool barShown = false, boxAtLastPause = false;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        EXPECT_EQ(kind, "Pause");
        EXPECT_EQ(gLessonMode, 9);
        screens.insert(gScreen);
        ++pauses;
        barShown = barShown || plat::IsVisible(r.Window().fraNav);
        boxAtLastPause = plat::IsVisible(r.Window().picCommentBox[2]);
        r.ClickContinue();
        return true;
    });
    robot.Run(kTitle, kUnit, kLessonRow);

    EXPECT_EQ(screens, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(pauses, 20 + 5 + 5 + 6);
    EXPECT_FALSE(barShown);
    EXPECT_TRUE(boxAtLastPause) << "the closing box at the last pause";
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(gSessionRecords.empty()) << "no practice record";
}

// Each fact is cyan while it is the newest, white once the next one comes.
TEST_F(SomeBasicFactsLesson, TheSummaryShowsOnlyItsNewestFactInCyan) {
    const int factRows[] = {6, 8, 12, 16};
    for (int newest = 0; newest < 4; ++newest) {
        SCOPED_TRACE("fact " + std::to_string(newest + 1));
        AtPause(4, newest + 2, [&](frmPR& w) {
            for (int i = 0; i <= newest; ++i) {
                EXPECT_EQ(CellHas(w, factRows[i], 1, plat::kCyan), i == newest) << i;
                EXPECT_EQ(CellHas(w, factRows[i], 1, plat::kWhite), i != newest) << i;
            }
            if (newest > 0) {
                EXPECT_TRUE(CellBlank(w, factRows[newest] + 1, 1)) << "indented";
            }
        });
    }
    AtPause(4, 6, [&](frmPR& w) {
        for (int row : factRows) EXPECT_TRUE(CellHas(w, row, 1, plat::kWhite)) << row;
        EXPECT_TRUE(plat::IsVisible(w.picCommentBox[2]));
    });
}

// The figure of two crossing lines stays below the text that screen 1
// moves and wipes; screen 3 from its square starts on a fresh panel.
TEST_F(SomeBasicFactsLesson, TheFiguresOfScreens1And3) {
    AtPause(1, 20, [](frmPR& w) {
        EXPECT_TRUE(geotest::LineHasColor(18, 2, 18, 39, plat::kWhite));
        EXPECT_TRUE(geotest::LineHasColor(14.5, 2, 21.6, 39, plat::kWhite));
        EXPECT_TRUE(CellHas(w, 3, 1, plat::kCyan)) << "Fact 2 in cyan on row 3";
        EXPECT_TRUE(CellBlank(w, 7, 1));
    });
    AtPause(3, 2, [](frmPR& w) {
        EXPECT_FALSE(geotest::LineHasColor(18, 2, 18, 39, plat::kWhite)) << "screen 1's figure";
        EXPECT_FALSE(CellHas(w, 18, 5, plat::kWhite)) << "the figure comes after this pause";
    });
    AtPause(3, 3, [](frmPR& w) {
        for (double endRow : {13.0, 18.0, 23.0})
            EXPECT_TRUE(geotest::LineHasColor(18, 6, endRow, 40, plat::kWhite)) << endRow;
        EXPECT_TRUE(CellHas(w, 18, 5, plat::kWhite)) << "J";
    });
}

// Leaving the closing box by a screen square: the box is gone from screen 1.
TEST_F(SomeBasicFactsLesson, AScreenSquareLeavesNoClosingBoxBehind) {
    LessonRobot robot;
    bool boxOnScreen1 = true;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(4); });
    for (int i = 0; i < 5; ++i) robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_TRUE(plat::IsVisible(r.Window().picCommentBox[2]));
        r.ClickScreenSquare(1);
    });
    robot.Then("Pause", [&](LessonRobot& r) {
        EXPECT_EQ(gScreen, 1);
        boxOnScreen1 = plat::IsVisible(r.Window().picCommentBox[2]);
        r.ClickNav(3);
    });
    robot.Run(kTitle, kUnit, kLessonRow);
    EXPECT_FALSE(boxOnScreen1);
}

}  // namespace
