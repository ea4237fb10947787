// General Right Triangles: the missing-side generator on scripted random
// sequences and over every seed, and the lesson driven by the robot: its
// concept screens, an explanation that slides the values into the equation,
// practice and the lesson test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/fatal.h"
#include "records/saving.h"
#include "runner/frm_correct.h"
#include "tests/lessons/unit5_problems.h"
#include "tests/support/test_support.h"

namespace {

using namespace les::general_right_triangles;

using geotest::From0;
using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

// kUnit and kLessonRow locate the lesson for robot.Run, the probes and the lesson-test record;
// kTitle is the name each run starts it by.
constexpr int kUnit = 5, kLessonRow = 1;
const std::string kTitle = "General Right Triangles";

// One scripted generator run. Index 0 of figure and choices is left empty so that indices match
// the 1-based sides (a, b, c) and boxes (1 to 5); correct is the box number, with 5 meaning "None
// of the above".
struct GeneratorCase {
    const char* what;
    std::vector<double> draws;           // the triangle, then the choices
    std::array<std::string, 4> figure;   // 1..3: the labels a, b, c
    std::array<std::string, 6> choices;  // 1..5
    int correct;
    std::string answer;  // as the explanation finds it
};

// Worked numbers: 291^2 - 216^2 = 84681 - 46656 = 38025, whose root gives 195; 26^2 - 10^2 = 576
// gives 24; 10^2 + 7^2 = 149 has root 12.2065..., which is cut to 12.206 for the box and rounded
// to 12.207 for the explanation.
const GeneratorCase kCases[] = {
    {"table triangle 1, c asked: the small random choices are raised until all differ",
     {Pick(1, 2), Pick(1, 13), From0(0, 4), Pick(3, 3),  // size factor 0 counts as 1
      From0(0, 2), 0.5, 0.5, 0.5, 0.5},
     {"", "3", "4", "?"},
     {"", "5", "4", "3", "6", "7"},  // from 5 4 3 4 4: the second 4 is raised to 6, the third to 7
     1,
     "5"},
    {"random legs 10 and 7: the hypotenuse is cut in the boxes and rounded in the explanation",
     {Pick(2, 2), From0(7, 30), From0(4, 30), From0(1, 4), Pick(1, 3),  // a asked, made c
      From0(0, 2), 0.5, 0.5, 0.5, 0.5},
     {"", "10", "7", "?"},
     {"", "12.206", "11.206", "7", "5", "8"},
     1,
     "12.207"},
    {"table triangle 13 three times, a asked; one more than the length in box 2",
     {Pick(1, 2), Pick(13, 13), From0(3, 4), Pick(1, 3), From0(1, 2), 0.5, 0.5, 0.5, 0.5},
     {"", "?", "216", "291"},
     {"", "195", "196", "99", "110", "147"},
     1,
     "195"},
    {"triangle 2 twice, b asked, the last draw below 0.2: none of the four is right",
     {Pick(1, 2), Pick(2, 13), From0(2, 4), Pick(2, 3), From0(0, 2), 0.5, 0.5, 0.5, 0.1999},
     {"", "10", "?", "26"},
     {"", "15", "23", "7", "14", "15"},
     5,
     "24"},
    {"a last draw of 0.2 in single precision is not below 0.2",
     {Pick(1, 2), Pick(2, 13), From0(2, 4), Pick(2, 3), From0(0, 2), 0.5, 0.5, 0.5, 0.19999999999},
     {"", "10", "?", "26"},
     {"", "24", "23", "7", "14", "15"},
     1,
     "24"},
};

// One ScriptedRandom is passed by reference to both calls, so MakeTriangle consumes the triangle
// draws first and MakeChoices the rest of the same sequence, in the order the case lists them.
TEST(MissingSideGenerator, ScriptedDrawsGiveTheirTriangleChoicesAndAnswer) {
    for (const GeneratorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom script(c.draws);
        MissingSideProblem p = MakeTriangle(std::ref(script));
        MakeChoices(std::ref(script), p);
        // Fails when the generator drew fewer values than scripted; Used() reports how far it got.
        EXPECT_TRUE(script.AllUsed()) << script.Used();
        for (int side = 1; side <= 3; ++side)
            EXPECT_EQ(FigureText(p, side), c.figure[size_t(side)]) << side;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.choices[size_t(k)], c.choices[size_t(k)]) << k;
        EXPECT_EQ(p.correctChoice, c.correct);
        // The answer goes through RoundedText, while the boxes hold CutText, which is why case 2
        // expects 12.206 in a box but 12.207 here.
        EXPECT_EQ(RoundedText(p.side[size_t(p.missingSide)]), c.answer);
    }
}

