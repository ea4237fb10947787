// Similar Triangles: the proportion problems on scripted streams (lengths,
// sought side, unit, wrong values, texts) and over many seeds, and the lesson
// run by the robot: the concept screens at points their figures fix, the
// values of an explanation moved onto their letters in order, and one
// problem per seed in every mode.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "output/utilities.h"
#include "tests/lessons/unit8_problems.h"

namespace {

using namespace les::similar_triangles;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

// The unit and the lesson row select this lesson together with kTitle, and every robot run and
// probe below passes the three together.
constexpr int kUnit = 8, kLessonRow = 2;
const std::string kTitle = "Similar Triangles";
// The upper-case key goes to run::Dispatch and to the every-mode check, while kTitle names the
// lesson in robot runs and probes.
const std::string kKey = "SIMILAR TRIANGLES";

// --- the numbers

TEST(ProportionTexts, BoxesCutAndTheExplanationRounds) {
    // Each case holds one value with its two texts. The box text cuts to two places and drops a
    // leading zero below 1, while the explanation rounds. For example, 0.158730 cuts to ".15" but
    // rounds to "0.16".
    struct Case {
        float v;
        const char* cut;
        const char* rounded;
    };
    const Case cases[] = {
        {45.666f, "45.66", "45.67"}, {0.35f, ".35", "0.35"},
        {180, "180", "180"},         {45.7f, "45.7", "45.7"},
        {0.158730f, ".15", "0.16"},  {52542.23f, "52542.23", "52542.23"},
        {4.1f, "4.1", "4.1"},        {0.07f, ".07", "0.07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutText(c.v), c.cut) << c.v;
        EXPECT_EQ(GeneralText(RoundTo2Places(c.v)), c.rounded) << c.v;
    }
}

// --- the generator, draw by draw

// The draws that make the four lengths h, y, g, x.
std::vector<double> LengthDraws(int h, int y, int g, int x) {
    // Each draw sits inside the bucket its value truncates from. The h draw times 140 is h − 50 +
    // 0.25, and the g draw times 250 is g − 30 + 0.25. The y draw times h is y + 0.5, and the x
    // draw times g is x + 0.5. So h = 100 comes from 100.5/280, and the ranges 50–189 and 30–279
    // are the ones checked over seeds.
    return {(2 * (h - 50) + 0.5) / 280, (y + 0.5) / h, (2 * (g - 30) + 0.5) / 500, (x + 0.5) / g};
}

// The draws of one wrong value, the true one times a/b.
std::vector<double> Ratio(int a, int b) {
    // The numerator and the denominator are each a pick among seven. Equal picks, such as Ratio(3,
    // 3), give a wrong value equal to the true one, and the cases expect that ratio to be drawn
    // again.
    return {Pick(a, 7), Pick(b, 7)};
}

// This is the last draw of a script. kNone makes "None of the above" (correctChoice 5) the right
// box, and kNotNone makes it box 1. Over 3000 seeds the test holds the None count between 450 and
// 750.
constexpr double kNotNone = 0.5, kNone = 0.19;

struct ProportionCase {
    const char* what;
    // After the lengths, each script picks the sought side (1 to 4 for h, y, g, x) and the unit (1
    // for feet, 2 for yards). Then come the ratios and the None draw.
    std::vector<std::vector<double>> draws;  // joined in order
    int sought;
    const char* unit;
    // Only indices 1 to 4 hold texts; index 0 and index 5 stay empty in both the expected and the
    // actual array.
    std::array<std::string, 6> choices;  // without the unit
    int correctChoice;
    // Index 1 to 4 follows kH to kX, and the sought side reads "?".
    std::array<std::string, 5> givens;  // 1 to 4
    // These are the numerator and the denominator that give the sought length. For example,
    // (42)(120) / 28 = 5040 / 28 = 180.
    std::pair<std::string, std::string> solved;
    const char* result;
};

// The fifth ratio of each case becomes a candidate in no box. In the last case, 1/4 and 1/5 of
// 0.1587 both cut to ".03", so Ratio(1, 5) is drawn again. In the g case the true 135 is in no
// box; the boxes hold 1/7, 1/2, 2/3 and 7/6 of it, which print as 19.28, 67.5, 90 and 157.5.
const ProportionCase kCases[] = {
    {"h from 42, 120 and 28: a whole answer",
     {LengthDraws(100, 42, 120, 28),
      {Pick(1, 4), Pick(1, 2)},
      Ratio(1, 2),
      Ratio(2, 1),
      Ratio(1, 3),
      Ratio(3, 2),
      {kNotNone}},
     kH,
     "feet",
     {"", "180", "90", "360", "60"},
     1,
     {"", "?", "42 feet", "120 feet", "28 feet"},
     {"(42)(120)", "28"},
     "180"},
    {"x of 45.666: the box cuts, the explanation rounds; a ratio of 1 is drawn again",
     {LengthDraws(150, 50, 137, 3),
      {Pick(4, 4), Pick(2, 2)},
      Ratio(3, 3),
      Ratio(1, 2),
      Ratio(5, 5),
      Ratio(2, 1),
      Ratio(7, 4),
      Ratio(2, 3),
      {kNotNone}},
     kX,
     "yards",
     {"", "45.66", "22.83", "91.33", "79.91"},
     1,
     {"", "150 yards", "50 yards", "137 yards", "?"},
     {"(50)(137)", "150"},
     "45.67"},
    {"y of 0.35: no zero before the point in the box, one in the explanation",
     {LengthDraws(70, 9, 200, 1),
      {Pick(2, 4), Pick(1, 2)},
      Ratio(1, 2),
      Ratio(6, 1),
      Ratio(4, 7),
      Ratio(3, 1),
      {kNotNone}},
     kY,
     "feet",
     {"", ".35", ".17", "2.1", ".2"},
     1,
     {"", "70 feet", "?", "200 feet", "1 feet"},
     {"(70)(1)", "200"},
     "0.35"},
    {"g from a zero length: all four drawn again; None of the above",
     {{0.5, 0.0, 0.5, 0.5},
      LengthDraws(60, 20, 100, 45),
      {Pick(3, 4), Pick(1, 2)},
      Ratio(1, 2),
      Ratio(2, 3),
      Ratio(7, 6),
      Ratio(1, 7),
      {kNone}},
     kG,
     "feet",
     {"", "19.28", "67.5", "90", "157.5"},
     5,
     {"", "60 feet", "20 feet", "?", "45 feet"},
     {"(60)(45)", "20"},
     "135"},
    {"x of 0.1587: a wrong value that prints like an earlier one is drawn again",
     {LengthDraws(189, 1, 30, 5),
      {Pick(4, 4), Pick(1, 2)},
      Ratio(1, 2),
      Ratio(1, 4),
      Ratio(1, 5),
      Ratio(2, 1),
      Ratio(3, 1),
      {kNotNone}},
     kX,
     "feet",
     {"", ".15", ".07", ".03", ".31"},
     1,
     {"", "189 feet", "1 feet", "30 feet", "?"},
     {"(1)(30)", "189"},
     "0.16"},
};

class ProportionProblems : public ::testing::TestWithParam<ProportionCase> {};

TEST_P(ProportionProblems, DrawsInOrderAndPrintsItsTexts) {
    const ProportionCase& c = GetParam();
    std::vector<double> draws;
    // The parts are flattened into one stream, so one ScriptedRandom replays redraws across part
    // boundaries.
    for (const auto& part : c.draws) draws.insert(draws.end(), part.begin(), part.end());
    ScriptedRandom random(draws);
    const ProportionProblem p = MakeProportionProblem(std::ref(random));
    // Requiring every draw to be used pins the exact number of redraws; one draw too many or too
    // few fails this check.
    EXPECT_TRUE(random.AllUsed()) << random.Used() << " of " << draws.size();
    EXPECT_EQ(p.sought, c.sought);
    EXPECT_EQ(p.Unit(), c.unit);
    std::array<std::string, 6> choices;
    // The unit follows a space in boxes 1 to 4 only.
    for (int i = 1; i <= 4; ++i) choices[size_t(i)] = c.choices[size_t(i)] + " " + c.unit;
    EXPECT_EQ(p.choices, choices);
    EXPECT_EQ(p.correctChoice, c.correctChoice);
    for (int side = kH; side <= kX; ++side) EXPECT_EQ(GivenText(p, side), c.givens[size_t(side)]);
    EXPECT_EQ(SolvedFraction(p), c.solved);
    // The result is the rounded text the explanation shows, not the cut text of the boxes.
    EXPECT_EQ(GeneralText(RoundTo2Places(p.SoughtLength())), c.result);
}

INSTANTIATE_TEST_SUITE_P(SimilarTriangles, ProportionProblems, ::testing::ValuesIn(kCases));

// --- over many seeds

TEST(ProportionSeeds, LengthsInRangeTextsDistinctAndOneRightBox) {
    std::set<int> sought, units;
    int none = 0;
    // Three thousand seeds are enough for all four sought sides and both units to appear, and for
    // the None share to settle between its bounds.
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto posed = geotest::PosedProportionProblem(seed);
        const ProportionProblem& p = posed.problem;
        const auto& l = p.lengths;
        sought.insert(p.sought);
        units.insert(p.unit);
        EXPECT_GT(l[kH], l[kY]);
        EXPECT_GT(l[kG], l[kX]);
        for (int side = kH; side <= kX; ++side) {
            EXPECT_GT(l[size_t(side)], 0);
            if (side != p.sought) {
                // Every given length is whole; only the sought length may have a fraction, such as
                // 45.666.
                EXPECT_EQ(l[size_t(side)], std::floor(l[size_t(side)]));
            }
        }
        if (p.sought != kH) {
            EXPECT_TRUE(l[kH] >= 50 && l[kH] <= 189);
        }
        if (p.sought != kG) {
            EXPECT_TRUE(l[kG] >= 30 && l[kG] <= 279);
        }
        // Five candidates that print differently: the four boxes and the
        // hidden one.
        std::set<std::string> texts;
        // The four boxes and the hidden candidate must print differently. With a right first box
        // all five texts are distinct; with None one text repeats, so four are distinct.
        for (int i = 1; i <= 5; ++i) texts.insert(CutText(p.candidates[size_t(i)]));
        EXPECT_EQ(texts.size(), p.correctChoice == 1 ? 5u : 4u);
        const std::string right = CutText(p.SoughtLength()) + " " + p.Unit();
        int shown = 0;
        // The true text counts in exactly one box when box 1 is right, and in no box under None.
        for (int i = 1; i <= 4; ++i) shown += p.choices[size_t(i)] == right;
        EXPECT_EQ(shown, p.correctChoice == 1 ? 1 : 0);
        // The posed right box must agree with the problem about None.
        EXPECT_EQ(posed.rightBox == 5, p.correctChoice == 5);
        none += p.correctChoice == 5;
    }
    EXPECT_EQ(sought.size(), 4u);
    EXPECT_EQ(units.size(), 2u);
    EXPECT_GT(none, 450);
    EXPECT_LT(none, 750);
}

// --- the lesson

class SimilarTrianglesLesson : public geotest::LessonTest {
  protected:
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, kUnit, kLessonRow, screen, pause, check);
    }
};

