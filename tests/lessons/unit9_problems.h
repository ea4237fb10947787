#pragma once
// What the unit-9 lessons pose for a seed, with the answer box that is
// right, for the tests of those lessons and of the unit-9 test.
#include <string>

#include "lessons/common/lesson_frame.h"
#include "lessons/unit9/converse_problem.h"
#include "lessons/unit9/if_then_problem.h"
#include "output/engine_state.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace geotest {

// Box E when "None of the above" is right, else the box showing choice 1.
inline Posed<les::if_then_statements::IfThenProblem> PosedIfThenProblem(int seed) {
    SeedRandom(seed);
    Posed<les::if_then_statements::IfThenProblem> posed;
    posed.problem = les::if_then_statements::MakeIfThenProblem(plat::RandomNext, les::ShuffleOrder);
    posed.rightBox = 5;
    for (int i = 1; i <= 4; ++i)
        if (posed.problem.order[size_t(i)] == posed.problem.correctChoice) posed.rightBox = i;
    return posed;
}

// The rows a statement takes on the panel, measured as the lesson does;
// the cursor stays where it was.
inline double StatementRows(const std::string& statement) {
    const auto x = gPrintX, y = gPrintY;
    Locate(7, 1);
    const double rows = WordWrap38RowsNeeded(statement);
    gPrintX = x;
    gPrintY = y;
    return rows;
}

// The boxes stand in the order of the truth codes.
inline Posed<les::statements_and_converses::ConverseProblem> PosedConverseProblem(int seed) {
    SeedRandom(seed);
    Posed<les::statements_and_converses::ConverseProblem> posed;
    posed.problem =
        les::statements_and_converses::MakeConverseProblem(plat::RandomNext, StatementRows);
    posed.rightBox = posed.problem.truthCode + 1;
    return posed;
}

}  // namespace geotest