// A draw of 1.0 falls outside the leg table, and the generator is expected to end the program by
// throwing plat::ProgramEnded.
TEST(MissingSideGenerator, ADrawOutsideTheLegTableEndsTheProgram) {
    ScriptedRandom script({Pick(1, 2), 1.0, 0.5, 0.5});
    EXPECT_THROW(MakeTriangle(std::ref(script)), plat::ProgramEnded);
}

// Over every seed: the rules of the problem hold for whatever is drawn.
TEST(MissingSideGenerator, EverySeedPosesAWholeTriangleWithFiveDistinctChoices) {
    // tableTriangles and factors record which table triangles and size factors the sweep reaches,
    // so coverage can be checked after the loop; noneOfTheAbove counts the problems whose right
    // box is 5.
    std::set<int> tableTriangles, factors;
    int noneOfTheAbove = 0;
    // Covers seeds 0 through 32766, building each problem exactly as the lesson would pose it.
    for (int seed = 0; seed < 32767; ++seed) {
        const MissingSideProblem p = geotest::PosedMissingSideProblem(seed).problem;
        SCOPED_TRACE(seed);
        const double missing = p.side[size_t(p.missingSide)];
        // The Pythagorean relation must hold within 1e-6 whichever side was missing, so a
        // fractional hypotenuse still passes.
        ASSERT_NEAR(p.side[1] * p.side[1] + p.side[2] * p.side[2], p.side[3] * p.side[3], 1e-6);
        if (p.family == 1) {
            tableTriangles.insert(p.tableTriangle);
        } else {
            // Any family other than 1 draws its legs at random, and such problems must ask for c.
            ASSERT_EQ(p.missingSide, 3) << "random legs ask for the hypotenuse";
            for (int leg = 1; leg <= 2; ++leg) {
                // Random legs lie between 3 and 32 times the size factor, inclusive.
                ASSERT_GE(p.side[size_t(leg)], 3 * p.sizeFactor);
                ASSERT_LE(p.side[size_t(leg)], 32 * p.sizeFactor);
            }
        }
        factors.insert(p.sizeFactor);
        for (int side = 1; side <= 3; ++side) {
            if (side != p.missingSide) {
                // Every given side is a whole number; only the missing side may be fractional.
                ASSERT_EQ(p.side[size_t(side)], std::floor(p.side[size_t(side)]));
            }
        }
        // The set drops duplicate texts, so a size of 5 proves that all five boxes differ;
        // choices[0] is skipped.
        std::set<std::string> texts(p.choices.begin() + 1, p.choices.end());
        if (p.correctChoice == 1) {
            ASSERT_EQ(texts.size(), 5u);
            ASSERT_EQ(p.choices[1], CutText(missing));
        } else {
            // Any right box other than 1 must be 5, and then none of boxes 1 to 4 may show the cut
            // answer.
            ASSERT_EQ(p.correctChoice, 5);
            ++noneOfTheAbove;
            for (int k = 1; k <= 4; ++k)
                ASSERT_NE(p.choices[size_t(k)], CutText(missing)) << "a box shows the answer";
        }
    }
    // All 13 table triangles and the size factors 1 to 3 must be reached. About a fifth of the
    // problems are "None of the above" (within 0.02), which matches the rule that a last draw
    // below 0.2 makes box 5 right.
    EXPECT_EQ(tableTriangles.size(), 13u);
    EXPECT_EQ(factors, (std::set<int>{1, 2, 3}));
    EXPECT_NEAR(noneOfTheAbove / 32767.0, 0.2, 0.02);
}

class GeneralRightTrianglesLesson : public geotest::LessonTest {};

