// Trapezoids: the median problem on scripted streams (the box judged right
// never reads like a wrong one), the column arithmetic of the worked
// equation, the problem over every seed, and the lesson run by the robot:
// its concept figure under the wipes, practice answers judged right, and
// the worked equation of examples ending in the asked segment's value.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "output/wiper_box.h"
#include "platform/fatal.h"
#include "tests/lessons/unit4_problems.h"

namespace {

using namespace les::trapezoids;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

constexpr int kUnit = 4, kLessonRow = 2;
const std::string kTitle = "Trapezoids";

// The draws that give base bc and base ad.
constexpr double Bc(int bc) {
    return Pick(bc - 1, 20);
}
constexpr double AdOver(int bc, int ad) {
    return Pick((ad - bc) / 2, 20);
}

MedianProblem Problem(double bc, double ad, int asked) {
    MedianProblem p;
    p.measure = {0, bc, ad, (bc + ad) / 2};
    p.asked = asked;
    return p;
}

// --- the generator, draw by draw

struct MedianCase {
    const char* what;
    std::vector<double> draws;
    double bc, ad;
    int asked;
    std::array<std::string, 5> choices;  // 1 to 5
    int correct;
};

const MedianCase kMedianCases[] = {
    {"None of the above right: the asked xy is in no box; ad + xy replaces entry 3",
     {Bc(4), AdOver(4, 10), Pick(3, 3), 0.5, Pick(3, 4), Pick(5, 5)},
     4,
     10,
     kXy,
     {"11", "14", "17", "5.5", "7"},
     5},
    {"a draw below two thirds in double but not in single precision: no replacement and no "
     "further draw",
     {Bc(2), AdOver(2, 12), Pick(1, 3), 0.66666666, Pick(2, 5)},
     2,
     12,
     kBc,
     {"9", "2", "9.5", "4.5", ""},
     2},
    {"ad asked with ad = 3 bc: bc + xy reads like ad and becomes ad + xy",
     {Bc(2), AdOver(2, 6), Pick(2, 3), 0.9, Pick(2, 5)},
     2,
     6,
     kAd,
     {"10", "6", "5", "3", ""},
     2},
    {"ad = 3 bc with None of the above right and ad + xy already shown: bc + ad + xy",
     {Bc(2), AdOver(2, 6), Pick(2, 3), 0.5, Pick(3, 4), Pick(5, 5)},
     2,
     6,
     kAd,
     {"12", "8", "10", "3", "6"},
     5},
    {"ad = 3 bc with box text 1 the right one: nothing to replace",
     {Bc(3), AdOver(3, 9), Pick(2, 3), 0.9, Pick(1, 5)},
     3,
     9,
     kAd,
     {"9", "12", "7.5", "4.5", ""},
     1},
    {"ad = 5 bc: bc + xy and (ad + xy) / 2 read alike, and stay so",
     {Bc(2), AdOver(2, 10), Pick(1, 3), 0.9, Pick(2, 5)},
     2,
     10,
     kBc,
     {"8", "2", "8", "4", ""},
     2},
    {"the largest bases",
     {Bc(21), AdOver(21, 61), Pick(3, 3), 0.9, Pick(4, 5)},
     21,
     61,
     kXy,
     {"62", "82", "51", "41", ""},
     4},
};

class MedianCases : public ::testing::TestWithParam<MedianCase> {};

TEST_P(MedianCases, DrawsInOrder) {
    const MedianCase& c = GetParam();
    ScriptedRandom random(c.draws);
    const MedianProblem p = MakeMedianProblem(std::ref(random));
    EXPECT_TRUE(random.AllUsed()) << random.Used() << " of " << c.draws.size();
    EXPECT_EQ(p.measure, (std::array<double, 4>{0, c.bc, c.ad, (c.bc + c.ad) / 2}));
    EXPECT_EQ(p.asked, c.asked);
    EXPECT_EQ(std::vector<std::string>(p.choices.begin() + 1, p.choices.end()),
              std::vector<std::string>(c.choices.begin(), c.choices.end()));
    EXPECT_EQ(p.correctChoice, c.correct);
}

INSTANTIATE_TEST_SUITE_P(Trapezoids, MedianCases, ::testing::ValuesIn(kMedianCases));

// A stream that gives 1 (no sound stream does) would index past the
// choices: the program ends instead, at any draw.
TEST(MedianProblemStream, ADrawOutsideItsRangeEndsTheProgram) {
    const std::vector<std::vector<double>> streams = {
        {1.0},
        {Bc(2), AdOver(2, 6), 1.0},
        {Bc(2), AdOver(2, 6), Pick(2, 3), 0.5, 1.0},
        {Bc(2), AdOver(2, 6), Pick(2, 3), 0.9, 1.0},
    };
    for (const auto& draws : streams) {
        ScriptedRandom random(draws);
        EXPECT_THROW(MakeMedianProblem(std::ref(random)), plat::ProgramEnded) << draws.size();
    }
}

// Over every seed: the asked measure is the right entry and reads like no
// other box; the mended and the kept cases both occur.
TEST(MedianSeeds, OnlyTheRightBoxReadsLikeTheAnswer) {
    int mended = 0, equalWrongValues = 0;
    std::map<int, int> asked;
    for (int seed = 0; seed < 32767; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const MedianProblem p = geotest::PosedMedianProblem(seed).problem;
        const double bc = p.measure[kBc], ad = p.measure[kAd];
        ASSERT_TRUE(bc >= 2 && bc <= 21);
        ASSERT_TRUE(ad - bc >= 2 && ad - bc <= 40 && int(ad - bc) % 2 == 0);
        const std::string answer = NumStr(p.Asked());
        ASSERT_EQ(p.choices[size_t(p.correctChoice)], answer);
        std::set<std::string> wrong;
        for (int i = 1; i <= 4; ++i) {
            if (i == p.correctChoice) continue;
            EXPECT_NE(p.choices[size_t(i)], answer) << "box text " << i;
            wrong.insert(p.choices[size_t(i)]);
        }
        mended += p.asked == kAd && ad == 3 * bc && p.correctChoice != 1;
        equalWrongValues += wrong.size() < (p.correctChoice == 5 ? 4u : 3u);
        ++asked[p.asked];
    }
    EXPECT_GT(mended, 0);
    EXPECT_GT(equalWrongValues, 0) << "ad = 5 bc keeps two equal wrong values";
    EXPECT_EQ(asked.size(), 3u);
}

// --- the columns of the worked equation

TEST(MedianColumns, NumberWidths) {
    const std::pair<double, int> cases[] = {{4, 1},   {9.5, 3},  {10, 2},  {12, 2},
                                            {4.5, 3}, {10.5, 4}, {30.5, 4}};
    for (const auto& [value, columns] : cases) EXPECT_EQ(NumberColumns(value), columns) << value;
}

TEST(MedianColumns, EvaluatedHalvesShiftWhatFollowsThem) {
    struct Case {
        const char* what;
        double bc, ad;
        int asked;
        EquationColumns columns;
    };
    const Case cases[] = {
        {"one-digit whole halves: one column left each", 4, 10, kXy, {15, 19, 23, -1, -1}},
        {"halves 4.5 and 10.5: one and two columns right", 9, 21, kXy, {15, 21, 28, 1, 2}},
        {"two-digit whole halves: nothing moves", 20, 24, kXy, {15, 20, 25, 0, 0}},
        {"bc asked: only the half of ad", 7, 13, kBc, {15, 20, 26, 0, 1}},
        {"ad asked: only the half of bc", 7, 13, kAd, {15, 21, 26, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EquationColumns got = EvaluatedColumns(Problem(c.bc, c.ad, c.asked));
        EXPECT_EQ(std::vector<int>({got.bc, got.ad, got.xy, got.bcShift, got.adShift}),
                  std::vector<int>({c.columns.bc, c.columns.ad, c.columns.xy, c.columns.bcShift,
                                    c.columns.adShift}));
    }
}

// --- the lesson

class TrapezoidsLesson : public geotest::LessonTest {};

bool BoxBlackNear(double x, double y) {
    return geotest::BoxPixelNear(*run::LoadedLessonWindow()->picTrigFunctions[1], x, y,
                                 plat::kBlack);
}

// The figure grows under the wipes: the median, then the diagonal, while
// the text above it is wiped away; screen 2 starts from a cleared box.
TEST_F(TrapezoidsLesson, ConceptFiguresGrowUnderTheWipes) {
    LessonRobot robot;
    auto figure = [](bool median, bool diagonal) {
        return [=](LessonRobot& r) {
            EXPECT_TRUE(plat::IsVisible(r.Window().picTrigFunctions[1]));
            EXPECT_TRUE(BoxBlackNear(-1, 4)) << "the top base";
            EXPECT_EQ(BoxBlackNear(0, 0), median) << "the median";
            EXPECT_EQ(BoxBlackNear(-2.5, 0), median || diagonal);
            EXPECT_EQ(BoxBlackNear(-5.25, -2), diagonal) << "the diagonal db";
        };
    };
    geotest::ConceptWalk walk(
        robot,
        {{{1, 2}, figure(false, false)},
         {{1, 3},
          [&](LessonRobot& r) {
              figure(true, false)(r);
              // The median's text after the wipe; the rows it left are blank.
              EXPECT_TRUE(geotest::CellHas(r.Window(), 3, 1, plat::kWhite));
              for (int row = 10; row <= 15; ++row)
                  EXPECT_TRUE(geotest::CellBlank(r.Window(), row, 1)) << row;
          }},
         {{1, 5}, figure(true, true)},
         {{1, 7}, figure(true, true)},
         {{2, 1},
          [](LessonRobot& r) {
              EXPECT_TRUE(plat::IsVisible(r.Window().picTrigFunctions[1]));
              EXPECT_FALSE(BoxBlackNear(0, 0)) << "no median of screen 1";
              EXPECT_FALSE(BoxBlackNear(-3, 0)) << "no perpendicular yet";
          }},
         {{2, 3},
          [](LessonRobot&) {
              EXPECT_TRUE(BoxBlackNear(-3, 0)) << "the perpendiculars";
              EXPECT_TRUE(BoxBlackNear(3, 0));
              EXPECT_FALSE(BoxBlackNear(-2.5, 0)) << "no diagonal yet";
          }},
         {{2, 6}, [](LessonRobot&) { EXPECT_TRUE(BoxBlackNear(-2.5, 0)) << "diagonal db"; }}});
    robot.Run(kTitle, kUnit, kLessonRow);
    EXPECT_EQ(walk.PausesOn(1), 8);
    EXPECT_EQ(walk.PausesOn(2), 8);
    EXPECT_EQ(walk.PausesOn(3), 1);
    EXPECT_EQ(walk.EndedInMode(), 4) << "screen 3 hands over to the examples";
}

// Screen 2 by its square: the isosceles trapezoid alone on a cleared box,
// every pause as it shows when screen 1 runs on into it.
TEST_F(TrapezoidsLesson, Screen2ByItsSquareDrawsOnACleanBox) {
    geotest::ProbeScreen(kTitle, kUnit, kLessonRow, 2, 1, [](frmPR& w) {
        EXPECT_TRUE(plat::IsVisible(w.picTrigFunctions[1]));
        EXPECT_TRUE(BoxBlackNear(0, 4)) << "the top base of the isosceles trapezoid";
        EXPECT_FALSE(BoxBlackNear(-5.25, -2)) << "no diagonal of screen 1";
        EXPECT_FALSE(BoxBlackNear(0, 0));
    });
    geotest::ExpectScreensByTheirSquaresAsByContinue(kTitle, kUnit, kLessonRow);
}

// The first seed whose problem `wanted` accepts.
template <class Wanted>
int SeedWhere(Wanted wanted) {
    return geotest::FirstSeedWhere(
        [](int seed) { return geotest::PosedMedianProblem(seed).problem; }, wanted);
}

// Practice problems judged right in their right box, among them one whose
// unmended wrong box would have read like the answer.
TEST_F(TrapezoidsLesson, PracticeJudgesTheRightBoxRight) {
    const int mendedSeed = SeedWhere([](const MedianProblem& p) {
        return p.asked == kAd && p.measure[kAd] == 3 * p.measure[kBc] && p.correctChoice != 1;
    });
    for (int seed : {-1, -1, mendedSeed}) {
        const std::vector<std::string> results =
            geotest::AnswerPracticeProblem(kTitle, kUnit, kLessonRow, seed, [](LessonRobot& r) {
                // The Given list names the two measures not asked.
                EXPECT_TRUE(geotest::CellHas(r.Window(), 14, 4, plat::kWhite));
                EXPECT_TRUE(geotest::CellHas(r.Window(), 15, 4, plat::kWhite));
                EXPECT_TRUE(geotest::CellBlank(r.Window(), 16, 4));
                EXPECT_TRUE(geotest::CellHas(r.Window(), 12, 24, plat::kYellow)) << "the note";
                return geotest::PosedMedianProblem(gProblemSeed).rightBox;
            });
        EXPECT_EQ(results, (std::vector<std::string>{"Correct"})) << "seed " << seed;
    }
}

// A retry, a test problem, its review and a unit-test item show the
// problem of the seed alike; the explanations of all modes alike too.
TEST_F(TrapezoidsLesson, OneSeedOneProblemInEveryMode) {
    // ad asked: the explanation with the most moves.
    geotest::ExpectOneProblemInEveryMode(
        "TRAPEZOIDS", SeedWhere([](const MedianProblem& p) { return p.asked == kAd; }));
}

// A value as it stands in a two-cell place of the equation.
std::string Cells2(const std::string& s) {
    return s.size() < 2 ? s + " " : s;
}

// Examples worked to their end: the given values in the equation after the
// substitution, then a last line that reads "<asked> = <value>" (for xy
// "<value> = xy"), with the rows around it empty, and the solution in red.
TEST_F(TrapezoidsLesson, TheWorkedEquationEndsInTheAskedValue) {
    struct Case {
        const char* what;
        std::function<bool(const MedianProblem&)> pick;
        int pauses;
    };
    auto halfColumns = [](const MedianProblem& p, int s) {
        return NumberColumns(p.measure[size_t(s)] / 2);
    };
    const Case cases[] = {
        {"xy asked, halves of three and four columns",
         [&](const MedianProblem& p) {
             return p.asked == kXy && halfColumns(p, kBc) == 3 && halfColumns(p, kAd) == 4;
         },
         10},
        {"xy asked, one-digit halves",
         [&](const MedianProblem& p) {
             return p.asked == kXy && halfColumns(p, kBc) == 1 && halfColumns(p, kAd) == 1;
         },
         10},
        {"bc asked, a two-digit half of ad",
         [&](const MedianProblem& p) { return p.asked == kBc && halfColumns(p, kAd) == 2; }, 13},
        {"bc asked, a half of ad of four columns",
         [&](const MedianProblem& p) { return p.asked == kBc && halfColumns(p, kAd) == 4; }, 13},
        {"ad asked, a one-digit half of bc",
         [&](const MedianProblem& p) { return p.asked == kAd && halfColumns(p, kBc) == 1; }, 13},
        {"ad asked, a half of bc of four columns",
         [&](const MedianProblem& p) { return p.asked == kAd && halfColumns(p, kBc) == 4; }, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int seed = SeedWhere(c.pick);
        const MedianProblem p = geotest::PosedMedianProblem(seed).problem;
        const std::string value = NumStr(p.Asked());
        auto shown = [&](int s) { return s == p.asked ? p.Name(s) : NumStr(p.measure[size_t(s)]); };

        bool substituted = false, rearranged = p.asked == kXy, ended = false, red = false;
        const int pauses = geotest::WorkExample(
            kTitle, kUnit, kLessonRow, seed,
            [&](int pause) {
                if (pause == 4)
                    substituted =
                        geotest::PanelRows(17, 17) ==
                        geotest::PrintedRows(
                            {{17, 15, Cells2(shown(kBc)) + " + " + Cells2(shown(kAd))}}, 17, 17);
                if (pause == 8 && p.asked != kXy) {
                    // The asked half equals v - q, the known half carried
                    // whole with its minus sign; right of the fraction bar.
                    const int known = p.asked == kBc ? kAd : kBc;
                    const std::string v = NumStr(p.measure[kXy]);
                    const std::string q = NumStr(p.measure[size_t(known)] / 2);
                    const int x = 16 + 16 * 16;  // column 17
                    rearranged =
                        geotest::PanelRows(17, 20).copy(x, 0, 672 - x, 104) ==
                        geotest::PrintedRows({{18, 18, "= " + Cells2(v) + " - " + q}}, 17, 20)
                            .copy(x, 0, 672 - x, 104);
                }
            },
            [&] {
                const std::string last =
                    p.asked == kXy ? value + " = xy" : p.AskedName() + " = " + value;
                // The Given lines stay; below them only the last line.
                const int first = p.asked == kBc ? kAd : kBc, second = p.asked == kXy ? kAd : kXy;
                ended =
                    geotest::PanelRows(14, 20) ==
                    geotest::PrintedRows(
                        {{14, 1, "   " + p.Name(first) + " = " + NumStr(p.measure[size_t(first)])},
                         {15, 1,
                          "   " + p.Name(second) + " = " + NumStr(p.measure[size_t(second)])},
                         {18, 15, last}},
                        14, 20);
                const plat::Canvas& box = out::WiperBox().C();
                for (int y = 0; y < box.Height() && !red; ++y)
                    for (int x = 0; x < box.Width() && !red; ++x)
                        red = box.Pixel(x, y) == plat::kRed;
            });
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_TRUE(substituted) << "row 17 after the given values slid in";
        EXPECT_TRUE(rearranged) << "the known half moved to the right side";
        EXPECT_TRUE(ended) << "the last line of the worked equation";
        EXPECT_TRUE(red) << "the solution in red";
    }
}

}  // namespace
