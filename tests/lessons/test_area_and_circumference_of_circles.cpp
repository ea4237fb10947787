// Area and Circumference of Circles: the problems on scripted streams (the
// ten pairs of given and asked measures, the five answers, the one or two
// formulas of the explanation), the problem over many seeds, and the lesson
// run by the robot: the boxes its start-up places, the concept screens at
// points their figures fix, and one problem per seed in every mode.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "output/symbol_codes.h"
#include "tests/lessons/unit7_problems.h"

namespace {

using namespace les::area_and_circumference_of_circles;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

constexpr int kUnit = 7, kLessonRow = 3;
const std::string kTitle = "Area and Circumference of Circles";
const std::string kKey = "AREA AND CIRCUMFERENCE OF CIRCLES";

// kLightCyan is the exact pixel expected inside the problem's choice box. kNotNone and kNone are
// the final draw of a problem: with kNotNone the asked value stays in box 1, and with kNone the
// right answer is "None of the above", box 5.
constexpr plat::Color kLightCyan = plat::Rgb(192, 255, 255);
constexpr double kNotNone = 0.5, kNone = 0.9;

// kCircumferenceLine ends with "." when it is the only formula. When the area is also needed it is
// followed by "and " + kAreaFormula, which carries its own full stop.
const std::string& kPi = out::kPi;
const std::string kCircumferenceLine = "In a circle, C = " + kPi + "d or 2" + kPi + "r";
const std::string kAreaFormula = "A = " + kPi + "r^2^ or " + kPi + "d^2^/4.";

// --- the problems on scripted streams

struct CircleCase {
    const char* what;
    std::vector<double> draws;
    std::string given, question;
    std::array<std::string, 6> choices;
    int correctChoice;
    std::vector<std::string> formulas;
    std::string solved;
};

// The three draws of a problem: the radius, the given and the asked measure.
std::vector<double> Draws(int r, int given, int asked, std::vector<double> after) {
    // The extra draws are appended after the first three, so a case can script redraws and then
    // the none-of-the-above draw.
    std::vector<double> draws = {Pick(r, 5), Pick(given, 4), Pick(asked, 4)};
    draws.insert(draws.end(), after.begin(), after.end());
    return draws;
}

// In each kNotNone case the wrong answers are the right value halved, doubled, times pi and over
// pi. For radius 5 the area is 78.5, giving 39.25, 157, 246.62 and 24.99. With kNone, box 1 gets
// the over-pi value and box 5 repeats it, as in the second case.
const CircleCase kCircleCases[] = {
    {"radius 2: circumference and area both 12.56",
     Draws(2, kCircumference, kArea, {kNotNone}),
     "Circumference = 12.56.",
     "Area",
     {"", "12.56", "6.28", "25.12", "39.46", "4"},
     1,
     {kCircumferenceLine, "and " + kAreaFormula},
     "Solving we find: area = 12.56"},
    {"the same, none of the above: X / pi takes the first box",
     Draws(2, kCircumference, kArea, {kNone}),
     "Circumference = 12.56.",
     "Area",
     {"", "4", "6.28", "25.12", "39.46", "4"},
     5,
     {kCircumferenceLine, "and " + kAreaFormula},
     "Solving we find: area = 12.56"},
    {"radius 1 asked from the circumference: values below 1 without a zero",
     Draws(1, kCircumference, kRadius, {kNotNone}),
     "Circumference = 6.28.",
     "Radius",
     {"", "1", ".5", "2", "3.14", ".32"},
     1,
     {kCircumferenceLine + "."},
     "Solving we find: radius = 1"},
    {"area of radius 5 from the radius",
     Draws(5, kRadius, kArea, {kNotNone}),
     "Radius = 5.",
     "Area",
     {"", "78.5", "39.25", "157", "246.62", "24.99"},
     1,
     {"In a circle, " + kAreaFormula},
     "Solving we find: area = 78.5"},
    {"circumference of radius 3 from the diameter",
     Draws(3, kDiameter, kCircumference, {kNotNone}),
     "Diameter = 6.",
     "Circumference",
     {"", "18.84", "9.42", "37.68", "59.19", "6"},
     1,
     {kCircumferenceLine + "."},
     "Solving we find: circumference = 18.84"},
    {"diameter of radius 4 from the area",
     Draws(4, kArea, kDiameter, {kNotNone}),
     "Area = 50.24.",
     "Diameter",
     {"", "8", "4", "16", "25.13", "2.55"},
     1,
     {"In a circle, " + kAreaFormula},
     "Solving we find: diameter = 8"},
    {"radius for diameter, then a measure for itself, are drawn again",
     Draws(2, kRadius, kDiameter,
           {Pick(3, 5), Pick(3, 4), Pick(3, 4), Pick(1, 5), Pick(3, 4), Pick(4, 4), kNotNone}),
     "Circumference = 6.28.",
     "Area",
     {"", "3.14", "1.57", "6.28", "9.86", "1"},
     1,
     {kCircumferenceLine, "and " + kAreaFormula},
     "Solving we find: area = 3.14"},
};

class CircleProblems : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleProblems, DrawsInOrderAndPrintsTheQuestionAndTheExplanation) {
    const CircleCase& c = GetParam();
    ScriptedRandom random(c.draws);
    // std::ref hands the generator this object rather than a copy, so Used and AllUsed below see
    // the draws it made.
    const CircleProblem p = MakeCircleProblem(std::ref(random));
    // Fewer draws than scripted means the generator took a different path from the one the case
    // describes.
    EXPECT_TRUE(random.AllUsed()) << random.Used() << " of " << c.draws.size();
    EXPECT_EQ(GivenText(p), c.given);
    EXPECT_EQ(QuantityName(p.asked), c.question);
    EXPECT_EQ(p.choices, c.choices);
    EXPECT_EQ(p.correctChoice, c.correctChoice);
    EXPECT_EQ(FormulaLines(p), c.formulas);
    // Two formula lines give "equations", one gives "equation".
    EXPECT_EQ(SolveSentence(p),
              std::string("To solve this problem, plug the given values into the ") +
                  (c.formulas.size() == 2 ? "equations" : "equation") +
                  " and solve for the unknown variable.");
    EXPECT_EQ(SolvedLine(p), c.solved);
}

