/*
 * Runs a lesson. LessonFrame::Run waits for the lesson window, seeds the random numbers between
 * its two entry steps and sets the lesson mode. It then takes one path by that mode: concept
 * screens, one problem or one explanation; on any other mode it ends the program. Leaving the
 * lesson always goes through LeaveLesson or a throw of run::LessonLeave. Two local types carry
 * jumps within a call: EndOfExplanationJump from a pause to the end of the explanation, and
 * ScreenJump from one concept screen to another. Pause, WaitForStudent and WaitForChoice read and
 * reset the global navigation and leave flags that the window's buttons set. Lessons register
 * through AddLesson into a static list that DeclaredLessons gives out.
 */
#include "lessons/common/lesson_frame.h"

#include <filesystem>

#include "lessons/common/lesson_colors.h"
#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "output/headings.h"
#include "output/legacy_plot.h"
#include "output/movers.h"
#include "output/textgrid.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "runner/answer_boxes.h"
#include "runner/answer_check.h"
#include "runner/dispatch.h"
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

// A screen that hands over to another screen of the same call.
struct ScreenJump {
    // The 1-based number of the screen to show next. GoToScreen checks that it is in range before
    // throwing.
    int screen;
};

void SetAnswerLayout(const AnswerLayout& l) {
    // Passes the layout's fields to picAnswerSetParameters in its parameter order.
    picAnswerSetParameters(l.arrangement, l.row, l.col1, l.col2, l.col3, l.width, l.height, l.gap,
                           l.fontName, l.fontSize, l.yOffset);
}

// The practice choice left in gLessonMode by the result window.
[[noreturn]] void PracticeDispatch() {
    // Every case clicks a navigation button and then leaves through LeaveLesson, which throws.
    // Mode 1 also sets the repeat flag, mode 3 sets the explain flag, and mode 5 uses cmdNavigate
    // rather than picNav.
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

// The modes for which Run takes the problem path.
bool IsProblemMode(int mode) {
    return mode == 1 || mode == 2 || mode == 6 || mode == 7 || mode == 10 || mode == 11 ||
           mode == 13;
}

// The modes for which Run takes the explanation path. Mode 9 joins them there only when a lesson
// has no concept screens.
bool IsExplanationMode(int mode) {
    return mode == 3 || mode == 4 || mode == 8 || mode == 12;
}

}  // namespace

// --- the steps

frmPR& Window() {
    return run::LessonWindow();
}

void NewScreen() {
    Header(gLessonTitle);
}

void PlaceCursor(double row, double col) {
    Locate(row, col);
}

void Pause() {
    // Concept screens in mode 9 only wait. The navigation flags are neither cleared nor acted on,
    // so EndOfExplanationJump never comes from this mode.
    if (gLessonMode == 9) {
        ShowNavigationButtons();
        WaitForStudent();
        return;
    }
    // The flags are cleared before the wait, so only a button pressed during this pause takes
    // effect.
    gNavBeginExample = 0;
    gNavBeginExplanation = 0;
    gNavBeginTestExplanation = 0;
    gNavEndExample = 0;
    gNavEndExplanation = 0;
    gNavEndTestExplanation = 0;
    ShowNavigationButtons();
    WaitForStudent();
    // The begin checks come first. GoToExamples, GoToPractice and the throw all leave, so at most
    // one of these branches ever acts.
    if (gNavBeginExample) {
        gRepeatExample = 1;
        GoToExamples();
    }
    if (gNavBeginExplanation) {
        gExplainPractice = 1;
        GoToPractice();
    }
    if (gNavBeginTestExplanation) {
        // The same test explanation again from its start; this return
        // leaves the shared control reference as it is.
        gRestartLesson = 1;
        throw run::LessonLeave{};
    }
    // SolutionSection catches this jump and still runs EndOfExplanation, so an END button skips
    // only the rest of the explanation.
    if (gNavEndExample || gNavEndExplanation || gNavEndTestExplanation)
        throw EndOfExplanationJump{};
}

