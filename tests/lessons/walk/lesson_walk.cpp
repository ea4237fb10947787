// The every-lesson walk: every registered lesson run by the robot from the
// menu, through its concept screens and its examples, at "Turbo" on the
// virtual clock. One CTest test per lesson (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "lessons/register_lessons.h"
#include "runner/dispatch.h"
#include "shell/catalogue/catalogue.h"
#include "tests/runner/fake_lesson.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/lesson_robot.h"

namespace {

// A lesson of the tests' own, so that the walk walks something before the
// real lessons exist, and keeps checking the robot itself afterwards.
const geotest::FakeLessonSpec kFakeLesson = geotest::FakeLessonSpec().Title("Walk Practice Lesson");

void RegisterEverything() {
    les::RegisterLessons();
    geotest::RegisterFakeLesson(kFakeLesson);
}

std::vector<std::string> WalkedKeys() {
    RegisterEverything();
    std::vector<std::string> keys;
    for (const std::string& key : run::RegisteredKeys())
        if (key != "UNIT TEST" && key != "CHAPTER10TEST" && key != "OURDOCUMENTATION")
            keys.push_back(key);
    run::ResetDispatch();
    return keys;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The menu line of a lesson title: unit and row from 1, or 0 and 0.
std::pair<int, int> MenuPlace(const std::string& key) {
    for (int u = 1; u <= gUnitCount; ++u)
        for (int l = 1; l <= gLessonCount[size_t(u)]; ++l)
            if (run::UpperKey(gLessonMenuTitle[size_t(u)][size_t(l)]) == key) return {u, l};
    return {0, 0};
}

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

TEST_P(LessonWalk, ConceptScreensAndExamples) {
    const std::string key = GetParam();
    const auto [unit, row] = MenuPlace(key);
    const auto start = std::chrono::steady_clock::now();

    geotest::LessonRobot robot;
    robot.UseConceptAndExampleWalk();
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
    }
}

INSTANTIATE_TEST_SUITE_P(Walk, LessonWalk, ::testing::ValuesIn(WalkedKeys()), TestName);

}  // namespace
