#pragma once
// The problems of Review Problems and Examples, on the facts that hold for
// the quadrilaterals of unit 4: which of three listed facts we know to be
// true of a named figure, or which name most completely describes a figure
// of which one to four facts are listed. The table of facts, the generator
// (a plain function of the problem's random stream, so that a problem and
// its explanation match for one seed) and the reasons of the explanations.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"

namespace les::review_problems {

// Entry 0 stays empty. 1 to 14: the letters of the facts that hold and that
// do not hold for each figure (9 and 10: the trapezoid's two candidate
// parallel pairs and its untrue facts; 11 to 14: the isosceles trapezoid with
// the bases ab and cd, then ad and bc); 15 to 21: the seven sets of facts
// that prove a parallelogram; 22 to 34: the statements of facts A to M; 35 to
// 40: the figure names.
using QuadFacts = std::array<std::string, 41>;
QuadFacts FillQuadFacts();

enum Figure { kParallelogram = 1, kRectangle, kRhombus, kSquare, kTrapezoid, kIsoscelesTrapezoid };

// The statement of fact A to M; another letter ends the program.
const std::string& Statement(const QuadFacts& facts, char letter);
// The name of figure 1 to 6 ("parallelogram" ... "isosceles trapezoid").
const std::string& FigureName(const QuadFacts& facts, int figure);

// Entries 1 to k become k distinct numbers of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using FactShuffle = std::function<Order(int n, int k)>;

struct PickedFact {
    char letter = 0;
    bool holds = false;
};

struct ReviewProblem {
    int kindDraw = 0;  // 0 to 5 true-facts problems, 6 to 10 figure-name problems
    bool trueFacts = false;
    int figure = 0;  // Figure
    std::string trueLetters, falseLetters;
    int trueCount = 0, falseCount = 0;
    std::array<PickedFact, 5> picked{};    // 1 to 4; the true facts first
    std::array<int, 5> listed{};           // the picked fact at list position 1 to 4; 0 none
    int criterion = 0;                     // figure names: the parallelogram criterion 1 to 7
    int rectangleVariant = 0;              // figure names: how a rectangle or square is given
    int parallelPair = 0;                  // figure names: 1 fact A, 2 fact B for a trapezoid
    std::string figureName;                // true facts: the figure as the question names it
    std::array<std::string, 6> choices{};  // 1 to 5
    int correctChoice = 0;
    int choiceMode = 0;

    // The picked fact shown at list position i (1 to 4); the position must
    // list one.
    const PickedFact& Listed(int i) const;
};

ReviewProblem MakeReviewProblem(const QuadFacts& facts, const RandomSource& random,
                                const FactShuffle& shuffle);

// Whether the fact listed at position i (1 to 3) of a true-facts problem
// holds, as the right answer says.
bool ListedFactHolds(const ReviewProblem& p, int i);
// The lines that follow "Fact i is [NOT ]true for" in the explanation of a
// true-facts problem.
std::vector<std::string> Reason(const ReviewProblem& p, int i);

// One step of a figure-name explanation: a line printed as it stands, if
// any, then a sentence word-wrapped at column 38.
struct Sentence {
    std::string line;
    std::string text;
};
std::vector<Sentence> FigureNameSentences(const QuadFacts& facts, const ReviewProblem& p);

}  // namespace les::review_problems
