// The every-lesson walk: every registered lesson run by the robot from the
// menu, through its concept screens, its examples and its practice problems,
// then through a lesson test, and every unit test whose lessons are all
// registered, at "Turbo" on the virtual clock. One CTest test per lesson and
// per unit (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "catalogue/catalogue.h"
#include "lessons/register_lessons.h"
#include "records/saving.h"
#include "runner/dispatch.h"
#include "tests/runner/fake_lesson.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/lesson_robot.h"

namespace {

// A lesson of the tests' own, so that the walk walks something before the
// real lessons exist, and keeps checking the robot itself afterwards.
const geotest::FakeLessonSpec kFakeLesson = geotest::FakeLessonSpec().Title("Walk Practice Lesson");

// Registers the program's lessons and then the tests' fake lesson. SetUp, WalkedKeys and
// WalkedUnits all call it, so parameter lists and tests see the same set of registered keys.
void RegisterEverything() {
    les::RegisterLessons();
    geotest::RegisterFakeLesson(kFakeLesson);
}

// Runs while the suites are instantiated. It registers everything, copies the registered keys,
// then resets the dispatch so that no registration is left over for the tests, which register
// again in SetUp. With onlyWithTests true, keys whose lesson hides the section bar are left out.
std::vector<std::string> WalkedKeys(bool onlyWithTests = false) {
    RegisterEverything();
    std::vector<std::string> keys;
    for (const std::string& key : run::RegisteredKeys()) {
        // These keys are not walked as lessons. CHAPTER10TEST is picked up instead by WalkedUnits
        // as unit 10.
        if (key == "UNIT TEST" || key == "CHAPTER10TEST" || key == "OURDOCUMENTATION") continue;
        // A lesson of concept screens only has no lesson test to walk.
        if (onlyWithTests && run::HidesSectionBar(key)) continue;
        keys.push_back(key);
    }
    run::ResetDispatch();
    return keys;
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// For example, "A-B C" gives "A_B_C".
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Units 1 to 9 whose unit tests draw only on registered lessons, and unit
// 10 once its own bank is registered.
std::vector<int> WalkedUnits() {
    // Resets the catalogue and runs InitPackageData before the unit tables are read, and resets
    // the catalogue again before returning, so instantiation leaves no catalogue state behind.
    cat::ResetCatalogue();
    InitPackageData();
    RegisterEverything();
    const std::vector<std::string> keys = run::RegisteredKeys();
    auto registered = [&keys](const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    std::vector<int> units;
    // The last row of a unit, gLessonCount[u], is the unit test itself (UnitTestWalk runs that
    // row), so only rows 1 to count - 1 are checked. A unit with a single row is never walked.
    // Rows flagged 1 in gNoUnitTestProbs are ignored. Example: with 4 rows, rows 1 to 3 must all
    // be registered.
    for (int u = 1; u <= gUnitCount && u <= 9; ++u) {
        bool all = gLessonCount[size_t(u)] > 1;
        for (int l = 1; l < gLessonCount[size_t(u)]; ++l) {
            if (gNoUnitTestProbs[size_t(u)][size_t(l)] == 1) continue;
            const std::string key = run::UpperKey(gLessonMenuTitle[size_t(u)][size_t(l)]);
            all = all && registered(key);
        }
        if (all) units.push_back(u);
    }
    // Unit 10 needs only its own bank, whatever its lesson rows.
    if (registered("CHAPTER10TEST")) units.push_back(10);
    run::ResetDispatch();
    cat::ResetCatalogue();
    return units;
}

// The menu line of a lesson title: unit and row from 1, or 0 and 0.
std::pair<int, int> MenuPlace(const std::string& key) {
    // Scans every row, the last included, and returns the first title match. A key on no menu line
    // gets 0 and 0, which are passed to Run as they are.
    for (int u = 1; u <= gUnitCount; ++u)
        for (int l = 1; l <= gLessonCount[size_t(u)]; ++l)
            if (run::UpperKey(gLessonMenuTitle[size_t(u)][size_t(l)]) == key) return {u, l};
    return {0, 0};
}

// Every test starts from a fresh catalogue, fresh package data and fresh registration, at
// animation speed 3 with a zero delay unit.
class LessonWalk : public geotest::RunnerFixture,
                   public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        cat::ResetCatalogue();
        InitPackageData();
        RegisterEverything();
        gAnimSpeed = 3;  // "Turbo"
        gAnimDelayUnit = 0;
    }
    void TearDown() override {
        cat::ResetCatalogue();
        RunnerFixture::TearDown();
    }
};

// After the walk, the lesson window must be unloaded, the menu shown and every concept screen from
// 1 to gScreenCount seen. Lessons that show the section bar must also have walked two example
// questions, more than one example pause, and one practice problem with its record.
TEST_P(LessonWalk, ConceptScreensExamplesAndPractice) {
    const std::string key = GetParam();
    const auto [unit, row] = MenuPlace(key);
    const auto start = std::chrono::steady_clock::now();

    geotest::LessonRobot robot;
    robot.CheckScreenAtEveryWait();
    robot.UsePracticeWalk();
    robot.Run(key, unit, row);

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("walk of %s: %d actions, %.2f s\n", key.c_str(), robot.Actions(), seconds);

    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(robot.Menu().shown);
    std::set<int> all;
    for (int s = 1; s <= gScreenCount; ++s) all.insert(s);
    EXPECT_EQ(robot.ScreensSeen(), all) << "concept screens not reached";
    if (!run::HidesSectionBar(key)) {
        EXPECT_EQ(robot.ExampleQuestions(), 2) << "the examples were not walked";
        EXPECT_GT(robot.ExamplePauses(), 1);
        // The answer judged, then the options after its explanation.
        ASSERT_EQ(robot.Results().size(), 2u) << "the practice problem was not walked";
        EXPECT_EQ(robot.Results()[1], "Options");
        EXPECT_EQ(gSessionRecords.size(), 1u) << "one practice record";
    }
}

// A separate suite over the same fixture, so that it can take the shorter key list of lessons that
// have a lesson test.
class LessonTestWalk : public LessonWalk {};

TEST_P(LessonTestWalk, LessonTest) {
    const std::string key = GetParam();
    const auto [unit, row] = MenuPlace(key);
    const auto start = std::chrono::steady_clock::now();

    geotest::LessonRobot robot;
    robot.CheckScreenAtEveryWait();
    robot.UseLessonTestWalk();
    robot.Run(key, unit, row);

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("lesson test of %s: %d actions, %.2f s\n", key.c_str(), robot.Actions(), seconds);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(robot.AnswersGiven(), 5);
    EXPECT_EQ(robot.ReviewsShown(), 5);
    EXPECT_EQ(robot.TestResultsShown(), 6);
    EXPECT_GT(robot.TestExplanationPauses(), 0) << "the explanation was not walked";
    ASSERT_EQ(gSessionRecords.size(), 1u) << "one lesson-test record";
    // The record's characters 14 and 15 hold the lesson field as 50 + row. For example, row 3
    // gives "53".
    EXPECT_EQ(gSessionRecords[0].substr(14, 2), std::to_string(50 + row)) << "its lesson field";
}

INSTANTIATE_TEST_SUITE_P(Walk, LessonWalk, ::testing::ValuesIn(WalkedKeys()), TestName);
INSTANTIATE_TEST_SUITE_P(Walk, LessonTestWalk, ::testing::ValuesIn(WalkedKeys(true)), TestName);

// A string parameter, because the fixture's WithParamInterface is fixed to std::string; the test
// converts it back with std::stoi.
class UnitTestWalk : public LessonWalk {};

TEST_P(UnitTestWalk, EveryItemAnsweredAndOneReviewed) {
    const int unit = std::stoi(GetParam());
    // The unit's last menu row is its unit test, and it is run by its menu title.
    const int row = gLessonCount[size_t(unit)];
    const auto start = std::chrono::steady_clock::now();

    geotest::LessonRobot robot;
    robot.CheckScreenAtEveryWait();
    robot.UseUnitTestWalk();
    robot.Run(gLessonMenuTitle[size_t(unit)][size_t(row)], unit, row);

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("unit test of unit %d: %d actions, %.2f s\n", unit, robot.Actions(), seconds);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(robot.Menu().shown);
    // The chapter-test flag must be cleared once the test is over. Every item must have been
    // answered, with one review and two result screens.
    EXPECT_EQ(gChapterTestActive, 0);
    EXPECT_GT(gChapterTestProbCount, 0);
    EXPECT_EQ(robot.AnswersGiven(), gChapterTestProbCount);
    EXPECT_EQ(robot.ReviewsShown(), 1);
    EXPECT_EQ(robot.TestResultsShown(), 2);
    ASSERT_EQ(gSessionRecords.size(), 1u) << "one unit-test record";
    // Characters 12 and 13 hold the unit as 50 + unit. For example, unit 4 gives "54".
    EXPECT_EQ(gSessionRecords[0].substr(12, 2), std::to_string(50 + unit)) << "its unit field";
}

std::vector<std::string> WalkedUnitNames() {
    std::vector<std::string> names;
    for (int u : WalkedUnits()) names.push_back(std::to_string(u));
    return names;
}

// Unit 4 becomes "UNIT_4".
std::string UnitName(const ::testing::TestParamInfo<std::string>& info) {
    return "UNIT_" + info.param;
}

INSTANTIATE_TEST_SUITE_P(Walk, UnitTestWalk, ::testing::ValuesIn(WalkedUnitNames()), UnitName);
// Lets the suite have no instances when no unit qualifies, without gtest reporting the empty suite
// as an error.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnitTestWalk);

}  // namespace