INSTANTIATE_TEST_SUITE_P(AreaAndCircumferenceOfCircles, CircleProblems,
                         ::testing::ValuesIn(kCircleCases));

// Over many seeds: exactly the ten allowed pairs, five answers that read
// differently, the asked value in box 1 or nowhere.
TEST(CircleSeeds, TheTenPairsAndFiveDistinctTexts) {
    std::set<std::pair<int, int>> pairs;
    for (int seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const CircleProblem p = geotest::PosedCircleProblem(seed).problem;
        pairs.insert({p.given, p.asked});
        // Box 0 is skipped. When box 5 is right, box 1 and box 5 print alike, so only four texts
        // are distinct.
        std::set<std::string> texts(p.choices.begin() + 1, p.choices.end());
        EXPECT_EQ(texts.size(), p.correctChoice == 1 ? 5u : 4u);
        // "Name = value." adds " = " (3), at most five characters of value and a final "." (1).
        // For example, "Circumference = 12.56." is exactly that long.
        EXPECT_LE(GivenText(p).size(), QuantityName(p.given).size() + 3 + 5 + 1);
    }
    // These are every ordered pair of distinct measures except radius with diameter either way, so
    // twelve minus two. The last scripted case shows such a pair being drawn again.
    const std::set<std::pair<int, int>> allowed = {
        {kRadius, kCircumference}, {kRadius, kArea},          {kDiameter, kCircumference},
        {kDiameter, kArea},        {kCircumference, kRadius}, {kCircumference, kDiameter},
        {kCircumference, kArea},   {kArea, kRadius},          {kArea, kDiameter},
        {kArea, kCircumference}};
    EXPECT_EQ(pairs, allowed);
}

// --- the lesson by the robot

class CirclesLesson : public geotest::LessonTest {
  protected:
    // This defers to geotest::ProbeScreen with this lesson's title, unit and row, so check sees
    // the window at that screen and pause.
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, kUnit, kLessonRow, screen, pause, check);
    }
};

TEST_F(CirclesLesson, Screen1ShowsTheCircleWithItsCentreUnderTheText) {
    AtPause(1, 1, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(plat::IsVisible(&box));
        const QRect at = geotest::BoxAt(w, box);
        // Rows are 25 pixels starting at 5 for row 2, so 5 + 25 * 12.5 = 317.5 is row 14.5. The
        // width of 30 columns of 16 pixels is 480.
        EXPECT_NEAR(at.top(), 5 + 25 * 12.5, 1) << "row 14.5";
        EXPECT_NEAR(at.width(), 16 * 30, 1);
        EXPECT_TRUE(geotest::BoxPixelNear(box, 3, 0, plat::kBlack)) << "the circle";
        EXPECT_TRUE(geotest::BoxPixelNear(box, 0, 0, plat::kBlack)) << "its centre";
        EXPECT_TRUE(geotest::BoxPixelNear(box, 1.5, 0, plat::kWhite));
    });
}