void WaitForStudent() {
    gContinue = 0;
    // Only the reason symbol sets the request, so each wait looks at clicks
    // on it made while it waits.
    gExplainRequested = 0;
    gWaitStartTime = plat::SecondsSinceMidnight();
    // A leave asked for while the lesson was busy (Esc during an animation)
    // ends the wait at once: the lesson leaves at its next wait.
    plat::WaitUntil(
        [] {
            return gContinue != 0 || gExplainRequested != 0 || gReturnToMenu == 1 ||
                   gRestartLesson == 1;
        },
        -1, "Pause");
    // The leave flags are looked at only after the wait. LeaveLesson throws, so nothing after a
    // pause runs once a leave is asked for.
    if (gReturnToMenu == 1 || gRestartLesson == 1) LeaveLesson();
}

// Unlike WaitForStudent, this clears the leave flags before waiting, so a leave asked for earlier
// does not end the wait.
int WaitForChoice() {
    gOptionChoice = 0;
    gRestartLesson = 0;
    gReturnToMenu = 0;
    plat::WaitUntil([] { return gOptionChoice != 0 || gRestartLesson != 0 || gReturnToMenu != 0; },
                    -1, "Choice");
    // A leave outweighs a choice. If a choice and Return to Menu are both set when the wait ends,
    // the result is 0.
    return gReturnToMenu != 0 || gRestartLesson != 0 ? 0 : gOptionChoice;
}

void PrepareAnswerBoxes(int count, const AnswerLayout& layout) {
    gChoiceCount = count;
    SetAnswerLayout(layout);
    picAnswerPrepare();
}

int AskQuestion(Question q) {
    // An arrangement of 0 keeps the current answer layout, and a boxEFontSize of 0 keeps the
    // current font size of box E.
    if (q.layout.arrangement != 0) SetAnswerLayout(q.layout);
    if (q.boxEFontSize != 0) gChoiceEFontSize = q.boxEFontSize;
    if (!q.boxesFilled) {
        Locate(q.row, 1);
        picAnswerShowChoices(q.choiceMode, q.choices, q.order, q.correctChoice);
    }
    // In a test review, the question is only shown and 0 is returned without waiting for an
    // answer. Mode 12 skips the review display for questions marked as shown only in the review
    // explanation.
    if (gLessonTestReviewNum > 0 || gChapterTestReviewNum > 0) {
        if (q.onlyShownInReviewExplanation && gLessonMode == 12) return 0;
        run::ShowTestProbReview();
        return 0;
    }
    // The cursor is placed six rows below the question row before waiting, so a question at row 10
    // leaves it at row 16.
    Locate(q.row + 6, 1);
    const int chosen = WaitForAnswer(q.choiceMode);
    // A leave asked for during the wait ends the lesson before the answer is checked.
    if (gReturnToMenu == 1 || gRestartLesson == 1) LeaveLesson();
    CheckAnswer(chosen, q.correctChoice, q.order);
    return chosen;
}

void OfferOptions() {
    ShowProblemOptions();
}

void AnotherExample() {
    // A Yes goes to the examples, which leaves the lesson. Any other answer goes on to
    // GoToPractice.
    const int answer = plat::MsgBox("Would you like to see another example?", plat::kYesNo, "");
    if (answer == plat::kYes) GoToExamples();
    GoToPractice();
}

Order ShuffleOrder(int n, int k) {
    Order order{};
    RandomOrder(n, k, order);
    return order;
}

void MoveBlock(const Block& b) {
    // A non-negative distance is passed on as it is. A negative one becomes a positive distance in
    // the opposite direction, so kUp with -3 becomes kDown with 3. Any other direction ends the
    // program.
    if (b.dist >= 0) {
        Anim(b.row, b.col, b.width, b.height, b.dir, b.dist, b.speed, b.erase);
        return;
    }
    double opposite = 0;
    if (b.dir == kUp)
        opposite = kDown;
    else if (b.dir == kDown)
        opposite = kUp;
    else if (b.dir == kLeft)
        opposite = kRight;
    else if (b.dir == kRight)
        opposite = kLeft;
    else
        plat::EndProgram();
    Anim(b.row, b.col, b.width, b.height, opposite, -b.dist, b.speed, b.erase);
}

void MoveRowsUp(double row, double height, double dist, double speed) {
    // The block spans the full 40 columns from column 1 and is erased as it moves.
    MoveBlock({.row = row,
               .col = 1,
               .width = 40,
               .height = height,
               .dir = kUp,
               .dist = dist,
               .speed = speed,
               .erase = 1});
}

