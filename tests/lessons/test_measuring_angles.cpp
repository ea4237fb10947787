// Measuring Angles: the angle-addition generator on scripted random
// sequences and over many seeds, the draw that used to loop for ever, the
// steps of the worked explanation, and the lesson driven by the robot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <set>

#include "lessons/unit1/measuring_angles_problem.h"
#include "output/symbol_codes.h"
#include "platform/random.h"
#include "records/saving.h"
#include "runner/answer_check.h"
#include "runner/frm_correct.h"
#include "runner/frm_pr.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"

namespace {

using namespace les::measuring_angles;

using geotest::Pick;
using geotest::ScriptedRandom;

// Symbol strings for the angle sign and the degree sign, used to build the expected choice texts
// and step lines.
const std::string A = out::kAngle;
const std::string D = out::kDegree;

// Joins scripted parts into one stream in order, so a test can queue the draws for a whole problem
// and then its choices.
std::vector<double> Concat(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Measures 20, 30, 40, 25, 35. AKD asked with givens DKE, AKC, EKF, DKF,
// AKE cannot be found (CKD is unknown): asked angle and givens drawn again,
// AKC with AKB, BKD, CKD, CKF, BKF. Then the choices.
const std::vector<double> kMeasures = {Pick(20, 60), Pick(30, 60), Pick(40, 60), Pick(25, 60),
                                       Pick(35, 60)};
// Draw 1 picks row 10 of 14, AKD, as the asked angle; the remaining draws choose its givens.
const std::vector<double> kFirstAskedAngle = {Pick(10, 14), Pick(4, 5), Pick(1, 4), Pick(4, 5),
                                              Pick(5, 5),   Pick(4, 4), Pick(1, 2)};
// Draw 1 picks row 6 of 14, AKC, the target the test expects.
const std::vector<double> kSecondAskedAngle = {Pick(6, 14),              // AKC asked
                                               Pick(1, 5),               // AKB
                                               Pick(1, 4),  Pick(2, 4),  // AKC is asked, so BKD
                                               Pick(3, 5),  Pick(3, 3),
                                               Pick(2, 2)};          // CKD, CKF, BKF
// Rows are drawn from all 15. Rows that are given, already drawn, found or asked are passed over;
// the rows kept give the wrong measures 30 (BKC), 25 (DKE), 150 (AKF) and 115 (AKE = 20 + 30 + 40
// + 25).
const std::vector<double> kChoiceRows = {Pick(1, 15), Pick(2, 15),   // AKB given, BKC
                                         Pick(4, 15),                // DKE
                                         Pick(4, 15), Pick(15, 15),  // DKE again, AKF
                                         Pick(9, 15), Pick(6, 15),
                                         Pick(13, 15)};  // DKF found, AKC asked, AKE

// The rows of the problem whose status is kGiven, searched over rows 1 to kAngleRows.
std::set<int> Givens(const AngleAdditionProblem& p) {
    std::set<int> rows;
    for (int j = 1; j <= kAngleRows; ++j)
        if (p.status[size_t(j)] == kGiven) rows.insert(j);
    return rows;
}

TEST(MeasuringAnglesGenerator, AScriptedSequenceGivesItsProblemAndChoices) {
    for (double last : {0.5, 0.1}) {
        SCOPED_TRACE(last);
        ScriptedRandom script(
            Concat({kMeasures, kFirstAskedAngle, kSecondAskedAngle, kChoiceRows, {last}}));
        AngleAdditionProblem p;
        MakeAngleAdditionProblem(std::ref(script), p);
        BuildMeasureChoices(std::ref(script), p);
        EXPECT_TRUE(script.AllUsed()) << script.Used();
        // Givens 1, 3, 7, 12 and 14: the five given rows of the second draw.
        EXPECT_EQ(p.target, 6);
        EXPECT_EQ(Givens(p), (std::set<int>{1, 3, 7, 12, 14}));
        EXPECT_EQ(p.status[9], kFound) << "DKF follows from BKD and BKF";
        // AKC = AKB + BKC = 20 + 30.
        EXPECT_EQ(p.measure[6], 50);
        // Row 15 holds the sum of all five measures: 20 + 30 + 40 + 25 + 35 = 150.
        EXPECT_EQ(p.measure[15], 150);
        EXPECT_EQ(p.regenerations, 0);
        const std::string first = last < 0.2 ? "115" : "50";
        EXPECT_EQ(p.choices[1], first + D);
        EXPECT_EQ(p.choices[2], "30" + D);
        EXPECT_EQ(p.choices[3], "25" + D);
        EXPECT_EQ(p.choices[4], "150" + D);
        EXPECT_EQ(p.choices[5], "115" + D);
        EXPECT_EQ(p.correctChoice, last < 0.2 ? 5 : 1);
    }
}

// All five measures 1 and AKD asked with AKB, BKD, BKC, DKF and AKE given:
// the rows left show only the measures 1, 4 and 5 besides the asked 3, so
// four distinct wrong choices can never be drawn. The problem is drawn again
// from the same sequence.
TEST(MeasuringAnglesGenerator, TooFewDistinctWrongMeasuresDrawTheProblemAgain) {
    // Eleven draws: five measures of 1, then the asked row and its givens. They are followed by
    // the whole first scripted problem, so the second attempt comes out just as in the test above.
    const std::vector<double> degenerate = {Pick(1, 60), Pick(1, 60),  Pick(1, 60), Pick(1, 60),
                                            Pick(1, 60), Pick(10, 14), Pick(1, 5),  Pick(2, 4),
                                            Pick(2, 5),  Pick(4, 4),   Pick(1, 2)};
    ScriptedRandom script(
        Concat({degenerate, kMeasures, kFirstAskedAngle, kSecondAskedAngle, kChoiceRows, {0.5}}));
    AngleAdditionProblem p;
    MakeAngleAdditionProblem(std::ref(script), p);
    // One redraw, and measure[1] of 20 shows the second attempt's measures were kept.
    EXPECT_EQ(p.regenerations, 1);
    EXPECT_EQ(p.target, 6);
    EXPECT_EQ(p.measure[1], 20);
    BuildMeasureChoices(std::ref(script), p);
    EXPECT_TRUE(script.AllUsed());
    EXPECT_EQ(p.choices[1], "50" + D);
    EXPECT_EQ(p.correctChoice, 1);

    // What the first draw left: measures 1, 4 and 5 besides the asked 3.
    AngleAdditionProblem q;
    // With every basic measure 1, a row's measure is its number of basic parts; AKD, row 10, spans
    // three parts and measures 3.
    for (int j = 1; j <= kAngleRows; ++j) q.measure[size_t(j)] = int(BasicParts(j).size());
    q.target = 10;
    q.status[10] = kAsked;
    for (int g : {1, 2, 7, 9, 13}) q.status[size_t(g)] = kGiven;
    for (int f : {6, 8}) q.status[size_t(f)] = kFound;
    // Only three distinct wrong measures are left, one fewer than the four wrong boxes need.
    EXPECT_EQ(DistinctWrongMeasures(q), 3);
}

// Over many seeds: the rules of the problem hold for every draw.
TEST(MeasuringAnglesGenerator, EveryProblemIsSolvableWithDistinctChoices) {
    // Seeds whose correct answer is box 5; between 300 and 900 of the 3000 is expected.
    int noneOfTheAbove = 0;
    std::set<int> asked;
    for (int seed = 0; seed < 3000; ++seed) {
        plat::RandomSeed(std::uint32_t(seed));
        AngleAdditionProblem p;
        MakeAngleAdditionProblem(plat::RandomNext, p);
        BuildMeasureChoices(plat::RandomNext, p);
        SCOPED_TRACE(seed);
        int sum = 0;
        for (int i = 1; i <= 5; ++i) {
            ASSERT_GE(p.measure[size_t(i)], 1);
            ASSERT_LE(p.measure[size_t(i)], 60);
            sum += p.measure[size_t(i)];
        }
        // The five basics sum to at most 180, and row 15 holds exactly that sum.
        ASSERT_LE(sum, 180);
        ASSERT_EQ(p.measure[15], sum);
        ASSERT_GE(p.target, 1);
        ASSERT_LE(p.target, 14);
        asked.insert(p.target);
        ASSERT_EQ(p.status[size_t(p.target)], kAsked);
        const std::set<int> givens = Givens(p);
        ASSERT_EQ(givens.size(), 5u);
        ASSERT_FALSE(givens.count(15));
        // Exactly one of rows 13 and 14 is given when the asked row is 12 or lower, and neither
        // when row 13 or 14 is asked.
        const int fourPart = int(givens.count(13) + givens.count(14));
        ASSERT_EQ(fourPart, p.target <= 12 ? 1 : 0);
        ASSERT_EQ(p.targetDeducible, 1);

        std::set<std::string> shown;
        for (int i = 1; i <= 4; ++i) shown.insert(p.choices[size_t(i)]);
        // Boxes A to D show four different measures.
        ASSERT_EQ(shown.size(), 4u) << "boxes A to D repeat a measure";
        const std::string right = MeasureText(p, p.target) + D;
        // When box 5 is correct, the right measure appears in no box from A to D and box 1 repeats
        // box 5; otherwise box A holds it and no other box does.
        if (p.correctChoice == 5) {
            ++noneOfTheAbove;
            ASSERT_FALSE(shown.count(right));
            ASSERT_EQ(p.choices[1], p.choices[5]);
        } else {
            ASSERT_EQ(p.correctChoice, 1);
            ASSERT_EQ(p.choices[1], right);
            ASSERT_EQ(std::count(shown.begin(), shown.end(), right), 1);
        }
        // Wrong measures come from rows not shown.
        std::set<std::string> allowed;
        // Every measure in boxes 2 to 5 must be one of a not-shown row, so no wrong choice
        // restates a given.
        for (int r = 1; r <= 15; ++r)
            if (p.status[size_t(r)] == kNotShown) allowed.insert(MeasureText(p, r) + D);
        for (int i = 2; i <= 5; ++i) ASSERT_TRUE(allowed.count(p.choices[size_t(i)])) << i;
    }
    // Each of the 14 askable rows is asked for some seed.
    EXPECT_EQ(asked.size(), 14u);
    EXPECT_GT(noneOfTheAbove, 300);
    EXPECT_LT(noneOfTheAbove, 900);
}

// The worked explanation: given basics first, then the rules in order until
// the asked angle can be added up; it only ever uses what it has shown.
TEST(MeasuringAnglesExplanation, RulesAlwaysReachTheAskedAngleFromWhatIsShown) {
    // Counts seeds where the asked angle itself is written into the Given box by a step rather
    // than added up at the end.
    std::set<ExplainRule> rulesSeen;
    int askedInGivenBox = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        plat::RandomSeed(std::uint32_t(seed));
        AngleAdditionProblem p;
        MakeAngleAdditionProblem(plat::RandomNext, p);
        BuildMeasureChoices(plat::RandomNext, p);
        // The problem as drawn, kept aside so the explanation's effect on p cannot change which
        // basics count as given.
        const AngleAdditionProblem before = p;
        SCOPED_TRACE(seed);

        // Starts from the given rows; each step's found row is added once it is shown.
        std::set<int> shown = Givens(p);  // rows whose measure the student has seen
        std::array<bool, 6> basicShown{};
        for (int i = 1; i <= 5; ++i) basicShown[size_t(i)] = before.status[size_t(i)] == kGiven;
        for (int g : shown)
            if (g <= 5) basicShown[size_t(g)] = true;
        // Basic rows 1 to 5 are looked up in basicShown; composite rows 6 to 15 in the shown set.
        auto seen = [&](int row) {
            return row <= 5 ? basicShown[size_t(row)] : shown.count(row) > 0;
        };

        const std::vector<ExplainStep> steps = PlanExplanation(p);
        int givenBoxRows = 0;
        for (const ExplainStep& s : steps) {
            rulesSeen.insert(s.rule);
            ASSERT_TRUE(seen(s.whole)) << "the whole angle was never shown";
            for (int k : s.known) ASSERT_TRUE(seen(k)) << "a part was never shown";
            // A step may only find a row not yet shown, so no angle is worked out twice.
            ASSERT_FALSE(seen(s.found)) << "an angle found twice";
            // The parts add up.
            int parts = p.measure[size_t(s.found)];
            for (int k : s.known) parts += p.measure[size_t(k)];
            // Found plus known parts equals the whole: for AKD = AKC + CKD, the step finding CKD
            // adds it to AKC to reach AKD's measure.
            ASSERT_EQ(parts, p.measure[size_t(s.whole)]);
            // A basic angle found is written into the figure; a composite one goes into the Given
            // box and counts toward its two spare rows.
            if (s.found <= 5) {
                basicShown[size_t(s.found)] = true;
            } else {
                shown.insert(s.found);
                ++givenBoxRows;
                if (s.found == p.target) ++askedInGivenBox;
            }
            for (const std::string& line : StepLines(s)) {
                // The work area is 27 columns wide, the Given box beyond it.
                ASSERT_LE(line.size(), 27u) << line;
            }
        }
        ASSERT_EQ(p.targetDeducible, 1);
        // At the end every basic part of the asked angle has been shown, so it can be added up.
        for (int b : BasicParts(p.target)) ASSERT_TRUE(basicShown[size_t(b)]) << b;
        ASSERT_LE(givenBoxRows, 2) << "the Given box has room for two more rows";
    }
    // All seven rules occur across the 3000 seeds.
    EXPECT_EQ(rulesSeen.size(), 7u) << "every rule appears for some seed";
    EXPECT_GT(askedInGivenBox, 0);
}

TEST(MeasuringAnglesExplanation, StepLinesNameTheAnglesOfTheRule) {
    // AKD (row 10) made up of AKC (row 6) and the basic CKD (row 3) that the step finds.
    const ExplainStep r2{ExplainRule::R2, 10, 3, {6}, 20, true};
    EXPECT_EQ(StepLines(r2),
              (std::vector<std::string>{"Since " + A + "AKD is made up of",
                                        "angles " + A + "AKC and " + A + "CKD, we",
                                        "can find the measure of", "angle " + A + "CKD."}));
    const ExplainStep r6{ExplainRule::R6, 13, 4, {1, 2, 3}, 22, true};
    // The four-part rule lists its three known angles on the third line.
    EXPECT_EQ(StepLines(r6)[2], A + "BKC, " + A + "CKD, and " + A + "DKE.");
}

// --- the lesson, driven by the robot

using geotest::LessonRobot;

// Measuring Angles is row 3 of unit 1's menu.
constexpr int kUnit = 1, kLessonRow = 3;

using Posed = geotest::Posed<AngleAdditionProblem>;

// The problem the lesson poses for a seed, with the box that holds its right answer.
Posed PosedProblem(int seed) {
    return geotest::PosedMeasuringProblem(seed);
}

// A snapshot of the screen cells of the question and the Given box, compared between two moments
// to show the same problem.
std::vector<plat::Color> QuestionAndGivens() {
    return geotest::MeasuringQuestionAndGivens();
}

// The figure's label of basic angle n shows cyan (its measure was written).
bool BasicLabelled(const AngleAdditionProblem& p, int n) {
    // The screen row and first column of each basic angle's label in the figure; index 0 is
    // unused. A label counts as written when cyan appears within three columns of that start.
    constexpr double rows[6] = {0, 9, 7, 6, 7, 9};
    constexpr double cols[6] = {0, 16, 17.5, 22, 25, 26};
    (void)p;
    return geotest::CountInRow(rows[n], cols[n], cols[n] + 3, plat::kCyan) > 0;
}

// Coordinates are pixels of the figure's canvas, truncated to int; any black pixel in the 3 × 3
// square around them counts.
bool FigureBoxBlackNear(double x, double y) {
    frmPR& frm = *run::LoadedLessonWindow();
    const plat::Canvas& c = frm.picGraph2D[1]->C();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (c.Pixel(int(x) + dx, int(y) + dy) == plat::kBlack) return true;
    return false;
}

class MeasuringAnglesLesson : public geotest::LessonTest {};

TEST_F(MeasuringAnglesLesson, ConceptScreensDrawTheDegreeAndTheCommonAngles) {
    LessonRobot robot;
    using geotest::CountInRow;
    // Each check runs at its (screen, pause) point; the walk also counts the pauses on every
    // screen.
    geotest::ConceptWalk walk(
        robot, {
                   {{1, 4},
                    [](LessonRobot& r) {
                        // Rows 11 to 14 moved up to rows 3 to 6 over the first two
                        // paragraphs; the circle with its one-degree sector.
                        EXPECT_GT(CountInRow(3, 1, 40, plat::kWhite), 0);
                        // The rows once used by the first paragraphs are now blank in columns 1 to
                        // 11.
                        for (double row : {7.0, 8.0, 9.0, 11.0, 13.0, 14.0})
                            EXPECT_EQ(CountInRow(row, 1, 11, plat::kWhite), 0) << row;
                        EXPECT_TRUE(plat::IsVisible(r.Window().picGraph2D[1]));
                        EXPECT_TRUE(FigureBoxBlackNear(130, 30)) << "the circle";
                        EXPECT_TRUE(FigureBoxBlackNear(130 + 90 * std::cos(0.0375),
                                                       130 - 90 * std::sin(0.0375)))
                            << "the second side of the sector";
                        // A point further round the circle, at 0.2 radians, must be blank, so only
                        // the narrow sector is drawn.
                        EXPECT_FALSE(
                            FigureBoxBlackNear(130 + 90 * std::cos(0.2), 130 - 90 * std::sin(0.2)));
                    }},
                   {{2, 6},
                    [](LessonRobot&) {
                        // The six sectors on one circle; 270 degrees the last.
                        EXPECT_TRUE(
                            FigureBoxBlackNear(130 + 80 * std::cos(4.0), 130 - 80 * std::sin(4.0)));
                        // On screen 2 the sectors reach an angle of 4 radians but not 5.
                        EXPECT_FALSE(
                            FigureBoxBlackNear(130 + 80 * std::cos(5.0), 130 - 80 * std::sin(5.0)));
                        EXPECT_TRUE(FigureBoxBlackNear(40, 130)) << "the 180-degree side";
                        EXPECT_TRUE(
                            FigureBoxBlackNear(130 + 40 * std::cos(0.3), 130 - 40 * std::sin(0.3)));
                        EXPECT_EQ(CountInRow(6, 1, 40, plat::kWhite), 0) << "the bar is gone";
                    }},
                   {{4, 1},
                    [](LessonRobot&) {
                        // The formula starts after nine blanks.
                        EXPECT_EQ(CountInRow(15, 1, 9, plat::kWhite), 0);
                        EXPECT_GT(CountInRow(15, 10, 10, plat::kWhite), 0);
                    }},
               });
    robot.Run("Measuring Angles", kUnit, kLessonRow);

    // Screens 1 to 3 pause six times each, screen 4 twice and screen 5 once; the walk then ends in
    // mode 4, the examples.
    EXPECT_EQ(walk.PausesOn(1), 6);
    EXPECT_EQ(walk.PausesOn(2), 6);
    EXPECT_EQ(walk.PausesOn(3), 6);
    EXPECT_EQ(walk.PausesOn(4), 2);
    EXPECT_EQ(walk.PausesOn(5), 1);
    EXPECT_EQ(walk.EndedInMode(), 4);
}

// BEGIN EXAMPLE shows the same problem again; at the end of an example the
// asked angle's parts are in the figure; another example is a new problem.
TEST_F(MeasuringAnglesLesson, ExamplesRepeatOnBeginAndWorkTheirProblemToTheEnd) {
    LessonRobot robot;
    std::vector<std::vector<plat::Color>> screens;
    std::vector<int> seeds;
    std::vector<bool> labelled;
    int examplePause = 0;
    // The first pause opens section 2, the examples.
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(2); });
    // At the end of each example the asked angle's basic parts must be labelled; the first answer
    // asks for another example and the second declines.
    robot.OnMessage("Would you like to see another example?", [&] {
        const Posed posed = PosedProblem(gProblemSeed);
        bool all = true;
        for (int b : BasicParts(posed.problem.target)) all = all && BasicLabelled(posed.problem, b);
        labelled.push_back(all);
        return labelled.size() == 1 ? int(plat::kYes) : int(plat::kNo);
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        // Answer prompts during the examples are passed with navigation button 3.
        if (kind == "Answer") {
            r.ClickNav(3);
            return true;
        }
        if (kind != "Pause" || gLessonMode != 4) return false;
        ++examplePause;
        // The example's first pause and the first pause after BEGIN EXAMPLE are snapshotted, along
        // with the seed in use at each.
        if (examplePause == 1 || examplePause == 4) {
            screens.push_back(QuestionAndGivens());
            seeds.push_back(gProblemSeed);
        }
        // Navigation button 8 on the third pause restarts the example, so pause 4 is its first
        // pause again.
        if (examplePause == 3)
            r.ClickNav(8);  // BEGIN EXAMPLE after two steps
        else
            r.ClickContinue();
        return true;
    });
    robot.Run("Measuring Angles", kUnit, kLessonRow);

    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(seeds[0], seeds[1]);
    EXPECT_TRUE(screens[0] == screens[1]) << "BEGIN EXAMPLE showed another problem";
    EXPECT_EQ(labelled, (std::vector<bool>{true, true}));
}

