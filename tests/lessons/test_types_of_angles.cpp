// Types of Angles: the two problem generators on a scripted random stream and
// on seeded streams, and the lesson run by the robot: concept screens at the
// points their figures fix, the section flow, and one problem per seed in
// every mode.
#include <gtest/gtest.h>

#include <QImage>
#include <deque>
#include <functional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lessons/common/lesson_frame.h"
#include "lessons/unit1/types_of_angles_problems.h"
#include "output/textgrid.h"
#include "output/utilities.h"
#include "output/word_wrap.h"
#include "records/saving.h"
#include "runner/answer_check.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using namespace les::types_of_angles;
using geotest::ScriptedRand;
using geotest::ScriptedShuffle;

AngleRand Rnd(ScriptedRand& s) {
    return [&s](int lo, int hi) { return s(lo, hi); };
}
AngleShuffle Shuffle(ScriptedShuffle& s) {
    return [&s](int n, int k) { return s(n, k); };
}

// Whether box text t states the true count m ("Less than 4", "5", "More than 6").
bool CountBoxTrue(const std::string& t, int m) {
    if (t.rfind("Less than ", 0) == 0) return m < std::stoi(t.substr(10));
    if (t.rfind("More than ", 0) == 0) return m > std::stoi(t.substr(10));
    return m == std::stoi(t);
}

// --- the count problem

struct CountCase {
    const char* name;
    int kind;
    std::vector<int> measures;  // twelve
    int offset;
    int matchCount;
    std::vector<std::string> boxes;  // A to E
    int correct;
};

const std::vector<int> kMixed = {89, 90, 91, 180, 1, 45, 120, 179, 2, 3, 100, 150};

const CountCase kCountCases[] = {
    // 90 and 180 count for neither kind; 89 is acute, 91 obtuse.
    {"AcuteBordersTrueCountInBoxC",
     1,
     kMixed,
     0,
     5,
     {"Less than 4", "4", "5", "6", "More than 6"},
     3},
    {"ObtuseBordersMoreThanInBoxE",
     2,
     kMixed,
     -2,
     5,
     {"Less than 2", "2", "3", "4", "More than 4"},
     5},
    {"OffsetMinusOneInBoxD", 2, kMixed, -1, 5, {"Less than 3", "3", "4", "5", "More than 5"}, 4},
    {"OffsetOneInBoxB", 1, kMixed, 1, 5, {"Less than 5", "5", "6", "7", "More than 7"}, 2},
    {"AllTwelveOffsetTwoLessThanInBoxA",
     1,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 89},
     2,
     12,
     {"Less than 13", "13", "14", "15", "More than 15"},
     1},
    // No bound on the numbers offered: they go below zero.
    {"NoneOffsetMinusTwoGoesNegative",
     2,
     {90, 180, 90, 180, 1, 89, 45, 90, 180, 10, 20, 30},
     -2,
     0,
     {"Less than -3", "-3", "-2", "-1", "More than -1"},
     5},
};

class CountProblem : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountProblem, DrawsKindMeasuresOffsetAndBoxes) {
    const CountCase& c = GetParam();
    std::vector<ScriptedRand::Draw> draws = {{1, 2, 1}, {1, 2, c.kind}};
    for (int m : c.measures) draws.push_back({1, 180, m});
    draws.push_back({-2, 2, c.offset});
    ScriptedRand rnd(draws);
    ScriptedShuffle shuffle({});

