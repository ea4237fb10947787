// Rays and Angles: the problem generator on scripted random sequences and
// over many seeds, what the explanations clear and say for each angle, and
// the lesson itself driven by the robot through every section.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "lessons/unit1/rays_and_angles_problem.h"
#include "output/symbol_codes.h"
#include "platform/random.h"
#include "records/saving.h"
#include "runner/answer_check.h"
#include "runner/frm_correct.h"
#include "runner/seeds.h"
#include "tests/lessons/unit1_problems.h"
#include "tests/support/screen_check.h"

namespace {

using namespace les::rays_and_angles;

using geotest::Pick;
using geotest::ScriptedRandom;

const std::string A = out::kAngle;

struct GeneratorCase {
    const char* what;
    std::vector<double> draws;
    int type;
    std::string name;
    std::array<std::string, 5> choices;  // 1..4
    int correct;
};

// Types 1 and 2 draw: type, sides (again while equal or opposite), name
// style, three letters (again while two are equal, all again when exactly
// two are right), and the one further draw of step 9.
const GeneratorCase kCases[] = {
    {"interior of the numbered angle 1, one right letter",
     {Pick(1, 4), Pick(1, 4), Pick(2, 4), Pick(2, 2), Pick(6, 8), Pick(7, 8), Pick(8, 8), 0.9},
     1,
     A + "1",
     {"", "A", "B", "C", "All of the above"},
     1},
    {"exterior of JKM: two right letters are drawn again, then none is right",
     {Pick(2, 4), Pick(3, 4), Pick(1, 4), Pick(2, 2), Pick(8, 8), Pick(5, 8), Pick(1, 8),
      Pick(1, 8), Pick(2, 8), Pick(3, 8), 0.1},
     2,
     A + "JKM",
     {"", "K", "J", "L", "All of the above"},
     5},
    {"interior of LKO after sides JO and LL are refused, all three right",
     {Pick(1, 4), Pick(1, 4), Pick(4, 4), Pick(2, 4), Pick(2, 4), Pick(4, 4), Pick(2, 4),
      Pick(1, 2), Pick(7, 8), Pick(4, 8), Pick(8, 8), 0.5},
     1,
     A + "LKO",
     {"", "B", "M", "C", "All of the above"},
     4},
    {"another name of angle 2: the letter name in box 2",
     {Pick(4, 4), Pick(2, 4), Pick(3, 4), Pick(2, 2), Pick(2, 3), Pick(3, 3), Pick(2, 4),
      Pick(3, 4), Pick(1, 4), Pick(4, 4), Pick(2, 2), 0.3},
     3,
     A + "2",
     {"", A + "3", A + "LKM", A + "JKO", A + "K"},
     2},
    {"another name of JKL: its own number replaces choice 1",
     {Pick(3, 4), Pick(1, 4), Pick(2, 4), Pick(1, 2), Pick(2, 3), Pick(3, 4), Pick(4, 4),
      Pick(4, 4), Pick(1, 4), Pick(1, 2), Pick(4, 4), Pick(1, 4), Pick(1, 2), 0.5, 0.2},
     3,
     A + "JKL",
     {"", A + "1", A + "MKO", A + "OKJ", A + "KNJ"},
     1},
    {"another name of JKM: no box right, so step 9 writes the reverse name into box 3",
     {Pick(3, 4), Pick(1, 4), Pick(3, 4), Pick(2, 2), Pick(1, 3), Pick(2, 4), Pick(4, 4),
      Pick(2, 4), Pick(4, 4), Pick(2, 4), Pick(4, 4), Pick(4, 4), Pick(2, 4), Pick(2, 4),
      Pick(4, 4), Pick(4, 4), Pick(3, 4), Pick(2, 2), 0.9,        0.3,        Pick(3, 4)},
     3,
     A + "JKM",
     {"", A + "1", A + "LKO", A + "MKJ", A + "K"},
     3},
    {"another name of MKO: the asked name among the choices, then two right boxes, are drawn "
     "again; none right stays",
     {Pick(3, 4), Pick(3, 4), Pick(4, 4), Pick(1, 2),
      // asked name in box 2
      Pick(1, 3), Pick(3, 4), Pick(4, 4), Pick(1, 4), Pick(2, 4), Pick(2, 2),
      // its own number and the reverse name: two right
      Pick(2, 3), Pick(4, 4), Pick(3, 4), Pick(2, 4), Pick(1, 4), Pick(2, 2), 0.1,
      // none right
      Pick(1, 3), Pick(1, 4), Pick(3, 4), Pick(2, 4), Pick(4, 4), Pick(1, 2), Pick(1, 4),
      Pick(2, 4), Pick(2, 2), 0.7, 0.8},
     3,
     A + "MKO",
     {"", A + "1", A + "JKM", A + "LKO", A + "JLK"},
     5},
};

TEST(RaysAndAnglesGenerator, ScriptedSequencesGiveTheProblemOfTheirDraws) {
    for (const GeneratorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom script(c.draws);
        const AngleProblem p = MakeAngleProblem(std::ref(script));
        EXPECT_TRUE(script.AllUsed()) << script.Used() << " of " << c.draws.size() << " draws";
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.name, c.name);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.choices[size_t(i)], c.choices[size_t(i)]) << i;
        EXPECT_EQ(p.correctChoice, c.correct);
        EXPECT_EQ(p.shuffled, c.type == 3);
    }
}