// The right answer, then its explanation: the same question and givens,
// and at its end the measures of the asked angle's parts are in the figure.
TEST_F(MeasuringAnglesLesson, PracticeExplanationWorksTheProblemThatWasAsked) {
    // Three rounds, each a fresh robot and so a fresh practice problem.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        LessonRobot robot;
        Posed posed;
        std::vector<plat::Color> asked;
        std::vector<std::string> results;
        bool sameScreen = false;
        bool labelled = false;
        int explanationPause = 0;
        // The first dialog reports the result and option 2 leads into the explanation. The second
        // comes at the explanation's end, where the labels are checked before option 4 is pressed.
        robot.OnModal("frmCorrect", [&](plat::Form& f) {
            auto& w = dynamic_cast<frmCorrect&>(f);
            if (results.empty()) {
                results.push_back(w.lblInfo2->Caption());
                geotest::Press(w, "cmdOption(2)");
                return;
            }
            results.push_back("options");
            labelled = true;
            for (int b : BasicParts(posed.problem.target))
                labelled = labelled && BasicLabelled(posed.problem, b);
            geotest::Press(w, "cmdOption(4)");
        });
        // The first pause opens section 3, practice.
        robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
        robot.Then("Answer", [&](LessonRobot& r) {
            // The problem is rebuilt from the lesson's seed at the moment it asks, so the right
            // box and the screen match what was posed.
            posed = PosedProblem(gProblemSeed);
            asked = QuestionAndGivens();
            r.ClickAnswer(posed.rightBox);
        });
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind != "Pause" || gLessonMode != 3) return false;
            // Only the explanation's first pause is compared with the question as asked.
            if (++explanationPause == 1) sameScreen = QuestionAndGivens() == asked;
            r.ClickContinue();
            return true;
        });
        robot.Run("Measuring Angles", kUnit, kLessonRow);

        EXPECT_EQ(results, (std::vector<std::string>{"Correct", "options"}));
        EXPECT_TRUE(sameScreen) << "the explanation shows another question or other givens";
        EXPECT_TRUE(labelled) << "the asked angle's parts are not all in the figure";
        EXPECT_GT(explanationPause, 4);
    }
}