    const AngleProblem p = MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));

    EXPECT_EQ(rnd.Left(), 0u);
    EXPECT_EQ(shuffle.calls, 0);
    EXPECT_EQ(p.problemType, 1);
    EXPECT_EQ(p.angleKind, c.kind);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(p.lessonNumbers[size_t(i)], c.measures[size_t(i - 1)]);
    EXPECT_EQ(p.matchCount, c.matchCount);
    EXPECT_EQ(p.shownCount, c.matchCount + c.offset);
    EXPECT_EQ(p.correctChoice, c.correct);
    EXPECT_EQ(p.choiceMode, -3);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(p.choices[size_t(i)], c.boxes[size_t(i - 1)]) << "box " << i;
        EXPECT_EQ(CountBoxTrue(p.choices[size_t(i)], c.matchCount), i == c.correct)
            << "box " << i << " \"" << p.choices[size_t(i)] << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(TypesOfAngles, CountProblem, ::testing::ValuesIn(kCountCases),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

// --- the pair problem

TEST(TypesOfAnglesPairProblem, ComplementOfAListedAngleWithRepeatedBoxDraws) {
    // p = 3 1 4 6 2 5: letter A shows angle 3, B angle 1, ... so angle 1 (a)
    // is B, angle 2 (90 - a) is E, angle 3 is A, angle 4 is C, 5 F, 6 D.
    ScriptedShuffle shuffle({{6, 6, {3, 1, 4, 6, 2, 5}}});
    ScriptedRand rnd({{1, 2, 2},
                      {1, 89, 30},
                      {1, 89, 20},
                      {1, 2, 1},  // complement
                      {1, 6, 1},  // of angle 1, a = 30
                      // box A: the asked angle is drawn again, then angle 4
                      {1, 6, 1},
                      {1, 6, 4},
                      // box B: angle 4 again (taken), then angle 2, the answer
                      {1, 6, 4},
                      {1, 6, 2},
                      {1, 6, 6},
                      {1, 6, 3}});
    const AngleProblem p = MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));

    EXPECT_EQ(rnd.Left(), 0u);
    EXPECT_EQ(p.problemType, 2);
    EXPECT_EQ((std::vector<double>(p.lessonNumbers.begin() + 1, p.lessonNumbers.begin() + 7)),
              (std::vector<double>{30, 60, 150, 20, 70, 160}));
    const std::vector<double> inverse(p.order.begin() + 7, p.order.begin() + 13);
    EXPECT_EQ(inverse, (std::vector<double>{2, 5, 1, 3, 6, 4}));
    const std::vector<double> copy(p.order.begin() + 13, p.order.begin() + 19);
    EXPECT_EQ(copy, (std::vector<double>{3, 1, 4, 6, 2, 5}));
    EXPECT_EQ(p.pairKind, 1);
    EXPECT_EQ(p.askedIndex, 1);
    EXPECT_EQ(p.answerIndex, 2);
    EXPECT_EQ(PairLetter(p, p.askedIndex), 'B');
    EXPECT_EQ(PairWordStart(p), "com");
    EXPECT_EQ(p.choices[1],
              "\xD9"
              "C");
    EXPECT_EQ(p.choices[2],
              "\xD9"
              "E");
    EXPECT_EQ(p.choices[3],
              "\xD9"
              "D");
    EXPECT_EQ(p.choices[4],
              "\xD9"
              "A");
    EXPECT_EQ(p.correctChoice, 2);
    EXPECT_EQ(p.choiceMode, -2);
}

TEST(TypesOfAnglesPairProblem, MeasuresThatWouldRepeatAreDrawnAgain) {
    // a = b, a = 45, b = 45 and a + b = 90 each make two of the six equal.
    ScriptedShuffle shuffle({{6, 6, {1, 2, 3, 4, 5, 6}}});
    ScriptedRand rnd({{1, 2, 2},
                      {1, 89, 40},
                      {1, 89, 40},
                      {1, 89, 45},
                      {1, 89, 10},
                      {1, 89, 10},
                      {1, 89, 45},
                      {1, 89, 30},
                      {1, 89, 60},
                      {1, 89, 31},
                      {1, 89, 60},
                      {1, 2, 2},  // supplement
                      {1, 6, 6},  // of 180 - b = 120: angle 4 (b = 60)
                      {1, 6, 4},
                      {1, 6, 1},
                      {1, 6, 2},
                      {1, 6, 3}});
    const AngleProblem p = MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));

    EXPECT_EQ(rnd.Left(), 0u);
    EXPECT_EQ((std::vector<double>(p.lessonNumbers.begin() + 1, p.lessonNumbers.begin() + 7)),
              (std::vector<double>{31, 59, 149, 60, 30, 120}));
    EXPECT_EQ(p.answerIndex, 4);
    EXPECT_EQ(PairWordStart(p), "sup");
    EXPECT_EQ(p.choices[1],
              "\xD9"
              "D");
    EXPECT_EQ(p.correctChoice, 1);
}

