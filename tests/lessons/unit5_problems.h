#pragma once
// What the unit-5 lessons pose for a seed, with the box that is right, for
// the tests of those lessons and of the unit-5 test.
#include <array>

#include "lessons/unit5/missing_side_problem.h"
#include "lessons/unit5/special_triangle_problem.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"

namespace geotest {

// The draw that makes Int(random x n) equal k (from 0).
constexpr double From0(int k, int n) {
    return (k + 0.5) / n;
}

// The box of the right answer when boxes A to D show choices 1 to 4 in the
// order drawn next and box E "None of the above".
inline int RightBoxAfterShuffle(int correctChoice) {
    std::array<double, 42> order{};
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    RandomOrder(4, 4, order);
    if (correctChoice == 5) return 5;
    for (int i = 1; i <= 4; ++i)
        if (int(order[size_t(i)]) == correctChoice) return i;
    return 0;
}

struct PosedMissingSide {
    les::general_right_triangles::MissingSideProblem problem;
    int rightBox = 0;
};

inline PosedMissingSide PosedMissingSideProblem(int seed) {
    SeedRandom(seed);
    PosedMissingSide posed;
    posed.problem = les::general_right_triangles::MakeTriangle(plat::RandomNext);
    les::general_right_triangles::MakeChoices(plat::RandomNext, posed.problem);
    posed.rightBox = RightBoxAfterShuffle(posed.problem.correctChoice);
    return posed;
}

struct PosedSpecialTriangle {
    les::special_right_triangles::SpecialTriangleProblem problem;
    int rightBox = 0;
};

inline PosedSpecialTriangle PosedSpecialTriangleProblem(int seed) {
    SeedRandom(seed);
    PosedSpecialTriangle posed;
    posed.problem = les::special_right_triangles::MakeSpecialTriangleProblem(plat::RandomNext);
    posed.rightBox = RightBoxAfterShuffle(posed.problem.correctChoice);
    return posed;
}

}  // namespace geotest
