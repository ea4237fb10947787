// The unit-1 test from the menu: three problems from each of Rays and
// Angles, Measuring Angles and Types of Angles (Introductory Terms has none),
// answered, judged by the lessons' own problems, reviewed with their
// explanations, and one unit-test record.
#include <gtest/gtest.h>

#include <map>

#include "records/saving.h"
#include "tests/lessons/unit1_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kRays = "RAYS AND ANGLES";
const std::string kMeasuring = "MEASURING ANGLES";
const std::string kTypes = "TYPES OF ANGLES";

class Unit1Test : public geotest::LessonTest {};

TEST_F(Unit1Test, ItemsOfThreeLessonsAnsweredReviewedAndRecorded) {
    LessonRobot robot;
    std::map<int, int> rightBoxes;                    // 0: not worked out here (Types of Angles)
    std::map<int, std::string> sides;                 // Rays and Angles: the angle's sides
    std::map<int, std::vector<plat::Color>> screens;  // Measuring Angles: question and givens
    int yes = 0;
    std::string highlighted;
    bool sameMeasuringScreen = false;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::UnitTestScript script{.unit = 1, .menuRow = 5, .lessons = "4", .problems = "9"};
    script.answer = [&](const geotest::UnitTestItem& item) {
        if (item.key == kRays) {
            const auto posed = geotest::PosedRaysProblem(item.seed);
            rightBoxes[item.number] = posed.rightBox;
            sides[item.number] = geotest::Sides(posed.problem);
        } else if (item.key == kMeasuring) {
            rightBoxes[item.number] = geotest::PosedMeasuringProblem(item.seed).rightBox;
            screens[item.number] = geotest::MeasuringQuestionAndGivens();
        }
        // Right for the lessons worked out here, C for the others.
        return rightBoxes[item.number] ? rightBoxes[item.number] : 3;
    };
    // The first item of Rays, then of Measuring.
    script.review = {1, 4};
    script.atFirstResults = [&](frmChapterTestResults& w,
                                const std::map<int, geotest::UnitTestItem>& items) {
        for (int n = 1; n <= 9; ++n) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(plat::IsVisible(w.lblLessonDesc[size_t(n)]));
            EXPECT_EQ(w.lblYourAns[size_t(n)]->Caption(), geotest::Letter(items.at(n).answered));
            if (rightBoxes[n]) {
                EXPECT_EQ(w.lblCorrectAns[size_t(n)]->Caption(), geotest::Letter(rightBoxes[n]));
            }
            const bool same =
                w.lblCorrectAns[size_t(n)]->Caption() == w.lblYourAns[size_t(n)]->Caption();
            EXPECT_EQ(w.lblIsCorrect[size_t(n)]->Caption(), same ? "Y" : "N");
            yes += same;
        }
        EXPECT_FALSE(plat::IsVisible(w.lblLessonDesc[10]));
    };
    script.atExplanationPause = [&](int item, int pause) {
        if (item == 1 && pause == 3) highlighted = geotest::CyanRays();
        if (item == 4 && pause == 1)
            sameMeasuringScreen = geotest::MeasuringQuestionAndGivens() == screens[4];
    };
    const geotest::UnitTestTaken taken = geotest::TakeUnitTest(robot, script);

    // Three items of each lesson with problems, in the unit's order.
    EXPECT_EQ(taken.Keys(), (std::vector<std::string>{kRays, kRays, kRays, kMeasuring, kMeasuring,
                                                      kMeasuring, kTypes, kTypes, kTypes}));
    EXPECT_EQ(taken.resultsShown, 3) << "the results, after each of two explanations";
    EXPECT_EQ(highlighted, sides[1]) << "the explanation of item 1 shows its angle";
    EXPECT_TRUE(sameMeasuringScreen) << "the explanation of item 4 shows its problem";

    geotest::ExpectUnitTestRecord(robot, recordsBefore, 1, 5, 9, yes);
    EXPECT_GE(yes, 6);
}

}  // namespace
