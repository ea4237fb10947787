// Circle Definitions: the term problem on scripted streams and over many
// seeds (the diameter never offered "Chord" as a wrong name), the sentences
// of its explanation, and the lesson driven by the robot: the concept
// figures, the box prepared at every run, one problem per seed.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/symbol_codes.h"
#include "runner/frm_correct.h"
#include "tests/lessons/lesson_fixture.h"
#include "tests/lessons/unit6_problems.h"
#include "tests/support/test_support.h"

namespace {

using namespace les::circle_definitions;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

constexpr int kUnit = 6, kLessonRow = 1;
const std::string kTitle = "Circle Definitions";

struct TermCase {
    const char* name;
    std::vector<double> draws;
    std::vector<std::vector<int>> shuffles;
    int asked;
    int correct;
    std::vector<std::string> choices;  // 1 to 5
    std::string object;
};

void PrintTo(const TermCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kSegment = "the segment below", kLine = "the line below";

const TermCase kTermCases[] = {
    {"Radius",
     {Pick(1, 9), 0.5},
     {{3, 5, 8, 9}},
     kRadius,
     1,
     {"Radius", "Chord", "Tangent", "Major arc", "Minor arc"},
     kSegment},
    {"DiameterWithoutChord",
     {Pick(2, 9), 0.9},
     {{1, 4, 6, 7}},
     kDiameter,
     1,
     {"Diameter", "Radius", "Semicircle", "Secant", "Central angle"},
     kSegment},
    // A chord is no diameter: "Diameter" stays a wrong name for it.
    {"ChordWithDiameterKept",
     {Pick(3, 9), 0.5},
     {{2, 1, 5, 9}},
     kChord,
     1,
     {"Chord", "Diameter", "Radius", "Tangent", "Minor arc"},
     kSegment},
    {"Tangent",
     {Pick(5, 9), 0.3},
     {{6, 1, 2, 3}},
     kTangent,
     1,
     {"Tangent", "Secant", "Radius", "Diameter", "Chord"},
     kLine},
    {"Secant",
     {Pick(6, 9), 0.7},
     {{5, 7, 8, 4}},
     kSecant,
     1,
     {"Secant", "Tangent", "Central angle", "Major arc", "Semicircle"},
     kLine},
    {"CentralAngle",
     {Pick(7, 9), 0.25},
     {{4, 8, 9, 1}},
     kCentralAngle,
     1,
     {"Central angle", "Semicircle", "Major arc", "Minor arc", "Radius"},
     out::kAngle + "APB"},
    {"SemicircleAndArcsDrawnAgain",
     {Pick(4, 9), Pick(8, 9), Pick(9, 9), Pick(6, 9), 0.5},
     {{1, 2, 3, 4}},
     kSecant,
     1,
     {"Secant", "Radius", "Diameter", "Chord", "Semicircle"},
     kLine},
    // The right term goes to the hidden choice 5; box E is right.
    {"NoneOfTheAboveRight",
     {Pick(5, 9), 0.1},
     {{1, 2, 3, 9}},
     kTangent,
     5,
     {"Minor arc", "Radius", "Diameter", "Chord", "Tangent"},
     kLine},
    // 0.199999999 is 0.2 in single precision: not below it.
    {"SinglePrecisionDraw",
     {Pick(1, 9), 0.199999999},
     {{2, 3, 4, 5}},
     kRadius,
     1,
     {"Radius", "Diameter", "Chord", "Semicircle", "Tangent"},
     kSegment},
    {"AskedTermAmongWrongOnesDrawnAgain",
     {Pick(3, 9), 0.5},
     {{1, 3, 5, 6}, {1, 2, 5, 6}},
     kChord,
     1,
     {"Chord", "Radius", "Diameter", "Tangent", "Secant"},
     kSegment},
    // A diameter is a chord: "Chord" is never offered as a wrong name.
    {"DiameterWithChordDrawnAgain",
     {Pick(2, 9), 0.5},
     {{3, 1, 5, 6}, {1, 5, 6, 7}},
     kDiameter,
     1,
     {"Diameter", "Radius", "Tangent", "Secant", "Central angle"},
     kSegment},
    {"DiameterWithChordDrawnAgainWhenNoneIsRight",
     {Pick(2, 9), 0.1},
     {{5, 6, 7, 3}, {2, 5, 6, 7}, {4, 5, 6, 8}},
     kDiameter,
     5,
     {"Major arc", "Semicircle", "Tangent", "Secant", "Diameter"},
     kSegment},
};

class TermProblemCase : public ::testing::TestWithParam<TermCase> {};

TEST_P(TermProblemCase, DrawsTheTermTheWrongNamesAndTheRightBox) {
    const TermCase& c = GetParam();
    ScriptedRandom random(c.draws);
    std::vector<geotest::ScriptedShuffle::Shuffle> script;
    for (const std::vector<int>& order : c.shuffles) script.push_back({kTermCount, 4, order});
    geotest::ScriptedShuffle shuffles(script);
    const TermProblem p =
        MakeTermProblem([&] { return random(); }, [&](int n, int k) { return shuffles(n, k); });

    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(shuffles.Left(), 0u);
    EXPECT_EQ(p.termIndex, c.asked);
    EXPECT_EQ(p.correctChoice, c.correct);
    EXPECT_EQ(p.distractorDraws, int(c.shuffles.size()));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.choices[size_t(i)], c.choices[size_t(i - 1)]) << i;
    EXPECT_EQ(p.questionObject, c.object);
}

INSTANTIATE_TEST_SUITE_P(CircleDefinitions, TermProblemCase, ::testing::ValuesIn(kTermCases),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

// Over many seeds: the six askable terms all occur; the four shown names are
// distinct and wrong, so exactly one box (a shown name or E) is right.
TEST(CircleDefinitionsTermProblem, EverySeedShowsFourDistinctNamesAndOneRightBox) {
    std::set<int> asked;
    int noneRight = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE(seed);
        const TermProblem p = geotest::PosedTermProblem(seed).problem;
        asked.insert(p.termIndex);
        const std::string right = kTerms[size_t(p.termIndex)].name;
        std::set<std::string> shown;
        for (int i = 1; i <= 4; ++i) shown.insert(p.choices[size_t(i)]);
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown.count(right), p.correctChoice == 1 ? 1u : 0u);
        EXPECT_EQ(p.choices[size_t(p.correctChoice)], right);
        if (p.termIndex == kDiameter) {
            EXPECT_EQ(shown.count("Chord"), 0u);
        }
        noneRight += p.correctChoice == 5;
    }
    EXPECT_EQ(asked, (std::set<int>{kRadius, kDiameter, kChord, kTangent, kSecant, kCentralAngle}));
    EXPECT_NEAR(double(noneRight) / seeds, 0.2, 0.03);
}

