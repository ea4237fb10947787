// The unit-1 test from the menu: three problems from each of Rays and
// Angles, Measuring Angles and Types of Angles (Introductory Terms has none),
// answered, judged by the lessons' own problems, reviewed with their
// explanations, and one unit-test record.
#include <gtest/gtest.h>

#include <map>

#include "records/layouts.h"
#include "records/saving.h"
#include "runner/frm_unit_test_results.h"
#include "runner/frm_unit_test_start.h"
#include "runner/runner_state.h"
#include "tests/lessons/unit1_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kRays = "RAYS AND ANGLES";
const std::string kMeasuring = "MEASURING ANGLES";
const std::string kTypes = "TYPES OF ANGLES";

class Unit1Test : public geotest::LessonTest {};

struct Item {
    std::string key;
    int seed = 0;
    int rightBox = 0;  // 0: not worked out here (Types of Angles)
    int answered = 0;
    std::string sides;                // Rays and Angles: the angle's sides
    std::vector<plat::Color> screen;  // Measuring Angles: question and givens
};

TEST_F(Unit1Test, ItemsOfThreeLessonsAnsweredReviewedAndRecorded) {
    LessonRobot robot;
    std::map<int, Item> items;
    std::vector<int> reviewOrder;  // the first item of Rays, then of Measuring
    int resultsShown = 0, yes = 0;
    int reviewing = 0, explanationPause = 0;
    std::string highlighted;
    bool sameMeasuringScreen = false;
    const size_t recordsBefore = gSessionRecords.size();

    robot.OnModal("frmChapterTestStart", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmChapterTestStart&>(f);
        EXPECT_EQ(w.lblNum1->Caption(), "4") << "lessons in the unit";
        w.optNumProbs[2]->SetValue(true);  // "3"
        EXPECT_EQ(w.lblNum2->Caption(), "9") << "three lessons give problems";
        robot.PressIn(f, "cmdStart");
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Answer" && gLessonMode == 10) {
            const int n = gChapterTestProbNum;
            Item& item = items[n];
            item.key = run::UpperKey(gChapterTestItems[size_t(n)][1]);
            item.seed = run::SeedFromText(gChapterTestItems[size_t(n)][2]);
            EXPECT_EQ(run::UpperKey(gLessonTitle), item.key) << "item " << n;
            if (item.key == kRays) {
                const auto posed = geotest::PosedRaysProblem(item.seed);
                item.rightBox = posed.rightBox;
                item.sides = geotest::Sides(posed.problem);
            } else if (item.key == kMeasuring) {
                item.rightBox = geotest::PosedMeasuringProblem(item.seed).rightBox;
                item.screen = geotest::MeasuringQuestionAndGivens();
            }
            // Right for the lessons worked out here, C for the others.
            item.answered = item.rightBox ? item.rightBox : 3;
            r.ClickAnswer(item.answered);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 12) {
            ++explanationPause;
            const Item& item = items[reviewing];
            if (item.key == kRays && explanationPause == 3) highlighted = geotest::CyanRays();
            if (item.key == kMeasuring && explanationPause == 1)
                sameMeasuringScreen = geotest::MeasuringQuestionAndGivens() == item.screen;
            r.ClickContinue();
            return true;
        }
        return false;
    });
    robot.OnModal("frmChapterTestResults", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmChapterTestResults&>(f);
        if (++resultsShown == 1) {
            for (int n = 1; n <= 9; ++n) {
                SCOPED_TRACE(n);
                const Item& item = items[n];
                EXPECT_TRUE(plat::IsVisible(w.lblLessonDesc[size_t(n)]));
                EXPECT_EQ(w.lblYourAns[size_t(n)]->Caption(), geotest::Letter(item.answered));
                if (item.rightBox) {
                    EXPECT_EQ(w.lblCorrectAns[size_t(n)]->Caption(),
                              geotest::Letter(item.rightBox));
                }
                const bool same =
                    w.lblCorrectAns[size_t(n)]->Caption() == w.lblYourAns[size_t(n)]->Caption();
                EXPECT_EQ(w.lblIsCorrect[size_t(n)]->Caption(), same ? "Y" : "N");
                yes += same;
            }
            EXPECT_FALSE(plat::IsVisible(w.lblLessonDesc[10]));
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
        robot.PressIn(f, "cmdExplanation");
    });
    robot.Run("Unit Test", 1, 5);

    // Three items of each lesson with problems, in the unit's order.
    std::vector<std::string> keys;
    for (const auto& [n, item] : items) keys.push_back(item.key);
    EXPECT_EQ(keys, (std::vector<std::string>{kRays, kRays, kRays, kMeasuring, kMeasuring,
                                              kMeasuring, kTypes, kTypes, kTypes}));
    EXPECT_EQ(resultsShown, 3) << "the results, after each of two explanations";
    EXPECT_EQ(highlighted, items[1].sides) << "the explanation of item 1 shows its angle";
    EXPECT_TRUE(sameMeasuringScreen) << "the explanation of item 4 shows its problem";

    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(gChapterTestActive, 0);
    ASSERT_EQ(gSessionRecords.size(), recordsBefore + 1) << "one unit-test record";
    const rec::ActivityFields record = rec::ParseActivity(gSessionRecords.back());
    EXPECT_EQ(record.unit, 51) << "50 marks a unit test";
    EXPECT_EQ(record.lesson, 5) << "the Unit Test row";
    EXPECT_EQ(record.attempted, 9);
    EXPECT_EQ(record.correct, yes);
    EXPECT_GE(yes, 6);
}

}  // namespace
