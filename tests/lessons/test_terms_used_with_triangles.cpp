// Terms Used with Triangles: the triangle problem on scripted and seeded
// streams, its figures against the labels they carry, the explanation's rows
// for every kind that is drawn, and the lesson run by the robot: the concept
// screens at the points their figures fix, a screen chosen by its square,
// and one problem per seed in every mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lessons/common/lesson_frame.h"
#include "lessons/unit3/terms_used_with_triangles_problem.h"
#include "output/textgrid.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using namespace les::terms_used_with_triangles;
using geotest::BlackAndWhiteAlong;
using geotest::BoxAt;
using geotest::BoxPixelNear;
using geotest::CellBlank;
using geotest::CellHas;
using geotest::LessonRobot;
using geotest::ScriptedRandom;
using geotest::ScriptedShuffle;

// Key passed to the mode runners, the seed finders and the unit-test item check; the robot runs
// and screen probes use the mixed-case title "Terms Used With Triangles" instead.
const std::string kKey = "TERMS USED WITH TRIANGLES";
// Built once and shared by every generator call in this file, so index k of the table is the label
// the problem reports for kind k.
const TriangleLabels kLabels = MakeTriangleLabels();

// Wraps the two scripts in callables taken by reference, so each draw consumes the caller's script
// and Left() and AllUsed() can be checked afterwards.
TriangleProblem Make(ScriptedRandom& random, ScriptedShuffle& shuffle) {
    return MakeTriangleProblem([&random] { return random(); },
                               [&shuffle](int n, int k) { return shuffle(n, k); }, kLabels);
}

// Kinds 1 to 3 are acute, 4 to 6 obtuse and 7 to 9 right, each as equilateral, isosceles, scalene;
// index 0 stays empty. Kinds 4 and 7 are the two that the figure tests below treat as impossible
// to draw.
TEST(TermsUsedWithTrianglesLabels, AngleKindFirstThenSideKind) {
    EXPECT_EQ(kLabels, (TriangleLabels{
                           "", "acute and equilateral", "acute and isosceles", "acute and scalene",
                           "obtuse and equilateral", "obtuse and isosceles", "obtuse and scalene",
                           "right and equilateral", "right and isosceles", "right and scalene"}));
}

// --- the generator on a scripted stream

TEST(TermsUsedWithTrianglesProblem, KindsNoTriangleHasAreNeverDrawnButOfferedAsWrongAnswers) {
    // 4 first, then 7 first: all five are drawn again each time.
    ScriptedShuffle shuffle(
        {{9, 5, {4, 1, 2, 3, 5}}, {9, 5, {7, 8, 9, 1, 2}}, {9, 5, {5, 4, 7, 1, 9}}});
    // Each shuffle row picks 5 of the 9 kinds. The first two rows lead with 4 and 7, which have no
    // figure, so the generator draws all five again; the third leads with 5. The draw 0.5 keeps
    // the label in a box and 0.75 gives figure 2.
    ScriptedRandom random({0.5, 0.75});
    const TriangleProblem p = Make(random, shuffle);

    // All three shuffle rows consumed: each undrawable leader costs one full redraw, not a partial
    // one.
    EXPECT_EQ(shuffle.Left(), 0u);
    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(p.triangleKind, 5);
    // The drawn triangle's own label sits in entry 1 before any move, so entry 1 is right when no
    // move happens.
    EXPECT_EQ(p.correctChoice, 1);
    EXPECT_EQ(p.figureMirror, 2);
    // After entry 1, entries 2 to 5 take the labels of the rest of the third row in order: kinds
    // 4, 7, 1 and 9.
    EXPECT_EQ(p.choices,
              (std::array<std::string, 6>{"", "obtuse and isosceles", "obtuse and equilateral",
                                          "right and equilateral", "acute and equilateral",
                                          "right and scalene"}));
}

// The draw that decides "None of the above" is compared in single
// precision: a draw that rounds to 0.2 keeps the right label in a box.
struct NoneCase {
    // Case name, used as the instantiated test's suffix.
    const char* name;
    // First random draw, the one compared against 0.2 after narrowing to single precision.
    double draw;
    // Entry expected to hold the right label: 1 when it stays in a box, 5 when it moves out.
    int correct;
};
// 0.19999999999 narrows to the same float as 0.2 and so is not below it, while 0.1999999 stays
// below.
const NoneCase kNoneCases[] = {
    {"ExactlyTwoTenthsKeepsTheLabel", 0.2, 1},
    {"JustBelowButTwoTenthsInSinglePrecision", 0.19999999999, 1},
    {"BelowTwoTenthsInSinglePrecision", 0.1999999, 5},
    {"Zero", 0.0, 5},
};