TEST(TypesOfAnglesPairProblem, AnAngleWithoutAnAnswerAmongTheSixIsDrawnAgainFromTheShuffle) {
    // 180 - a has no complement: the four boxes are drawn, none is right, and
    // the whole problem starts again with a new shuffle.
    ScriptedShuffle shuffle({{6, 6, {1, 2, 3, 4, 5, 6}}, {6, 6, {6, 5, 4, 3, 2, 1}}});
    ScriptedRand rnd({{1, 2, 2},
                      {1, 89, 30},
                      {1, 89, 20},
                      {1, 2, 1},
                      {1, 6, 3},
                      {1, 6, 1},
                      {1, 6, 2},
                      {1, 6, 4},
                      {1, 6, 5},
                      // again
                      {1, 89, 10},
                      {1, 89, 70},
                      {1, 2, 1},
                      {1, 6, 5},  // 90 - b = 20, complement b = 70: angle 4
                      {1, 6, 1},
                      {1, 6, 4},
                      {1, 6, 6},
                      {1, 6, 2}});
    const AngleProblem p = MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));

    EXPECT_EQ(rnd.Left(), 0u);
    EXPECT_EQ(shuffle.calls, 2);
    EXPECT_EQ(p.askedIndex, 5);
    EXPECT_EQ(p.answerIndex, 4);
    EXPECT_EQ(PairLetter(p, 5), 'B');  // reversed order: angle j under letter 7 - j
    EXPECT_EQ(p.choices[2],
              "\xD9"
              "C");
    EXPECT_EQ(p.correctChoice, 2);
}

// The answer of each asked angle, as the Part's table gives it (0: none of
// the six). The first box is drawn on the expected answer, so that a wrong
// answer index shows as a wrong box; without an answer the problem starts
// again.
struct AnswerCase {
    int pairKind;
    int asked;
    int answer;
};
const AnswerCase kAnswerCases[] = {
    {1, 1, 2}, {1, 2, 1}, {1, 3, 0}, {1, 4, 5}, {1, 5, 4}, {1, 6, 0},
    {2, 1, 3}, {2, 2, 0}, {2, 3, 1}, {2, 4, 6}, {2, 5, 0}, {2, 6, 4},
};

TEST(TypesOfAnglesPairProblem, TheAnswerOfEachAskedAngle) {
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE("pairKind " + std::to_string(c.pairKind) + ", asked " +
                     std::to_string(c.asked));
        std::vector<ScriptedRand::Draw> draws = {
            {1, 2, 2}, {1, 89, 30}, {1, 89, 20}, {1, 2, c.pairKind}, {1, 6, c.asked}};
        std::vector<int> boxAngles;
        if (c.answer != 0) boxAngles.push_back(c.answer);
        for (int j = 1; j <= 6 && boxAngles.size() < 4; ++j)
            if (j != c.asked && j != c.answer) boxAngles.push_back(j);
        for (int j : boxAngles) draws.push_back({1, 6, j});
        if (c.answer == 0) {
            // Again, as the complement of a with its answer in box B.
            for (ScriptedRand::Draw d : std::vector<ScriptedRand::Draw>{{1, 89, 30},
                                                                        {1, 89, 20},
                                                                        {1, 2, 1},
                                                                        {1, 6, 1},
                                                                        {1, 6, 3},
                                                                        {1, 6, 2},
                                                                        {1, 6, 4},
                                                                        {1, 6, 5}})
                draws.push_back(d);
        }
        ScriptedRand rnd(draws);
        ScriptedShuffle shuffle({{6, 6, {1, 2, 3, 4, 5, 6}}, {6, 6, {1, 2, 3, 4, 5, 6}}});
        const AngleProblem p = MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));
        EXPECT_EQ(rnd.Left(), 0u);
        EXPECT_EQ(shuffle.calls, c.answer == 0 ? 2 : 1);
        EXPECT_EQ(p.answerIndex, c.answer == 0 ? 2 : c.answer);
        EXPECT_EQ(p.correctChoice, c.answer == 0 ? 2 : 1);
    }
}

// --- on seeded streams

// The problem of a seed as the lesson draws it: Rand and the frame's shuffle
// on the generator restarted from the seed.
AngleProblem ProblemOfSeed(int seed) {
    SeedRandom(seed);
    return MakeAngleProblem([](int lo, int hi) { return int(Rand(lo, hi)); }, les::ShuffleOrder);
}

