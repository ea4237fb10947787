// Areas of Special Polygons: the cut of its numbers, the nine problem types on
// scripted streams with their givens and explanations, the problem over many
// seeds, and the lesson run by the robot: the menu of six boxes, the concept
// screens at points their figures fix, and one problem per seed in every
// mode.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "output/boxed_word_wrap.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/wiper_box.h"
#include "output/word_wrap.h"
#include "runner/answer_text.h"
#include "runner/frm_correct.h"
#include "tests/lessons/unit7_problems.h"

namespace {

using namespace les::areas_of_polygons;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

constexpr int kUnit = 7, kLessonRow = 1;
const std::string kTitle = "Areas of Special Polygons";
const std::string HB = out::kHardBlank;

// --- the numbers

TEST(FormatDimension, TwoDecimalsCutNotRounded) {
    const std::pair<double, const char*> cases[] = {
        {6, "6.00"},
        {6.3, "6.30"},
        {6.3 * 4.5, "28.35"},      // stored as 28.349999...
        {6.3 * 4.5 / 2, "14.17"},  // 14.175 cut, not rounded up
        {6.0 * 4.3, "25.80"},      // 25.799999...
        {0.5 * 1.5 * 4.3, "3.22"},
        {14.175 * 14.175, "200.93"},
        {1.5, "1.50"},
        {342.25, "342.25"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(FormatDimension(x), text) << x;
}

// --- the nine problem types, drawn step by step

// The three draws of a measure: its tenths digit (0, or 3 to 8), whether it
// is kept, and its whole part, of which `lowest` is the smallest.
std::vector<double> MeasureDraws(double value, int lowest) {
    const int whole = int(value);
    const int tenths = int(std::lround((value - whole) * 10));
    if (tenths == 0) return {0.99, 0.4, Pick(whole - lowest + 1, 3)};  // 0.4 is not above 0.4
    return {(tenths - 3 + 0.5) / 6, 0.9, Pick(whole - lowest + 1, 3)};
}

// The draw that makes ce's whole number n (15 to 29).
constexpr double CeDraw(int n) {
    return (n - 15 + 0.5) / 15;
}

constexpr double kNotNone = 0.5, kNone = 0.19;

struct AreaCase {
    const char* what;
    int shape, asked;
    double base, height;
    std::vector<double> after;  // the draws after the measures
    std::array<std::string, 6> choices;
    int correctChoice;
    std::vector<TextLine> givens;
    std::vector<std::string> explanation;
};

TextLine W(std::string text) {
    return {TextLine::kWrapped, std::move(text)};
}
const TextLine kEmpty{};

const std::string ab = out::kBarA + out::kBarB, bc = out::kBarB + out::kBarC,
                  ac = out::kBarA + out::kBarC, cd = out::kBarC + out::kBarD,
                  be = out::kBarB + out::kBarE;
const std::string kParallelogramLine =
    out::kParallelogram + "abcd, base " + cd + ", altitude " + be + ",";
const std::string kTriangleLine = out::kTriangle + "abc, base " + ab + ", altitude " + cd + ",";
const std::string kTriangleFirst =
    "A " + out::kTriangle + "'s area is " + out::kOneHalf + "(height" + out::kDot + "base).";
const std::string kRectangleFirst =
    "To find a rectangle's area, multiply the length and the width.";
const std::string kParallelogramFirst =
    "A " + out::kParallelogram + "'s area equals base times height.";
const std::string kTimes = out::kMultiplication;

const AreaCase kAreaCases[] = {
    {"rectangle 8.0 by 6.0, area asked: the diagonal 10 without decimals",
     kRectangleShape,
     kArea,
     8.0,
     6.0,
     {kNotNone},
     {"", "48.00", "80.00", "60.00", "24.00", "30.00"},
     1,
     {W(ab + HB + "=" + HB + "8.00, " + bc + HB + "=" + HB + "6.00, " + ac + HB + "=" + HB + "10."),
      kEmpty, W("What is the area of " + out::kSquare + "abcd?")},
     {kRectangleFirst, "", "8.00 " + kTimes + " 6.00" + HB + "=" + HB + "48.00."}},
    {"rectangle 6.5 by 4.0, base asked: the diagonal of the printed sides",
     kRectangleShape,
     kBase,
     6.5,
     4.0,
     {kNotNone},
     {"", "6.50", "49.40", "30.40", "13.00", "15.20"},
     1,
     {W("Area " + out::kSquare + "abcd =" + HB + "26.00, bc" + HB + "=" + HB + "4.00, ac" + HB +
        "=" + HB + "7.63.  "),
      kEmpty, W("What is the length of ab?")},
     {kRectangleFirst, "",
      "To find length, we divide area by width.  26.00/4.00" + HB + "=" + HB + "6.50."}},
    {"rectangle 7.3 by 5.8, height asked",
     kRectangleShape,
     kHeight,
     7.3,
     5.8,
     {kNotNone},
     {"", "5.80", "67.89", "53.94", "21.17", "26.97"},
     1,
     {W("Area " + out::kSquare + "abcd =" + HB + "42.34, ab" + HB + "=" + HB + "7.30, ac" + HB +
        "=" + HB + "9.32.  "),
      kEmpty, W("What is the length of bc?")},
     {kRectangleFirst, "",
      "To find width, we divide area by length.  42.34/7.30" + HB + "=" + HB + "5.80."}},
    {"parallelogram h 4.0, ce 2.00: b times ce equals A/2, so all four wrong values are drawn "
     "again, twice",
     kParallelogramShape,
     kArea,
     7.0,
     4.0,
     {CeDraw(20),
      // 14, 8, 14, 4 -> 19, 13, 12, 12: box 4 and 5 alike again
      0.5, 0.5, 0.25, 0.9,
      // -> 24, 18, 17, 7
      0.5, 0.5, 0.5, 0.1, kNotNone},
     {"", "28.00", "24.00", "18.00", "17.00", "7.00"},
     1,
     {W(kParallelogramLine),
      W("be = 4.00, cd" + HB + "=" + HB + "7.00, ce" + HB + "=" + HB + "2.00."), kEmpty,
      W("Find the area of the parallelogram.")},
     {kParallelogramFirst, "", "7.00 " + kTimes + " 4.00" + HB + "=" + HB + "28.00."}},
    {"parallelogram 8.8 by 6.8, base asked: ce at its largest",
     kParallelogramShape,
     kBase,
     8.8,
     6.8,
     {CeDraw(29), kNotNone},
     {"", "8.80", "25.52", "19.72", "29.92", "9.86"},
     1,
     {W(kParallelogramLine),
      W("Area " + out::kParallelogram + "abcd = 59.84, be" + HB + "=" + HB + "6.80, ce" + HB + "=" +
        HB + "2.90."),
      kEmpty, W("Find the length of the base.")},
     {kParallelogramFirst, "", "To find the base we need to divide the area by the height.", "",
      "59.84/6.80" + HB + "=" + HB + "8.80."}},
    {"parallelogram 6.0 by 4.3, height asked: ce at its smallest, a wrong value cut",
     kParallelogramShape,
     kHeight,
     6.0,
     4.3,
     {CeDraw(15), kNotNone},
     {"", "4.30", "9.00", "6.45", "12.90", "3.22"},
     1,
     {W(kParallelogramLine),
      W("Area " + out::kParallelogram + "abcd = 25.80, cd" + HB + "=" + HB + "6.00, ce" + HB + "=" +
        HB + "1.50."),
      kEmpty, W("Find the length of the altitude.")},
     {kParallelogramFirst, "", "To find the height we need to divide the area by the base.", "",
      "25.80/6.00" + HB + "=" + HB + "4.30."}},
    {"triangle 6.3 by 4.5, base asked: the area 14.175 shows as 14.17",
     kTriangleShape,
     kBase,
     6.3,
     4.5,
     {kNotNone},
     {"", "6.30", "7.08", "28.35", "20.25", "200.93"},
     1,
     {W(kTriangleLine),
      W("area " + out::kTriangle + "abc = 14.17, cd" + HB + "=" + HB + "4.50."),
      kEmpty,
      {TextLine::kPrinted, "Find the base."}},
     {kTriangleFirst, "", "The base equals 2" + out::kDot + "(area / height).", "",
      "2" + out::kDot + "(14.17/4.50) = 6.30."}},
    {"triangle 7.4 by 5.0, height asked, None of the above",
     kTriangleShape,
     kHeight,
     7.4,
     5.0,
     {kNone},
     {"", "342.25", "9.25", "37.00", "25.00", "342.25"},
     5,
     {W(kTriangleLine),
      W("area " + out::kTriangle + "abc = 18.50, ab" + HB + "=" + HB + "7.40."),
      kEmpty,
      {TextLine::kPrinted, "Find the altitude."}},
     {kTriangleFirst, "", "The height equals 2" + out::kDot + "(area / base).", "",
      "2" + out::kDot + "(18.50/7.40) = 5.00."}},
    {"triangle 8.0 by 6.8, area asked",
     kTriangleShape,
     kArea,
     8.0,
     6.8,
     {kNotNone},
     {"", "27.20", "13.60", "54.40", "46.24", "739.84"},
     1,
     {W(kTriangleLine),
      W("ab" + HB + "=" + HB + "8.00, cd" + HB + "=" + HB + "6.80."),
      kEmpty,
      {TextLine::kPrinted, "Find the area."}},
     {kTriangleFirst, "", out::kOneHalf + out::kDot + "(8.00" + kTimes + "6.80) = 27.20."}},
};

class AreaProblems : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaProblems, DrawsInOrderAndPrintsGivensAndExplanation) {
    const AreaCase& c = GetParam();
    std::vector<double> draws = {Pick(c.shape, 3), Pick(c.asked, 3)};
    for (double d : MeasureDraws(c.base, 6)) draws.push_back(d);
    for (double d : MeasureDraws(c.height, 4)) draws.push_back(d);
    draws.insert(draws.end(), c.after.begin(), c.after.end());
    ScriptedRandom random(draws);
    const AreaProblem p = MakeAreaProblem(std::ref(random));
    EXPECT_TRUE(random.AllUsed()) << random.Used() << " of " << draws.size();
    EXPECT_EQ(p.shape, c.shape);
    EXPECT_EQ(p.asked, c.asked);
    EXPECT_DOUBLE_EQ(p.base, c.base);
    EXPECT_DOUBLE_EQ(p.height, c.height);
    EXPECT_EQ(p.choices, c.choices);
    EXPECT_EQ(p.correctChoice, c.correctChoice);
    EXPECT_EQ(GivenLines(p), c.givens);
    EXPECT_EQ(ExplanationLines(p), c.explanation);
}

INSTANTIATE_TEST_SUITE_P(AreasOfSpecialPolygons, AreaProblems, ::testing::ValuesIn(kAreaCases));

// --- over many seeds

TEST(AreaProblemSeeds, FiveValuesApartAndOneRightBox) {
    std::map<std::pair<int, int>, int> types;
    std::set<double> bases, heights;
    int none = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto posed = geotest::PosedAreaProblem(seed);
        const AreaProblem& p = posed.problem;
        ++types[{p.shape, p.asked}];
        bases.insert(p.base);
        heights.insert(p.height);
        EXPECT_EQ(p.values[1], p.Asked());
        std::set<std::string> texts;
        for (int i = 1; i <= 5; ++i) {
            texts.insert(FormatDimension(p.values[size_t(i)]));
            for (int j = i + 1; j <= 5; ++j)
                EXPECT_GE(std::abs(p.values[size_t(i)] - p.values[size_t(j)]), 0.1);
        }
        EXPECT_EQ(texts.size(), 5u) << "five values print alike";
        // Boxes A to D show choices 1 to 4: the right text among them, or,
        // behind "None of the above", nowhere.
        const std::string right = FormatDimension(p.Asked());
        int shown = 0;
        for (int i = 1; i <= 4; ++i) shown += p.choices[size_t(i)] == right;
        EXPECT_EQ(shown, p.correctChoice == 1 ? 1 : 0);
        EXPECT_TRUE(p.correctChoice == 1 || p.correctChoice == 5);
        EXPECT_EQ(posed.rightBox == 5, p.correctChoice == 5);
        none += p.correctChoice == 5;
        if (p.shape == kParallelogramShape) {
            EXPECT_GE(p.ce, 1.5);
            EXPECT_LE(p.ce, 2.9);
        }
    }
    EXPECT_EQ(types.size(), 9u) << "every shape with every quantity asked";
    // b from 6.0 to 8.8 and h from 4.0 to 6.8, with no tenths of 1 or 2.
    EXPECT_EQ(bases.size(), 21u);
    EXPECT_EQ(heights.size(), 21u);
    for (double b : bases) {
        const int tenths = int(std::lround(b * 10)) % 10;
        EXPECT_TRUE(tenths == 0 || tenths >= 3) << b;
        EXPECT_TRUE(b >= 6 && b < 9) << b;
    }
    EXPECT_GT(none, 450);
    EXPECT_LT(none, 750);
}

// --- the lesson

constexpr plat::Color kLightYellow = plat::Rgb(255, 255, 192);
constexpr plat::Color kLightCyan = plat::Rgb(192, 255, 255);

// Pixels of the panel: the left edge of column c and the top of row r,
// halves rounded to even as the platform places boxes.
int ColumnLeft(double c) {
    return int(std::lrint(16 + 16 * (c - 1)));
}
int RowTop(double r) {
    return int(std::lrint(5 + 25 * (r - 2)));
}

// Runs of colour c met along a horizontal (y1 == y2) or vertical line of
// the panel: the lines that cross it.
int RunsAlong(int x1, int y1, int x2, int y2, plat::Color c) {
    int runs = 0;
    bool in = false;
    for (int x = x1, y = y1; x <= x2 && y <= y2; x += (x2 > x1), y += (y2 > y1)) {
        const bool here = geotest::PanelPixel(x, y) == c;
        runs += here && !in;
        in = here;
    }
    return runs;
}

class AreasLesson : public geotest::LessonTest {
  protected:
    void Run(LessonRobot& robot) { robot.Run(kTitle, kUnit, kLessonRow); }
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, kUnit, kLessonRow, screen, pause, check);
    }
};

