#pragma once
// The problems of Similar Triangles: a building of height h, a pole of height
// y, the ground g from the building to where the line of sight over both
// meets it, and x from the pole to that point, so that h/y = g/x. Three of
// the four are given as whole numbers and the fourth is asked; four answer
// texts in boxes A to D and "None of the above" in box E, which is right
// about one time in five. The generator is a plain function of the problem's
// random stream, so that a problem and its explanation match for one seed.
#include <array>
#include <string>

#include "lessons/common/random_source.h"

namespace les::similar_triangles {

// The lengths in the order of their letters.
inline constexpr char kLetters[] = "hygx";
enum Side { kH = 1, kY = 2, kG = 3, kX = 4 };

struct ProportionProblem {
    // 1 to 4: h, y, g, x in single precision; the three given are whole
    // numbers, the sought one is worked out from them.
    std::array<float, 5> lengths{};
    int sought = 0;  // Side
    int unit = 0;    // 1 feet, 2 yards
    // 1 the sought length, 2 to 5 wrong ones (value 1 is value 5 when box E
    // is right).
    std::array<float, 6> candidates{};
    std::array<std::string, 6> choices{};  // 1 to 4, the texts of boxes A to D
    int correctChoice = 0;                 // 1, or 5 when box E is right

    char SoughtLetter() const { return kLetters[sought - 1]; }
    float SoughtLength() const { return lengths[size_t(sought)]; }
    std::string Unit() const;
};

// An answer's number: cut (not rounded) to two decimals, as NumStr writes a
// single: 45.666 gives "45.66", 0.35 ".35", 180 "180". The cut is made on
// the single's own decimal digits, so that a value stored a little low in
// binary (0.35 as 0.34999...) keeps its digits while a true fraction is
// still cut.
std::string CutText(float v);

// A number as the explanation shows it: no leading blank, no trailing zeros,
// a zero before the point of a value below 1 (0.35, 45.67, 180).
std::string GeneralText(double v);

ProportionProblem MakeProportionProblem(const RandomSource& random);

// The given length of `side` as the question lists it ("42 feet"), or "?"
// for the sought one.
std::string GivenText(const ProportionProblem& p, int side);

// The rearranged proportion for the sought length: the numerator "(42)(120)"
// and the denominator "28".
std::pair<std::string, std::string> SolvedFraction(const ProportionProblem& p);

}  // namespace les::similar_triangles
