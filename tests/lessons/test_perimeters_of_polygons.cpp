// Perimeters of Polygons: the two-decimal cut of the answer texts, the
// problems on scripted streams (givens, question, five answers, the right
// one, the explanation), answers that never print alike, and the lesson run
// by the robot: the side labels flown into the sum, the concept screens at
// points their figures fix, and one problem per seed in every mode.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "output/symbol_codes.h"
#include "runner/answer_text.h"
#include "tests/lessons/unit7_problems.h"

namespace {

using namespace les::perimeters_of_polygons;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

constexpr int kUnit = 7, kLessonRow = 2;
const std::string kTitle = "Perimeters of Polygons";
const std::string kKey = "PERIMETERS OF POLYGONS";

// --- the cut of the answer texts

// Exact one-decimal values stored a little low in binary keep their digits
// (a plain Int(x * 100) / 100 shows 19.39 and 9.19); true fractions are cut,
// never rounded, downwards for negative values too.
TEST(CutTo2Places, ExactValuesKeepTheirDigitsTrueFractionsAreCut) {
    const std::pair<double, const char*> cases[] = {
        {19.4, "19.4"},           {9.2, "9.2"},        {10 + 5.3 + 4.1, "19.4"},
        {10 + 8.5 + 3.6, "22.1"}, {22.1 / 2, "11.05"}, {5.0 / 8, ".62"},
        {22.1 / 3, "7.36"},       {2.0 / 3, ".66"},    {3.6 - 8.5, "-4.9"},
        {-4.915, "-4.92"},        {30, "30"},          {0.36, ".36"},
        {14.999999, "14.99"},     {2.5 - 3.0, "-.5"},  {7, "7"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(CutTo2Places(x), text) << x;
}

// --- the problems on scripted streams

// The draw of a quantity of 5 to 10.
constexpr double Value(int v) {
    return (v - 5 + 0.5) / 6;
}

constexpr double kNotNone = 0.5, kNone = 0.9;

struct PerimeterCase {
    const char* what;
    std::vector<double> draws;
    int shape;
    std::vector<std::string> givens;
    std::string question;
    std::array<std::string, 6> choices;
    int correctChoice;
    std::string formula, solved;
};

const std::string kDot = out::kDot;

const PerimeterCase kPerimeterCases[] = {
    {"rectangle 9 by 6, perimeter asked",
     {Pick(1, 3), Value(9), Value(6), Value(10), Pick(3, 3), kNotNone},
     kRectangleShape,
     {"  Length = 9", "  Width = 6"},
     "Find the perimeter:",
     {"", "30", "15", "60", "10", "90"},
     1,
     "In a rectangle: p = 2" + kDot + "(l + w)",
     "Solving we find: Perimeter = 30"},
    {"rectangle 7 by 7, width asked: 14 twice, so the four wrong values are drawn again "
     "between 3.5 and 7 on a grid of 1/70",
     {Pick(1, 3), Value(7), Value(7), Value(5), Pick(2, 3), 0.1, 0.3, 0.5, 0.7, kNone},
     kRectangleShape,
     {"  Length = 7", "  Perimeter = 28"},
     "Find the width:",
     {"", "5.94", "3.84", "4.54", "5.24", "5.94"},
     5,
     "In a rectangle: p = 2" + kDot + "(l + w)",
     "Solving we find: Width = 7"},
    {"rectangle 8 by 5, length asked",
     {Pick(1, 3), Value(8), Value(5), Value(7), Pick(1, 3), kNotNone},
     kRectangleShape,
     {"  Width = 5", "  Perimeter = 26"},
     "Find the length:",
     {"", "8", "4", "16", "40", "3.25"},
     1,
     "In a rectangle: p = 2" + kDot + "(l + w)",
     "Solving we find: Length = 8"},
    {"hexagon of side 6, number of sides asked: p / n is s again, so redrawn",
     {Pick(2, 3), Value(6), Value(6), Value(9), Pick(1, 3), 0.11, 0.31, 0.51, 0.71, kNotNone},
     kRegularPolygonShape,
     {"  Length of a side = 6", "  Perimeter = 36"},
     "Find the number of sides:",
     {"", "6", "3.31", "3.91", "4.51", "5.11"},
     1,
     "In a regular polygon: p = n" + kDot + "s",
     "Solving we find: Number of sides = 6"},
    {"octagon of side 7, side asked",
     {Pick(2, 3), Value(8), Value(7), Value(5), Pick(2, 3), kNotNone},
     kRegularPolygonShape,
     {"  Number of sides = 8", "  Perimeter = 56"},
     "Find the length of a side:",
     {"", "7", "3.5", "14", "15", "49"},
     1,
     "In a regular polygon: p = n" + kDot + "s",
     "Solving we find: Length of a side = 7"},
    {"pentagon of side 10, perimeter asked, none of the above",
     {Pick(2, 3), Value(5), Value(10), Value(5), Pick(3, 3), kNone},
     kRegularPolygonShape,
     {"  Number of sides = 5", "  Length of a side = 10"},
     "Find the perimeter:",
     {"", "150", "25", "100", "16.66", "150"},
     5,
     "In a regular polygon: p = n" + kDot + "s",
     "Solving we find: Perimeter = 50"},
    {"triangle b 10, apex (2, 3), perimeter asked: sides cut to 8.5 and 3.6",
     {Pick(3, 3), Value(10), Value(5), Value(5), Pick(4, 4), Pick(1, 3), Pick(1, 5), kNotNone},
     kTriangleShape,
     {"  Side1 = 10", "  Side2 = 8.5", "  Side3 = 3.6"},
     "Find the perimeter:",
     {"", "22.1", "11.05", "44.2", "85", ".36"},
     1,
     "In a triangle: p = s1 + s2 + s3",
     "Solving we find: Perimeter = 22.1"},
    {"the same triangle, side 2 asked: side 3 - side 2 is negative",
     {Pick(3, 3), Value(10), Value(5), Value(5), Pick(2, 4), Pick(1, 3), Pick(1, 5), kNotNone},
     kTriangleShape,
     {"  Side1 = 10", "  Side3 = 3.6", "  Perimeter = 22.1"},
     "Find the other side:",
     {"", "8.5", "4.25", "17", "18.5", "-4.9"},
     1,
     "In a triangle: p = s1 + s2 + s3",
     "Solving we find: other side = 8.5"},
    {"triangle b 7, apex (4, 7), side 3 asked: sides 7.6 and 8",
     {Pick(3, 3), Value(7), Value(9), Value(9), Pick(3, 4), Pick(3, 3), Pick(5, 5), kNotNone},
     kTriangleShape,
     {"  Side1 = 7", "  Side2 = 7.6", "  Perimeter = 22.6"},
     "Find the other side:",
     {"", "8", "4", "16", "2.66", "24"},
     1,
     "In a triangle: p = s1 + s2 + s3",
     "Solving we find: other side = 8"},
};

class PerimeterProblems : public ::testing::TestWithParam<PerimeterCase> {};

TEST_P(PerimeterProblems, DrawsInOrderAndPrintsGivensQuestionAndExplanation) {
    const PerimeterCase& c = GetParam();
    ScriptedRandom random(c.draws);
    const PerimeterProblem p = MakePerimeterProblem(std::ref(random));
    EXPECT_TRUE(random.AllUsed()) << random.Used() << " of " << c.draws.size();
    EXPECT_EQ(p.shape, c.shape);
    EXPECT_EQ(GivenLines(p), c.givens);
    EXPECT_EQ(QuestionText(p), c.question);
    EXPECT_EQ(p.choices, c.choices);
    EXPECT_EQ(p.correctChoice, c.correctChoice);
    EXPECT_EQ(FormulaLine(p), c.formula);
    EXPECT_EQ(SolvedLine(p), c.solved);
}

INSTANTIATE_TEST_SUITE_P(PerimetersOfPolygons, PerimeterProblems,
                         ::testing::ValuesIn(kPerimeterCases));

// Wrong values drawn again can differ as numbers and print alike: 2500/221
// and 2501/221 both show "11.31". They are drawn once more, and the asked
// value keeps its text. (A triangle whose side 1 times side 2 is its
// perimeter starts the redraw.)
TEST(PerimeterChoices, WrongValuesThatPrintAlikeAreDrawnAgain) {
    PerimeterProblem p;
    p.shape = kTriangleShape;
    p.value = {0, 2, 11.05, 9.05, 22.1};
    p.asked = 4;
    // floor(22.1 (r / 2 + 0.5) 221) / 221 for these r: 2500, 2501, then
    // four values that print apart.
    const double r2500 = 2 * (2500.5 / (22.1 * 221) - 0.5),
                 r2501 = 2 * (2501.5 / (22.1 * 221) - 0.5);
    ScriptedRandom random({r2500, r2501, 0.3, 0.5, 0.1, 0.3, 0.5, 0.7, kNotNone});
    MakePerimeterChoices(p, std::ref(random));
    EXPECT_TRUE(random.AllUsed()) << "a second redraw after the tie of \"11.31\"";
    EXPECT_EQ(p.choices[1], "22.1");
    EXPECT_EQ(p.correctChoice, 1);
    const std::set<std::string> texts(p.choices.begin() + 1, p.choices.end());
    EXPECT_EQ(texts.size(), 5u);
}

// Over many seeds: five texts that differ, the asked value's text right in
// box 1 or hidden behind box E, never a text of the asked value rounded up.
TEST(PerimeterSeeds, FiveDistinctTextsAndTheAskedValueCut) {
    std::set<std::pair<int, int>> kinds;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const PerimeterProblem p = geotest::PosedPerimeterProblem(seed).problem;
        kinds.insert({p.shape, p.asked});
        std::set<std::string> texts(p.choices.begin() + 2, p.choices.end());
        texts.insert(CutTo2Places(p.Asked()));
        EXPECT_EQ(texts.size(), 5u);
        if (p.correctChoice == 1)
            EXPECT_EQ(p.choices[1], CutTo2Places(p.Asked()));
        else
            EXPECT_NE(p.choices[1], CutTo2Places(p.Asked()));
    }
    EXPECT_EQ(kinds.size(), 10u) << "every shape with every quantity asked";
}

// --- the lesson by the robot

class PerimetersLesson : public geotest::LessonTest {
  protected:
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, kUnit, kLessonRow, screen, pause, check);
    }
};

