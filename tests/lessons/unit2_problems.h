#pragma once
// What the unit-2 lessons pose for a seed, with the answer box that is
// right, for the tests of those lessons and of the unit-2 test.
#include <array>

#include "lessons/common/lesson_frame.h"
#include "lessons/unit2/parallel_lines_problem.h"
#include "lessons/unit2/perpendicular_statements.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

// The statement boxes are not shuffled: the odd statement's box is right.
inline Posed<les::perpendicular_lines::StatementProblem> PosedStatementProblem(int seed) {
    SeedRandom(seed);
    Posed<les::perpendicular_lines::StatementProblem> posed;
    posed.problem =
        les::perpendicular_lines::MakeStatementProblem(plat::RandomNext, les::ShuffleOrder);
    posed.rightBox = posed.problem.correctChoice;
    return posed;
}

inline Posed<les::parallel_lines::AnglePairProblem> PosedAnglePairProblem(int seed) {
    return PosedWithNoneOfTheAbove(seed, [](const les::RandomSource& random) {
        return les::parallel_lines::MakeAnglePairProblem(random, les::ShuffleOrder);
    });
}

}  // namespace geotest
