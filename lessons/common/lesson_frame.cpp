#include "lessons/common/lesson_frame.h"

#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "output/legacy_plot.h"
#include "output/textgrid.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/frm_pr.h"
#include "runner/frm_test_results.h"
#include "runner/header.h"
#include "runner/lesson_leave.h"
#include "runner/lesson_mode.h"
#include "runner/runner_state.h"

namespace les {
namespace {

// The END buttons jump from any pause of an explanation to its end.
struct EndOfExplanationJump {};

}  // namespace

frmPR& LessonFrame::Window() {
    return run::LessonWindow();
}

void LessonFrame::Run() {
    plat::WaitUntil([] { return gLessonWindowReady != 0; }, -1, "WindowReady");
    n = 5;
    k = 5;
    gPi = 3.14159265359;
    gLessonTitle = Title();
    EntryBeforeSeed();
    plat::RandomSeedFromClock();
    EntryAfterSeed();
    SetupLessonMode();
    switch (gLessonMode) {
        case 1:
        case 2:
        case 6:
        case 7:
        case 10:
        case 11:
        case 13:
            if (ConceptOnly())
                EndOfProblem();
            else
                ProblemSection();
            break;
        case 3:
        case 4:
        case 8:
        case 12:
            if (ConceptOnly())
                EndOfExplanation();
            else
                SolutionSection();
            break;
        case 9:
            ConceptScreens();
            break;
        default:
            plat::EndProgram();
    }
}

void LessonFrame::ConceptScreens() {
    gScreenCount = ScreenCount();
    plat::Check(gScreen >= 1 && gScreen <= gScreenCount);
    for (int s = gScreen; s <= gScreenCount; ++s) {
        gScreen = s;
        NewScreen();
        Screen(s);
    }
    AfterLastScreen();
}

void LessonFrame::AfterLastScreen() {
    Window().picNav_Click(2);
    LeaveLesson();
}

// A lesson without problems never reaches a problem mode.
void LessonFrame::Problem() {
    plat::EndProgram();
}

void LessonFrame::Explanation() {
    plat::EndProgram();
}

void LessonFrame::ProblemSection() {
    NewScreen();
    ShowProblemHeading(ProblemBannerOffset());
    Problem();
    if (answerBoxesFilled)
        AskFilledQuestion();
    else
        AskQuestion();
    EndOfProblem();
}

void LessonFrame::SolutionSection() {
    NewScreen();
    ShowProblemHeading(ExplanationBannerOffset());
    try {
        Explanation();
    } catch (const EndOfExplanationJump&) {
    }
    EndOfExplanation();
}

void LessonFrame::NewScreen() {
    Header(gLessonTitle);
}

void LessonFrame::PlaceCursor() {
    Locate(row, col);
}

void LessonFrame::Pause() {
    if (gLessonMode == 9) {
        ShowNavigationButtons();
        WaitForStudent();
        return;
    }
    gNavBeginExample = 0;
    gNavBeginExplanation = 0;
    gNavBeginTestExplanation = 0;
    gNavEndExample = 0;
    gNavEndExplanation = 0;
    gNavEndTestExplanation = 0;
    ShowNavigationButtons();
    WaitForStudent();
    if (gNavBeginExample) {
        gRepeatExample = 1;
        Window().picNav_Click(2);
        LeaveLesson();
    }
    if (gNavBeginExplanation) {
        gExplainPractice = 1;
        Window().picNav_Click(3);
        LeaveLesson();
    }
    if (gNavBeginTestExplanation) {
        // The same test explanation again from its start; this return
        // leaves the shared control reference as it is.
        gRestartLesson = 1;
        throw run::LessonLeave{};
    }
    if (gNavEndExample || gNavEndExplanation || gNavEndTestExplanation)
        throw EndOfExplanationJump{};
}

void LessonFrame::WaitForStudent() {
    gContinue = 0;
    gWaitStartTime = plat::SecondsSinceMidnight();
    // A leave asked for while the lesson was busy (Esc during an animation)
    // ends the wait at once: the lesson leaves at its next wait.
    plat::WaitUntil([] { return gContinue != 0 || gReturnToMenu == 1 || gRestartLesson == 1; }, -1,
                    "Pause");
    if (gReturnToMenu == 1 || gRestartLesson == 1) LeaveLesson();
}

void LessonFrame::WaitForChoice() {
    gOptionChoice = 0;
    gRestartLesson = 0;
    gReturnToMenu = 0;
    plat::WaitUntil([] { return gOptionChoice != 0 || gRestartLesson != 0 || gReturnToMenu != 0; },
                    -1, "Choice");
}

void LessonFrame::AskQuestion() {
    Locate(row, 1);
    picAnswerShowChoices(choiceMode, choices, order, correctChoice);
    AskFilledQuestion();
}

void LessonFrame::AskFilledQuestion() {
    if (gLessonTestReviewNum > 0 || gChapterTestReviewNum > 0) {
        run::ShowTestProbReview();
        return;
    }
    Locate(row + 6, 1);
    chosen = WaitForAnswer(choiceMode);
    if (gReturnToMenu == 1 || gRestartLesson == 1) LeaveLesson();
    CheckAnswer(chosen, correctChoice, order);
}

// The test paths return with gRestartLesson = 1 and leave the shared control
// reference as it is.
void LessonFrame::EndOfProblem() {
    if (gChapterTestActive == 1 || gDiagTestActive == 1) {
        gRestartLesson = 1;
        return;
    }
    if (gLessonTestActive == 1) {
        // After the fifth answer the results come first, unless the review
        // window asked for the explanation of the problem.
        if (gLessonTestProbNum >= 6 && gLessonTestReviewExplain != 1) run::ShowLessonTestResults();
        gRestartLesson = 1;
        return;
    }
    PracticeDispatch();
}

void LessonFrame::PracticeDispatch() {
    switch (gLessonMode) {
        case 1:
            gRepeatPractice = 1;
            Window().picNav_Click(3);
            break;
        case 3:
            gExplainPractice = 1;
            Window().picNav_Click(3);
            break;
        case 5:
            Window().cmdNavigate_Click(3);
            break;
        default:
            Window().picNav_Click(3);
            break;
    }
    LeaveLesson();
}

void LessonFrame::EndOfExplanation() {
    switch (gLessonMode) {
        case 3:
            OfferOptions();
            PracticeDispatch();
        case 4:
            AnotherExample();
        case 8:
            run::ShowLessonTestResults();
            gRestartLesson = 1;
            return;
        case 12:
            gChapterTestReviewNum = 0;
            gChapterTestReviewExplain = 0;
            gRestartLesson = 1;
            return;
        default:
            plat::EndProgram();
    }
}

void LessonFrame::OfferOptions() {
    ShowProblemOptions();
}

void LessonFrame::ShuffleOrder() {
    RandomOrder(n, k, order);
}

void LessonFrame::AnotherExample() {
    const int answer = plat::MsgBox("Would you like to see another example?", plat::kYesNo, "");
    Window().picNav_Click(answer == plat::kYes ? 2 : 3);
    LeaveLesson();
}

void LessonFrame::MoveBlock() {
    if (blockDist >= 0) {
        Anim(blockRow, blockCol, blockWidth, blockHeight, blockDir, blockDist, blockSpeed,
             blockErase);
        return;
    }
    double opposite = 0;
    if (blockDir == 1)
        opposite = 2;
    else if (blockDir == 2)
        opposite = 1;
    else if (blockDir == 3)
        opposite = 4;
    else if (blockDir == 4)
        opposite = 3;
    else
        plat::EndProgram();
    Anim(blockRow, blockCol, blockWidth, blockHeight, opposite, -blockDist, blockSpeed, blockErase);
}

void LessonFrame::LeaveLesson() {
    ReleaseCtrl();
    throw run::LessonLeave{};
}

}  // namespace les