TEST(TypesOfAnglesSeeds, EveryProblemHasExactlyOneTrueBoxAndDistinctLetters) {
    std::set<std::pair<int, int>> pairQuestions;  // (pairKind, askedIndex)
    int counts = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const AngleProblem p = ProblemOfSeed(seed);
        if (p.problemType == 1) {
            ++counts;
            for (int i = 1; i <= 5; ++i)
                ASSERT_EQ(CountBoxTrue(p.choices[size_t(i)], p.matchCount), i == p.correctChoice);
            continue;
        }
        const auto& m = p.lessonNumbers;
        const double a = m[1], b = m[4];
        ASSERT_TRUE(a != b && a != 45 && b != 45 && a + b != 90);
        // The answer is the one angle whose measure completes the asked one.
        const double total = p.pairKind == 1 ? 90 : 180;
        int answer = 0;
        for (int j = 1; j <= 6; ++j)
            if (j != p.askedIndex && m[size_t(j)] + m[size_t(p.askedIndex)] == total) {
                ASSERT_EQ(answer, 0);
                answer = j;
            }
        ASSERT_NE(answer, 0);
        ASSERT_EQ(p.answerIndex, answer);
        ASSERT_GE(p.correctChoice, 1);
        ASSERT_LE(p.correctChoice, 4);
        ASSERT_EQ(p.choices[size_t(p.correctChoice)], std::string("\xD9") + PairLetter(p, answer));
        std::set<std::string> letters;
        for (int i = 1; i <= 4; ++i) letters.insert(p.choices[size_t(i)]);
        ASSERT_EQ(letters.size(), 4u);
        ASSERT_EQ(letters.count(std::string("\xD9") + PairLetter(p, p.askedIndex)), 0u);
        pairQuestions.insert({p.pairKind, p.askedIndex});
    }
    EXPECT_GT(counts, 1000);
    // Only the eight angles that have an answer among the six are asked.
    EXPECT_EQ(pairQuestions, (std::set<std::pair<int, int>>{
                                 {1, 1}, {1, 2}, {1, 4}, {1, 5}, {2, 1}, {2, 3}, {2, 4}, {2, 6}}));
}

// --- the lesson

using geotest::LessonRobot;

class TypesOfAnglesLesson : public geotest::LessonTest {
  protected:
    // The lesson from the menu (unit 1, row 4).
    void Run(LessonRobot& robot) { robot.Run("Types of Angles", 1, 4); }
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen("Types of Angles", 1, 4, screen, pause, check);
    }
};

using geotest::BoxAt;
using geotest::BoxPixelNear;
using geotest::CellBlank;
using geotest::CellHas;

constexpr plat::Color kYellow = 0x00FFFF;

TEST_F(TypesOfAnglesLesson, Screen1IntroducesTheLessonAtRow3) {
    AtPause(1, 1, [](frmPR& w) {
        EXPECT_TRUE(CellHas(w, 3, 1, plat::kWhite));  // "In this lesson ..."
        EXPECT_TRUE(CellBlank(w, 5, 1));
    });
}

TEST_F(TypesOfAnglesLesson, Screen2ThreeFiguresYellowNoteAndRedArrow) {
    AtPause(2, 4, [](frmPR& w) {
        plat::PictureBox& acute = *w.picTrigFunctions[1];
        plat::PictureBox& right = *w.picTrigFunctions[3];
        EXPECT_EQ(BoxAt(w, acute), QRect(64, 42, 144, 125));  // row 3.5 rounds to even
        EXPECT_EQ(BoxAt(w, *w.picTrigFunctions[2]), QRect(64, 218, 144, 125));
        EXPECT_EQ(BoxAt(w, right), QRect(64, 392, 144, 125));
        EXPECT_TRUE(BoxPixelNear(acute, 2, 0, plat::kBlack));
        EXPECT_TRUE(BoxPixelNear(right, 0.5, -0.25, plat::kBlack));  // the right-angle sign
        EXPECT_TRUE(BoxPixelNear(right, 1.1, 1.25, plat::kRed));     // the arrow
        EXPECT_EQ(right.C().ForeColor(), plat::kBlack);
        EXPECT_EQ(right.C().DrawWidth(), 1);  // as the box was before the figure
        // The note in yellow inside its yellow frame; the text before it white.
        EXPECT_TRUE(CellHas(w, 21, 16, kYellow));
        EXPECT_FALSE(CellHas(w, 21, 16, plat::kWhite));
        EXPECT_TRUE(CellHas(w, 18, 16, plat::kWhite));
        EXPECT_EQ(w.pnlLesson->C().Pixel(240, 520), kYellow);  // the frame's left side
        EXPECT_EQ(w.pnlLesson->C().Pixel(655, 520), kYellow);  // its right side
    });
}

TEST_F(TypesOfAnglesLesson, Screen3LinesUpTheMInColumn27) {
    AtPause(3, 4, [](frmPR& w) {
        for (int row : {6, 8, 10}) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_TRUE(CellHas(w, row, 27, plat::kWhite));
            EXPECT_TRUE(CellBlank(w, row, 26));
            EXPECT_TRUE(CellHas(w, row, 5, plat::kWhite));  // four blanks before the name
            EXPECT_TRUE(CellBlank(w, row, 4));
        }
    });
}