// The menu: six boxes where the lesson puts them, no CONTINUE; each topic
// runs to its end and comes back to it, in any order and again; "Leave
// Lesson" ends the lesson at once.
TEST_F(AreasLesson, TopicsReturnToTheMenuOfSixBoxesAndLeaveEndsTheLesson) {
    const std::vector<int> choices = {4, 1, 3, 2, 1, 6};
    size_t next = 0;
    std::vector<int> topicsShown;
    std::map<int, int> pauses;
    int menus = 0;
    bool inTopic = false;
    LessonRobot robot;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Choice") {
            ++menus;
            inTopic = false;
            frmPR& w = r.Window();
            EXPECT_EQ(gScreen, 2);
            EXPECT_FALSE(plat::IsVisible(w.cmdNavigate[2])) << "CONTINUE";
            for (int i = 1; i <= 8; ++i) {
                SCOPED_TRACE("box " + std::to_string(i));
                plat::PictureBox& box = *w.picTrigFunctions[size_t(i)];
                EXPECT_EQ(plat::IsVisible(&box), i <= 6);
                if (i > 6 || !plat::IsVisible(&box)) continue;
                const QRect at = geotest::BoxAt(w, box);
                EXPECT_NEAR(at.top(), RowTop(11.5 + 2.2 * (i - 1)), 1);
                EXPECT_NEAR(at.left(), ColumnLeft(11), 1);
                EXPECT_NEAR(at.width(), 16 * 20, 1);
                EXPECT_NEAR(at.height(), 25 * 1.7, 1);
                EXPECT_EQ(box.C().Pixel(2, 2), i == 6 ? plat::kCyan : kLightYellow);
                EXPECT_TRUE(geotest::BoxHasColorInRows(box, box.C().Height() / 2.0,
                                                       box.C().Height() / 2.0, plat::kBlack))
                    << "its label across the middle";
            }
            if (next >= choices.size()) return false;
            r.ClickChoice(choices[next++]);
            return true;
        }
        if (kind == "Pause" && gLessonMode == 9) {
            if (gScreen > 2 && ++pauses[gScreen] > 0 && !inTopic) topicsShown.push_back(gScreen);
            if (gScreen == 1) ++pauses[1];
            inTopic = gScreen > 2;
            r.ClickContinue();
            return true;
        }
        return false;
    });
    Run(robot);
    EXPECT_EQ(topicsShown, (std::vector<int>{6, 3, 5, 4, 3}));
    EXPECT_EQ(menus, 6);
    // Pauses per showing: screen 1 twice; the topics 17, 11, 13 and 8.
    EXPECT_EQ(pauses[1], 2);
    EXPECT_EQ(pauses[3], 2 * 17);
    EXPECT_EQ(pauses[4], 11);
    EXPECT_EQ(pauses[5], 13);
    EXPECT_EQ(pauses[6], 8);
    EXPECT_TRUE(robot.Menu().shown) << "the course menu again";
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_EQ(gRestartLesson, 0);
    EXPECT_TRUE(geotest::dialogs().shown.empty()) << "no confirmation";
    EXPECT_TRUE(gSessionRecords.empty());
}

