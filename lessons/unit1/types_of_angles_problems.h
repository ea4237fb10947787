#pragma once
// The two problems of Types of Angles, drawn from the problem's random
// stream: counting the acute or obtuse angles among twelve measures, and
// naming the complement or supplement of one angle among six. The problem
// screen and its worked explanation make the same draws in the same order, so
// one seed always gives one problem.
#include <array>
#include <functional>
#include <string>

#include "lessons/common/question.h"

namespace les::types_of_angles {

// One draw of the problem's stream: a whole number from lo to hi (Rand).
using AngleRand = std::function<int(int lo, int hi)>;
// Entries 1 to k become k distinct values of 1 to n in random order, drawn
// from the same stream (the frame's ShuffleOrder).
using AngleShuffle = std::function<Order(int n, int k)>;

struct AngleProblem {
    int problemType = 0;  // 1 angle count, 2 complement or supplement

    // The count problem.
    int angleKind = 0;  // 1 acute, 2 obtuse
    int matchCount = 0;
    int countOffset = 0;  // -2 to 2
    int shownCount = 0;   // the middle number offered

    // The pair problem.
    int pairKind = 0;     // 1 complement, 2 supplement
    int askedIndex = 0;   // 1 to 6
    int answerIndex = 0;  // 1 to 6, 0 when none of the six answers

    // Measures 1 to 12 (count) or the six angles a, 90 - a, 180 - a, b,
    // 90 - b, 180 - b (pair).
    std::array<double, 31> lessonNumbers{};
    // Pair problem: 1..6 the permutation p (letter L shows angle p(L)),
    // 7..12 its inverse (the letter of angle j), 13..18 a copy of p.
    Order order{};
    std::array<std::string, 6> choices{};  // 1..5
    int correctChoice = 0;
    int choiceMode = 0;
};

// The first draw picks the kind; the kind's own draws follow.
AngleProblem MakeAngleProblem(const AngleRand& rnd, const AngleShuffle& shuffle);
void MakeCountProblem(AngleProblem& p, const AngleRand& rnd);
void MakePairProblem(AngleProblem& p, const AngleRand& rnd, const AngleShuffle& shuffle);

// The letter ("A" to "F") under which the pair problem lists angle j.
char PairLetter(const AngleProblem& p, int angle);
// "com" or "sup", the start of "complement" or "supplement".
std::string PairWordStart(const AngleProblem& p);

}  // namespace les::types_of_angles
