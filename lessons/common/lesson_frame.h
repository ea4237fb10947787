#pragma once
// The frame every lesson procedure is written on: the entry steps, the jump
// on the lesson mode, the concept screens, the problem and solution sections
// and the local steps the lessons call (NewScreen, PlaceCursor, Pause,
// WaitForStudent, WaitForChoice, AskQuestion, OfferOptions, AnotherExample,
// ShuffleOrder, MoveBlock, LeaveLesson, ...).
// A lesson derives from LessonFrame, gives its title, its screens, its
// problem and its explanation, and registers a procedure that runs one
// fresh object per call (RunLessonCall), so that the working state of one
// call never survives into the next.
#include <array>
#include <string>

class frmPR;

namespace les {

class LessonFrame {
  public:
    virtual ~LessonFrame() = default;
    // One call of the lesson procedure: entry, SetupLessonMode, the section
    // of the mode. Leaving throws run::LessonLeave, which the dispatcher
    // catches.
    void Run();

  protected:
    // --- what the lesson gives
    virtual std::string Title() const = 0;
    virtual int ScreenCount() const = 0;
    // The lesson's own entry work before and after the clock seeding.
    virtual void EntryBeforeSeed() {}
    virtual void EntryAfterSeed() {}
    // Concept screen s after its NewScreen: prints, draws, pauses.
    virtual void Screen(int s) = 0;
    // After the last screen's last step: a lesson with examples goes on to
    // them (the default); one without examples ends in its own way.
    virtual void AfterLastScreen();
    // The problem of the mode: generator, figure, question, answer boxes.
    virtual void Problem();
    // The worked explanation of the same problem, with Pause steps.
    virtual void Explanation();
    // A lesson of concept screens only: its problem modes go straight to
    // EndOfProblem and its explanation modes to EndOfExplanation.
    virtual bool ConceptOnly() const { return false; }
    // Row offsets of the problem banner on the problem screen and on the
    // explanation screen (a few lessons draw it 0.2 rows higher).
    virtual double ProblemBannerOffset() const { return 0; }
    virtual double ExplanationBannerOffset() const { return 0; }

    // --- the sections
    void ConceptScreens();
    void ProblemSection();
    void SolutionSection();

    // --- the local steps
    void NewScreen();
    void PlaceCursor();
    void Pause();
    void WaitForStudent();
    void WaitForChoice();
    // The question at the anchor row `row`: the choices shown in the answer
    // boxes (picAnswerShowChoices with choiceMode, choices, order and
    // correctChoice), then the review window during a test review, or the
    // wait for a click and its judgement (chosen).
    void AskQuestion();
    // The same from the review step on, for a lesson that prepared and filled
    // the answer boxes itself. ProblemSection takes this entry when the
    // lesson's problem sets answerBoxesFilled.
    void AskFilledQuestion();
    void EndOfProblem();
    void EndOfExplanation();
    // The result window with its choices only (after an explanation).
    void OfferOptions();
    [[noreturn]] void AnotherExample();
    // order(1..k) become k distinct numbers of 1..n in random order.
    void ShuffleOrder();
    void MoveBlock();
    [[noreturn]] void LeaveLesson();

    static frmPR& Window();

    // --- the working state of one call
    double row = 0;
    double col = 0;
    int choiceMode = 0;
    std::array<std::string, 6> choices{};  // 1..5
    std::array<double, 42> order{};
    int correctChoice = 0;
    int chosen = 0;
    // Set by a problem that filled the answer boxes itself.
    bool answerBoxesFilled = false;
    int n = 5;
    int k = 5;
    double blockRow = 0, blockCol = 0, blockWidth = 0, blockHeight = 0;
    double blockDir = 0, blockDist = 0, blockSpeed = 0, blockErase = 0;
    std::array<std::string, 31> lessonStrings{};
    std::array<double, 31> lessonNumbers{};

  private:
    // The practice choice left in gLessonMode by the result window.
    [[noreturn]] void PracticeDispatch();
};

// The lesson procedure of a frame lesson: a fresh object per call.
template <class Lesson>
void RunLessonCall() {
    Lesson lesson;
    lesson.Run();
}

}  // namespace les
