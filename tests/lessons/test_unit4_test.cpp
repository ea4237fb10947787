// The unit-4 test from the menu: problems of Trapezoids and Review Problems
// and Examples (Parallelograms has none), each answered in the box its
// lesson makes right for the item's seed, reviewed with its explanation, and
// one unit-test record.
#include <gtest/gtest.h>

#include <map>

#include "records/layouts.h"
#include "records/saving.h"
#include "tests/lessons/unit4_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kTrapezoids = "TRAPEZOIDS";
const std::string kReview = "REVIEW PROBLEMS AND EXAMPLES";

class Unit4Test : public geotest::LessonTest {};

TEST_F(Unit4Test, ItemsOfTwoLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    std::map<int, int> rightBoxes;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::UnitTestScript script{.unit = 4, .menuRow = 4, .lessons = "3", .problems = "6"};
    script.answer = [&](const geotest::UnitTestItem& item) {
        rightBoxes[item.number] = item.key == kTrapezoids
                                      ? geotest::PosedMedianProblem(item.seed).rightBox
                                      : geotest::PosedReviewProblem(item.seed).rightBox;
        return rightBoxes[item.number];
    };
    script.review = {1, 4};
    script.atFirstResults = [&](frmChapterTestResults& w,
                                const std::map<int, geotest::UnitTestItem>&) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(w.lblCorrectAns[size_t(n)]->Caption(), geotest::Letter(rightBoxes[n]));
            EXPECT_EQ(w.lblIsCorrect[size_t(n)]->Caption(), "Y");
        }
        EXPECT_FALSE(plat::IsVisible(w.lblLessonDesc[7]));
    };
    const geotest::UnitTestTaken taken = geotest::TakeUnitTest(robot, script);

    std::vector<std::string> order;
    for (const auto& [n, item] : taken.items) order.push_back(item.key);
    EXPECT_EQ(order, (std::vector<std::string>{kTrapezoids, kTrapezoids, kTrapezoids, kReview,
                                               kReview, kReview}));
    EXPECT_EQ(taken.resultsShown, 3) << "the results, after each of two explanations";
    const les::trapezoids::MedianProblem first =
        geotest::PosedMedianProblem(taken.items.at(1).seed).problem;
    EXPECT_EQ(taken.explanationPauses.at(1), first.asked == les::trapezoids::kXy ? 10 : 13)
        << "the worked equation";
    EXPECT_GE(taken.explanationPauses.at(4), 3) << "the problem, its reasons, the answer";

    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(gChapterTestActive, 0);
    ASSERT_EQ(gSessionRecords.size(), recordsBefore + 1) << "one unit-test record";
    const rec::ActivityFields record = rec::ParseActivity(gSessionRecords.back());
    EXPECT_EQ(record.unit, 54) << "50 marks a unit test";
    EXPECT_EQ(record.lesson, 4) << "the Unit Test row";
    EXPECT_EQ(record.attempted, 6);
    EXPECT_EQ(record.correct, 6);
}

}  // namespace
