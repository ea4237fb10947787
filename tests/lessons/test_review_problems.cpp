// Review Problems and Examples: the table of facts held against figures
// drawn with coordinates, the generator on scripted streams and over every
// seed (each answer judged right is right for the figure), the reasons of
// the explanations, and the lesson run by the robot: its concept screens,
// practice answers, the fact list as printed, and the explanations on the
// screen, sentence by sentence.
#include <gtest/gtest.h>

#include <QPoint>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "output/overlays.h"
#include "output/symbol_codes.h"
#include "platform/fatal.h"
#include "tests/lessons/unit4_problems.h"

namespace {

using namespace les::review_problems;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;
using geotest::ScriptedShuffle;

// kUnit and kLessonRow, together with kMenuTitle, are the three values every robot run below
// passes to open this lesson.
constexpr int kUnit = 4, kLessonRow = 3;
const std::string kMenuTitle = "Review Problems And Examples";
// The thirteen fact letters in order. Holding and Without walk this string, so their results come
// out in table order and can be compared with the table's letter strings directly.
const std::string kAllFacts = "ABCDEFGHIJKLM";

// Built once when the program loads and shared read-only by every test. Statement returns
// references into it, as the address checks below show.
const QuadFacts kFacts = FillQuadFacts();

// --- figures with coordinates, and which facts hold on them

struct Pt {
    double x, y;
};
struct Quad {
    Pt a, b, c, d;
};

double Dist(Pt p, Pt q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}
// Absolute tolerance. Every figure uses small integer coordinates, so a fact that holds comes out
// equal well inside 1e-9.
bool Same(double u, double v) {
    return std::abs(u - v) < 1e-9;
}
// The angle at q between qp and qr.
double AngleAt(Pt p, Pt q, Pt r) {
    // The two direction angles from atan2 are subtracted, folded by remainder into [-π, π] and
    // made positive. The result is the unsigned angle in [0, π] whichever of p and r comes first.
    // Example: p=(1,0), q=(0,0), r=(0,1) gives π/2 − 0 = π/2.
    return std::abs(std::remainder(
        std::atan2(r.y - q.y, r.x - q.x) - std::atan2(p.y - q.y, p.x - q.x), 2 * M_PI));
}
bool Parallel(Pt p1, Pt p2, Pt q1, Pt q2) {
    // The cross product of the two direction vectors is zero exactly when they are parallel,
    // whichever way each segment runs. Example: ab=(4,0) and cd=(1−5,2−2)=(−4,0) give 4·0 − 0·(−4)
    // = 0.
    return Same((p2.x - p1.x) * (q2.y - q1.y) - (p2.y - p1.y) * (q2.x - q1.x), 0);
}

// Decides one fact on a figure whose corners a, b, c, d are taken in order round the
// quadrilateral.
bool FactHolds(const Quad& q, char letter) {
    const auto [a, b, c, d] = q;
    switch (letter) {
        case 'A':
            return Parallel(a, b, c, d);
        case 'B':
            return Parallel(a, d, b, c);
        case 'C':
            return Same(Dist(a, b), Dist(c, d));
        case 'D':
            return Same(Dist(a, d), Dist(b, c));
        // t solves cross(a + t(c−a) − b, d−b) = 0. Example, the parallelogram: b−a=(4,0),
        // d−b=(−3,2), c−a=(5,2), so t = 8/16 = 0.5 and e=(2.5,1).
        case 'E': {
            // e where the diagonals ac and bd cross.
            const double t = ((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x)) /
                             ((c.x - a.x) * (d.y - b.y) - (c.y - a.y) * (d.x - b.x));
            const Pt e{a.x + t * (c.x - a.x), a.y + t * (c.y - a.y)};
            // E holds only when e bisects both diagonals.
            return Same(Dist(a, e), Dist(c, e)) && Same(Dist(d, e), Dist(b, e));
        }
        case 'F':
            // F compares the opposite angles at c and a; G compares those at b and d.
            return Same(AngleAt(b, c, d), AngleAt(b, a, d));
        case 'G':
            return Same(AngleAt(a, b, c), AngleAt(c, d, a));
        case 'H':  // abc onto cda: ab = cd, bc = da, ca = ac
            return Same(Dist(a, b), Dist(c, d)) && Same(Dist(b, c), Dist(d, a));
        case 'I':  // dab onto bcd: da = bc, ab = cd, bd = db
            return Same(Dist(d, a), Dist(b, c)) && Same(Dist(a, b), Dist(c, d));
        case 'J':
            // J compares the adjacent sides cd and da; K compares the adjacent angles at d and c.
            return Same(Dist(c, d), Dist(a, d));
        case 'K':
            return Same(AngleAt(c, d, a), AngleAt(b, c, d));
        case 'L':
            return Same(AngleAt(d, a, b), M_PI / 2) && Same(AngleAt(a, b, c), M_PI / 2) &&
                   Same(AngleAt(b, c, d), M_PI / 2) && Same(AngleAt(c, d, a), M_PI / 2);
        case 'M':
            return Same(Dist(a, c), Dist(b, d));
    }
    // A letter outside A to M falls out of the switch. It is recorded as a test failure and
    // counted as not holding, and the run goes on.
    ADD_FAILURE() << "no fact " << letter;
    return false;
}

// Returns the letters of every fact that holds on q, in kAllFacts order. For the square it gives
// all thirteen, which is table entry 7.
std::string Holding(const Quad& q) {
    std::string letters;
    for (char letter : kAllFacts)
        if (FactHolds(q, letter)) letters += letter;
    return letters;
}

// Figures of each kind, as general as the kind allows.
const Quad kParallelogramAbcd{{0, 0}, {4, 0}, {5, 2}, {1, 2}};
const Quad kRectangleAbcd{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
const Quad kRhombusAbcd{{0, 0}, {5, 0}, {8, 4}, {3, 4}};
const Quad kSquareAbcd{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
// Only A holds: ab has length 4 and cd length 7, so the sides and the legs are unequal.
const Quad kTrapezoidAbParallelCd{{0, 0}, {4, 0}, {5, 3}, {-2, 3}};
// Here the parallel pair is ad, from (0,0) to (4,0), and bc, from (1,3) to (6,3). Only B holds.
const Quad kTrapezoidAdParallelBc{{0, 0}, {1, 3}, {6, 3}, {4, 0}};
// Both legs are √13 and both diagonals √45, so A, D, K and M hold.
const Quad kIsoscelesBasesAbCd{{0, 0}, {4, 0}, {6, 3}, {-2, 3}};
// Both legs are √13 and both diagonals are 5, so B, C and M hold. K fails because the angles at d
// and c are a base angle and a top angle.
const Quad kIsoscelesBasesAdBc{{0, 0}, {2, 3}, {4, 3}, {6, 0}};

// The figure a problem is about: for a trapezoid, the one with the given
// parallel pair (the first picked fact).
const Quad& FigureOf(const ReviewProblem& p) {
    // Trapezoids choose by picked[1]: A gives the ab-cd figure and any other letter the ad-bc one.
    // Isosceles trapezoids choose by the true list: "ADK" gives the ab-cd bases and any other list
    // the ad-bc ones.
    switch (p.figure) {
        case kParallelogram:
            return kParallelogramAbcd;
        case kRectangle:
            return kRectangleAbcd;
        case kRhombus:
            return kRhombusAbcd;
        case kSquare:
            return kSquareAbcd;
        case kTrapezoid:
            return p.picked[1].letter == 'A' ? kTrapezoidAbParallelCd : kTrapezoidAdParallelBc;
        default:
            return p.trueLetters == "ADK" ? kIsoscelesBasesAbCd : kIsoscelesBasesAdBc;
    }
}

std::string Capitalized(std::string s) {
    // Upper-cases only the first character and expects a nonempty name. The unsigned char cast
    // keeps toupper defined for any char value.
    s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The complement of letters within kAllFacts, in order. Example: Without("AB") = "CDEFGHIJKLM",
// which is table entry 10.
std::string Without(const std::string& letters) {
    std::string rest;
    for (char letter : kAllFacts)
        if (letters.find(letter) == std::string::npos) rest += letter;
    return rest;
}

// --- the table

TEST(QuadFactTable, ListsNamesAndCriteria) {
    // Entries 1 to 14 pair each figure's holding list with its untrue list. Entry 8 is empty
    // because a square has no untrue fact. Entries 35 to 40 are the figure names.
    const std::map<int, std::string> entries = {
        {0, ""},
        {1, "ABCDEFGHI"},
        {2, "JKLM"},
        {3, "ABCDEFGHIKLM"},
        {4, "J"},
        {5, "ABCDEFGHIJ"},
        {6, "KLM"},
        {7, "ABCDEFGHIJKLM"},
        {8, ""},
        {9, "AB"},
        {10, "CDEFGHIJKLM"},
        {11, "ADK"},
        {12, "BCEFGHIJL"},
        {13, "BC"},
        {14, "ADEFGHIJKL"},
        {15, "AB"},
        {16, "AC"},
        {17, "BD"},
        {18, "CD"},
        {19, "E"},
        {20, "H"},
        {21, "I"},
        {35, "parallelogram"},
        {36, "rectangle"},
        {37, "rhombus"},
        {38, "square"},
        {39, "trapezoid"},
        {40, "isosceles trapezoid"},
    };
    // The failure message names the index, so a shifted table points at its first wrong slot.
    for (const auto& [index, text] : entries) EXPECT_EQ(kFacts[size_t(index)], text) << index;
}

TEST(QuadFactTable, StatementsOfTheLessonFont) {
    using namespace out;
    // Seven of the thirteen statements are spelled out here from the output symbol pieces.
    const std::map<char, std::string> statements = {
        {'A', kBarA + kBarB + " " + kParallel + " " + kBarC + kBarD},
        {'E', kBarA + kBarE + " " + kCongruent + " " + kBarC + kBarE + ", " + kBarD + kBarE + " " +
                  kCongruent + " " + kBarB + kBarE},
        {'F', kAngle + "bcd " + kCongruent + " " + kAngle + "bad"},
        {'I', kTriangle + "dab " + kCongruent + " " + kTriangle + "bcd"},
        {'J', kBarC + kBarD + " " + kCongruent + " " + kBarA + kBarD},
        {'L', "All angles of abcd are 90" + kDegree},
        {'M', kBarA + kBarC + " " + kCongruent + " " + kBarB + kBarD},
    };
    for (const auto& [letter, text] : statements) EXPECT_EQ(Statement(kFacts, letter), text);
    // Statement hands back a reference into the table, not a copy. A's statement is entry 22 and
    // M's is entry 34.
    EXPECT_EQ(&Statement(kFacts, 'A'), &kFacts[22]);
    EXPECT_EQ(&Statement(kFacts, 'M'), &kFacts[34]);
}

// Each figure's lists against the facts that hold on a figure of its kind.
TEST(QuadFactTable, EveryListAgreesWithAFigureOfItsKind) {
    // quad is a reference, which is valid because every figure is a namespace-level constant.
    struct Case {
        const char* kind;
        const Quad& quad;
        int holdIndex, notIndex;
    };
    // These kinds must match exactly: the holding list is every fact that holds, and the untrue
    // list is the rest.
    const Case exact[] = {
        {"parallelogram", kParallelogramAbcd, 1, 2},
        {"rectangle", kRectangleAbcd, 3, 4},
        {"rhombus", kRhombusAbcd, 5, 6},
        {"square", kSquareAbcd, 7, 8},
    };
    for (const Case& c : exact) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Holding(c.quad), kFacts[size_t(c.holdIndex)]);
        EXPECT_EQ(Without(Holding(c.quad)), kFacts[size_t(c.notIndex)]);
    }
    // The trapezoid: one of the candidate pairs holds, no untrue fact does.
    EXPECT_EQ(Holding(kTrapezoidAbParallelCd), "A");
    EXPECT_EQ(Holding(kTrapezoidAdParallelBc), "B");
    EXPECT_EQ(kFacts[10], Without("AB"));
}

// The isosceles trapezoid's untrue facts are all the facts that do not hold
// for it: never its congruent diagonals (M), which every isosceles
// trapezoid has; its listed true facts all hold.
TEST(QuadFactTable, IsoscelesTrapezoidListsLeaveOutTheCongruentDiagonals) {
    // Each variant holds a name, a figure and the index of its holding list; its untrue list sits
    // at the next index.
    const std::tuple<const char*, const Quad&, int> variants[] = {
        {"bases ab and cd", kIsoscelesBasesAbCd, 11},
        {"bases ad and bc", kIsoscelesBasesAdBc, 13},
    };
    for (const auto& [what, quad, index] : variants) {
        SCOPED_TRACE(what);
        const std::string& holds = kFacts[size_t(index)];
        const std::string& untrue = kFacts[size_t(index + 1)];
        EXPECT_EQ(untrue, Without(Holding(quad)));
        EXPECT_EQ(untrue.find('M'), std::string::npos);
        // Both untrue lists are far longer than three, at nine and ten letters, so three untrue
        // facts can always be drawn.
        EXPECT_GE(untrue.size(), 3u) << "up to three untrue facts are picked";
        for (char letter : holds) EXPECT_TRUE(FactHolds(quad, letter)) << letter;
    }
}

// --- the generator, draw by draw

struct ReviewCase {
    const char* what;
    // Draws are consumed in order by the random source. The test fails unless every one is used,
    // so a draw too many or too few shows up.
    std::vector<double> draws;
    std::vector<ScriptedShuffle::Shuffle> shuffles;
    int figure;
    bool trueFacts;
    // Picked slots with a zero letter are skipped, so a name problem with two facts reads "JH".
    std::string picked;  // letters of picked facts 1 to 4
    // listed[i] for rows 1 to 4 is the picked slot shown on that row, or 0 for no row. Slot 0 is 0
    // in every case.
    std::array<int, 5> listed;
    int correct;
    // Choices 1 to 5 of a name problem. The list is empty for true-facts problems, whose choices
    // are not compared with it.
    std::vector<std::string> names;  // figure names: choices 1 to 5
};

// Each description names the branch its draws steer through. The two trapezoid cases differ only
// in the last draw, 0.39 against 0.4, pinning the boundary where the untrue fact moves to row 1
// and the answer changes from A to E.
const ReviewCase kReviewCases[] = {
    {"square: four true facts, the first three listed; D",
     {Pick(4, 11), 0.9, 0.1, 0.9, 0.9},
     {{13, 4, {13, 1, 5, 12}}},
     kSquare,
     true,
     "MAEL",
     {0, 1, 2, 3, 0},
     4,
     {}},
    {"rectangle: three true facts and J untrue, unlisted; D",
     {Pick(2, 11), 0.9, 0.9, 0.9, 0.1},
     {{12, 3, {12, 11, 1}}, {1, 1, {1}}},
     kRectangle,
     true,
     "MLAJ",
     {0, 1, 2, 3, 0},
     4,
     {}},
    {"trapezoid, u1 below 0.4: the fourth (untrue) fact listed first; E",
     {Pick(5, 11), 0.9, 0.5, 0.39},
     {{2, 1, {2}}, {11, 3, {1, 11, 5}}},
     kTrapezoid,
     true,
     "BCMG",
     {0, 4, 2, 3, 0},
     5,
     {}},
    {"trapezoid, u1 at 0.4: the given pair listed first; A",
     {Pick(5, 11), 0.9, 0.5, 0.4},
     {{2, 1, {2}}, {11, 3, {1, 11, 5}}},
     kTrapezoid,
     true,
     "BCMG",
     {0, 1, 2, 3, 0},
     1,
     {}},
    {"isosceles trapezoid with the bases ad and bc: its own lists, two true facts, u2 at 0.5; C",
     {Pick(6, 11), 0.2, 0.7, Pick(2, 2), 0.5, 0.5},
     {{2, 2, {2, 1}}, {10, 2, {10, 4}}},
     kIsoscelesTrapezoid,
     true,
     "CBLF",
     {0, 3, 2, 1, 0},
     3,
     {}},
    {"isosceles trapezoid with the bases ab and cd (u at 0.5), three true facts; D",
     {Pick(6, 11), 0.5, 0.7, Pick(3, 3), 0.1, 0.1},
     {{3, 3, {2, 3, 1}}, {9, 1, {9}}},
     kIsoscelesTrapezoid,
     true,
     "DKAL",
     {0, 1, 2, 3, 0},
     4,
     {}},
    {"parallelogram: the first draw of the count kept, two true, u2 below 0.5; B",
     {Pick(1, 11), 0.9, Pick(2, 3), 0.9, 0.49},
     {{9, 2, {9, 1}}, {4, 2, {4, 1}}},
     kParallelogram,
     true,
     "IAMJ",
     {0, 1, 2, 3, 0},
     2,
     {}},
    {"rhombus by criterion 6: H and J; a name draw without rhombus is drawn again",
     {Pick(9, 11), Pick(6, 7)},
     {{2, 2, {2, 1}}, {6, 5, {1, 2, 4, 5, 6}}, {6, 5, {5, 3, 1, 6, 2}}},
     kRhombus,
     false,
     "JH",
     {0, 1, 2, 0, 0},
     1,
     {"Rhombus", "Trapezoid", "Parallelogram", "Isosceles trapezoid", "Rectangle"}},
    {"trapezoid by its pair B alone",
     {Pick(11, 11), Pick(2, 2)},
     {{6, 5, {5, 1, 2, 3, 4}}},
     kTrapezoid,
     false,
     "B",
     {0, 1, 0, 0, 0},
     1,
     {"Trapezoid", "Parallelogram", "Rectangle", "Rhombus", "Square"}},
    {"square, variant 2: F, G and K, then J",
     {Pick(10, 11), Pick(3, 7), Pick(3, 3)},
     {{4, 4, {1, 2, 3, 4}}, {6, 5, {1, 2, 3, 4, 5}}},
     kSquare,
     false,
     "FGKJ",
     {0, 1, 2, 3, 4},
     1,
     {"Square", "Rectangle", "Rhombus", "Parallelogram", "Trapezoid"}},
    {"rectangle, variant 1: criterion 2's facts and K",
     {Pick(8, 11), Pick(2, 7), Pick(2, 3)},
     {{3, 3, {3, 1, 2}}, {6, 5, {6, 2, 1, 4, 3}}},
     kRectangle,
     false,
     "KAC",
     {0, 1, 2, 3, 0},
     1,
     {"Rectangle", "Isosceles trapezoid", "Parallelogram", "Square", "Rhombus"}},
};

class ReviewCases : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewCases, DrawsInOrder) {
    const ReviewCase& c = GetParam();
    ScriptedRandom random(c.draws);
    ScriptedShuffle shuffle(c.shuffles);
    // std::ref makes the call work on these scripted objects themselves, so their use counts can
    // be read afterwards.
    const ReviewProblem p = MakeReviewProblem(kFacts, std::ref(random), std::ref(shuffle));
    EXPECT_TRUE(random.AllUsed()) << random.Used() << " of " << c.draws.size();
    EXPECT_EQ(shuffle.Left(), 0u);
    EXPECT_EQ(p.figure, c.figure);
    EXPECT_EQ(p.trueFacts, c.trueFacts);
    std::string picked;
    // Only slots 1 to 4 are read.
    for (int i = 1; i <= 4; ++i)
        if (p.picked[size_t(i)].letter) picked += p.picked[size_t(i)].letter;
    EXPECT_EQ(picked, c.picked);
    EXPECT_EQ(p.listed, c.listed);
    EXPECT_EQ(p.correctChoice, c.correct);
    // True-facts problems use choice mode −2 with a fixed fifth choice. Name problems use mode 1
    // and offer five names in choices 1 to 5; choices[0] is unused.
    if (c.trueFacts) {
        EXPECT_EQ(p.choiceMode, -2);
        EXPECT_EQ(p.figureName, FigureName(kFacts, c.figure));
        EXPECT_EQ(p.choices[5], "None of them are true.");
    } else {
        EXPECT_EQ(p.choiceMode, 1);
        EXPECT_EQ(std::vector<std::string>(p.choices.begin() + 1, p.choices.end()), c.names);
    }
}

INSTANTIATE_TEST_SUITE_P(ReviewProblems, ReviewCases, ::testing::ValuesIn(kReviewCases));

// A draw outside its range, or a shuffle place outside its list, ends the
// program instead of reading past a table.
TEST(ReviewProblemStream, ADrawOrPlaceOutsideItsTableEndsTheProgram) {
    struct Case {
        const char* what;
        std::vector<double> draws;
        std::vector<ScriptedShuffle::Shuffle> shuffles;
    };
    // A draw of exactly 1.0 where a problem kind or criterion is drawn, or a shuffle place of 3 in
    // a list of two, must end the program.
    const Case cases[] = {
        {"the problem kind", {1.0}, {}},
        {"a criterion", {Pick(7, 11), 1.0}, {}},
        {"a place past the true letters", {Pick(5, 11), 0.9, 0.5}, {{2, 1, {3}}}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.draws);
        ScriptedShuffle shuffle(c.shuffles);
        EXPECT_THROW(MakeReviewProblem(kFacts, std::ref(random), std::ref(shuffle)),
                     plat::ProgramEnded)
            << c.what;
    }
    // N lies past M, and figure 7 has no name in the table.
    EXPECT_THROW(Statement(kFacts, 'N'), plat::ProgramEnded);
    EXPECT_THROW(FigureName(kFacts, 7), plat::ProgramEnded);
}

// Over every seed: the answer judged right is right for a figure of the
// kind, and a name is offered once.
TEST(ReviewSeeds, TheRightAnswerIsRightForTheFigure) {
    // Counts each problem type with each figure name, to check that all eleven combinations occur
    // across the seeds.
    std::map<std::string, int> kinds;
    for (int seed = 0; seed < 32767; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ReviewProblem p = geotest::PosedReviewProblem(seed).problem;
        const Quad& quad = FigureOf(p);
        ++kinds[(p.trueFacts ? "facts " : "name ") + FigureName(kFacts, p.figure)];
        if (p.trueFacts) {
            // Each of the three listed facts must be judged as the geometry of a figure of that
            // kind decides. The fourth row is always empty.
            for (int i = 1; i <= 3; ++i)
                ASSERT_EQ(ListedFactHolds(p, i), FactHolds(quad, p.Listed(i).letter))
                    << "listed fact " << i << " " << p.Listed(i).letter << " of figure " << p.figure
                    << " " << p.trueLetters << " answer " << p.correctChoice;
            ASSERT_EQ(p.listed[4], 0);
            continue;
        }
        // Name problems: every listed fact up to the first empty row holds on the figure, the
        // right name is choice 1 and capitalized, and the set shows that no name repeats.
        for (int i = 1; i <= 4 && p.listed[size_t(i)] != 0; ++i)
            ASSERT_TRUE(FactHolds(quad, p.Listed(i).letter)) << p.Listed(i).letter;
        ASSERT_EQ(p.choices[1], Capitalized(FigureName(kFacts, p.figure)));
        std::set<std::string> names(p.choices.begin() + 1, p.choices.end());
        ASSERT_EQ(names.size(), 5u);
    }
    EXPECT_EQ(kinds.size(), 11u) << "six true-facts figures, five named";
}

// --- the reasons

// A true-facts problem whose first listed fact is `letter`, holding or not.
ReviewProblem WithFirstListed(int figure, const std::string& trueLetters, char letter, bool holds) {
    // Fills only what Reason(p, 1) reads: picked slot 1 on row 1, with answer 1 when it holds and
    // 5 when it does not.
    ReviewProblem p;
    p.trueFacts = true;
    p.figure = figure;
    p.figureName = FigureName(kFacts, figure);
    p.trueLetters = trueLetters;
    p.picked[1] = {letter, holds};
    p.listed = {0, 1, 0, 0, 0};
    p.correctChoice = holds ? 1 : 5;
    return p;
}

TEST(ReviewReasons, EachListedFactGetsItsOwnReason) {
    using Lines = std::vector<std::string>;
    // The two lines as they appear on screen, split where the panel breaks them.
    const Lines specialKind = {"trapezoids, and an isosceles trapezoid",
                               "is a special kind of trapezoid."};
    const Lines allIsosceles = {"all isosceles trapezoids."};
    struct Case {
        const char* what;
        int figure;
        std::string trueLetters;
        char letter;
        bool holds;
        Lines lines;
    };
    // The reason depends on the figure and on which family owns the fact. An untrue fact of an
    // isosceles trapezoid or rhombus gets the same "all ..." line as the figure's own facts. The
    // rectangle-of-a-square line has no comma, as printed.
    const Case cases[] = {
        {"the parallel bases ab, cd", kIsoscelesTrapezoid, "ADK", 'A', true, specialKind},
        {"the congruent legs ad, bc: not true of every trapezoid", kIsoscelesTrapezoid, "ADK", 'D',
         true, allIsosceles},
        {"the base angles", kIsoscelesTrapezoid, "ADK", 'K', true, allIsosceles},
        {"the parallel bases ad, bc", kIsoscelesTrapezoid, "BC", 'B', true, specialKind},
        {"the congruent legs ab, cd", kIsoscelesTrapezoid, "BC", 'C', true, allIsosceles},
        {"an untrue fact", kIsoscelesTrapezoid, "BC", 'A', false, allIsosceles},
        {"an untrue fact of a rhombus", kRhombus, "ABCDEFGHIJ", 'K', false, {"all rhombuses."}},
        {"a rhombus's own fact", kRhombus, "ABCDEFGHIJ", 'J', true, {"all rhombuses."}},
        {"a parallelogram's fact of a rhombus",
         kRhombus,
         "ABCDEFGHIJ",
         'E',
         true,
         {"parallelograms, and a rhombus", "is a type of parallelogram."}},
        {"a rhombus's fact of a square",
         kSquare,
         kAllFacts,
         'J',
         true,
         {"rhombuses, and a square is a type of", "rhombus."}},
        {"a rectangle's fact of a square",
         kSquare,
         kAllFacts,
         'L',
         true,
         {"rectangles and a square is a type of", "rectangle."}},
        {"a parallelogram's fact of a square",
         kSquare,
         kAllFacts,
         'A',
         true,
         {"parallelograms, and a square", "is a type of parallelogram."}},
        {"a rectangle's own fact", kRectangle, "ABCDEFGHIKLM", 'M', true, {"all rectangles."}},
        {"a parallelogram's fact", kParallelogram, "ABCDEFGHI", 'A', true, {"all parallelograms."}},
        {"a trapezoid's pair", kTrapezoid, "AB", 'B', true, {"all trapezoids."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Reason(WithFirstListed(c.figure, c.trueLetters, c.letter, c.holds), 1), c.lines);
    }
}

// --- the lesson

class ReviewLesson : public geotest::LessonTest {};

TEST_F(ReviewLesson, TwoConceptScreensThenTheExamples) {
    LessonRobot robot;
    geotest::ConceptWalk walk(
        robot, {{{1, 2}, [](LessonRobot& r) {
                     EXPECT_EQ(gLessonTitle, "Review Problems and Examples");
                     EXPECT_TRUE(geotest::CellHas(r.Window(), 6, 1, plat::kCyan)) << "trapezoids";
                 }}});
    robot.Run(kMenuTitle, kUnit, kLessonRow);
    // Screen 1 pauses twice and screen 2 once, and the walk ends in mode 4.
    EXPECT_EQ(walk.PausesOn(1), 2);
    EXPECT_EQ(walk.PausesOn(2), 1);
    EXPECT_EQ(walk.EndedInMode(), 4);
}

// The first seed whose problem `wanted` accepts.
int SeedWhere(const std::function<bool(const ReviewProblem&)>& wanted) {
    // Scans seeds upward, rebuilding each seed's posed problem, and returns the first seed that
    // wanted accepts.
    return geotest::FirstSeedWhere(
        [](int seed) { return geotest::PosedReviewProblem(seed).problem; }, wanted);
}

// An example of that seed worked to its end.
int RunExample(int seed, const std::function<void(int pause)>& atPause) {
    // Returns the number of pauses the example made, calling atPause at each.
    return geotest::WorkExample(kMenuTitle, kUnit, kLessonRow, seed, atPause);
}

// The fact list as the problem shows it from row 8, fact L on two lines.
std::vector<geotest::TextLine> ListLines(const ReviewProblem& p) {
    // Facts after L move down one row. Example: a true-facts list with L second fills rows 8, 9 to
    // 10, and 11.
    std::vector<geotest::TextLine> lines;
    double row = 8;
    for (int i = 1; i <= 4; ++i) {
        // An empty row slot is skipped without advancing row, so the printed list has no gaps.
        if (p.listed[size_t(i)] == 0) continue;
        const std::string label =
            p.trueFacts ? std::to_string(i) + ") " : " " + out::kFilledBox + " ";
        const char letter = p.Listed(i).letter;
        if (letter == 'L') {
            lines.push_back({row++, 1, label + "All angles of abcd"});
            lines.push_back({row++, 1, "   are 90" + out::kDegree});
        } else {
            lines.push_back({row++, 1, label + Statement(kFacts, letter)});
        }
    }
    return lines;
}

// Practice answers judged right, and the list, figure and note of each
// problem as the student sees it; fact L listed in both kinds of problem.
TEST_F(ReviewLesson, PracticeShowsTheListAndJudgesTheRightBoxRight) {
    // Builds a filter for problems of the given kind that have L on some listed row.
    auto listsL = [](bool trueFacts) {
        return [trueFacts](const ReviewProblem& p) {
            if (p.trueFacts != trueFacts) return false;
            for (int i = 1; i <= 4; ++i)
                if (p.listed[size_t(i)] != 0 && p.Listed(i).letter == 'L') return true;
            return false;
        };
    };
    // Two runs use seed −1, and two use seeds chosen so that L is listed in each kind of problem.
    const int seeds[] = {-1, -1, SeedWhere(listsL(true)), SeedWhere(listsL(false))};
    for (int seed : seeds) {
        bool listed = false;
        const std::vector<std::string> results = geotest::AnswerPracticeProblem(
            kMenuTitle, kUnit, kLessonRow, seed, [&](LessonRobot& r) {
                // Rebuilds the problem from the seed the lesson used, so the printed rows 8 to 12
                // can be compared with ListLines.
                const auto posed = geotest::PosedReviewProblem(gProblemSeed);
                listed = geotest::PanelRows(8, 12) ==
                         geotest::PrintedRows(ListLines(posed.problem), 8, 12);
                frmPR& w = r.Window();
                EXPECT_EQ(geotest::BoxAt(w, *w.picTrigFunctions[1]).topLeft(), QPoint(448, 130));
                EXPECT_TRUE(plat::IsVisible(w.picNotes[1]));
                EXPECT_EQ(w.lblNotes[1]->Caption(), "  Figure not  \r\n drawn to scale ");
                // The returned box is the one answered, so the only result must be "Correct".
                return posed.rightBox;
            });
        EXPECT_EQ(results, (std::vector<std::string>{"Correct"})) << "seed " << seed;
        EXPECT_TRUE(listed) << "seed " << seed;
    }
}

// A retry, a test problem, its review and a unit-test item show the
// problem of the seed alike; the explanations of all modes alike too.
TEST_F(ReviewLesson, OneSeedOneProblemInEveryMode) {
    for (bool trueFacts : {true, false}) {
        const int seed =
            SeedWhere([trueFacts](const ReviewProblem& p) { return p.trueFacts == trueFacts; });
        geotest::ExpectOneProblemInEveryMode("REVIEW PROBLEMS AND EXAMPLES", seed,
                                             trueFacts ? 5 : 4);
    }
}

// True-facts explanations: each listed fact with its reason on rows 15 to
// 17, then the answer in cyan; among them the congruent legs of an
// isosceles trapezoid, which hold for isosceles trapezoids only.
TEST_F(ReviewLesson, TrueFactsExplanationsGiveEachFactItsReason) {
    auto legsHold = [](const std::string& trueLetters, char legs) {
        // Matches isosceles trapezoids with the given true list whose legs fact sits on one of the
        // three rows and is judged true.
        return [=](const ReviewProblem& p) {
            if (!p.trueFacts || p.figure != kIsoscelesTrapezoid || p.trueLetters != trueLetters)
                return false;
            for (int i = 1; i <= 3; ++i)
                if (p.Listed(i).letter == legs && ListedFactHolds(p, i)) return true;
            return false;
        };
    };
    const std::pair<const char*, std::function<bool(const ReviewProblem&)>> cases[] = {
        {"legs ad, bc", legsHold("ADK", 'D')},
        {"legs ab, cd", legsHold("BC", 'C')},
        {"only 2 and 3 true",
         [](const ReviewProblem& p) { return p.trueFacts && p.correctChoice == 3; }},
        {"none true, a rhombus",
         [](const ReviewProblem& p) { return p.figure == kRhombus && p.correctChoice == 5; }},
    };
    for (const auto& [what, test] : cases) {
        SCOPED_TRACE(what);
        const int seed = SeedWhere(test);
        const ReviewProblem p = geotest::PosedReviewProblem(seed).problem;
        std::vector<int> wrongPauses;
        // Pauses 2 to 4 explain fact pause − 1. The heading is on row 15 and the reason lines
        // follow from row 16, because lines.size() is 1 when the first is added. Pause 5 shows the
        // answer; other pauses are not checked.
        const int pauses = RunExample(seed, [&](int pause) {
            std::vector<geotest::TextLine> lines;
            if (pause >= 2 && pause <= 4) {
                const int i = pause - 1;
                lines.push_back({15, 1,
                                 "Fact " + std::to_string(i) + " is " +
                                     (ListedFactHolds(p, i) ? "" : "NOT ") + "true for"});
                for (const std::string& line : Reason(p, i))
                    lines.push_back({15 + double(lines.size()), 1, line});
            } else if (pause == 5) {
                lines = {{15, 1, "So the correct answer is:"},
                         {16, 1, p.choices[size_t(p.correctChoice)], false, plat::kCyan}};
            } else {
                return;
            }
            // Pauses whose rows 15 to 18 differ from what is expected are collected, so one
            // failure names the first bad pause.
            if (geotest::PanelRows(15, 18) != geotest::PrintedRows(lines, 15, 18))
                wrongPauses.push_back(pause);
        });
        EXPECT_EQ(pauses, 5);
        EXPECT_TRUE(wrongPauses.empty()) << "first at pause " << wrongPauses.front();
    }
}

// Figure-name explanations of every kind of figure and the ways it is
// given: each sentence below the last after one blank line, or from row
// 15 again when it would start below row 21; never past the panel; then
// the figure's name in cyan.
TEST_F(ReviewLesson, FigureNameExplanationsFitAndEndInTheName) {
    // emplace keeps the first seed for each key. Rectangles and squares given by a variant other
    // than 1 use criterion 0, so each variant counts once.
    std::map<std::tuple<int, int, int>, int> seeds;
    for (int seed = 0; seed < 32767; ++seed) {
        const ReviewProblem p = geotest::PosedReviewProblem(seed).problem;
        if (p.trueFacts) continue;
        const bool byVariant =
            (p.figure == kRectangle || p.figure == kSquare) && p.rectangleVariant != 1;
        seeds.emplace(std::make_tuple(p.figure, byVariant ? 0 : p.criterion, p.rectangleVariant),
                      seed);
    }
    // Thirty-three distinct ways of giving a figure name must appear across the seeds.
    EXPECT_EQ(seeds.size(), 7u + 7u + 2 * (7u + 2u) + 1u);
    for (const auto& [kind, seed] : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ReviewProblem p = geotest::PosedReviewProblem(seed).problem;
        const size_t sentences = FigureNameSentences(kFacts, p).size();
        int expectedStart = 15;
        bool ended = false;
        const int pauses = RunExample(seed, [&](int pause) {
            frmPR& w = *run::LoadedLessonWindow();
            // Called before gCurRow and NextWholeRow are read at this pause.
            UpdateTextPos();
            // Pauses 2 to sentences+1 each show one sentence, which must begin in white at column
            // 1 or 2 on the expected row.
            if (pause >= 2 && pause <= int(sentences) + 1) {
                EXPECT_TRUE(geotest::CellHas(w, expectedStart, 1, plat::kWhite) ||
                            geotest::CellHas(w, expectedStart, 2, plat::kWhite))
                    << "sentence " << pause - 1 << " starts on row " << expectedStart;
                // A sentence below the first must have a blank row above it.
                if (expectedStart > 15) {
                    EXPECT_TRUE(geotest::CellBlank(w, expectedStart - 1, 1));
                }
                EXPECT_LE(gCurRow, 25) << "sentence " << pause - 1 << " passes the panel";
                const int next = NextWholeRow();
                // When the next free row is past 20 the sentence restarts on row 15; otherwise one
                // row is left blank. Example: next 18 gives 19, and next 21 gives 15.
                expectedStart = next > 20 ? 15 : next + 1;
            }
            // The pause after the last sentence shows the answer, with the name in cyan on row 17.
            if (pause == int(sentences) + 2)
                ended = geotest::PanelRows(15, 18) ==
                        geotest::PrintedRows({{15, 1, "So this is the correct answer:"},
                                              {17, 1, p.choices[1], false, plat::kCyan}},
                                             15, 18);
        });
        // One pause per sentence plus the opening pause and the answer pause.
        EXPECT_EQ(pauses, int(sentences) + 2);
        EXPECT_TRUE(ended);
    }
}

}  // namespace
