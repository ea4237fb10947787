#pragma once
// What the unit-4 lessons pose for a seed, with the answer box that is
// right, for the tests of those lessons and of the unit-4 test.
#include "lessons/common/lesson_frame.h"
#include "lessons/unit4/median_problem.h"
#include "lessons/unit4/quad_facts.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

inline Posed<les::trapezoids::MedianProblem> PosedMedianProblem(int seed) {
    return PosedWithNoneOfTheAbove(seed, les::trapezoids::MakeMedianProblem);
}

// True-facts problems keep their boxes in order; figure-name problems show
// choices 1 to 4 shuffled as in mode 2 (without box E), the figure's own
// name being choice 1.
inline Posed<les::review_problems::ReviewProblem> PosedReviewProblem(int seed) {
    SeedRandom(seed);
    Posed<les::review_problems::ReviewProblem> posed;
    posed.problem = les::review_problems::MakeReviewProblem(les::review_problems::FillQuadFacts(),
                                                            plat::RandomNext, les::ShuffleOrder);
    posed.rightBox = posed.problem.trueFacts ? posed.problem.correctChoice
                                             : RightBoxOfMode2(posed.problem.correctChoice);
    return posed;
}

}  // namespace geotest