TEST_F(SimilarTrianglesLesson, ConceptScreensRunIntoTheExamples) {
    LessonRobot robot;
    geotest::ConceptWalk walk(robot, {});
    robot.Run(kTitle, kUnit, kLessonRow);
    // Index 0 is unused; entry s is the number of pauses on screen s.
    const int pauses[] = {0, 3, 1, 3, 3, 9, 7, 13, 1};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(walk.PausesOn(s), pauses[s]) << "screen " << s;
    // The walk ends in mode 4, the examples.
    EXPECT_EQ(walk.EndedInMode(), 4) << "the examples";
}

TEST_F(SimilarTrianglesLesson, ScreensByTheirSquaresShowWhatTheyShowByContinue) {
    geotest::ExpectScreensByTheirSquaresAsByContinue(kTitle, kUnit, kLessonRow);
}

// Screen 3's proportion: three fractions on rows 6 to 8, the " = " signs
// on row 7, the labels of the figure shown.
TEST_F(SimilarTrianglesLesson, Screen3PrintsTheProportionOfItsTriangles) {
    AtPause(3, 3, [](frmPR& w) {
        // The three fractions stand at columns 15–16, 20–21 and 25–26, with numerators on row 6
        // and denominators on row 8. The gaps at 17, 19, 22 and 24 stay blank on row 6.
        for (int col : {15, 16, 20, 21, 25, 26}) {
            EXPECT_TRUE(geotest::CellHas(w, 6, col, plat::kWhite)) << col;
            EXPECT_TRUE(geotest::CellHas(w, 8, col, plat::kWhite)) << col;
        }
        for (int col : {18, 23}) EXPECT_TRUE(geotest::CellHas(w, 7, col, plat::kWhite)) << col;
        for (int col : {17, 19, 22, 24}) EXPECT_TRUE(geotest::CellBlank(w, 6, col)) << col;
        // Picture box 1 must be shown and carry black ink near (2, 2).
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(plat::IsVisible(&box));
        EXPECT_TRUE(geotest::BoxPixelNear(box, 2, 2, plat::kBlack)) << "B, midpoint of AD";
    });
}

