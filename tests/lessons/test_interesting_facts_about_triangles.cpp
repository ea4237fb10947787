// Interesting Facts About Triangles: the statement problems on scripted
// streams (both kinds of question, the verdicts of the explanation), the
// problem over many seeds, and the lesson run by the robot: the bending
// quadrilateral, the menu of five boxes and its three figure screens, the
// concept screens at points their figures fix, the explanation one box at a
// time, and one problem per seed in every mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lessons/unit8/triangle_statements.h"
#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using namespace les::interesting_facts_about_triangles;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;
using geotest::ScriptedShuffle;

// The lesson's unit and its row in that unit's menu; every robot run and screen probe below starts
// from them.
constexpr int kUnit = 8, kLessonRow = 1;
// The title opens the lesson from the course menu; the upper-case key below is what run::Dispatch
// and the mode helpers look the lesson up by.
const std::string kTitle = "Interesting Facts About Triangles";
const std::string kKey = "INTERESTING FACTS ABOUT TRIANGLES";

// The fill of menu boxes 1 to 4; box 5 is expected cyan instead.
constexpr plat::Color kLightYellow = plat::Rgb(255, 255, 192);

// --- the problems on scripted streams

struct StatementCase {
    // Names the case in the test output.
    const char* what;
    // The first random draw, which picks the kind of question: 0.7 gives the TRUE question, 0.2
    // the FALSE one.
    double askDraw;
    // The box that holds the odd statement; the second draw is scripted as Pick(correctChoice, 5)
    // to land there.
    int correctChoice;
    std::string question;
    // Index 0 is unused so that the boxes read 1 to 5, the same numbering the problem's arrays
    // use.
    std::array<bool, 6> trueInBox;  // 1 to 5
};

const StatementCase kStatementCases[] = {
    {"four false and the true one in box B",
     0.7,
     2,
     "Which of the following is TRUE?",
     {false, false, true, false, false, false}},
    {"four true and the false one in box E",
     0.2,
     5,
     "Which of the following is FALSE?",
     {false, true, true, true, true, false}},
};

class StatementProblems : public ::testing::TestWithParam<StatementCase> {};

// With the shuffle scripted to give the pairs in the order 3, 7, 1, 14, 9, box k must hold pair
// pairs[k - 1], shown in its true or false form. Only the odd box's verdict names its letter.
TEST_P(StatementProblems, FivePairsUnshuffledAndTheVerdictOfEachBox) {
    const StatementCase& c = GetParam();
    const std::vector<int> pairs = {3, 7, 1, 14, 9};
    ScriptedShuffle shuffle({{14, 5, pairs}});
    // Exactly two draws: the kind of question, then the box of the odd statement.
    ScriptedRandom random({c.askDraw, Pick(c.correctChoice, 5)});
    const StatementProblem p = MakeStatementProblem(std::ref(random), std::ref(shuffle));
    // AllUsed and Left() == 0 prove the generator took both draws and the one shuffle, no fewer
    // and no more.
    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(shuffle.Left(), 0u);
    EXPECT_EQ(StatementQuestion(p), c.question);
    EXPECT_EQ(p.correctChoice, c.correctChoice);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("box " + std::to_string(k));
        // The scripted list counts from 0 but the problem's boxes count from 1, so box k reads
        // element k - 1.
        const int pair = pairs[size_t(k - 1)];
        EXPECT_EQ(p.pairs[size_t(k)], pair);
        const bool isTrue = c.trueInBox[size_t(k)];
        EXPECT_EQ(p.IsTrue(k), isTrue);
        // The bank's sentences carry no full stop (the next test checks this); each choice adds
        // one.
        EXPECT_EQ(p.choices[size_t(k)],
                  (isTrue ? TrueStatement(pair) : FalseStatement(pair)) + ".");
        const std::string verdict = std::string("This statement is ") + (isTrue ? "true" : "false");
        // For the first case, box B reads "This statement is true, so B is the correct answer.";
        // every other box reads "This statement is false."
        EXPECT_EQ(Verdict(p, k), k == c.correctChoice ? verdict + ", so " + geotest::Letter(k) +
                                                            " is the correct answer."
                                                      : verdict + ".");
    }
}

INSTANTIATE_TEST_SUITE_P(InterestingFactsAboutTriangles, StatementProblems,
                         ::testing::ValuesIn(kStatementCases));

// The bank has kPairCount pairs, each a false and a true sentence that differ. Pair 15 lies beyond
// the bank and ends the program with plat::ProgramEnded.
TEST(StatementBank, FourteenPairsWithoutFullStops) {
    EXPECT_EQ(FalseStatement(1), "You need all three medians to find the intersection");
    EXPECT_EQ(TrueStatement(14),
              "The segment connecting two midpoints is parallel to the third side");
    for (int p = 1; p <= kPairCount; ++p) {
        EXPECT_NE(FalseStatement(p).back(), '.');
        EXPECT_NE(TrueStatement(p).back(), '.');
        EXPECT_NE(FalseStatement(p), TrueStatement(p));
    }
    EXPECT_THROW(FalseStatement(15), plat::ProgramEnded);
}

