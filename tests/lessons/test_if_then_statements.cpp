// If-Then Statements: the statement bank and its negation marks, the
// generator on scripted random sequences (form, box texts, "None of the
// above"), and the lesson driven by the robot: concept screens, examples
// of both forms and a practice problem.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "runner/frm_correct.h"
#include "runner/frm_pr.h"
#include "tests/lessons/unit9_problems.h"

namespace {

using namespace les::if_then_statements;

using geotest::Pick;
using geotest::ScriptedRandom;
using geotest::ScriptedShuffle;
using Lines = std::pair<std::string, std::string>;

// The form draw: Int(2 x r).
constexpr double kHypothesisConclusionDraw = 0.25, kIfThenDraw = 0.75;

// Checks every pair from 1 to kPairCount: each hypothesis and conclusion must hold exactly one
// mark.
TEST(IfThenBank, EveryClauseCarriesExactlyOneNegationMark) {
    for (int k = 1; k <= kPairCount; ++k) {
        SCOPED_TRACE(k);
        for (const std::string& clause : {Pair(k).hypothesis, Pair(k).conclusion}) {
            int marks = 0;
            // Any capital from A to E counts as a mark, so a clause may start with a capital only
            // if it is the mark itself, as "Edo as the Romans do" does.
            for (char c : clause) marks += c >= 'A' && c <= 'E';
            EXPECT_EQ(marks, 1) << clause;
        }
        // The search starts at index 1, so a sentence may begin with a capital but may hold no
        // mark after it.
        EXPECT_EQ(Pair(k).sentence.find_first_of("ABCDE", 1), std::string::npos)
            << "a sentence is shown as it stands";
    }
}

// MakeStatementForms gives a clause's positive form, with the mark removed, and its negative form.
// The rows show how each mark letter negates and that only hypothesis-conclusion form capitalises
// the first letter, while pair 5 keeps its variables in lower case.
TEST(IfThenBank, MarksNegateTheirWordAndCapitalsFollowTheForm) {
    struct Row {
        const char* clause;
        AnswerForm form;
        int pair;
        const char* positive;
        const char* negative;
    };
    const Row rows[] = {
        {"it isA raining", kHypothesisConclusion, 1, "It is raining", "It is not raining"},
        {"it isA raining", kIfThen, 1, "it is raining", "it is not raining"},
        {"it canA fly", kHypothesisConclusion, 7, "It can fly", "It can not fly"},
        {"weC have immigration", kHypothesisConclusion, 10, "We have immigration",
         "We do not have immigration"},
        // D takes the character before it.
        {"a=Db and b=c", kHypothesisConclusion, 5, "a=b and b=c", "a>b and b=c"},
        {"a=Dc", kIfThen, 5, "a=c", "a>c"},
        {"a and b areA integers", kHypothesisConclusion, 16, "a and b are integers",
         "a and b are not integers"},
        {"Edo as the Romans do", kHypothesisConclusion, 20, "Do as the Romans do",
         "Do not do as the Romans do"},
        // B is in no clause of the bank, but negates as the others do.
        {"itB work", kIfThen, 3, "it work", "it does not work"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clause);
        const ClauseForms forms = MakeStatementForms(r.clause, r.form, r.pair);
        EXPECT_EQ(forms.positive, r.positive);
        EXPECT_EQ(forms.negative, r.negative);
    }
}

// One generator run: the pair picked, the form draw, the order of four from the shuffle, and the
// last draw. boxes lists what boxes A to D show; rightBox is 1 to 5, with 5 for "None of the
// above".
struct GeneratorCase {
    const char* what;
    int pair;
    double formDraw;
    std::vector<int> order;  // the shuffle of four
    double lastDraw;         // "None of the above" below 0.2
    int row;
    std::array<Lines, 4> boxes;  // A to D as the student reads them
    int rightBox;
    Lines right;  // the rewriting the explanation prints
};

// With Int(2 x r), 0.25 gives form 0 and 0.75 gives form 1. A last draw of exactly 0.2 is not
// below 0.2, so case 3 keeps a right box. In case 2, "If it is raining then the grass is" is 34
// characters, and the next blank would pass 35.
const GeneratorCase kCases[] = {
    {"hypothesis-conclusion form, the right rewriting in box B",
     1,
     kHypothesisConclusionDraw,
     {2, 1, 3, 4},
     0.5,
     8,
     {{{"H:  The grass is wet.", "C:  It is raining."},
       {"H:  It is raining.", "C:  The grass is wet."},
       {"H:  It is raining.", "C:  The grass is not wet."},
       {"H:  It is not raining.", "C:  The grass is wet."}}},
     2,
     {"H:  It is raining.", "C:  The grass is wet."}},
    {"if-then form breaks a long line at its last blank in 35 characters",
     1,
     kIfThenDraw,
     {4, 3, 2, 1},
     0.9,
     8,
     {{{"If it is not raining then the", "grass is wet."},
       {"If it is raining then the grass is", "not wet."},
       {"If the grass is wet then it is", "raining."},
       {"If it is raining then the grass is", "wet."}}},
     4,
     {"If it is raining then the grass is", "wet."}},
    {"pair 5 keeps its variables in lower case; D negates = as >",
     5,
     kHypothesisConclusionDraw,
     {1, 2, 3, 4},
     0.2,
     8,
     {{{"H:  a=b and b=c.", "C:  a=c."},
       {"H:  a=c.", "C:  a=b and b=c."},
       {"H:  a=b and b=c.", "C:  a>c."},
       {"H:  a>b and b=c.", "C:  a=c."}}},
     1,
     {"H:  a=b and b=c.", "C:  a=c."}},
    {"a short if-then rewriting stays on one line",
     5,
     kIfThenDraw,
     {3, 1, 4, 2},
     0.6,
     8,
     {{{"If a=b and b=c then a>c.", ""},
       {"If a=b and b=c then a=c.", ""},
       {"If a>b and b=c then a=c.", ""},
       {"If a=c then a=b and b=c.", ""}}},
     2,
     {"If a=b and b=c then a=c.", ""}},
    {"None of the above: the both-negated rewriting takes the right one's place",
     20,
     kHypothesisConclusionDraw,
     {1, 2, 3, 4},
     0.1,
     8,
     {{{"H:  You are not in Rome.", "C:  Do not do as the Romans do."},
       {"H:  Do as the Romans do.", "C:  You are in Rome."},
       {"H:  You are in Rome.", "C:  Do not do as the Romans do."},
       {"H:  You are not in Rome.", "C:  Do as the Romans do."}}},
     5,
     {"H:  You are in Rome.", "C:  Do as the Romans do."}},
    {"pair 7's negation reads can not, as two words",
     7,
     kHypothesisConclusionDraw,
     {3, 4, 1, 2},
     0.7,
     8,
     {{{"H:  This is a cardinal.", "C:  It can not fly."},
       {"H:  This is not a cardinal.", "C:  It can fly."},
       {"H:  This is a cardinal.", "C:  It can fly."},
       {"H:  It can fly.", "C:  This is a cardinal."}}},
     3,
     {"H:  This is a cardinal.", "C:  It can fly."}},
    {"the two-row sentence of pair 16 moves the explanation a row down",
     16,
     kIfThenDraw,
     {2, 4, 1, 3},
     0.4,
     9,
     {{{"If a/b is rational then a and b", "are integers."},
       {"If a and b are not integers then", "a/b is rational."},
       {"If a and b are integers then a/b", "is rational."},
       {"If a and b are integers then a/b", "is not rational."}}},
     3,
     {"If a and b are integers then a/b", "is rational."}},
    {"compared in single precision: a draw just under 0.2 rounds to 0.2",
     13,
     kHypothesisConclusionDraw,
     {1, 2, 3, 4},
     0.1999999999,
     8,
     {{{"H:  This game is tennis.", "C:  It is fun."},
       {"H:  It is fun.", "C:  This game is tennis."},
       {"H:  This game is tennis.", "C:  It is not fun."},
       {"H:  This game is not tennis.", "C:  It is fun."}}},
     1,
     {"H:  This game is tennis.", "C:  It is fun."}},
};

TEST(IfThenGenerator, ScriptedDrawsGiveTheBoxesAndTheRightOne) {
    for (const GeneratorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The random script holds only three draws, in this order: the pair, the form and the
        // last; the four-way order comes from the separate shuffle.
        ScriptedRandom script({Pick(c.pair, kPairCount), c.formDraw, c.lastDraw});
        // The shuffle draws between the form and the last draw.
        ScriptedShuffle shuffle({{4, 4, c.order}});
        const IfThenProblem p = MakeIfThenProblem(std::ref(script), std::ref(shuffle));
        EXPECT_TRUE(script.AllUsed());
        // Left() == 0 means the generator asked for the one scripted shuffle.
        EXPECT_EQ(shuffle.Left(), 0u);
        EXPECT_EQ(p.pair, c.pair);
        EXPECT_EQ(p.row, c.row);
        // Position 5 is never shuffled, so box E always holds choice 5.
        EXPECT_EQ(p.order[5], 5);
        int rightBox = 5;
        for (int box = 1; box <= 4; ++box) {
            // Box k shows choice order[k]. rightBox is the box whose choice is correctChoice and
            // stays 5 when no box from A to D holds it.
            EXPECT_EQ(BoxLines(p.choices[size_t(p.order[size_t(box)])]), c.boxes[size_t(box - 1)])
                << "box " << box;
            if (p.order[size_t(box)] == p.correctChoice) rightBox = box;
        }
        EXPECT_EQ(rightBox, c.rightBox);
        EXPECT_EQ(BoxLines(p.choices[size_t(p.correctChoice)]), c.right);
    }
}

// --- the lesson, driven by the robot

using geotest::CountInRow;
using geotest::LessonRobot;
using geotest::TextRows;

constexpr int kUnit = 9, kLessonRow = 1;

class IfThenStatementsLesson : public geotest::LessonTest {};

// Collects every pixel of one text row across 672 pixels of the panel. Row 2 starts at gTopMargin,
// so row 6 starts 4 row heights lower; a fractional row moves the strip by part of a row.
std::vector<plat::Color> RowPixels(double row) {
    std::vector<plat::Color> pixels;
    const int top = int(gTopMargin + gRowHeight * (row - 2));
    for (int y = top; y < top + gRowHeight; ++y)
        for (int x = 0; x < 672; ++x) pixels.push_back(geotest::PanelPixel(x, y));
    return pixels;
}

TEST_F(IfThenStatementsLesson, HighlightsComeAndGoAndStatementsMoveIntoPlace) {
    LessonRobot robot;
    std::vector<plat::Color> statement1;
    std::string caption;
    geotest::ConceptWalk walk(
        robot,
        {
            {{1, 1}, [&](LessonRobot& r) { caption = r.Window().Caption(); }},
            {{1, 5}, [&](LessonRobot&) { statement1 = RowPixels(6); }},
            {{1, 6},
             [](LessonRobot& r) {
                 // The blank between "Today" and "is" lit, the number not.
                 EXPECT_EQ(CountInRow(6, 9, 9, plat::kWhite), 16 * 21);
                 // Column 1 of row 6 is still lit at this pause.
                 EXPECT_TRUE(geotest::CellHas(r.Window(), 6, 1, plat::kWhite));
                 EXPECT_EQ(CountInRow(7, 7, 7, plat::kWhite), 0) << "statement 2 not yet";
             }},
            {{1, 7},
             [&](LessonRobot&) {
                 // After the highlight goes, row 6 must match the snapshot taken at pause 5
                 // exactly.
                 EXPECT_EQ(RowPixels(6), statement1) << "put back pixel for pixel";
                 EXPECT_EQ(CountInRow(7, 7, 7, plat::kWhite), 16 * 21) << "statement 2 lit";
             }},
            {{2, 5},
             [](LessonRobot&) {
                 // TextRows lists the numbers of the rows that hold text, each followed by a
                 // blank.
                 EXPECT_EQ(TextRows(), "3 4 6 7 9 10 ") << "both statements up under the heading";
             }},
            {{2, 6}, [](LessonRobot&) { EXPECT_EQ(TextRows(), "3 4 6 7 9 10 12 13 "); }},
            {{2, 10},
             [](LessonRobot&) {
                 EXPECT_EQ(TextRows(), "3 5 6 7 9 10 12 ") << "the rewritings under their line";
             }},
        });
    robot.Run("If-Then Statements", kUnit, kLessonRow);

    EXPECT_EQ(caption, "If Then Statements");
    // These pause counts fix the number of steps on each concept screen; a step added or removed
    // changes them.
    EXPECT_EQ(walk.PausesOn(1), 9);
    EXPECT_EQ(walk.PausesOn(2), 12);
    EXPECT_EQ(walk.PausesOn(3), 6);
    EXPECT_EQ(walk.PausesOn(4), 5);
    EXPECT_EQ(walk.PausesOn(5), 1);
    EXPECT_EQ(walk.EndedInMode(), 4) << "the last screen hands over to the examples";
}

// An example of each form: the explanation ends with the right rewriting,
// and in hypothesis-conclusion form with what H and C stand for.
TEST_F(IfThenStatementsLesson, ExamplesExplainTheRewritingOfTheirForm) {
    // Each row chooses a seed by its predicate and, when textRows is not empty, gives the rows
    // expected to hold text at the fourth example pause.
    struct Row {
        const char* what;
        std::function<bool(const IfThenProblem&)> wanted;
        std::string textRows;  // at the last pause
    };
    const Row rows[] = {
        {"hypothesis-conclusion",
         [](const IfThenProblem& p) { return p.form == kHypothesisConclusion && p.row == 8; },
         "4 5 7 9 10 11 13 14 15 17 18 21 22 "},
        {"if-then on two lines",
         [](const IfThenProblem& p) {
             // A non-empty second line means the right rewriting wraps onto two lines.
             return p.form == kIfThen && p.row == 8 &&
                    !BoxLines(p.choices[size_t(p.correctChoice)]).second.empty();
         },
         "4 5 7 9 10 11 13 14 15 17 18 "},
        {"None of the above", [](const IfThenProblem& p) { return p.correctChoice == 5; }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int seed =
            geotest::FirstSeedWhere(geotest::PosedIfThenProblem,
                                    [&](const auto& posed) { return row.wanted(posed.problem); });
        LessonRobot robot;
        int pauses = 0;
        std::string textRows;
        // At the first pause, the seed is fixed for one example and the run jumps to section 2.
        robot.Then("Pause", [seed](LessonRobot& r) {
            gProblemSeed = seed;
            gRepeatExample = 1;
            r.ClickSection(2);
        });
        // In mode 4, every pause is counted and the seed is checked to have stayed put. The fourth
        // pause takes the row snapshot and leaves through nav 3; the others continue.
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind != "Pause" || gLessonMode != 4) return false;
            EXPECT_EQ(gProblemSeed, seed);
            if (++pauses == 4) {
                textRows = TextRows();
                r.ClickNav(3);
            } else {
                r.ClickContinue();
            }
            return true;
        });
        robot.Run("If-Then Statements", kUnit, kLessonRow);
        EXPECT_EQ(pauses, 4);
        // The "None of the above" row has no row expectation, so only its pause count is checked.
        if (!row.textRows.empty()) {
            EXPECT_EQ(textRows, row.textRows);
        }
    }
}