TEST_F(TypesOfAnglesLesson, Screen4WipesTheTextAndRedrawsTheFigureInOneBox) {
    AtPause(4, 3, [](frmPR& w) {
        // Rows 6 and 7 moved up over the first sentence; the definition below.
        EXPECT_TRUE(CellHas(w, 3, 1, plat::kWhite));
        EXPECT_TRUE(CellHas(w, 4, 4, plat::kCyan));  // "is ADJACENT angles."
        EXPECT_FALSE(plat::IsVisible(w.picTrigFunctions[1]));
    });
    AtPause(4, 6, [](frmPR& w) {
        plat::PictureBox& box = *w.picTrigFunctions[1];
        EXPECT_EQ(BoxAt(w, box), QRect(240, 380, 192, 175));
        EXPECT_TRUE(BoxPixelNear(box, 2, -0.25, plat::kBlack));   // the fourth ray
        EXPECT_FALSE(BoxPixelNear(box, 2, 1.875, plat::kBlack));  // the second figure's ray is gone
        EXPECT_TRUE(CellHas(w, 12, 1, plat::kCyan));              // "NOT adjacent", row 12
        EXPECT_TRUE(CellBlank(w, 16, 1));
        EXPECT_EQ(box.C().Font().size, 15);  // the box's own font, as first loaded
    });
}

TEST_F(TypesOfAnglesLesson, Screen5TwoFiguresWithRedCaptions) {
    AtPause(5, 3, [](frmPR& w) {
        plat::PictureBox& left = *w.picTrigFunctions[1];
        plat::PictureBox& right = *w.picTrigFunctions[2];
        EXPECT_EQ(BoxAt(w, left), QRect(64, 230, 224, 300));
        EXPECT_EQ(BoxAt(w, right), QRect(368, 230, 224, 300));
        EXPECT_TRUE(plat::IsVisible(&left));
        EXPECT_TRUE(BoxPixelNear(left, 2.5, 0, plat::kBlack));
        EXPECT_TRUE(BoxPixelNear(right, 2.5, 4, plat::kBlack));
        EXPECT_TRUE(geotest::BoxHasColorInRows(right, 13.5, 11.5, plat::kRed));
        EXPECT_EQ(right.C().ForeColor(), plat::kBlack);
        EXPECT_EQ(right.C().Font().size, 12);
        EXPECT_EQ(right.C().GetFillStyle(), plat::FillStyle::Transparent);
    });
}

TEST_F(TypesOfAnglesLesson, Screen6ObtuseVertexBelowTheAxis) {
    AtPause(6, 3, [](frmPR& w) {
        plat::PictureBox& left = *w.picTrigFunctions[1];
        EXPECT_EQ(BoxAt(w, left), QRect(64, 205, 224, 300));
        EXPECT_TRUE(BoxPixelNear(left, 3, -2, plat::kBlack));
        EXPECT_TRUE(BoxPixelNear(*w.picTrigFunctions[2], 3, 4.2, plat::kBlack));
        EXPECT_TRUE(geotest::BoxHasColorInRows(left, 13.5, 11.5, plat::kRed));
    });
}

TEST_F(TypesOfAnglesLesson, Screen7TwoCrossingLines) {
    AtPause(7, 2, [](frmPR& w) {
        plat::PictureBox& box = *w.picTrigFunctions[1];
        EXPECT_EQ(BoxAt(w, box), QRect(144, 280, 384, 250));
        EXPECT_TRUE(BoxPixelNear(box, 0, 0, plat::kBlack));
        EXPECT_TRUE(CellHas(w, 7, 1, plat::kWhite));  // the three lines from row 7
    });
}

TEST_F(TypesOfAnglesLesson, Screen8EndsWithTheExamplesAtRow22) {
    AtPause(8, 3, [](frmPR& w) {
        EXPECT_EQ(BoxAt(w, *w.picTrigFunctions[1]), QRect(144, 255, 384, 225));
        EXPECT_TRUE(BoxPixelNear(*w.picTrigFunctions[1], 4, 0, plat::kBlack));
        EXPECT_TRUE(CellHas(w, 22, 1, plat::kWhite));  // "Now let's look at some examples."
        // The long text runs to column 40, unlike the rest of the lesson.
        EXPECT_TRUE(CellHas(w, 4, 39, plat::kWhite));
    });
}

TEST_F(TypesOfAnglesLesson, Screen4AfterScreensFiveToEightPrintsItsLabelsAt12Points) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(5); });
    robot.SetPolicy([](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        if (gLessonMode == 4) {  // the examples: back to screen 4
            r.ClickSection(1);
            return true;
        }
        if (gScreen == 1) {
            r.ClickScreenSquare(4);
            return true;
        }
        if (gScreen == 4 && plat::IsVisible(r.Window().picTrigFunctions[1])) {
            EXPECT_EQ(r.Window().picTrigFunctions[1]->C().Font().size, 12);
            r.ClickNav(3);
            return true;
        }
        r.ClickContinue();
        return true;
    });
    Run(robot);
    EXPECT_TRUE(robot.Menu().shown);
}

