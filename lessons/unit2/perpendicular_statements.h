#pragma once
// The statement problems of Perpendicular Lines: five statements about one
// fixed figure (stored picture 22), four from one set and the odd one from
// the other, with the question "Which of the following is false?" or "...
// true? ". The bank of 60 statements (1 to 30 true of the figure, 31 to 60
// false), the 40 explanations that the worked explanation prints, and the
// map from a statement to its explanation are data; the generator is a
// plain function of the problem's random stream, so that a problem, its
// retry, its review and its explanation match for one seed.
#include <array>
#include <functional>
#include <string>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"

namespace les::perpendicular_lines {

constexpr int kStatementCount = 60;
constexpr int kSetSize = 30;
constexpr int kExplanationCount = 40;

// The figure the statements are about: stored picture 22 at its size.
constexpr int kFigurePicture = 22;
constexpr int kFigureWidth = 514;
constexpr int kFigureHeight = 241;

// Entries 1 to k become k distinct numbers of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using StatementShuffle = std::function<Order(int n, int k)>;

struct StatementProblem {
    int truthSet = 0;  // 1: four true statements and a false one; 2: the reverse
    // Bank numbers (1 to 60) of the statements in boxes 1 to 5.
    std::array<int, 6> statements{};
    int correctChoice = 0;  // the box of the odd statement
    int oddIndex = 0;       // its place (1 to 30) in the other set
};

// One draw for the set, five in the shuffle, one for the box of the odd
// statement, one for the odd statement itself.
StatementProblem MakeStatementProblem(const RandomSource& random, const StatementShuffle& shuffle);

// "Which of the following is false?" or "Which of the following is true? ".
std::string StatementQuestion(int truthSet);

// Statement n (1 to 60) and explanation e (1 to 38); another number is a
// program fault.
const std::string& Statement(int n);
const std::string& StatementExplanation(int e);
// The explanation number of statement n, read from the explanation map.
int ExplanationOf(int n);

// The statement table as written: each statement's truth of the figure and
// its explanation number, against which the map is held.
struct StatementRow {
    std::string text;
    bool trueOfFigure;
    int explanation;
};
const std::array<StatementRow, kStatementCount + 1>& StatementTable();  // 1 to 60

}  // namespace les::perpendicular_lines