// Two found angles added to the Given box, the second by the rule that
// draws the frame again: the frame goes round both rows, not through one.
TEST_F(MeasuringAnglesLesson, GivenBoxFrameEnclosesTwoAddedRows) {
    // Searches seeds until the explanation's non-basic steps are exactly R3a then R3b, the case
    // where the frame is drawn again.
    int seed = -1;
    for (int s = 0; s < 32767 && seed < 0; ++s) {
        AngleAdditionProblem p = PosedProblem(s).problem;
        std::vector<ExplainRule> added;
        for (const ExplainStep& step : PlanExplanation(p))
            if (!step.foundIsBasic) added.push_back(step.rule);
        if (added == std::vector<ExplainRule>{ExplainRule::R3a, ExplainRule::R3b}) seed = s;
    }
    ASSERT_GE(seed, 0);

    LessonRobot robot;
    int yellowOnRow23 = -1, whiteOnRow23 = -1, yellowBelow = -1;
    robot.Then("Pause", [seed](LessonRobot& r) {
        // The seed is set and gRepeatExample raised before section 2 opens, so the example uses
        // this seed.
        gProblemSeed = seed;
        gRepeatExample = 1;  // this seed for the example
        r.ClickSection(2);
    });
    robot.OnMessage("Would you like to see another example?", [&] {
        // Read when the example ends: row 23 of the Given box (columns 31 to 39) must hold white
        // text and no yellow, and row 24 the yellow frame.
        yellowOnRow23 = geotest::CountInRow(23, 31, 39, plat::kYellow);
        whiteOnRow23 = geotest::CountInRow(23, 31, 39, plat::kWhite);
        yellowBelow = geotest::CountInRow(24, 31, 39, plat::kYellow);
        return int(plat::kNo);
    });
    // Every answer prompt gets navigation button 3 and every other event CONTINUE, so the example
    // runs to its end.
    robot.SetPolicy([](LessonRobot& r, const std::string& kind) {
        if (kind == "Answer")
            r.ClickNav(3);
        else
            r.ClickContinue();
        return true;
    });
    robot.Run("Measuring Angles", kUnit, kLessonRow);

    EXPECT_GT(whiteOnRow23, 0) << "the second added row";
    EXPECT_EQ(yellowOnRow23, 0) << "the frame crosses the second added row";
    EXPECT_GT(yellowBelow, 0) << "the frame's bottom below it";
}

