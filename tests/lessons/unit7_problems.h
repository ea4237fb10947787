#pragma once
// What the unit-7 lessons pose for a seed, with the answer box that is
// right, for the tests of those lessons and of the unit-7 test.
#include "lessons/unit7/area_problem.h"
#include "lessons/unit7/circle_problem.h"
#include "lessons/unit7/perimeter_problem.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

inline Posed<les::areas_of_polygons::AreaProblem> PosedAreaProblem(int seed) {
    return PosedWithNoneOfTheAbove(seed, les::areas_of_polygons::MakeAreaProblem);
}

inline Posed<les::perimeters_of_polygons::PerimeterProblem> PosedPerimeterProblem(int seed) {
    return PosedWithNoneOfTheAbove(seed, les::perimeters_of_polygons::MakePerimeterProblem);
}

inline Posed<les::area_and_circumference_of_circles::CircleProblem> PosedCircleProblem(int seed) {
    return PosedWithNoneOfTheAbove(seed, les::area_and_circumference_of_circles::MakeCircleProblem);
}

}  // namespace geotest
