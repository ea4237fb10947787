/*
 * Builds and runs the unit-test results window: up to twenty items in two white panels of ten
 * rows, each row giving the item number, its lesson description, the correct and given answers,
 * whether they match, and a review button. The constructor creates every row once, and Form_Load
 * hides them all before filling and showing one row per item. The item data comes from the shared
 * gChapterTestItems table and the count from gChapterTestProbCount. The two buttons only set the
 * shared unit-test globals and unload, and the lesson acts on those flags afterwards.
 */
#include "runner/frm_unit_test_results.h"

#include <string>

#include "catalogue/catalogue.h"
#include "output/engine_state.h"
#include "output/utilities.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "records/record_keeping.h"
#include "runner/frm_pr.h"
#include "runner/runner_state.h"
#include "runner/test_window_parts.h"

namespace {

constexpr plat::Color kWindowColor = 0xFFFFC0;
const plat::FontSpec kRowFont{"MS Sans Serif", 8.25, true};
constexpr int kRowsPerPanel = 10;
constexpr int kRowPitch = 40;  // pixels from one row to the next

// A lesson key this long has a description that takes two lines.
bool LongKey(int item) {
    // Column 1 of the item row is the key. A key of 17 or more characters counts as long, and
    // Form_Load raises its description label so that two lines fit in the row.
    return gChapterTestItems[size_t(item)][1].size() >= 17;
}

}  // namespace

frmChapterTestResults::frmChapterTestResults() : plat::Form("frmChapterTestResults") {
    SetControlBox(false);
    SetBackColor(kWindowColor);
    SetClientSizeTwips(11700, 8520);
    QWidget* content = Content();

    lblTitle = run::NewTestLabel(content, "lblTitle", run::kTestTitleFont, 2);
    lblTitle->SetCaption("Unit Test Results");
    plat::MoveTwips(lblTitle, 0, 90, 11700, 480);
    lblChapterName = run::NewTestLabel(content, "lblChapterName", run::kTestTextFont, 2);
    plat::MoveTwips(lblChapterName, 0, 540, 11700, 360);

    const char* headings[] = {"Prob #", "Lesson Name", "Corr Ans", "Your Ans", "Corr- ect?"};
    const double headingLeft[] = {0, 600, 2400, 3000, 3600};
    const double headingWidth[] = {600, 1800, 600, 600, 600};
    for (int half = 0; half < 2; ++half) {
        for (int k = 0; k < 5; ++k) {
            const int index = half * 5 + k + 1;
            auto* h = run::NewTestLabel(content, run::Indexed("lblHeading", index), kRowFont, 2);
            h->SetCaption(headings[k]);
            // Each half is shifted 5760 twips right of the first. For example, the third heading
            // of the right half (half 1, k 2) starts at 180 + 5760 + 2400 = 8340 twips.
            plat::MoveTwips(h, 180 + 5760 * half + headingLeft[k], 1020, headingWidth[k], 480);
            lblHeading[size_t(index)] = h;
        }
    }

    picLeft = new plat::PictureBox(content, "picLeft");
    picRight = new plat::PictureBox(content, "picRight");
    for (int half = 0; half < 2; ++half) {
        plat::PictureBox* panel = half == 0 ? picLeft : picRight;
        panel->SetBorder(true);
        panel->SetBackColor(plat::kWhite);
        plat::MoveTwips(panel, 180 + 5760 * half, 1560, 5580, 6060);
    }

    for (int n = 1; n <= kRows; ++n) {
        plat::PictureBox* panel = n <= kRowsPerPanel ? picLeft : picRight;
        // Rows 1 to 10 go in picLeft and rows 11 to 20 in picRight, each starting again at the
        // panel top. Row 13 therefore sits at 40 * 2 = 80 pixels in picRight.
        const int top = kRowPitch * ((n - 1) % kRowsPerPanel);
        auto place = [](QWidget* w, int left, int y, int width, int height) {
            plat::MoveTwips(w, plat::PixelsToTwips(left), plat::PixelsToTwips(y),
                            plat::PixelsToTwips(width), plat::PixelsToTwips(height));
        };
        auto column = [&](const char* name, int alignment, int left, int width, int height) {
            plat::Label* l = run::NewTestLabel(panel, run::Indexed(name, n), kRowFont, alignment);
            // The labels start 18 pixels below the row's top and the 30-pixel button starts 8
            // pixels below it, so the button stands a little taller around the text.
            place(l, left, top + 18, width, height);
            return l;
        };
        lblTestProbNo[size_t(n)] = column("lblTestProbNo", 2, 2, 34, 18);
        lblLessonDesc[size_t(n)] = column("lblLessonDesc", 0, 40, 120, 26);
        // Two lines between the row's neighbours: the longest lesson names
        // take them only a little condensed.
        lblLessonDesc[size_t(n)]->SetCondenseToFit(true);
        lblCorrectAns[size_t(n)] = column("lblCorrectAns", 2, 162, 38, 18);
        lblYourAns[size_t(n)] = column("lblYourAns", 2, 202, 38, 18);
        lblIsCorrect[size_t(n)] = column("lblIsCorrect", 2, 242, 38, 18);
        auto* review = new plat::Button(panel, run::Indexed("cmdReview", n));
        review->SetCaption("Review Problem");
        plat::SetControlFont(review, kRowFont);
        place(review, 284, top + 8, 84, 30);
        review->onClick = [this, n] { cmdReview_Click(n); };
        cmdReview[size_t(n)] = review;
    }

    lblPercent = run::NewTestLabel(content, "lblPercent", run::kTestTextFont, 2);
    plat::MoveTwips(lblPercent, 0, 7680, 11700, 360);
    cmdContinue = run::NewTestButton(content, "cmdContinue", "Continue", 5010, 8040, 1680, 420);
    cmdContinue->SetCancel(true);
    cmdContinue->onClick = [this] { cmdContinue_Click(); };
}