// Over many seeds: five different pairs, one odd statement, both kinds of
// question, the odd one in every box.
TEST(StatementSeeds, FiveDifferentPairsAndOneOddStatement) {
    // Each (kind of question, box of the odd statement) seen; two kinds times five boxes makes the
    // 10 expected at the end.
    std::set<std::pair<bool, int>> kinds;
    for (int seed = 0; seed < 500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Reseeding per iteration makes each seed's problem repeatable when a trace names it.
        SeedRandom(seed);
        const StatementProblem p = MakeStatementProblem(plat::RandomNext, les::ShuffleOrder);
        kinds.insert({p.askTrue, p.correctChoice});
        // Slot 0 of pairs is skipped; five distinct values mean no pair appears twice.
        std::set<int> pairs(p.pairs.begin() + 1, p.pairs.end());
        EXPECT_EQ(pairs.size(), 5u);
        int odd = 0;
        // A statement is odd when its truth matches the question: under a FALSE question, exactly
        // one box may be false.
        for (int k = 1; k <= 5; ++k) odd += p.IsTrue(k) == p.askTrue;
        EXPECT_EQ(odd, 1);
    }
    EXPECT_EQ(kinds.size(), 10u);
}

// --- the lesson by the robot

class FactsLesson : public geotest::LessonTest {
  protected:
    void Run(LessonRobot& robot) { robot.Run(kTitle, kUnit, kLessonRow); }
    // Stops the lesson at the given pause of the given screen and runs the check on its window at
    // that moment.
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, kUnit, kLessonRow, screen, pause, check);
    }
};

// Sixty frames of 0.02 seconds; the top corners end at (3, 4) and (7, 4),
// the parallelogram as drawn is gone, the bottom side stays.
TEST_F(FactsLesson, TheQuadrilateralBendsInSixtyFramesToItsEndCorners) {
    // Every delay the animation requests is recorded; the observer is cleared again before the
    // count so that later runs are not recorded.
    std::vector<double> delays;
    out::SetDelayObserver([&](double s) { delays.push_back(s); });
    AtPause(1, 3, [](frmPR& w) {
        // On this screen box 8 holds the quadrilateral and box 7 the triangle.
        plat::PictureBox& quad = *w.picTrigFunctions[8];
        plat::PictureBox& triangle = *w.picTrigFunctions[7];
        EXPECT_TRUE(plat::IsVisible(&quad));
        EXPECT_TRUE(geotest::BoxPixelNear(quad, 5, 4, plat::kBlack)) << "the top side";
        EXPECT_TRUE(geotest::BoxPixelNear(quad, 1.5, 2, plat::kBlack)) << "the left side";
        EXPECT_TRUE(geotest::BoxPixelNear(quad, 5.5, 2, plat::kBlack)) << "the right side";
        EXPECT_TRUE(geotest::BoxPixelNear(quad, 2, 0, plat::kBlack)) << "the bottom side";
        // Points on the first top and left sides must now be blank, so the earlier frames were
        // erased and not left behind.
        EXPECT_FALSE(geotest::BoxPixelNear(quad, -1, 4, plat::kBlack)) << "the first top side";
        EXPECT_FALSE(geotest::BoxPixelNear(quad, -1.5, 2, plat::kBlack)) << "the first left side";
        EXPECT_TRUE(geotest::BoxPixelNear(triangle, 2, 5, plat::kBlack)) << "the triangle's apex";
    });
    out::SetDelayObserver({});
    // Exactly 60 delays of 0.02 seconds, one per frame of the bend.
    EXPECT_EQ(std::count(delays.begin(), delays.end(), 0.02), 60);
}

