// Arcs and Angles: the problem table read by entry number, the arc problem
// and its choices on scripted streams and over many seeds, and the lesson
// driven by the robot: the theorem menu through its five proofs and the
// examples, leaving it by square, Esc and its own box, the figures the
// proofs leave, and one problem per seed in every mode.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "output/symbol_codes.h"
#include "platform/fatal.h"
#include "runner/frm_correct.h"
#include "tests/lessons/lesson_fixture.h"
#include "tests/lessons/unit6_problems.h"
#include "tests/support/test_support.h"

namespace {

using namespace les::arcs_and_angles;

using geotest::CountInRow;
using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

constexpr int kUnit = 6, kLessonRow = 2;
const std::string kTitle = "Arcs and Angles";
const std::string D = out::kDegree;

// --- the table

TEST(ArcsAndAnglesTable, TheoremsStandAtEntries103To108) {
    const std::vector<std::string> theorems = {
        "An angle formed by 2 chords has a measure that is one half the measure of the "
        "intercepted arc.",
        "An angle formed by a chord and a tangent has a measure that is one half the measure of "
        "the intercepted arc.",
        "An angle formed by intersecting chords has a measure that is one half the sum of the "
        "intercepted arcs.",
        "An angle formed by two secants intersecting outside the circle is one half the "
        "difference of the intercepted arcs.",
        "An angle formed by a tangent and a secant is one half the difference of the "
        "intercepted arcs.",
        "An angle formed by 2 tangents is one half the difference of the intercepted arcs.",
    };
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(ArcTableEntry(102 + k), theorems[size_t(k - 1)]) << k;
        EXPECT_EQ(TheoremStatement(k), theorems[size_t(k - 1)]) << k;
    }
    // Each record starts with its angle's name: six records of 15, 15 and
    // four times 18 entries.
    for (const auto& [entry, name] : std::map<int, std::string>{
             {1, "abc"}, {16, "abc"}, {31, "bec"}, {49, "dec"}, {67, "dec"}, {85, "dec"}})
        EXPECT_EQ(ArcTableEntry(entry), name) << entry;
    EXPECT_EQ(ArcTableEntry(15), "") << "record 1's empty label list";
    EXPECT_EQ(ArcTableEntry(102), "0815e");
}

TEST(ArcsAndAnglesTable, AnEntryOutsideTheTableEndsTheProgram) {
    EXPECT_THROW(ArcTableEntry(0), plat::ProgramEnded);
    EXPECT_THROW(ArcTableEntry(109), plat::ProgramEnded);
    EXPECT_THROW(TheoremStatement(0), plat::ProgramEnded);
    EXPECT_THROW(TheoremStatement(7), plat::ProgramEnded);
}

// --- the problem

struct ProblemCase {
    const char* name;
    std::vector<double> draws;
    int type;
    std::string angle, arc1, arc2, expression;
    double a1, a2, measure;
};
void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

// Records before the type's take their draws too: 1, 2, 4, 6, 8 arc draws.
const ProblemCase kProblemCases[] = {
    {"InscribedAngle", {Pick(1, 6), 0.5}, 1, "abc", "ac", "", "ac", 115, 0, 57.5},
    {"ChordAndTangentAtTheHighBound",
     {Pick(2, 6), 0.0, 0.9999},
     2,
     "abc",
     "adb",
     "",
     "adb",
     309,
     0,
     154.5},
    {"ChordsCrossing",
     {Pick(3, 6), 0, 0, 0.5, 0.25},
     3,
     "bec",
     "ad",
     "bc",
     "ad+mbc",
     115,
     50,
     82.5},
    // Record 4's first arc starts at 61.
    {"TwoSecantsAtTheLowBound",
     {Pick(4, 6), 0, 0, 0, 0, 0, 0.5},
     4,
     "dec",
     "dc",
     "ab",
     "dc-mab",
     61,
     40,
     10.5},
    // Record 5's second arc ends at 148.
    {"TangentAndSecant",
     {Pick(5, 6), 0, 0, 0, 0, 0, 0, 0.5, 0.9999},
     5,
     "dec",
     "dc",
     "db",
     "dc-mdb",
     180,
     148,
     16},
    {"TwoTangentsDrawnAgain",
     {Pick(6, 6), Pick(6, 6), Pick(1, 6), 0.0},
     1,
     "abc",
     "ac",
     "",
     "ac",
     60,
     0,
     30},
};

