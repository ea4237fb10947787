// Perpendicular Lines: the statement banks and their explanation map as
// data, each statement and congruence reason checked against the figure's
// geometry, the statement problem on scripted and seeded streams, the stored
// figure the statements are about, and the lesson run by the robot: its
// concept screens, a practice problem with its explanation, and a figure it
// cannot show.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "resources/gallery_pictures.h"
#include "resources/picture_holders.h"
#include "runner/frm_correct.h"
#include "tests/lessons/unit2_problems.h"

namespace {

using namespace les::perpendicular_lines;

using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;
using geotest::ScriptedShuffle;

constexpr int kUnit = 2, kLessonRow = 1;
const std::string kTitle = "Perpendicular Lines";

// The points of each line of the figure in order: l left to right, n and o
// top to bottom, m from the lower left.
const std::map<char, std::string> kPointsOnLines = {
    {'l', "BVDJ"}, {'n', "AVCK"}, {'o', "EVFG"}, {'m', "ICFDH"}};

bool InSet(int statement, int set) {
    return set == 1 ? statement >= 1 && statement <= 30 : statement >= 31 && statement <= 60;
}

// --- the banks

TEST(PerpendicularBanks, TheMapGivesEveryStatementItsExplanation) {
    const auto& table = StatementTable();
    std::set<int> used;
    for (int n = 1; n <= kStatementCount; ++n) {
        SCOPED_TRACE("statement " + std::to_string(n));
        const StatementRow& row = table[size_t(n)];
        EXPECT_EQ(ExplanationOf(n), row.explanation);
        EXPECT_EQ(row.trueOfFigure, n <= kSetSize) << "1 to 30 true, 31 to 60 false";
        // An explanation ends with the truth of every statement that uses it.
        const std::string& e = StatementExplanation(row.explanation);
        EXPECT_TRUE(e.ends_with(row.trueOfFigure ? "TRUE" : "FALSE")) << e;
        used.insert(row.explanation);
    }
    EXPECT_EQ(used.size(), size_t(kExplanationCount)) << "every explanation answers a statement";
}

// The explanation is printed from row 19 and cut every 40 characters; the
// statement is cleared from row 17 to 23.
TEST(PerpendicularBanks, EveryExplanationFitsRows19To23) {
    for (int e = 1; e <= kExplanationCount; ++e)
        EXPECT_LE(StatementExplanation(e).size(), 200u) << "explanation " << e;
    EXPECT_EQ(StatementExplanation(25).size(), 190u) << "the longest";
}

std::vector<std::string> PrintedRows(const std::string& s) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < s.size(); i += 40) rows.push_back(s.substr(i, 40));
    return rows;
}

// The true statement "∠JDF and ∠HDJ are supplements" (a linear pair of an
// obtuse and an acute angle) is explained by explanation 5.
TEST(PerpendicularBanks, TheLinearPairExplanationSaysSupplements) {
    EXPECT_EQ(ExplanationOf(9), 5);
    EXPECT_EQ(
        PrintedRows(StatementExplanation(5)),
        (std::vector<std::string>{"These two angles form a linear pair, and",
                                  "their measures sum to 180" + out::kDegree + ".  They are   ",
                                  "supplements.  TRUE"}));
    EXPECT_EQ(PrintedRows(StatementExplanation(2)),
              (std::vector<std::string>{"These two angles are vertical angles and",
                                        "are therefore congruent.  TRUE"}));
}

TEST(PerpendicularBanks, AnIndexOutsideItsTableEndsTheProgram) {
    for (int n : {0, 61}) {
        EXPECT_THROW(Statement(n), plat::ProgramEnded) << n;
        EXPECT_THROW(ExplanationOf(n), plat::ProgramEnded) << n;
    }
    for (int e : {0, kExplanationCount + 1})
        EXPECT_THROW(StatementExplanation(e), plat::ProgramEnded) << e;
    EXPECT_THROW(StatementQuestion(3), plat::ProgramEnded);
}

// --- the statements against the figure's geometry