void WipeToRow(double k) {
    // The wipe runs upward from whole row r by r - k rows. For example, r = 15 and k = 8 wipe 7
    // rows, ending at row k.
    const int r = NextWholeRow();
    WipeAndEraseWithLine("U", float(r), float(r - k), 75);
}

void WipeToRowAndLocate(double k) {
    WipeToRow(k);
    Locate(k, 1);
}

void ShowClosingBox(double row) {
    // Comment box 2; the text printed once, in blue.
    picCommentBoxWithNiceHeadingPrepare(2, kLightCyan, "This concludes this lesson.", float(row),
                                        -1, "Arial", 0, 0, 16, plat::kBlue, plat::kWhite, 0, 6, 6,
                                        3);
    picCommentBoxWithNiceHeadingShow(2);
}

void LeaveLesson() {
    // Control is released before the throw, so no leave path keeps it.
    ReleaseCtrl();
    throw run::LessonLeave{};
}

void GoToExamples() {
    // Button 2 of picNav is the examples button; GoToPractice below clicks button 3.
    Window().picNav_Click(2);
    LeaveLesson();
}

void GoToPractice() {
    Window().picNav_Click(3);
    LeaveLesson();
}

void TitleLine(const std::string& title) {
    Locate(3, 1);
    isPrint(title);
    // Row 3 is inverted from column 1 over as many columns as the title has characters: 27 for
    // "Printing a shadowed heading".
    isDrawBoxInverse(3, 1, 3, double(title.size()));
}

// --- the frame

std::string LessonInfo::Key() const {
    // Uses key, or title when key is empty, passed through run::UpperKey.
    return run::UpperKey(key.empty() ? title : key);
}

// A screen's own next number wins when it is set. Otherwise screens follow in order until the
// last, after which 0 ends the loop; three screens without next values run 1, 2, 3, then 0.
int LessonFrame::ScreenAfter(int s) const {
    const auto& screens = Info().screens;
    if (s >= 1 && size_t(s) <= screens.size() && screens[size_t(s - 1)].next != 0)
        return screens[size_t(s - 1)].next;
    return s < ScreenCount() ? s + 1 : 0;
}

void LessonFrame::Run() {
    // Nothing runs until the lesson window says it is ready.
    plat::WaitUntil([] { return gLessonWindowReady != 0; }, -1, "WindowReady");
    gPi = 3.14159265359;
    gLessonTitle = Info().Caption();
    // OwnMenuPasses loops forever, so a lesson with its own menu leaves Run only by a throw from
    // OwnMenu, and the steps after it never run for that lesson.
    if (Info().ownMenu) OwnMenuPasses();
    EntryBeforeSeed();
    plat::RandomSeedFromClock();
    EntryAfterSeed();
    SetupLessonMode();
    // A mode 9 lesson without concept screens falls through to the last test and shows its
    // explanation instead.
    if (gLessonMode == 9 && !Info().noConceptScreens)
        ConceptScreens();
    else if (IsProblemMode(gLessonMode))
        Info().conceptOnly ? EndOfProblem() : ProblemSection();
    else if (IsExplanationMode(gLessonMode) || gLessonMode == 9)
        Info().conceptOnly ? EndOfExplanation() : SolutionSection();
    else
        plat::EndProgram();
}

void LessonFrame::OwnMenuPasses() {
    for (;;) {
        // Each pass through the lesson's own menu starts again in mode 9.
        gLessonMode = 9;
        OwnMenu();
    }
}

void LessonFrame::ConceptScreens() {
    gScreenCount = ScreenCount();
    // The starting screen must already be in gScreen and lie within the screen count.
    plat::Check(gScreen >= 1 && gScreen <= gScreenCount);
    // The loop runs until ScreenAfter gives 0. A ScreenJump thrown during a screen replaces the
    // next number, and NewScreen clears the window before each screen.
    for (int s = gScreen; s != 0;) {
        gScreen = s;
        NewScreen();
        try {
            ShowScreen(s);
            s = ScreenAfter(s);
        } catch (const ScreenJump& jump) {
            s = jump.screen;
        }
    }
    AfterLastScreen();
}

void LessonFrame::AfterLastScreen() {
    // A concept-only lesson leaves here; any other lesson goes on to its examples. Both calls
    // leave the lesson.
    if (Info().conceptOnly) LeaveLesson();
    GoToExamples();
}

