#pragma once
// What the unit-6 lessons pose for a seed, for the tests of those lessons
// and of the unit-6 test: the problem, its choices and the box that is right.
#include "lessons/common/lesson_frame.h"
#include "lessons/unit6/arc_problem.h"
#include "lessons/unit6/term_problem.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

using PosedTerm = Posed<les::circle_definitions::TermProblem>;
inline PosedTerm PosedTermProblem(int seed) {
    return PosedWithNoneOfTheAbove(seed, [](const les::RandomSource& random) {
        return les::circle_definitions::MakeTermProblem(random, les::ShuffleOrder);
    });
}

struct PosedArc {
    les::arcs_and_angles::ArcProblem problem;
    les::arcs_and_angles::ArcChoices choices;
    int rightBox = 0;
};
inline PosedArc PosedArcProblem(int seed) {
    SeedRandom(seed);
    PosedArc posed;
    posed.problem = les::arcs_and_angles::MakeArcProblem(plat::RandomNext);
    posed.choices = les::arcs_and_angles::MakeArcChoices(posed.problem, plat::RandomNext);
    posed.rightBox = RightBoxOfMode2(posed.choices.correctChoice);
    return posed;
}

}  // namespace geotest