TEST_F(GeneralRightTrianglesLesson, ConceptScreensBuildTheFigureAndTheTheorem) {
    LessonRobot robot;
    // The triangle figure is drawn in picGraph2D[1].
    auto figure = [](LessonRobot& r) -> plat::PictureBox& { return *r.Window().picGraph2D[1]; };
    // ConceptWalk runs each check at the {screen, pause} pair it is keyed by, while the robot
    // continues through the concept screens.
    geotest::ConceptWalk walk(
        robot,
        {
            {{1, 1},
             [&](LessonRobot& r) { EXPECT_FALSE(plat::IsVisible(&figure(r))) << "no figure yet"; }},
            {{1, 2},
             [&](LessonRobot& r) {
                 plat::PictureBox& box = figure(r);
                 ASSERT_TRUE(plat::IsVisible(&box));
                 // BoxAt gives the box's pixel rectangle within the window. The other probes use
                 // the figure's own scale, which is why their coordinates can be fractional and
                 // negative.
                 EXPECT_EQ(geotest::BoxAt(r.Window(), box), QRect(160, 330, 336, 225));
                 EXPECT_TRUE(geotest::BoxPixelNear(box, 0.5, 2.5, plat::kBlack)) << "hypotenuse";
                 EXPECT_GT(geotest::BoxCount(box, -8.5, 3, -7, 2, plat::kRed), 0) << "LEG";
                 EXPECT_GT(geotest::BoxCount(box, -5, 9.5, 5, 8, plat::kBlue), 0)
                     << "RIGHT TRIANGLE";
             }},
            {{2, 2},
             [&](LessonRobot& r) {
                 // On screen 2, label a is still absent at pause 2; the {2, 3} check below expects
                 // it in the same region.
                 EXPECT_EQ(geotest::BoxCount(figure(r), -5.6, 3, -5, 2, plat::kBlue), 0)
                     << "a too early";
             }},
            {{2, 3},
             [&](LessonRobot& r) {
                 plat::PictureBox& box = figure(r);
                 EXPECT_GT(geotest::BoxCount(box, -5.6, 3, -5, 2, plat::kBlue), 0) << "a";
                 EXPECT_GT(geotest::BoxCount(box, 0, -0.7, 0.6, -1.7, plat::kBlue), 0) << "b";
                 EXPECT_GT(geotest::BoxCount(box, -0.8, 3, -0.2, 2, plat::kBlue), 0) << "c";
             }},
            {{3, 1},
             [&](LessonRobot& r) {
                 // On screen 3, the first pause shows the yellow frame and the white formula on
                 // row 6 and leaves row 9 blank; the second pause fills row 9.
                 EXPECT_GT(geotest::CountInRow(6, 12, 12, plat::kYellow), 0) << "the frame";
                 EXPECT_GT(geotest::CountInRow(6, 14, 26, plat::kWhite), 0) << "the formula";
                 EXPECT_TRUE(geotest::BoxPixelNear(figure(r), 0.5, 2.5, plat::kBlue));
                 EXPECT_EQ(geotest::CountInRow(9, 1, 40, plat::kWhite), 0);
             }},
            {{3, 2},
             [&](LessonRobot&) { EXPECT_GT(geotest::CountInRow(9, 1, 40, plat::kWhite), 0); }},
        });
    // Run opens the lesson by title and position and drives it until the walk ends.
    robot.Run(kTitle, kUnit, kLessonRow);

    EXPECT_EQ(walk.PausesOn(1), 2);
    EXPECT_EQ(walk.PausesOn(2), 3);
    EXPECT_EQ(walk.PausesOn(3), 2);
    EXPECT_EQ(walk.PausesOn(4), 1);
    // Mode 4 is the mode the examples run in, as the example tests in this suite also show.
    EXPECT_EQ(walk.EndedInMode(), 4) << "the last screen leads to the examples";
}

// Reached by its square before any figure was drawn, screen 3 draws its
// triangle in the blue it has when run on from screen 2, with all letters.
TEST_F(GeneralRightTrianglesLesson, ScreenThreeByItsSquareDrawsInBlue) {
    // ProbeScreen opens screen 3 directly at its first pause, with no earlier screen having drawn
    // the figure.
    geotest::ProbeScreen(kTitle, kUnit, kLessonRow, 3, 1, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(geotest::BoxPixelNear(box, 0.5, 2.5, plat::kBlue));
        EXPECT_FALSE(geotest::BoxPixelNear(box, 0.5, 2.5, plat::kBlack));
        EXPECT_GT(geotest::BoxCount(box, -5.6, 3, -5, 2, plat::kBlue), 0);
    });
}

