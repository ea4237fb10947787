// The unit-6 test from the menu: three problems of each of Circle
// Definitions and Arcs and Angles, each answered in the box its own seed
// makes right, judged right, one reviewed with its explanation, and one
// unit-test record.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "records/layouts.h"
#include "records/saving.h"
#include "runner/frm_unit_test_results.h"
#include "runner/frm_unit_test_start.h"
#include "runner/runner_state.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"
#include "tests/lessons/unit6_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kCircles = "CIRCLE DEFINITIONS";
const std::string kArcs = "ARCS AND ANGLES";

class Unit6Test : public geotest::LessonTest {};

TEST_F(Unit6Test, ItemsOfBothLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    std::vector<std::string> keys;
    int resultsShown = 0, explanationPauses = 0;
    const size_t recordsBefore = gSessionRecords.size();

    robot.OnModal("frmChapterTestStart", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmChapterTestStart&>(f);
        EXPECT_EQ(w.lblNum1->Caption(), "2") << "lessons in the unit";
        w.optNumProbs[2]->SetValue(true);  // "3"
        EXPECT_EQ(w.lblNum2->Caption(), "6");
        robot.PressIn(f, "cmdStart");
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Answer" && gLessonMode == 10) {
            const int n = gChapterTestProbNum;
            const std::string key = run::UpperKey(gChapterTestItems[size_t(n)][1]);
            const int seed = run::SeedFromText(gChapterTestItems[size_t(n)][2]);
            keys.push_back(key);
            r.ClickAnswer(key == kCircles ? geotest::PosedTermProblem(seed).rightBox
                                          : geotest::PosedArcProblem(seed).rightBox);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 12) {
            ++explanationPauses;
            r.ClickContinue();
            return true;
        }
        return false;
    });
    robot.OnModal("frmChapterTestResults", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmChapterTestResults&>(f);
        if (++resultsShown == 1) {
            for (int n = 1; n <= 6; ++n) EXPECT_EQ(w.lblIsCorrect[size_t(n)]->Caption(), "Y") << n;
            robot.PressIn(f, "cmdReview(4)");
        } else {
            robot.PressIn(f, "cmdContinue");
        }
    });
    robot.OnModal("frmTestProbReview", [&](plat::Form& f) { robot.PressIn(f, "cmdExplanation"); });
    robot.Run("Unit Test", 6, 3);

    EXPECT_EQ(keys, (std::vector<std::string>{kCircles, kCircles, kCircles, kArcs, kArcs, kArcs}));
    EXPECT_EQ(resultsShown, 2);
    EXPECT_EQ(explanationPauses, 4) << "item 4's explanation: figure, theorem, formula, answer";
    EXPECT_TRUE(robot.Menu().shown);
    ASSERT_EQ(gSessionRecords.size(), recordsBefore + 1) << "one unit-test record";
    const rec::ActivityFields record = rec::ParseActivity(gSessionRecords.back());
    EXPECT_EQ(record.unit, 56) << "50 marks a unit test";
    EXPECT_EQ(record.lesson, 3) << "the Unit Test row";
    EXPECT_EQ(record.attempted, 6);
    EXPECT_EQ(record.correct, 6);
}

}  // namespace
