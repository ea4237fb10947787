// Congruence of Triangles: the answer texts and the generator on scripted
// draws (each right rule, the whole draw thrown away on a repeated text),
// the generator over many seeds, the explanation's lines, and the lesson run
// by the robot: concept figures at the points the steps fix, the explanation
// ending on the right box's text, one problem per seed in every mode and the
// unit-test item's letters.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "lessons/common/lesson_frame.h"
#include "lessons/unit3/congruence_problem.h"
#include "output/textgrid.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "runner/answer_check.h"
#include "runner/seeds.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using namespace les::congruence_of_triangles;
using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;
using geotest::ScriptedShuffle;

constexpr plat::Color kYellow = 0x00FFFF;

// Answer text written with '<' for the angle sign and '=' for the
// congruent sign: "<A = <D, b = e".
std::string T(const std::string& s) {
    std::string out;
    for (char c : s)
        out += c == '<' ? std::string("\xD9") : c == '=' ? std::string("\xA8") : std::string(1, c);
    return out;
}

les::Order OrderOf(std::vector<int> v) {
    les::Order order{};
    for (size_t i = 0; i < v.size(); ++i) order[i + 1] = v[i];
    return order;
}

// --- answer texts

TEST(CongruenceTexts, EachKindListsItsPairsInTheShuffledOrder) {
    struct Case {
        int kind;
        std::vector<int> order;
        int anglePick;
        const char* text;
    };
    const Case cases[] = {
        {kASA, {1, 2, 3}, 0, "<A = <D, b = e, <C = <F"},
        {kSSS, {2, 1, 3}, 0, "b = e, a = d, c = f"},
        {kSAS, {1, 2, 3}, 0, "a = d, <B = <E, c = f"},
        // The SSA angle at the vertex opposite the second side, then the first.
        {kSSA, {1, 3}, 2, "a = d, c = f, <C = <F"},
        {kSSA, {1, 3}, 1, "a = d, c = f, <A = <D"},
        {kAAA, {3, 1, 2}, 0, "<C = <F, <A = <D, <B = <E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MakeChoiceText(c.kind, OrderOf(c.order), c.anglePick), T(c.text));
    }
    // An angle pair with its ", " is 9 characters, a side pair 7.
    EXPECT_EQ(AnglePair(1).size() + 2, 9u);
    EXPECT_EQ(SidePair(1).size() + 2, 7u);
}

TEST(CongruenceTexts, IndicesOutsideTheirTablesEndTheProgram) {
    EXPECT_THROW(MakeChoiceText(5, OrderOf({1, 2, 3})), plat::ProgramEnded);
    EXPECT_THROW(MakeChoiceText(-1, OrderOf({1, 2, 3})), plat::ProgramEnded);
    EXPECT_THROW(MakeChoiceText(kSSA, OrderOf({1, 2}), 3), plat::ProgramEnded);
    EXPECT_THROW(MakeChoiceText(kASA, OrderOf({1, 4, 2})), plat::ProgramEnded);
    EXPECT_THROW(RuleName(kSSA), plat::ProgramEnded);
    EXPECT_THROW(PartsLine(kASA, 4), plat::ProgramEnded);
}

// --- the generator on scripted draws

// Four wrong answers that differ: AAA, SSA, AAA, SSA.
const std::vector<double> kWrongDraws = {Pick(2, 2), Pick(1, 2), Pick(1, 2),
                                         Pick(2, 2), Pick(1, 2), Pick(2, 2)};
const std::vector<ScriptedShuffle::Shuffle> kWrongShuffles = {
    {3, 3, {1, 2, 3}}, {3, 2, {1, 2}}, {3, 3, {3, 2, 1}}, {3, 2, {3, 1}}};
const std::vector<std::string> kWrongTexts = {"<A = <D, <B = <E, <C = <F", "a = d, b = e, <A = <D",
                                              "<C = <F, <B = <E, <A = <D", "c = f, a = d, <A = <D"};

TEST(CongruenceGenerator, EachRightRuleIsChoiceOneAndTheWrongOnesFollow) {
    struct Case {
        int kind;
        std::vector<int> order;
        const char* right;
    };
    const Case cases[] = {{kASA, {2, 3, 1}, "<B = <E, c = f, <A = <D"},
                          {kSSS, {3, 1, 2}, "c = f, a = d, b = e"},
                          {kSAS, {2, 1, 3}, "b = e, <A = <D, c = f"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(RuleName(c.kind));
        std::vector<double> draws = {Pick(c.kind + 1, 3)};
        draws.insert(draws.end(), kWrongDraws.begin(), kWrongDraws.end());
        ScriptedRandom random(draws);
        std::vector<ScriptedShuffle::Shuffle> orders = {{3, 3, c.order}};
        orders.insert(orders.end(), kWrongShuffles.begin(), kWrongShuffles.end());
        ScriptedShuffle shuffle(orders);

        const CongruenceProblem p = MakeCongruenceProblem(std::ref(random), std::ref(shuffle));

        EXPECT_TRUE(random.AllUsed());
        EXPECT_EQ(shuffle.Left(), 0u);
        EXPECT_EQ(p.correctKind, c.kind);
        EXPECT_EQ(p.draws, 1);
        EXPECT_EQ(p.choices[1], T(c.right));
        for (size_t j = 2; j <= 5; ++j) EXPECT_EQ(p.choices[j], T(kWrongTexts[j - 2])) << j;
    }
}

// A repeated text anywhere among the five, the never-shown fifth included,
// throws the whole draw away, the right answer too, and the next draw
// continues the stream.
TEST(CongruenceGenerator, ARepeatedTextThrowsTheWholeDrawAway) {
    // First draw: SAS right, wrong answers 2 and 5 the same AAA text.
    std::vector<double> draws = {Pick(3, 3), Pick(2, 2), Pick(1, 2),
                                 Pick(1, 2), Pick(2, 2), Pick(2, 2)};
    std::vector<ScriptedShuffle::Shuffle> orders = {
        {3, 3, {1, 2, 3}}, {3, 3, {1, 2, 3}}, {3, 2, {1, 2}}, {3, 3, {2, 3, 1}}, {3, 3, {1, 2, 3}}};
    // Second draw: ASA right, four different wrong answers.
    draws.push_back(Pick(1, 3));
    draws.insert(draws.end(), kWrongDraws.begin(), kWrongDraws.end());
    orders.push_back({3, 3, {1, 2, 3}});
    orders.insert(orders.end(), kWrongShuffles.begin(), kWrongShuffles.end());
    ScriptedRandom random(draws);
    ScriptedShuffle shuffle(orders);

    const CongruenceProblem p = MakeCongruenceProblem(std::ref(random), std::ref(shuffle));

    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(shuffle.Left(), 0u);
    EXPECT_EQ(p.draws, 2);
    EXPECT_EQ(p.correctKind, kASA);
    EXPECT_EQ(p.choices[1], T("<A = <D, b = e, <C = <F"));
    for (size_t j = 2; j <= 5; ++j) EXPECT_EQ(p.choices[j], T(kWrongTexts[j - 2])) << j;
}

// A stream that keeps repeating a text never ends the draw: the script runs
// out and the test fails instead of hanging.
TEST(CongruenceGenerator, AStreamThatAlwaysRepeatsFailsInsteadOfHanging) {
    ScriptedRandom random(std::vector<double>(400, Pick(2, 2)));
    auto sameOrder = [](int, int k) {
        return OrderOf(k == 3 ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2});
    };
    EXPECT_THROW(MakeCongruenceProblem(std::ref(random), sameOrder), std::runtime_error);
}

// --- the generator over many seeds

// An answer text read back: its pattern ("SAS") and the vertex of each pair.
struct Parts {
    std::string pattern;
    std::vector<int> v;
};
Parts ReadParts(const std::string& text) {
    Parts parts;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = std::min(text.find(", ", at), text.size());
        const std::string pair = text.substr(at, end - at);
        const bool angle = pair[0] == '\xD9';
        const int v = angle ? pair[1] - 'A' + 1 : pair[0] - 'a' + 1;
        EXPECT_EQ(pair, angle ? AnglePair(v) : SidePair(v)) << text;
        parts.pattern += angle ? 'A' : 'S';
        parts.v.push_back(v);
        at = end + 2;
    }
    return parts;
}