class ArcProblemCase : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ArcProblemCase, TypeArcsAndMeasureFromTheDraws) {
    const ProblemCase& c = GetParam();
    ScriptedRandom random(c.draws);
    const ArcProblem p = MakeArcProblem([&] { return random(); });
    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(p.draws, int(c.draws.size()));
    EXPECT_EQ(p.problemType, c.type);
    EXPECT_EQ(p.figureText[1], c.angle);
    EXPECT_EQ(p.figureText[2], c.arc1);
    EXPECT_EQ(p.figureText[3], c.arc2);
    EXPECT_EQ(p.figureText[4], c.expression);
    EXPECT_EQ(p.figureValue[2], c.a1);
    EXPECT_EQ(p.figureValue[3], c.a2);
    EXPECT_EQ(p.figureValue[1], c.measure);
}

INSTANTIATE_TEST_SUITE_P(ArcsAndAngles, ArcProblemCase, ::testing::ValuesIn(kProblemCases),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

// --- the choices

struct ChoiceCase {
    const char* name;
    int type;
    double a1, a2;
    std::vector<double> draws;  // the random choice, replacements, the E draw
    std::vector<std::string> choices;
    int correct;
    int replaced;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

ArcProblem ProblemOf(int type, double a1, double a2) {
    ArcProblem p;
    p.problemType = type;
    p.figureValue[2] = a1;
    p.figureValue[3] = a2;
    p.figureValue[1] = type <= 2 ? a1 / 2 : type == 3 ? (a1 + a2) / 2 : (a1 - a2) / 2;
    return p;
}

const ChoiceCase kChoiceCases[] = {
    // One arc: the third choice repeats the first and the fourth the second
    // (the arc's own measure); both are drawn again, a half prints as ".5".
    {"OneArcHalfDegrees",
     1,
     117,
     0,
     {0.5, 0.0015, 0.0, 0.5},
     {"58.5", "117", ".5", "0", "180"},
     1,
     2},
    // The fourth repeats the second: drawn again.
    {"ChordsCrossing", 3, 100, 60, {0.25, 0.5, 0.9}, {"80", "130", "110", "180", "90"}, 1, 1},
    {"TwoSecantsAllDistinct", 4, 100, 40, {0.75, 0.3}, {"30", "80", "50", "120", "270"}, 1, 0},
    // A random choice that repeats the answer is drawn again.
    {"RandomRepeatsTheAnswer",
     5,
     190,
     60,
     {Pick(131, 720), 0.5, 0.6},
     {"65", "160", "95", "220", "180"},
     1,
     1},
    // One in five: the right measure in no box, box E right.
    {"NoneOfTheAboveRight", 4, 100, 40, {0.75, 0.1}, {"270", "80", "50", "120", "270"}, 5, 0},
};

class ArcChoiceCase : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ArcChoiceCase, FiveTextsWithTheDegreeSign) {
    const ChoiceCase& c = GetParam();
    ScriptedRandom random(c.draws);
    const ArcChoices got = MakeArcChoices(ProblemOf(c.type, c.a1, c.a2), [&] { return random(); });
    EXPECT_TRUE(random.AllUsed());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(got.choices[size_t(i)], c.choices[size_t(i - 1)] + D) << i;
    EXPECT_EQ(got.correctChoice, c.correct);
    EXPECT_EQ(got.replaced, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(ArcsAndAngles, ArcChoiceCase, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

// Over many seeds: types 1 to 5 only, measures within the records' bounds,
// the answer by its theorem, and the right measure in exactly one box.
TEST(ArcsAndAnglesProblem, EverySeedPosesATheoremWithFourDistinctWrongBoxes) {
    struct Bounds {
        double low1, high1, low2, high2;
    };
    const std::map<int, Bounds> bounds = {{1, {60, 169, 0, 0}},
                                          {2, {180, 309, 0, 0}},
                                          {3, {80, 149, 40, 79}},
                                          {4, {61, 119, 20, 59}},
                                          {5, {150, 209, 40, 148}}};
    std::set<int> types;
    int noneRight = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE(seed);
        const geotest::PosedArc posed = geotest::PosedArcProblem(seed);
        const ArcProblem& p = posed.problem;
        types.insert(p.problemType);
        ASSERT_EQ(bounds.count(p.problemType), 1u);
        const Bounds& b = bounds.at(p.problemType);
        const double a1 = p.figureValue[2], a2 = p.figureValue[3];
        EXPECT_TRUE(a1 >= b.low1 && a1 <= b.high1 && a2 >= b.low2 && a2 <= b.high2) << a1 << a2;
        const double v = p.problemType <= 2   ? a1 / 2
                         : p.problemType == 3 ? (a1 + a2) / 2
                                              : (a1 - a2) / 2;
        EXPECT_EQ(p.figureValue[1], v);

        const std::string right = NumStr(v) + D;
        const auto& c = posed.choices.choices;
        std::set<std::string> shown(c.begin() + 1, c.begin() + 5);
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown.count(right), posed.choices.correctChoice == 1 ? 1u : 0u);
        // With box E right, choice 1 takes the hidden fifth's text.
        EXPECT_EQ(c[1], posed.choices.correctChoice == 1 ? right : c[5]);
        noneRight += posed.choices.correctChoice == 5;
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_NEAR(double(noneRight) / seeds, 0.2, 0.03);
}

// --- the lesson

class ArcsAndAnglesLesson : public geotest::LessonTest {};

plat::PictureBox& FigureBox(LessonRobot& r) {
    return *r.Window().picGraph2D[1];
}

struct Point {
    double x, y;
};
Point Clock(double k, double radius) {
    const double a = k / 12 * 6.28318530718;
    return {radius * std::cos(a), radius * std::sin(a)};
}

bool FigureHas(LessonRobot& r, Point p, plat::Color c) {
    return geotest::BoxPixelNear(FigureBox(r), p.x, p.y, c);
}

// Where the line from p to q crosses the circle of radius r about the
// origin.
std::vector<Point> Crossings(Point p, Point q, double r) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double a = dx * dx + dy * dy, b = 2 * (p.x * dx + p.y * dy),
                 c = p.x * p.x + p.y * p.y - r * r;
    const double root = std::sqrt(b * b - 4 * a * c);
    std::vector<Point> out;
    for (double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)})
        out.push_back({p.x + t * dx, p.y + t * dy});
    return out;
}

