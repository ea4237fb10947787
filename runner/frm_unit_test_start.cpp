/*
 * Runs the start window of a unit test. Form_Load shows the unit's lesson count and disables the
 * per-lesson choices that the count rules out. Clicking a choice computes the test's problem
 * count, leaving out lessons flagged in gNoUnitTestProbs for the unit. Begin reads that count back
 * from lblNum2 and, when it is positive, sets the globals that start section 5. Cancel instead
 * asks for a return to the menu.
 */
#include "runner/frm_unit_test_start.h"

#include <cstdlib>
#include <string>

#include "catalogue/catalogue.h"
#include "output/engine_state.h"
#include "output/utilities.h"
#include "platform/dialogs.h"
#include "records/record_keeping.h"
#include "runner/runner_state.h"
#include "runner/test_window_parts.h"

frmChapterTestStart::frmChapterTestStart() : plat::Form("frmChapterTestStart") {
    SetCaption("Unit Test");
    SetControlBox(false);
    SetBackColor(run::kTestWindowYellow);
    SetClientSizeTwips(6000, 4680);
    QWidget* content = Content();

    lblTitle = run::NewTestLabel(content, "lblTitle", run::kTestTitleFont, 2, 0, 120, 6000, 480);
    lblTitle->SetCaption("Unit Test");
    lblChapterName =
        run::NewTestLabel(content, "lblChapterName", run::kTestTextFont, 2, 0, 660, 6000, 400);
    lblNumberofProbsPerLesson = run::NewTestLabel(content, "lblNumberofProbsPerLesson",
                                                  run::kTestTextFont, 2, 360, 1200, 5280, 600);
    lblNumberofProbsPerLesson->SetCaption("Select Number of Problems from Each Lesson in the Unit");

    fraNumberOfProbs = new plat::Frame(content, "fraNumberOfProbs");
    fraNumberOfProbs->SetBackColor(run::kTestWindowYellow);
    plat::MoveTwips(fraNumberOfProbs, 1680, 1860, 2640, 720);
    const char* captions[] = {"", "2", "3", "4"};
    for (int i = 1; i <= 3; ++i) {
        auto* opt = new plat::OptionButton(fraNumberOfProbs, run::Indexed("optNumProbs", i));
        opt->SetCaption(captions[i]);
        plat::SetControlFont(opt, run::kTestTextFont);
        plat::MoveTwips(opt, 300 + 780 * (i - 1), 240, 600, 360);
        opt->onClick = [this, i] { optNumProbs_Click(i); };
        optNumProbs[size_t(i)] = opt;
    }

    lblNumberOfLessons = run::NewTestLabel(content, "lblNumberOfLessons", run::kTestTextFont, 1,
                                           360, 2760, 3600, 360);
    lblNumberOfLessons->SetCaption("Number of Lessons in Unit:");
    lblNum1 = run::NewTestLabel(content, "lblNum1", run::kTestTextFont, 0, 4080, 2760, 900, 360);
    lblNumberOfProbsOnTest = run::NewTestLabel(content, "lblNumberOfProbsOnTest",
                                               run::kTestTextFont, 1, 360, 3180, 3600, 360);
    lblNumberOfProbsOnTest->SetCaption("Number of Problems on Test:");
    lblNum2 = run::NewTestLabel(content, "lblNum2", run::kTestTextFont, 0, 4080, 3180, 900, 360);
    lblNum2->SetCaption("0");

    cmdCancel = new plat::Button(content, "cmdCancel");
    cmdCancel->SetCaption("Cancel");
    plat::SetControlFont(cmdCancel, run::kTestButtonFont);
    plat::MoveTwips(cmdCancel, 960, 3900, 1800, 540);
    cmdCancel->onClick = [this] { cmdCancel_Click(); };

    cmdStart = new plat::Button(content, "cmdStart");
    cmdStart->SetCaption("Begin Unit Test");
    plat::SetControlFont(cmdStart, run::kTestButtonFont);
    // Esc therefore acts as Begin, so before any choice is made it brings up the message, since
    // lblNum2 still reads "0".
    cmdStart->SetCancel(true);  // Esc presses it too
    plat::MoveTwips(cmdStart, 3240, 3900, 1800, 540);
    cmdStart->onClick = [this] { cmdStart_Click(); };
}

void frmChapterTestStart::Form_Load() {
    CenterForm(*this);
    lblChapterName->SetCaption(cat::UnitTitle(gUnitNum));
    // The count used is one fewer than what cat::LessonCount reports for the unit.
    gChapterTestLessonCount = cat::LessonCount(gUnitNum) - 1;
    lblNum1->SetCaption(std::to_string(gChapterTestLessonCount));
    for (int i = 1; i <= 3; ++i) plat::SetEnabled(optNumProbs[size_t(i)], true);
    // Fewer choices are left as the number of lessons grows: 5 lessons allow 4 each (20 problems),
    // 6 allow up to 3 (18), and 7 or more allow only 2 (7 × 2 = 14).
    if (gChapterTestLessonCount == 6) plat::SetEnabled(optNumProbs[3], false);
    if (gChapterTestLessonCount > 6) {
        plat::SetEnabled(optNumProbs[2], false);
        plat::SetEnabled(optNumProbs[3], false);
    }
}

void frmChapterTestStart::optNumProbs_Click(int index) {
    // Options 1, 2 and 3 mean 2, 3 and 4 problems per lesson.
    gChapterTestProbsPerLesson = index + 1;
    int keptOut = 0;
    // The unit-range test keeps the row index of gNoUnitTestProbs valid; outside that range no
    // lesson is left out.
    for (int l = 1; l <= cat::kMaxLessons; ++l)
        if (gUnitNum >= 1 && gUnitNum <= cat::kMaxUnits &&
            gNoUnitTestProbs[size_t(gUnitNum)][size_t(l)] == 1)
            ++keptOut;
    // For example, 6 lessons with one flagged and "3" chosen give (6 − 1) × 3 = 15 problems.
    gChapterTestProbCount = (gChapterTestLessonCount - keptOut) * gChapterTestProbsPerLesson;
    lblNum2->SetCaption(std::to_string(gChapterTestProbCount));
}

void frmChapterTestStart::cmdStart_Click() {
    // The decision uses the label's text, so a count of zero or below, or no choice made yet,
    // falls through to the message.
    if (std::atoi(lblNum2->Caption().c_str()) > 0) {
        // Section 5 leads SetupLessonMode to unit-test mode 10, and gRestartLesson asks the lesson
        // to start over under it.
        gSection = 5;
        gChapterTestActive = 1;
        gChapterTestStatus = 1;
        gRestartLesson = 1;
        gReturnToMenu = 0;
        Unload();
        return;
    }
    plat::MsgBox(
        "You must select the number of problems from each lesson\r\nthat will appear on the test.",
        plat::kOkOnly | plat::kExclamation, "");
}

void frmChapterTestStart::cmdCancel_Click() {
    // Cancel clears the test flag and sets gReturnToMenu instead of restarting the lesson.
    gChapterTestActive = 0;
    gReturnToMenu = 1;
    gRestartLesson = 0;
    Unload();
}

namespace run {

void ShowUnitTestStart() {
    frmChapterTestStart window;
    window.ShowModal();
}

}  // namespace run