class TermsNoneOfTheAbove : public ::testing::TestWithParam<NoneCase> {};

// The shuffle leads with kind 3, which is drawable, so one row suffices whatever the first draw
// is.
TEST_P(TermsNoneOfTheAbove, MovesTheRightLabelToTheEntryNoBoxShows) {
    ScriptedShuffle shuffle({{9, 5, {3, 6, 8, 2, 9}}});
    // The second draw, 0.25, picks figure 1 in every case, so only the first draw varies.
    ScriptedRandom random({GetParam().draw, 0.25});
    const TriangleProblem p = Make(random, shuffle);

    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(p.triangleKind, 3);
    EXPECT_EQ(p.figureMirror, 1);
    ASSERT_EQ(p.correctChoice, GetParam().correct);
    // Whichever entry is right, it must hold kind 3's label.
    EXPECT_EQ(p.choices[size_t(p.correctChoice)], "acute and scalene");
    if (p.correctChoice == 5) {
        // The fifth kind drawn takes the first entry: every box is wrong.
        EXPECT_EQ(p.choices[1], "right and scalene");
        // Boxes 1 to 4 must not repeat the right label, or both a box and entry 5 would be right.
        for (int i = 1; i <= 4; ++i) EXPECT_NE(p.choices[size_t(i)], "acute and scalene");
    }
}

// The name generator reports each instance by its case name instead of a number.
INSTANTIATE_TEST_SUITE_P(TermsUsedWithTriangles, TermsNoneOfTheAbove,
                         ::testing::ValuesIn(kNoneCases),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

// Both rows lead with an undrawable kind and the script then runs out; the call must end in
// std::logic_error rather than keep asking for rows.
TEST(TermsUsedWithTrianglesProblem, AStreamThatNeverGivesATriangleFailsInsteadOfLooping) {
    ScriptedShuffle shuffle({{9, 5, {4, 1, 2, 3, 5}}, {9, 5, {7, 1, 2, 3, 5}}});
    ScriptedRandom random({0.5, 0.5});
    EXPECT_THROW(Make(random, shuffle), std::logic_error);
}

// --- the figures

// The angles (degrees) and side lengths of the closed triangle a figure
// starts with.
struct Shape {
    // Angle at vertex i, in degrees.
    std::array<double, 3> angles{};
    // Length of the side from vertex i to vertex i + 1.
    std::array<double, 3> sides{};
};

// Reads only the first three points; the fourth just closes the outline. For (0,0), (1,0), (0,1)
// it gives sides 1, about 1.414 and 1, and angles 90, 45 and 45.
Shape ShapeOf(const les::unit3::Polyline& t) {
    Shape s;
    for (int i = 0; i < 3; ++i) {
        const auto& p = t[size_t(i)];
        const auto& q = t[size_t((i + 1) % 3)];
        const auto& r = t[size_t((i + 2) % 3)];
        s.sides[size_t(i)] = std::hypot(q.x - p.x, q.y - p.y);
        const double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - p.x, vy = r.y - p.y;
        // Angle between the two edges leaving vertex p, from the normalised dot product turned
        // into degrees.
        s.angles[size_t(i)] =
            std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy))) * 180 /
            3.14159265358979;
    }
    return s;
}