struct Vec {
    double x, y;
};
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
double Cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}
Vec Minus(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec Unit(Vec a) {
    const double n = std::hypot(a.x, a.y);
    return {a.x / n, a.y / n};
}

constexpr double kEps = 1e-6;
bool Near(double a, double b) {
    return std::abs(a - b) < kEps;
}

// The figure as its incidences and right angles fix it, built for the one
// angle they leave free, x = m∠FVC (0° < x < 90°): V at the origin, l the
// x axis and n the y axis, o through V at x from VC, m perpendicular to o
// at F with VF = 1, every other point a unit beyond its neighbour.
class FigureAt {
  public:
    explicit FigureAt(double xDegrees) {
        const double x = xDegrees * std::numbers::pi / 180, s = std::sin(x), c = std::cos(x);
        const Vec f{s, -c}, cc{0, -1 / c}, d{1 / s, 0}, m{c, s};
        points_ = {{'V', {0, 0}},
                   {'F', f},
                   {'E', {-s, c}},
                   {'G', {2 * s, -2 * c}},
                   {'A', {0, 1}},
                   {'C', cc},
                   {'K', {0, cc.y - 1}},
                   {'B', {-1, 0}},
                   {'D', d},
                   {'J', {d.x + 1, 0}},
                   {'I', Minus(cc, m)},
                   {'H', {d.x + m.x, d.y + m.y}}};
    }
    Vec At(char p) const { return points_.at(p); }
    // The direction from q towards p.
    Vec Ray(char q, char p) const { return Unit(Minus(At(p), At(q))); }
    Vec LineDirection(char line) const {
        const std::string& on = kPointsOnLines.at(line);
        return Ray(on.front(), on.back());
    }
    // m∠abc in degrees.
    double Measure(const std::string& angle) const {
        const Vec a = Ray(angle[1], angle[0]), b = Ray(angle[1], angle[2]);
        return std::atan2(std::abs(Cross(a, b)), Dot(a, b)) * 180 / std::numbers::pi;
    }
    bool Right(const std::string& angle) const { return Near(Measure(angle), 90); }
    bool SameRay(char v, char p, char q) const { return Dot(Ray(v, p), Ray(v, q)) > 1 - kEps; }
    bool OppositeRays(char v, char p, char q) const {
        return Dot(Ray(v, p), Ray(v, q)) < -1 + kEps;
    }

  private:
    std::map<char, Vec> points_;
};

// Two angles at one vertex with a side in common: that side and the two
// other sides.
struct CommonSide {
    char common, side1, side2;
};
std::optional<CommonSide> SideInCommon(const FigureAt& f, const std::string& a,
                                       const std::string& b) {
    if (a[1] != b[1]) return std::nullopt;
    for (size_t i : {0, 2})
        for (size_t j : {0, 2})
            if (f.SameRay(a[1], a[i], b[j])) return CommonSide{a[i], a[2 - i], b[2 - j]};
    return std::nullopt;
}

bool Vertical(const FigureAt& f, const std::string& a, const std::string& b) {
    const char v = a[1];
    return v == b[1] && ((f.OppositeRays(v, a[0], b[0]) && f.OppositeRays(v, a[2], b[2])) ||
                         (f.OppositeRays(v, a[0], b[2]) && f.OppositeRays(v, a[2], b[0])));
}

bool LinearPair(const FigureAt& f, const std::string& a, const std::string& b) {
    const auto s = SideInCommon(f, a, b);
    return s && f.OppositeRays(a[1], s->side1, s->side2);
}

// No interior points in common: the other sides on the two sides of the
// common one. A side along its line belongs to a straight angle, whose
// interior may be taken on either side.
bool Adjacent(const FigureAt& f, const std::string& a, const std::string& b) {
    const auto s = SideInCommon(f, a, b);
    if (!s || f.SameRay(a[1], s->side1, s->side2)) return false;
    const Vec r = f.Ray(a[1], s->common);
    return Cross(r, f.Ray(a[1], s->side1)) * Cross(r, f.Ray(a[1], s->side2)) < kEps;
}

// The line passes through the vertex along a ray that halves the angle.
bool Bisects(const FigureAt& f, char line, const std::string& angle) {
    const Vec d = f.LineDirection(line), vertex = f.At(angle[1]);
    const Vec toVertex = Minus(vertex, f.At(kPointsOnLines.at(line).front()));
    if (std::abs(Cross(d, toVertex)) > kEps) return false;
    const double half = f.Measure(angle) / 2;
    for (const Vec ray : {d, Vec{-d.x, -d.y}}) {
        auto from = [&](char p) {
            const Vec side = f.Ray(angle[1], p);
            return std::atan2(std::abs(Cross(ray, side)), Dot(ray, side)) * 180 / std::numbers::pi;
        };
        if (Near(from(angle[0]), half) && Near(from(angle[2]), half)) return true;
    }
    return false;
}

bool Perpendicular(const FigureAt& f, char line1, char line2) {
    return std::abs(Dot(f.LineDirection(line1), f.LineDirection(line2))) < kEps;
}

// Perpendicular to the segment's line, and crossing the segment itself.
bool PerpendicularToSegment(const FigureAt& f, char line, char p, char q) {
    const Vec d = f.LineDirection(line), pq = Minus(f.At(q), f.At(p));
    if (std::abs(Dot(d, Unit(pq))) > kEps) return false;
    const Vec fromLine = Minus(f.At(p), f.At(kPointsOnLines.at(line).front()));
    const double t = -Cross(d, fromLine) / Cross(d, pq);
    return t > -kEps && t < 1 + kEps;
}

bool Compare(double value, const std::string& op, double bound) {
    if (op == "<") return value < bound - kEps;
    if (op == "<=") return value < bound + kEps;
    return Near(value, bound);
}

// The statements read as text: the angle sign as @, congruence as ~, the
// perpendicular sign as _|_, less-or-equal as <=, the degree sign dropped.
std::string Plain(const std::string& statement) {
    const std::pair<std::string, std::string> signs[] = {{out::kAngle, "@"},
                                                         {out::kCongruent, "~"},
                                                         {out::kPerpendicular, "_|_"},
                                                         {out::kLessOrEqual, "<="},
                                                         {out::kDegree, ""}};
    std::string s = statement;
    for (const auto& [sign, text] : signs)
        for (size_t at = s.find(sign); at != std::string::npos; at = s.find(sign, at + text.size()))
            s.replace(at, sign.size(), text);
    return s;
}

using Groups = std::vector<std::string>;

// One kind of statement: its wording, and whether it holds of the figure
// at one x. A statement of what "may" be holds when it does at some x;
// every other statement must hold at every x, for what the figure leaves
// undecided cannot be proved and so is false.
struct StatementKind {
    std::regex wording;
    bool may;
    std::function<bool(const FigureAt&, const Groups&)> holds;
};

const std::vector<StatementKind>& StatementKinds() {
    using F = const FigureAt&;
    using G = const Groups&;
    auto acute = [](double m) { return m > kEps && m < 90 - kEps; };
    static const std::vector<StatementKind> kinds = {
        {std::regex(R"(Line (\w) _\|_ line (\w))"), false,
         [](F f, G g) { return Perpendicular(f, g[1][0], g[2][0]); }},
        {std::regex(R"(Line (\w) _\|_ segment (\w)(\w))"), false,
         [](F f, G g) { return PerpendicularToSegment(f, g[1][0], g[2][0], g[3][0]); }},
        {std::regex(R"(@(\w+) ~ @(\w+))"), false,
         [](F f, G g) { return Near(f.Measure(g[1]), f.Measure(g[2])); }},
        {std::regex(R"(@(\w+) may be congruent to @(\w+))"), true,
         [](F f, G g) { return Near(f.Measure(g[1]), f.Measure(g[2])); }},
        {std::regex(R"(@(\w+) and @(\w+) are supplements)"), false,
         [](F f, G g) { return Near(f.Measure(g[1]) + f.Measure(g[2]), 180); }},
        {std::regex(R"(@(\w+) and @(\w+) are complements)"), false,
         [](F f, G g) { return Near(f.Measure(g[1]) + f.Measure(g[2]), 90); }},
        {std::regex(R"(@(\w+) is the complement to @(\w+))"), false,
         [](F f, G g) { return Near(f.Measure(g[1]) + f.Measure(g[2]), 90); }},
        {std::regex(R"(@(\w+) and @(\w+) form a linear pair)"), false,
         [](F f, G g) { return LinearPair(f, g[1], g[2]); }},
        {std::regex(R"(@(\w+) and @(\w+) are adjacent angles)"), false,
         [](F f, G g) { return Adjacent(f, g[1], g[2]); }},
        {std::regex(R"(@(\w+) and @(\w+) are vertical angles)"), false,
         [](F f, G g) { return Vertical(f, g[1], g[2]); }},
        {std::regex(R"(Line (\w) bisects @(\w+))"), false,
         [](F f, G g) { return Bisects(f, g[1][0], g[2]); }},
        {std::regex(R"(m@(\w+) (<|=|<=) (\d+))"), false,
         [](F f, G g) { return Compare(f.Measure(g[1]), g[2], std::stod(g[3])); }},
        {std::regex(R"(m@(\w+) \+ m@(\w+) (<|=) (\d+))"), false,
         [](F f, G g) {
             return Compare(f.Measure(g[1]) + f.Measure(g[2]), g[3], std::stod(g[4]));
         }},
        {std::regex(R"(@(\w+) (?:is an|must be an) acute angle)"), false,
         [acute](F f, G g) { return acute(f.Measure(g[1])); }},
        {std::regex(R"(@(\w+) is an obtuse angle)"), false,
         [](F f, G g) { return f.Measure(g[1]) > 90 + kEps && f.Measure(g[1]) < 180 - kEps; }},
        {std::regex(R"(@(\w+) (?:has|can have) a complement)"), false,
         [acute](F f, G g) { return acute(f.Measure(g[1])); }},
        {std::regex(R"(@(\w+) (?:has no|cannot have a) complement)"), false,
         [acute](F f, G g) { return !acute(f.Measure(g[1])); }},
    };
    return kinds;
}

// The free angle x = m∠FVC at three values: at 45° the free acute angles x
// and 90° - x are equal, at 15° m∠JVG = 75° is over 72°.
constexpr double kFreeAngles[] = {15, 45, 70};

// Whether the statement is true of the figure; empty when no kind reads it.
std::optional<bool> TrueOfFigure(const std::string& statement) {
    const std::string text = Plain(statement);
    for (const StatementKind& kind : StatementKinds()) {
        std::smatch m;
        if (!std::regex_match(text, m, kind.wording)) continue;
        const Groups groups(m.begin(), m.end());
        int holding = 0;
        for (double x : kFreeAngles) holding += kind.holds(FigureAt(x), groups);
        return kind.may ? holding > 0 : holding == int(std::size(kFreeAngles));
    }
    return std::nullopt;
}

TEST(PerpendicularFigureModel, KeepsThePicturesIncidencesOrdersAndRightAngles) {
    for (double x : kFreeAngles) {
        SCOPED_TRACE("x = " + std::to_string(x));
        const FigureAt f(x);
        EXPECT_TRUE(Near(f.Measure("FVC"), x));
        for (const auto& [name, points] : kPointsOnLines) {
            for (size_t i = 1; i + 1 < points.size(); ++i)
                EXPECT_TRUE(f.OppositeRays(points[i], points[i - 1], points[i + 1]))
                    << points[i] << " between its neighbours on " << name;
        }
        EXPECT_TRUE(Perpendicular(f, 'l', 'n'));
        EXPECT_TRUE(Perpendicular(f, 'm', 'o'));
        for (auto [a, b] : {std::pair{'l', 'm'}, {'l', 'o'}, {'n', 'm'}, {'n', 'o'}})
            EXPECT_FALSE(Perpendicular(f, a, b)) << a << " " << b;
    }
}

// Each statement read by its kind and checked at every x: the bank's truth
// is the figure's.
TEST(PerpendicularBanks, EveryStatementIsAsTrueAsTheFiguresGeometry) {
    for (int n = 1; n <= kStatementCount; ++n) {
        SCOPED_TRACE("statement " + std::to_string(n) + ": " + Plain(Statement(n)));
        const std::optional<bool> truth = TrueOfFigure(Statement(n));
        ASSERT_TRUE(truth.has_value()) << "a statement of a kind not read here";
        EXPECT_EQ(*truth, StatementTable()[size_t(n)].trueOfFigure);
    }
}

// What an explanation of a congruence says of the statement's two angles
// holds at every x (or, for what cannot be said, differs between them).
struct CongruenceReason {
    int explanation;
    std::function<bool(const std::string&, const std::string&)> holds;
};

bool AtEveryX(const std::function<bool(const FigureAt&)>& p) {
    for (double x : kFreeAngles)
        if (!p(FigureAt(x))) return false;
    return true;
}

TEST(PerpendicularBanks, EveryCongruenceIsExplainedByWhatTheFigureSays) {
    using S = const std::string&;
    const CongruenceReason reasons[] = {
        {2,
         [](S a, S b) { return AtEveryX([&](const FigureAt& f) { return Vertical(f, a, b); }); }},
        // The same angle: both sides in common.
        {3,
         [](S a, S b) {
             return AtEveryX([&](const FigureAt& f) {
                 const auto s = SideInCommon(f, a, b);
                 return s && f.SameRay(a[1], s->side1, s->side2);
             });
         }},
        {4,
         [](S a, S b) {
             return AtEveryX([&](const FigureAt& f) { return f.Right(a) && f.Right(b); });
         }},
        // Neither right nor vertical, and congruent at one x but not at all.
        {25,
         [](S a, S b) {
             auto equal = [&](const FigureAt& f) { return Near(f.Measure(a), f.Measure(b)); };
             return AtEveryX([&](const FigureAt& f) {
                        return !f.Right(a) && !f.Right(b) && !Vertical(f, a, b);
                    }) &&
                    !AtEveryX(equal) && !AtEveryX([&](const FigureAt& f) { return !equal(f); });
         }},
        {39,
         [](S a, S b) {
             return AtEveryX([&](const FigureAt& f) { return f.Right(a) && !f.Right(b); });
         }},
        {40,
         [](S a, S b) {
             return AtEveryX([&](const FigureAt& f) {
                 return LinearPair(f, a, b) && !f.Right(a) && !f.Right(b);
             });
         }},
    };
    for (const CongruenceReason& reason : reasons) {
        SCOPED_TRACE("explanation " + std::to_string(reason.explanation));
        int uses = 0;
        for (int n = 1; n <= kStatementCount; ++n) {
            if (ExplanationOf(n) != reason.explanation) continue;
            ++uses;
            const std::string text = Plain(Statement(n));
            std::smatch m;
            ASSERT_TRUE(std::regex_match(text, m, std::regex(R"(@(\w+) ~ @(\w+))"))) << text;
            EXPECT_TRUE(reason.holds(m[1], m[2])) << "statement " << n << ": " << text;
        }
        EXPECT_GT(uses, 0);
    }
}

// --- the statement problem

struct StatementCase {
    const char* what;
    std::vector<double> draws;  // set, box, odd statement
    std::vector<int> shuffled;  // the five of the set
    int truthSet;
    std::array<int, 6> statements;  // boxes 1 to 5
    int correctChoice;
    std::string question;
};

const StatementCase kStatementCases[] = {
    {"four true, the false one in box A",
     {0.2, Pick(1, 5), Pick(30, 30)},
     {30, 1, 17, 5, 12},
     1,
     {0, 60, 1, 17, 5, 12},
     1,
     "Which of the following is false?"},
    {"four false, the true one in box E, with a blank after the question mark",
     {0.7, Pick(5, 5), Pick(1, 30)},
     {3, 9, 27, 14, 30},
     2,
     {0, 33, 39, 57, 44, 1},
     5,
     "Which of the following is true? "},
    {"four true, statement 9 odd in box C",
     {0.4999, Pick(3, 5), Pick(9, 30)},
     {2, 4, 6, 8, 10},
     1,
     {0, 2, 4, 39, 8, 10},
     3,
     "Which of the following is false?"},
};

class StatementProblemDraws : public ::testing::TestWithParam<StatementCase> {};

TEST_P(StatementProblemDraws, SetShuffleBoxAndOddStatement) {
    const StatementCase& c = GetParam();
    ScriptedRandom random(c.draws);
    ScriptedShuffle shuffle({{30, 5, c.shuffled}});
    const StatementProblem p = MakeStatementProblem(std::ref(random), std::ref(shuffle));
    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(shuffle.Left(), 0u);
    EXPECT_EQ(p.truthSet, c.truthSet);
    EXPECT_EQ(p.statements, c.statements);
    EXPECT_EQ(p.correctChoice, c.correctChoice);
    EXPECT_EQ(StatementQuestion(p.truthSet), c.question);
}

INSTANTIATE_TEST_SUITE_P(Perpendicular, StatementProblemDraws,
                         ::testing::ValuesIn(kStatementCases));

// Over many seeds: four distinct statements of one set, the odd one of the
// other set in box correctChoice, and the question asks for its truth.
TEST(StatementProblemSeeds, OneOddStatementAndTheQuestionAsksForIt) {
    std::set<int> boxes;
    std::set<int> sets;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const StatementProblem p = geotest::PosedStatementProblem(seed).problem;
        ASSERT_TRUE(p.truthSet == 1 || p.truthSet == 2);
        ASSERT_TRUE(p.correctChoice >= 1 && p.correctChoice <= 5);
        std::set<int> majority;
        for (int box = 1; box <= 5; ++box) {
            const int n = p.statements[size_t(box)];
            if (box == p.correctChoice) {
                EXPECT_TRUE(InSet(n, 3 - p.truthSet));
                EXPECT_EQ(n, p.oddIndex + 30 * (2 - p.truthSet));
            } else {
                EXPECT_TRUE(InSet(n, p.truthSet));
                majority.insert(n);
            }
        }
        EXPECT_EQ(majority.size(), 4u);
        const bool oddIsTrue =
            StatementTable()[size_t(p.statements[size_t(p.correctChoice)])].trueOfFigure;
        EXPECT_EQ(
            StatementQuestion(p.truthSet).find(oddIsTrue ? "true?" : "false?") != std::string::npos,
            true);
        boxes.insert(p.correctChoice);
        sets.insert(p.truthSet);
    }
    EXPECT_EQ(boxes, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(sets, (std::set<int>{1, 2}));
}

// --- the figure

// Picture 22 as drawn: the incidences, orders and right angles that give
// every statement its truth.
class Picture22 : public ::testing::Test {
  protected:
    const res::PerpendicularFigureDrawing& d = res::PerpendicularFigure();

    const res::FigureLine& Line(char name) const {
        for (const res::FigureLine& l : d.lines)
            if (l.name == name) return l;
        throw std::logic_error(std::string("no line ") + name);
    }
    const res::FigurePoint& Point(char name) const {
        for (const res::FigurePoint& p : d.points)
            if (p.name == name) return p;
        throw std::logic_error(std::string("no point ") + name);
    }
    // Distance in pixels of (x, y) from the line.
    double Off(const res::FigureLine& l, double x, double y) const {
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        return std::abs(dx * (y - l.y1) - dy * (x - l.x1)) / std::hypot(dx, dy);
    }
    // Where along the line (0 first end, 1 second end) a point lies.
    double Along(const res::FigureLine& l, double x, double y) const {
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        return ((x - l.x1) * dx + (y - l.y1) * dy) / (dx * dx + dy * dy);
    }
    double Cos(char a, char b) const {
        const res::FigureLine &p = Line(a), &q = Line(b);
        const double ax = p.x2 - p.x1, ay = p.y2 - p.y1, bx = q.x2 - q.x1, by = q.y2 - q.y1;
        return (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
    }
};

TEST_F(Picture22, PointsLieOnTheirLinesInOrder) {
    for (const auto& [name, points] : kPointsOnLines) {
        // Each line is drawn from the end where its list starts.
        const res::FigureLine& l = Line(name);
        double last = -1;
        for (char p : points) {
            SCOPED_TRACE(std::string(1, p) + " on " + name);
            const res::FigurePoint& pt = Point(p);
            EXPECT_LT(Off(l, pt.x, pt.y), 0.75);
            const double t = Along(l, pt.x, pt.y);
            EXPECT_GT(t, 0);
            EXPECT_LT(t, 1);
            EXPECT_GT(t, last) << "out of order";
            last = t;
        }
    }
    // No point lies on a line it is not listed on.
    for (const res::FigurePoint& pt : d.points) {
        for (const auto& [name, points] : kPointsOnLines) {
            if (points.find(pt.name) == std::string::npos) {
                EXPECT_GT(Off(Line(name), pt.x, pt.y), 5) << pt.name << " near " << name;
            }
        }
    }
    EXPECT_LT(Point('A').y, Point('V').y) << "A above l";
    EXPECT_LT(Point('E').y, Point('V').y) << "E above l";
}

TEST_F(Picture22, OnlyLAndNAndMAndOArePerpendicular) {
    EXPECT_NEAR(Cos('l', 'n'), 0, 1e-9);
    EXPECT_NEAR(Cos('m', 'o'), 0, 1e-9);
    for (auto [a, b] : {std::pair{'l', 'm'}, {'l', 'o'}, {'n', 'm'}, {'n', 'o'}})
        EXPECT_GT(std::abs(Cos(a, b)), 0.2) << a << " " << b;
}

// Each mark runs from one side of its angle to the other: at V from n
// (towards A) to l (towards J), at F from m (towards D) to o (towards G).
TEST_F(Picture22, RightAngleMarksSitInTheirAngles) {
    struct Mark {
        char vertex, line1, toward1, line2, toward2;
    };
    const Mark marks[] = {{'V', 'n', 'A', 'l', 'J'}, {'F', 'm', 'D', 'o', 'G'}};
    for (size_t i = 0; i < 2; ++i) {
        const Mark& m = marks[i];
        const res::FigureMark& drawn = d.rightAngles[i];
        const res::FigurePoint &v = Point(m.vertex), &a = Point(m.toward1), &b = Point(m.toward2);
        auto sameSide = [&](double x, double y, const res::FigurePoint& p) {
            return (x - v.x) * (p.x - v.x) + (y - v.y) * (p.y - v.y) > 0;
        };
        SCOPED_TRACE(std::string("mark at ") + m.vertex);
        EXPECT_LT(Off(Line(m.line1), drawn.x1, drawn.y1), 0.5);
        EXPECT_TRUE(sameSide(drawn.x1, drawn.y1, a));
        EXPECT_LT(Off(Line(m.line2), drawn.x3, drawn.y3), 0.5);
        EXPECT_TRUE(sameSide(drawn.x3, drawn.y3, b));
        EXPECT_TRUE(sameSide(drawn.x2, drawn.y2, a) && sameSide(drawn.x2, drawn.y2, b));
    }
}

TEST_F(Picture22, TheStoredPictureIsTheDrawingAtItsSize) {
    const QImage picture = res::MakeGalleryPicture(kFigurePicture);
    EXPECT_EQ(picture.width(), kFigureWidth);
    EXPECT_EQ(picture.height(), kFigureHeight);
    EXPECT_EQ(d.kWidth, kFigureWidth);
    EXPECT_EQ(d.kHeight, kFigureHeight);
    for (const res::FigurePoint& p : d.points)
        EXPECT_EQ(picture.pixelColor(p.x, p.y), QColor(Qt::black)) << p.name;
}

// --- the lesson

class PerpendicularLinesLesson : public geotest::LessonTest {
  protected:
    void TearDown() override {
        res::ResetPictureHolders();
        LessonTest::TearDown();
    }
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, kUnit, kLessonRow, screen, pause, check);
    }
};

