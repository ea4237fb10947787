#pragma once
// The problems of Perimeters of Polygons: a rectangle, a regular polygon or
// a triangle with all but one of its quantities given (sides, number of
// sides, perimeter) and the remaining one asked. Five candidate values, the
// asked one first; four in boxes A to D and "None of the above" in box E,
// which is right about one time in five. The generator is a plain function
// of the problem's random stream, so that a problem and its explanation
// match for one seed.
#include <array>
#include <string>
#include <vector>

#include "lessons/common/random_source.h"

namespace les::perimeters_of_polygons {

enum PerimeterShape { kRectangleShape = 1, kRegularPolygonShape = 2, kTriangleShape = 3 };

struct PerimeterProblem {
    int shape = 0;  // PerimeterShape
    // Quantity k (1 to 3, or 1 to 4 for the triangle) is value[k]:
    // rectangle length, width, perimeter; regular polygon number of sides,
    // length of a side, perimeter; triangle base, side 2, side 3, perimeter.
    std::array<double, 5> value{};
    int asked = 0;                         // the quantity asked, 1 to 3 (4)
    int apexOffset = 0, apexHeight = 0;    // triangle: the apex at (a, h), the base from 0 to b
    std::array<double, 6> candidates{};    // 1 the asked value, 2 to 5 the wrong ones
    std::array<std::string, 6> choices{};  // the answer texts, 1 to 5
    int correctChoice = 0;                 // 1, or 5 when box E is right

    double Asked() const { return value[size_t(asked)]; }
    int QuantityCount() const { return shape == kTriangleShape ? 4 : 3; }
};

// x cut (not rounded) to two decimals, as NumStr prints it: 5/8 gives ".62",
// -4.91 "-4.91". A value that stands for an exact hundredth but is stored a
// little below it (19.4 as 19.399999...) keeps its digits.
std::string CutTo2Places(double x);

// Draws the shape, its quantities, the asked one and the five answers.
PerimeterProblem MakePerimeterProblem(const RandomSource& random);
// The five answers of a problem whose quantities are drawn: the asked value
// and four wrong ones, every two printing differently, then the draw that
// may hide the asked value behind "None of the above".
void MakePerimeterChoices(PerimeterProblem& p, const RandomSource& random);

// The name of quantity k of the shape: "Length", "Number of sides", "Side2".
std::string QuantityName(const PerimeterProblem& p, int k);
// The asked quantity's name as the explanation states it: its own name, or
// "other side" for a side of the triangle.
std::string AskedName(const PerimeterProblem& p);
// The givens, one a row: two blanks, the name, " = " and the value's text
// cut to four characters.
std::vector<std::string> GivenLines(const PerimeterProblem& p);
// "Find the width:", lower case after its first letter.
std::string QuestionText(const PerimeterProblem& p);

// The explanation's lines: the shape's formula, the value found.
std::string FormulaLine(const PerimeterProblem& p);
std::string SolvedLine(const PerimeterProblem& p);

}  // namespace les::perimeters_of_polygons