// Five boxes of 60 pixels in one column from row 10; the right box judged
// right, the same problem again judged wrong in another box.
TEST_F(IfThenStatementsLesson, PracticeBoxesStandInOneColumnAndAreJudged) {
    LessonRobot robot;
    geotest::Posed<IfThenProblem> posed;
    std::vector<std::string> results;
    // The first verdict is answered with option 0 and the second with option 4.
    robot.OnModal("frmCorrect", [&](plat::Form& f) {
        auto& w = dynamic_cast<frmCorrect&>(f);
        results.push_back(w.lblInfo2->Caption());
        geotest::Press(w, results.size() == 1 ? "cmdOption(0)" : "cmdOption(4)");
    });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickSection(3); });
    robot.Then("Answer", [&](LessonRobot& r) {
        posed = geotest::PosedIfThenProblem(gProblemSeed);
        for (int box = 1; box <= 5; ++box) {
            SCOPED_TRACE(box);
            ASSERT_TRUE(plat::IsVisible(r.Window().picAnswer[size_t(box)]));
            const QRect at = geotest::BoxAt(r.Window(), *r.Window().picAnswer[size_t(box)]);
            // Box tops step 75 pixels from 205: box 1 at 205 and box 5 at 505, each 60 high, so
            // there is a 15-pixel gap between boxes.
            EXPECT_EQ(at.top(), 5 + 25 * 8 + 75 * (box - 1));
            EXPECT_EQ(at.height(), 60);
            EXPECT_EQ(at.width(), 32 * 16);
        }
        r.ClickAnswer(posed.rightBox);
    });
    // After option 0, the test expects mode 1 with the same seed, so the wrong box is worked out
    // from the same posed problem.
    robot.Then("Answer", [&](LessonRobot& r) {
        EXPECT_EQ(gLessonMode, 1) << "the same problem again";
        r.ClickAnswer(geotest::WrongBox(posed.rightBox));
    });
    robot.Run("If-Then Statements", kUnit, kLessonRow);
    EXPECT_EQ(results, (std::vector<std::string>{"Correct", "Incorrect"}));
    // Option 4 on the second verdict ends at the menu.
    EXPECT_TRUE(robot.Menu().shown);
}

// One seed, one problem: the boxes the lesson fills itself are the same in
// practice, test and review, and the explanation starts from the same
// question; with box E right, and with the sentence of two rows.
TEST_F(IfThenStatementsLesson, OneSeedOneProblemInEveryMode) {
    const std::string key = "IF-THEN STATEMENTS";
    geotest::ExpectOneProblemInEveryMode(
        key, geotest::FirstSeedWhere(geotest::PosedIfThenProblem,
                                     [](const auto& posed) { return posed.rightBox == 5; }));
    // Pair 16 in if-then form is the sentence that takes two rows, which moves the explanation a
    // row down.
    geotest::ExpectOneProblemInEveryMode(
        key, geotest::FirstSeedWhere(geotest::PosedIfThenProblem, [](const auto& posed) {
            return posed.problem.pair == 16 && posed.problem.form == kIfThen;
        }));
}

}  // namespace
