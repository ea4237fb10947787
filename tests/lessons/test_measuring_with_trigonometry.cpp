// Measuring With Trigonometry: the triangle problems and their answer texts
// on scripted streams and over many seeds, and the lesson run by the robot:
// its concept screens, the end of the proof animation of screen 4, and one
// problem per seed in every mode.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/lessons/unit8_problems.h"

namespace {

using namespace les::measuring_with_trigonometry;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

// The unit number and lesson row place the lesson for the robot and the screen probes. kKey is the
// name the every-mode check takes.
constexpr int kUnit = 8, kLessonRow = 3;
const std::string kTitle = "Measuring with Trigonometry";
const std::string kKey = "MEASURING WITH TRIGONOMETRY";

// Scripted draws for one problem, in the order MakeTriangleProblem uses them: vertex, side,
// question kind, unit. Each number draw aims at the middle of its eightieth slot, which matches
// the 80 vertex angles from 10 and the 80 sides from 20 that the seed test expects. Vertex 50
// gives 40.5 / 80 = 0.50625; 80 times that is 40.5, whose whole part 40 plus 10 is 50.
std::vector<double> TriangleDraws(int vertex, int side, int kind, int unit) {
    return {(vertex - 10 + 0.5) / 80, (side - 20 + 0.5) / 80, Pick(kind, 2), Pick(unit, 3)};
}

// The draw that makes a random wrong length d (20 to 99.999).
double LengthDraw(double d) {
    // Aims at the middle of one of 80000 thousandth steps above 20. For d = 33.333 the draw is
    // (13.333 * 1000 + 0.5) / 80000 = 0.16666875, and 80000 times that is 13333.5, which leads
    // back to 33.333. The half step keeps rounding error in the draw from falling into the step
    // below.
    return ((d - 20) * 1000 + 0.5) / 80000;
}

TEST(TriangleProblems, LengthsCutToThousandthsOnTheLessonsPi) {
    struct Case {
        int vertex, side, kind, unit;
        double base, altitude;
        const char* half;
    };
    // Lengths are compared through NumStr, so the printed thousandths must match rather than the
    // exact doubles. The half text is half the vertex angle: 89 degrees gives 44.5.
    const Case cases[] = {
        {50, 20, kBase, 1, 16.904, 18.126, "25"},
        // sin 30 comes out a little above one half on this pi: 15, not 14.999.
        {60, 30, kAltitude, 2, 30, 25.98, "30"},
        {10, 20, kBase, 3, 3.486, 19.923, "5"},
        {89, 99, kAltitude, 1, 138.78, 70.611, "44.5"},
        {41, 37, kBase, 2, 25.914, 34.656, "20.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vertex) + " degrees, sides " + std::to_string(c.side));
        ScriptedRandom random(TriangleDraws(c.vertex, c.side, c.kind, c.unit));
        const TriangleProblem p = MakeTriangleProblem(std::ref(random), geotest::kLessonPi);
        // AllUsed fails unless the problem used all four scripted draws, so a skipped draw shows
        // up here.
        EXPECT_TRUE(random.AllUsed());
        EXPECT_EQ(p.vertexAngle, c.vertex);
        EXPECT_EQ(p.sideLength, c.side);
        EXPECT_EQ(p.questionKind, c.kind);
        EXPECT_EQ(NumStr(p.base), NumStr(c.base));
        EXPECT_EQ(NumStr(p.altitude), NumStr(c.altitude));
        EXPECT_EQ(p.HalfAngleText(), c.half);
    }
    // The same problem as the first case: 50 degrees, side 20, base asked, and unit draw 1 printed
    // as feet.
    ScriptedRandom random(TriangleDraws(50, 20, kBase, 1));
    EXPECT_EQ(Statement(MakeTriangleProblem(std::ref(random), geotest::kLessonPi)),
              "The vertex angle of an isosceles triangle is 50 degrees.  One of the equal sides "
              "is 20 feet.  What is the length of the base?");
}

// One choices case: the problem's four draws, then one draw for each random wrong length in the
// order they are asked for, then the draw that decides whether box 5 becomes the answer.
// choices[0] stays empty, so boxes number from 1 to 5.
struct ChoicesCase {
    const char* what;
    std::vector<double> problem;
    std::vector<double> lengths;  // the wrong lengths drawn, in order
    double last;                  // the draw for "None of the above"
    std::array<std::string, 6> choices;
    int correctChoice;
};

// In the first case no length is redrawn, so three lengths fill the boxes left beside base and
// altitude. Later cases list one extra length for each text that repeats one already placed, and
// AllUsed then proves that each repeat was drawn again.
const ChoicesCase kChoicesCases[] = {
    {"base asked: three random lengths",
     TriangleDraws(50, 20, kBase, 1),
     {33.333, 45.5, 99.999},
     0.5,
     {"", "16.904 feet", "18.126 feet", "33.333 feet", "45.5 feet", "99.999 feet"},
     1},
    {"a repeated random text drawn again; the new one repeats the base, which is drawn again",
     TriangleDraws(60, 30, kAltitude, 2),
     {21.5, 21.5, 40.25, 30, 55.555},
     0.5,
     {"", "55.555 meters", "25.98 meters", "21.5 meters", "30 meters", "40.25 meters"},
     2},
    {"a random text like the right one is drawn again, never the right one",
     TriangleDraws(89, 99, kAltitude, 1),
     {70.611, 22, 23, 24},
     0.5,
     {"", "138.78 feet", "70.611 feet", "24 feet", "22 feet", "23 feet"},
     2},
    {"None of the above: the right text gives way to the fifth",
     TriangleDraws(10, 20, kBase, 3),
     {20, 99.999, 57.125},
     0.19,
     {"", "57.125 yards", "19.923 yards", "20 yards", "99.999 yards", "57.125 yards"},
     5},
};

class TriangleChoicesTable : public ::testing::TestWithParam<ChoicesCase> {};

TEST_P(TriangleChoicesTable, DistinctTextsAndTheRightOne) {
    const ChoicesCase& c = GetParam();
    std::vector<double> draws = c.problem;
    // LengthDraw turns each wanted wrong length into the draw that produces it.
    for (double d : c.lengths) draws.push_back(LengthDraw(d));
    draws.push_back(c.last);
    ScriptedRandom random(draws);
    const TriangleProblem p = MakeTriangleProblem(std::ref(random), geotest::kLessonPi);
    const TriangleChoices t = MakeTriangleChoices(p, std::ref(random));
    // Printing how many draws were used shows whether a repeat was redrawn more or fewer times
    // than the case lists.
    EXPECT_TRUE(random.AllUsed()) << random.Used() << " of " << draws.size();
    EXPECT_EQ(t.choices, c.choices);
    EXPECT_EQ(t.correctChoice, c.correctChoice);
}

INSTANTIATE_TEST_SUITE_P(MeasuringWithTrigonometry, TriangleChoicesTable,
                         ::testing::ValuesIn(kChoicesCases));

TEST(TriangleSeeds, AnglesSidesAndDistinctTexts) {
    std::set<int> vertices, sides, kinds, units;
    int none = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const geotest::PosedTriangle posed = geotest::PosedTriangleProblem(seed);
        const TriangleProblem& p = posed.problem;
        vertices.insert(p.vertexAngle);
        sides.insert(p.sideLength);
        kinds.insert(p.questionKind);
        units.insert(p.unit);
        const auto& c = posed.choices.choices;
        // Only boxes 1 to 4 (A to D) must differ. Box 5 is left out because in the None of the
        // above case it may print the same text as another box, as 57.125 yards does in the table.
        std::set<std::string> texts(c.begin() + 1, c.begin() + 5);
        EXPECT_EQ(texts.size(), 4u) << "boxes A to D print alike";
        const std::string right = NumStr(p.Asked()) + " " + p.UnitName();
        // The right text appears exactly once among A to D, except when the answer is box 5, when
        // it appears nowhere there.
        EXPECT_EQ(texts.count(right), posed.choices.correctChoice == 5 ? 0u : 1u);
        EXPECT_EQ(posed.rightBox == 5, posed.choices.correctChoice == 5);
        none += posed.choices.correctChoice == 5;
    }
    EXPECT_EQ(vertices.size(), 80u);
    EXPECT_EQ(*vertices.begin(), 10);
    EXPECT_EQ(sides.size(), 80u);
    EXPECT_EQ(*sides.begin(), 20);
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(units.size(), 3u);
    // These bounds let between 15 and 25 percent of the 3000 seeds end in None of the above.
    EXPECT_GT(none, 450);
    EXPECT_LT(none, 750);
}

// --- the lesson

class TrigonometryLesson : public geotest::LessonTest {};

TEST_F(TrigonometryLesson, ConceptScreensRunIntoTheExamples) {
    LessonRobot robot;
    geotest::ConceptWalk walk(robot, {});
    robot.Run(kTitle, kUnit, kLessonRow);
    // Indexed by screen number, with entry 0 unused, so screens 1 to 7 expect 3, 3, 4, 29, 6, 3
    // and 1 pauses.
    const int pauses[] = {0, 3, 3, 4, 29, 6, 3, 1};
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(walk.PausesOn(s), pauses[s]) << "screen " << s;
    EXPECT_EQ(walk.EndedInMode(), 4) << "the examples";
}

TEST_F(TrigonometryLesson, ScreensByTheirSquaresShowWhatTheyShowByContinue) {
    geotest::ExpectScreensByTheirSquaresAsByContinue(kTitle, kUnit, kLessonRow);
}

// After the last move of the proof, row 12 reads sin^2 + cos^2 = 1: the
// terms in columns 15 to 19 and 23 to 27, "+" in 21, "=" in 29, "1" in 31,
// and the rows below it are empty.
TEST_F(TrigonometryLesson, TheProofEndsWithTheIdentityOnItsRow) {
    geotest::ProbeScreen(kTitle, kUnit, kLessonRow, 4, 28, [](frmPR& w) {
        // Columns 18 and 26 are checked neither for ink nor for blank.
        for (int col : {15, 16, 17, 19, 21, 23, 24, 25, 27, 29, 31})
            EXPECT_TRUE(geotest::CellHas(w, 12, col, plat::kWhite)) << col;
        for (int col : {14, 20, 22, 28, 30, 32, 33})
            EXPECT_TRUE(geotest::CellBlank(w, 12, col)) << col;
        for (int row : {15, 16})
            for (int col = 11; col <= 36; ++col)
                EXPECT_TRUE(geotest::CellBlank(w, row, col)) << row << ", " << col;
    });
}

TEST_F(TrigonometryLesson, OneSeedOneProblemInEveryMode) {
    // Two seeds, each sent through every mode by the shared helper.
    for (int seed : {5, 2024}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        geotest::ExpectOneProblemInEveryMode(kKey, seed);
    }
}

}  // namespace
