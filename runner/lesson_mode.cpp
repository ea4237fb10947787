/*
 * Turns the current section and the repeat, explain and review flags into a lesson mode, and seeds
 * the random generator so that a problem can be drawn again exactly. A new example or practice
 * problem gets a fresh seed, while a repeat or explanation reuses gProblemSeed. Test problems take
 * their seeds from gLessonTestSeeds or from the seed column of the unit and diagnostic item
 * tables. SetupLessonMode also refreshes the section pictures and the practice counter. The
 * heading functions then word the problem heading from the mode it set.
 */
#include "runner/lesson_mode.h"

#include "output/figures.h"
#include "output/headings.h"
#include "platform/color.h"
#include "platform/fatal.h"
#include "records/record_keeping.h"
#include "runner/activity.h"
#include "runner/frm_pr.h"
#include "runner/runner_state.h"
#include "runner/seeds.h"

namespace run {

std::string PracticeResultsText(int attempted, int correct) {
    return " Practice Probs Attempted: " + std::to_string(attempted) +
           "  Correct: " + std::to_string(correct) + " ";
}

std::string ProblemHeadingText() {
    // Modes 5 and 9 have no problem heading and end the program.
    const auto n = [](int v) { return std::to_string(v); };
    switch (gLessonMode) {
        case 1:
        case 2:
            return "Try the following problem";
        case 3:
            return "Explanation of previous problem";
        case 4:
            return "Here's an example";
        case 6:
            return "Lesson Test Problem " + n(gLessonTestProbNum);
        case 7:
            return "Lesson Test Problem " + n(gLessonTestReviewNum);
        case 8:
            return "Explanation: Lesson Test Problem " + n(gLessonTestReviewNum);
        case 10:
            return "Unit Test Problem " + n(gChapterTestProbNum);
        case 11:
            return "Unit Test Problem " + n(gChapterTestReviewNum);
        case 12:
            return "Explanation: Unit Test Problem " + n(gChapterTestReviewNum);
        case 13:
            return "Diagnostic Test Problem " + n(gDiagTestProbNum);
        default:
            plat::EndProgram();
    }
}

namespace {

// The seed column of unit-test item `item`; an item outside the table is a
// programming error.
int ChapterItemSeed(int item) {
    // SeedFromText turns the item's column-2 text into the seed.
    plat::Check(item >= 1 && item <= kChapterTestItems);
    return SeedFromText(gChapterTestItems[size_t(item)][2]);
}

int DiagnosticItemSeed(int item) {
    plat::Check(item >= 1 && item <= 30);
    return SeedFromText(gDiagTestItems[size_t(item)][2]);
}

int LessonTestSeed(int problem) {
    plat::Check(problem >= 1 && problem <= 5);
    return gLessonTestSeeds[size_t(problem)];
}

}  // namespace
}  // namespace run

void SetupLessonMode() {
    frmPR& frm = run::LessonWindow();
    // Section 0, which the results windows leave after Continue, is treated as section 1.
    if (gSection == 0) gSection = 1;
    // Leaving practice saves its record. gPreviousSection holds the section number as text.
    if (gSection != 3 && gPreviousSection == "3") SavePracticeRecord();

    if (gHideNav == -1) {
        plat::SetVisible(frm.fraNav, false);
    } else {
        plat::SetVisible(frm.fraNav, true);
        for (int i = 1; i <= 4; ++i) {
            plat::PictureBox* nav = frm.picNav[size_t(i)];
            plat::SetVisible(nav, true);
            // The picHoldImage slots 1 to 4 hold the current section's picture and slots 5 to 8
            // the others. In section 2, for example, nav 2 shows image 2 and nav 3 shows image 7.
            nav->SetPicture(frm.picHoldImage[size_t(i == gSection ? i : i + 4)]->C().Image());
        }
    }

    if (gSection == 3) {
        frm.lblPracticeResults->SetCaption(
            gPreviousSection != "3" ? run::PracticeResultsText(0, 0)
                                    : run::PracticeResultsText(gProbsAttempted, gProbsCorrect));
        plat::SetVisible(frm.lblPracticeResults, true);
    } else {
        plat::SetVisible(frm.lblPracticeResults, false);
    }
    gPreviousSection = std::to_string(gSection);

    switch (gSection) {
        case 1:
            gLessonMode = 9;
            if (gScreen == 0) gScreen = 1;
            break;
        case 2:
            gLessonMode = 4;
            // Only a repeat keeps the old seed. The flag is cleared afterwards, so the next
            // example is new again.
            if (gRepeatExample != 1) NewProblemSeed();
            SeedRandom(gProblemSeed);
            gRepeatExample = 0;
            break;
        case 3:
            plat::Check(!(gRepeatPractice == 1 && gExplainPractice == 1));
            if (gRepeatPractice == 1) {
                gLessonMode = 1;
            } else if (gExplainPractice == 1) {
                gLessonMode = 3;
                plat::SetVisible(frm.lblPracticeResults, false);
            } else {
                NewProblemSeed();
                gLessonMode = 2;
            }
            // Repeat and explanation reseed with the previous gProblemSeed, so the same practice
            // problem comes back.
            SeedRandom(gProblemSeed);
            gRepeatPractice = 0;
            gExplainPractice = 0;
            break;
        case 4:
            // A review number below 1 means the test is being taken, so the problem number picks
            // the seed. Otherwise the reviewed problem's seed redraws it for review or
            // explanation.
            if (gLessonTestReviewNum < 1) {
                SeedRandom(run::LessonTestSeed(gLessonTestProbNum));
                gLessonMode = 6;
            } else {
                SeedRandom(run::LessonTestSeed(gLessonTestReviewNum));
                gLessonMode = gLessonTestReviewExplain == 1 ? 8 : 7;
            }
            break;
        case 5:
            // Unit tests follow the same rule with the item seeds: mode 10 while taking the test,
            // and 11 or 12 in review.
            if (gChapterTestReviewNum < 1) {
                SeedRandom(run::ChapterItemSeed(gChapterTestProbNum));
                gLessonMode = 10;
            } else {
                SeedRandom(run::ChapterItemSeed(gChapterTestReviewNum));
                gLessonMode = gChapterTestReviewExplain == 1 ? 12 : 11;
            }
            break;
        case 6:
            gLessonMode = 13;
            SeedRandom(run::DiagnosticItemSeed(gDiagTestProbNum));
            break;
        default:
            plat::EndProgram();
    }
    // No section produces mode 5, and modes 1 to 13 are the only valid ones.
    plat::Check(gLessonMode >= 1 && gLessonMode <= 13 && gLessonMode != 5);
    if (gSection != 4) {
        plat::SetVisible(frm.lblTestProbNo1, false);
        plat::SetVisible(frm.lblTestProbNo2, false);
    }
}

void ShowProblemHeading(double rowOffset) {
    const std::string text = run::ProblemHeadingText();
    frmPR& frm = run::LessonWindow();
    // The measured width sets the rectangle's right edge at w / 16 + 2. A text 320 wide, for
    // example, gives an edge at 22.
    const double w = frm.picTextWidth->C().TextWidth(text);
    const plat::Color lightCyan = plat::Rgb(128, 255, 255);
    isDrawRoundRectFilled(rowOffset + 2.3, 1, rowOffset + 2.6, w / 16 + 2, 1, lightCyan, lightCyan,
                          5);
    PrintNiceHeading(0, " " + text + " ", float(rowOffset + 2.4), 1.5f, "", 1, 0, 18, plat::kBlue,
                     plat::kBlue, 0, 0);
}