// The two circles with their red labels; the box keeps the labels' font,
// which the radius label of screen 4 then uses.
TEST_F(CirclesLesson, Screen3DrawsTwoCirclesAndLeavesItsFontToScreen4) {
    AtPause(3, 1, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(geotest::BoxPixelNear(box, -5, 2, plat::kBlack)) << "the smaller circle";
        EXPECT_TRUE(geotest::BoxPixelNear(box, 5, 4, plat::kBlack)) << "the larger circle";
        EXPECT_TRUE(geotest::BoxHasColorInRows(box, 3.3, 2.5, plat::kRed)) << "c2";
        EXPECT_TRUE(geotest::CellHas(w, 6, 1, plat::kWhite)) << "d2 - diameter of circle 2";
    });
    std::vector<double> sizes;
    LessonRobot robot;
    // Only pauses in mode 9 are steered; anything else returns false and is left to the robot.
    // From screen 1 the robot jumps to screen 4. On screen 4 it records the box's font, goes back
    // to screen 3 the first time, and after the second visit leaves with ClickNav(3).
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 9) return false;
        if (gScreen == 4 && plat::IsVisible(r.Window().picGraph2D[1])) {
            sizes.push_back(r.Window().picGraph2D[1]->C().Font().size);
            if (sizes.size() == 2) {
                r.ClickNav(3);
                return true;
            }
            r.ClickScreenSquare(3);
            return true;
        }
        if (gScreen == 1) {
            r.ClickScreenSquare(4);
            return true;
        }
        r.ClickContinue();
        return true;
    });
    robot.Run(kTitle, kUnit, kLessonRow);
    // Reached straight from screen 1, the box still has the 8.25 font. After screen 3 it carries
    // screen 3's 10.
    EXPECT_EQ(sizes, (std::vector<double>{8.25, 10})) << "straight to screen 4, then after 3";
}

TEST_F(CirclesLesson, Screen5BoxesBothFormulasInCyanAndGoesToTheExamples) {
    AtPause(5, 3, [](frmPR& w) {
        EXPECT_TRUE(geotest::NearCell(7, 18, plat::kCyan)) << "the box around C";
        EXPECT_TRUE(geotest::NearCell(10, 13, plat::kCyan)) << "the box around A";
        EXPECT_TRUE(geotest::CellHas(w, 11, 10, plat::kWhite));
    });
    int examplePauses = 0;
    LessonRobot robot;
    // Every screen before 5 jumps to 5, and screen 5 continues. The first pause in mode 4 is
    // counted and left at once, so a count of exactly one shows that continuing past screen 5
    // opens the examples.
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        if (gLessonMode == 4) {
            ++examplePauses;
            r.ClickNav(3);
        } else if (gScreen != 5) {
            r.ClickScreenSquare(5);
        } else {
            r.ClickContinue();
        }
        return true;
    });
    robot.Run(kTitle, kUnit, kLessonRow);
    EXPECT_EQ(examplePauses, 1);
}

// The problem's figure: choice box 1 light cyan at row 8, the circle and
// the red labels.
TEST_F(CirclesLesson, TheProblemShowsTheCircleInALightCyanBox) {
    // The queued "Answer" step checks the figure and then presses Esc. AskForPractice with seed 3
    // followed by Dispatch starts the lesson straight into a practice problem.
    geotest::FreshLessonWindow();
    LessonRobot robot;
    robot.Then("Answer", [](LessonRobot& r) {
        frmPR& w = r.Window();
        plat::PictureBox& box = *w.picTrigFunctions[1];
        EXPECT_TRUE(plat::IsVisible(&box));
        const QRect at = geotest::BoxAt(w, box);
        // Row 8 is 5 + 25 * 6 = 155 pixels from the top. Column 14 starts at 16 * 14 = 224.
        EXPECT_NEAR(at.top(), 5 + 25 * 6, 1) << "row 8";
        EXPECT_NEAR(at.left(), 16 * 14, 1) << "one column right of column 13";
        EXPECT_EQ(box.C().Pixel(3, 3), kLightCyan);
        EXPECT_TRUE(geotest::BoxPixelNear(box, 6, 0, plat::kBlack));
        EXPECT_TRUE(geotest::BoxHasColorInRows(box, 9.5, 8, plat::kRed)) << "the given";
        EXPECT_TRUE(geotest::BoxHasColorInRows(box, -8, -9.5, plat::kRed)) << "the asked";
        EXPECT_TRUE(geotest::CellHas(w, 4, 1, plat::kCyan)) << "Given: in cyan";
        r.PressEsc();
    });
    geotest::AskForPractice(3, false);
    run::Dispatch(kKey);
}

// --- one problem per seed in every mode

class CirclesModes : public geotest::LessonTest {};

TEST_F(CirclesModes, OneFormulaAndTwoFormulaProblemsAreOneProblemInEveryMode) {
    for (bool twoFormulas : {false, true}) {
        SCOPED_TRACE(twoFormulas ? "circumference and area" : "one formula");
        // The first seed is chosen so that the formula count and "None of the above" agree. That
        // gives a one-formula problem right in box 1 and a two-formula problem right in box 5.
        const int seed = geotest::FirstSeedWhere(geotest::PosedCircleProblem, [&](const auto& p) {
            return (FormulaLines(p.problem).size() == 2) == twoFormulas &&
                   (p.problem.correctChoice == 5) == twoFormulas;
        });
        geotest::ExpectOneProblemInEveryMode(kKey, seed);
        const int right = geotest::PosedCircleProblem(seed).rightBox;
        // Both letters recorded for the unit-test item must be the right box's letter.
        EXPECT_EQ(geotest::UnitTestItemLetters(kKey, seed, right),
                  std::make_pair(geotest::Letter(right), geotest::Letter(right)));
    }
}

}  // namespace