TEST_F(AreasLesson, SeeExamplesStartsANewExample) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
    robot.Then("Choice", [](LessonRobot& r) { r.ClickChoice(5); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gSection, 2);
        EXPECT_EQ(gLessonMode, 4);
        r.ClickNav(3);
    });
    Run(robot);
    EXPECT_TRUE(robot.Menu().shown);
}

// A screen square ends the run, at the menu as at a pause; the next run
// starts at that screen, its square red.
TEST_F(AreasLesson, AScreenSquareRestartsAtItsScreen) {
    std::vector<int> screens;
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
    robot.Then("Choice", [](LessonRobot& r) { r.ClickScreenSquare(5); });
    robot.Then("Pause", [&](LessonRobot& r) {
        screens.push_back(gScreen);
        r.ClickScreenSquare(4);
    });
    robot.Then("Pause", [&](LessonRobot& r) {
        screens.push_back(gScreen);
        r.ClickScreenSquare(2);
    });
    robot.Then("Choice", [&](LessonRobot& r) {
        screens.push_back(gScreen);
        r.ClickNav(3);  // Return to Menu at the menu
    });
    Run(robot);
    EXPECT_EQ(screens, (std::vector<int>{5, 4, 2}));
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

TEST_F(AreasLesson, AChoiceOutsideTheMenuEndsTheProgram) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(2); });
    robot.Then("Choice", [](LessonRobot&) { gOptionChoice = 7; });
    EXPECT_THROW(Run(robot), plat::ProgramEnded);
}

