#pragma once
// The frame every lesson is written on. One call of a lesson waits for the
// lesson window, turns the chosen section into a lesson mode and runs what
// the mode names (the concept screens, a problem or a worked explanation),
// then leaves; the runner calls it again for the next screen, problem or
// section. The steps a lesson calls (Pause, AskQuestion, MoveBlock, ...) take
// what they need as values and keep nothing between calls.
//
// A lesson is one file: the prelude (the frame, the output engine, the
// special characters and colours by their one name), its own problem header,
// one class in its own namespace, declared once at its top, with its screens,
// problem and explanation as members, and one line that registers it:
//
//   #include "lessons/common/prelude.h"
//   #include "lessons/unit1/types_of_angles_problems.h"
//
//   namespace les::types_of_angles {
//   namespace {
//
//   class TypesOfAngles : public Lesson<TypesOfAngles> {
//     public:
//       static Declaration Declare() {
//           return {.title = "Types of Angles",
//                   .screens = {&TypesOfAngles::Screen1, &TypesOfAngles::Screen2}};
//       }
//
//     protected:
//       Question Problem() override {
//           ...  // the problem drawn from plat::RandomNext, its figure and text
//           return {.row = 10, .choiceMode = 2, .choices = p.choices,
//                   .correctChoice = p.correctChoice,
//                   .layout = {.arrangement = 2, .row = 14, .col1 = 1, .col2 = 21,
//                              .width = 16, .height = 50, .gap = 27}};
//       }
//       void Explanation() override { ... }
//
//     private:
//       void Screen1() {
//           PlaceCursor(3, 1);
//           WordWrap38("Two rays with a common endpoint form an " + kAngle + ".");
//           Pause();
//       }
//       void Screen2() { ... }
//   };
//   const bool registered = RegisterLesson<TypesOfAngles>();
//
//   }  // namespace
//   }  // namespace les::types_of_angles
//
// The question carries its answer boxes' layout; a lesson that fills the
// boxes itself lays them out with PrepareAnswerBoxes. The dispatch key is
// the title in upper case, and the window's caption the title itself, unless
// the declaration gives them; a concept-only lesson has no problems (its
// problem and explanation modes end at once, as the runner never asks for
// them). A lesson with a menu of its own (`.ownMenu = true`) has neither
// sections nor a screen list: the frame runs its OwnMenu() again and again
// until it leaves.
#include <functional>
#include <initializer_list>
#include <source_location>
#include <string>
#include <vector>

#include "lessons/common/question.h"

class frmPR;

namespace les {

// --- the steps

// A block of text cells that MoveBlock moves, as Anim takes it.
constexpr double kUp = 1, kDown = 2, kLeft = 3, kRight = 4;
struct Block {
    double row = 0, col = 0, width = 0, height = 0;
    double dir = kUp;
    double dist = 0;  // in cells; negative moves the opposite way
    double speed = 0;
    double erase = 0;
};

frmPR& Window();
// Header with the lesson's title: a cleared panel, caption and screen counter.
void NewScreen();
void PlaceCursor(double row, double col);
// Waits for the student between steps; in examples and explanations the
// BEGIN and END buttons act from here (a new call, or the end of the
// explanation).
void Pause();
// Waits for CONTINUE, a click on the panel or on the reason symbol, or a
// leave; a click on the symbol before the wait began does not count.
void WaitForStudent();
// Waits for a click on a choice box (a click on the panel does not end it),
// or a leave; gives the box clicked, 0 after a leave request.
int WaitForChoice();
// Lays out the answer boxes, then clears, letters and shows boxes 1 to
// `count`, for a lesson that fills them itself.
void PrepareAnswerBoxes(int count, const AnswerLayout& layout);
// Lays out the question's answer boxes by its layout (when it has one),
// shows them and waits for the student's click, which is judged; gives the
// box clicked. Under a test review it shows the review window instead and
// gives 0 (in the explanation of a reviewed unit-test item, for a question
// marked so, only the boxes).
int AskQuestion(Question question);
// The result window with its choices only (after an explanation).
void OfferOptions();
// "Would you like to see another example?": Yes another, No practice.
[[noreturn]] void AnotherExample();
// Entries 1 to k become k distinct numbers of 1 to n in random order.
Order ShuffleOrder(int n, int k);
void MoveBlock(const Block& block);
// Whole rows (all 40 columns) from `row` move up `dist` rows at `speed`,
// clearing what they pass over.
void MoveRowsUp(double row, double height, double dist, double speed);
// The text wipe of units 7 and 8: a line sweeps the text between row `k`
// and the row where the next text would start away upwards and clears row
// k; what lies above row k and the boxes over the panel stay.
void WipeToRow(double k);
// WipeToRow, then printing goes on at row k, column 1.
void WipeToRowAndLocate(double k);
// The light-cyan box "This concludes this lesson." centred across the
// panel with its top on `row`, where a concept-only lesson ends. The row is
// the lesson's: each places it after its own last text.
void ShowClosingBox(double row);
[[noreturn]] void LeaveLesson();
[[noreturn]] void GoToExamples();
[[noreturn]] void GoToPractice();
// The title line of a screen: the title on row 3 from column 1, inverted
// over exactly its own columns.
void TitleLine(const std::string& title);

// --- the frame

// What a box of a menu screen leads to.
struct MenuChoice {
    enum Kind { kScreen, kExamples, kLeave };
    Kind kind = kLeave;
    int screen = 0;
};
constexpr MenuChoice ChooseScreen(int screen) {
    return {MenuChoice::kScreen, screen};
}
constexpr MenuChoice kChooseExamples{MenuChoice::kExamples, 0};
constexpr MenuChoice kChooseLeave{MenuChoice::kLeave, 0};

class LessonFrame;

// One concept screen: a member function of the lesson class, and the screen
// that follows it (0: the next one in the list).
struct Screen {
    template <class L>
    Screen(void (L::*screen)(), int after = 0)
        : show([screen](LessonFrame& lesson) { (static_cast<L&>(lesson).*screen)(); }),
          next(after) {}
    std::function<void(LessonFrame&)> show;
    int next;
};

// What a lesson declares of itself, once, at the top of its class.
struct LessonInfo {
    std::string title{};    // as the menu row reads it
    std::string caption{};  // the window's caption when it differs from the title
    std::string key{};      // the dispatch key; the upper-cased title when empty
    bool conceptOnly = false;
    // Rows by which the problem banner moves on the problem screen and on the
    // explanation screen (a few lessons draw it a little higher).
    double problemBannerOffset = 0;
    double explanationBannerOffset = 0;
    // After a menu choice, figure box 1 gets pen width 1, no fill and a black
    // pen (the lessons of units 7 and 8 draw their topic screens from there).
    bool menuResetsFigureBox = false;
    // A lesson with a menu of its own instead of sections and screens (the
    // documentation lesson): the generator is not reseeded, SetupLessonMode
    // is not called, gSection, gScreen and gScreenCount stay as the runner
    // and the previous lesson left them; every pass of the menu runs in
    // lesson mode 9, so that every pause is a concept-screen pause.
    bool ownMenu = false;
    // A problem bank without concept screens: the concept mode runs the
    // explanation section like the explanation modes.
    bool noConceptScreens = false;
    std::vector<Screen> screens{};  // the concept screens in order

