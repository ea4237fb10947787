// Parallel Lines: the three problem forms on scripted streams, the angle
// lists in letter order, the problem over many seeds against the pairs
// the lesson teaches, and the lesson run by the robot: the highlighted
// labels of its concept screens, the corrected texts, and a practice
// problem with the labels of its angles.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "output/symbol_codes.h"
#include "runner/frm_correct.h"
#include "tests/lessons/unit2_problems.h"

namespace {

using namespace les::parallel_lines;

using geotest::CellBlank;
using geotest::CellHas;
using geotest::LessonRobot;
using geotest::Pick;
using geotest::ScriptedRandom;
using geotest::ScriptedShuffle;

constexpr int kUnit = 2, kLessonRow = 3;
const std::string kTitle = "Parallel Lines";
const std::string A = out::kAngle;

// The draws that pick angle i of a pair.
constexpr double Angle(char letter) {
    return Pick(letter - 'a' + 1, 8);
}

std::string Labelled(const AnglePairProblem& p) {
    std::string letters;
    for (int i = 1; i <= 8; ++i)
        if (p.labelled[size_t(i)]) letters += AngleLetter(i);
    return letters;
}

// --- the three forms, drawn step by step

struct FormCase {
    const char* what;
    std::vector<double> draws;
    std::vector<ScriptedShuffle::Shuffle> shuffles;
    int type, subtype;
    std::string category;
    std::array<std::string, 6> choices;
    int correctChoice;
    std::string labelled;
};

const FormCase kForms[] = {
    {"equal only when parallel: c,d, c,h and a,b refused for the right pair; c,d taken at once "
     "as a wrong one; a right pair and a repeated text drawn again for the wrong ones",
     {Pick(2, 2), 0.5, 0.1,
      // right pair: (c, d), (h, c), (a, a) again, (a, b), then (e, a)
      Angle('c'), Angle('d'), Angle('h'), Angle('c'), Angle('a'), Angle('a'), Angle('a'),
      Angle('b'), Angle('e'), Angle('a'),
      // box 2: (c, d) at once
      Angle('c'), Angle('d'),
      // box 3: (d, f) is a right pair, (c, d) again repeats box 2, then (b, a)
      Angle('d'), Angle('f'), Angle('c'), Angle('d'), Angle('b'), Angle('a'),
      // box 4: (a, b), the same pair the other way round
      Angle('a'), Angle('b'),
      // box 5: (c, h) at once
      Angle('c'), Angle('h')},
     {},
     2,
     1,
     "corresponding",
     {"", A + "e = " + A + "a", A + "c = " + A + "d", A + "b = " + A + "a", A + "a = " + A + "b",
      A + "c = " + A + "h"},
     1,
     "abcdeh"},
    {"two labelled angles: the right pair alternate exterior, the wrong ones repeat a pair",
     {Pick(1, 2), 0.5, Pick(2, 2),
      // box 1: (c, d), (h, c), (a, b) refused, then (b, h)
      Angle('c'), Angle('d'), Angle('h'), Angle('c'), Angle('a'), Angle('b'), Angle('b'),
      Angle('h'),
      // box 2: (a, e) and (c, d) refused, then (a, b)
      Angle('a'), Angle('e'), Angle('c'), Angle('d'), Angle('a'), Angle('b'),
      // boxes 3 to 5: (a, b) again, (g, h), (e, f)
      Angle('a'), Angle('b'), Angle('g'), Angle('h'), Angle('e'), Angle('f')},
     {},
     1,
     1,
     "alternate exterior",
     {"", A + "b and " + A + "h", A + "a and " + A + "b", A + "a and " + A + "b",
      A + "g and " + A + "h", A + "e and " + A + "f"},
     1,
     "abefgh"},
    {"two labelled angles, the right text hidden: None of the above",
     {Pick(1, 2), 0.19, Pick(2, 2), Angle('f'), Angle('d'), Angle('a'), Angle('c'), Angle('b'),
      Angle('c'), Angle('a'), Angle('h'), Angle('g'), Angle('f')},
     {},
     1,
     1,
     "alternate interior",
     {"", A + "g and " + A + "f", A + "a and " + A + "c", A + "b and " + A + "c",
      A + "a and " + A + "h", A + "f and " + A + "d"},
     5,
     "abcdfgh"},
    {"all interior angles of five: wrong lists of labelled angles only, never the right one, "
     "never empty",
     {Pick(1, 2), 0.5, Pick(1, 2), Pick(2, 2),
      // list 3: d and e only (the right list) is drawn again; then a and d;
      // c and f are not labelled, so their low draws add nothing
      0.9, 0.9, 0.1, 0.1, 0.1, 0.1, 0.9, 0.9,  //
      0.1, 0.9, 0.1, 0.1, 0.9, 0.9, 0.9, 0.9,
      // list 4: empty, drawn again: b, e, g
      0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9,  //
      0.9, 0.1, 0.9, 0.9, 0.1, 0.9, 0.1, 0.9,
      // list 5: g alone
      0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.39, 0.9},
     {{8, 5, {7, 2, 4, 5, 1}}},
     1,
     0,
     "interior",
     {"", A + "d," + A + "e", A + "a," + A + "b," + A + "g", A + "a," + A + "d",
      A + "b," + A + "e," + A + "g", A + "g"},
     1,
     "abdeg"},
    {"all exterior angles, the right list hidden behind box 5; wrong lists of one angle",
     {Pick(1, 2), 0.05, Pick(1, 2), Pick(1, 2),                       //
      0.1,        0.9,  0.9,        0.9,        0.9, 0.9, 0.9, 0.9,   // a
      0.9,        0.9,  0.1,        0.9,        0.9, 0.9, 0.9, 0.9,   // c
      0.1,        0.9,  0.1,        0.9,        0.9, 0.9, 0.9, 0.9},  // a, c
     {{8, 5, {8, 3, 1, 6, 4}}},
     1,
     0,
     "exterior",
     {"", A + "a," + A + "c", A + "c," + A + "d," + A + "f", A + "a", A + "c", A + "a," + A + "h"},
     5,
     "acdfh"},
};

class AnglePairForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(AnglePairForms, DrawsInOrder) {
    const FormCase& c = GetParam();
    ScriptedRandom random(c.draws);
    ScriptedShuffle shuffle(c.shuffles);
    const AnglePairProblem p = MakeAnglePairProblem(std::ref(random), std::ref(shuffle));
    EXPECT_TRUE(random.AllUsed()) << random.Used() << " of " << c.draws.size();
    EXPECT_EQ(shuffle.Left(), 0u);
    EXPECT_EQ(p.problemType, c.type);
    if (c.type == 1) {
        EXPECT_EQ(p.subtype, c.subtype);
    }
    EXPECT_EQ(p.category, c.category);
    EXPECT_EQ(p.choices, c.choices);
    EXPECT_EQ(p.correctChoice, c.correctChoice);
    EXPECT_EQ(Labelled(p), c.labelled);
}

INSTANTIATE_TEST_SUITE_P(ParallelLines, AnglePairForms, ::testing::ValuesIn(kForms));

TEST(AngleLists, SeveralAnglesInLetterOrderWithoutBlanks) {
    const std::pair<std::string, std::string> cases[] = {
        {A + "f, " + A + "a, " + A + "c", A + "a," + A + "c," + A + "f"},
        {A + "h, " + A + "b", A + "b," + A + "h"},
        {A + "c", A + "c"},
        {A + "a and " + A + "e", A + "a and " + A + "e"},
        {A + "e = " + A + "a", A + "e = " + A + "a"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(NormalizeAngleList(text), shown) << text;
}

// --- over many seeds, against the pairs the lesson teaches

const std::map<std::string, std::set<std::string>> kPairs = {
    {"alternate interior", {"df", "ce"}},
    {"alternate exterior", {"ag", "bh"}},
    {"corresponding", {"ae", "dh", "bf", "cg"}},
};

// The letters a text names, in letter order.
std::string Letters(const std::string& text) {
    std::string letters;
    for (char ch = 'a'; ch <= 'h'; ++ch)
        if (text.find(A + ch) != std::string::npos) letters += ch;
    return letters;
}

bool InCategory(const std::string& pair, const std::string& category) {
    auto it = kPairs.find(category);
    return it != kPairs.end() && it->second.count(pair) == 1;
}

bool EqualOnlyWhenParallel(const std::string& pair) {
    for (const auto& [category, pairs] : kPairs)
        if (pairs.count(pair)) return true;
    return false;
}

// Whether a box text answers the problem rightly.
bool Answers(const AnglePairProblem& p, const std::string& text) {
    const std::string letters = Letters(text);
    if (p.problemType == 2) return EqualOnlyWhenParallel(letters);
    if (p.subtype == 1) return InCategory(letters, p.category);
    std::string all;
    const std::string kind = p.category == "exterior" ? "abgh" : "cdef";
    for (char ch : kind)
        if (p.labelled[size_t(ch - 'a' + 1)]) all += ch;
    return letters == all;
}

TEST(AnglePairSeeds, OnlyTheRightTextAnswersAndItsAnglesAreLabelled) {
    std::map<std::string, int> forms;
    int hidden = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const AnglePairProblem p = geotest::PosedAnglePairProblem(seed).problem;
        ASSERT_TRUE(p.correctChoice == 1 || p.correctChoice == 5);
        for (int i = 1; i <= 5; ++i) {
            const std::string& text = p.choices[size_t(i)];
            EXPECT_EQ(Answers(p, text), i == p.correctChoice) << text;
            for (char ch : Letters(text))
                EXPECT_TRUE(p.labelled[size_t(ch - 'a' + 1)]) << ch << " named, not labelled";
            EXPECT_EQ(text.find(", "), std::string::npos) << "lists without blanks";
            // Lists in letter order.
            std::string order;
            for (size_t at = text.find(A); at != std::string::npos; at = text.find(A, at + 1))
                order += text[at + A.size()];
            if (text.find(',') != std::string::npos) {
                EXPECT_EQ(order, Letters(text));
            }
        }
        if (p.problemType == 2) {
            // The wrong texts differ from one another.
            std::set<std::string> wrong;
            for (int i = 1; i <= 5; ++i)
                if (i != p.correctChoice) wrong.insert(p.choices[size_t(i)]);
            EXPECT_EQ(wrong.size(), 4u);
        }
        if (p.problemType == 1 && p.subtype == 0) {
            EXPECT_FALSE(Letters(p.choices[size_t(p.correctChoice)]).empty());
            std::set<std::string> lists(p.choices.begin() + 1, p.choices.end());
            EXPECT_EQ(lists.size(), 5u) << "five different lists";
        } else {
            std::string named;
            for (int i = 1; i <= 5; ++i) named += Letters(p.choices[size_t(i)]);
            for (int a = 1; a <= 8; ++a)
                EXPECT_EQ(p.labelled[size_t(a)], named.find(AngleLetter(a)) != std::string::npos)
                    << "the labels are the named angles";
        }
        ++forms[std::to_string(p.problemType) + "/" +
                std::to_string(p.problemType == 1 ? p.subtype : 0) + " " + p.category];
        hidden += p.correctChoice == 5;
    }
    // Every form and category occurs; about a fifth of the answers hide.
    for (const char* form :
         {"1/0 exterior", "1/0 interior", "1/1 alternate interior", "1/1 alternate exterior",
          "1/1 corresponding", "2/0 alternate interior", "2/0 alternate exterior",
          "2/0 corresponding"})
        EXPECT_GT(forms[form], 0) << form;
    EXPECT_GT(hidden, 400);
    EXPECT_LT(hidden, 800);
}

// --- the lesson

class ParallelLinesLesson : public geotest::LessonTest {
  protected:
    void AtPause(int screen, int pause, const std::function<void(frmPR&)>& check) {
        geotest::ProbeScreen(kTitle, kUnit, kLessonRow, screen, pause, check);
    }
};

struct LabelCell {
    char letter;
    int row, col;
    int outer;  // the column blanked when its highlight goes
};
const LabelCell kLabels[] = {{'a', 12, 23, 22}, {'b', 12, 26, 27}, {'c', 14, 24, 25},
                             {'d', 14, 21, 20}, {'e', 18, 16, 15}, {'f', 18, 19, 20},
                             {'g', 20, 17, 18}, {'h', 20, 14, 13}};

// The letters whose labels show in colour c.
std::string LabelsIn(frmPR& w, plat::Color c) {
    std::string letters;
    for (const LabelCell& l : kLabels)
        if (CellHas(w, l.row, l.col, c)) letters += l.letter;
    return letters;
}

TEST_F(ParallelLinesLesson, Screen1HighlightsEachCategoryInTurn) {
    struct Step {
        int pause;
        std::string cyan, white;
    };
    const Step steps[] = {
        {5, "", "abcdefgh"},  // the eight letters after the transversal
        {7, "cdef", "abgh"},  // interior
        {8, "abgh", "cdef"},  // exterior; interior white again
        {9, "df", "abcegh"},  {10, "ce", "abdfgh"}, {11, "ag", "bcdefh"}, {12, "bh", "acdefg"},
        {13, "ae", "bcdfgh"}, {14, "dh", "abcefg"}, {15, "bf", "acdegh"}, {16, "cg", "abdefh"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("pause " + std::to_string(s.pause));
        AtPause(1, s.pause, [&](frmPR& w) {
            EXPECT_EQ(LabelsIn(w, plat::kCyan), s.cyan);
            EXPECT_EQ(LabelsIn(w, plat::kWhite), s.white);
        });
    }
    // Exterior highlighted: the interior labels are white again, and the cell
    // beyond each of them is blank.
    AtPause(1, 8, [](frmPR& w) {
        for (const LabelCell& l : kLabels)
            if (std::string("cdef").find(l.letter) != std::string::npos) {
                EXPECT_TRUE(CellBlank(w, l.row, l.outer)) << l.letter;
            }
    });
}

// Screen 1 hands over to screen 2, which starts with every label to be
// drawn white, as when its square is clicked.
TEST_F(ParallelLinesLesson, Screen2IsTheSameFromScreen1AndFromItsSquare) {
    std::vector<plat::Color> fromScreen1, fromSquare;
    auto grab = [](std::vector<plat::Color>& pixels) {
        pixels.clear();
        for (int y = 0; y < 589; ++y)
            for (int x = 0; x < 672; ++x) pixels.push_back(geotest::PanelPixel(x, y));
    };
    {
        LessonRobot robot;
        geotest::ConceptWalk walk(robot, {{{2, 3}, [&](LessonRobot&) { grab(fromScreen1); }}});
        robot.Run(kTitle, kUnit, kLessonRow);
    }
    AtPause(2, 3, [&](frmPR&) { grab(fromSquare); });
    ASSERT_FALSE(fromScreen1.empty());
    EXPECT_TRUE(fromScreen1 == fromSquare);
    AtPause(2, 3, [](frmPR& w) {
        EXPECT_EQ(LabelsIn(w, plat::kCyan), "df");
        EXPECT_EQ(LabelsIn(w, plat::kWhite), "abcegh");
    });
}

// "transversal" and "perpendicular" as corrected, each paragraph on the rows
// that the wipe or the next text leaves it.
TEST_F(ParallelLinesLesson, CorrectedWordsKeepTheirRows) {
    AtPause(1, 4, [](frmPR& w) {
        for (int col = 1; col <= 11; ++col) EXPECT_TRUE(CellHas(w, 4, col, plat::kCyan)) << col;
        EXPECT_FALSE(CellHas(w, 4, 12, plat::kCyan)) << "the comma after the word";
        EXPECT_TRUE(CellHas(w, 6, 1, plat::kWhite));
        EXPECT_TRUE(CellBlank(w, 7, 1)) << "rows 3 to 6, which the next wipe clears";
    });
    AtPause(2, 18, [](frmPR& w) {
        // "perpendicular to both of the lines," on row 3, 35 characters.
        EXPECT_TRUE(CellHas(w, 3, 35, plat::kWhite));
        EXPECT_TRUE(CellBlank(w, 3, 36));
        EXPECT_TRUE(CellHas(w, 6, 1, plat::kWhite));
        EXPECT_TRUE(CellBlank(w, 7, 1));
        EXPECT_TRUE(CellHas(w, 10, 1, plat::kWhite)) << "the conclusion on rows 8 to 10";
        EXPECT_TRUE(CellBlank(w, 11, 1));
    });
}

// A practice problem shows the labels of its angles only, and its right box
// is judged right.
TEST_F(ParallelLinesLesson, PracticeLabelsItsAnglesAndJudgesTheRightBox) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        LessonRobot robot;
        std::vector<std::string> results;
        std::string shown, expected;
        robot.OnModal("frmCorrect", [&](plat::Form& f) {
            auto& w = dynamic_cast<frmCorrect&>(f);
            results.push_back(plat::IsVisible(w.lblInfo2) ? w.lblInfo2->Caption() : "options");
            geotest::Press(w, "cmdOption(4)");
        });
        robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
        robot.Then("Answer", [&](LessonRobot& r) {
            const auto posed = geotest::PosedAnglePairProblem(gProblemSeed);
            expected = Labelled(posed.problem);
            shown = LabelsIn(r.Window(), plat::kWhite);
            r.ClickAnswer(posed.rightBox);
        });
        robot.Run(kTitle, kUnit, kLessonRow);
        EXPECT_EQ(results, (std::vector<std::string>{"Correct"}));
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
