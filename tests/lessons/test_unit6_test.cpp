// The unit-6 test from the menu: three problems of each of Circle
// Definitions and Arcs and Angles, each answered in the box its own seed
// makes right, judged right, one of each reviewed with its explanation, and
// one unit-test record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/saving.h"
#include "tests/lessons/lesson_fixture.h"
#include "tests/lessons/unit6_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kCircles = "CIRCLE DEFINITIONS";
const std::string kArcs = "ARCS AND ANGLES";

class Unit6Test : public geotest::LessonTest {};

TEST_F(Unit6Test, ItemsOfBothLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::UnitTestScript script{.unit = 6, .menuRow = 3, .lessons = "2", .problems = "6"};
    script.review = {1, 4};
    const geotest::UnitTestTaken taken =
        geotest::TakeUnitTestAnsweredRight(robot, script, 6, [](const std::string& key, int seed) {
            return key == kCircles ? geotest::PosedTermProblem(seed).rightBox
                                   : geotest::PosedArcProblem(seed).rightBox;
        });

    EXPECT_EQ(taken.Keys(),
              (std::vector<std::string>{kCircles, kCircles, kCircles, kArcs, kArcs, kArcs}));
    EXPECT_EQ(taken.resultsShown, 3) << "the results, after each of two explanations";
    // Item 1's explanation: the figure, the opening line, three pauses per
    // term considered (two for a central angle, else up to the asked one)
    // and the answer.
    const int asked = geotest::PosedTermProblem(taken.items.at(1).seed).problem.termIndex;
    const int considered = asked == les::circle_definitions::kCentralAngle ? 2 : asked;
    EXPECT_EQ(taken.explanationPauses.at(1), 2 + 3 * considered + 1);
    EXPECT_EQ(taken.explanationPauses.at(4), 4) << "figure, theorem, formula, answer";

    geotest::ExpectUnitTestRecord(robot, recordsBefore, 6, 3, 6, 6);
}

}  // namespace