// --- the concept screens at points their figures fix

TEST_F(AreasLesson, Screen1ShadesATriangleAndAQuadrilateral) {
    AtPause(1, 1, [](frmPR& w) {
        EXPECT_TRUE(geotest::NearCell(10, 12, plat::kCyan)) << "inside the triangle";
        EXPECT_TRUE(geotest::NearCell(8, 12, plat::kBlack)) << "its black top side";
        EXPECT_TRUE(geotest::NearCell(11, 27, plat::kCyan)) << "inside the quadrilateral";
        EXPECT_TRUE(geotest::CellHas(w, 3, 1, plat::kCyan)) << "\"Area\" in cyan";
        EXPECT_TRUE(geotest::CellHas(w, 3, 6, plat::kWhite));
    });
}

// The unit squares: every dividing line of screen 3's three rectangles, as
// many as the units need, none lost or added.
TEST_F(AreasLesson, Screen3DividesItsRectanglesIntoSquareUnits) {
    AtPause(3, 7, [](frmPR&) {
        // 6 by 4: five lines across, three down.
        const int y = RowTop(18.5) + 12, x = ColumnLeft(19.8) + 8;
        EXPECT_EQ(RunsAlong(ColumnLeft(17) + 3, y, ColumnLeft(29.4) + 12, y, plat::kCyan), 5);
        EXPECT_EQ(RunsAlong(x, RowTop(17) + 3, x, RowTop(22) + 21, plat::kCyan), 3);
    });
    AtPause(3, 15, [](frmPR&) {
        const int y = RowTop(15) + 12;
        // 6 by 2: five lines across, one down; 3 by 4: two across, three down.
        EXPECT_EQ(RunsAlong(ColumnLeft(8) + 3, y, ColumnLeft(20) + 12, y, plat::kCyan), 5);
        const int x62 = ColumnLeft(9) + 8, x34 = ColumnLeft(30) + 8;
        EXPECT_EQ(RunsAlong(x62, RowTop(14.5) + 3, x62, RowTop(16.5) + 21, plat::kCyan), 1);
        EXPECT_EQ(RunsAlong(ColumnLeft(29) + 3, y, ColumnLeft(35) + 12, y, plat::kCyan), 2);
        EXPECT_EQ(RunsAlong(x34, RowTop(14.5) + 3, x34, RowTop(19.5) + 21, plat::kCyan), 3);
    });
    AtPause(3, 17, [](frmPR& w) {
        EXPECT_EQ(geotest::PanelPixel(ColumnLeft(20), RowTop(9.2)), plat::kYellow)
            << "the box around the formula";
        EXPECT_TRUE(geotest::CellHas(w, 10, 8, plat::kWhite)) << "the formula";
    });
}