// Whether the parts are the pattern's: three different pairs, and an SSA
// angle opposite one of its two sides (never the angle between them).
bool Valid(const Parts& p) {
    if (p.v.size() != 3) return false;
    if (p.pattern == "SSA") return p.v[0] != p.v[1] && (p.v[2] == p.v[0] || p.v[2] == p.v[1]);
    return p.v[0] != p.v[1] && p.v[1] != p.v[2] && p.v[0] != p.v[2];
}

TEST(CongruenceGenerator, OverManySeedsTheRightTextIsARuleAndTheWrongOnesAreNot) {
    std::set<std::string> rightPatterns, wrongPatterns;
    int redrawn = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const CongruenceProblem p = MakeCongruenceProblem(plat::RandomNext, les::ShuffleOrder);
        const Parts right = ReadParts(p.choices[1]);
        ASSERT_TRUE(Valid(right));
        ASSERT_EQ(right.pattern, RuleName(p.correctKind));
        rightPatterns.insert(right.pattern);
        std::set<std::string> texts = {p.choices[1]};
        for (size_t j = 2; j <= 5; ++j) {
            const Parts wrong = ReadParts(p.choices[j]);
            ASSERT_TRUE(Valid(wrong)) << p.choices[j];
            ASSERT_TRUE(wrong.pattern == "SSA" || wrong.pattern == "AAA");
            wrongPatterns.insert(wrong.pattern);
            texts.insert(p.choices[j]);
        }
        ASSERT_EQ(texts.size(), 5u);
        redrawn += p.draws > 1;
    }
    EXPECT_EQ(rightPatterns, (std::set<std::string>{"ASA", "SAS", "SSS"}));
    EXPECT_EQ(wrongPatterns, (std::set<std::string>{"AAA", "SSA"}));
    // Only 18 different wrong texts: about one draw in three repeats one.
    EXPECT_GT(redrawn, 300);
    EXPECT_LT(redrawn, 1200);
}

