// The unit-5 test from the menu: three problems from each of General Right
// Triangles and Special Right Triangles, each answered in the box its lesson
// makes right for the item's seed, one of each reviewed with its
// explanation, and one record. The items share one lesson window, so a
// General Right Triangles figure drawn after a Special Right Triangles one
// takes its 2-pixel pen: what the review shows is held against its
// explanation, and a Special Right Triangles item against what was asked.
#include <gtest/gtest.h>

#include <map>

#include "tests/lessons/unit5_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kGeneral = "GENERAL RIGHT TRIANGLES";
const std::string kSpecial = "SPECIAL RIGHT TRIANGLES";

class Unit5Test : public geotest::LessonTest {};

TEST_F(Unit5Test, ItemsOfBothLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    auto figure = [&] { return geotest::BoxPixels(*robot.Window().picGraph2D[1]); };
    std::map<int, std::vector<plat::Color>> asked, reviewed;
    std::map<int, bool> sameInExplanation;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::UnitTestScript script{.unit = 5, .menuRow = 3, .lessons = "2", .problems = "6"};
    script.review = {1, 4};
    script.atReview = [&](int item) { reviewed[item] = figure(); };
    script.atExplanationPause = [&](int item, int pause) {
        if (pause == 1) sameInExplanation[item] = figure() == reviewed[item];
    };
    int answered = 0;  // the items come in their order
    const geotest::UnitTestTaken taken =
        geotest::TakeUnitTestAnsweredRight(robot, script, 6, [&](const std::string& key, int seed) {
            asked[++answered] = figure();
            return key == kGeneral ? geotest::PosedMissingSideProblem(seed).rightBox
                                   : geotest::PosedSpecialTriangleProblem(seed).rightBox;
        });

    EXPECT_EQ(taken.Keys(), (std::vector<std::string>{kGeneral, kGeneral, kGeneral, kSpecial,
                                                      kSpecial, kSpecial}));
    EXPECT_EQ(taken.resultsShown, 3) << "the results, after each of two explanations";
    EXPECT_EQ(sameInExplanation, (std::map<int, bool>{{1, true}, {4, true}}))
        << "an explanation shows another problem than its review";
    EXPECT_TRUE(reviewed[4] == asked[4]) << "the review shows another problem";
    EXPECT_EQ(taken.explanationPauses.at(1), 13) << "step by step into the equation";

    geotest::ExpectUnitTestRecord(robot, recordsBefore, 5, 3, 6, 6);
}

}  // namespace
