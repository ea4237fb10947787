// Figure boxes and choice boxes over the text grid, and a click on a choice
// box reaching the lesson that waits for it.
#include <gtest/gtest.h>

#include "runner/figure_boxes.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/lesson_robot.h"

namespace {

using FigureBoxes = geotest::RunnerFixture;

// Box geometry is given relative to the lesson panel, so the panel's position is subtracted.
QRect OnPanel(const frmPR& frm, const QWidget* w) {
    return w->geometry().translated(-frm.pnlLesson->pos());
}

// Worked case: row 5, column 20, 10 by 6 gives x 16 * (20 + 1) = 336, y 5 + 25 * (5 - 2) = 80,
// width 16 * 10 = 160 and height 25 * 6 = 150; a height of 1.5 rows, 37.5 pixels, rounds to 38.
TEST_F(FigureBoxes, PlacedOverTheGridOneColumnRightOfTheText) {
    frmPR& frm = LoadedWindow();
    struct Case {
        const char* name;
        bool figure;
        int indx;
        double rp, cp, wd, ht;
        QRect at;
    } cases[] = {
        {"figure box 1 at row 5, column 20", true, 1, 5, 20, 10, 6, {336, 80, 160, 150}},
        {"figure box at column 1", true, 3, 2, 1, 4, 2, {32, 5, 64, 50}},
        // 67.5 pixels down rounds to the even 68.
        {"choice box at a fractional row", false, 2, 4.5, 3, 8, 1, {64, 68, 128, 25}},
        {"choice box 8", false, 8, 10, 0, 5.5, 1.5, {16, 205, 88, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::PictureBox* box =
            c.figure ? frm.picGraph2D[size_t(c.indx)] : frm.picTrigFunctions[size_t(c.indx)];
        // The box is made visible first, so the check below shows that preparing it hides it.
        plat::SetVisible(box, true);
        if (c.figure)
            picGraph2DPrepare(c.indx, c.rp, c.cp, c.wd, c.ht);
        else
            picTrigFunctionsPrepare(c.indx, c.rp, c.cp, c.wd, c.ht);
        EXPECT_FALSE(plat::IsVisible(box));
        EXPECT_EQ(OnPanel(frm, box), c.at);
        // A prepared box is cleared to white.
        EXPECT_EQ(box->C().Pixel(c.at.width() / 2, c.at.height() / 2), plat::kWhite);
    }
}

TEST_F(FigureBoxes, ASecondPreparationMovesAndClearsButKeepsTheDrawingSettings) {
    frmPR& frm = LoadedWindow();
    picGraph2DPrepare(1, 5, 20, 10, 6);
    plat::Canvas& c = frm.picGraph2D[1]->C();
    c.SetScale(0, 10, 10, 0);
    c.SetDrawWidth(3);
    c.SetForeColor(plat::kRed);
    // With the scale 0 to 10 over a 160 by 150 box, the line at y 5 crosses pixel (80, 75).
    c.Line(0, 5, 10, 5);
    ASSERT_EQ(c.Pixel(80, 75), plat::kRed);

    picGraph2DPrepare(1, 3, 2, 10, 6);
    // Row 3, column 2 gives x 16 * 3 = 48 and y 5 + 25 = 30.
    EXPECT_EQ(OnPanel(frm, frm.picGraph2D[1]), QRect(48, 30, 160, 150));
    EXPECT_EQ(c.Pixel(80, 75), plat::kWhite);
    EXPECT_TRUE(c.UserScale());
    EXPECT_EQ(c.DrawWidth(), 3);
    EXPECT_EQ(c.ForeColor(), plat::kRed);
}

TEST_F(FigureBoxes, BoxNumbersOutsideTheArraysEndTheProgram) {
    LoadedWindow();
    EXPECT_THROW(picGraph2DPrepare(6, 2, 1, 1, 1), plat::ProgramEnded);
    EXPECT_THROW(picTrigFunctionsPrepare(0, 2, 1, 1, 1), plat::ProgramEnded);
}

// A lesson screen with a menu of three choice boxes, waiting for a choice.
class ChoiceMenuLesson : public geotest::FakeLesson {
  public:
    ChoiceMenuLesson() : FakeLesson(geotest::FakeLessonSpec().Screens(1, 0)) {}
    // Static, so the test can read the choice after the lesson object is gone.
    static inline int choice = 0;

  protected:
    void ShowScreen(int) override {
        frmPR& frm = les::Window();
        for (int i = 1; i <= 3; ++i) {
            // The boxes go to rows 6, 8 and 10 at column 3, each 8 columns by 1 row, and are shown
            // afterwards because preparing hides them.
            picTrigFunctionsPrepare(i, 4 + 2 * i, 3, 8, 1);
            plat::SetVisible(frm.picTrigFunctions[size_t(i)], true);
        }
        choice = les::WaitForChoice();
        // After the choice, navigation button 3 and LeaveLesson end the lesson, so robot.Run
        // returns after this single wait.
        frm.cmdNavigate_Click(3);
        les::LeaveLesson();
    }
};

TEST_F(FigureBoxes, AClickOnChoiceBoxISetsTheChoice) {
    run::RegisterTestLesson("CHOICE MENU", [] {
        ChoiceMenuLesson lesson;
        lesson.Run();
    });
    geotest::LessonRobot robot;
    robot.Then("Choice", [](geotest::LessonRobot& r) { r.ClickChoice(2); });
    robot.Run("Choice Menu");
    EXPECT_EQ(ChoiceMenuLesson::choice, 2);
}

}  // namespace