void LessonFrame::GoToScreen(int s) {
    plat::Check(s >= 1 && s <= ScreenCount());
    throw ScreenJump{s};
}

void LessonFrame::ChooseFromMenu(std::initializer_list<MenuChoice> choices,
                                 const std::function<void()>& onChosen) {
    const int chosen = WaitForChoice();
    // Choice boxes 1 to n of picTrigFunctions are hidden before anything else happens, including a
    // leave.
    for (int i = 1; i <= int(choices.size()); ++i)
        plat::SetVisible(Window().picTrigFunctions[size_t(i)], false);
    if (gReturnToMenu == 1 || gRestartLesson == 1) LeaveLesson();
    // The check comes after the leave test, because WaitForChoice gives 0 on a leave.
    plat::Check(chosen >= 1 && chosen <= int(choices.size()));
    if (Info().menuResetsFigureBox) {
        plat::Canvas& box = Window().picGraph2D[1]->C();
        box.SetDrawWidth(1);
        box.SetFillStyle(plat::FillStyle::Transparent);
        box.SetForeColor(plat::kBlack);
    }
    if (onChosen) onChosen();
    // The choice is 1-based, so choice 2 reads begin()[1].
    const MenuChoice& choice = choices.begin()[chosen - 1];
    // No case needs a break. GoToScreen throws ScreenJump, which only ConceptScreens catches, and
    // the other two leave the lesson. EndProgram runs only for a kind that matches no case.
    switch (choice.kind) {
        case MenuChoice::kScreen:
            GoToScreen(choice.screen);
        case MenuChoice::kExamples:
            GoToExamples();
        case MenuChoice::kLeave:
            LeaveLesson();
    }
    plat::EndProgram();
}

// A lesson without problems never reaches a problem mode.
Question LessonFrame::Problem() {
    plat::EndProgram();
}

void LessonFrame::Explanation() {
    plat::EndProgram();
}

void LessonFrame::OwnMenu() {
    plat::EndProgram();
}

void LessonFrame::ProblemSection() {
    NewScreen();
    ShowProblemHeading(Info().problemBannerOffset);
    // The chosen answer is not used here; EndOfProblem decides what follows.
    AskQuestion(Problem());
    EndOfProblem();
}

void LessonFrame::SolutionSection() {
    NewScreen();
    ShowProblemHeading(Info().explanationBannerOffset);
    try {
        Explanation();
    } catch (const EndOfExplanationJump&) {
    }
    EndOfExplanation();
}

// The test paths return with gRestartLesson = 1 and leave the shared control
// reference as it is.
void LessonFrame::EndOfProblem() {
    // Chapter and diagnostic tests return normally with the restart flag set, and do nothing more.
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
    // Outside the tests, a problem always ends in PracticeDispatch, which leaves the lesson.
    PracticeDispatch();
}

void LessonFrame::EndOfExplanation() {
    // Mode 3 offers the options and then leaves through PracticeDispatch. Mode 4 never falls into
    // mode 8, because AnotherExample always leaves.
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
            // Clearing the review numbers means the next AskQuestion no longer takes the review
            // path.
            gChapterTestReviewNum = 0;
            gChapterTestReviewExplain = 0;
            gRestartLesson = 1;
            return;
        default:
            plat::EndProgram();
    }
}

// --- registration

namespace {

std::vector<DeclaredLesson>& Declared() {
    // A function-local static is built on first use, so lessons registered from other files'
    // static initializers find the list ready, whatever order those files are initialized in.
    static std::vector<DeclaredLesson> lessons;
    return lessons;
}

// The folder below lessons/ of a source file: ".../lessons/unit1/x.cpp"
// gives "unit1".
std::string LessonFolder(const std::string& file) {
    // Takes the name of the file's parent folder. A bare file name with no folder gives an empty
    // string.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    return folder.filename().string();
}

}  // namespace

bool AddLesson(const LessonInfo& info, std::function<void()> run, std::source_location where) {
    // Each call adds one entry, so declaring the same lesson twice lists it twice. The result is
    // always true.
    Declared().push_back({info, LessonFolder(where.file_name()), std::move(run)});
    return true;
}

const std::vector<DeclaredLesson>& DeclaredLessons() {
    return Declared();
}

}  // namespace les