    std::string Key() const;
    // gLessonTitle: the caption, or the title when there is none.
    const std::string& Caption() const { return caption.empty() ? title : caption; }
};

class LessonFrame {
  public:
    virtual ~LessonFrame() = default;
    // One call of the lesson: entry, SetupLessonMode, the section of the
    // mode. Leaving throws run::LessonLeave, which the dispatcher catches.
    void Run();

  protected:
    // The lesson's own work before and after the clock seeding.
    virtual void EntryBeforeSeed() {}
    virtual void EntryAfterSeed() {}
    // After the last concept screen: the examples, or for a concept-only
    // lesson the main menu.
    virtual void AfterLastScreen();
    // The problem of the mode: the problem drawn from the seeded generator,
    // its figure and text; gives the question with its answer-box layout.
    virtual Question Problem();
    // The worked explanation of the same problem, with Pause steps.
    virtual void Explanation();
    // One pass of an own-menu lesson: shows the menu and runs what is
    // chosen; it returns to be shown again and leaves with LeaveLesson.
    virtual void OwnMenu();

    // Runs screen s next (from its start), leaving the screen that calls it.
    [[noreturn]] void GoToScreen(int s);
    // The menu step of a menu screen: waits for a click on one of the
    // choice boxes, hides them, leaves on Return to Menu or a restart, resets
    // figure box 1 when the lesson declares it, runs `onChosen`, then does
    // what the chosen box leads to. A choice outside the table ends the
    // program.
    [[noreturn]] void ChooseFromMenu(std::initializer_list<MenuChoice> choices,
                                     const std::function<void()>& onChosen = {});

    // What the declaration gives the frame.
    virtual const LessonInfo& Info() const = 0;
    virtual int ScreenCount() const { return int(Info().screens.size()); }
    virtual void ShowScreen(int s) { Info().screens[size_t(s - 1)].show(*this); }
    // The screen that follows screen s when it ends; 0 after the last.
    virtual int ScreenAfter(int s) const;

  private:
    [[noreturn]] void OwnMenuPasses();
    void ConceptScreens();
    void ProblemSection();
    void SolutionSection();
    void EndOfProblem();
    void EndOfExplanation();
};

// A lesson class on the frame: its screens are its own member functions.
template <class L>
class Lesson : public LessonFrame {
  public:
    using Declaration = LessonInfo;
    static const LessonInfo& Declared() {
        static const LessonInfo declared = L::Declare();
        return declared;
    }

  protected:
    const LessonInfo& Info() const final { return Declared(); }
};

// --- registration

// A lesson as the runner is given it.
struct DeclaredLesson {
    LessonInfo info;
    std::string folder;  // the lesson's folder below lessons/ ("unit1")
    std::function<void()> run;
};

// Adds a lesson to the list that les::RegisterLessons hands to the runner.
bool AddLesson(const LessonInfo& info, std::function<void()> run, std::source_location where);
const std::vector<DeclaredLesson>& DeclaredLessons();

template <class L>
bool RegisterLesson(std::source_location where = std::source_location::current()) {
    // A fresh object per call, so that nothing of one call reaches the next.
    return AddLesson(
        L::Declared(), [] { L().Run(); }, where);
}

}  // namespace les
