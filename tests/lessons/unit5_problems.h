#pragma once
// What the unit-5 lessons pose for a seed, with the box that is right, for
// the tests of those lessons and of the unit-5 test.
#include "lessons/unit5/fixed_angle_triangle_problem.h"
#include "lessons/unit5/missing_side_problem.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

// The draw that makes Int(random x n) equal k (from 0).
constexpr double From0(int k, int n) {
    return (k + 0.5) / n;
}

using PosedMissingSide = Posed<les::general_right_triangles::MissingSideProblem>;
inline PosedMissingSide PosedMissingSideProblem(int seed) {
    SeedRandom(seed);
    PosedMissingSide posed;
    posed.problem = les::general_right_triangles::MakeTriangle(plat::RandomNext);
    les::general_right_triangles::MakeChoices(plat::RandomNext, posed.problem);
    posed.rightBox = RightBoxOfMode2(posed.problem.correctChoice);
    return posed;
}

using PosedSpecialTriangle = Posed<les::fixed_angle_right_triangles::SpecialTriangleProblem>;
inline PosedSpecialTriangle PosedSpecialTriangleProblem(int seed) {
    return PosedWithNoneOfTheAbove(seed,
                                   les::fixed_angle_right_triangles::MakeSpecialTriangleProblem);
}

}  // namespace geotest