TEST(CircleDefinitionsExplanation, DefinitionSentencesByTerm) {
    const std::string D = out::kDegree;
    const std::vector<std::string> expected = {
        "A \\cradius\\z is defined as a segment from the center to the circle.",
        "A \\cdiameter\\z is defined as a chord through the center of the circle.",
        "A \\cchord\\z is defined as a segment with endpoints on the circle.",
        "A \\csemicircle\\z is defined as an arc with 180" + D + ".",
        "A \\ctangent\\z is defined as a line with one point on the circle.",
        "A \\csecant\\z is defined as a line with two points on the circle.",
        "A \\ccentral angle\\z is defined as an angle with the vertex at the center.",
        "A \\cmajor arc\\z is defined as an arc with more than 180" + D + ".",
        "A \\cminor arc\\z is defined as an arc with less than 180" + D + ".",
    };
    for (int j = 1; j <= kTermCount; ++j) EXPECT_EQ(DefinitionSentence(j), expected[size_t(j - 1)]);
}

// --- the lesson

class CircleDefinitionsLesson : public geotest::LessonTest {};

// The box placed by the lesson: left edge one column right of column 5, top
// at row 13.5 (15.5 on a problem screen), 30 columns by 9 rows.
QRect FigureBoxAt(double row) {
    return QRect(16 * 6, int(std::nearbyint(5 + 25 * (row - 2))), 16 * 30, 25 * 9);
}

