/*
 * Builds two modal review windows for tests: a five-row results table for the lesson test, and a
 * single-problem review used by both the lesson test and the unit test. The handlers talk to the
 * running lesson only through shared globals. Review stores a row number, See Explanation sets an
 * explain flag, and Continue clears these values. Each handler then unloads its window and calls
 * DoEvents, so ShowModal returns and the caller acts on the flags. The review window's Form_Load
 * requires an active test and a review number in range, and enforces both with plat::Check.
 */
#include "runner/frm_test_results.h"

#include <string>

#include "output/utilities.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "records/record_keeping.h"
#include "runner/answer_check.h"
#include "runner/dispatch.h"
#include "runner/runner_state.h"
#include "runner/test_window_parts.h"

namespace {

constexpr plat::Color kReviewGrey = 0xE0E0E0;

// The columns of the results rows, twips: problem, correct, yours, right?
constexpr double kColumnLeft[] = {0, 120, 1380, 2640, 3900};
constexpr double kColumnWidth = 1200;
// The row box is 5 × 600 + 60 = 3060 twips high, so the 30-twip margin above the first row is
// matched below the last.
constexpr double kRowHeight = 600;

}  // namespace

frmLessonTestResults::frmLessonTestResults() : plat::Form("frmLessonTestResults") {
    SetCaption("Lesson Test");
    SetControlBox(false);
    SetBackColor(run::kTestWindowYellow);
    SetClientSizeTwips(7080, 5880);
    QWidget* content = Content();

    lblTitle = run::NewTestLabel(content, "lblTitle", run::kTestTitleFont, 2, 0, 120, 7080, 480);
    lblTitle->SetCaption("LessonTest Results");
    lblLessonName =
        run::NewTestLabel(content, "lblLessonName", run::kTestTextFont, 2, 0, 600, 7080, 360);

    const char* headings[] = {"", "Test Problem", "Correct Answer", "Your Answer", "Correct?"};
    for (int i = 1; i <= 4; ++i) {
        Label1[size_t(i)] =
            run::NewTestLabel(content, run::Indexed("Label1", i), run::kTestTextFont, 2,
                              240 + kColumnLeft[i], 1080, kColumnWidth, 540);
        Label1[size_t(i)]->SetCaption(headings[i]);
    }

    picRows = new plat::PictureBox(content, "picRows");
    picRows->SetBorder(true);
    picRows->SetBackColor(plat::kWhite);
    plat::MoveTwips(picRows, 240, 1680, 6600, 5 * kRowHeight + 60);
    for (int n = 1; n <= 5; ++n) {
        // For example, row 3 has its top at 1230, its text at 1350 and its Review button at 1290.
        const double top = 30 + kRowHeight * (n - 1);
        const double textTop = top + 120;
        auto column = [&](const char* name, int c) {
            return run::NewTestLabel(picRows, run::Indexed(name, n), run::kTestTextFont, 2,
                                     kColumnLeft[c], textTop, kColumnWidth, 330);
        };
        lblTestProbNo[size_t(n)] = column("lblTestProbNo", 1);
        lblCorrectAns[size_t(n)] = column("lblCorrectAns", 2);
        lblYourAns[size_t(n)] = column("lblYourAns", 3);
        lblIsCorrect[size_t(n)] = column("lblIsCorrect", 4);
        cmdReview[size_t(n)] = run::NewTestButton(picRows, run::Indexed("cmdReview", n),
                                                  "Review Problem", 5040, top + 60, 1440, 450);
        // n is captured by value, so each button reports its own row number.
        cmdReview[size_t(n)]->onClick = [this, n] { cmdReview_Click(n); };
    }

    lblPercent =
        run::NewTestLabel(content, "lblPercent", run::kTestTextFont, 2, 240, 4860, 6600, 360);
    cmdContinue = run::NewTestButton(content, "cmdContinue", "Continue", 2760, 5280, 1560, 480);
    cmdContinue->SetCancel(true);
    cmdContinue->onClick = [this] { cmdContinue_Click(); };
}

void frmLessonTestResults::Form_Load() {
    CenterForm(*this);
    SetCaption("Lesson Test");
    // These are reset on every load so that a stale review or explanation request from an earlier
    // showing is never acted on.
    gLessonTestReviewNum = 0;
    gLessonTestReviewExplain = 0;
    lblLessonName->SetCaption(gLessonTitle);
    int correct = 0;
    for (int n = 1; n <= 5; ++n) {
        const auto& row = gLessonTestAnswers[size_t(n)];
        // Column 1 holds the correct answer and column 2 the student's answer. The comparison is
        // an exact string match, and correct ends up between 0 and 5.
        const bool right = row[2] == row[1];
        correct += right;
        lblTestProbNo[size_t(n)]->SetCaption(std::to_string(n));
        lblCorrectAns[size_t(n)]->SetCaption(row[1]);
        lblYourAns[size_t(n)]->SetCaption(row[2]);
        lblIsCorrect[size_t(n)]->SetCaption(right ? "Yes" : "No");
    }
    lblPercent->SetCaption(run::LessonTestPercentText(correct));
}

void frmLessonTestResults::cmdReview_Click(int index) {
    // Unloading ends the modal loop, and the caller then uses this number (1 to 5) to pick the
    // problem to review.
    gLessonTestReviewNum = index;
    Unload();
    plat::DoEvents();
}

