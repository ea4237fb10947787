// The lesson frame's question steps as a lesson sees them: the anchor row,
// the banner offsets, the shuffle of the working state, and a working state
// that starts afresh at every call.
#include <gtest/gtest.h>

#include "output/engine_state.h"
#include "tests/runner/answering_fixture.h"

namespace {

using geotest::LessonRobot;
using FrameSteps = geotest::RunnerFixture;

// The fake lesson with its banners `offset` rows higher or lower.
class OffsetLesson : public geotest::FakeLesson {
  public:
    explicit OffsetLesson(double offset) : FakeLesson({}), offset_(offset) {}

  protected:
    double ProblemBannerOffset() const override { return offset_; }
    double ExplanationBannerOffset() const override { return offset_; }

  private:
    double offset_;
};

// The top rows of the panel at the practice problem's question.
QImage BannerOf(double offset) {
    run::RegisterLesson("OFFSET", [offset] {
        OffsetLesson lesson(offset);
        lesson.Run();
    });
    QImage banner;
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [&banner](LessonRobot& r) {
        banner = r.Window().pnlLesson->C().Image().copy(0, 0, 300, 60);
        r.ClickNav(3);
    });
    robot.Run("Offset");
    return banner;
}

TEST_F(FrameSteps, ALessonMovesItsBannerByItsOffset) {
    const QImage normal = BannerOf(0);
    const QImage higher = BannerOf(-0.2);  // five pixels up
    EXPECT_NE(normal, higher);
    EXPECT_EQ(normal.copy(0, 5, 300, 45), higher.copy(0, 0, 300, 45));
}

TEST_F(FrameSteps, TheQuestionWaitsSixRowsBelowItsAnchor) {
    geotest::RegisterFakeLesson({});  // its anchor row is 5
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [](LessonRobot& r) {
        EXPECT_EQ(gPrintY, 5 + 25 * (11 - 2));
        EXPECT_EQ(gPrintX, 16);
        r.ClickNav(3);
    });
    robot.Run("Measuring Angles", 1, 3);
}

// A lesson whose concept screen shuffles with the working state it finds.
class ShufflingLesson : public geotest::FakeLesson {
  public:
    ShufflingLesson() : FakeLesson(geotest::FakeLessonSpec().Screens(1, 1)) {}
    static inline std::vector<std::vector<double>> seen;

  protected:
    void Screen(int s) override {
        seen.push_back({double(n), double(k), order[1], lessonNumbers[3], row});
        ShuffleOrder();
        std::vector<double> shuffled(order.begin() + 1, order.begin() + 6);
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, (std::vector<double>{1, 2, 3, 4, 5}));
        n = 10;
        k = 3;
        ShuffleOrder();
        for (int j = 1; j <= 3; ++j) EXPECT_TRUE(order[size_t(j)] >= 1 && order[size_t(j)] <= 10);
        lessonNumbers[3] = 7;
        row = 12;
        FakeLesson::Screen(s);
    }
};

TEST_F(FrameSteps, EveryCallStartsWithAFreshWorkingState) {
    ShufflingLesson::seen.clear();
    run::RegisterLesson("SHUFFLING", [] {
        ShufflingLesson lesson;
        lesson.Run();
    });
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.FileMenu("mnuFileRestart"); });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickNav(3); });
    robot.Run("Shuffling");
    const std::vector<double> fresh{5, 5, 0, 0, 0};
    EXPECT_EQ(ShufflingLesson::seen, (std::vector<std::vector<double>>{fresh, fresh}));
}

}  // namespace
