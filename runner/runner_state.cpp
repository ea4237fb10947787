/*
 * Defines the runner globals declared in runner_state.h with their program-start values, and
 * ClearTestState. Most start at 0. gChapterTestType starts at 1, gDiagRecordNum at -1 (no earlier
 * diagnostic result found) and gDiagTestItemCount at 30.
 */
#include "runner/runner_state.h"

#include "records/record_keeping.h"

int gSection = 0;
int gLessonMode = 0;
std::string gPreviousSection;
int gScreen = 0;
int gScreenCount = 0;
int gPreviousGoesBack = 0;
std::string gLessonTitle;
std::string gLessonKey;
int gRunDocs = 0;

int gHideNav = 0;
int gLessonWindowReady = 0;
int gOptionChoice = 0;
double gWaitStartTime = 0;
int gNavEndExample = 0;
int gNavEndExplanation = 0;
int gNavEndTestExplanation = 0;
int gNavBeginExample = 0;
int gNavBeginExplanation = 0;
int gNavBeginTestExplanation = 0;
int gRepeatExample = 0;
int gRepeatPractice = 0;
int gExplainPractice = 0;
int gExplainRequested = 0;
int gRulesAvailable = 0;
int gShowRules = 0;
int gTestingCounter = 0;

int gProbsAttempted = 0;
int gProbsCorrect = 0;
int gUnitNum = 0;
int gLessonNum = 0;

int gLessonTestActive = 0;
int gChapterTestActive = 0;
int gLessonTestProbNum = 0;
int gLessonTestReviewNum = 0;
int gLessonTestReviewExplain = 0;
int gChapterTestProbNum = 0;
int gChapterTestStatus = 0;
int gChapterTestReviewNum = 0;
int gChapterTestReviewExplain = 0;
int gChapterTestType = 1;
int gChapterTestProbCount = 0;
int gChapterTestLessonCount = 0;
int gChapterTestProbsPerLesson = 0;
int gDiagTestActive = 0;
int gDiagTestStatus = 0;
int gDiagTestProbNum = 0;
int gDiagTestAbandoned = 0;
int gDiagRecordNum = -1;
int gDiagTestItemCount = 30;
// There are 31 rows so that items 1 to 30 index directly; row 0 and column 0 are never filled.
std::array<std::array<std::string, 5>, 31> gDiagTestItems;

// The size comes from kChapterTestItems, so ItemKey's range check and this table agree: 30 items
// plus the unused row 0.
std::array<std::array<std::string, 7>, kChapterTestItems + 1> gChapterTestItems;

int gAnswerParamsSet = 0;
int gChoiceEFontSize = 0;
std::string gChoiceEText;
int gChoiceCount = 0;
int gPracticeNoCount = 0;

plat::PictureBox* gCtrl = nullptr;

namespace run {

// Zeroes only the lesson-test and unit-test flags, item numbers and review state. It leaves alone
// the diagnostic state, the unit test's type and counts, and the item table.
void ClearTestState() {
    gLessonTestActive = 0;
    gLessonTestProbNum = 0;
    gLessonTestReviewNum = 0;
    gLessonTestReviewExplain = 0;
    gChapterTestActive = 0;
    gChapterTestProbNum = 0;
    gChapterTestStatus = 0;
    gChapterTestReviewNum = 0;
    gChapterTestReviewExplain = 0;
}

}  // namespace run