// --- the explanation's lines

TEST(CongruenceExplanation, TheRulesPartsAndTheAnswerGrowingPairByPair) {
    struct Case {
        int kind;
        const char* right;
        std::vector<std::string> lines;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {kASA,
         "<B = <E, c = f, <A = <D",
         {"1) Two angles congruent,", "2) Two sides congruent,", "3) Two angles congruent."},
         {"<B = <E, ", "<B = <E, c = f, ", "<B = <E, c = f, <A = <D"}},
        {kSSS,
         "c = f, a = d, b = e",
         {"1) Two sides congruent,", "2) Two sides congruent,", "3) Two sides congruent."},
         {"c = f, ", "c = f, a = d, ", "c = f, a = d, b = e"}},
        {kSAS,
         "b = e, <A = <D, c = f",
         {"1) Two sides congruent,", "2) Two angles congruent,", "3) Two sides congruent."},
         {"b = e, ", "b = e, <A = <D, ", "b = e, <A = <D, c = f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RuleName(c.kind));
        CongruenceProblem p;
        p.correctKind = c.kind;
        p.choices[1] = T(c.right);
        EXPECT_EQ(AnswerSoFar(p, 0), "");
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(PartsLine(c.kind, k), c.lines[size_t(k - 1)]);
            EXPECT_EQ(AnswerSoFar(p, k), T(c.shown[size_t(k - 1)]));
        }
    }
}

// --- the lesson

class CongruenceLesson : public geotest::LessonTest {
  protected:
    static void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen("Congruence of Triangles", 3, 3, screen, pause, check);
    }
};

using geotest::BoxAt;
using geotest::BoxHasColorInRows;
using geotest::BoxPixelNear;
using geotest::CellBlank;
using geotest::CellHas;

TEST_F(CongruenceLesson, Screen1TwoTrianglesInTheFigureBoxBelowTheCorrespondingParts) {
    AtPause(1, 1, [](frmPR& w) {
        EXPECT_TRUE(CellHas(w, 3, 19, plat::kCyan));  // "congruent"
        EXPECT_FALSE(plat::IsVisible(w.picGraph2D[1]));
    });
    AtPause(1, 2, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(plat::IsVisible(&box));
        EXPECT_EQ(BoxAt(w, box), QRect(128, 405, 416, 150));
        EXPECT_TRUE(BoxPixelNear(box, -4, 4, plat::kBlack));  // B
        EXPECT_TRUE(BoxPixelNear(box, 5, 0, plat::kBlack));   // DF
        EXPECT_EQ(box.C().DrawWidth(), 2);
        EXPECT_TRUE(CellHas(w, 11, 8, plat::kWhite));  // the angle pairs from column 8
        EXPECT_TRUE(CellBlank(w, 11, 7));
        EXPECT_TRUE(CellHas(w, 13, 8, plat::kWhite));  // the side pairs
    });
}

