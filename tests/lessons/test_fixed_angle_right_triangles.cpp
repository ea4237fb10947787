// Special Right Triangles: the generator on scripted random sequences (each
// kind of triangle, a wrong choice that reads like the right one, a zero
// length) and over every seed, the texts of the worked explanation, and the
// lesson driven by the robot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "lessons/unit5/radical_string.h"
#include "output/ctrl_print.h"
#include "output/legacy_plot.h"
#include "output/symbol_codes.h"
#include "output/utilities.h"
#include "platform/fatal.h"
#include "tests/lessons/unit5_problems.h"
#include "tests/support/test_support.h"

namespace {

using namespace les::fixed_angle_right_triangles;

using geotest::From0;
using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;

constexpr int kUnit = 5, kLessonRow = 2;
const std::string kTitle = "Special Right Triangles";

const std::string A = out::kAngle;
const std::string D = out::kDegree;
const std::string R = out::kSquareRoot;
const std::string H = out::kOneHalf;

std::vector<double> Concat(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The triangle's draws: angle 1 of 30, 45 or 60, the base leg (2 to 51),
// the given side and the given angle.
std::vector<double> Triangle(int angle1, int base, int givenSide, int givenAngle) {
    return {From0((angle1 - 30) / 15, 3), From0(base - 2, 50), Pick(givenSide, 3),
            Pick(givenAngle, 2)};
}
// A drawn length w x root(m) of a side of true length `length`, kept.
std::vector<double> Length(double length, int w, int m) {
    return {(w + 0.5) / (length + 10), Pick(m, 3), From0(1, 4)};
}
// The draws of choice 1's length, whose value is the true one anyway.
const std::vector<double> kTrueLength = {0.5, 0.5, 0.5};
// A drawn angle, kept (q = 0 would put the true measure back).
std::vector<double> Angle(int measure) {
    return {From0((measure - 30) / 15, 3), From0(1, 4)};
}
const std::vector<double> kTrueAngle = {0.5, 0.5};

// The right answer as a choice reads it: the two sides that are not given,
// then the angle.
std::string RightText(const SpecialTriangleProblem& p) {
    std::string text;
    for (int side = 1; side <= 3; ++side)
        if (side != p.givenSide)
            text += SideLetter(side) + "=" + les::RadicalString(p.side[size_t(side)]) + ", ";
    const int other = OtherAngle(p);
    return text + A + std::to_string(other) + "=" + NumStr(p.angle[size_t(other)]) + D;
}

// Angle 1 of 60, a = 7, b given: the worked example of the lesson.
const std::vector<double> kWorkedExample = Concat({
    Triangle(60, 7, 2, 1),
    kTrueLength,
    kTrueLength,  // choice 1: a, c
    Length(7, 3, 1),
    Length(14, 20, 1),  // a=3, c=20
    Length(7, 4, 1),
    Length(14, 7, 2),  // a=4, c=7 root 2
    Length(7, 2, 3),
    Length(14, 21, 1),  // a=2 root 3, c=21
    Length(7, 5, 1),
    Length(14, 22, 1),  // a=5, c=22
    kTrueAngle,
    Angle(45),
    Angle(60),
    Angle(30),
    {0.5, From0(0, 4)},
    {From0(1, 5)},  // choice 1 stays right
});

TEST(SpecialTriangleGenerator, TheWorkedExampleGivesItsChoicesAndTexts) {
    ScriptedRandom script(kWorkedExample);
    const SpecialTriangleProblem p = MakeSpecialTriangleProblem(std::ref(script));
    EXPECT_TRUE(script.AllUsed()) << script.Used();
    EXPECT_EQ(p.givenSideText, "7" + R + "3");
    EXPECT_EQ(p.givenAngleText, "60" + D);
    const std::array<std::string, 6> choices = {"",
                                                "a=7, c=14, " + A + "2=30" + D,
                                                "a=3, c=20, " + A + "2=45" + D,
                                                "a=4, c=7" + R + "2, " + A + "2=60" + D,
                                                "a=2" + R + "3, c=21, " + A + "2=30" + D,
                                                "a=5, c=22, " + A + "2=30" + D};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.choices[size_t(k)], choices[size_t(k)]) << k;
    EXPECT_EQ(p.correctChoice, 1);
    EXPECT_EQ(p.choiceAttempts, 1);
    EXPECT_EQ(p.problemAttempts, 1);

    EXPECT_EQ(IntroText(p), "In the diagram we will refer to the leg opposite " + A +
                                "2 as leg ~a~.  The other leg will be referred to as leg ~b~, "
                                "and the hypotenuse will be called ~c~.");
    EXPECT_EQ(GivenText(p), "From the diagram we see that one of the angles is 60" + D +
                                " and the length of ~b~ is 7" + R + "3.  We want to find " + A +
                                "2 and the lengths of ~a~ and ~c~.");
    EXPECT_EQ(OtherAngleText(p), "Since the angles of a triangle add up to 180" + D + ", " + A +
                                     "2 must measure 30" + D +
                                     ".  And we can see that we have a \\r30-60-90 right "
                                     "triangle\\z.");
    EXPECT_EQ(GivenSideKindText(p),
              "In this right triangle we are given the length of the side opposite the 60" + D +
                  " angle.  Let's find the other sides.");
    EXPECT_EQ(OtherSidesText(p), "In a 30-60-90 triangle:  Side a, opposite the 30" + D +
                                     " angle, is equal to b/" + R +
                                     "3, and therefore equals 7.  Side c, the hypotenuse, is "
                                     "equal to 2b/" +
                                     R + "3, and therefore equals 14.");
}

// How the other sides are found, by kind and given side (the triangle's four
// draws are all the texts need).
TEST(SpecialTriangleGenerator, TheOtherSidesAreFoundByTheFormulaOfTheGivenSide) {
    struct Case {
        std::vector<double> draws;
        std::string intro, text;
    };
    const Case cases[] = {
        {Triangle(45, 5, 1, 2),
         "In the diagram we will refer to the leg opposite the 45" + D + " angle as leg ~a~.",
         "Since we are given the length of one of the legs, we can use the formula \\rh=" + R +
             "2s\\z.  In a 45-45-90 Triangle:  Leg b is equal to leg a, and therefore equals 5."
             "  The hypotenuse equals the leg times " +
             R + "2, and therefore equals 5" + R + "2."},
        {Triangle(45, 5, 3, 1), "In the diagram we will refer to the leg opposite " + A + "2 as",
         "Since we are given the length of the hypotenuse, we can use the formula \\rh=" + R +
             "2s\\z.  In a 45-45-90 Triangle:  Leg a equals the hypotenuse divided by " + R +
             "2, and therefore equals 5.  Leg b is equal to leg a, and therefore equals 5."},
        {Triangle(30, 4, 3, 1), "",
         "In a 30-60-90 triangle:  Side a, opposite the 60" + D + " angle, is equal to " + H + "c" +
             R + "3, and therefore equals 4" + R + "3.  Side b, opposite the 30" + D +
             " angle, is equal to " + H + "c, and therefore equals 4."},
        {Triangle(30, 4, 1, 1), "",
         "In a 30-60-90 triangle:  Side b, opposite the 30" + D + " angle, is equal to a/" + R +
             "3, and therefore equals 4.  Side c, the hypotenuse, is equal to 2b, and therefore "
             "equals 8."},
        {Triangle(60, 4, 1, 1), "",
         "In a 30-60-90 triangle:  Side b, opposite the 60" + D + " angle, is equal to a" + R +
             "3, and therefore equals 4" + R +
             "3.  Side c, the hypotenuse, is equal to 2a, and "
             "therefore equals 8."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedRandom script(c.draws);
        const SpecialTriangleProblem p = MakeTriangle(std::ref(script));
        EXPECT_EQ(OtherSidesText(p), c.text);
        EXPECT_EQ(IntroText(p).rfind(c.intro, 0), 0u) << IntroText(p);
    }
    ScriptedRandom script(Triangle(30, 4, 1, 1));
    EXPECT_EQ(GivenSideKindText(MakeTriangle(std::ref(script))),
              "In this right triangle we are given the length of the side opposite the 60" + D +
                  " angle.  Let's find the other sides.");
}

TEST(SpecialTriangleGenerator, ADrawOutsideTheKindsOfTriangleEndsTheProgram) {
    ScriptedRandom script({1.0, 0.5, 0.5, 0.5});
    EXPECT_THROW(MakeTriangle(std::ref(script)), plat::ProgramEnded);
}

// A 45-45-90 triangle with a = 7 given: b is 7.000000000000726 and c
// 9.899494936612177, so a drawn 7 and 7 root 2 differ from them as numbers
// but print exactly like them. Choice 2 drawn so reads exactly like choice
// 1, and the choices are drawn again. Choice 3 of the second attempt draws
// b with the root in single precision: 8, where double precision gives 7.
TEST(SpecialTriangleGenerator, AWrongChoiceThatReadsLikeTheRightOneIsDrawnAgain) {
    const double t = gPi * 45 / 180;
    const double b = 7 * std::tan(t), c = 7 / std::cos(t);
    ASSERT_NE(b, 7.0);
    ASSERT_NE(c, 7 * std::sqrt(2.0));
    const std::vector<double> rest = Concat({
        Length(b, 3, 1), Length(c, 2, 1),  // choice 3
        Length(b, 4, 1), Length(c, 3, 1),  // choice 4
        Length(b, 5, 1), Length(c, 4, 1),  // choice 5
    });
    ScriptedRandom script(Concat({
        Triangle(45, 7, 1, 1),
        kTrueLength,
        kTrueLength,
        Length(b, 7, 1),
        Length(c, 7, 2),
        rest,
        kTrueAngle,
        Angle(45),
        Angle(30),
        Angle(30),
        Angle(30),
        // the second attempt
        kTrueLength,
        kTrueLength,
        Length(b, 2, 1),
        Length(c, 7, 2),
        {8.0 / 17 - 1e-12, Pick(1, 3), From0(1, 4)},
        Length(c, 2, 1),
        Length(b, 4, 1),
        Length(c, 3, 1),
        Length(b, 5, 1),
        Length(c, 4, 1),
        kTrueAngle,
        Angle(45),
        Angle(30),
        Angle(30),
        Angle(30),
        {From0(1, 5)},
    }));
    const SpecialTriangleProblem p = MakeSpecialTriangleProblem(std::ref(script));
    EXPECT_TRUE(script.AllUsed()) << script.Used();
    EXPECT_EQ(p.choiceAttempts, 2);
    EXPECT_EQ(p.choices[1], "b=7, c=7" + R + "2, " + A + "2=45" + D);
    EXPECT_EQ(p.choices[2], "b=2, c=7" + R + "2, " + A + "2=45" + D);
    EXPECT_EQ(p.choices[3], "b=8, c=2, " + A + "2=30" + D);
    EXPECT_EQ(p.correctChoice, 1);
}

// A wrong length of 0 draws the whole problem again from the draws that
// follow: here a 30-60-90 triangle gives way to a 45-45-90 one.
TEST(SpecialTriangleGenerator, AZeroLengthDrawsTheProblemAgain) {
    const double a30 = 3 / std::tan(gPi / 6), c30 = 3 / std::sin(gPi / 6);
    const std::vector<double> angles =
        Concat({kTrueAngle, Angle(45), Angle(45), Angle(45), Angle(45)});
    ScriptedRandom script(Concat({
        Triangle(30, 3, 2, 1),
        kTrueLength,
        kTrueLength,
        Length(a30, 0, 2),
        Length(c30, 1, 1),  // a=0 root 2
        Length(a30, 1, 1),
        Length(c30, 2, 1),
        Length(a30, 2, 1),
        Length(c30, 3, 1),
        Length(a30, 3, 1),
        Length(c30, 4, 1),
        angles,
        {From0(1, 5)},
        Triangle(45, 4, 3, 2),
        kTrueLength,
        kTrueLength,
        Length(4, 1, 1),
        Length(4, 2, 1),
        Length(4, 3, 1),
        Length(4, 5, 1),
        Length(4, 5, 1),
        Length(4, 6, 1),
        Length(4, 6, 1),
        Length(4, 7, 1),
        Concat({kTrueAngle, Angle(30), Angle(30), Angle(30), Angle(60)}),
        {From0(0, 5)},
    }));
    const SpecialTriangleProblem p = MakeSpecialTriangleProblem(std::ref(script));
    EXPECT_TRUE(script.AllUsed()) << script.Used();
    EXPECT_EQ(p.problemAttempts, 2);
    EXPECT_EQ(p.angle[1], 45);
    EXPECT_EQ(p.givenSideText, "4" + R + "2");
    EXPECT_EQ(p.givenAngleText, "45" + D);
    EXPECT_EQ(p.correctChoice, 5) << "the last draw below 1/5";
    EXPECT_EQ(p.choices[1], p.choices[5]);
    EXPECT_EQ(p.choices[5], "a=6, b=7, " + A + "1=60" + D);
}

// Over every seed: three values per choice, no zero length, and no lettered
// box that reads like the right answer unless it is the right one.
TEST(SpecialTriangleGenerator, EverySeedPosesChoicesThatReadAsTheyAreJudged) {
    std::set<float> kinds;
    int noneOfTheAbove = 0, redrawn = 0;
    for (int seed = 0; seed < 32767; ++seed) {
        const SpecialTriangleProblem p = geotest::PosedSpecialTriangleProblem(seed).problem;
        SCOPED_TRACE(seed);
        kinds.insert(p.angle[1]);
        const double base = p.angle[1] == 30 ? p.side[2] : p.side[1];
        ASSERT_GE(base, 2);
        ASSERT_LE(base, 51);
        const std::string right = RightText(p);
        for (int k = 1; k <= 5; ++k) {
            const std::string& choice = p.choices[size_t(k)];
            ASSERT_EQ(std::count(choice.begin(), choice.end(), '='), 3) << choice;
            ASSERT_EQ(choice.find("=0"), std::string::npos) << choice;
        }
        if (p.correctChoice == 1) {
            ASSERT_EQ(p.choices[1], right);
            for (int k = 2; k <= 5; ++k) ASSERT_NE(p.choices[size_t(k)], right) << k;
        } else {
            ASSERT_EQ(p.correctChoice, 5);
            ++noneOfTheAbove;
            for (int k = 1; k <= 4; ++k) ASSERT_NE(p.choices[size_t(k)], right) << k;
        }
        redrawn += p.problemAttempts > 1;
    }
    EXPECT_EQ(kinds, (std::set<float>{30, 45, 60}));
    EXPECT_NEAR(noneOfTheAbove / 32767.0, 0.2, 0.02);
    EXPECT_GT(redrawn, 0);
}

class SpecialRightTrianglesLesson : public geotest::LessonTest {};

// The pixels a label alone puts on a white box of the same size, scale and
// font as `like`.
std::vector<bool> LabelMask(plat::PictureBox& like, const std::string& s, double x, double y,
                            double size) {
    plat::PictureBox scratch(nullptr);
    scratch.MovePixels(0, 0, like.C().Width(), like.C().Height());
    plat::Canvas& c = scratch.C();
    c.SetBackColor(plat::kWhite);
    c.SetFont(like.C().Font());
    c.SetScale(like.C().ScaleLeft(), like.C().ScaleTop(),
               like.C().ScaleLeft() + like.C().ScaleWidth(),
               like.C().ScaleTop() + like.C().ScaleHeight());
    ctrlPrint(scratch, s, x, y, plat::kRed, size);
    std::vector<bool> mask;
    for (const plat::Color p : geotest::BoxPixels(scratch)) mask.push_back(p != plat::kWhite);
    return mask;
}

TEST_F(SpecialRightTrianglesLesson, ConceptScreensDrawTheTrianglesAndEraseTheRedX) {
    LessonRobot robot;
    auto box = [](LessonRobot& r, int i) -> plat::PictureBox& {
        return *r.Window().picGraph2D[size_t(i)];
    };
    std::vector<plat::Color> beforeErase;
    geotest::ConceptWalk walk(
        robot, {
                   {{1, 1},
                    [&](LessonRobot& r) {
                        plat::PictureBox& b = box(r, 1);
                        ASSERT_TRUE(plat::IsVisible(&b));
                        EXPECT_EQ(geotest::BoxAt(r.Window(), b), QRect(16, 255, 224, 288));
                        EXPECT_GT(geotest::BoxCount(b, -7, 8, -6.4, 7, plat::kBlack), 0) << "A";
                        EXPECT_EQ(geotest::BoxCount(b, -9, 9.5, 9, -6, plat::kRed), 0)
                            << "no side labels yet";
                    }},
                   {{1, 3},
                    [&](LessonRobot& r) {
                        EXPECT_GT(geotest::BoxCount(box(r, 1), -7.5, 3.2, -6.5, 2, plat::kRed), 0)
                            << "s";
                    }},
                   {{2, 11}, [&](LessonRobot& r) { beforeErase = geotest::BoxPixels(box(r, 1)); }},
                   {{2, 12},
                    [&](LessonRobot& r) {
                        // The red x is gone to the last pixel; the altitude's length
                        // is the only change besides.
                        plat::PictureBox& b = box(r, 1);
                        const std::vector<bool> x = LabelMask(b, "x", -1, 3, 14);
                        const std::vector<bool> length = LabelMask(b, R + "3/2s", -2.5, 2.5, 8);
                        std::vector<plat::Color> expected = beforeErase;
                        ASSERT_EQ(expected.size(), x.size());
                        for (size_t i = 0; i < expected.size(); ++i) {
                            if (x[i]) expected[i] = plat::kWhite;
                            if (length[i]) expected[i] = plat::kRed;
                        }
                        EXPECT_TRUE(geotest::BoxPixels(b) == expected);
                        EXPECT_TRUE(std::find(x.begin(), x.end(), true) != x.end());
                    }},
                   {{3, 4},
                    [&](LessonRobot& r) {
                        EXPECT_TRUE(plat::IsVisible(&box(r, 1)));
                        EXPECT_FALSE(plat::IsVisible(&box(r, 2)));
                    }},
                   {{3, 5},
                    [&](LessonRobot& r) {
                        ASSERT_TRUE(plat::IsVisible(&box(r, 2)));
                        EXPECT_EQ(geotest::BoxAt(r.Window(), box(r, 2)), QRect(304, 355, 304, 212));
                        EXPECT_GT(geotest::BoxCount(box(r, 2), -5, 9.2, 2, 8.3, plat::kRed), 0)
                            << "caption";
                    }},
               });
    robot.Run(kTitle, kUnit, kLessonRow);

    EXPECT_EQ(walk.PausesOn(1), 8);
    EXPECT_EQ(walk.PausesOn(2), 12);
    EXPECT_EQ(walk.PausesOn(3), 5);
    EXPECT_EQ(walk.PausesOn(4), 1);
    EXPECT_EQ(walk.EndedInMode(), 4);
}

// The problems leave figure box 1 with a 2-pixel pen, and nothing sets it
// back while the lesson window is open: the concept figure drawn after an
// example has 2-pixel lines, in a fresh window 1-pixel ones.
TEST_F(SpecialRightTrianglesLesson, ConceptFiguresAfterAProblemTakeItsPen) {
    LessonRobot robot;
    std::vector<int> widths;  // of leg CA, across one row of pixels
    bool exampleSeen = false;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        if (gLessonMode == 4) {
            exampleSeen = true;
            r.ClickSection(1);
            return true;
        }
        if (gLessonMode != 9 || gScreen != 1) return false;
        widths.push_back(
            geotest::BoxCount(*r.Window().picGraph2D[1], -7, 4.5, -5, 4.5, plat::kBlack));
        if (exampleSeen)
            r.ClickNav(3);
        else
            r.ClickSection(2);
        return true;
    });
    robot.Run(kTitle, kUnit, kLessonRow);
    EXPECT_EQ(widths, (std::vector<int>{1, 2}));
}