void frmChapterTestResults::showRow(int n, bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblTestProbNo[size_t(n)], lblLessonDesc[size_t(n)], lblCorrectAns[size_t(n)],
             lblYourAns[size_t(n)], lblIsCorrect[size_t(n)], cmdReview[size_t(n)]})
        plat::SetVisible(w, visible);
}

void frmChapterTestResults::Form_Load() {
    if (frmPR* frm = run::LoadedLessonWindow())
        MoveFormTwips(frm->FormLeftTwips() + run::kUnitResultsRight,
                      frm->FormTopTwips() + run::kUnitResultsDown);
    lblChapterName->SetCaption(cat::UnitTitle(gUnitNum));
    gChapterTestReviewNum = 0;
    gChapterTestReviewExplain = 0;

    // Every row is hidden first, so a test with fewer than twenty items leaves no rows from the
    // layout showing.
    for (int n = 1; n <= kRows; ++n) showRow(n, false);
    int correct = 0;
    // The loop is bounded by both the item count and kRows, so a count above twenty never indexes
    // past the arrays. The percent line below still uses the full count.
    for (int n = 1; n <= gChapterTestProbCount && n <= kRows; ++n) {
        const auto& item = gChapterTestItems[size_t(n)];
        // Column 3 holds the correct answer and column 4 the student's answer. A row counts as
        // right only when the two strings are equal.
        const bool right = item[3] == item[4];
        correct += right;
        lblTestProbNo[size_t(n)]->SetCaption(std::to_string(n));
        lblLessonDesc[size_t(n)]->SetCaption(item[5]);
        lblCorrectAns[size_t(n)]->SetCaption(item[3]);
        lblYourAns[size_t(n)]->SetCaption(item[4]);
        lblIsCorrect[size_t(n)]->SetCaption(right ? "Y" : "N");
        const int r = (n - 1) % kRowsPerPanel + 1;
        // A long key starts 14 pixels down instead of 18. For example, item 12 has r = 2, so its
        // top is 40 + 14 = 54 pixels.
        const int top = kRowPitch * (r - 1) + (LongKey(n) ? 14 : 18);
        // Only the top changes, because the left is read back from the label's current position.
        plat::MoveTwips(lblLessonDesc[size_t(n)], plat::LeftTwips(lblLessonDesc[size_t(n)]),
                        plat::PixelsToTwips(top));
        showRow(n, true);
    }
    lblPercent->SetCaption(run::UnitTestPercentText(correct, gChapterTestProbCount));
}

void frmChapterTestResults::cmdReview_Click(int index) {
    // Form_Load cleared gChapterTestReviewExplain, so a review started here redraws the chosen
    // item in review mode 11 rather than explanation mode 12.
    gRestartLesson = 1;
    gChapterTestReviewNum = index;
    Unload();
    plat::DoEvents();
}

void frmChapterTestResults::cmdContinue_Click() {
    // All unit-test state is cleared, and gSection = 0 makes SetupLessonMode fall back to section
    // 1 on its next call.
    gChapterTestActive = 0;
    gChapterTestProbNum = 0;
    gChapterTestReviewNum = 0;
    gChapterTestReviewExplain = 0;
    gSection = 0;
    Unload();
    plat::DoEvents();
}

namespace run {

void ShowUnitTestResults() {
    frmChapterTestResults window;
    window.ShowModal();
}

std::string UnitTestPercentText(int correct, int count) {
    // A zero count gives 0% instead of dividing by zero. For example, 7 of 12 is 58.33, which
    // shows as 58%.
    const int p = count > 0 ? int(RoundToInteger(double(correct) / count * 100)) : 0;
    return " Percent Correct: " + std::to_string(p) + "% (" + std::to_string(correct) + " out of " +
           std::to_string(count) + ")";
}

}  // namespace run