TEST(RaysAndAnglesGenerator, QuestionTextsNameTheRegionAndTheAngle) {
    ScriptedRandom interior(kCases[0].draws);
    EXPECT_EQ(MakeAngleProblem(std::ref(interior)).question,
              "Which of the following points are within the interior of angle " + A + "1?");
    ScriptedRandom exterior(kCases[1].draws);
    EXPECT_EQ(MakeAngleProblem(std::ref(exterior)).question,
              "Which of the following points are within the exterior of angle " + A + "JKM?");
    ScriptedRandom other(kCases[3].draws);
    EXPECT_EQ(MakeAngleProblem(std::ref(other)).question,
              "What is another name for angle " + A + "2?");
}

TEST(RaysAndAnglesGenerator, ConceptScreensEnterAfterTheTypeDraw) {
    // No type draw: sides JL, named by number, letters K, A, J, then step 9.
    ScriptedRandom script(
        {Pick(1, 4), Pick(2, 4), Pick(2, 2), Pick(1, 8), Pick(6, 8), Pick(2, 8), 0.9});
    const AngleProblem p = MakeAngleProblem(std::ref(script), kExteriorPoints);
    EXPECT_TRUE(script.AllUsed());
    EXPECT_EQ(p.type, kExteriorPoints);
    EXPECT_EQ(p.question,
              "Which of the following points are within the exterior of angle " + A + "1?");
    EXPECT_EQ(p.correctChoice, 5);  // K is the vertex, A inside, J on a side
}

// Over many seeds: the answer always follows from the figure.
TEST(RaysAndAnglesGenerator, EveryProblemHasExactlyOneRightBox) {
    std::set<std::string> angles;
    std::array<int, 4> types{};
    for (int seed = 0; seed < 4000; ++seed) {
        plat::RandomSeed(std::uint32_t(seed));
        const AngleProblem p = MakeAngleProblem(plat::RandomNext);
        SCOPED_TRACE(seed);
        ASSERT_LT(p.r1, p.r2);
        ASSERT_FALSE(p.r1 == 1 && p.r2 == 4) << "the straight angle JKO is never asked";
        angles.insert(std::string(1, RayLetter(p.r1)) + RayLetter(p.r2));
        ++types[size_t(p.type)];
        if (p.type != kOtherName) {
            int right = 0;
            for (int i = 1; i <= 3; ++i) {
                ASSERT_EQ(p.choices[size_t(i)].size(), 1u);
                right += IsRightPoint(p.type, p.r1, p.r2, p.choices[size_t(i)][0]);
                for (int j = 1; j < i; ++j) ASSERT_NE(p.choices[size_t(i)], p.choices[size_t(j)]);
            }
            ASSERT_NE(right, 2);
            if (right == 3) {
                ASSERT_EQ(p.correctChoice, 4);
            } else if (right == 0) {
                ASSERT_EQ(p.correctChoice, 5);
            } else {
                ASSERT_TRUE(
                    IsRightPoint(p.type, p.r1, p.r2, p.choices[size_t(p.correctChoice)][0]));
            }
            continue;
        }
        // Another name: a box is right when it names the same angle.
        const std::string forward = A + RayLetter(p.r1) + "K" + RayLetter(p.r2);
        const std::string number = p.number ? A + std::to_string(p.number) : "";
        int right = 0, rightBox = 5;
        for (int i = 1; i <= 4; ++i) {
            const std::string& c = p.choices[size_t(i)];
            ASSERT_NE(c, p.name) << "the asked name is offered";
            const bool same =
                c == forward || c == p.reverseName || (!number.empty() && c == number);
            if (same) {
                ++right;
                rightBox = i;
            }
        }
        ASSERT_LE(right, 1);
        ASSERT_EQ(p.correctChoice, rightBox);
    }
    EXPECT_EQ(angles, (std::set<std::string>{"JL", "JM", "LM", "LO", "MO"}));
    EXPECT_GT(types[1], 0);
    EXPECT_GT(types[2], 0);
    EXPECT_GT(types[3], types[1]);
}