// Every figure is the triangle its label names: by its largest angle and by
// how many of its sides are equal (to a hundredth). The obtuse isosceles
// one is barely obtuse, as drawn: its top angle is 90.6 degrees.
TEST(TermsUsedWithTrianglesFigures, EachFigureIsTheKindItsLabelNames) {
    // Kinds 4 and 7 are skipped, since IsDrawableKind rejects them.
    for (int kind = 1; kind <= 9; ++kind) {
        if (!IsDrawableKind(kind)) continue;
        for (int mirror = 1; mirror <= 2; ++mirror) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", figure " + std::to_string(mirror));
            const std::vector<les::unit3::Polyline> lines = TriangleFigure(kind, mirror);
            // The first polyline must be the triangle itself, closed by repeating its first point
            // as the fourth.
            ASSERT_FALSE(lines.empty());
            ASSERT_EQ(lines[0].size(), 4u);
            EXPECT_EQ(lines[0][0].x, lines[0][3].x);
            EXPECT_EQ(lines[0][0].y, lines[0][3].y);
            const Shape s = ShapeOf(lines[0]);
            // The largest angle alone fixes acute, right or obtuse, with 0.01 degree of tolerance
            // on each side of 90.
            const double largest = *std::max_element(s.angles.begin(), s.angles.end());
            switch (AngleKindOf(kind)) {
                case AngleKind::kAcute:
                    EXPECT_LT(largest, 89.99);
                    break;
                case AngleKind::kRight:
                    EXPECT_NEAR(largest, 90, 0.01);
                    break;
                case AngleKind::kObtuse:
                    EXPECT_GT(largest, 90.01);
                    break;
            }
            // Counts cyclic neighbour pairs of sides equal within 0.01: three equal sides give 3
            // pairs, exactly two equal sides give 1, and none give 0.
            int equalPairs = 0;
            for (int i = 0; i < 3; ++i)
                equalPairs += std::abs(s.sides[size_t(i)] - s.sides[size_t((i + 1) % 3)]) < 0.01;
            // Indexed by the side kind as an int, so it relies on the enum running equilateral,
            // isosceles, scalene from 0.
            const int expected[] = {3, 1, 0};  // equilateral, isosceles, scalene
            EXPECT_EQ(equalPairs, expected[int(SideKindOf(kind))]);
        }
    }
    // Kind 5, figure 1 clears the 90.01 obtuse threshold by only about 0.6 degree, at its second
    // vertex.
    EXPECT_NEAR(ShapeOf(TriangleFigure(5, 1)[0]).angles[1], 90.6, 0.05);
}

TEST(TermsUsedWithTrianglesFigures, MirroredKindsAreReflectedTheOthersDrawnOneWay) {
    // The seven drawable kinds. Only 3, 6, 8 and 9 must differ between figures; kinds 1, 2 and 5
    // must draw the same points both times.
    for (int kind : {1, 2, 3, 5, 6, 8, 9}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const auto first = TriangleFigure(kind, 1), second = TriangleFigure(kind, 2);
        ASSERT_EQ(first.size(), second.size());
        const bool mirrored = kind == 3 || kind == 6 || kind == 8 || kind == 9;
        for (size_t l = 0; l < first.size(); ++l)
            for (size_t i = 0; i < first[l].size(); ++i) {
                // Exact comparison: figure 2 is figure 1 with x negated about the box's vertical
                // axis, point for point, in every polyline.
                EXPECT_EQ(second[l][i].x, mirrored ? -first[l][i].x : first[l][i].x);
                EXPECT_EQ(second[l][i].y, first[l][i].y);
            }
    }
}

TEST(TermsUsedWithTrianglesFigures, AKindOrFigureOutsideTheTableEndsTheProgram) {
    // 0, 10 and -1 lie outside the table; 4 and 7 lie inside it but have no figure. All of them
    // end the program, as do mirrors 0 and 3.
    for (int kind : {0, 4, 7, 10, -1}) EXPECT_THROW(TriangleFigure(kind, 1), plat::ProgramEnded);
    for (int mirror : {0, 3}) EXPECT_THROW(TriangleFigure(1, mirror), plat::ProgramEnded);
    EXPECT_THROW(AngleKindOf(0), plat::ProgramEnded);
    EXPECT_THROW(SideKindOf(10), plat::ProgramEnded);
}

// --- on seeded streams

TriangleProblem ProblemOfSeed(int seed) {
    // Seeds the shared generator, then builds the problem with the lesson's own draw and shuffle
    // functions. This leaves the global stream just after the problem's draws, which the unit-test
    // check further down relies on.
    SeedRandom(seed);
    return MakeTriangleProblem(plat::RandomNext, les::ShuffleOrder, kLabels);
}