TEST_F(PerpendicularLinesLesson, Screen1FillsRow7ToTheLastColumn) {
    AtPause(1, 5, [](frmPR& w) {
        EXPECT_TRUE(geotest::CellHas(w, 7, 40, plat::kWhite)) << "the full stop in column 40";
        EXPECT_TRUE(geotest::CellBlank(w, 8, 1));
        EXPECT_TRUE(geotest::CellHas(w, 3, 1, plat::kWhite)) << "rows 7 to 9 moved up to 3";
    });
    AtPause(1, 7, [](frmPR&) {
        // Right-angle marks in all four corners of the crossing at (18, 20.5).
        for (auto [row, col] : {std::pair{17.5, 21.2}, {17.5, 19.8}, {18.5, 19.8}, {18.5, 21.2}})
            EXPECT_TRUE(geotest::NearCell(row, col, plat::kWhite)) << row << " " << col;
    });
}

TEST_F(PerpendicularLinesLesson, Screen3WritesTheLineNamesAndTheSignInCyan) {
    AtPause(3, 2, [](frmPR&) {
        EXPECT_EQ(geotest::CountInRow(8.5, 17, 18, plat::kCyan) > 20, true) << "ER";
        EXPECT_EQ(geotest::CountInRow(8.5, 20, 20, plat::kCyan) > 5, true) << "the sign";
        EXPECT_EQ(geotest::CountInRow(8.5, 22, 23, plat::kCyan) > 20, true) << "FS";
        EXPECT_EQ(geotest::CountInRow(8.5, 19, 19, plat::kCyan), 0);
    });
    AtPause(3, 3, [](frmPR& w) {
        EXPECT_TRUE(geotest::CellHas(w, 15, 1, plat::kWhite)) << "the note ends on row 15";
        EXPECT_TRUE(geotest::CellBlank(w, 16, 1));
    });
}