// Triangle 13 three times with a asked: values of one and three characters
// slide into the equation; the figure's "?" becomes a red 195 further left.
TEST_F(GeneralRightTrianglesLesson, ExplanationSlidesTheValuesIntoTheEquation) {
    // FirstSeedWhere returns the lowest seed whose posed problem matches: table triangle 13 scaled
    // by 3 with a asked, giving the sides ?, 216 and 291.
    const int seed = geotest::FirstSeedWhere(geotest::PosedMissingSideProblem,
                                             [](const geotest::PosedMissingSide& posed) {
                                                 const MissingSideProblem& p = posed.problem;
                                                 return p.family == 1 && p.tableTriangle == 13 &&
                                                        p.sizeFactor == 3 && p.missingSide == 1;
                                             });

    QRect placed, moved;
    bool worked = false;
    int blackAtQuestion = -1, redAtAnswer = -1;
    auto window = []() -> frmPR& { return *run::LoadedLessonWindow(); };
    auto box = [&]() -> plat::PictureBox& { return *window().picGraph2D[1]; };
    const int pauses = geotest::WorkExample(
        kTitle, kUnit, kLessonRow, seed,
        [&](int pause) {
            // Records where the figure stood at the first pause, before the values slide into the
            // equation.
            if (pause == 1) placed = geotest::BoxAt(window(), box());
        },
        [&] {
            // Runs after the explanation has finished.
            moved = geotest::BoxAt(window(), box());
            // The values in the equation, the working below it, rows 9,
            // 11 and 13 empty.
            worked = geotest::PanelRows(8, 14) ==
                     geotest::PrintedRows(
                         {{.row = 8, .col = 20, .text = "a^2^ + 216^2^ = 291^2^", .fullWrap = true},
                          {.row = 10, .col = 20, .text = "a^2^ + 46656 = 84681", .fullWrap = true},
                          {.row = 12, .col = 20, .text = "a^2^ = 38025", .fullWrap = true},
                          {.row = 14, .col = 20, .text = "a = 195"}},
                         8, 14);
            // The black count covers the whole area where the ? stood; the red count covers only a
            // narrower strip at its left edge.
            blackAtQuestion = geotest::BoxCount(box(), -8.6, 3.1, -6.3, 1.9, plat::kBlack);
            redAtAnswer = geotest::BoxCount(box(), -8.6, 3.1, -7.6, 1.9, plat::kRed);
        });

    EXPECT_EQ(placed, QRect(192, 155, 256, 200));
    // A shift of 168 pixels for 10.5 columns means 16 pixels to a column.
    EXPECT_EQ(moved, QRect(192 - 168, 155, 256, 200)) << "10.5 columns to the left";
    EXPECT_TRUE(worked);
    EXPECT_EQ(pauses, 13);
    EXPECT_EQ(blackAtQuestion, 0) << "the black ? is gone";
    EXPECT_GT(redAtAnswer, 0) << "195 starts left of where the ? stood";
}