TEST(TermsUsedWithTrianglesSeeds, OneRightLabelFourDistinctBoxesAndNoImpossibleFigure) {
    std::set<int> kinds, wrongKinds, mirrors;
    int none = 0;
    // 3000 seeds are enough for every drawable kind, both figures and both outcomes of the 0.2
    // draw to appear.
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const TriangleProblem p = ProblemOfSeed(seed);
        ASSERT_TRUE(IsDrawableKind(p.triangleKind));
        kinds.insert(p.triangleKind);
        mirrors.insert(p.figureMirror);
        const std::string& right = kLabels[size_t(p.triangleKind)];
        ASSERT_EQ(p.choices[size_t(p.correctChoice)], right);
        // Entries 1 to 4 are the boxes; a set of size 4 means no two boxes read alike.
        std::set<std::string> shown(p.choices.begin() + 1, p.choices.begin() + 5);
        ASSERT_EQ(shown.size(), 4u);
        if (p.correctChoice == 5) {
            ++none;
            ASSERT_EQ(shown.count(right), 0u);
        }
        // Entries 2 to 5 of drawnKinds are the four wrong kinds. Collecting them shows that 4 and
        // 7, never drawn as the triangle, still turn up as wrong answers.
        for (int i = 2; i <= 5; ++i) wrongKinds.insert(p.drawnKinds[size_t(i)]);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 5, 6, 8, 9}));
    EXPECT_EQ(mirrors, (std::set<int>{1, 2}));
    EXPECT_TRUE(wrongKinds.count(4) && wrongKinds.count(7));
    // The bounds are 3000 / 7 = 428 and 3000 / 4 = 750. A uniform first draw falling below 0.2
    // would give about 600.
    EXPECT_GT(none, seeds / 7);
    EXPECT_LT(none, seeds / 4);
}

template <class Wanted>
int SeedWhere(Wanted wanted) {
    // Finds a seed whose problem, built through ProblemOfSeed, satisfies wanted.
    return geotest::FirstSeedWhere(ProblemOfSeed, wanted);
}

// --- the lesson

class TermsUsedWithTrianglesLesson : public geotest::LessonTest {
  protected:
    static void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        // Runs the lesson at unit 3, row 1 up to the given pause of the given screen, then hands
        // the window to check.
        geotest::ProbeScreen("Terms Used With Triangles", 3, 1, screen, pause, check);
    }
    // The box the concept figures are drawn in.
    static plat::PictureBox& Figure(frmPR& w) { return *w.picGraph2D[1]; }
};

TEST_F(TermsUsedWithTrianglesLesson, TheMenuRowRunsTheLessonUnderItsCaption) {
    AtPause(1, 1, [](frmPR& w) {
        EXPECT_EQ(w.Caption(), "Terms Used with Triangles");
        EXPECT_EQ(gScreenCount, 8);
    });
}

TEST_F(TermsUsedWithTrianglesLesson, Screen1TickMarksAcrossTheEqualSides) {
    AtPause(1, 2, [](frmPR& w) {
        plat::PictureBox& box = Figure(w);
        // The box's place and size on the window, in pixels.
        EXPECT_EQ(BoxAt(w, box), QRect(80, 355, 496, 200));
        EXPECT_TRUE(BoxPixelNear(box, -4.5, -3.3, plat::kBlack));  // the tick across AB
        EXPECT_TRUE(CellHas(w, 8, 17, plat::kCyan));               // "tick marks"
        EXPECT_TRUE(CellHas(w, 8, 1, plat::kWhite));
        // Row 8 is white from column 1, with cyan only from column 17, where the highlighted term
        // starts.
        EXPECT_FALSE(CellHas(w, 8, 1, plat::kCyan));
    });
    AtPause(1, 3, [](frmPR& w) {
        // The text after the wipe, the second figure with its double ticks.
        EXPECT_TRUE(CellHas(w, 11, 1, plat::kWhite));
        // The wipe has blanked row 9 by pause 3.
        EXPECT_TRUE(CellBlank(w, 9, 1));
        EXPECT_TRUE(BoxPixelNear(Figure(w), 1.7, -0.3, plat::kBlack));
        // Two points 0.2 apart at x = 1.7 catch both strokes of the double tick.
        EXPECT_TRUE(BoxPixelNear(Figure(w), 1.7, -0.5, plat::kBlack));
    });
}