TEST_F(TypesOfAnglesLesson, ContinueAfterTheLastScreenStartsANewExample) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(8); });
    for (int i = 0; i < 3; ++i) robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gSection, 2);
        EXPECT_EQ(gLessonMode, 4);
        EXPECT_EQ(r.ScreensSeen(), (std::set<int>{1, 8}));
        r.ClickNav(3);
    });
    Run(robot);
}

// Example, another example, practice, its explanation, a new problem, the
// lesson test, a review with its explanation, back to the concept screens.
TEST_F(TypesOfAnglesLesson, SectionFlowFromExamplesThroughTheLessonTest) {
    std::vector<int> modes;
    std::vector<int> seeds;
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(2); });
    robot.Then("Pause", [&](LessonRobot& r) {
        modes.push_back(gLessonMode);
        seeds.push_back(gProblemSeed);
        r.AnswerNext(plat::kYes);
        r.ClickNav(5);  // END EXAMPLE
    });
    robot.Then("Pause", [&](LessonRobot& r) {
        modes.push_back(gLessonMode);
        seeds.push_back(gProblemSeed);
        r.AnswerNext(plat::kNo);
        r.ClickNav(5);
    });
    robot.Then("Answer", [&](LessonRobot& r) {
        modes.push_back(gLessonMode);
        seeds.push_back(gProblemSeed);
        r.ClickAnswer(1);
    });
    robot.Then("Pause", [&](LessonRobot& r) {
        modes.push_back(gLessonMode);
        seeds.push_back(gProblemSeed);
        r.ClickNav(6);  // END EXPLANATION
    });
    robot.Then("Answer", [&](LessonRobot& r) {
        modes.push_back(gLessonMode);
        seeds.push_back(gProblemSeed);
        r.ClickSection(4);
    });
    for (int i = 1; i <= 5; ++i)
        robot.Then("Answer", [&, i](LessonRobot& r) {
            modes.push_back(gLessonMode);
            seeds.push_back(gLessonTestSeeds[size_t(i)]);
            r.ClickAnswer(i);
        });
    robot.Then("Pause", [&](LessonRobot& r) {
        modes.push_back(gLessonMode);
        EXPECT_EQ(geotest::modals().shown,
                  (std::vector<std::string>{"frmCorrect", "frmCorrect", "frmLessonTestResults",
                                            "frmTestProbReview"}));
        r.ClickNav(7);  // END of the test explanation
    });
    robot.Then("Pause", [&](LessonRobot& r) {
        modes.push_back(gLessonMode);
        r.ClickNav(3);
    });
    geotest::OnModalInTurn("frmCorrect", {geotest::Pressing("cmdOption(2)"),    // explanation
                                          geotest::Pressing("cmdOption(1)")});  // a new problem
    geotest::OnModalInTurn("frmLessonTestResults",
                           {geotest::Pressing("cmdReview(1)"), geotest::Pressing("cmdContinue")});
    geotest::OnModalInTurn("frmTestProbReview", {geotest::Pressing("cmdExplanation")});
    Run(robot);

    EXPECT_EQ(modes, (std::vector<int>{4, 4, 2, 3, 2, 6, 6, 6, 6, 6, 8, 9}));
    EXPECT_NE(seeds[0], seeds[1]);  // another example is a new one
    EXPECT_EQ(seeds[3], seeds[2]);  // the explanation of the problem answered
    EXPECT_NE(seeds[4], seeds[3]);
    EXPECT_EQ(geotest::dialogs().shown.size(), 2u);
    EXPECT_EQ(gSessionRecords.size(), 2u);  // the practice and the lesson test
}

// --- one problem per seed, whatever the mode

// What a run shows of its problem: the panel below the banner, the answer
// boxes and the running count, at the question (or the review window), or
// at every pause of an explanation.
struct Shown {
    QImage panel;
    std::vector<QImage> boxes;
    std::string count;
    bool operator==(const Shown& o) const {
        return panel == o.panel && boxes == o.boxes && count == o.count;
    }
};

Shown Capture(frmPR& w) {
    Shown s;
    const QImage& img = w.pnlLesson->C().Image();
    s.panel = img.copy(0, 50, img.width(), img.height() - 50);
    for (int i = 1; i <= 5; ++i)
        if (plat::IsVisible(w.picAnswer[size_t(i)]))
            s.boxes.push_back(w.picAnswer[size_t(i)]->C().Image());
    if (plat::IsVisible(w.picNotes[2])) s.count = w.lblNotes[2]->Caption();
    return s;
}

