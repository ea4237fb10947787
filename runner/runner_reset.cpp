/*
 * Returns every runner global, and the state of the answer-box, answer-text and answer-check
 * modules, to its program-start value, so that each test begins as a freshly started program
 * would.
 */
#include "runner/runner_reset.h"

#include "runner/activity.h"
#include "runner/answer_boxes.h"
#include "runner/answer_check.h"
#include "runner/answer_text.h"
#include "runner/runner_state.h"

namespace run {

void ResetRunnerState() {
    gSection = gLessonMode = 0;
    gPreviousSection.clear();
    gScreen = gScreenCount = gPreviousGoesBack = 0;
    gLessonTitle.clear();
    gLessonKey.clear();
    gRunDocs = 0;
    gHideNav = gLessonWindowReady = gOptionChoice = 0;
    gWaitStartTime = 0;
    gNavEndExample = gNavEndExplanation = gNavEndTestExplanation = 0;
    gNavBeginExample = gNavBeginExplanation = gNavBeginTestExplanation = 0;
    gRepeatExample = gRepeatPractice = gExplainPractice = gExplainRequested = 0;
    gRulesAvailable = gShowRules = gTestingCounter = 0;
    // ClearTestState covers the nine lesson-test and unit-test fields; the unit test's type and
    // counts, the diagnostic state and both item tables are cleared here by hand.
    ClearTestState();
    // These three start at 1, -1 and 30 rather than 0, the same values they are given at their
    // definitions.
    gChapterTestType = 1;
    gChapterTestProbCount = gChapterTestLessonCount = gChapterTestProbsPerLesson = 0;
    gDiagTestActive = gDiagTestStatus = gDiagTestProbNum = gDiagTestAbandoned = 0;
    gDiagRecordNum = -1;
    gDiagTestItemCount = 30;
    for (auto& item : gChapterTestItems) item = {};
    for (auto& item : gDiagTestItems) item = {};
    gProbsAttempted = gProbsCorrect = gUnitNum = gLessonNum = 0;
    ResetLessonTimer();
    gAnswerParamsSet = gChoiceEFontSize = gChoiceCount = gPracticeNoCount = 0;
    gChoiceEText.clear();
    gCtrl = nullptr;
    ResetAnswerBoxes();
    ResetAnswerText();
    ResetAnswerCheck();
}

}  // namespace run