TEST_F(TermsUsedWithTrianglesLesson, Screen2SingleArcsAtAAndD) {
    AtPause(2, 2, [](frmPR& w) {
        // Arcs of radius 1.5 around (-8, -3) and (3, -3) are sampled at one angle, 0.06 of kTurn,
        // so a pixel on each arc must be black.
        const double a = 0.06 * les::unit3::kTurn;
        for (double cx : {-8.0, 3.0})
            EXPECT_TRUE(BoxPixelNear(Figure(w), cx + 1.5 * std::cos(a), -3 + 1.5 * std::sin(a),
                                     plat::kBlack))
                << cx;
        EXPECT_TRUE(CellBlank(w, 7, 1));  // its text comes after the figure
    });
}

TEST_F(TermsUsedWithTrianglesLesson, Screen3DrawsTheTriangleOnThePanel) {
    AtPause(3, 4, [](frmPR& w) {
        // Coordinates of the lesson panel, not of the figure box, which is hidden at this pause.
        EXPECT_TRUE(geotest::LineHasColor(19.5, 15, 23.5, 15, plat::kWhite));
        EXPECT_TRUE(geotest::LineHasColor(23.5, 22, 19.5, 15, plat::kWhite));
        EXPECT_TRUE(CellHas(w, 18, 13, plat::kCyan));  // "ABC" after the triangle sign
        EXPECT_FALSE(plat::IsVisible(w.picGraph2D[1]));
    });
}

TEST_F(TermsUsedWithTrianglesLesson, Screen5SummaryBoxesBesideTheirBlocks) {
    AtPause(5, 14, [](frmPR& w) {
        EXPECT_TRUE(plat::IsVisible(w.picCommentBox[1]));  // the heading
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("box " + std::to_string(k));
            plat::PictureBox& box = *w.picTrigFunctions[size_t(k)];
            EXPECT_TRUE(plat::IsVisible(&box));
            EXPECT_EQ(BoxAt(w, box).left(), 432);
            EXPECT_EQ(BoxAt(w, box).width(), 144);
            // Each summary block's heading lies 5 rows below the last: rows 9, 14 and 19.
            EXPECT_TRUE(CellHas(w, 4 + 5 * k, 1, plat::kCyan));  // its heading
        }
        EXPECT_TRUE(BoxPixelNear(*w.picTrigFunctions[1], -2, 8.5, plat::kBlack));
        EXPECT_TRUE(BoxPixelNear(*w.picTrigFunctions[2], -5, 1.5, plat::kBlack));
        EXPECT_FALSE(plat::IsVisible(w.picGraph2D[1]));
    });
}

TEST_F(TermsUsedWithTrianglesLesson, Screen6WipeLeavesTheIntroductionAndHidesTheExample) {
    AtPause(6, 5, [](frmPR& w) {
        EXPECT_TRUE(CellHas(w, 5, 1, plat::kWhite));
        EXPECT_TRUE(CellHas(w, 9, 4, plat::kCyan));  // "Isosceles triangles"
        for (int row : {8, 11, 12, 13}) EXPECT_TRUE(CellBlank(w, row, 1)) << row;
        EXPECT_FALSE(plat::IsVisible(w.picGraph2D[1]));
        EXPECT_TRUE(plat::IsVisible(w.picCommentBox[1]));
    });
}

TEST_F(TermsUsedWithTrianglesLesson, Screen7DottedExtensionAndRedLabel) {
    AtPause(7, 7, [](frmPR& w) {
        plat::PictureBox& box = Figure(w);
        // Both counts above 10 along the sampled line show that it alternates black and white, as
        // a dotted extension would.
        const auto [black, white] = BlackAndWhiteAlong(box, -8, -3, 0);
        EXPECT_GT(black, 10);
        EXPECT_GT(white, 10);
        EXPECT_TRUE(geotest::BoxHasColorInRows(box, 5, 3, plat::kRed));
        EXPECT_TRUE(BoxPixelNear(box, -4, 1.6, plat::kRed));  // the arrow's shaft
        // By this pause the box's draw style is back to Solid, even though the extension itself is
        // dotted.
        EXPECT_EQ(box.C().GetDrawStyle(), plat::DrawStyle::Solid);
    });
}

