// Rays and Angles: the problem generator on scripted random sequences and
// over many seeds, what the explanations clear and say for each angle, and
// the lesson itself driven by the robot through every section.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "lessons/unit1/rays_and_angles_problem.h"
#include "platform/random.h"
#include "tests/lessons/unit1_scripted_random.h"

namespace {

using geotest::Pick;
using geotest::ScriptedRandom;
using les::AngleProblem;

const std::string A = les::kAngleSign;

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
        const AngleProblem p = les::MakeAngleProblem(std::ref(script));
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
    EXPECT_EQ(les::MakeAngleProblem(std::ref(interior)).question,
              "Which of the following points are within the interior of angle " + A + "1?");
    ScriptedRandom exterior(kCases[1].draws);
    EXPECT_EQ(les::MakeAngleProblem(std::ref(exterior)).question,
              "Which of the following points are within the exterior of angle " + A + "JKM?");
    ScriptedRandom other(kCases[3].draws);
    EXPECT_EQ(les::MakeAngleProblem(std::ref(other)).question,
              "What is another name for angle " + A + "2?");
}

TEST(RaysAndAnglesGenerator, ConceptScreensEnterAfterTheTypeDraw) {
    // No type draw: sides JL, named by number, letters K, A, J, then step 9.
    ScriptedRandom script(
        {Pick(1, 4), Pick(2, 4), Pick(2, 2), Pick(1, 8), Pick(6, 8), Pick(2, 8), 0.9});
    const AngleProblem p = les::MakeAngleProblem(std::ref(script), les::kExteriorPoints);
    EXPECT_TRUE(script.AllUsed());
    EXPECT_EQ(p.type, les::kExteriorPoints);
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
        const AngleProblem p = les::MakeAngleProblem(plat::RandomNext);
        SCOPED_TRACE(seed);
        ASSERT_LT(p.r1, p.r2);
        ASSERT_FALSE(p.r1 == 1 && p.r2 == 4) << "the straight angle JKO is never asked";
        angles.insert(std::string(1, les::RayLetter(p.r1)) + les::RayLetter(p.r2));
        ++types[size_t(p.type)];
        if (p.type != les::kOtherName) {
            int right = 0;
            for (int i = 1; i <= 3; ++i) {
                ASSERT_EQ(p.choices[size_t(i)].size(), 1u);
                right += les::IsRightPoint(p.type, p.r1, p.r2, p.choices[size_t(i)][0]);
                for (int j = 1; j < i; ++j) ASSERT_NE(p.choices[size_t(i)], p.choices[size_t(j)]);
            }
            ASSERT_NE(right, 2);
            if (right == 3) {
                ASSERT_EQ(p.correctChoice, 4);
            } else if (right == 0) {
                ASSERT_EQ(p.correctChoice, 5);
            } else {
                ASSERT_TRUE(
                    les::IsRightPoint(p.type, p.r1, p.r2, p.choices[size_t(p.correctChoice)][0]));
            }
            continue;
        }
        // Another name: a box is right when it names the same angle.
        const std::string forward = A + les::RayLetter(p.r1) + "K" + les::RayLetter(p.r2);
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
        SCOPED_TRACE(std::string(1, les::RayLetter(r.r1)) + "K" + les::RayLetter(r.r2));
        EXPECT_EQ(les::GroupsToClear(les::kInteriorPoints, r.r1, r.r2), r.interior);
        EXPECT_EQ(les::GroupsToClear(les::kExteriorPoints, r.r1, r.r2), r.exterior);
        // A group is kept exactly when its point lies in the region (or is
        // a side of the angle, for the rays).
        for (char g : std::string("ABC")) {
            const bool cleared = std::string(r.interior).find(g) != std::string::npos;
            EXPECT_EQ(!cleared, les::IsRightPoint(les::kInteriorPoints, r.r1, r.r2, g)) << g;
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
        EXPECT_EQ(les::PointsInRegion(les::kInteriorPoints, r.r1, r.r2), r.interiorCount);
        EXPECT_EQ(les::PointsAnswerLine(les::kInteriorPoints, r.r1, r.r2), r.interior);
        EXPECT_EQ(les::PointsInRegion(les::kExteriorPoints, r.r1, r.r2), r.exteriorCount);
        EXPECT_EQ(les::PointsAnswerLine(les::kExteriorPoints, r.r1, r.r2), r.exterior);
    }
}

TEST(RaysAndAnglesExplanations, OtherNamesDependOnHowTheAngleWasNamed) {
    auto problem = [](int r1, int r2, const std::string& name) {
        AngleProblem p;
        p.r1 = r1;
        p.r2 = r2;
        p.name = name;
        p.reverseName = A + les::RayLetter(r2) + "K" + les::RayLetter(r1);
        return p;
    };
    const les::OtherNames byNumber = les::OtherNamesOf(problem(2, 3, A + "2"));
    EXPECT_EQ(byNumber.count, 2);
    EXPECT_EQ(byNumber.name1, A + "LKM");
    EXPECT_EQ(byNumber.name2, A + "MKL");
    const les::OtherNames byLetters = les::OtherNamesOf(problem(3, 4, A + "MKO"));
    EXPECT_EQ(byLetters.count, 2);
    EXPECT_EQ(byLetters.name1, A + "3");
    EXPECT_EQ(byLetters.name2, A + "OKM");
    const les::OtherNames noNumber = les::OtherNamesOf(problem(1, 3, A + "JKM"));
    EXPECT_EQ(noNumber.count, 1);
    EXPECT_EQ(noNumber.name2, A + "MKJ");
}

}  // namespace