// The four labels' copies fly into the sum and the total takes its place;
// the labels stay in the figure.
TEST_F(PerimetersLesson, Screen1FliesTheSidesIntoTheSumAndLeavesTheTotal) {
    AtPause(1, 6, [](frmPR& w) {
        for (int col : {23, 24, 28, 32, 33, 37})
            EXPECT_TRUE(geotest::CellHas(w, 9, col, plat::kWhite)) << "the sum, column " << col;
        for (int col : {26, 30, 35})
            EXPECT_TRUE(geotest::CellHas(w, 9, col, plat::kWhite)) << "a plus, column " << col;
    });
    AtPause(1, 8, [](frmPR& w) {
        EXPECT_TRUE(geotest::CellHas(w, 9, 22, plat::kWhite)) << "34";
        EXPECT_TRUE(geotest::CellHas(w, 9, 23, plat::kWhite));
        for (int col = 24; col <= 37; ++col) EXPECT_TRUE(geotest::CellBlank(w, 9, col)) << col;
        for (int row : {10, 11})
            for (int col = 23; col <= 37; ++col)
                EXPECT_TRUE(geotest::CellBlank(w, row, col)) << row << ", " << col;
        for (auto [row, col] : {std::pair{16, 13}, {16, 26}, {13, 19}, {20, 19}})
            EXPECT_TRUE(geotest::CellHas(w, row, col, plat::kWhite)) << "label at " << row;
        EXPECT_TRUE(geotest::NearCell(14, 20, plat::kCyan)) << "the rectangle's top side";
    });
}