// The parallelogram's corners on row 9.5 stand on row 10, where its base
// and the altitudes end.
TEST_F(AreasLesson, Screen4DrawsTheParallelogramOnWholeCells) {
    AtPause(4, 5, [](frmPR&) {
        EXPECT_TRUE(geotest::LineHasColor(4, 5, 4, 15, plat::kWhite)) << "ab";
        EXPECT_TRUE(geotest::LineHasColor(10, 9, 10, 19, plat::kWhite)) << "dc on row 10";
        EXPECT_TRUE(geotest::NearCell(10, 19, plat::kWhite)) << "c";
        EXPECT_FALSE(geotest::NearCell(9.5, 19, plat::kWhite));
        EXPECT_TRUE(geotest::NearCell(7, 15, plat::kWhite)) << "the altitude bo";
        EXPECT_TRUE(geotest::NearCell(7, 5, plat::kWhite)) << "the altitude ae";
    });
}

// The rectangle and the triangle of screen 5 both with a pen 2 pixels wide,
// though the text between them leaves the panel's width at 1.
TEST_F(AreasLesson, Screen5DrawsBothFiguresTwoPixelsWideAndFiveEqualTriangles) {
    auto widthAcross = [](double row, double col) {
        const int y = RowTop(row) + 12;
        int n = 0;
        for (int x = ColumnLeft(col) - 8; x < ColumnLeft(col) + 24; ++x)
            n += geotest::PanelPixel(x, y) == plat::kWhite;
        return n;
    };
    AtPause(5, 3, [&](frmPR&) {
        EXPECT_TRUE(geotest::LineHasColor(4, 13, 10, 25, plat::kWhite)) << "the diagonal ac";
        EXPECT_EQ(widthAcross(7, 25), 2) << "the side bc";
    });
    AtPause(5, 8, [&](frmPR&) {
        EXPECT_TRUE(geotest::NearCell(10, 12, plat::kWhite)) << "c";
        EXPECT_EQ(widthAcross(7, 20), 2) << "the altitude ad";
    });
    AtPause(5, 11, [](frmPR&) {
        struct Fill {
            double col;
            plat::Color color;
        };
        for (const Fill f : {Fill{12, plat::kCyan}, Fill{16, plat::kRed}, Fill{20, plat::kCyan},
                             Fill{24, plat::kRed}, Fill{28, plat::kCyan}})
            EXPECT_TRUE(geotest::NearCell(19, f.col, f.color)) << f.col;
    });
}