// Screen 7 after its relabelling: the point letters gone, x, y, h and g
// with the dimension line, the sight line and the scene still there.
TEST_F(SimilarTrianglesLesson, Screen7RelabelsItsSceneWithTheLengths) {
    AtPause(7, 9, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        const plat::Canvas& c = box.C();
        // This scans a 7 by 9 pixel window below and right of a point's pixel for black, where a
        // label letter would start.
        auto inkNear = [&](double x, double y) {
            for (int dy = 2; dy <= 10; ++dy)
                for (int dx = 2; dx <= 8; ++dx)
                    if (c.Pixel(c.ToPixelX(x) + dx, c.ToPixelY(y) + dy) == plat::kBlack)
                        return true;
            return false;
        };
        // These two points carried letters before the relabelling and must be clear.
        for (auto [x, y] : {std::pair{2.1, 15.0}, {6.65, 6.3}}) EXPECT_FALSE(inkNear(x, y)) << x;
        // Each of these four points must carry one of the new letters x, y, h and g.
        for (auto [x, y] : {std::pair{7.7, -0.3}, {6.4, 3.5}, {2.3, 7.0}, {5.5, -3.35}})
            EXPECT_TRUE(inkNear(x, y)) << x << ", " << y;
        EXPECT_TRUE(geotest::BoxPixelNear(box, 4, -3.25, plat::kBlack)) << "dimension line";
        EXPECT_TRUE(geotest::BoxPixelNear(box, 5.575, 6.5, plat::kBlack)) << "sight line";
        EXPECT_TRUE(geotest::BoxPixelNear(box, 1.075, 13, plat::kBlack)) << "the roof";
        // The pole is drawn in mid-grey, RGB 127, 127, 127, not in black.
        EXPECT_TRUE(geotest::BoxPixelNear(box, 6.7, 2, plat::Rgb(127, 127, 127))) << "the pole";
    });
}