TEST_F(CongruenceLesson, Screen3ItsHeadingFirstThenTheThirdSideInRed) {
    AtPause(3, 1, [](frmPR& w) {
        EXPECT_TRUE(CellHas(w, 3, 1, kYellow));
        EXPECT_TRUE(CellHas(w, 4, 4, kYellow));
        EXPECT_FALSE(plat::IsVisible(w.picGraph2D[1]));
    });
    AtPause(3, 7, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(BoxPixelNear(box, 3.465, 2.49, plat::kRed));
        EXPECT_TRUE(BoxPixelNear(box, -2.535, 2.49, plat::kBlack));  // side 1
        EXPECT_EQ(box.C().ForeColor(), plat::kBlack);
        // The facts slid up to rows 6 to 10 over the lead-in.
        EXPECT_TRUE(CellHas(w, 6, 3, plat::kWhite));
        EXPECT_TRUE(CellBlank(w, 11, 3));
        EXPECT_TRUE(CellHas(w, 12, 1, plat::kWhite));
    });
}

TEST_F(CongruenceLesson, Screen5TheDottedCirclesStayUntilTheFigureIsRedrawn) {
    // Circle 1's top: its radius is in x units, which are longer on the
    // screen, so it stands above y = 4.8.
    AtPause(5, 7, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(BoxHasColorInRows(box, 5.3, 4.85, plat::kBlack));
        EXPECT_EQ(box.C().DrawWidth(), 1);
    });
    AtPause(5, 11, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(BoxHasColorInRows(box, 5.3, 4.85, plat::kBlack));
        EXPECT_TRUE(BoxPixelNear(box, -1.125, 1.65, plat::kRed));
    });
    AtPause(5, 12, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_FALSE(BoxHasColorInRows(box, 5.3, 4.85, plat::kBlack));
        EXPECT_TRUE(BoxPixelNear(box, -1.125, 1.65, plat::kRed));
        EXPECT_TRUE(BoxPixelNear(box, 0, 0, plat::kBlack));       // side 2
        EXPECT_FALSE(BoxPixelNear(box, -4, 2.29, plat::kBlack));  // side 1 laid out apart
    });
}

TEST_F(CongruenceLesson, Screen7TheSwungSideStaysRedAfterThePenIsBlackAgain) {
    AtPause(7, 11, [](frmPR& w) {
        plat::PictureBox& box = *w.picGraph2D[1];
        EXPECT_TRUE(BoxPixelNear(box, -1.325, 1.5, plat::kRed));
        EXPECT_TRUE(BoxPixelNear(box, 1.325, 1.5, plat::kBlack));
        // The third side dotted: black and white along its line.
        const auto [black, white] = geotest::BlackAndWhiteAlong(box, -4.5, -3, 0);
        EXPECT_GT(black, 0);
        EXPECT_GT(white, 0);
        EXPECT_EQ(box.C().ForeColor(), plat::kBlack);
        EXPECT_TRUE(CellHas(w, 9, 1, plat::kWhite));  // the conclusion at rows 9 and 10
        EXPECT_TRUE(CellBlank(w, 11, 1));
    });
}

// --- problems

const std::string kKey = "CONGRUENCE OF TRIANGLES";

// The problem of a seed as the lesson poses it, and the box that shows its
// right answer.
struct Posed {
    CongruenceProblem problem;
    int rightBox = 0;
};
Posed PosedProblem(int seed) {
    SeedRandom(seed);
    Posed posed;
    posed.problem = MakeCongruenceProblem(plat::RandomNext, les::ShuffleOrder);
    const les::Order order = les::ShuffleOrder(4, 4);
    for (int i = 1; i <= 4; ++i)
        if (order[size_t(i)] == 1) posed.rightBox = i;
    return posed;
}

