// The unit-2 test from the menu: problems of Perpendicular Lines and
// Parallel Lines (Some Basic Facts has none), each answered in the box its
// lesson makes right for the item's seed, reviewed with its explanation, and
// one unit-test record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/saving.h"
#include "tests/lessons/unit2_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kPerpendicular = "PERPENDICULAR LINES";
const std::string kParallel = "PARALLEL LINES";

class Unit2Test : public geotest::LessonTest {};

TEST_F(Unit2Test, ItemsOfTwoLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    const size_t recordsBefore = gSessionRecords.size();
    geotest::UnitTestScript script{.unit = 2, .menuRow = 4, .lessons = "3", .problems = "6"};
    script.review = {1, 4};
    const geotest::UnitTestTaken taken =
        geotest::TakeUnitTestAnsweredRight(robot, script, 6, [](const std::string& key, int seed) {
            return key == kPerpendicular ? geotest::PosedStatementProblem(seed).rightBox
                                         : geotest::PosedAnglePairProblem(seed).rightBox;
        });

    EXPECT_EQ(taken.Keys(),
              (std::vector<std::string>{kPerpendicular, kPerpendicular, kPerpendicular, kParallel,
                                        kParallel, kParallel}));
    EXPECT_EQ(taken.resultsShown, 3) << "the results, after each of two explanations";
    EXPECT_EQ(taken.explanationPauses.at(1), 8) << "statement by statement";
    EXPECT_EQ(taken.explanationPauses.at(4), 2) << "the figure, then the worked answer";

    geotest::ExpectUnitTestRecord(robot, recordsBefore, 2, 4, 6, 6);
}

}  // namespace
