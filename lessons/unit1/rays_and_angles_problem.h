#pragma once
// The problems of Rays and Angles: one fixed figure of four rays from K, an
// angle of it named by letters or by its number, and a question about its
// interior points, its exterior points or another name. The generator and
// what the explanations say are plain functions of the random draws, so
// that a problem and its explanation match for one seed.
#include <array>
#include <string>

#include "lessons/common/random_source.h"

namespace les::rays_and_angles {

// AngleProblemType
enum AngleProblemType { kInteriorPoints = 1, kExteriorPoints = 2, kOtherName = 3 };

struct AngleProblem {
    int type = 0;  // AngleProblemType
    int r1 = 0;    // ray indices of the sides, r1 < r2 (1 J, 2 L, 3 M, 4 O)
    int r2 = 0;
    int number = 0;     // 1 to 3 for an angle between neighbouring rays, else 0
    int nameStyle = 0;  // AngleNameStyle: 1 three letters, 2 its number
    std::string name;
    std::string reverseName;
    std::string question;
    std::array<std::string, 6> choices{};  // 1..5; 5 stays empty ("None of the above")
    int correctChoice = 0;
    bool shuffled = false;  // the first four choices go into the boxes in random order
};

// The letter of ray i: character i of "JLMO".
char RayLetter(int i);

// A complete problem from the random sequence. The concept screens enter
// after the type draw with the type they show (`presetType`).
AngleProblem MakeAngleProblem(const RandomSource& random);
AngleProblem MakeAngleProblem(const RandomSource& random, int presetType);

// Whether a point letter lies in the interior (type 1) or the exterior
// (type 2) of the angle between rays r1 < r2.
bool IsRightPoint(int type, int r1, int r2, char letter);

// The figure's groups that the explanation of the interior (type 1) or the
// exterior (type 2) erases, in the order they are erased: letters of
// "ABCJLMO".
std::string GroupsToClear(int type, int r1, int r2);

// The number of points the explanation finds, and its closing line
// ("The point is A.", "The points are O, C, M, and B.").
int PointsInRegion(int type, int r1, int r2);
std::string PointsAnswerLine(int type, int r1, int r2);

// The other names of the angle that ExplainOtherNames shows: first (empty
// when there is only one) and second.
struct OtherNames {
    int count = 1;
    std::string name1;
    std::string name2;
};
OtherNames OtherNamesOf(const AngleProblem& p);

}  // namespace les::rays_and_angles