TEST_F(PerpendicularLinesLesson, EntrySetsThePanelsFillToSolidWhite) {
    AtPause(1, 1, [](frmPR& w) {
        EXPECT_EQ(w.pnlLesson->C().GetFillStyle(), plat::FillStyle::Solid);
        EXPECT_EQ(w.pnlLesson->C().FillColor(), plat::kWhite);
    });
}

// The panel's pixels of rows first to last, whole width.
std::vector<plat::Color> Rows(double first, double last) {
    std::vector<plat::Color> pixels;
    const int top = int(gTopMargin + gRowHeight * (first - 2));
    const int bottom = int(gTopMargin + gRowHeight * (last - 1));
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 672; ++x) pixels.push_back(geotest::PanelPixel(x, y));
    return pixels;
}

// A practice problem answered right in its box, the same problem again,
// then its explanation: the lettered lines are the statements of the boxes.
TEST_F(PerpendicularLinesLesson, PracticeJudgesTheOddBoxAndExplainsTheSameStatements) {
    LessonRobot robot;
    auto posed = std::make_shared<geotest::Posed<StatementProblem>>();
    std::vector<std::string> results;
    std::vector<int> seeds;
    int explanationPause = 0;
    bool sameLines = false, answerInCyan = false, figureShown = false;
    geotest::TryAgainExplainAndLeave(robot, results);
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    for (int i = 0; i < 2; ++i) {
        robot.Then("Answer", [&](LessonRobot& r) {
            seeds.push_back(gProblemSeed);
            *posed = geotest::PosedStatementProblem(gProblemSeed);
            figureShown = plat::IsVisible(r.Window().picGalleryImage[1]);
            r.ClickAnswer(posed->rightBox);
        });
    }
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause" || gLessonMode != 3) return false;
        ++explanationPause;
        if (explanationPause == 1) {
            // The lines as the lesson printed them, and printed again here
            // from the seed's problem: the same pixels.
            const std::vector<plat::Color> shown = Rows(17, 21);
            for (int box = 1; box <= 5; ++box) {
                Locate(16 + box, 1);
                isPrint(std::string(1, char('A' + box - 1)) + ") " +
                        Statement(posed->problem.statements[size_t(box)]));
            }
            sameLines = Rows(17, 21) == shown;
        }
        if (explanationPause == 8)
            answerInCyan = geotest::CellHas(r.Window(), 19, 4, plat::kCyan) &&
                           geotest::CellBlank(r.Window(), 19, 3);
        r.ClickContinue();
        return true;
    });
    robot.Run(kTitle, kUnit, kLessonRow);

    EXPECT_EQ(results, (std::vector<std::string>{"Correct", "Correct", "options"}));
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0], seeds[1]) << "the same problem again";
    EXPECT_TRUE(figureShown);
    EXPECT_TRUE(sameLines);
    EXPECT_EQ(explanationPause, 8) << "the five lines, the start, five statements, the answer";
    EXPECT_TRUE(answerInCyan) << "the odd statement after three blanks";
}

