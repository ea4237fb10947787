// The unit-9 test from the menu: problems of If-Then Statements and of
// Statements and Their Converses, each answered in the box its lesson makes
// right for the item's seed, two reviewed with their explanations, and one
// unit-test record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/saving.h"
#include "tests/lessons/unit9_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kIfThen = "IF-THEN STATEMENTS";
const std::string kConverses = "STATEMENTS AND THEIR CONVERSES";

class Unit9Test : public geotest::LessonTest {};

TEST_F(Unit9Test, ItemsOfBothLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::UnitTestScript script{.unit = 9, .menuRow = 3, .lessons = "2", .problems = "6"};
    script.review = {2, 5};
    const geotest::UnitTestTaken taken =
        geotest::TakeUnitTestAnsweredRight(robot, script, 6, [](const std::string& key, int seed) {
            return key == kIfThen ? geotest::PosedIfThenProblem(seed).rightBox
                                  : geotest::PosedConverseProblem(seed).rightBox;
        });

    EXPECT_EQ(taken.Keys(), (std::vector<std::string>{kIfThen, kIfThen, kIfThen, kConverses,
                                                      kConverses, kConverses}));
    EXPECT_EQ(taken.resultsShown, 3) << "the results, after each of two explanations";
    EXPECT_EQ(taken.explanationPauses.at(2), 4) << "the question, then the rewriting";
    EXPECT_EQ(taken.explanationPauses.at(5), 5) << "the question, then four steps";

    geotest::ExpectUnitTestRecord(robot, recordsBefore, 9, 3, 6, 6);
}

}  // namespace