// The groups each explanation erases, checked against what must stay.
TEST(RaysAndAnglesExplanations, ClearingLeavesOnlyTheRegionAsked) {
    struct Row {
        int r1, r2;
        const char* interior;  // groups erased for the interior
        const char* exterior;
    };
    // Groups: A B C are points with their numbers, J L M O rays with points.
    const Row rows[] = {
        {1, 2, "BCOM", "A"},  // JKL keeps J, L, A, 1 / everything but A, 1
        {1, 3, "CO", "ABL"},  // JKM keeps J, L, M, A, B / KJ, KM, KO with C
        {2, 3, "AJCO", "B"},  // LKM keeps L, M, B / everything but B
        {2, 4, "AJ", "BCM"},  // LKO keeps L, M, O, B, C / KJ, KL, KO with A
        {3, 4, "AJBL", "C"},  // MKO keeps M, O, C / everything but C
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(1, RayLetter(r.r1)) + "K" + RayLetter(r.r2));
        EXPECT_EQ(GroupsToClear(kInteriorPoints, r.r1, r.r2), r.interior);
        EXPECT_EQ(GroupsToClear(kExteriorPoints, r.r1, r.r2), r.exterior);
        // A group is kept exactly when its point lies in the region (or is
        // a side of the angle, for the rays).
        for (char g : std::string("ABC")) {
            const bool cleared = std::string(r.interior).find(g) != std::string::npos;
            EXPECT_EQ(!cleared, IsRightPoint(kInteriorPoints, r.r1, r.r2, g)) << g;
        }
    }
}

TEST(RaysAndAnglesExplanations, ClosingLinesNameThePointsFound) {
    struct Row {
        int r1, r2;
        int interiorCount;
        const char* interior;
        int exteriorCount;
        const char* exterior;
    };
    const Row rows[] = {
        {1, 2, 1, "The point is A.", 4, "The points are O, C, M, and B."},
        {1, 3, 3, "The points are A, L, and B.", 2, "The points are O and C."},
        {2, 3, 1, "The point is B.", 4, "The points are J, A, O, and C."},
        {2, 4, 3, "The points are B, M, and C.", 2, "The points are J and A."},
        {3, 4, 1, "The point is C.", 4, "The points are J, A, L, and B."},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PointsInRegion(kInteriorPoints, r.r1, r.r2), r.interiorCount);
        EXPECT_EQ(PointsAnswerLine(kInteriorPoints, r.r1, r.r2), r.interior);
        EXPECT_EQ(PointsInRegion(kExteriorPoints, r.r1, r.r2), r.exteriorCount);
        EXPECT_EQ(PointsAnswerLine(kExteriorPoints, r.r1, r.r2), r.exterior);
    }
}

TEST(RaysAndAnglesExplanations, OtherNamesDependOnHowTheAngleWasNamed) {
    auto problem = [](int r1, int r2, const std::string& name) {
        AngleProblem p;
        p.r1 = r1;
        p.r2 = r2;
        p.name = name;
        p.reverseName = A + RayLetter(r2) + "K" + RayLetter(r1);
        return p;
    };
    const OtherNames byNumber = OtherNamesOf(problem(2, 3, A + "2"));
    EXPECT_EQ(byNumber.count, 2);
    EXPECT_EQ(byNumber.name1, A + "LKM");
    EXPECT_EQ(byNumber.name2, A + "MKL");
    const OtherNames byLetters = OtherNamesOf(problem(3, 4, A + "MKO"));
    EXPECT_EQ(byLetters.count, 2);
    EXPECT_EQ(byLetters.name1, A + "3");
    EXPECT_EQ(byLetters.name2, A + "OKM");
    const OtherNames noNumber = OtherNamesOf(problem(1, 3, A + "JKM"));
    EXPECT_EQ(noNumber.count, 1);
    EXPECT_EQ(noNumber.name2, A + "MKJ");
}

// --- the lesson, driven by the robot

using geotest::LessonRobot;

constexpr int kUnit = 1, kLessonRow = 2;

using geotest::CyanRays;
using geotest::Sides;
using geotest::WrongBox;
using Posed = geotest::Posed<AngleProblem>;

Posed PosedProblem(int seed) {
    return geotest::PosedRaysProblem(seed);
}

class RaysAndAnglesLesson : public geotest::LessonTest {};