void frmLessonTestResults::cmdContinue_Click() {
    // Continue leaves the lesson test completely: it clears the active flag, the problem and
    // review state, and the current section.
    gLessonTestActive = 0;
    gLessonTestProbNum = 0;
    gLessonTestReviewNum = 0;
    gLessonTestReviewExplain = 0;
    gSection = 0;
    Unload();
    plat::DoEvents();
}

frmTestProbReview::frmTestProbReview() : plat::Form("frmTestProbReview") {
    SetControlBox(false);
    SetBackColor(kReviewGrey);
    SetClientSizeTwips(4800, 3060);
    QWidget* content = Content();

    lblHeading =
        run::NewTestLabel(content, "lblHeading", run::kTestTextFont, 2, 120, 180, 4560, 400);
    const char* names[3][2] = {{"lblTestProbNo1", "lblTestProbNo2"},
                               {"lblCorrectAns1", "lblCorrectAns2"},
                               {"lblYourAns1", "lblYourAns2"}};
    const char* captions[3] = {"Test Problem No.:", "Correct Answer:", "Your Answer:"};
    plat::Label* labels[3][2];
    for (int r = 0; r < 3; ++r) {
        const double top = 780 + 420 * r;
        labels[r][0] =
            run::NewTestLabel(content, names[r][0], run::kTestTextFont, 1, 240, top, 2640, 360);
        labels[r][0]->SetCaption(captions[r]);
        labels[r][1] =
            run::NewTestLabel(content, names[r][1], run::kTestTextFont, 0, 3000, top, 1200, 360);
    }
    lblTestProbNo1 = labels[0][0];
    lblTestProbNo2 = labels[0][1];
    lblCorrectAns1 = labels[1][0];
    lblCorrectAns2 = labels[1][1];
    lblYourAns1 = labels[2][0];
    lblYourAns2 = labels[2][1];

    cmdExplanation =
        run::NewTestButton(content, "cmdExplanation", "See Explanation", 480, 2280, 1800, 540);
    cmdExplanation->onClick = [this] { cmdExplanation_Click(); };
    cmdContinue = run::NewTestButton(content, "cmdContinue", "Continue", 2520, 2280, 1800, 540);
    cmdContinue->SetCancel(true);
    cmdContinue->onClick = [this] { cmdContinue_Click(); };
}

void frmTestProbReview::Form_Load() {
    CenterForm(*this);
    // The window exists only for the reviews of a test.
    plat::Check(gLessonTestActive == 1 || gChapterTestActive == 1);
    gLessonTestReviewExplain = 0;
    gChapterTestReviewExplain = 0;
    // The CHAPTER10TEST key gets a readable caption, and any other key is shown as the caption
    // unchanged.
    SetCaption(run::UpperKey(gLessonKey) == "CHAPTER10TEST" ? "Unit Test - Chapter 10"
                                                            : gLessonKey);
    int number;
    std::string correct, chosen;
    // When both test flags are 1, the lesson test takes precedence.
    if (gLessonTestActive == 1) {
        lblHeading->SetCaption("Lesson Test Problem Review");
        number = gLessonTestReviewNum;
        plat::Check(number >= 1 && number <= 5);
        correct = gLessonTestAnswers[size_t(number)][1];
        chosen = gLessonTestAnswers[size_t(number)][2];
    } else {
        lblHeading->SetCaption("Unit Test Problem Review");
        number = gChapterTestReviewNum;
        plat::Check(number >= 1 && number <= kChapterTestItems);
        // Unit test items keep the correct answer in column 3 and the student's choice in column
        // 4.
        correct = gChapterTestItems[size_t(number)][3];
        chosen = gChapterTestItems[size_t(number)][4];
    }
    lblTestProbNo2->SetCaption(std::to_string(number));
    lblCorrectAns2->SetCaption(correct);
    lblYourAns2->SetCaption(chosen);
}

void frmTestProbReview::cmdExplanation_Click() {
    // The flag is set for the same test that Form_Load chose, with the lesson test checked first.
    if (gLessonTestActive == 1)
        gLessonTestReviewExplain = 1;
    else
        gChapterTestReviewExplain = 1;
    Unload();
    plat::DoEvents();
}

void frmTestProbReview::cmdContinue_Click() {
    // Only the unit test's review number is cleared here; the results window resets
    // gLessonTestReviewNum when it loads.
    gChapterTestReviewNum = 0;
    gLessonTestReviewExplain = 0;
    gChapterTestReviewExplain = 0;
    Unload();
    plat::DoEvents();
}

namespace run {

void ShowLessonTestResults() {
    // The window lives on the stack and is destroyed when ShowModal returns, so each showing
    // builds new controls.
    frmLessonTestResults window;
    window.ShowModal();
}

void ShowTestProbReview() {
    frmTestProbReview window;
    window.ShowModal();
}

std::string LessonTestPercentText(int correct) {
    // Each of the five problems is worth 20 percent: 4 correct gives "Percent Correct: 80% (4 out
    // of 5)".
    return "Percent Correct: " + std::to_string(20 * correct) + "% (" + std::to_string(correct) +
           " out of 5)";
}

}  // namespace run
