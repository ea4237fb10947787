// The unit-4 test from the menu: problems of Trapezoids and Review Problems
// and Examples (Parallelograms has none), each answered in the box its
// lesson makes right for the item's seed, reviewed with its explanation, and
// one unit-test record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lessons/unit4_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kTrapezoids = "TRAPEZOIDS";
const std::string kReview = "REVIEW PROBLEMS AND EXAMPLES";

class Unit4Test : public geotest::LessonTest {};

TEST_F(Unit4Test, ItemsOfTwoLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    const size_t recordsBefore = gSessionRecords.size();
    geotest::UnitTestScript script{.unit = 4, .menuRow = 4, .lessons = "3", .problems = "6"};
    script.review = {1, 4};
    const geotest::UnitTestTaken taken =
        geotest::TakeUnitTestAnsweredRight(robot, script, 6, [](const std::string& key, int seed) {
            return key == kTrapezoids ? geotest::PosedMedianProblem(seed).rightBox
                                      : geotest::PosedReviewProblem(seed).rightBox;
        });

    EXPECT_EQ(taken.Keys(), (std::vector<std::string>{kTrapezoids, kTrapezoids, kTrapezoids,
                                                      kReview, kReview, kReview}));
    EXPECT_EQ(taken.resultsShown, 3) << "the results, after each of two explanations";
    const les::trapezoids::MedianProblem first =
        geotest::PosedMedianProblem(taken.items.at(1).seed).problem;
    EXPECT_EQ(taken.explanationPauses.at(1), first.asked == les::trapezoids::kXy ? 10 : 13)
        << "the worked equation";
    EXPECT_GE(taken.explanationPauses.at(4), 3) << "the problem, its reasons, the answer";

    geotest::ExpectUnitTestRecord(robot, recordsBefore, 4, 4, 6, 6);
}

}  // namespace
