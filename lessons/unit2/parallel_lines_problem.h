#pragma once
// The problems of Parallel Lines, on the figure of two parallel lines cut by
// a transversal with its eight angles a to h: find every labelled exterior
// or interior angle, find two labelled angles of a named pair category, or
// find two angles that are equal only when the lines are parallel. Four
// answer boxes and "None of the above". The generator is a plain function
// of the problem's random stream, so that a problem and its explanation
// match for one seed.
#include <array>
#include <functional>
#include <string>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"

namespace les::parallel_lines {

// Entries 1 to k become k distinct numbers of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using AngleShuffle = std::function<Order(int n, int k)>;

enum ProblemType { kNamedCategory = 1, kEqualOnlyWhenParallel = 2 };

struct AnglePairProblem {
    int problemType = 0;   // ProblemType
    int subtype = 0;       // type 1: 0 all labelled angles of a category, 1 two of them
    std::string category;  // "exterior", "alternate interior", ... as the question names it
    std::array<std::string, 6> choices{};  // 1 to 5, angle lists in letter order
    int correctChoice = 0;  // 1, or 5 when the right text is hidden behind "None of the above"
    std::array<bool, 9> labelled{};  // angles 1 (a) to 8 (h) whose labels show
};

// The letter of angle i (1 a ... 8 h).
char AngleLetter(int i);

AnglePairProblem MakeAnglePairProblem(const RandomSource& random, const AngleShuffle& shuffle);

// Lists of several angles rewritten in letter order, "," between them and no
// blank; other texts as they are.
std::string NormalizeAngleList(const std::string& text);

}  // namespace les::parallel_lines
