#pragma once
// The problem of Basic Facts About Triangles: a triangle with its angles
// labelled by their measures, one of them (and in the exterior-angle problem
// one more) by its letter, and the value of the asked letter among four
// numbers and "None of the above". The generator is a plain function of its
// random stream, so that a problem and its explanation match for one seed.
#include <array>
#include <functional>
#include <string>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"

namespace les::basic_facts_about_triangles {

// The two kinds drawn (a draw of 2 is drawn again).
enum AngleFactKind { kRightTriangle = 1, kExteriorAngle = 3 };

// Entries 1 to k become k distinct numbers of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using Shuffle = std::function<Order(int n, int k)>;

// Angles by number: 1 a, 2 b, 3 c, 4 d. In the right triangle a is the acute
// angle at the top of the upright leg and b the one at the right end of the
// base; in the exterior-angle figure a, b, c are the left, top and right
// angles and d the exterior angle beside a.
struct AngleFactProblem {
    int kind = 0;                   // AngleFactKind
    int askedAngle = 0;             // 1 to 4
    int hiddenAngle = 0;            // exterior-angle problem: the other lettered angle; else 0
    std::array<int, 5> measures{};  // 1..4 (c and d unused in the right triangle)
    std::array<std::string, 5> labels{};   // 1..4: the measure, or the angle's letter
    std::array<int, 6> candidates{};       // 1..5; 1 is always the true value
    std::array<std::string, 6> choices{};  // 1..5
    int correctChoice = 0;                 // 1, or 5 for "None of the above"
    int candidatesReplaced = 0;            // draws that made a repeated value distinct
};

AngleFactProblem MakeAngleFactProblem(const RandomSource& random, const Shuffle& shuffle);

// The letter of angle i ("a" to "d").
std::string AngleLetter(int angle);
// The explanation's equation, from the labels ("a + 35 = 90.").
std::string SolvingEquation(const AngleFactProblem& p);

}  // namespace les::basic_facts_about_triangles
