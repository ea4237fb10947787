// The unit-6 test from the menu: three problems of each of Circle
// Definitions and Arcs and Angles, each answered in the box its own seed
// makes right, judged right, one of each reviewed with its explanation, and
// one unit-test record.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "records/saving.h"
#include "tests/lessons/lesson_fixture.h"
#include "tests/lessons/unit6_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kCircles = "CIRCLE DEFINITIONS";
const std::string kArcs = "ARCS AND ANGLES";

class Unit6Test : public geotest::LessonTest {};

TEST_F(Unit6Test, ItemsOfBothLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    std::map<int, int> rightBoxes;
    std::map<int, int> askedTerms;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::UnitTestScript script{.unit = 6, .menuRow = 3, .lessons = "2", .problems = "6"};
    script.answer = [&](const geotest::UnitTestItem& item) {
        if (item.key == kCircles) {
            const geotest::PosedTerm posed = geotest::PosedTermProblem(item.seed);
            askedTerms[item.number] = posed.problem.termIndex;
            rightBoxes[item.number] = posed.rightBox;
        } else {
            rightBoxes[item.number] = geotest::PosedArcProblem(item.seed).rightBox;
        }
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
    };
    const geotest::UnitTestTaken taken = geotest::TakeUnitTest(robot, script);

    std::vector<std::string> order;
    for (const auto& [n, item] : taken.items) order.push_back(item.key);
    EXPECT_EQ(order, (std::vector<std::string>{kCircles, kCircles, kCircles, kArcs, kArcs, kArcs}));
    EXPECT_EQ(taken.resultsShown, 3) << "the results, after each of two explanations";
    // Item 1's explanation: the figure, the opening line, three pauses per
    // term considered (two for a central angle, else up to the asked one)
    // and the answer.
    const int asked = askedTerms[1];
    const int considered = asked == les::circle_definitions::kCentralAngle ? 2 : asked;
    EXPECT_EQ(taken.explanationPauses.at(1), 2 + 3 * considered + 1);
    EXPECT_EQ(taken.explanationPauses.at(4), 4) << "figure, theorem, formula, answer";

    geotest::ExpectUnitTestRecord(robot, recordsBefore, 6, 3, 6, 6);
}

}  // namespace
