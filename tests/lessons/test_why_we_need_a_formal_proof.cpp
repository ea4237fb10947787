// Why We Need a Formal Proof, driven by the robot: the note picture alone
// first, the triangle whose three perpendicular bisectors meet in one
// point, the wipe that takes the figure and keeps the texts above it, and
// the end in the menu. The closing box is held with the other lessons' in
// test_closing_box.cpp.
#include <gtest/gtest.h>

#include <string>

#include "output/overlays.h"
#include "runner/frm_pr.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::CountInRow;
using geotest::LessonRobot;
using geotest::LineHasColor;
using plat::kWhite;

constexpr int kUnit = 10, kLessonRow = 1;

class WhyWeNeedAFormalProofLesson : public geotest::LessonTest {};

// Where the bisectors of the equal sides cross the base's bisector (column
// 20): each is at right angles to its side as the screen shows it.
constexpr double kMeetingRow = 16.5 + 3 * (6.0 * 16 * 16) / (9.0 * 25 * 25);

TEST_F(WhyWeNeedAFormalProofLesson, NoteFirstThenTheTriangleWhoseBisectorsMeet) {
    LessonRobot robot;
    geotest::ConceptWalk walk(
        robot, {
                   {{1, 1},
                    [](LessonRobot& r) {
                        frmPR& w = r.Window();
                        ASSERT_TRUE(plat::IsVisible(w.picGalleryImage[1]));
                        const QRect at = geotest::BoxAt(w, *w.picGalleryImage[1]);
                        EXPECT_EQ(at.top(), 5 + 25 * 3) << "on the top of row 5";
                        EXPECT_EQ(at.left(), 16 + 16 * 6) << "on the left edge of column 7";
                        EXPECT_EQ(geotest::TextRows(), "") << "the note alone";
                    }},
                   {{1, 2},
                    [](LessonRobot& r) {
                        EXPECT_FALSE(plat::IsVisible(r.Window().picGalleryImage[1]));
                        EXPECT_GT(CountInRow(3, 1, 6, plat::kCyan), 0) << "Proofs";
                    }},
                   {{2, 2},
                    [](LessonRobot&) {
                        EXPECT_TRUE(LineHasColor(12, 20, 21, 14, kWhite));
                        EXPECT_TRUE(LineHasColor(21, 14, 21, 26, kWhite));
                        EXPECT_TRUE(LineHasColor(21, 26, 12, 20, kWhite));
                        EXPECT_TRUE(LineHasColor(12, 20, 21, 20, kWhite)) << "the base's bisector";
                        // From each side's midpoint to the common point.
                        EXPECT_TRUE(LineHasColor(16.5, 17, kMeetingRow, 20, kWhite));
                        EXPECT_TRUE(LineHasColor(16.5, 23, kMeetingRow, 20, kWhite));
                    }},
                   {{2, 4},
                    [](LessonRobot&) {
                        EXPECT_GT(CountInRow(3, 1, 40, kWhite), 0);
                        EXPECT_GT(CountInRow(7, 1, 40, kWhite), 0) << "the theorem stays";
                        EXPECT_GT(CountInRow(11, 1, 40, kWhite), 0);
                        EXPECT_EQ(geotest::TextRows(13, 24), "") << "the figure is wiped";
                    }},
               });
    robot.Run("Why We Need a Formal Proof", kUnit, kLessonRow);

    EXPECT_EQ(walk.PausesOn(1), 6);
    EXPECT_EQ(walk.PausesOn(2), 6);
    EXPECT_EQ(walk.PausesOn(3), 6);
    EXPECT_EQ(walk.EndedInMode(), 0) << "no examples follow";
    EXPECT_TRUE(robot.Menu().shown);
}

TEST_F(WhyWeNeedAFormalProofLesson, ItsLastScreenByItsSquareEndsInTheMenu) {
    LessonRobot robot;
    geotest::ConceptWalk walk(robot, {}, 3);
    robot.Run("Why We Need a Formal Proof", kUnit, kLessonRow);
    EXPECT_EQ(walk.PausesOn(1), 0);
    EXPECT_EQ(walk.PausesOn(2), 0);
    EXPECT_EQ(walk.PausesOn(3), 6);
    EXPECT_TRUE(robot.Menu().shown);
}

}  // namespace