TEST_F(MeasuringAnglesLesson, LessonTestRecordsLettersAndReviewsTheSameProblem) {
    LessonRobot robot;
    std::vector<plat::Color> reviewed;
    bool sameScreen = false;
    // The record count before the run, so the check below can find the record this test adds.
    const size_t recordsBefore = gSessionRecords.size();

    geotest::LessonTestScript script{.title = "Measuring Angles", .unit = kUnit, .row = kLessonRow};
    script.rightBox = [](int seed) { return PosedProblem(seed).rightBox; };
    // Questions 1 to 4 are answered right and the rest wrong; question 5 is reviewed.
    script.answeredRight = [](int n) { return n <= 4; };
    script.review = 5;
    // The review's screen is snapshotted so that the first explanation pause can be held against
    // it.
    script.atReview = [&] { reviewed = QuestionAndGivens(); };
    script.atExplanationPause = [&](int pause) {
        if (pause == 1) sameScreen = QuestionAndGivens() == reviewed;
    };
    const geotest::LessonTestTaken taken = geotest::TakeLessonTest(robot, script);

    EXPECT_EQ(taken.resultsShown, 2);
    EXPECT_TRUE(sameScreen);
    // The record added for unit 1, row 3 carries 4, the number of questions answered right.
    geotest::ExpectLessonTestRecord(recordsBefore, kUnit, kLessonRow, 4);
}

}  // namespace
