#pragma once
// What the unit-8 lessons pose for a seed, with the answer box that is
// right, for the tests of those lessons and of the unit-8 test.
#include "lessons/common/lesson_frame.h"
#include "lessons/unit8/proportion_problem.h"
#include "lessons/unit8/triangle_problem.h"
#include "lessons/unit8/triangle_statements.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

// The pi every lesson call stores and the trigonometry answers depend on.
constexpr double kLessonPi = 3.14159265359;

inline Posed<les::similar_triangles::ProportionProblem> PosedProportionProblem(int seed) {
    return PosedWithNoneOfTheAbove(seed, les::similar_triangles::MakeProportionProblem);
}

struct PosedTriangle {
    les::measuring_with_trigonometry::TriangleProblem problem;
    les::measuring_with_trigonometry::TriangleChoices choices;
    int rightBox = 0;
};
inline PosedTriangle PosedTriangleProblem(int seed) {
    SeedRandom(seed);
    PosedTriangle posed;
    posed.problem =
        les::measuring_with_trigonometry::MakeTriangleProblem(plat::RandomNext, kLessonPi);
    posed.choices =
        les::measuring_with_trigonometry::MakeTriangleChoices(posed.problem, plat::RandomNext);
    posed.rightBox = RightBoxOfMode2(posed.choices.correctChoice);
    return posed;
}

// The box of the odd statement: the lesson fills its boxes itself, unshuffled.
inline int StatementRightBox(int seed) {
    SeedRandom(seed);
    return les::interesting_facts_about_triangles::MakeStatementProblem(plat::RandomNext,
                                                                        les::ShuffleOrder)
        .correctChoice;
}

}  // namespace geotest