// Angle 1 of 60, a = 7, b given, as an example: the fourth text comes for a
// 30-60-90 triangle; the angle and the two sides are filled in red where
// their number and letters stood.
TEST_F(SpecialRightTrianglesLesson, TheExampleFillsTheFigureInRed) {
    const int seed = geotest::FirstSeedWhere(
        geotest::PosedSpecialTriangleProblem, [](const geotest::PosedSpecialTriangle& posed) {
            const SpecialTriangleProblem& p = posed.problem;
            return p.angle[1] == 60 && p.side[1] == 7 && p.givenSide == 2 && p.givenAngle == 1;
        });

    std::map<std::string, int> counts;
    const int pauses = geotest::WorkExample(
        kTitle, kUnit, kLessonRow, seed, [](int) {},
        [&] {
            const plat::PictureBox& b = *run::LoadedLessonWindow()->picGraph2D[1];
            counts["black at a"] = geotest::BoxCount(b, -7.1, 3.1, -6.3, 2, plat::kBlack);
            counts["red 7"] = geotest::BoxCount(b, -7.1, 3.1, -6.3, 2, plat::kRed);
            counts["black at c"] = geotest::BoxCount(b, 0.7, 4.1, 1.9, 3, plat::kBlack);
            counts["red 14"] = geotest::BoxCount(b, 0.7, 4.1, 1.9, 3, plat::kRed);
            counts["black at 2"] = geotest::BoxCount(b, 2.5, -0.1, 3.9, -1.1, plat::kBlack);
            counts["red 30"] = geotest::BoxCount(b, 2.5, -0.1, 3.9, -1.1, plat::kRed);
        });

    EXPECT_EQ(pauses, 8);
    for (const char* gone : {"black at a", "black at c", "black at 2"})
        EXPECT_EQ(counts[gone], 0) << gone;
    for (const char* shown : {"red 7", "red 14", "red 30"}) EXPECT_GT(counts[shown], 0) << shown;
}

// A seed whose first draw showed a zero length: practice, the lesson test
// and the unit test with their reviews show one problem, and every
// explanation its working.
TEST_F(SpecialRightTrianglesLesson, ARedrawnProblemIsTheSameInEveryMode) {
    const int seed = geotest::FirstSeedWhere(geotest::PosedSpecialTriangleProblem,
                                             [](const geotest::PosedSpecialTriangle& posed) {
                                                 return posed.problem.problemAttempts > 1;
                                             });
    geotest::ExpectOneProblemInEveryMode("SPECIAL RIGHT TRIANGLES", seed);
}

// Each screen reached by its square shows at every pause what it showed
// when run on from the screen before.
TEST_F(SpecialRightTrianglesLesson, ScreensByTheirSquaresShowWhatTheyShowByContinue) {
    geotest::ExpectScreensByTheirSquaresAsByContinue(kTitle, kUnit, kLessonRow);
}

}  // namespace
