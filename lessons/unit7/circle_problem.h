#pragma once
// The problems of Area and Circumference of Circles: one of a circle's four
// measures (radius, diameter, circumference, area) given, another asked,
// never the radius for the diameter or the reverse; pi is 3.14 in the
// givens. Five candidate values, the asked one first; four in boxes A to D
// and "None of the above" in box E, right about one time in five. The
// generator is a plain function of the problem's random stream, so that a
// problem and its explanation match for one seed.
#include <array>
#include <string>
#include <vector>

#include "lessons/common/random_source.h"

namespace les::area_and_circumference_of_circles {

enum CircleQuantity { kRadius = 1, kDiameter = 2, kCircumference = 3, kArea = 4 };

// The pi that wrong answers are made with (the frame's gPi), not 3.14.
constexpr double kFullPi = 3.14159265359;

struct CircleProblem {
    std::array<double, 5> value{};  // by CircleQuantity
    int given = 0, asked = 0;       // CircleQuantity
    std::array<double, 6> candidates{};
    std::array<std::string, 6> choices{};  // the answer texts, 1 to 5
    int correctChoice = 0;                 // 1, or 5 when box E is right

    double Asked() const { return value[size_t(asked)]; }
    bool Involves(int q) const { return given == q || asked == q; }
};

// Draws the circle, the given and the asked measure, and the five answers.
CircleProblem MakeCircleProblem(const RandomSource& random);

// "Radius", "Diameter", "Circumference", "Area".
std::string QuantityName(int q);
// "Radius = 2." as the question and the figure give it.
std::string GivenText(const CircleProblem& p);

// The explanation: the formula lines (two when both the circumference and
// the area are involved), the sentence on solving, the value found.
std::vector<std::string> FormulaLines(const CircleProblem& p);
std::string SolveSentence(const CircleProblem& p);
std::string SolvedLine(const CircleProblem& p);

}  // namespace les::area_and_circumference_of_circles