// Screens 2 and 6 draw in the pen colour the box has: after a jump from
// screen 7 between its grey pole and its black sight line, grey.
TEST_F(SimilarTrianglesLesson, Screen2AfterTheGreyPoleDrawsGrey) {
    LessonRobot robot;
    plat::Color line = plat::kWhite;
    // The policy acts only on pauses in mode 9. Screen 1 jumps to 7, screen 7 jumps to 2, and
    // screen 2 samples its line colour.
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 9) return false;
        if (gScreen == 1) {
            r.ClickScreenSquare(7);
        } else if (gScreen == 7) {
            r.ClickScreenSquare(2);
        } else {
            const plat::Canvas& c = r.Window().picGraph2D[1]->C();
            // The middle of the small triangle's side from (-6, -2) to (-3, 4).
            line = c.Pixel(c.ToPixelX(-4.5), c.ToPixelY(1));
            r.ClickNav(3);
        }
        return true;
    });
    robot.Run(kTitle, kUnit, kLessonRow);
    EXPECT_EQ(line, plat::Rgb(127, 127, 127));
}

// The explanation moves the three given values onto their letters in the
// order h, y, g, x, the sought one left out, and ends with the result in
// cyan.
TEST_F(SimilarTrianglesLesson, ExplanationMovesTheGivenValuesInOrder) {
    struct Slot {
        double row, col;
    };
    // The slots follow the order of kLetters: h at (14.5, 1), y at (19.5, 1), g at (14.5, 7) and x
    // at (19.5, 7). Each slot is read over three columns.
    const Slot valueSlots[] = {{14.5, 1}, {19.5, 1}, {14.5, 7}, {19.5, 7}};
    for (int sought : {kH, kY, kG, kX}) {
        SCOPED_TRACE(std::string("sought ") + kLetters[sought - 1]);
        // This takes the first seed whose posed problem seeks this side, so every sought side is
        // covered.
        const int seed = geotest::FirstSeedWhere(
            [](int s) { return geotest::PosedProportionProblem(s).problem; },
            [sought](const ProportionProblem& p) { return p.sought == sought; });
        std::vector<std::string> shown;  // the valueSlots holding a value, pause by pause
        bool cyanResult = false;
        geotest::FreshLessonWindow();
        LessonRobot robot;
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind != "Pause") return false;
            std::string here;
            // At each pause the code collects the letters of the slots showing white. Pauses that
            // show none are skipped.
            for (int k = 0; k < 4; ++k)
                if (geotest::CountInRow(valueSlots[k].row, valueSlots[k].col, valueSlots[k].col + 2,
                                        plat::kWhite) > 0)
                    here += kLetters[k];
            if (!here.empty()) shown.push_back(here);
            // The result counts once any pause shows cyan on row 19, columns 13 to 16.
            cyanResult = cyanResult || geotest::CountInRow(19, 13, 16, plat::kCyan) > 0;
            r.ClickContinue();
            return true;
        });
        // The seed must be set before dispatch, so that the example poses the problem found above.
        geotest::AskForExample(seed);
        run::Dispatch(kKey);
        std::vector<std::string> expected;
        for (int side = kH; side <= kX; ++side)
            if (side != sought) expected.push_back(std::string(1, kLetters[side - 1]));
        // Each value must show alone at exactly one pause, in the order h, y, g, x without the
        // sought letter. A value lingering over two pauses, or two values shown together, would
        // break this comparison.
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(cyanResult);
    }
}

TEST_F(SimilarTrianglesLesson, OneSeedOneProblemInEveryMode) {
    // Two seeds are checked so that a match cannot come from a single lucky draw.
    for (int seed : {3, 1234}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        geotest::ExpectOneProblemInEveryMode(kKey, seed);
    }
}

}  // namespace