TEST_F(PerimetersLesson, Screen2WipesOnlyItsFirstSentence) {
    AtPause(2, 2, [](frmPR& w) {
        EXPECT_TRUE(geotest::CellHas(w, 3, 1, plat::kWhite)) << "the new sentence";
        EXPECT_TRUE(geotest::CellHas(w, 8, 1, plat::kWhite)) << "perimeter = l + w + l + w";
        EXPECT_TRUE(geotest::CellHas(w, 14, 20, plat::kWhite)) << "the label l above";
        EXPECT_TRUE(geotest::NearCell(15, 20, plat::kWhite)) << "the rectangle's top side";
    });
}

TEST_F(PerimetersLesson, Screens3And4DrawTheirPolygonsTwoPixelsWide) {
    AtPause(3, 1, [](frmPR&) {
        EXPECT_TRUE(geotest::LineHasColor(19, 8, 19, 22, plat::kWhite)) << "the base";
        EXPECT_TRUE(geotest::LineHasColor(13, 15, 19, 8, plat::kWhite));
    });
    AtPause(4, 1, [](frmPR&) {
        EXPECT_TRUE(geotest::LineHasColor(20, 16, 20, 24, plat::kWhite)) << "the pentagon's base";
        // Corners on whole cells, halves to even: (15.5, 26.5) stands at (16, 26).
        EXPECT_TRUE(geotest::LineHasColor(12, 20, 16, 26, plat::kWhite));
    });
}

// The last screen hands over to the examples.
TEST_F(PerimetersLesson, Screen5LeadsToTheExamples) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(5); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gScreen, 5);
        EXPECT_TRUE(geotest::CellHas(r.Window(), 3, 1, plat::kWhite));
        EXPECT_TRUE(geotest::CellBlank(r.Window(), 5, 1));
        r.ClickContinue();
    });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 4);
        r.ClickNav(3);
    });
    robot.Run(kTitle, kUnit, kLessonRow);
    EXPECT_TRUE(robot.Menu().shown);
}

// --- one problem per seed in every mode

class PerimetersModes : public geotest::LessonTest {};

TEST_F(PerimetersModes, EachShapeIsOneProblemInEveryModeAndItsRightBoxIsRecorded) {
    for (int shape : {kRectangleShape, kRegularPolygonShape, kTriangleShape}) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        const int seed =
            geotest::FirstSeedWhere(geotest::PosedPerimeterProblem, [&](const auto& p) {
                return p.problem.shape == shape &&
                       (p.problem.correctChoice == 5) == (shape == kTriangleShape);
            });
        geotest::ExpectOneProblemInEveryMode(kKey, seed);
        const int right = geotest::PosedPerimeterProblem(seed).rightBox;
        EXPECT_EQ(geotest::UnitTestItemLetters(kKey, seed, right),
                  std::make_pair(geotest::Letter(right), geotest::Letter(right)));
    }
}

}  // namespace