TEST_F(RaysAndAnglesLesson, ConceptScreensBuildTheirFiguresStepByStep) {
    LessonRobot robot;
    using geotest::CountInRow;
    geotest::ConceptWalk walk(
        robot, {
                   {{1, 5},
                    [](LessonRobot&) {
                        // The three rows of the ray moved up 8 rows: only the ray is
                        // left, at row 3.
                        EXPECT_TRUE(geotest::LineHasColor(3, 15.5, 3, 24, plat::kYellow));
                        for (double row : {11.0, 13.0, 16.0})
                            EXPECT_EQ(CountInRow(row, 1, 40, plat::kYellow), 0) << row;
                        EXPECT_EQ(CountInRow(13, 1, 40, plat::kWhite), 0);
                    }},
                   {{1, 10},
                    [](LessonRobot&) {
                        // Ray, P and Q five columns further right, the opposite ray
                        // and the slanted ray from P, the old texts wiped.
                        EXPECT_TRUE(geotest::LineHasColor(3, 21, 3, 29, plat::kYellow));
                        EXPECT_TRUE(geotest::LineHasColor(3, 19, 3, 8, plat::kYellow));
                        EXPECT_TRUE(geotest::LineHasColor(3, 20, 7, 9, plat::kYellow));
                        EXPECT_GT(CountInRow(4, 20, 20, plat::kWhite), 0) << "P";
                        EXPECT_GT(CountInRow(4, 26, 26, plat::kWhite), 0) << "Q";
                        EXPECT_EQ(CountInRow(4, 15, 15, plat::kWhite), 0) << "P moved";
                        for (double row : {15.0, 16.0, 17.0, 18.0})
                            EXPECT_EQ(CountInRow(row, 1, 40, plat::kWhite), 0) << row;
                    }},
                   {{3, 3},
                    [](LessonRobot& r) {
                        EXPECT_TRUE(plat::IsVisible(r.Window().picNotes[1]));
                        EXPECT_TRUE(plat::IsVisible(r.Window().picNotes[2]));
                    }},
                   {{4, 10},
                    [](LessonRobot&) {
                        // The method lines stack: the newest cyan, the others white.
                        for (double row : {15.0, 16.0}) {
                            EXPECT_GT(CountInRow(row, 11, 40, plat::kWhite), 0) << row;
                            EXPECT_EQ(CountInRow(row, 11, 40, plat::kCyan), 0) << row;
                        }
                        EXPECT_GT(CountInRow(17, 11, 40, plat::kCyan), 0);
                        EXPECT_EQ(CountInRow(17, 11, 40, plat::kWhite), 0);
                    }},
               });
    robot.Run("Rays and Angles", kUnit, kLessonRow);

    EXPECT_EQ(walk.PausesOn(1), 11);
    EXPECT_EQ(walk.PausesOn(2), 5);
    EXPECT_EQ(walk.PausesOn(3), 3);
    EXPECT_EQ(walk.PausesOn(4), 10);
    EXPECT_EQ(walk.PausesOn(5), 7);
    EXPECT_GE(walk.PausesOn(6), 5);
    EXPECT_EQ(walk.PausesOn(7), 1);
    EXPECT_EQ(walk.EndedInMode(), 4) << "the last screen hands over to the examples";
    EXPECT_TRUE(robot.Menu().shown);
}

TEST_F(RaysAndAnglesLesson, ScreenSquaresFiveAndSixExplainANewAngleWithoutBanner) {
    LessonRobot robot;
    auto noBanner = [](LessonRobot&) {
        int banner = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 300; ++x)
                banner += geotest::PanelPixel(x, y) == geotest::kBannerColor;
        EXPECT_EQ(banner, 0);
    };
    auto twoSidesHighlighted = [](LessonRobot&) {
        const std::string cyan = CyanRays();
        EXPECT_EQ(cyan.size(), 2u) << cyan;
        EXPECT_NE(cyan, "JO");
    };
    geotest::ConceptWalk walk(robot,
                              {{{5, 1}, noBanner},
                               {{5, 3}, twoSidesHighlighted},
                               {{6, 1}, noBanner},
                               {{6, 3}, twoSidesHighlighted}},
                              5);
    robot.Run("Rays and Angles", kUnit, kLessonRow);
    EXPECT_EQ(walk.PausesOn(5), 7) << "the interior explanation";
    EXPECT_GE(walk.PausesOn(6), 5) << "the other-names explanation";
    EXPECT_EQ(walk.EndedInMode(), 4);
}

