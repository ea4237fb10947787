#pragma once
// What the unit-7 lessons pose for a seed, with the answer box that is
// right, for the tests of those lessons and of the unit-7 test.
#include "lessons/unit7/area_problem.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

// Boxes A to D show choices 1 to 4 shuffled after the problem's own draws;
// box E ("None of the above") is right when the right text is hidden.
inline Posed<les::areas_of_special_polygons::AreaProblem> PosedAreaProblem(int seed) {
    SeedRandom(seed);
    Posed<les::areas_of_special_polygons::AreaProblem> posed;
    posed.problem = les::areas_of_special_polygons::MakeAreaProblem(plat::RandomNext);
    posed.rightBox = RightBoxOfMode2(posed.problem.correctChoice);
    return posed;
}

}  // namespace geotest
