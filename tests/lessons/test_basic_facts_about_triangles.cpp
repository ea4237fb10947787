// Basic Facts About Triangles: the angle-fact problem on scripted and seeded
// streams (the repeated candidates it replaces, the right value kept first,
// the equation with the asked letter alone), the equations the concept
// screens end with, the screens at the points their figures fix, and one
// problem per seed in every mode.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/common/lesson_frame.h"
#include "lessons/unit3/basic_facts_about_triangles_problem.h"
#include "output/textgrid.h"
#include "output/utilities.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using namespace les::basic_facts_about_triangles;
using geotest::BlackAndWhiteAlong;
using geotest::BoxPixelNear;
using geotest::CellHas;
using geotest::Pick;
using geotest::ScriptedRandom;
using geotest::ScriptedShuffle;

const std::string kKey = "BASIC FACTS ABOUT TRIANGLES";
const std::string kMenuTitle = "Basic Facts About Triangles";

AngleFactProblem Make(ScriptedRandom& random, ScriptedShuffle& shuffle) {
    return MakeAngleFactProblem([&random] { return random(); },
                                [&shuffle](int n, int k) { return shuffle(n, k); });
}

// --- the generator on a scripted stream

struct ScriptCase {
    const char* name;
    std::vector<double> draws;
    std::vector<ScriptedShuffle::Shuffle> shuffles;
    int kind, asked, hidden;
    std::array<std::string, 5> labels;  // 1..4
    std::array<int, 6> candidates;      // 1..5
    int correctChoice;
    std::array<std::string, 6> choices;  // 1..5
    int replaced;
    std::string equation;
};

const ScriptCase kScriptCases[] = {
    // Both acute angles 45: 90 - x repeats x and 90 + x repeats 180 - x. The
    // first replacement repeats 2x and the next repeats x again, so the
    // check starts over each time until all five differ.
    {"RightTriangleWithTwo45DegreeAngles",
     {Pick(2, 3), Pick(1, 3), 0.5, Pick(45, 85), Pick(1, 2), Pick(90, 100), Pick(45, 100),
      Pick(7, 100), Pick(20, 100)},
     {},
     kRightTriangle,
     1,
     0,
     {"", "a", "45", "", ""},
     {0, 45, 90, 135, 20, 7},
     1,
     {"", "45", "90", "135", "20", "7"},
     4,
     "a + 45 = 90."},
    // x = 30: 2x repeats 90 - x.
    {"RightTriangleAskingFor30",
     {Pick(1, 3), 0.7, Pick(60, 85), Pick(2, 2), Pick(99, 100)},
     {},
     kRightTriangle,
     2,
     0,
     {"", "60", "b", "", ""},
     {0, 30, 60, 150, 120, 99},
     1,
     {"", "30", "60", "150", "120", "99"},
     1,
     "60 + b = 90."},
    // b and c are drawn again as the two letters, in either order; then d is
    // asked with a hidden, and "None of the above" is right.
    {"ExteriorAngleAskedWithTheLeftAngleHidden",
     {Pick(3, 3), 0.1, Pick(100, 150), Pick(50, 79)},
     {{4, 2, {2, 3}}, {4, 2, {3, 2}}, {4, 2, {4, 1}}},
     kExteriorAngle,
     4,
     1,
     {"", "a", "50", "30", "d"},
     {0, 80, 100, 160, 200, 120},
     5,
     {"", "120", "100", "160", "200", "80"},
     0,
     "d = 50 + 30."},
    {"ExteriorAngleWithTheExteriorAngleHidden",
     {Pick(3, 3), 0.3, Pick(150, 150), Pick(29, 29)},
     {{4, 2, {3, 4}}},
     kExteriorAngle,
     3,
     4,
     {"", "150", "29", "c", "d"},
     {0, 1, 30, 2, 60, 170},
     1,
     {"", "1", "30", "2", "60", "170"},
     0,
     "150 + 29 + c = 180."},
    // a = 20: a + 20 repeats 2a.
    {"ExteriorAngleWithAnInteriorAngleHidden",
     {Pick(3, 3), 0.9, Pick(20, 150), Pick(100, 159), Pick(1, 100)},
     {{4, 2, {1, 3}}},
     kExteriorAngle,
     1,
     3,
     {"", "a", "100", "c", "160"},
     {0, 20, 60, 40, 120, 1},
     1,
     {"", "20", "60", "40", "120", "1"},
     1,
     "a + 160 = 180."},
};

class AngleFactScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(AngleFactScript, DrawsInOrderAndMakesTheCandidatesDistinct) {
    const ScriptCase& c = GetParam();
    ScriptedRandom random(c.draws);
    ScriptedShuffle shuffle(c.shuffles);
    const AngleFactProblem p = Make(random, shuffle);

    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(shuffle.Left(), 0u);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.askedAngle, c.asked);
    EXPECT_EQ(p.hiddenAngle, c.hidden);
    EXPECT_EQ(p.labels, c.labels);
    EXPECT_EQ(p.candidates, c.candidates);
    EXPECT_EQ(p.correctChoice, c.correctChoice);
    EXPECT_EQ(p.choices, c.choices);
    EXPECT_EQ(p.candidatesReplaced, c.replaced);
    EXPECT_EQ(SolvingEquation(p), c.equation);
}

INSTANTIATE_TEST_SUITE_P(BasicFactsAboutTriangles, AngleFactScript,
                         ::testing::ValuesIn(kScriptCases),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

// A stream that keeps giving the repeated value: the program ends instead of
// replacing for ever.
TEST(BasicFactsAboutTrianglesProblem, CandidatesThatCannotBeMadeDistinctEndTheProgram) {
    const std::vector<double> first = {Pick(1, 3), 0.5, Pick(45, 85), Pick(1, 2)};
    size_t next = 0;
    const les::RandomSource stuck = [&] {
        return next < first.size() ? first[next++] : Pick(45, 100);
    };
    ScriptedShuffle shuffle({});
    EXPECT_THROW(MakeAngleFactProblem(stuck, [&](int n, int k) { return shuffle(n, k); }),
                 plat::ProgramEnded);
}

// --- on seeded streams

AngleFactProblem ProblemOfSeed(int seed) {
    SeedRandom(seed);
    return MakeAngleFactProblem(plat::RandomNext, les::ShuffleOrder);
}

// The sum of one side of the equation, with the asked letter's measure.
int SideValue(const std::string& side, const AngleFactProblem& p, int& letters) {
    std::istringstream in(side);
    std::string term;
    int sum = 0;
    while (in >> term) {
        if (term == "+") continue;
        if (term[0] >= 'a' && term[0] <= 'd') {
            ++letters;
            EXPECT_EQ(term, AngleLetter(p.askedAngle));
            sum += p.measures[size_t(p.askedAngle)];
        } else {
            sum += std::stoi(term);
        }
    }
    return sum;
}

TEST(BasicFactsAboutTrianglesSeeds, EveryProblemIsSolvedByItsEquationAndHasOneTrueBox) {
    std::set<std::pair<int, int>> pairs;
    int rightTriangles = 0, replaced = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const AngleFactProblem p = ProblemOfSeed(seed);
        const auto& m = p.measures;
        if (p.kind == kRightTriangle) {
            ++rightTriangles;
            ASSERT_TRUE(m[1] >= 1 && m[1] <= 85 && m[1] + m[2] == 90);
            ASSERT_EQ(p.hiddenAngle, 0);
        } else {
            ASSERT_EQ(p.kind, kExteriorAngle);
            ASSERT_TRUE(m[1] >= 1 && m[1] <= 150 && m[2] >= 1 && m[3] >= 1);
            ASSERT_EQ(m[1] + m[2] + m[3], 180);
            ASSERT_EQ(m[4], 180 - m[1]);
            pairs.insert({p.askedAngle, p.hiddenAngle});
        }
        // The equation holds with the true value and names the asked letter alone.
        const std::string eq = SolvingEquation(p);
        ASSERT_EQ(eq.back(), '.');
        const size_t equals = eq.find(" = ");
        int letters = 0;
        ASSERT_EQ(SideValue(eq.substr(0, equals), p, letters),
                  SideValue(eq.substr(equals + 3, eq.size() - equals - 4), p, letters));
        ASSERT_EQ(letters, 1);

        const std::string right = NumStr(double(m[size_t(p.askedAngle)]));
        ASSERT_EQ(p.candidates[1], m[size_t(p.askedAngle)]);
        ASSERT_EQ(p.choices[size_t(p.correctChoice)], right);
        ASSERT_EQ(std::set<std::string>(p.choices.begin() + 1, p.choices.end()).size(), 5u);
        if (p.correctChoice == 5) {
            for (int i = 1; i <= 4; ++i) ASSERT_NE(p.choices[size_t(i)], right);
        }
        replaced += p.candidatesReplaced > 0;
    }
    EXPECT_GT(rightTriangles, seeds * 2 / 5);
    EXPECT_LT(rightTriangles, seeds * 3 / 5);
    EXPECT_GT(replaced, 0);
    // Every ordered pair of two angles but b and c together.
    std::set<std::pair<int, int>> expected;
    for (int a = 1; a <= 4; ++a)
        for (int h = 1; h <= 4; ++h)
            if (a != h && !((a == 2 || a == 3) && (h == 2 || h == 3))) expected.insert({a, h});
    EXPECT_EQ(pairs, expected);
}

