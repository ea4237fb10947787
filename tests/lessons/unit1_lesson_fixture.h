#pragma once
// The unit-1 lessons run by the robot from the menu at "Turbo" on the virtual
// clock, with helpers that look at the lesson panel the way a student sees
// it: the colours inside a row's text band, at a cell, along a ray.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "lessons/register_lessons.h"
#include "lessons/unit1/measuring_angles_problem.h"
#include "lessons/unit1/rays_and_angles_problem.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/run_lesson.h"
#include "runner/seeds.h"
#include "shell/catalogue/catalogue.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/lesson_robot.h"

namespace geotest {

constexpr plat::Color kPanelYellow = 0x00FFFF;
constexpr plat::Color kPanelCyan = 0xFFFF00;
constexpr plat::Color kPanelWhite = 0xFFFFFF;
constexpr plat::Color kPanelBlue = 0xFF0000;
constexpr plat::Color kBannerColor = plat::Rgb(128, 255, 255);

class Unit1LessonTest : public RunnerFixture {
  protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        cat::ResetCatalogue();
        InitPackageData();
        les::RegisterLessons();
        gAnimSpeed = 3;  // "Turbo"
        gAnimDelayUnit = 0;
    }
    void TearDown() override {
        cat::ResetCatalogue();
        RunnerFixture::TearDown();
    }
};

inline plat::Color PanelPixel(int x, int y) {
    return out::LessonPanel().C().Pixel(x, y);
}

// Pixels of colour c in `row` between the left edge of col1 and the right
// edge of col2: from 4 pixels below the row's top (where the text band of
// wipes and blanks begins) to the next row's top.
inline int CountInRow(double row, double col1, double col2, plat::Color c) {
    const int top = int(gTopMargin + gRowHeight * (row - 2));
    const int left = int(gLeftMargin + gColWidth * (col1 - 1));
    const int right = int(gLeftMargin + gColWidth * col2);
    int count = 0;
    for (int y = top + 4; y < top + gRowHeight; ++y)
        for (int x = left; x < right; ++x) count += PanelPixel(x, y) == c;
    return count;
}

// Whether colour c is within two pixels of the centre of cell (row, col),
// where the figures put their points.
inline bool NearCell(double row, double col, plat::Color c) {
    const int x = int(gLeftMargin + gColWidth * (col - 1) + gColWidth / 2.0);
    const int y = int(gTopMargin + gRowHeight * (row - 2) + gRowHeight / 2.0);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (PanelPixel(x + dx, y + dy) == c) return true;
    return false;
}

// Whether a line from cell (r1, c1) to cell (r2, c2) shows colour c at a
// quarter, half and three quarters of its length.
inline bool LineHasColor(double r1, double c1, double r2, double c2, plat::Color c) {
    for (double t : {0.25, 0.5, 0.75})
        if (!NearCell(r1 + (r2 - r1) * t, c1 + (c2 - c1) * t, c)) return false;
    return true;
}

// Walks the concept screens with CONTINUE, running the check given for
// (screen, n) at the n-th pause of that screen before going on; at the
// first wait outside the concept screens it returns to the menu.
class ConceptWalk {
  public:
    using Checks = std::map<std::pair<int, int>, std::function<void(LessonRobot&)>>;
    ConceptWalk(LessonRobot& robot, Checks checks, int startScreen = 1)
        : state_(std::make_shared<State>()) {
        state_->checks = std::move(checks);
        state_->startScreen = startScreen;
        auto state = state_;
        robot.SetPolicy([state](LessonRobot& r, const std::string& kind) {
            if (kind == "Pause" && gLessonMode == 9) {
                if (state->startScreen > 1) {
                    // Straight to the chosen screen by its square.
                    const int s = state->startScreen;
                    state->startScreen = 1;
                    r.ClickScreenSquare(s);
                    return true;
                }
                if (gScreen != state->screen) {
                    state->screen = gScreen;
                    state->pause = 0;
                }
                ++state->pause;
                state->pauses[gScreen] = state->pause;
                if (auto it = state->checks.find({gScreen, state->pause});
                    it != state->checks.end())
                    it->second(r);
                r.ClickContinue();
                return true;
            }
            state->endedIn = gLessonMode;
            r.ClickNav(3);
            return true;
        });
    }
    // Pauses counted on each screen, and the mode after the concept screens.
    int PausesOn(int screen) const {
        auto it = state_->pauses.find(screen);
        return it == state_->pauses.end() ? 0 : it->second;
    }
    int EndedInMode() const { return state_->endedIn; }