// The menu: five boxes, their colours, no CONTINUE; boxes 1 to 3 open their
// screens, which come back to the menu; box 4 starts the examples.
TEST_F(FactsLesson, TheMenuLeadsToTheThreeCentresAndToTheExamples) {
    // Boxes are clicked in the order 2, 1, 3, 4; the expected topics 7, 6, 8 show that box n opens
    // screen n + 5, and box 4 leaves the menu for the examples.
    const std::vector<int> choices = {2, 1, 3, 4};
    size_t next = 0;
    std::vector<int> topics;
    std::map<int, int> pauses;
    int menus = 0, examplePauses = 0;
    LessonRobot robot;
    // Returning true tells the robot the event was handled; false leaves it to the robot's
    // default.
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Choice") {
            ++menus;
            frmPR& w = r.Window();
            EXPECT_EQ(gScreen, 5);
            EXPECT_FALSE(plat::IsVisible(w.cmdNavigate[2])) << "CONTINUE";
            for (int i = 1; i <= 8; ++i) {
                SCOPED_TRACE("box " + std::to_string(i));
                plat::PictureBox& box = *w.picTrigFunctions[size_t(i)];
                EXPECT_EQ(plat::IsVisible(&box), i <= 5);
                if (i > 5) continue;
                const QRect at = geotest::BoxAt(w, box);
                // Boxes are stacked 2.2 text rows apart from row 7. For box 3, 5 + 25 × (7 + 4.4)
                // = 290 pixels from the top, and every box starts 128 pixels from the left.
                EXPECT_NEAR(at.top(), 5 + 25 * (7 + 2.2 * (i - 1)), 1);
                EXPECT_NEAR(at.left(), 16 * 8, 1);
                EXPECT_EQ(box.C().Pixel(2, 2), i == 5 ? plat::kCyan : kLightYellow);
                // Some black text crosses each box's middle row.
                EXPECT_TRUE(geotest::BoxHasColorInRows(box, box.C().Height() / 2.0,
                                                       box.C().Height() / 2.0, plat::kBlack));
            }
            r.ClickChoice(choices.at(next++));
            return true;
        }
        if (kind == "Pause" && gLessonMode == 9) {
            // In mode 9 the first pause on each topic screen records the order the screens were
            // visited; later pauses are only counted.
            if (gScreen > 5 && pauses[gScreen]++ == 0) topics.push_back(gScreen);
            r.ClickContinue();
            return true;
        }
        // The first pause of the examples presses navigation button 3. The run then ends at the
        // main menu after a single example pause.
        if (kind == "Pause" && gLessonMode == 4) {
            ++examplePauses;
            r.ClickNav(3);
            return true;
        }
        return false;
    });
    Run(robot);
    EXPECT_EQ(topics, (std::vector<int>{7, 6, 8}));
    // One menu for each of the four clicks: the menu returns after each of the three topic
    // screens.
    EXPECT_EQ(menus, 4);
    EXPECT_EQ(pauses[6], 4);
    EXPECT_EQ(pauses[7], 4);
    EXPECT_EQ(pauses[8], 3);
    EXPECT_EQ(examplePauses, 1);
    EXPECT_TRUE(robot.Menu().shown);
}

// Jumping to screen 5 reaches the menu; box 5 closes the lesson with no confirmation dialog and
// unloads the window. A choice of 6, which no box gives, ends the program instead.
TEST_F(FactsLesson, LeaveLessonEndsTheLessonAndAChoiceOutsideTheMenuEndsTheProgram) {
    {
        LessonRobot robot;
        robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(5); });
        robot.Then("Choice", [](LessonRobot& r) { r.ClickChoice(5); });
        Run(robot);
        EXPECT_TRUE(robot.Menu().shown);
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
        EXPECT_TRUE(geotest::dialogs().shown.empty()) << "no confirmation";
    }
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(5); });
    // Sets the choice directly rather than clicking, since no box on the menu produces 6.
    robot.Then("Choice", [](LessonRobot&) { gOptionChoice = 6; });
    EXPECT_THROW(Run(robot), plat::ProgramEnded);
}

TEST_F(FactsLesson, Screen2ColoursEachTermCyan) {
    AtPause(2, 4, [](frmPR& w) {
        EXPECT_TRUE(geotest::CellHas(w, 6, 4, plat::kCyan)) << "angle bisector";
        EXPECT_TRUE(geotest::CellHas(w, 6, 1, plat::kWhite));
    });
}

TEST_F(FactsLesson, Screen3LabelsItsFigureAndEndsWithTheYellowNote) {
    AtPause(3, 3, [](frmPR& w) {
        plat::PictureBox& box = *w.picTrigFunctions[7];
        EXPECT_TRUE(plat::IsVisible(&box));
        EXPECT_TRUE(geotest::BoxPixelNear(box, 5, 0, plat::kBlack)) << "the bisector ap";
        // Red is looked for between rows 1.2 and 0.5 of the figure, where the label o is drawn.
        EXPECT_TRUE(geotest::BoxHasColorInRows(box, 1.2, 0.5, plat::kRed)) << "o";
        EXPECT_GT(geotest::CountInRow(24, 16, 40, plat::kYellow), 0) << "the note";
        // This screen runs with no extra line spacing.
        EXPECT_EQ(gExtraLineSpacing, 0);
    });
}