// Legs 10 and 7: the right box reads 12.206 (the length cut), while the
// explanation finds 12.207 (rounded), as the lesson has always shown them.
TEST_F(GeneralRightTrianglesLesson, CutHypotenuseInTheBoxRoundedInTheExplanation) {
    // Legs 10 and 7 with box 1 right, so the box that shows the cut hypotenuse can be clicked.
    const int seed = geotest::FirstSeedWhere(
        geotest::PosedMissingSideProblem, [](const geotest::PosedMissingSide& posed) {
            const MissingSideProblem& p = posed.problem;
            return p.family == 2 && p.side[1] == 10 && p.side[2] == 7 && p.correctChoice == 1;
        });
    const geotest::PosedMissingSide posed = geotest::PosedMissingSideProblem(seed);
    EXPECT_EQ(posed.problem.choices[1], "12.206");

    LessonRobot robot;
    std::vector<std::string> results;
    bool shows = false;
    // At the first pause, the chosen seed is fixed for one practice problem and the run jumps to
    // section 3.
    robot.Then("Pause", [seed](LessonRobot& r) {
        gProblemSeed = seed;
        gRepeatPractice = 1;  // this seed for the practice problem
        r.ClickSection(3);
    });
    robot.Then("Answer", [&](LessonRobot& r) { r.ClickAnswer(posed.rightBox); });
    // The first modal records the verdict and asks for the explanation. The second appears after
    // the explanation: it checks that row 14 shows the rounded value and then presses option 4.
    robot.OnModal("frmCorrect", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmCorrect&>(f);
        if (results.empty()) {
            results.push_back(w.lblInfo2->Caption());
            geotest::Press(w, "cmdOption(2)");  // See Explanation of Problem
            return;
        }
        results.push_back("options");
        shows = geotest::PanelRows(14, 14) ==
                geotest::PrintedRows({{.row = 14, .col = 20, .text = "c = 12.207"}}, 14, 14);
        geotest::Press(w, "cmdOption(4)");
    });
    // The policy continues past every pause in mode 3 and returns false for any other event,
    // leaving it to the robot's other handlers.
    robot.SetPolicy([](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 3) return false;
        r.ClickContinue();
        return true;
    });
    robot.Run(kTitle, kUnit, kLessonRow);

    EXPECT_EQ(results, (std::vector<std::string>{"Correct", "options"}));
    EXPECT_TRUE(shows) << "the explanation's c = 12.207";
}

// Screen 3 by its square draws as it does after screen 2 (in blue), and
// the other screens show at every pause what they show by CONTINUE.
TEST_F(GeneralRightTrianglesLesson, ScreensByTheirSquaresShowWhatTheyShowByContinue) {
    geotest::ExpectScreensByTheirSquaresAsByContinue(kTitle, kUnit, kLessonRow);
}

// A missing leg of three characters, "None of the above" right: one problem
// in every mode, and one explanation in every explanation mode.
TEST_F(GeneralRightTrianglesLesson, OneProblemInEveryMode) {
    // A missing leg b of at least 100 (three characters) with box 5 right.
    const int seed = geotest::FirstSeedWhere(
        geotest::PosedMissingSideProblem, [](const geotest::PosedMissingSide& posed) {
            const MissingSideProblem& p = posed.problem;
            return p.missingSide == 2 && p.side[2] >= 100 && p.correctChoice == 5;
        });
    // Modes are keyed by the lesson's upper-case name.
    geotest::ExpectOneProblemInEveryMode("GENERAL RIGHT TRIANGLES", seed);
}

TEST_F(GeneralRightTrianglesLesson, LessonTestJudgesItsOwnProblemsAndReviewsThem) {
    LessonRobot robot;
    // asked holds the figure's pixels at each test question, indexed 1 to 5.
    std::array<std::vector<plat::Color>, 6> asked{};
    bool sameFigure = false;
    auto figure = [&] { return geotest::BoxPixels(*robot.Window().picGraph2D[1]); };
    const size_t recordsBefore = gSessionRecords.size();

    geotest::LessonTestScript script{.title = kTitle, .unit = kUnit, .row = kLessonRow};
    script.rightBox = [](int seed) { return geotest::PosedMissingSideProblem(seed).rightBox; };
    // The script answers the first three questions right and the rest wrong, then reviews question
    // 4.
    script.answeredRight = [](int n) { return n <= 3; };
    script.review = 4;
    script.atAnswer = [&](int n, LessonRobot&) { asked[size_t(n)] = figure(); };
    script.atReview = [&] {
        // Reviewing question 4 must show the same figure that was asked.
        EXPECT_TRUE(figure() == asked[4]) << "the review shows another problem";
    };
    script.atExplanationPause = [&](int pause) {
        // The explanation opened from the review must start from question 4's figure.
        if (pause == 1) sameFigure = figure() == asked[4];
    };
    const geotest::LessonTestTaken taken = geotest::TakeLessonTest(robot, script);

    // Results are shown twice, and the explanation has the same 13 pauses as the example with
    // triangle 13.
    EXPECT_EQ(taken.resultsShown, 2);
    EXPECT_TRUE(sameFigure) << "the explanation shows another problem";
    EXPECT_EQ(taken.explanationPauses, 13);
    // The new session record must be for this unit and lesson row; 3 matches the three questions
    // answered right above.
    geotest::ExpectLessonTestRecord(recordsBefore, kUnit, kLessonRow, 3);
}

}  // namespace