// Any black pixel in the rectangle between two corners of the box's scale.
bool BlackIn(plat::PictureBox& box, Point topLeft, Point bottomRight) {
    const plat::Canvas& k = box.C();
    for (int y = k.ToPixelY(topLeft.y); y <= k.ToPixelY(bottomRight.y); ++y)
        for (int x = k.ToPixelX(topLeft.x); x <= k.ToPixelX(bottomRight.x); ++x)
            if (k.Pixel(x, y) == plat::kBlack) return true;
    return false;
}

int ShownChoiceBoxes(LessonRobot& r) {
    int shown = 0;
    for (int i = 1; i <= 8; ++i) shown += plat::IsVisible(r.Window().picTrigFunctions[size_t(i)]);
    return shown;
}

// White text between the frame's borders on row `row`.
bool ExplanationText(double row) {
    return CountInRow(row, 23, 39, plat::kWhite) > 0;
}

TEST_F(ArcsAndAnglesLesson, MenuRunsEachProofAndComesBackRebuilt) {
    LessonRobot robot;
    std::map<int, int> pauses;
    std::vector<std::string> menus;  // what each visit of the menu showed
    std::map<int, int> penWidthAtStart;
    int visits = 0;
    bool panelClicked = false;
    int endedIn = 0;
    std::map<std::pair<int, int>, std::function<void(LessonRobot&)>> checks = {
        {{3, 10},
         [](LessonRobot&) {
             // Two lines and six equations two rows apart, the last cyan;
             // no explanation is left between them (row 7 holds the arc
             // sign of row 8).
             for (double row : {6, 8, 10, 12, 14, 16, 18}) EXPECT_TRUE(ExplanationText(row)) << row;
             for (double row : {9, 11, 13, 15, 17, 19, 20, 21, 22})
                 EXPECT_FALSE(ExplanationText(row)) << row;
             EXPECT_GT(CountInRow(20, 23, 38, plat::kCyan), 0);
         }},
        {{4, 4},
         [](LessonRobot& r) {
             // The chord ab erased in white.
             EXPECT_FALSE(FigureHas(r, {(-5.196 + 4.243) / 2, (-3 - 4.243) / 2}, plat::kBlack));
         }},
        {{4, 7},
         [](LessonRobot& r) {
             for (Point p : Crossings({-7, -7}, Clock(10.5, 6), 6))
                 EXPECT_TRUE(FigureHas(r, p, plat::kBlack)) << p.x << ", " << p.y;
         }},
        {{5, 11},
         [](LessonRobot& r) {
             // The arcs cd and ab red and two pixels wide; the equations at
             // rows 10 to 16, the last cyan.
             EXPECT_TRUE(FigureHas(r, Clock(3, 6), plat::kRed));
             EXPECT_TRUE(FigureHas(r, Clock(9, 6), plat::kRed));
             EXPECT_TRUE(FigureHas(r, Clock(6, 6), plat::kBlack));
             EXPECT_EQ(FigureBox(r).C().DrawWidth(), 2);
             // Rows 9 and 11 hold the arc signs of rows 10 and 12.
             for (double row : {7, 10, 12, 14}) EXPECT_TRUE(ExplanationText(row)) << row;
             for (double row : {13, 15, 17, 18, 19, 20, 21, 22})
                 EXPECT_FALSE(ExplanationText(row)) << row;
             EXPECT_GT(CountInRow(16, 23, 38, plat::kCyan), 0);
         }},
        {{6, 9},
         [](LessonRobot&) {
             for (double row : {7, 10, 12, 14}) EXPECT_TRUE(ExplanationText(row)) << row;
             for (double row : {13, 15, 17, 18, 19, 20, 21, 22})
                 EXPECT_FALSE(ExplanationText(row)) << row;
             EXPECT_GT(CountInRow(16, 23, 38, plat::kCyan), 0);
         }},
        {{7, 5},
         [](LessonRobot& r) {
             // The secant through a and d erased with its labels; the circle
             // whole where it crossed it; the tangent at d black.
             for (Point p : Crossings({9.5, -1}, {-8, 7}, 5))
                 EXPECT_TRUE(FigureHas(r, p, plat::kBlack)) << p.x << ", " << p.y;
             EXPECT_FALSE(BlackIn(FigureBox(r), {-3.1, 6.2}, {-2.4, 5})) << "the old label d";
             EXPECT_TRUE(FigureHas(r, Crossings({9.5, -1}, {-5, 10}, 5)[0], plat::kBlack));
         }},
    };
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Choice") {
            std::string seen = std::to_string(ShownChoiceBoxes(r)) + " boxes";
            if (plat::IsVisible(r.Window().cmdNavigate[2])) seen += ", CONTINUE";
            if (!plat::IsVisible(r.Window().picScreenNum[2])) seen += ", no square 2";
            if (!panelClicked) {
                // A click on the panel does not end the menu's wait.
                panelClicked = true;
                r.ClickPanel();
                return true;
            }
            menus.push_back(seen);
            r.ClickChoice(++visits);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 9) {
            const int n = ++pauses[gScreen];
            if (n == 1) penWidthAtStart[gScreen] = FigureBox(r).C().DrawWidth();
            if (auto it = checks.find({gScreen, n}); it != checks.end()) it->second(r);
            r.ClickContinue();
            return true;
        }
        endedIn = gLessonMode;
        r.ClickNav(3);
        return true;
    });
    robot.Run(kTitle, kUnit, kLessonRow);

    EXPECT_EQ(menus, std::vector<std::string>(6, "7 boxes"));
    EXPECT_EQ(pauses, (std::map<int, int>{{1, 5}, {3, 10}, {4, 9}, {5, 11}, {6, 9}, {7, 7}}));
    // The menu leaves the proofs one-pixel lines, also after screen 5's.
    for (int s = 3; s <= 7; ++s) EXPECT_EQ(penWidthAtStart[s], 1) << s;
    EXPECT_EQ(endedIn, 4) << "\"See examples\" leads to the examples";
}

