#pragma once
// The lesson runner's module globals: sections and modes, screens, the
// request flags of the navigation buttons, the test state and the unit-test
// item table, and the running activity's counters. The navigation flags
// gAnswer, gContinue, gRestartLesson and gReturnToMenu live with the output
// engine (output/engine_state.h). Tests clear all of these with
// run::ResetRunnerState (runner_reset.h).
#include <array>
#include <string>

#include "records/record_keeping.h"

namespace plat {
class PictureBox;
}

// --- sections, modes and screens
// LessonSection: 0 not chosen yet, 1 concept screens, 2 examples, 3 practice,
// 4 lesson test, 5 unit-test item, 6 diagnostic item.
extern int gSection;
// LessonMode 1 to 13 (see SetupLessonMode); a practice choice after an answer.
extern int gLessonMode;
extern std::string gPreviousSection;  // "" at a run's start, else "1".."6"
extern int gScreen;
extern int gScreenCount;
extern int gPreviousGoesBack;  // always 0
extern std::string gLessonTitle;
// The dispatch key of the next call of RunLesson's loop.
extern std::string gLessonKey;
extern int gRunDocs;  // True (-1) while the documentation lesson is asked for

// --- the lesson window's flags
extern int gHideNav;  // -1: the section bar stays hidden
extern int gLessonWindowReady;
extern int gOptionChoice;
// The clock (seconds since midnight) when the lesson's current wait began.
extern double gWaitStartTime;
// Request flags of the END and BEGIN buttons (True = -1).
extern int gNavEndExample;
extern int gNavEndExplanation;
extern int gNavEndTestExplanation;
extern int gNavBeginExample;
extern int gNavBeginExplanation;
extern int gNavBeginTestExplanation;
// One-shot requests consumed by SetupLessonMode (1 = requested).
extern int gRepeatExample;
extern int gRepeatPractice;
extern int gExplainPractice;
extern int gExplainRequested;
extern int gRulesAvailable;  // never -1: the rules button stays hidden
extern int gShowRules;
extern int gTestingCounter;

// --- the running activity, handed to the saver when it ends (activity.h)
extern int gProbsAttempted;
extern int gProbsCorrect;
extern int gUnitNum;
extern int gLessonNum;  // the lesson's row in the unit's list

// --- the test state
extern int gLessonTestActive;
extern int gChapterTestActive;
extern int gLessonTestProbNum;
extern int gLessonTestReviewNum;
extern int gLessonTestReviewExplain;
extern int gChapterTestProbNum;
extern int gChapterTestStatus;  // ChapterTestStatus 0 to 3
extern int gChapterTestReviewNum;
extern int gChapterTestReviewExplain;
extern int gChapterTestType;  // 1 units 1 to 9, 2 unit 10
extern int gChapterTestProbCount;
extern int gChapterTestLessonCount;
extern int gChapterTestProbsPerLesson;
extern int gDiagTestActive;
extern int gDiagTestStatus;
extern int gDiagTestProbNum;
extern int gDiagTestAbandoned;
// This student's earlier result in Diag.dat, or -1 (the result is appended).
extern int gDiagRecordNum;
// The number of diagnostic items, after which the diagnostic test ends.
extern int gDiagTestItemCount;
// The diagnostic items 1 to 30, columns 1 to 4: lesson key, seed, the
// student's letter, the correct letter (row and column 0 unused).
extern std::array<std::array<std::string, 5>, 31> gDiagTestItems;

// Unit-test items 1 to 30, columns 1 to 6: lesson key, seed, correct letter,
// chosen letter, description, problem number (row and column 0 unused).
constexpr int kChapterTestItems = 30;
extern std::array<std::array<std::string, 7>, kChapterTestItems + 1> gChapterTestItems;

// --- answer-box settings that every screen header resets
extern int gAnswerParamsSet;
extern int gChoiceEFontSize;
extern std::string gChoiceEText;
extern int gChoiceCount;
extern int gPracticeNoCount;

// The shared control reference through which a lesson draws into a control
// (a comment box, say), or nothing.
extern plat::PictureBox* gCtrl;

namespace run {

// Every way of leaving a test clears these nine together.
void ClearTestState();

}  // namespace run
