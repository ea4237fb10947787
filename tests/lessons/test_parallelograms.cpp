// Parallelograms: the theorem menu walked by the robot (each theorem and
// back, a panel click that changes nothing, a screen square, Esc, Leave
// Lesson), what carries over on the boxes from screen to screen, the kinds
// of screen 4 highlighted one at a time, and the lines that the slides of
// the theorem screens assemble.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "platform/fatal.h"
#include "records/saving.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::BoxAt;
using geotest::BoxPixelNear;
using geotest::LessonRobot;

const std::string kTitle = "Parallelograms";

class ParallelogramsLesson : public geotest::LessonTest {
  protected:
    static void Run(LessonRobot& robot) { robot.Run(kTitle, 4, 1); }
    static void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, 4, 1, screen, pause, check);
    }
};

bool Shown(QWidget* w) {
    return plat::IsVisible(w);
}

// What the menu shows while it waits: CONTINUE hidden, the squares and the
// four boxes shown, the last one cyan.
void ExpectTheMenu(frmPR& w) {
    EXPECT_EQ(gScreen, 6);
    EXPECT_FALSE(Shown(w.cmdNavigate[2]));
    EXPECT_TRUE(Shown(w.picScreenNum[9]));
    EXPECT_FALSE(Shown(w.fraNav)) << "no section bar";
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(Shown(w.picTrigFunctions[size_t(i)])) << i;
        EXPECT_EQ(BoxAt(w, *w.picTrigFunctions[size_t(i)]), QRect(40, 230 + 75 * (i - 1), 576, 62))
            << i;
        EXPECT_EQ(w.picTrigFunctions[size_t(i)]->C().Pixel(2, 2),
                  i == 4 ? plat::kCyan : plat::kWhite)
            << i;
        EXPECT_EQ(w.picTrigFunctions[size_t(i)]->C().Font().size, 12);
    }
}

// A walk from screen 1: CONTINUE through the screens, and at the menu the
// given actions in turn. Gives the screen of every wait, once per screen.
std::vector<int> WalkTheMenu(LessonRobot& robot,
                             std::vector<std::function<void(LessonRobot&)>> atMenu) {
    std::vector<int> screens;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (screens.empty() || screens.back() != gScreen) screens.push_back(gScreen);
        if (kind == "Choice") {
            ExpectTheMenu(r.Window());
            if (atMenu.empty()) return false;
            auto action = atMenu.front();
            atMenu.erase(atMenu.begin());
            action(r);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 9) {
            EXPECT_FALSE(Shown(r.Window().fraNav)) << "no section bar";
            r.ClickContinue();
            return true;
        }
        return false;
    });
    robot.Run(kTitle, 4, 1);
    return screens;
}

TEST_F(ParallelogramsLesson, EachTheoremReturnsToTheMenuAndLeaveLessonEndsIt) {
    LessonRobot robot;
    const std::vector<int> screens = WalkTheMenu(
        robot,
        {[](LessonRobot& r) { r.ClickPanel(); },  // nothing happens
         [](LessonRobot& r) { r.ClickChoice(1); }, [](LessonRobot& r) { r.ClickChoice(2); },
         [](LessonRobot& r) { r.ClickChoice(3); }, [](LessonRobot& r) { r.ClickChoice(4); }});
    EXPECT_EQ(screens, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 6, 8, 6, 9, 6}));
    EXPECT_EQ(robot.ScreensSeen(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(gRestartLesson, 0);
    EXPECT_TRUE(gSessionRecords.empty()) << "no practice record";
}

// Theorem (B) right after (A): the figure in one-pixel lines, as (A) set the
// pen back after its marks.
TEST_F(ParallelogramsLesson, TheoremBAfterTheoremADrawsWithAOnePixelPen) {
    LessonRobot robot;
    bool checked = false;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(6); });
    robot.Then("Choice", [](LessonRobot& r) { r.ClickChoice(1); });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Choice") {
            r.ClickChoice(2);
            return true;
        }
        if (gScreen == 8 && Shown(r.Window().picTrigFunctions[1])) {
            plat::PictureBox& box = *r.Window().picTrigFunctions[1];
            EXPECT_EQ(box.C().DrawWidth(), 1);
            // The side bc, one pixel high.
            const plat::Canvas& c = box.C();
            int black = 0;
            for (int dy = -3; dy <= 3; ++dy)
                black += c.Pixel(c.ToPixelX(0), c.ToPixelY(4) + dy) == plat::kBlack;
            EXPECT_EQ(black, 1);
            EXPECT_EQ(BoxAt(r.Window(), box), QRect(144, 342, 384, 225));  // row 15.5
            checked = true;
            r.ClickNav(3);
            return true;
        }
        r.ClickContinue();
        return true;
    });
    Run(robot);
    EXPECT_TRUE(checked);
}

// The menu left its boxes in font size 12; screen 3 prints its letters in
// size 10 all the same.
TEST_F(ParallelogramsLesson, Screen3AfterTheMenuPrintsItsLettersInSize10) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(6); });
    robot.Then("Choice", [](LessonRobot& r) { r.ClickScreenSquare(3); });
    robot.Then("Pause", [](LessonRobot& r) {
        const plat::Canvas& c = r.Window().picTrigFunctions[1]->C();
        EXPECT_EQ(c.Font().size, 10);
        EXPECT_EQ(c.Font().name, "MS Sans Serif");
        EXPECT_TRUE(c.Font().bold);
        EXPECT_EQ(c.DrawWidth(), 1);
        r.ClickNav(3);
    });
    Run(robot);
    EXPECT_TRUE(robot.Menu().shown);
}