// An example explains the angle of its seed; BEGIN EXAMPLE shows the same
// one again, END EXAMPLE goes straight to the offer of another.
TEST_F(RaysAndAnglesLesson, ExampleRepeatsItsAngleAndEndsWithTheOffer) {
    LessonRobot robot;
    std::vector<std::string> highlighted;
    std::vector<int> seeds;
    int examplePause = 0;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(2); });
    robot.AnswerNext(plat::kNo);
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Answer") {  // the practice problem after "No"
            EXPECT_EQ(gLessonMode, 2);
            r.ClickNav(3);
            return true;
        }
        if (kind != "Pause" || gLessonMode != 4) return false;
        // The third pause follows the highlight of the sides.
        if (++examplePause == 3 || examplePause == 7) {
            highlighted.push_back(CyanRays());
            seeds.push_back(gProblemSeed);
        }
        if (examplePause == 4)
            r.ClickNav(8);  // BEGIN EXAMPLE
        else if (examplePause == 8)
            r.ClickNav(5);  // END EXAMPLE
        else
            r.ClickContinue();
        return true;
    });
    robot.Run("Rays and Angles", kUnit, kLessonRow);

    ASSERT_EQ(highlighted.size(), 2u);
    EXPECT_EQ(seeds[0], seeds[1]);
    EXPECT_EQ(highlighted[0], highlighted[1]);
    EXPECT_EQ(highlighted[0], Sides(PosedProblem(seeds[0]).problem));
    EXPECT_EQ(geotest::dialogs().LastPrompt(), "Would you like to see another example?");
}

// A wrong answer, the same problem again, the right answer, and its
// explanation: every showing is the same angle.
TEST_F(RaysAndAnglesLesson, PracticeJudgesTheAnswerAndExplainsTheSameAngle) {
    LessonRobot robot;
    auto posed = std::make_shared<Posed>();
    std::vector<std::string> results;
    int explanationPause = 0;
    std::string highlighted, screenAtHighlight = "not reached";
    robot.OnModal("frmCorrect", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmCorrect&>(f);
        const bool withResult = plat::IsVisible(w.lblInfo2);
        results.push_back(withResult ? w.lblInfo2->Caption() : "options");
        if (results.size() == 1)
            geotest::Press(w, "cmdOption(0)");  // try again
        else if (results.size() == 2)
            geotest::Press(w, "cmdOption(2)");  // explanation
        else
            geotest::Press(w, "cmdOption(4)");  // leave the lesson
    });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [&](LessonRobot& r) {
        *posed = PosedProblem(gProblemSeed);
        r.ClickAnswer(WrongBox(posed->rightBox));
    });
    robot.Then("Answer", [&](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 1) << "the same problem again";
        r.ClickAnswer(posed->rightBox);
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 3) return false;
        if (++explanationPause == 3) {
            highlighted = CyanRays();
            screenAtHighlight = geotest::ScreenDiffersFromWidgets(r.Window());
        }
        r.ClickContinue();
        return true;
    });
    robot.Run("Rays and Angles", kUnit, kLessonRow);

    EXPECT_EQ(results, (std::vector<std::string>{"Incorrect", "Correct", "options"}));
    EXPECT_EQ(highlighted, Sides(posed->problem));
    EXPECT_EQ(screenAtHighlight, "") << "the student must see the highlight at its pause";
    EXPECT_GE(explanationPause, 5);
    EXPECT_TRUE(robot.Menu().shown);
}

// Five problems from the test's seeds, the letters recorded as the lesson
// judged them, a review with its explanation, and one test record.
TEST_F(RaysAndAnglesLesson, LessonTestRecordsTheLettersOfItsFiveProblems) {
    LessonRobot robot;
    std::string highlighted, screenAtHighlight = "not reached";
    const size_t recordsBefore = gSessionRecords.size();

    geotest::LessonTestScript script{.title = "Rays and Angles", .unit = kUnit, .row = kLessonRow};
    script.rightBox = [](int seed) { return PosedProblem(seed).rightBox; };
    script.answeredRight = [](int n) { return n % 2 == 1; };
    script.review = 2;
    script.atExplanationPause = [&](int pause) {
        if (pause == 3) {
            highlighted = CyanRays();
            screenAtHighlight = geotest::ScreenDiffersFromWidgets(robot.Window());
        }
    };
    const geotest::LessonTestTaken taken = geotest::TakeLessonTest(robot, script);

    EXPECT_EQ(taken.resultsShown, 2);
    EXPECT_EQ(highlighted, Sides(PosedProblem(taken.seeds[2]).problem))
        << "the explanation of problem 2";
    EXPECT_EQ(screenAtHighlight, "") << "the student must see the highlight at its pause";
    geotest::ExpectLessonTestRecord(recordsBefore, kUnit, kLessonRow, 3);
}

}  // namespace