// After screen 7 the box has pen width 3, the label font and red ink until
// the screen's end; screen 1 after it still draws its ticks solid and black.
TEST_F(TermsUsedWithTrianglesLesson, TheDottedExtensionDoesNotLeakIntoTheTickMarks) {
    LessonRobot robot;
    bool checked = false;
    // The scripted first pause jumps straight to screen 7, so screen 1 is reached only after
    // screen 7 has run.
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(7); });
    // Returning false leaves events other than pauses to the robot's default handling.
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        // Screen 1 comes up here only through the square clicked on screen 8, after screen 7.
        if (gScreen == 1) {
            plat::PictureBox& box = *r.Window().picGraph2D[1];
            const plat::Canvas& c = box.C();
            int run = 0;
            // Pixel rows grow downward while box y grows upward, so -2.6 maps above -3.4. Every
            // pixel in that span at x = -4.5 must be black, meaning a solid tick.
            for (int py = c.ToPixelY(-2.6); py < c.ToPixelY(-3.4); ++py)
                run += c.Pixel(c.ToPixelX(-4.5), py) == plat::kBlack;
            EXPECT_EQ(run, c.ToPixelY(-3.4) - c.ToPixelY(-2.6));
            checked = true;
            // Leaves the lesson once the tick has been checked, so screen 1 is examined only once.
            r.ClickNav(3);
            return true;
        }
        if (gScreen == 8) {
            r.ClickScreenSquare(1);
            return true;
        }
        r.ClickContinue();
        return true;
    });
    robot.Run("Terms Used With Triangles", 3, 1);
    // Fails if the run never reached screen 1 and so never checked anything.
    EXPECT_TRUE(checked);
}

// Screens 2 to 7 chosen by their squares after all the others (the figure
// box's pen, font and colour left by screen 7 included).
TEST_F(TermsUsedWithTrianglesLesson, AScreenChosenByItsSquareShowsWhatContinueShows) {
    geotest::ExpectScreensByTheirSquaresAsByContinue("Terms Used With Triangles", 3, 1);
}

TEST_F(TermsUsedWithTrianglesLesson, ContinueOnScreen8StartsTheExamples) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(8); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_EQ(gScreen, 8);
        EXPECT_TRUE(CellHas(r.Window(), 3, 1, plat::kWhite));
        r.ClickContinue();
    });
    robot.Then("Pause", [](LessonRobot& r) {
        // Continue on the last screen switches the lesson to mode 4, the examples.
        EXPECT_EQ(gLessonMode, 4);
        r.ClickNav(3);
    });
    robot.Run("Terms Used With Triangles", 3, 1);
    // Navigation button 3 returns to the menu.
    EXPECT_TRUE(robot.Menu().shown);
}

// --- the explanation of each kind

// The rows 7 to 14 of the explanation, as the student reads them.
struct ExplanationCase {
    int kind;
    // Eight rows, blank ones included, each compared as printed from column 1.
    std::vector<std::string> rows;  // rows 7 to 14
};

const std::string kDeg = "\xD8";

// Seven entries, one for each drawable kind.
const ExplanationCase kExplanations[] = {
    {1,
     {"1) All three angles are less than", "   90" + kDeg + ", so the triangle is acute.", "",
      "2) All the sides are equal, so the", "   triangle is an equilateral triangle.", "",
      "So the figure is an acute and", "equilateral triangle."}},
    {2,
     {"1) All three angles are less than", "   90" + kDeg + ", so the triangle is acute.", "",
      "2) Two sides are equal, so the triangle", "   is an isosceles triangle.", "",
      "So the figure is an acute and isosceles", "triangle."}},
    {3,
     {"1) All three angles are less than", "   90" + kDeg + ", so the triangle is acute.", "",
      "2) No sides are equal, so the triangle", "   is a scalene triangle.", "",
      "So the figure is an acute and scalene", "triangle."}},
    // Exactly 40 characters on row 13.
    {5,
     {"1) One of the angles is greater than", "   90" + kDeg + ", so the triangle is obtuse.", "",
      "2) Two sides are equal, so the triangle", "   is an isosceles triangle.", "",
      "So the figure is an obtuse and isosceles", "triangle."}},
    {6,
     {"1) One of the angles is greater than", "   90" + kDeg + ", so the triangle is obtuse.", "",
      "2) No sides are equal, so the triangle", "   is a scalene triangle.", "",
      "So the figure is an obtuse and scalene", "triangle."}},
    {8,
     {"1) One of the angles is 90" + kDeg + ", so we", "   have a right triangle.", "",
      "2) Two sides are equal, so the triangle", "   is an isosceles triangle.", "",
      "So the figure is a right and isosceles", "triangle."}},
    {9,
     {"1) One of the angles is 90" + kDeg + ", so we", "   have a right triangle.", "",
      "2) No sides are equal, so the triangle", "   is a scalene triangle.", "",
      "So the figure is a right and scalene", "triangle."}},
};

