#pragma once
// Asking and judging a multiple-choice question: the choices shuffled into
// the answer boxes, the wait for a click, and the judgement: a practice
// answer is counted and judged at once in the result window; a test answer
// is kept as a pair of letters and the test moves on.
#include <array>
#include <span>
#include <string>

// Lesson-test problems 1..5, columns 1 the correct letter, 2 the chosen one.
extern std::array<std::array<std::string, 3>, 6> gLessonTestAnswers;

// Fills order(1..5) and the boxes: four boxes for |choiceMode| 1, five
// otherwise; choiceMode >= 0 shuffles boxes 1..4 (1..5 for mode 3), from the
// problem's own random stream; box E of mode 2 reads "None of the above".
// The choices and the order are indexed from 1; `correct` is not used.
void picAnswerShowChoices(int choiceMode, std::span<const std::string> choices,
                          std::span<double> order, int correct);
void picAnswerShowChoices(int choiceMode, std::span<const std::string> choices,
                          std::span<int> order, int correct);

// out(1..k) become k distinct numbers of 1..n in random order (k draws).
void RandomOrder(int n, int k, std::span<double> out);
void RandomOrder(int n, int k, std::span<int> out);

// Waits for a click on an answer box; returns it (1..5), or 0 when the
// student left the problem (gRestartLesson or gReturnToMenu set).
int WaitForAnswer(int choiceMode);

// Right when order(chosen) = correct. Practice: counted (unless the same
// problem is posed again) and shown in the result window, whose choice lands
// in gLessonMode; a test: the letters stored and the test moved on, with the
// test record saved after its last problem.
void CheckAnswer(int chosen, int correct, std::span<const double> order);
void CheckAnswer(int chosen, int correct, std::span<const int> order);

// The result window with its choices only (after a worked explanation).
void ShowProblemOptions();

// Asks for a letter A to the |n|-th letter by keyboard until one is given;
// returns its number (A = 1).
int InputLetter(int n);

namespace run {

// The letter of box i (1..5).
std::string AnswerLetter(int box);

// Tests: the lesson-test answers cleared.
void ResetAnswerCheck();

}  // namespace run
