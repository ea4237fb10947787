#pragma once
// The problem of Special Right Triangles: a 45-45-90 or 30-60-90 triangle
// with the right angle at the lower left, leg a vertical, leg b horizontal,
// hypotenuse c; angle 1 at the top (opposite b), angle 2 at the right
// (opposite a). One side and one acute angle are given; the student finds
// the other two sides and the other angle among five choices. Drawn from the
// problem's random stream in a fixed order: the problem section and the
// explanation draw the same numbers, choices included, so that both show the
// same triangle.
#include <array>
#include <string>

#include "lessons/common/random_source.h"

namespace les::fixed_angle_right_triangles {

struct SpecialTriangleProblem {
    std::array<float, 3> angle{};          // 1, 2: measures of angle 1 (30, 45 or 60) and angle 2
    std::array<double, 4> side{};          // 1 to 3: lengths of a, b, c
    int givenSide = 0;                     // 1 a, 2 b, 3 c
    int givenAngle = 0;                    // 1 or 2
    std::string givenSideText;             // RadicalString of the given side
    std::string givenAngleText;            // its measure and the degree sign
    std::array<std::string, 6> choices{};  // 1 to 5
    int correctChoice = 0;                 // 1, or 5 for "None of the above"
    // Attempts of the choices: a wrong choice that read exactly like the
    // right one draws them again; a choice with a length of 0 draws the whole
    // problem again. Both from the draws that follow.
    int choiceAttempts = 0;
    int problemAttempts = 0;
};

// The whole problem: triangle, choices and their check for a zero length.
SpecialTriangleProblem MakeSpecialTriangleProblem(const RandomSource& random);

// Its parts, in the order the whole problem draws them.
SpecialTriangleProblem MakeTriangle(const RandomSource& random);
void MakeChoices(const RandomSource& random, SpecialTriangleProblem& p);

// "a", "b" or "c".
std::string SideLetter(int side);
// The acute angle that is not given (1 or 2).
int OtherAngle(const SpecialTriangleProblem& p);
bool IsIsosceles(const SpecialTriangleProblem& p);

// The texts of the worked explanation, in the wiper box.
std::string IntroText(const SpecialTriangleProblem& p);          // T1
std::string GivenText(const SpecialTriangleProblem& p);          // T2
std::string OtherAngleText(const SpecialTriangleProblem& p);     // T3
std::string GivenSideKindText(const SpecialTriangleProblem& p);  // T4, 30-60-90 only
std::string OtherSidesText(const SpecialTriangleProblem& p);     // T5

}  // namespace les::fixed_angle_right_triangles