  private:
    struct State {
        Checks checks;
        int startScreen = 1;
        int screen = 0;
        int pause = 0;
        std::map<int, int> pauses;
        int endedIn = 0;
    };
    std::shared_ptr<State> state_;
};

// --- what the two lessons with generators pose for a seed

// The far ends of the four rays of the Rays and Angles figure, from K.
constexpr double kRaysVertexRow = 9.8, kRaysVertexCol = 21;
constexpr double kRayEnd[5][2] = {{0, 0}, {9.8, 2}, {3, 21}, {5, 33}, {9.8, 39}};

// The rays of the Rays and Angles figure drawn in cyan, as "JL", "LO"...
inline std::string CyanRays() {
    std::string rays;
    for (int i = 1; i <= 4; ++i)
        if (LineHasColor(kRaysVertexRow, kRaysVertexCol, kRayEnd[i][0], kRayEnd[i][1], kPanelCyan))
            rays += les::RayLetter(i);
    return rays;
}

inline std::string Sides(const les::AngleProblem& p) {
    return std::string(1, les::RayLetter(p.r1)) + les::RayLetter(p.r2);
}

// A problem as the lesson poses it for a seed, with the box that is right.
template <class Problem>
struct Posed {
    Problem problem;
    int rightBox = 0;
};

inline Posed<les::AngleProblem> PosedRaysProblem(int seed) {
    SeedRandom(seed);
    Posed<les::AngleProblem> posed;
    posed.problem = les::MakeAngleProblem(plat::RandomNext);
    std::array<double, 42> order{};
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    if (posed.problem.shuffled) RandomOrder(4, 4, order);
    for (int i = 1; i <= 5; ++i)
        if (int(order[size_t(i)]) == posed.problem.correctChoice) posed.rightBox = i;
    return posed;
}

inline Posed<les::AngleAdditionProblem> PosedMeasuringProblem(int seed) {
    SeedRandom(seed);
    Posed<les::AngleAdditionProblem> posed;
    les::MakeAngleAdditionProblem(plat::RandomNext, posed.problem);
    les::BuildMeasureChoices(plat::RandomNext, posed.problem);
    std::array<double, 42> order{};
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    RandomOrder(4, 4, order);  // choice mode 2: boxes A to D shuffled
    posed.rightBox = 5;
    if (posed.problem.correctChoice == 1)
        for (int i = 1; i <= 4; ++i)
            if (int(order[size_t(i)]) == 1) posed.rightBox = i;
    return posed;
}

inline int WrongBox(int rightBox) {
    return rightBox == 1 ? 2 : 1;
}

inline std::string Letter(int box) {
    return std::string(1, "ABCDE"[box - 1]);
}

// The question row and the Given box of a Measuring Angles problem screen.
inline std::vector<plat::Color> MeasuringQuestionAndGivens() {
    std::vector<plat::Color> pixels;
    const int questionTop = 5 + 25 * 11, givenTop = 5 + 25 * 12, bottom = 5 + 25 * 21;
    for (int y = questionTop; y < questionTop + 25; ++y)
        for (int x = 0; x < 16 * 28; ++x) pixels.push_back(PanelPixel(x, y));
    for (int y = givenTop; y < bottom; ++y)
        for (int x = 16 * 29; x < 672; ++x) pixels.push_back(PanelPixel(x, y));
    return pixels;
}

}  // namespace geotest
