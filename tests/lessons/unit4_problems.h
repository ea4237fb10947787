#pragma once
// What the unit-4 lessons pose for a seed, with the answer box that is
// right, for the tests of those lessons and of the unit-4 test.
#include <array>

#include "lessons/common/lesson_frame.h"
#include "lessons/unit4/median_problem.h"
#include "lessons/unit4/quad_facts.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

// The box showing choice `choice` after the boxes A to D were shuffled by
// the draws that follow the problem's own; 5 when the choice is hidden
// behind "None of the above".
inline int ShuffledBox(int choice) {
    std::array<double, 42> order{};
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    RandomOrder(4, 4, order);
    for (int i = 1; i <= 4; ++i)
        if (int(order[size_t(i)]) == choice) return i;
    return 5;
}

inline Posed<les::trapezoids::MedianProblem> PosedMedianProblem(int seed) {
    SeedRandom(seed);
    Posed<les::trapezoids::MedianProblem> posed;
    posed.problem = les::trapezoids::MakeMedianProblem(plat::RandomNext);
    posed.rightBox = ShuffledBox(posed.problem.correctChoice);
    return posed;
}

// True-facts problems keep their boxes in order; figure-name problems show
// choices 1 to 4 shuffled, the figure's own name being choice 1.
inline Posed<les::review_problems::ReviewProblem> PosedReviewProblem(int seed) {
    SeedRandom(seed);
    Posed<les::review_problems::ReviewProblem> posed;
    posed.problem = les::review_problems::MakeReviewProblem(les::review_problems::FillQuadFacts(),
                                                            plat::RandomNext, les::ShuffleOrder);
    posed.rightBox = posed.problem.trueFacts ? posed.problem.correctChoice
                                             : ShuffledBox(posed.problem.correctChoice);
    return posed;
}

}  // namespace geotest
