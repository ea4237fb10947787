#pragma once
// The problem of General Right Triangles: a right triangle with legs a
// (vertical) and b (horizontal) and hypotenuse c, two lengths given and the
// third asked. A table triangle with whole sides or random whole legs, a
// size factor, then the answer choices, drawn from the problem's random
// stream in a fixed order, so that the problem and its explanation match for
// one seed (the explanation draws the triangle only).
#include <array>
#include <string>

#include "lessons/common/random_source.h"

namespace les::general_right_triangles {

// Right triangles with whole sides, by their two legs (shorter first).
constexpr int kTableTriangles = 13;
struct LegPair {
    int shorter, longer;
};
constexpr LegPair kPythagoreanLegs[kTableTriangles + 1] = {
    {0, 0},   {3, 4},   {5, 12},  {7, 24},  {8, 15},  {9, 40},  {11, 60},
    {12, 35}, {16, 63}, {20, 21}, {28, 45}, {33, 56}, {48, 55}, {65, 72},
};

struct MissingSideProblem {
    int family = 0;                // 1 a table triangle, 2 random legs (the hypotenuse asked)
    int tableTriangle = 0;         // 1 to 13 in family 1
    int sizeFactor = 0;            // 1, 2 or 3
    int missingSide = 0;           // 1 a, 2 b, 3 c
    std::array<double, 4> side{};  // 1 to 3: a, b, c
    std::array<std::string, 6> choices{};  // 1 to 5
    int correctChoice = 0;                 // 1, or 5 for "None of the above"
};

// The triangle and the asked side (four or five draws).
MissingSideProblem MakeTriangle(const RandomSource& random);
// The five distinct choice texts and the right one (five draws).
void MakeChoices(const RandomSource& random, MissingSideProblem& p);

// "a", "b" or "c".
std::string SideLetter(int side);
// The length cut to three decimals, as the figure and the boxes show it.
std::string CutText(double length);
// The length rounded to three decimals, as the explanation finds it.
std::string RoundedText(double length);
// The figure's label of side i: its cut length, "?" for the asked side.
std::string FigureText(const MissingSideProblem& p, int side);
// The square of a length, to the nearest whole number.
std::string SquareText(double length);

}  // namespace les::general_right_triangles
