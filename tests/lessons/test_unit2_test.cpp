// The unit-2 test from the menu: problems of Perpendicular Lines and
// Parallel Lines (Some Basic Facts has none), each answered in the box its
// lesson makes right for the item's seed, reviewed with its explanation, and
// one unit-test record.
#include <gtest/gtest.h>

#include <map>

#include "records/layouts.h"
#include "records/saving.h"
#include "runner/frm_unit_test_results.h"
#include "runner/frm_unit_test_start.h"
#include "runner/runner_state.h"
#include "tests/lessons/unit2_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kPerpendicular = "PERPENDICULAR LINES";
const std::string kParallel = "PARALLEL LINES";

class Unit2Test : public geotest::LessonTest {};

TEST_F(Unit2Test, ItemsOfTwoLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    std::map<int, std::string> keys;
    std::map<int, int> rightBoxes;
    int resultsShown = 0;
    std::vector<int> reviewOrder;
    std::map<int, int> explanationPauses;
    int reviewing = 0;
    const size_t recordsBefore = gSessionRecords.size();

    robot.OnModal("frmChapterTestStart", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmChapterTestStart&>(f);
        EXPECT_EQ(w.lblNum1->Caption(), "3") << "lessons in the unit";
        w.optNumProbs[2]->SetValue(true);  // "3"
        EXPECT_EQ(w.lblNum2->Caption(), "6") << "two lessons give problems";
        robot.PressIn(f, "cmdStart");
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Answer" && gLessonMode == 10) {
            const int n = gChapterTestProbNum;
            keys[n] = run::UpperKey(gChapterTestItems[size_t(n)][1]);
            const int seed = run::SeedFromText(gChapterTestItems[size_t(n)][2]);
            EXPECT_EQ(run::UpperKey(gLessonTitle), keys[n]);
            rightBoxes[n] = keys[n] == kPerpendicular
                                ? geotest::PosedStatementProblem(seed).rightBox
                                : geotest::PosedAnglePairProblem(seed).rightBox;
            r.ClickAnswer(rightBoxes[n]);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 12) {
            ++explanationPauses[reviewing];
            r.ClickContinue();
            return true;
        }
        return false;
    });
    robot.OnModal("frmChapterTestResults", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmChapterTestResults&>(f);
        if (++resultsShown == 1) {
            for (int n = 1; n <= 6; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(w.lblCorrectAns[size_t(n)]->Caption(), geotest::Letter(rightBoxes[n]));
                EXPECT_EQ(w.lblIsCorrect[size_t(n)]->Caption(), "Y");
            }
            EXPECT_FALSE(plat::IsVisible(w.lblLessonDesc[7]));
            reviewOrder = {1, 4};
        }
        if (!reviewOrder.empty()) {
            reviewing = reviewOrder.front();
            reviewOrder.erase(reviewOrder.begin());
            robot.PressIn(f, "cmdReview(" + std::to_string(reviewing) + ")");
        } else {
            robot.PressIn(f, "cmdContinue");
        }
    });
    robot.OnModal("frmTestProbReview", [&](plat::Form& f) {
        EXPECT_EQ(gLessonMode, 11);
        robot.PressIn(f, "cmdExplanation");
    });
    robot.Run("Unit Test", 2, 4);

    std::vector<std::string> order;
    for (const auto& [n, key] : keys) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{kPerpendicular, kPerpendicular, kPerpendicular,
                                               kParallel, kParallel, kParallel}));
    EXPECT_EQ(resultsShown, 3) << "the results, after each of two explanations";
    EXPECT_EQ(explanationPauses[1], 8) << "a statement problem explained statement by statement";
    EXPECT_EQ(explanationPauses[4], 2) << "the figure, then the worked answer";

    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(gChapterTestActive, 0);
    ASSERT_EQ(gSessionRecords.size(), recordsBefore + 1) << "one unit-test record";
    const rec::ActivityFields record = rec::ParseActivity(gSessionRecords.back());
    EXPECT_EQ(record.unit, 52) << "50 marks a unit test";
    EXPECT_EQ(record.lesson, 4) << "the Unit Test row";
    EXPECT_EQ(record.attempted, 6);
    EXPECT_EQ(record.correct, 6);
}

}  // namespace
