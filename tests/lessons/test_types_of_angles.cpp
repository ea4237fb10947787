// Types of Angles: the two problem generators on a scripted random stream and
// on seeded streams, and the lesson run by the robot: concept screens at the
// points their figures fix, the section flow, and one problem per seed in
// every mode.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lessons/unit1/types_of_angles_problems.h"

namespace {

using les::AngleProblem;

// Rand answered from a list: each draw must ask for the range the problem's
// Part gives at that point. Running out throws, so that a wrong script
// cannot loop.
class ScriptedRand {
  public:
    struct Draw {
        int lo, hi, value;
    };
    explicit ScriptedRand(std::vector<Draw> draws) : draws_(draws.begin(), draws.end()) {}

    int operator()(int lo, int hi) {
        if (draws_.empty())
            throw std::logic_error("draw Rand(" + std::to_string(lo) + ", " + std::to_string(hi) +
                                   ") past the end of the script");
        const Draw d = draws_.front();
        draws_.pop_front();
        EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(d.lo, d.hi))
            << "draw for the value " << d.value;
        return d.value;
    }
    size_t Left() const { return draws_.size(); }

  private:
    std::deque<Draw> draws_;
};

// The shuffles of ShuffleOrder, given as the permutations they produce.
class ScriptedShuffle {
  public:
    explicit ScriptedShuffle(std::vector<std::vector<int>> perms)
        : perms_(perms.begin(), perms.end()) {}
    void operator()(int n, int k, std::array<double, 42>& order) {
        EXPECT_EQ(n, 6);
        EXPECT_EQ(k, 6);
        if (perms_.empty()) throw std::logic_error("shuffle past the end of the script");
        const std::vector<int> p = perms_.front();
        perms_.pop_front();
        for (int i = 1; i <= k; ++i) order[size_t(i)] = p[size_t(i - 1)];
        ++calls;
    }
    int calls = 0;
    size_t Left() const { return perms_.size(); }

  private:
    std::deque<std::vector<int>> perms_;
};

les::AngleRand Rnd(ScriptedRand& s) {
    return [&s](int lo, int hi) { return s(lo, hi); };
}
les::AngleShuffle Shuffle(ScriptedShuffle& s) {
    return [&s](int n, int k, std::array<double, 42>& order) { s(n, k, order); };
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

    const AngleProblem p = les::MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));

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
                         [](const auto& info) { return std::string(info.param.name); });

// --- the pair problem

TEST(TypesOfAnglesPairProblem, ComplementOfAListedAngleWithRepeatedBoxDraws) {
    // p = 3 1 4 6 2 5: letter A shows angle 3, B angle 1, ... so angle 1 (a)
    // is B, angle 2 (90 - a) is E, angle 3 is A, angle 4 is C, 5 F, 6 D.
    ScriptedShuffle shuffle({{3, 1, 4, 6, 2, 5}});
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
    const AngleProblem p = les::MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));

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
    EXPECT_EQ(les::PairLetter(p, p.askedIndex), 'B');
    EXPECT_EQ(les::PairWordStart(p), "com");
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
    ScriptedShuffle shuffle({{1, 2, 3, 4, 5, 6}});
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
    const AngleProblem p = les::MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));

    EXPECT_EQ(rnd.Left(), 0u);
    EXPECT_EQ((std::vector<double>(p.lessonNumbers.begin() + 1, p.lessonNumbers.begin() + 7)),
              (std::vector<double>{31, 59, 149, 60, 30, 120}));
    EXPECT_EQ(p.answerIndex, 4);
    EXPECT_EQ(les::PairWordStart(p), "sup");
    EXPECT_EQ(p.choices[1],
              "\xD9"
              "D");
    EXPECT_EQ(p.correctChoice, 1);
}

TEST(TypesOfAnglesPairProblem, AnAngleWithoutAnAnswerAmongTheSixIsDrawnAgainFromTheShuffle) {
    // 180 - a has no complement: the four boxes are drawn, none is right, and
    // the whole problem starts again with a new shuffle.
    ScriptedShuffle shuffle({{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}});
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
    const AngleProblem p = les::MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));

    EXPECT_EQ(rnd.Left(), 0u);
    EXPECT_EQ(shuffle.calls, 2);
    EXPECT_EQ(p.askedIndex, 5);
    EXPECT_EQ(p.answerIndex, 4);
    EXPECT_EQ(les::PairLetter(p, 5), 'B');  // reversed order: angle j under letter 7 - j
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
        ScriptedShuffle shuffle({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
        const AngleProblem p = les::MakeAngleProblem(Rnd(rnd), Shuffle(shuffle));
        EXPECT_EQ(rnd.Left(), 0u);
        EXPECT_EQ(shuffle.calls, c.answer == 0 ? 2 : 1);
        EXPECT_EQ(p.answerIndex, c.answer == 0 ? 2 : c.answer);
        EXPECT_EQ(p.correctChoice, c.answer == 0 ? 2 : 1);
    }
}

}  // namespace
