#pragma once
// The problems of Measuring With Trigonometry: an isosceles triangle given by
// its vertex angle and its equal sides; the base or the altitude to the base
// is asked. Answer texts: the base, the altitude and three random lengths,
// all printed differently; four in boxes A to D and "None of the above" in
// box E, which is right about one time in five. The generators are plain
// functions of the problem's random stream, so that a problem and its
// explanation match for one seed.
#include <array>
#include <string>

#include "lessons/common/random_source.h"

namespace les::measuring_with_trigonometry {

enum QuestionKind { kBase = 1, kAltitude = 2 };

struct TriangleProblem {
    int vertexAngle = 0;   // whole degrees, 10 to 89
    int sideLength = 0;    // 20 to 99
    int questionKind = 0;  // QuestionKind
    int unit = 0;          // 1 feet, 2 meters, 3 yards
    // Cut to thousandths on the lesson's pi; the base is twice its cut half.
    double base = 0, altitude = 0;

    std::string UnitName() const;
    std::string UnitAbbrev() const;
    // Half the vertex angle as the explanation writes it: 25 or 20.5.
    std::string HalfAngleText() const;
    double Asked() const { return questionKind == kBase ? base : altitude; }
};

struct TriangleChoices {
    std::array<std::string, 6> choices{};  // 1 the base, 2 the altitude, 3 to 5 random
    int correctChoice = 0;                 // the question kind, or 5 when box E is right
};

// The four draws of a problem; `pi` is the lesson's gPi, on which the
// answers depend.
TriangleProblem MakeTriangleProblem(const RandomSource& random, double pi);
TriangleChoices MakeTriangleChoices(const TriangleProblem& p, const RandomSource& random);

std::string Statement(const TriangleProblem& p);

}  // namespace les::measuring_with_trigonometry