// Rows 7 to 14 of the panel: their text bands.
QImage Rows7To14(frmPR& w) {
    // Row r begins at pixel 5 + 25 × (r − 2), so row 7 begins at 130. Eight 25-pixel rows plus 4
    // pixels make the 204-pixel height.
    const int top = 5 + 25 * (7 - 2);
    return w.pnlLesson->C().Image().copy(0, top, 672, 25 * 8 + 4);
}

TEST_F(TermsUsedWithTrianglesLesson, TheExplanationOfEveryKindThatIsDrawn) {
    for (const ExplanationCase& c : kExplanations) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // With "None of the above" right, so that the label comes from the
        // entry no box shows.
        const int seed = SeedWhere([&c](const TriangleProblem& p) {
            // Odd kinds (1, 3, 5, 9) need a seed where None of the above is right; even kinds
            // accept any seed of their kind.
            return p.triangleKind == c.kind && (c.kind % 2 == 0 || p.correctChoice == 5);
        });
        const geotest::ModeRun run =
            geotest::RunOnceInMode(kKey, [seed] { geotest::AskForExample(seed); });
        ASSERT_EQ(run.mode, 4);
        ASSERT_EQ(run.views.size(), 4u);
        frmPR& w = *run::LoadedLessonWindow();
        // The recorded view is cropped from y = 80, 50 pixels above the 130 used on the live
        // panel.
        const QImage shown = run.views.back().panel.copy(0, 5 + 25 * 5 - 50, 672, 25 * 8 + 4);
        // The expected image is printed by the same text routine on the cleared live panel, so the
        // comparison is pixel for pixel.
        w.pnlLesson->C().Cls();
        Locate(7, 1);
        for (const std::string& row : c.rows) isPrint(row);
        // QImage equality compares every pixel.
        EXPECT_TRUE(shown == Rows7To14(w)) << "the explanation's rows differ";
    }
}

// --- one problem per seed

TEST_F(TermsUsedWithTrianglesLesson, OneSeedOneProblemInEveryMode) {
    geotest::ExpectOneProblemInEveryMode(kKey, SeedWhere([](const TriangleProblem& p) {
                                             // Figure 2 of kind 9 is a mirrored figure, so the
                                             // check also covers the reflection.
                                             return p.figureMirror == 2 && p.triangleKind == 9;
                                         }));
}

TEST_F(TermsUsedWithTrianglesLesson, UnitTestItemsRecordTheRightLetterAlsoWhenItIsE) {
    // With None of the above right, answering box 5 records E as both the right letter and the
    // chosen letter.
    const int none = SeedWhere([](const TriangleProblem& p) { return p.correctChoice == 5; });
    EXPECT_EQ(geotest::UnitTestItemLetters(kKey, none, 5),
              std::make_pair(std::string("E"), std::string("E")));
    // The label in a box: its box is where the shuffle after the problem put
    // entry 1.
    const int inBox = SeedWhere([](const TriangleProblem& p) { return p.correctChoice == 1; });
    // Replays the seed only to move the global stream to just after the problem, where the box
    // shuffle draws from.
    ProblemOfSeed(inBox);
    les::Order order{};
    // Starts from the identity order, so whichever box ends up holding 1 shows entry 1, the right
    // label.
    for (int i = 1; i <= 5; ++i) order[size_t(i)] = i;
    // Shuffles the first four places with the draws that follow the problem.
    RandomOrder(4, 4, order);
    int rightBox = 0;
    for (int i = 1; i <= 4; ++i)
        if (order[size_t(i)] == 1) rightBox = i;
    // Chooses a box other than the right one, so the two recorded letters must differ.
    const int wrong = geotest::WrongBox(rightBox);
    EXPECT_EQ(geotest::UnitTestItemLetters(kKey, inBox, wrong),
              std::make_pair(run::AnswerLetter(rightBox), run::AnswerLetter(wrong)));
}

}  // namespace