plat::PictureBox& FigureBox(LessonRobot& r) {
    return *r.Window().picGraph2D[1];
}

// A point of the base circle (radius 3) at turn f.
bool OnCircle(LessonRobot& r, double f, plat::Color c) {
    const double a = f * 6.28318530718;
    return geotest::BoxPixelNear(FigureBox(r), 3 * std::cos(a), 3 * std::sin(a), c);
}

TEST_F(CircleDefinitionsLesson, ConceptFiguresStepByStep) {
    LessonRobot robot;
    geotest::ConceptWalk walk(
        robot,
        {
            {{2, 1},
             [](LessonRobot& r) {
                 EXPECT_TRUE(plat::IsVisible(&FigureBox(r)));
                 EXPECT_EQ(geotest::BoxAt(r.Window(), FigureBox(r)), FigureBoxAt(13.5));
                 EXPECT_TRUE(OnCircle(r, 0.3, plat::kBlack));
                 EXPECT_TRUE(geotest::BoxPixelNear(FigureBox(r), 0, 0, plat::kBlack)) << "centre";
             }},
            {{2, 8},
             [](LessonRobot& r) {
                 // Minor arc red through the positive x axis, the rest green,
                 // three pixels wide; the pen back to one black pixel.
                 EXPECT_TRUE(OnCircle(r, 0, plat::kRed));
                 EXPECT_TRUE(OnCircle(r, 0.5, plat::kGreen));
                 EXPECT_TRUE(OnCircle(r, 0.75, plat::kGreen));
                 const plat::Canvas& k = FigureBox(r).C();
                 int red = 0;
                 for (int dx = -3; dx <= 3; ++dx)
                     red += k.Pixel(k.ToPixelX(3) + dx, k.ToPixelY(0)) == plat::kRed;
                 EXPECT_EQ(red, 3);
                 EXPECT_EQ(k.DrawWidth(), 1);
                 EXPECT_EQ(k.ForeColor(), plat::kBlack);
             }},
            {{2, 19},
             [](LessonRobot& r) {
                 // The tangent touches the circle where the perpendicular
                 // from the centre meets it; the centre's "P" is red.
                 EXPECT_TRUE(geotest::BoxPixelNear(FigureBox(r), 1.091, -2.792, plat::kBlack));
                 EXPECT_TRUE(geotest::BoxHasColorInRows(FigureBox(r), 0.6, 0, plat::kRed));
             }},
        });
    robot.Run(kTitle, kUnit, kLessonRow);

    EXPECT_EQ(walk.PausesOn(1), 2);
    EXPECT_EQ(walk.PausesOn(2), 21);
    EXPECT_EQ(walk.PausesOn(3), 2);
    EXPECT_EQ(walk.EndedInMode(), 4) << "screen 3 leads to the examples";
}

// Reached by its square, screen 2 finds the box prepared by this run;
// screen 3 draws no figure.
TEST_F(CircleDefinitionsLesson, ScreenSquaresFindTheFigureBoxReady) {
    geotest::ProbeScreen(kTitle, kUnit, kLessonRow, 2, 1, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(plat::IsVisible(&box));
        EXPECT_EQ(geotest::BoxAt(w, box), FigureBoxAt(13.5));
        EXPECT_TRUE(geotest::BoxPixelNear(box, -3, 0, plat::kBlack));
    });
    geotest::ProbeScreen(kTitle, kUnit, kLessonRow, 3, 1,
                         [](frmPR& w) { EXPECT_FALSE(plat::IsVisible(w.picGraph2D[1])); });
}

// Screen 2 reached by its square shows at every pause what it showed when
// run on from screen 1.
TEST_F(CircleDefinitionsLesson, ScreenTwoByItsSquareAsByContinue) {
    geotest::ExpectScreensByTheirSquaresAsByContinue(kTitle, kUnit, kLessonRow);
}