TEST_F(AreasLesson, Screen6DividesTheTrapezoidWithTwoAltitudes) {
    AtPause(6, 1, [](frmPR&) {
        EXPECT_TRUE(geotest::LineHasColor(14, 15, 14, 29, plat::kWhite)) << "b1";
        EXPECT_TRUE(geotest::LineHasColor(22, 7, 22, 33, plat::kWhite)) << "b2";
    });
    AtPause(6, 5, [](frmPR&) {
        EXPECT_TRUE(geotest::LineHasColor(14, 29, 22, 7, plat::kWhite)) << "the diagonal";
        EXPECT_TRUE(geotest::NearCell(18, 7, plat::kWhite)) << "the left altitude";
        EXPECT_TRUE(geotest::NearCell(18, 29, plat::kWhite)) << "the right altitude";
    });
}

// --- the student's paths through examples and practice

// Where figure box 1 and the wiper box stand, when shown.
QRect FigureAt(frmPR& w) {
    return plat::IsVisible(w.picGraph2D[1]) ? geotest::BoxAt(w, *w.picGraph2D[1]) : QRect();
}
QRect WiperAt(frmPR& w) {
    return plat::IsVisible(&out::WiperBox()) ? geotest::BoxAt(w, out::WiperBox()) : QRect();
}

