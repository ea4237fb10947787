/*
 * Builds the isosceles-triangle problems from a random stream. MakeTriangleProblem draws the
 * vertex angle, the side, what is asked and the unit, then works out the altitude and the base,
 * each cut to thousandths. MakeTriangleChoices turns those two lengths and three random ones into
 * five answer texts, keeping them all different, and sometimes makes box E the answer. Statement
 * words the question. kUnits is read at unit - 1, so unit must be 1 to 3.
 */
#include "lessons/unit8/triangle_problem.h"

#include <cmath>

#include "output/utilities.h"

namespace les::measuring_with_trigonometry {
namespace {

struct UnitWords {
    const char* name;
    const char* abbrev;
};
constexpr UnitWords kUnits[] = {{"feet", "ft"}, {"meters", "m"}, {"yards", "yd"}};

// A wrong length of 20 to 99.999 with at most three decimals, held in single
// precision.
std::string RandomLength(const RandomSource& random, const std::string& unit) {
    // Thousandths of 0 to 80 are floored and then shifted by 20. For example, a draw of 0.123456
    // gives floor(9876.48) = 9876, then 9.876 + 20 = 29.876.
    const float d = float(std::floor(random() * 80000) / 1000 + 20);
    return NumStr(d) + " " + unit;
}

}  // namespace

std::string TriangleProblem::UnitName() const {
    return kUnits[unit - 1].name;
}

std::string TriangleProblem::UnitAbbrev() const {
    return kUnits[unit - 1].abbrev;
}

std::string TriangleProblem::HalfAngleText() const {
    return NumStr(vertexAngle / 2.0);
}

TriangleProblem MakeTriangleProblem(const RandomSource& random, double pi) {
    TriangleProblem p;
    p.vertexAngle = Draw(random, 80) + 10;
    p.sideLength = Draw(random, 80) + 20;
    p.questionKind = Draw(random, 2) + 1;
    p.unit = Draw(random, 3) + 1;
    const double half = p.vertexAngle / 2.0 * pi / 180;
    // Worked case with vertex angle 40 and side 30: the half angle is 20 degrees. The altitude is
    // floor(30000 × 0.93969) / 1000 = 28.19. The base is 2 × floor(30000 × 0.34202) / 1000 = 2 ×
    // 10.26 = 20.52.
    p.altitude = std::floor(p.sideLength * 1000 * std::cos(half)) / 1000;
    p.base = 2 * std::floor(p.sideLength * 1000 * std::sin(half)) / 1000;
    return p;
}

TriangleChoices MakeTriangleChoices(const TriangleProblem& p, const RandomSource& random) {
    TriangleChoices t;
    auto& c = t.choices;
    const std::string unit = p.UnitName();
    c[2] = NumStr(p.altitude) + " " + unit;
    c[1] = NumStr(p.base) + " " + unit;
    t.correctChoice = p.questionKind;
    for (int i = 3; i <= 5; ++i) c[size_t(i)] = RandomLength(random, unit);
    // A text that repeats another is replaced by a new random length, and the
    // scan starts again; the right text is never replaced.
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            // The slot holding the right answer is skipped, so it is never redrawn.
            if (j == i || j == t.correctChoice || c[size_t(j)] != c[size_t(i)]) continue;
            c[size_t(j)] = RandomLength(random, unit);
            // Resetting j to 0 makes the next ++j start again at 1. The new text is then checked
            // against every other slot before i moves on.
            j = 0;
        }
    }
    if (float(random()) < 0.2f) {
        // The right text in A to D is overwritten with box 5's random length, so the true value no
        // longer appears among the four shown boxes.
        c[size_t(t.correctChoice)] = c[5];
        t.correctChoice = 5;
    }
    return t;
}

std::string Statement(const TriangleProblem& p) {
    return "The vertex angle of an isosceles triangle is " + NumStr(p.vertexAngle) +
           " degrees.  One of the equal sides is " + NumStr(p.sideLength) + " " + p.UnitName() +
           ".  " +
           (p.questionKind == kBase ? "What is the length of the base?"
                                    : "What is the length of the altitude to the base?");
}

}  // namespace les::measuring_with_trigonometry