// Leaving the menu: a square shows its screen with the boxes hidden (and
// the pen as the last screen left it), square 2 the menu again, Esc the
// main menu; "Leave Lesson" the main menu without a restart.
TEST_F(ArcsAndAnglesLesson, SquaresEscAndLeaveLessonDuringTheMenu) {
    {
        LessonRobot robot;
        int boxesOnScreen4 = -1, penOnScreen4 = 0, choices = 0;
        robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(2); });
        robot.Then("Choice", [&](LessonRobot& r) {
            ++choices;
            r.ClickChoice(3);
        });
        for (int i = 0; i < 9; ++i) robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
        // Screen 5's red arcs drawn two pixels wide: now to screen 4.
        robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(4); });
        robot.Then("Pause", [&](LessonRobot& r) {
            boxesOnScreen4 = ShownChoiceBoxes(r);
            r.ClickScreenSquare(2);
        });
        robot.Then("Choice", [&](LessonRobot& r) {
            ++choices;
            r.ClickScreenSquare(4);
        });
        robot.Then("Pause", [&](LessonRobot& r) {
            EXPECT_EQ(gScreen, 4);
            EXPECT_EQ(ShownChoiceBoxes(r), 0);
            penOnScreen4 = FigureBox(r).C().DrawWidth();
            r.ClickScreenSquare(2);
        });
        robot.Then("Choice", [&](LessonRobot& r) {
            ++choices;
            r.PressEsc();
        });
        robot.Run(kTitle, kUnit, kLessonRow);
        EXPECT_EQ(choices, 3);
        EXPECT_EQ(boxesOnScreen4, 0);
        EXPECT_EQ(penOnScreen4, 2) << "a square does not pass the menu's pen reset";
        EXPECT_TRUE(robot.Menu().shown);
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    }
    {
        LessonRobot robot;
        robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(2); });
        robot.Then("Choice", [](LessonRobot& r) { r.ClickChoice(7); });
        robot.Run(kTitle, kUnit, kLessonRow);
        EXPECT_EQ(gRestartLesson, 0);
        EXPECT_TRUE(robot.Menu().shown);
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    }
}