TEST_F(FactsLesson, Screen4DotsTheMidpointSegmentAndFramesTheFact) {
    AtPause(4, 3, [](frmPR& w) {
        // Counts black and white pixels along the midpoint segment in box 7; finding both shows
        // the line is dotted rather than solid or missing.
        const auto [black, white] = geotest::BlackAndWhiteAlong(*w.picTrigFunctions[7], -1, 5.5, 4);
        EXPECT_GT(black, 0) << "de dotted";
        EXPECT_GT(white, 0);
        EXPECT_GT(geotest::CountInRow(22, 8, 9, plat::kCyan), 0) << "the frame";
    });
}

// Screens 6, 7 and 8 all draw in the first 2-D graph box: black sides, red centre lines and
// circles.
TEST_F(FactsLesson, TheCentreScreensDrawTheirTrianglesSolidAndTheirLinesRedAndDotted) {
    AtPause(6, 4, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(geotest::BoxPixelNear(box, 0.5, 0, plat::kBlack)) << "side ab";
        EXPECT_TRUE(geotest::BoxPixelNear(box, 4.42, -1.15, plat::kRed)) << "the inscribed circle";
    });
    AtPause(7, 4, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(geotest::BoxPixelNear(box, -1.45 + 5.6, 2.3, plat::kRed)) << "circumcircle";
        EXPECT_TRUE(geotest::BoxPixelNear(box, 3.025, 0.5, plat::kBlack)) << "side bc";
    });
    AtPause(8, 3, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(geotest::BoxHasColorInRows(box, -1, -1.5, plat::kRed)) << "the medians, dotted";
    });
}

// The explanation: one box at a time in box A's place, with its letter and
// the verdict under it.
TEST_F(FactsLesson, TheExplanationShowsOneBoxAtATimeWhereBoxAStood) {
    // The problem is built from the same seed the practice run is given, so Verdict and IsTrue can
    // be compared with what the lesson shows.
    const int seed = 11;
    SeedRandom(seed);
    const StatementProblem p = MakeStatementProblem(plat::RandomNext, les::ShuffleOrder);
    geotest::FreshLessonWindow();
    QRect boxA;
    int pause = 0;
    LessonRobot robot;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        frmPR& w = r.Window();
        ++pause;
        // The first pause records where box A stands, so later boxes can be compared with that
        // place.
        if (pause == 1) boxA = geotest::BoxAt(w, *w.picAnswer[1]);
        // From pause 3 on, pause k + 2 shows box k alone; boxes 1 to 5 take pauses 3 to 7, hence
        // the 7 counted at the end.
        if (pause >= 3) {
            const int k = pause - 2;
            SCOPED_TRACE("box " + std::to_string(k));
            for (int i = 1; i <= 5; ++i) EXPECT_EQ(plat::IsVisible(w.picAnswer[size_t(i)]), i == k);
            EXPECT_EQ(geotest::BoxAt(w, *w.picAnswer[size_t(k)]).topLeft(), boxA.topLeft());
            EXPECT_TRUE(geotest::CellHas(w, 10, 1, plat::kWhite)) << Verdict(p, k);
            // Row 13 stays blank exactly when box k's statement is true; under a false one
            // something is printed there.
            EXPECT_EQ(geotest::CellBlank(w, 13, 1), p.IsTrue(k)) << "the true statement";
        }
        r.ClickContinue();
        return true;
    });
    // When the result dialog opens, option 4 is pressed.
    robot.OnModal("frmCorrect", [](plat::Form& f) { geotest::Press(f, "cmdOption(4)"); });
    geotest::AskForPractice(seed, true);
    run::Dispatch(kKey);
    EXPECT_EQ(pause, 7);
}

// --- one problem per seed in every mode

class FactsModes : public geotest::LessonTest {};

TEST_F(FactsModes, BothKindsOfQuestionAreOneProblemInEveryMode) {
    for (bool askTrue : {false, true}) {
        SCOPED_TRACE(askTrue ? "TRUE?" : "FALSE?");
        // Reseeding inside the lambda lets the same seed rebuild the same problem later, for the
        // right box below.
        const auto problemOf = [](int seed) {
            SeedRandom(seed);
            return MakeStatementProblem(plat::RandomNext, les::ShuffleOrder);
        };
        // The first seed whose question is of the kind under test.
        const int seed = geotest::FirstSeedWhere(
            problemOf, [&](const StatementProblem& p) { return p.askTrue == askTrue; });
        // The explanation starts with the boxes filled, laid out a little higher.
        geotest::ExpectOneProblemInEveryMode(kKey, seed, 5, true);
        // In the unit test, the item for this seed records the right box's letter both as the
        // answer given and as the correct one.
        const int right = problemOf(seed).correctChoice;
        EXPECT_EQ(geotest::UnitTestItemLetters(kKey, seed, right),
                  std::make_pair(geotest::Letter(right), geotest::Letter(right)));
    }
}

}  // namespace