int SeedOfKind(int kind) {
    return geotest::FirstSeedWhere(
        PosedProblem, [kind](const Posed& p) { return p.problem.correctKind == kind; });
}

// Rows `from` to `to` of a captured panel (which starts at y = 50).
QImage Rows(const QImage& panel, int from, int to) {
    const int top = 5 + 25 * (from - 2);
    return panel.copy(0, top - 50, panel.width(), 25 * (to - from + 1) + 4);
}
// The same rows of a clear panel with `lines` printed at their rows.
QImage Printed(const std::vector<std::pair<int, std::string>>& lines, int from, int to) {
    frmPR& w = *run::LoadedLessonWindow();
    w.pnlLesson->C().Cls();
    for (const auto& [row, text] : lines) {
        Locate(row, 1);
        isPrint(text);
    }
    return Rows(geotest::ViewOf(w).panel, from, to);
}

// The explanation names the rule in yellow, lists its parts and ends with
// the right box's text in a yellow frame, for each rule.
TEST_F(CongruenceLesson, TheExplanationEndsWithTheRightBoxsTextForEachRule) {
    for (int kind : {kASA, kSSS, kSAS}) {
        SCOPED_TRACE(RuleName(kind));
        const int seed = SeedOfKind(kind);
        const CongruenceProblem p = PosedProblem(seed).problem;
        const geotest::ModeRun run =
            geotest::RunOnceInMode(kKey, [seed] { geotest::AskForPractice(seed, true); });
        ASSERT_EQ(run.mode, 3);
        const auto& views = run.views;
        ASSERT_EQ(views.size(), 6u) << "a pause before each of the three parts, the frame, the end";
        EXPECT_TRUE(views[0].answerBoxes.empty());
        EXPECT_EQ(views[0].figures.size(), 1u);

        const QImage beforeFrame = views[4].panel;
        const QImage atEnd = views[5].panel;
        EXPECT_TRUE(Rows(beforeFrame, 10, 14) == Printed({{10, PartsLine(kind, 1)},
                                                          {11, PartsLine(kind, 2)},
                                                          {12, PartsLine(kind, 3)},
                                                          {14, p.choices[1]}},
                                                         10, 14));
        // The rule's name in yellow on the second line, after "theorem of ".
        auto yellowIn = [&](const QImage& panel, int x0, int x1, int y0, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    n += panel.pixel(x, y - 50) == QColor(255, 255, 0).rgb();
            return n;
        };
        const int rule2Top = 5 + 25 * 6 + 4;  // row 8.5's band
        EXPECT_GT(yellowIn(atEnd, 16 + 16 * 11, 16 + 16 * 14, rule2Top + 12, rule2Top + 37), 20);
        EXPECT_EQ(yellowIn(atEnd, 16, 16 + 16 * 11, rule2Top + 12, rule2Top + 37), 0);
        // The frame: two pixels round row 14, from column 0.5 to column 24.
        EXPECT_EQ(yellowIn(beforeFrame, 0, 672, 290, 345), 0);
        EXPECT_GT(yellowIn(atEnd, 8, 10, 300, 338), 70);     // its left side
        EXPECT_GT(yellowIn(atEnd, 398, 400, 300, 338), 70);  // its right side
    }
}

// Practice, its retry, the lesson test and the unit test with their reviews
// show one problem; the example and the explanations of practice and of
// both tests one explanation; the unit-test item records the right letter.
TEST_F(CongruenceLesson, TheProblemOfASeedIsOneProblemInEveryMode) {
    const int seed = SeedOfKind(kSAS);
    geotest::ExpectOneProblemInEveryMode(kKey, seed, 4);
    const int rightBox = PosedProblem(seed).rightBox;
    EXPECT_EQ(geotest::UnitTestItemLetters(kKey, seed, rightBox),
              std::make_pair(geotest::Letter(rightBox), geotest::Letter(rightBox)));
}

TEST_F(CongruenceLesson, AScreenChosenByItsSquareShowsWhatContinueShows) {
    geotest::ExpectScreensByTheirSquaresAsByContinue("Congruence of Triangles", 3, 3);
}

}  // namespace