// The worked explanation at the pause of one statement: the statement in
// cyan on row 17, its explanation in rows of 40 characters from row 19.
struct ExplainedStatement {
    int statement;
    std::string text;
    std::vector<std::string> rows;
};

const std::string kAng = out::kAngle, kCongruent = " " + out::kCongruent + " ";
const ExplainedStatement kExplainedStatements[] = {
    {35,
     kAng + "KCF" + kCongruent + kAng + "KCI",
     {"These angles form a linear pair.  If", "they were congruent, each would be a",
      "right angle.  Neither is, so they are", "not congruent.  FALSE"}},
    {36,
     kAng + "CVB" + kCongruent + kAng + "EVD",
     {"The first angle is a right angle, and", "the second is not.  Angles with unequal",
      "measures are not congruent.  FALSE"}},
    {59,
     kAng + "HFV" + kCongruent + kAng + "FCK",
     {"The first angle is a right angle, and", "the second is not.  Angles with unequal",
      "measures are not congruent.  FALSE"}},
    {43,
     kAng + "DVG" + kCongruent + kAng + "HDJ",
     {"From this diagram, you can only say that", "vertical angles and right angles are",
      "congruent.  These are neither right nor", "vertical angles, and nothing about their",
      "congruence can be said.  FALSE"}},
};

