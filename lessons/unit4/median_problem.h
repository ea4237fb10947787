#pragma once
// The problem of Trapezoids: of the shorter base bc, the longer base ad and
// the median xy of a trapezoid, two are given and the third is asked; four
// answer boxes and "None of the above". Also the column arithmetic of the
// worked explanation, where the evaluated halves push the rest of the
// equation right or left. The generator is a plain function of the
// problem's random stream, so that a problem and its explanation match for
// one seed.
#include <array>
#include <string>

#include "lessons/common/random_source.h"

namespace les::trapezoids {

// The three measures, by their index in MedianProblem::measure.
enum Segment { kBc = 1, kAd = 2, kXy = 3 };

struct MedianProblem {
    std::array<double, 4> measure{};       // 1 bc, 2 ad, 3 xy; whole numbers
    int asked = 0;                         // Segment
    std::array<std::string, 6> choices{};  // 1 to 5
    int correctChoice = 0;                 // 1 to 4, or 5 when "None of the above" is right

    // "bc", "ad" or "xy".
    std::string Name(int segment) const;
    std::string AskedName() const { return Name(asked); }
    double Asked() const { return measure[size_t(asked)]; }
};

MedianProblem MakeMedianProblem(const RandomSource& random);

// The text columns a value of the explanation takes: 4 one, 12 two, 4.5
// three, 10.5 four.
int NumberColumns(double value);

// Where the three terms of the equation stand once the known halves are
// evaluated, and by how many columns each evaluation shifts what follows
// it (negative left).
struct EquationColumns {
    int bc = 15, ad = 20, xy = 25;
    int bcShift = 0, adShift = 0;
};
EquationColumns EvaluatedColumns(const MedianProblem& p);

}  // namespace les::trapezoids