template <class Wanted>
int SeedWhere(Wanted wanted) {
    return geotest::FirstSeedWhere(ProblemOfSeed, wanted);
}

// --- the lesson

class BasicFactsAboutTrianglesLesson : public geotest::LessonTest {
  protected:
    static void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kMenuTitle, 3, 2, screen, pause, check);
    }
    static plat::PictureBox& Figure(frmPR& w) { return *w.picGraph2D[1]; }
};

// Rows `from` to `to`, columns `col1` to `col2`, of a panel image that
// starts at panel row `top`: their text bands.
QImage Cells(const QImage& panel, int top, int from, int to, int col1, int col2) {
    return panel.copy(16 + 16 * (col1 - 1), 5 + 25 * (from - 2) + 4 - top, 16 * (col2 - col1 + 1),
                      25 * (to - from + 1));
}
QImage Cells(frmPR& w, int from, int to, int col1, int col2) {
    return Cells(w.pnlLesson->C().Image(), 0, from, to, col1, col2);
}

// The equation each proof ends with, where the Part puts it, and the rows
// around it that the moves have emptied.
struct FinalEquation {
    int screen, pause;
    int row, col;
    std::string text;
    int firstRow, lastRow, col1, col2;  // compared
};

const FinalEquation kFinalEquations[] = {
    // Inside the cyan frame.
    {3, 18, 6, 13, "a + b + c = 180", 6, 6, 12, 27},
    // The struck terms, the brackets and the c and d under them are gone.
    {4, 16, 7, 19, "c = d", 6, 9, 1, 40},
    {5, 13, 7, 10, "a + b = 90", 6, 9, 1, 40},
    {6, 16, 6, 17, "a = 60", 6, 9, 1, 40},
    {7, 16, 7, 15, "b + c = d", 6, 9, 1, 40},
};

TEST_F(BasicFactsAboutTrianglesLesson, EachProofEndsWithItsEquationInItsColumns) {
    for (const FinalEquation& e : kFinalEquations) {
        SCOPED_TRACE("screen " + std::to_string(e.screen));
        AtPause(e.screen, e.pause, [&e](frmPR& w) {
            const QImage shown = Cells(w, e.firstRow, e.lastRow, e.col1, e.col2);
            w.pnlLesson->C().Cls();
            Locate(e.row, e.col);
            isPrint(e.text);
            EXPECT_TRUE(shown == Cells(w, e.firstRow, e.lastRow, e.col1, e.col2));
        });
    }
}

TEST_F(BasicFactsAboutTrianglesLesson, Screen1LeavesTheLastFactCyan) {
    AtPause(1, 6, [](frmPR& w) {
        for (int row : {7, 10, 15, 18}) {
            EXPECT_TRUE(CellHas(w, row, 5, plat::kWhite)) << row;
            EXPECT_FALSE(CellHas(w, row, 5, plat::kCyan)) << row;
        }
        EXPECT_TRUE(CellHas(w, 21, 5, plat::kCyan));
        EXPECT_FALSE(CellHas(w, 21, 5, plat::kWhite));
    });
}

TEST_F(BasicFactsAboutTrianglesLesson, Screen3DottedParallelRedNotesAndTheFrame) {
    AtPause(3, 12, [](frmPR& w) {
        plat::PictureBox& box = Figure(w);
        EXPECT_EQ(geotest::BoxAt(w, box).topLeft(), QPoint(80, 355));
        EXPECT_EQ(geotest::BoxAt(w, box).width(), 496);
        const auto [black, white] = BlackAndWhiteAlong(box, -7.5, 1.5, 5);
        EXPECT_GT(black, 20);
        EXPECT_GT(white, 20);
        EXPECT_TRUE(geotest::BoxHasColorInRows(box, 4, 2.5, plat::kRed));  // d = b, e = c
        EXPECT_EQ(box.C().ForeColor(), plat::kBlack);
    });
    AtPause(3, 17, [](frmPR& w) {
        EXPECT_EQ(geotest::PanelPixel(300, 100), plat::kCyan);  // the frame's top
        EXPECT_TRUE(CellHas(w, 8, 1, plat::kWhite));
    });
}