TEST_F(PerpendicularLinesLesson, AStatementsExplanationFillsItsRowsAtItsPause) {
    for (const ExplainedStatement& c : kExplainedStatements) {
        SCOPED_TRACE("statement " + std::to_string(c.statement));
        const int seed = geotest::FirstSeedWhere(geotest::PosedStatementProblem, [&c](auto posed) {
            const auto& s = posed.problem.statements;
            return std::find(s.begin() + 1, s.end(), c.statement) != s.end();
        });
        const StatementProblem p = geotest::PosedStatementProblem(seed).problem;
        const int box = int(std::find(p.statements.begin() + 1, p.statements.end(), c.statement) -
                            p.statements.begin());
        const geotest::ModeRun run = geotest::RunOnceInMode(
            "PERPENDICULAR LINES", [seed] { geotest::AskForPractice(seed, true); });
        ASSERT_EQ(run.mode, 3);
        // The lettered lines, the start, then one pause per box.
        ASSERT_EQ(run.views.size(), 8u);
        const int top = 5 + 25 * (17 - 2) - 50;  // the view starts below the banner
        const QImage shown = run.views[size_t(1 + box)].panel.copy(0, top, 672, 25 * 7 + 4);
        std::vector<geotest::TextLine> lines = {{.row = 17, .text = c.text, .color = plat::kCyan}};
        for (size_t i = 0; i < c.rows.size(); ++i)
            lines.push_back({.row = 19 + double(i), .text = c.rows[i]});
        EXPECT_TRUE(shown == geotest::PrintedRows(lines, 17, 23)) << "rows 17 to 23 differ";
    }
}

