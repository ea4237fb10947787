#pragma once
// What the unit-1 lessons with generators pose for a seed, and where their
// figures stand, for the tests of those lessons and of the unit-1 test.
#include <array>
#include <string>
#include <vector>

#include "lessons/unit1/measuring_angles_problem.h"
#include "lessons/unit1/rays_and_angles_problem.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"

namespace geotest {

// The far ends of the four rays of the Rays and Angles figure, from K.
constexpr double kRaysVertexRow = 9.8, kRaysVertexCol = 21;
constexpr double kRayEnd[5][2] = {{0, 0}, {9.8, 2}, {3, 21}, {5, 33}, {9.8, 39}};

// The rays of the Rays and Angles figure drawn in cyan, as "JL", "LO"...
inline std::string CyanRays() {
    std::string rays;
    for (int i = 1; i <= 4; ++i)
        if (LineHasColor(kRaysVertexRow, kRaysVertexCol, kRayEnd[i][0], kRayEnd[i][1], plat::kCyan))
            rays += les::rays_and_angles::RayLetter(i);
    return rays;
}

inline std::string Sides(const les::rays_and_angles::AngleProblem& p) {
    return std::string(1, les::rays_and_angles::RayLetter(p.r1)) +
           les::rays_and_angles::RayLetter(p.r2);
}

// A problem as the lesson poses it for a seed, with the box that is right.
template <class Problem>
struct Posed {
    Problem problem;
    int rightBox = 0;
};

// The problem `make` draws for the seed, its answer boxes A to D shuffled
// after the problem's own draws, box E "None of the above" (right when the
// right text is hidden).
template <class Make>
auto PosedWithNoneOfTheAbove(int seed, Make make) {
    SeedRandom(seed);
    Posed<decltype(make(plat::RandomNext))> posed;
    posed.problem = make(plat::RandomNext);
    posed.rightBox = RightBoxOfMode2(posed.problem.correctChoice);
    return posed;
}

inline Posed<les::rays_and_angles::AngleProblem> PosedRaysProblem(int seed) {
    SeedRandom(seed);
    Posed<les::rays_and_angles::AngleProblem> posed;
    posed.problem = les::rays_and_angles::MakeAngleProblem(plat::RandomNext);
    std::array<double, 42> order{};
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    if (posed.problem.shuffled) RandomOrder(4, 4, order);
    for (int i = 1; i <= 5; ++i)
        if (int(order[size_t(i)]) == posed.problem.correctChoice) posed.rightBox = i;
    return posed;
}

inline Posed<les::measuring_angles::AngleAdditionProblem> PosedMeasuringProblem(int seed) {
    SeedRandom(seed);
    Posed<les::measuring_angles::AngleAdditionProblem> posed;
    les::measuring_angles::MakeAngleAdditionProblem(plat::RandomNext, posed.problem);
    les::measuring_angles::BuildMeasureChoices(plat::RandomNext, posed.problem);
    posed.rightBox = RightBoxOfMode2(posed.problem.correctChoice);
    return posed;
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