class TypesOfAnglesModes : public TypesOfAnglesLesson {
  protected:
    // One call of the lesson in the state that `setup` leaves, as the
    // dispatcher makes it; the robot captures and moves on.
    std::vector<Shown> RunOnce(const std::function<void()>& setup) {
        geotest::ResetProgramState();
        cat::ResetCatalogue();
        InitPackageData();
        les::RegisterLessons();
        gAnimSpeed = 3;
        gAnimDelayUnit = 0;
        std::vector<Shown> shown;
        runMode_ = 0;
        LessonRobot robot;
        robot.SetPolicy([this, &shown](LessonRobot& r, const std::string& kind) {
            if (shown.empty()) runMode_ = gLessonMode;
            shown.push_back(Capture(r.Window()));
            if (kind == "Answer") {
                r.PressEsc();
                return true;
            }
            r.ClickContinue();
            return true;
        });
        geotest::OnModal("frmTestProbReview", [this, &shown](plat::Form& f) {
            if (shown.empty()) runMode_ = gLessonMode;
            shown.push_back(Capture(*run::LoadedLessonWindow()));
            geotest::Press(f, "cmdContinue");
        });
        geotest::OnModal("frmLessonTestResults",
                         [](plat::Form& f) { geotest::Press(f, "cmdContinue"); });
        geotest::OnModal("frmCorrect", [](plat::Form& f) { geotest::Press(f, "cmdOption(4)"); });
        LoadedWindow();
        setup();
        run::Dispatch("TYPES OF ANGLES");
        return shown;
    }

    int runMode_ = 0;  // the lesson mode at the run's first capture

    static void Practice(int seed, int repeatOrExplain) {
        gSection = 3;
        gProblemSeed = seed;
        (repeatOrExplain == 1 ? gRepeatPractice : gExplainPractice) = 1;
    }
    static void LessonTest(int seed, int reviewNum, int explain) {
        gSection = 4;
        gLessonTestActive = 1;
        gLessonTestProbNum = reviewNum > 0 ? 6 : 1;
        gLessonTestReviewNum = reviewNum;
        gLessonTestReviewExplain = explain;
        gLessonTestSeeds[1] = seed;
        gLessonTestAnswers[1] = {"", "A", "B"};
    }
    static void UnitTest(int seed, int reviewNum, int explain) {
        gSection = 5;
        gChapterTestActive = 1;
        gChapterTestProbNum = 1;
        gChapterTestReviewNum = reviewNum;
        gChapterTestReviewExplain = explain;
        gChapterTestItems[1] = {"", "TYPES OF ANGLES", std::to_string(seed), "A", "B", "", "1"};
    }

    // The first seed whose problem is of that type.
    static int SeedOfType(int type) {
        for (int seed = 0;; ++seed)
            if (ProblemOfSeed(seed).problemType == type) return seed;
    }

    // A line of lesson text at (row, col), printed by isPrint or WordWrap38.
    struct Line {
        int row;
        double col;
        std::string text;
        bool wrap;
    };

    // Rows `from` to `to` of a captured panel (which starts at y = 50).
    static QImage Rows(const QImage& captured, int from, int to) {
        const int top = 5 + 25 * (from - 2);
        return captured.copy(0, top - 50, captured.width(), 25 * (to - from + 1) + 4);
    }

    // The same rows of a clear panel with `lines` printed on it.
    static QImage Printed(const std::vector<Line>& lines, int from, int to) {
        frmPR& w = *run::LoadedLessonWindow();
        w.pnlLesson->C().Cls();
        for (const Line& l : lines) {
            Locate(l.row, l.col);
            if (l.wrap)
                WordWrap38(l.text);
            else
                isPrint(l.text);
        }
        return Rows(Capture(w).panel, from, to);
    }

    // The list and the question of the generator's problem, as the Part
    // words and places them.
    static std::vector<Line> ProblemLines(const AngleProblem& p) {
        std::vector<Line> lines;
        const auto& m = p.lessonNumbers;
        if (p.problemType == 1) {
            for (int i = 1; i <= 12; ++i)
                lines.push_back(
                    {(i - 1) / 4 + 4, double(10 * ((i - 1) % 4 + 1) - 8),
                     "m\xD9" + std::string(1, char(64 + i)) + "=" + NumStr(m[size_t(i)]) + "\xD8",
                     false});
            lines.push_back({8, 1,
                             std::string("How many of the above angles are ") +
                                 (p.angleKind == 1 ? "acute" : "obtuse") + "?",
                             true});
            return lines;
        }
        for (int letter = 1; letter <= 6; ++letter)
            lines.push_back({3 + letter, 3,
                             "\xD9" + std::string(1, char(64 + letter)) + " = " +
                                 NumStr(m[size_t(p.order[size_t(letter)])]) + "\xD8",
                             true});
        lines.push_back({11, 1,
                         "Which angle is the " + PairWordStart(p) + "plement of \xD9" +
                             PairLetter(p, p.askedIndex) + "?",
                         true});
        return lines;
    }

