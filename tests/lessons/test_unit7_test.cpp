// The unit-7 test from the menu: problems of Areas of Special Polygons,
// Perimeters of Polygons and Area and Circumference of Circles, each
// answered in the box its lesson makes right for the item's seed, one of
// each reviewed with its explanation, and one unit-test record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/saving.h"
#include "tests/lessons/unit7_problems.h"

namespace {

using geotest::LessonRobot;

const std::string kAreas = "AREAS OF SPECIAL POLYGONS";
const std::string kPerimeters = "PERIMETERS OF POLYGONS";
const std::string kCircles = "AREA AND CIRCUMFERENCE OF CIRCLES";

class Unit7Test : public geotest::LessonTest {};

TEST_F(Unit7Test, ItemsOfThreeLessonsAnsweredRightReviewedAndRecorded) {
    LessonRobot robot;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::UnitTestScript script{.unit = 7, .menuRow = 4, .lessons = "3", .problems = "9"};
    script.review = {1, 4, 7};
    const geotest::UnitTestTaken taken =
        geotest::TakeUnitTestAnsweredRight(robot, script, 9, [](const std::string& key, int seed) {
            if (key == kAreas) return geotest::PosedAreaProblem(seed).rightBox;
            if (key == kPerimeters) return geotest::PosedPerimeterProblem(seed).rightBox;
            if (key == kCircles) return geotest::PosedCircleProblem(seed).rightBox;
            return 0;
        });

    EXPECT_EQ(taken.Keys(),
              (std::vector<std::string>{kAreas, kAreas, kAreas, kPerimeters, kPerimeters,
                                        kPerimeters, kCircles, kCircles, kCircles}));
    EXPECT_EQ(taken.resultsShown, 4) << "the results, after each of three explanations";
    for (int item : {1, 4, 7})
        EXPECT_EQ(taken.explanationPauses.at(item), 2) << "the problem, then the worked answer";

    geotest::ExpectUnitTestRecord(robot, recordsBefore, 7, 4, 9, 9);
}

}  // namespace