// A square during the menu's wait restarts the lesson at that screen; the
// menu comes back rebuilt by its square; Esc leaves.
TEST_F(ParallelogramsLesson, ASquareAtTheMenuOpensItsScreenAndEscLeaves) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(6); });
    robot.Then("Choice", [](LessonRobot& r) { r.ClickScreenSquare(7); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gScreen, 7);
        EXPECT_TRUE(Shown(r.Window().picCommentBox[2])) << "the heading of theorem (A)";
        EXPECT_FALSE(Shown(r.Window().picTrigFunctions[1])) << "no figure before its step";
        for (int i = 2; i <= 4; ++i) EXPECT_FALSE(Shown(r.Window().picTrigFunctions[size_t(i)]));
        r.ClickScreenSquare(6);
    });
    robot.Then("Choice", [](LessonRobot& r) {
        ExpectTheMenu(r.Window());
        r.PressEsc();
    });
    Run(robot);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(robot.Menu().shown);
}

TEST_F(ParallelogramsLesson, AChoiceOutsideTheMenuEndsTheProgram) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(6); });
    robot.Then("Choice", [](LessonRobot&) { gOptionChoice = 5; });
    EXPECT_THROW(Run(robot), plat::ProgramEnded);
}

TEST_F(ParallelogramsLesson, Screen4HighlightsOnlyTheKindIntroducedLast) {
    for (int pause = 1; pause <= 4; ++pause) {
        AtPause(4, pause, [pause](frmPR& w) {
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE("pause " + std::to_string(pause) + ", box " + std::to_string(k));
                plat::PictureBox& box = *w.picTrigFunctions[size_t(k)];
                EXPECT_EQ(Shown(&box), k <= pause);
                if (k > pause) continue;
                EXPECT_EQ(box.C().Pixel(2, 2), k == pause ? plat::kCyan : plat::kWhite);
                EXPECT_TRUE(BoxPixelNear(box, 0, k % 2 == 1 ? 4 : 3, plat::kBlack));  // the top
            }
            EXPECT_TRUE(geotest::CellHas(w, 3, 1, plat::kWhite)) << "the text at row 3";
        });
    }
}

// --- the lines the slides assemble

const std::string A = out::kAngle;
const std::string C = " " + out::kCongruent + " ";
const std::string kAC = out::kBarA + out::kBarC;

// A strip of the panel: rows `from` to `to` (fractional), columns 1 to 40.
QImage Strip(frmPR& w, double from, double to) {
    const int top = int(std::lround(5 + 25 * (from - 2)));
    const int bottom = int(std::lround(5 + 25 * (to - 2)));
    return w.pnlLesson->C().Image().copy(16, top, 640, bottom - top);
}

// The same strip of a cleared panel with texts printed at (row, column).
QImage PrintedStrip(frmPR& w, const std::vector<std::tuple<double, double, std::string>>& texts,
                    double from, double to) {
    w.pnlLesson->C().Cls();
    for (const auto& [row, col, text] : texts) {
        Locate(row, col);
        isPrint(text);
    }
    return Strip(w, from, to);
}

// Theorem (A), after the slides of its step 11: the ASA statement on row 8
// in the columns the slides give it, nothing left below. (From the band's
// second pixel row: the slide of row 11.1 starts half a pixel lower in
// single precision and leaves the angle signs' top pixel row behind.)
TEST_F(ParallelogramsLesson, TheoremAGathersAngleSideAngleOnRow8) {
    AtPause(7, 6, [](frmPR& w) {
        const double from = 8 + 5.0 / 25;
        const QImage shown = Strip(w, from, 14);
        const QImage expected = PrintedStrip(
            w,
            {{8, 1,
              A + "bac" + C + A + "dca, " + kAC + C + kAC + ", and " + A + "bca" + C + A + "dac."}},
            from, 14);
        EXPECT_TRUE(shown == expected);
    });
}

// Theorem (B), after the slides of its step 7: the three results on row 6.2
// and the rows below empty down to row 11.4.
TEST_F(ParallelogramsLesson, TheoremBLiftsItsThreeResultsToRow6) {
    AtPause(8, 5, [](frmPR& w) {
        const std::string ab = out::kBarA + out::kBarB, cd = out::kBarC + out::kBarD;
        const std::string bc = out::kBarB + out::kBarC, ad = out::kBarA + out::kBarD;
        const QImage shown = Strip(w, 6, 11.4);
        const QImage expected =
            PrintedStrip(w,
                         {{6.2, 1, ab + C + cd + ","},
                          {6.2, 10.1, bc + C + ad + ", and " + A + "b" + C + A + "d."}},
                         6, 11.4);
        EXPECT_TRUE(shown == expected);
    });
}

// Theorem (C) straight from its square: its own figure with both diagonals
// and the crossing o, and its heading further right than (B)'s.
TEST_F(ParallelogramsLesson, TheoremCDrawsItsOwnFigureWhenEnteredDirectly) {
    AtPause(9, 2, [](frmPR& w) {
        plat::PictureBox& box = *w.picTrigFunctions[1];
        EXPECT_EQ(BoxAt(w, box), QRect(144, 330, 384, 225));
        EXPECT_TRUE(BoxPixelNear(box, 2.5, 2, plat::kBlack));   // ac
        EXPECT_TRUE(BoxPixelNear(box, 4, -2, plat::kBlack));    // bd
        EXPECT_TRUE(BoxPixelNear(box, -1.5, 4, plat::kBlack));  // bc
        EXPECT_EQ(BoxAt(w, *w.picCommentBox[2]).left(), 56);    // column 2.5
    });
    AtPause(8, 1, [](frmPR& w) { EXPECT_EQ(BoxAt(w, *w.picCommentBox[2]).left(), 18); });
}

}  // namespace