// BEGIN EXAMPLE shows the same problem and explanation again, the figure
// 1.5 rows higher than in a problem and the explanation in the wiper box
// below it; END EXAMPLE offers another at once; "Yes" gives a new example,
// "No" a practice problem.
TEST_F(AreasLesson, ExampleBeginsAgainAndEndsWithTheOffer) {
    std::vector<geotest::ProblemView> shown;
    std::vector<int> seeds;
    QRect figureAt, wiperAt;
    int examplePause = 0;
    LessonRobot robot;
    robot.AnswerNext(plat::kYes);
    robot.AnswerNext(plat::kNo);
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(2); });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Answer") {
            EXPECT_EQ(gLessonMode, 2) << "a practice problem after \"No\"";
            r.ClickNav(3);
            return true;
        }
        if (kind != "Pause" || gLessonMode != 4) return false;
        ++examplePause;
        if (examplePause == 2 || examplePause == 4) shown.push_back(geotest::ViewOf(r.Window()));
        if (examplePause == 2) {
            figureAt = FigureAt(r.Window());
            wiperAt = WiperAt(r.Window());
        }
        if (examplePause % 2 == 1) seeds.push_back(gProblemSeed);
        if (examplePause == 2)
            r.ClickNav(8);  // BEGIN EXAMPLE at the explanation
        else if (examplePause == 4 || examplePause == 5)
            r.ClickNav(5);  // END EXAMPLE
        else
            r.ClickContinue();
        return true;
    });
    Run(robot);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].wiper.isNull()) << "the explanation's pause";
    EXPECT_EQ(shown[0].wiper.pixel(3, 3) & 0xFFFFFF, 0xC0FFFFu) << "light cyan";
    EXPECT_TRUE(shown[0] == shown[1]) << "BEGIN EXAMPLE showed another problem";
    EXPECT_EQ(figureAt.top(), RowTop(7.5));
    EXPECT_EQ(figureAt.left(), ColumnLeft(25));
    EXPECT_EQ(wiperAt.top(), RowTop(17.5));
    ASSERT_EQ(seeds.size(), 3u);
    EXPECT_EQ(seeds[0], seeds[1]);
    EXPECT_EQ(examplePause, 5) << "END EXAMPLE skips the rest of the example";
    EXPECT_EQ(geotest::dialogs().LastPrompt(), "Would you like to see another example?");
    EXPECT_TRUE(robot.Menu().shown);
}

// Practice: a wrong answer, the same problem again (not counted) answered
// right, its explanation begun again and ended early, then only the options,
// and "Leave Lesson" back to the course menu.
TEST_F(AreasLesson, PracticeTriesAgainExplainsTheSameProblemAndLeaves) {
    std::vector<std::string> results;
    std::vector<int> seeds, modes;
    std::vector<geotest::ProblemView> explanation;
    QRect figureAt;
    int rightBox = 0;
    LessonRobot robot;
    geotest::TryAgainExplainAndLeave(robot, results);
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [&](LessonRobot& r) {
        seeds.push_back(gProblemSeed);
        modes.push_back(gLessonMode);
        figureAt = FigureAt(r.Window());
        rightBox = geotest::PosedAreaProblem(gProblemSeed).rightBox;
        r.ClickAnswer(geotest::WrongBox(rightBox));
    });
    robot.Then("Answer", [&](LessonRobot& r) {
        seeds.push_back(gProblemSeed);
        modes.push_back(gLessonMode);
        r.ClickAnswer(rightBox);
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 3) return false;
        seeds.push_back(gProblemSeed);
        modes.push_back(gLessonMode);
        explanation.push_back(geotest::ViewOf(r.Window()));
        r.ClickNav(explanation.size() == 1 ? 9 : 6);  // BEGIN, then END EXPLANATION
        return true;
    });
    Run(robot);
    EXPECT_EQ(results, (std::vector<std::string>{"Incorrect", "Correct", "options"}));
    EXPECT_EQ(modes, (std::vector<int>{2, 1, 3, 3}));
    ASSERT_EQ(seeds.size(), 4u);
    for (int seed : seeds) EXPECT_EQ(seed, seeds[0]);
    EXPECT_EQ(figureAt.top(), RowTop(9)) << "the problem's figure";
    EXPECT_EQ(figureAt.left(), ColumnLeft(25));
    ASSERT_EQ(explanation.size(), 2u);
    EXPECT_TRUE(explanation[0] == explanation[1]) << "BEGIN EXPLANATION from its start";
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

