// The unit-5 test from the menu: three problems from each of General Right
// Triangles and Special Right Triangles, answered, judged by the lessons' own
// problems, one of each reviewed with its explanation, and one record. The
// items share one lesson window, so a General Right Triangles figure drawn
// after a Special Right Triangles one takes its 2-pixel pen: the review and
// the explanation are held against each other.
#include <gtest/gtest.h>

#include <map>

#include "records/layouts.h"
#include "records/saving.h"
#include "runner/frm_unit_test_results.h"
#include "runner/frm_unit_test_start.h"
#include "runner/runner_state.h"
#include "tests/lessons/unit5_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kGeneral = "GENERAL RIGHT TRIANGLES";
const std::string kSpecial = "SPECIAL RIGHT TRIANGLES";

class Unit5Test : public geotest::LessonTest {};

std::vector<plat::Color> Figure(LessonRobot& robot) {
    return geotest::BoxPixels(*robot.Window().picGraph2D[1]);
}

TEST_F(Unit5Test, ItemsOfBothLessonsAnsweredReviewedAndRecorded) {
    struct Item {
        std::string key;
        int rightBox = 0;
        std::vector<plat::Color> figure;
    };
    LessonRobot robot;
    std::map<int, Item> items;
    std::vector<int> reviewOrder;
    std::vector<plat::Color> reviewed;
    std::map<int, bool> sameFigure;
    int resultsShown = 0, reviewing = 0, explanationPause = 0;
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
            Item& item = items[n];
            item.key = run::UpperKey(gChapterTestItems[size_t(n)][1]);
            const int seed = run::SeedFromText(gChapterTestItems[size_t(n)][2]);
            EXPECT_EQ(run::UpperKey(gLessonTitle), item.key) << "item " << n;
            item.rightBox = item.key == kGeneral
                                ? geotest::PosedMissingSideProblem(seed).rightBox
                                : geotest::PosedSpecialTriangleProblem(seed).rightBox;
            item.figure = Figure(r);
            r.ClickAnswer(item.rightBox);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 12) {
            if (++explanationPause == 1) sameFigure[reviewing] = Figure(r) == reviewed;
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
                EXPECT_EQ(w.lblCorrectAns[size_t(n)]->Caption(),
                          geotest::Letter(items[n].rightBox));
                EXPECT_EQ(w.lblIsCorrect[size_t(n)]->Caption(), "Y");
            }
            EXPECT_FALSE(plat::IsVisible(w.lblLessonDesc[7]));
            reviewOrder = {1, 4};
        }
        if (!reviewOrder.empty()) {
            reviewing = reviewOrder.front();
            reviewOrder.erase(reviewOrder.begin());
            explanationPause = 0;
            robot.PressIn(f, "cmdReview(" + std::to_string(reviewing) + ")");
        } else {
            robot.PressIn(f, "cmdContinue");
        }
    });
    robot.OnModal("frmTestProbReview", [&](plat::Form& f) {
        EXPECT_EQ(gLessonMode, 11);
        reviewed = Figure(robot);
        if (items[reviewing].key == kSpecial) {
            EXPECT_TRUE(reviewed == items[reviewing].figure) << "the review shows another problem";
        }
        robot.PressIn(f, "cmdExplanation");
    });
    robot.Run("Unit Test", 5, 3);

    std::vector<std::string> keys;
    for (const auto& [n, item] : items) keys.push_back(item.key);
    EXPECT_EQ(keys, (std::vector<std::string>{kGeneral, kGeneral, kGeneral, kSpecial, kSpecial,
                                              kSpecial}));
    EXPECT_EQ(resultsShown, 3) << "the results, after each of two explanations";
    EXPECT_EQ(sameFigure, (std::map<int, bool>{{1, true}, {4, true}}))
        << "an explanation shows another problem";

    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(gChapterTestActive, 0);
    ASSERT_EQ(gSessionRecords.size(), recordsBefore + 1) << "one unit-test record";
    const rec::ActivityFields record = rec::ParseActivity(gSessionRecords.back());
    EXPECT_EQ(record.unit, 55) << "50 marks a unit test";
    EXPECT_EQ(record.lesson, 3) << "the Unit Test row";
    EXPECT_EQ(record.attempted, 6);
    EXPECT_EQ(record.correct, 6);
}

}  // namespace