TEST_F(BasicFactsAboutTrianglesLesson, Screen4BracketsUnderBothSides) {
    AtPause(4, 14, [](frmPR& w) {
        EXPECT_GT(geotest::CountInRow(8, 12, 18, plat::kWhite), 0);
        EXPECT_GT(geotest::CountInRow(8, 24, 30, plat::kWhite), 0);
        EXPECT_TRUE(CellHas(w, 9, 15, plat::kWhite));
        EXPECT_TRUE(CellHas(w, 9, 27, plat::kWhite));
        EXPECT_GT(geotest::CountInRow(7, 11, 11, plat::kCyan), 0);  // the struck a
        EXPECT_TRUE(BoxPixelNear(Figure(w), 2, 6, plat::kBlack));
    });
}

TEST_F(BasicFactsAboutTrianglesLesson, Screen5RightTriangleWithItsMark) {
    AtPause(5, 4, [](frmPR& w) {
        EXPECT_TRUE(BoxPixelNear(Figure(w), -3.2, 0.4, plat::kBlack));
        EXPECT_TRUE(BoxPixelNear(Figure(w), 1, 3, plat::kBlack));  // the hypotenuse
    });
}

TEST_F(BasicFactsAboutTrianglesLesson, Screen6EquilateralTriangle) {
    AtPause(6, 3, [](frmPR& w) {
        EXPECT_TRUE(BoxPixelNear(Figure(w), 0, 6.928, plat::kBlack));
        EXPECT_TRUE(BoxPixelNear(Figure(w), 2, 3.464, plat::kBlack));
        EXPECT_TRUE(CellHas(w, 8, 1, plat::kWhite));  // "with letters."
    });
}

TEST_F(BasicFactsAboutTrianglesLesson, Screen7BaseExtendedByADottedLine) {
    AtPause(7, 3, [](frmPR& w) {
        const auto [black, white] = BlackAndWhiteAlong(Figure(w), -8, -3, 0);
        EXPECT_GT(black, 10);
        EXPECT_GT(white, 10);
        EXPECT_TRUE(BoxPixelNear(Figure(w), 3, 3.464, plat::kBlack));  // solid right side
    });
}

TEST_F(BasicFactsAboutTrianglesLesson, AScreenChosenByItsSquareShowsWhatContinueShows) {
    geotest::ExpectScreensByTheirSquaresAsByContinue(kMenuTitle, 3, 2);
}

// The explanation prints the generator's equation and the asked measure
// under the question, in each of the four forms.
TEST_F(BasicFactsAboutTrianglesLesson, TheExplanationOfEachEquation) {
    const std::function<bool(const AngleFactProblem&)> forms[] = {
        [](const AngleFactProblem& p) { return p.kind == kRightTriangle && p.correctChoice == 5; },
        [](const AngleFactProblem& p) { return p.hiddenAngle == 1; },
        [](const AngleFactProblem& p) { return p.hiddenAngle == 4 && p.askedAngle == 2; },
        [](const AngleFactProblem& p) { return p.hiddenAngle == 2 && p.measures[1] > 99; },
    };
    for (const auto& form : forms) {
        const int seed = SeedWhere(form);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const AngleFactProblem p = ProblemOfSeed(seed);
        const geotest::ModeRun run =
            geotest::RunOnceInMode(kKey, [seed] { geotest::AskForExample(seed); });
        ASSERT_EQ(run.mode, 4);
        ASSERT_EQ(run.views.size(), 3u);
        frmPR& w = *run::LoadedLessonWindow();
        const QImage shown = Cells(run.views.back().panel, 50, 7, 11, 1, 40);
        w.pnlLesson->C().Cls();
        Locate(7, 1);
        for (const std::string& row :
             {std::string("To solve this problem, use the equation"), std::string(),
              SolvingEquation(p), std::string(),
              "Solving the equation gives " + AngleLetter(p.askedAngle) + " = " +
                  NumStr(double(p.measures[size_t(p.askedAngle)])) + "."})
            isPrint(row);
        EXPECT_TRUE(shown == Cells(w, 7, 11, 1, 40));
    }
}

TEST_F(BasicFactsAboutTrianglesLesson, OneSeedOneProblemInEveryMode) {
    geotest::ExpectOneProblemInEveryMode(
        kKey, SeedWhere([](const AngleFactProblem& p) { return p.kind == kRightTriangle; }));
    geotest::ExpectOneProblemInEveryMode(kKey, SeedWhere([](const AngleFactProblem& p) {
                                             return p.kind == kExteriorAngle &&
                                                    p.correctChoice == 5;
                                         }));
}

TEST_F(BasicFactsAboutTrianglesLesson, AUnitTestItemWithNoneOfTheAboveRecordsE) {
    const int seed = SeedWhere([](const AngleFactProblem& p) { return p.correctChoice == 5; });
    EXPECT_EQ(geotest::UnitTestItemLetters(kKey, seed, 2),
              std::make_pair(std::string("E"), std::string("B")));
}

}  // namespace
