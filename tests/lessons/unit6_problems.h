#pragma once
// What the unit-6 lessons pose for a seed, for the tests of those lessons
// and of the unit-6 test: the problem, its choices and the box that is right.
#include <array>

#include "lessons/common/lesson_frame.h"
#include "lessons/unit6/arc_problem.h"
#include "lessons/unit6/term_problem.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

// The box (1 to 5) that shows choice `correct` when boxes A to D are
// shuffled by the next four draws and box E is "None of the above".
inline int RightBoxOfMode2(int correct) {
    std::array<double, 42> order{};
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    RandomOrder(4, 4, order);
    for (int i = 1; i <= 5; ++i)
        if (int(order[size_t(i)]) == correct) return i;
    return 0;
}

using PosedTerm = Posed<les::circle_definitions::TermProblem>;
inline PosedTerm PosedTermProblem(int seed) {
    SeedRandom(seed);
    PosedTerm posed;
    posed.problem = les::circle_definitions::MakeTermProblem(plat::RandomNext, les::ShuffleOrder);
    posed.rightBox = RightBoxOfMode2(posed.problem.correctChoice);
    return posed;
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