// One seed, one problem: a diameter with box E right (no "Chord" among the
// wrong names) and a central angle with its lettered figure.
TEST_F(CircleDefinitionsLesson, OneSeedOneProblemInEveryMode) {
    const std::string key = "CIRCLE DEFINITIONS";
    geotest::ExpectOneProblemInEveryMode(
        key, geotest::FirstSeedWhere(geotest::PosedTermProblem, [](const auto& posed) {
            return posed.problem.termIndex == kDiameter && posed.problem.correctChoice == 5;
        }));
    geotest::ExpectOneProblemInEveryMode(
        key, geotest::FirstSeedWhere(geotest::PosedTermProblem, [](const auto& posed) {
            return posed.problem.termIndex == kCentralAngle;
        }));
}

// An example of a given seed: the explanation pauses once on the problem,
// once on its opening line, three times per term it considers and once on
// the answer.
TEST_F(CircleDefinitionsLesson, ExplanationConsidersTermsUpToTheAskedOne) {
    struct Case {
        int term;
        int termsConsidered;
    };
    for (const Case c : {Case{kCentralAngle, 2}, Case{kSecant, 6}, Case{kRadius, 1}}) {
        SCOPED_TRACE(c.term);
        const int seed = geotest::FirstSeedWhere(geotest::PosedTermProblem, [&](const auto& posed) {
            return posed.problem.termIndex == c.term;
        });
        LessonRobot robot;
        int pauses = 0;
        robot.Then("Pause", [seed](LessonRobot& r) {
            gProblemSeed = seed;
            gRepeatExample = 1;
            r.ClickSection(2);
        });
        robot.OnMessage("Would you like to see another example?", [] { return int(plat::kNo); });
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind == "Answer") {
                r.ClickNav(3);
                return true;
            }
            ++pauses;
            r.ClickContinue();
            return true;
        });
        robot.Run(kTitle, kUnit, kLessonRow);
        EXPECT_EQ(pauses, 2 + 3 * c.termsConsidered + 1);
    }
}

// Practice on chosen seeds: a diameter whose right box is E, then the
// explanation shows the same figure; the box that holds the right term is
// judged right.
TEST_F(CircleDefinitionsLesson, PracticeJudgesTheRightBoxAndExplainsTheSameFigure) {
    const int noneSeed = geotest::FirstSeedWhere(geotest::PosedTermProblem, [](const auto& posed) {
        return posed.problem.termIndex == kDiameter && posed.problem.correctChoice == 5;
    });
    const int shownSeed = geotest::FirstSeedWhere(geotest::PosedTermProblem, [](const auto& posed) {
        return posed.problem.termIndex == kCentralAngle && posed.problem.correctChoice == 1;
    });
    for (const int seed : {noneSeed, shownSeed}) {
        SCOPED_TRACE(seed);
        const geotest::PosedTerm posed = geotest::PosedTermProblem(seed);
        LessonRobot robot;
        std::vector<std::string> results;
        QImage asked, explained;
        robot.OnModal("frmCorrect", [&](plat::Form& f) {
            auto& w = dynamic_cast<frmCorrect&>(f);
            if (results.empty()) {
                results.push_back(w.lblInfo2->Caption());
                geotest::Press(w, "cmdOption(2)");  // its explanation
            } else {
                results.push_back("options");
                geotest::Press(w, "cmdOption(4)");
            }
        });
        robot.Then("Pause", [seed](LessonRobot& r) {
            gProblemSeed = seed;
            gRepeatPractice = 1;
            r.ClickSection(3);
        });
        robot.Then("Answer", [&](LessonRobot& r) {
            EXPECT_EQ(geotest::BoxAt(r.Window(), FigureBox(r)), FigureBoxAt(15.5));
            asked = FigureBox(r).C().Image().copy();
            r.ClickAnswer(posed.rightBox);
        });
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind != "Pause" || gLessonMode != 3) return false;
            if (explained.isNull()) explained = FigureBox(r).C().Image().copy();
            r.ClickContinue();
            return true;
        });
        robot.Run(kTitle, kUnit, kLessonRow);

        EXPECT_EQ(results, (std::vector<std::string>{"Correct", "options"}));
        EXPECT_TRUE(asked == explained) << "the explanation shows another figure";
    }
}

}  // namespace