    // The last line of the explanation: the count, or the answer's measure.
    static Line ConclusionLine(const AngleProblem& p) {
        if (p.problemType == 1)
            return {13, 1,
                    "We find that there are " + NumStr(p.matchCount) + " " +
                        (p.angleKind == 1 ? "acute" : "obtuse") + " angles.",
                    false};
        const double total = p.pairKind == 1 ? 90 : 180;
        return {14, 1,
                std::string(10, ' ') +
                    "m\xD9X = " + NumStr(total - p.lessonNumbers[size_t(p.askedIndex)]) + "\xD8",
                false};
    }

    void ExpectOneProblemInEveryMode(int seed) {
        const AngleProblem p = ProblemOfSeed(seed);
        const std::vector<Shown> practice = RunOnce([&] { Practice(seed, 1); });
        ASSERT_EQ(runMode_, 1);
        ASSERT_EQ(practice.size(), 1u);
        EXPECT_EQ(practice[0].boxes.size(), 5u);
        EXPECT_TRUE(Rows(practice[0].panel, 4, 11) == Printed(ProblemLines(p), 4, 11))
            << "the problem screen differs from the generator's problem";
        const std::vector<std::pair<int, std::function<void()>>> problemModes = {
            {6, [&] { LessonTest(seed, 0, 0); }},
            {7, [&] { LessonTest(seed, 1, 0); }},
            {10, [&] { UnitTest(seed, 0, 0); }},
            {11, [&] { UnitTest(seed, 1, 0); }},
        };
        for (const auto& [mode, setup] : problemModes) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            const std::vector<Shown> shown = RunOnce(setup);
            EXPECT_EQ(runMode_, mode);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown[0] == practice[0]);
        }

        const std::vector<Shown> explanation = RunOnce([&] { Practice(seed, 3); });
        ASSERT_EQ(runMode_, 3);
        EXPECT_GE(explanation.size(), 4u);
        const std::vector<std::pair<int, std::function<void()>>> explanationModes = {
            {4,
             [&] {
                 gSection = 2;
                 gRepeatExample = 1;
                 gProblemSeed = seed;
             }},
            {8, [&] { LessonTest(seed, 1, 1); }},
            {12, [&] { UnitTest(seed, 1, 1); }},
        };
        for (const auto& [mode, setup] : explanationModes) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            const std::vector<Shown> shown = RunOnce(setup);
            EXPECT_EQ(runMode_, mode);
            EXPECT_TRUE(shown == explanation);
        }

        const Line last = ConclusionLine(p);
        EXPECT_TRUE(Rows(explanation.back().panel, last.row, last.row) ==
                    Printed({last}, last.row, last.row))
            << "the explanation ends with another answer than the generator's";

        // The unit-test item records the generator's right letter.
        RunOnceAnswering(seed, p.correctChoice);
        EXPECT_EQ(gChapterTestItems[1][3], run::AnswerLetter(p.correctChoice));
        EXPECT_EQ(gChapterTestItems[1][4], run::AnswerLetter(p.correctChoice));
    }

    void RunOnceAnswering(int seed, int box) {
        geotest::ResetProgramState();
        les::RegisterLessons();
        gAnimSpeed = 3;
        gAnimDelayUnit = 0;
        LessonRobot robot;
        robot.Then("Answer", [box](LessonRobot& r) { r.ClickAnswer(box); });
        LoadedWindow();
        UnitTest(seed, 0, 0);
        gChapterTestItems[1][3] = gChapterTestItems[1][4] = "";
        run::Dispatch("TYPES OF ANGLES");
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gChapterTestProbNum, 2);
    }
};

TEST_F(TypesOfAnglesModes, TheCountProblemOfASeedIsOneProblemInEveryMode) {
    ExpectOneProblemInEveryMode(SeedOfType(1));
}

TEST_F(TypesOfAnglesModes, ThePairProblemOfASeedIsOneProblemInEveryMode) {
    ExpectOneProblemInEveryMode(SeedOfType(2));
}

}  // namespace