// A figure the lesson cannot show ends the program, naming the picture,
// before any question is asked.
TEST_F(PerpendicularLinesLesson, AMissingOrResizedFigureEndsTheProgram) {
    // A picture that could not be loaded leaves its holder as made: 1 x 1.
    for (const auto& [what, width, height] :
         {std::tuple{"missing", 1, 1}, {"resized", kFigureWidth, kFigureHeight - 1}}) {
        SCOPED_TRACE(what);
        res::ResetPictureHolders();
        res::picGallery(kFigurePicture).image = plat::Canvas(width, height);
        LessonRobot robot;
        bool asked = false;
        robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            asked = asked || kind == "Answer";
            r.ClickNav(3);
            return true;
        });
        try {
            robot.Run(kTitle, kUnit, kLessonRow);
            ADD_FAILURE() << "the program did not end";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_NE(e.message.find("picture 22"), std::string::npos) << e.message;
        }
        EXPECT_FALSE(asked);
        run::UnloadLessonWindow();
    }
}

// Leaving an example for the concept screens: the figure overlay does not
// stay over them.
TEST_F(PerpendicularLinesLesson, LeavingAnExampleLeavesNoFigureBehind) {
    LessonRobot robot;
    bool figureInExample = false, figureOnScreen = true;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(2); });
    robot.Then("Pause", [&](LessonRobot& r) {
        figureInExample = plat::IsVisible(r.Window().picGalleryImage[1]);
        r.ClickSection(1);
    });
    robot.Then("Pause", [&](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 9);
        figureOnScreen = plat::IsVisible(r.Window().picGalleryImage[1]);
        r.ClickNav(3);
    });
    robot.Run(kTitle, kUnit, kLessonRow);
    EXPECT_TRUE(figureInExample);
    EXPECT_FALSE(figureOnScreen);
}

}  // namespace
