// The unit-8 test from the menu: three problems of each unit-8 lesson that
// is there, each answered in the box its own seed makes right where the test
// knows the lesson's generator, judged, the first item of each lesson
// reviewed with its explanation, and one unit-test record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "records/saving.h"
#include "tests/lessons/lesson_fixture.h"
#include "tests/lessons/unit8_problems.h"

namespace {

using geotest::LessonRobot;

constexpr int kUnit = 8, kTestRow = 4;

// The right box of an item by its seed, and the pauses of its explanation,
// for the lessons whose generators the test knows.
struct KnownLesson {
    std::function<int(int seed)> rightBox;
    int explanationPauses;
};
const std::map<std::string, KnownLesson> kKnown = {
    // The statement asked, then each box's verdict in box A's place.
    {"INTERESTING FACTS ABOUT TRIANGLES", {geotest::StatementRightBox, 7}},
    // The question, two texts, the proportion, one more text, three values
    // printed and moved, the rearranged proportion and the result.
    {"SIMILAR TRIANGLES",
     {[](int seed) { return geotest::PosedProportionProblem(seed).rightBox; }, 15}},
    // The question, the text, the triangle, the formula, its solution, the
    // boxed result.
    {"MEASURING WITH TRIGONOMETRY",
     {[](int seed) { return geotest::PosedTriangleProblem(seed).rightBox; }, 6}},
};

class Unit8Test : public geotest::LessonTest {};

TEST_F(Unit8Test, ItemsOfItsLessonsAnsweredReviewedAndRecorded) {
    // A lesson of the unit that is not there yet gives no items.
    const std::vector<std::string> registered = run::RegisteredKeys();
    std::vector<std::string> lessons;
    for (int l = 1; l < gLessonCount[size_t(kUnit)]; ++l) {
        const std::string key = run::UpperKey(gLessonMenuTitle[size_t(kUnit)][size_t(l)]);
        if (std::find(registered.begin(), registered.end(), key) == registered.end())
            gNoUnitTestProbs[size_t(kUnit)][size_t(l)] = 1;
        else
            lessons.push_back(key);
    }
    ASSERT_TRUE(std::count(lessons.begin(), lessons.end(), "SIMILAR TRIANGLES") &&
                std::count(lessons.begin(), lessons.end(), "MEASURING WITH TRIGONOMETRY"));
    const int items = 3 * int(lessons.size());
    std::vector<int> review;
    for (size_t i = 0; i < lessons.size(); ++i) review.push_back(1 + 3 * int(i));

    LessonRobot robot;
    std::map<int, int> rightBoxes;  // of the items of known lessons
    int correct = 0;
    const size_t recordsBefore = gSessionRecords.size();

    geotest::UnitTestScript script{
        .unit = kUnit, .menuRow = kTestRow, .lessons = "3", .problems = std::to_string(items)};
    script.answer = [&](const geotest::UnitTestItem& item) {
        const auto known = kKnown.find(item.key);
        if (known == kKnown.end()) return 1;
        return rightBoxes[item.number] = known->second.rightBox(item.seed);
    };
    script.review = review;
    script.atFirstResults = [&](frmChapterTestResults& w,
                                const std::map<int, geotest::UnitTestItem>& taken) {
        for (int n = 1; n <= items; ++n) {
            SCOPED_TRACE(n);
            const bool right = w.lblIsCorrect[size_t(n)]->Caption() == "Y";
            correct += right;
            if (!rightBoxes.count(n)) continue;
            EXPECT_EQ(w.lblCorrectAns[size_t(n)]->Caption(), geotest::Letter(rightBoxes[n]));
            EXPECT_TRUE(right);
            EXPECT_EQ(taken.at(n).answered, rightBoxes[n]);
        }
    };
    const geotest::UnitTestTaken taken = geotest::TakeUnitTest(robot, script);

    std::vector<std::string> expected;
    for (const std::string& key : lessons) expected.insert(expected.end(), 3, key);
    EXPECT_EQ(taken.Keys(), expected) << "three items of each lesson, in lesson order";
    EXPECT_EQ(taken.resultsShown, 1 + int(review.size())) << "after each explanation";
    for (int n : review) {
        const auto known = kKnown.find(taken.items.at(n).key);
        if (known != kKnown.end()) {
            EXPECT_EQ(taken.explanationPauses.at(n), known->second.explanationPauses) << n;
        }
    }
    geotest::ExpectUnitTestRecord(robot, recordsBefore, kUnit, kTestRow, items, correct);
}

}  // namespace
