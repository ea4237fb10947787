#pragma once
// The frame every lesson procedure is written on: the entry steps, the jump
// on the lesson mode, the concept screens, the problem and solution sections
// and the local steps the lessons call (NewScreen, PlaceCursor, Pause,
// WaitForStudent, WaitForChoice, AnotherExample, MoveBlock, LeaveLesson, ...).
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
    void AskQuestion();
    void EndOfProblem();
    void EndOfExplanation();
    void AnotherExample();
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
    int n = 5;
    int k = 5;
    double blockRow = 0, blockCol = 0, blockWidth = 0, blockHeight = 0;
    double blockDir = 0, blockDist = 0, blockSpeed = 0, blockErase = 0;
    std::array<std::string, 31> lessonStrings{};
    std::array<double, 31> lessonNumbers{};
};

// The lesson procedure of a frame lesson: a fresh object per call.
template <class Lesson>
void RunLessonCall() {
    Lesson lesson;
    lesson.Run();
}

}  // namespace les