// --- one problem per seed, whatever the mode

const std::string kKey = "AREAS OF SPECIAL POLYGONS";

// Rows `from` to `to` of a panel view (which starts at y = 50).
QImage Rows(const QImage& view, int from, int to) {
    return view.copy(0, RowTop(from) - 50, view.width(), 25 * (to - from + 1));
}

// Whether an image holds nothing but the panel's blue from x = `left`.
bool AllBlue(const QImage& image, int left) {
    for (int y = 0; y < image.height(); ++y)
        for (int px = left; px < image.width(); ++px)
            if ((image.pixel(px, y) & 0xFFFFFF) != 0x0000FF) return false;
    return true;
}

// The givens and the question of the generator's problem, printed where the
// problem screen prints them on the cleared panel of the window a lesson
// call has just used (its fonts as the lesson sets them).
QImage PrintedGivens(const AreaProblem& p) {
    frmPR& w = *run::LoadedLessonWindow();
    w.pnlLesson->C().Cls();
    Locate(4, 1);
    isPrint("Given:");
    isSkipLines();
    for (const TextLine& line : GivenLines(p)) {
        if (line.kind == TextLine::kWrapped) WordWrapNarrow(line.text, 21);
        if (line.kind == TextLine::kPrinted) isPrint(line.text);
        if (line.kind == TextLine::kEmpty) isSkipLines();
    }
    return Rows(geotest::ViewOf(w).panel, 4, 13);
}

// The generator's explanation in a wiper box prepared as the lesson does, in
// the window a lesson call has just used.
QImage PrintedExplanation(const AreaProblem& p) {
    wbPrepare(17.5, 38, 7, kLightCyan, plat::kBlack);
    wbShow();
    for (const std::string& line : ExplanationLines(p)) {
        if (line.empty())
            wbSkipLines();
        else
            wbWordWrap(line);
    }
    return out::WiperBox().C().Image();
}

// The problem of a seed shows the same in every mode; what the problem and
// its explanation show is the generator's; the box it makes right records
// as right in a unit test.
void ExpectAreaProblemInEveryMode(int seed) {
    geotest::ExpectOneProblemInEveryMode(kKey, seed);
    const auto posed = geotest::PosedAreaProblem(seed);
    const geotest::ModeRun problem =
        geotest::RunOnceInMode(kKey, [&] { geotest::AskForPractice(seed, false); });
    ASSERT_EQ(problem.views.size(), 1u);
    const QImage givens = Rows(problem.views[0].panel, 4, 13);
    EXPECT_TRUE(givens == PrintedGivens(posed.problem))
        << "the problem screen differs from the generator's problem";
    EXPECT_TRUE(AllBlue(givens, ColumnLeft(22))) << "the givens stay in columns 1 to 21";
    const geotest::ModeRun explanation =
        geotest::RunOnceInMode(kKey, [&] { geotest::AskForPractice(seed, true); });
    ASSERT_EQ(explanation.views.size(), 2u);
    EXPECT_TRUE(explanation.views[0].wiper.isNull());
    EXPECT_TRUE(explanation.views[1].wiper == PrintedExplanation(posed.problem))
        << "the explanation differs from the generator's";
    const std::string letter = run::AnswerLetter(posed.rightBox);
    EXPECT_EQ(geotest::UnitTestItemLetters(kKey, seed, posed.rightBox),
              std::make_pair(letter, letter));
}

int SeedOf(int shape, bool none) {
    return geotest::FirstSeedWhere(
        [](int seed) { return geotest::PosedAreaProblem(seed).problem; },
        [&](const AreaProblem& p) { return p.shape == shape && (p.correctChoice == 5) == none; });
}

TEST_F(AreasLesson, ARectangleProblemIsOneProblemInEveryMode) {
    ExpectAreaProblemInEveryMode(SeedOf(kRectangleShape, false));
}

TEST_F(AreasLesson, AParallelogramProblemIsOneProblemInEveryMode) {
    ExpectAreaProblemInEveryMode(SeedOf(kParallelogramShape, false));
}

TEST_F(AreasLesson, ATriangleProblemWithNoneOfTheAboveIsOneProblemInEveryMode) {
    ExpectAreaProblemInEveryMode(SeedOf(kTriangleShape, true));
}

}  // namespace