// Box 8 of the window is no box of this menu.
TEST_F(ArcsAndAnglesLesson, AChoiceOutsideTheMenuEndsTheProgram) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(2); });
    robot.Then("Choice", [](LessonRobot&) { gOptionChoice = 8; });
    EXPECT_THROW(robot.Run(kTitle, kUnit, kLessonRow), plat::ProgramEnded);
}

// One seed, one problem: a problem with two given arcs and a half-degree
// answer, and one with box E right.
TEST_F(ArcsAndAnglesLesson, OneSeedOneProblemInEveryMode) {
    const std::string key = "ARCS AND ANGLES";
    geotest::ExpectOneProblemInEveryMode(
        key, geotest::FirstSeedWhere(geotest::PosedArcProblem, [](const auto& posed) {
            const les::arcs_and_angles::ArcProblem& p = posed.problem;
            return p.problemType >= 3 && p.figureValue[1] != std::floor(p.figureValue[1]);
        }));
    geotest::ExpectOneProblemInEveryMode(
        key, geotest::FirstSeedWhere(geotest::PosedArcProblem, [](const auto& posed) {
            return posed.choices.correctChoice == 5;
        }));
}

// Practice on a seed of each type, and one whose box E is right: the right
// box judged right, the explanation showing the same figure and givens and
// ending on the cyan measure.
TEST_F(ArcsAndAnglesLesson, PracticeJudgesEachTypeAndExplainsTheSameProblem) {
    std::vector<int> seeds;
    for (int type = 1; type <= 5; ++type)
        seeds.push_back(
            geotest::FirstSeedWhere(geotest::PosedArcProblem, [type](const auto& posed) {
                return posed.problem.problemType == type && posed.choices.correctChoice == 1;
            }));
    seeds.push_back(geotest::FirstSeedWhere(geotest::PosedArcProblem, [](const auto& posed) {
        return posed.choices.correctChoice == 5;
    }));
    for (const int seed : seeds) {
        SCOPED_TRACE(seed);
        const geotest::PosedArc posed = geotest::PosedArcProblem(seed);
        LessonRobot robot;
        std::vector<std::string> results;
        QImage asked, explained;
        int givenRows = 0, explanationPauses = 0, cyanAnswer = 0;
        robot.OnModal("frmCorrect", [&](plat::Form& f) {
            auto& w = dynamic_cast<frmCorrect&>(f);
            results.push_back(results.empty() ? w.lblInfo2->Caption() : "options");
            geotest::Press(w, results.size() == 1 ? "cmdOption(2)" : "cmdOption(4)");
        });
        robot.Then("Pause", [seed](LessonRobot& r) {
            gProblemSeed = seed;
            gRepeatPractice = 1;
            r.ClickSection(3);
        });
        robot.Then("Answer", [&](LessonRobot& r) {
            asked = FigureBox(r).C().Image().copy();
            givenRows = (CountInRow(19, 2, 12, plat::kWhite) > 0) +
                        (CountInRow(21, 2, 12, plat::kWhite) > 0);
            r.ClickAnswer(posed.rightBox);
        });
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind != "Pause" || gLessonMode != 3) return false;
            if (++explanationPauses == 1) explained = FigureBox(r).C().Image().copy();
            cyanAnswer = CountInRow(18, 20, 30, plat::kCyan);
            r.ClickContinue();
            return true;
        });
        robot.Run(kTitle, kUnit, kLessonRow);

        EXPECT_EQ(results, (std::vector<std::string>{"Correct", "options"}));
        EXPECT_TRUE(asked == explained) << "the explanation shows another figure";
        EXPECT_EQ(givenRows, posed.problem.problemType <= 2 ? 1 : 2);
        EXPECT_EQ(explanationPauses, 4);
        EXPECT_GT(cyanAnswer, 0) << "the measure in cyan at the end";
    }
}

}  // namespace
