// The concept-only lessons of unit 10 after Why We Need a Formal Proof,
// driven by the robot from the menu: every screen by CONTINUE and by its
// square, their pauses, and what each shows that the student must see (the
// lit words, the facts in turn, the note box, the headings, the figure).
// The closing boxes are held with the others in test_closing_box.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/wiper_box.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::ConceptWalk;
using geotest::CountInRow;
using geotest::LessonRobot;
using plat::kWhite;

constexpr int kUnit = 10;

struct ProofLesson {
    const char* title;
    int menuRow;
    std::vector<int> pauses;  // on each screen, from screen 1
    bool closingBox;          // at the last pause
};

const ProofLesson kProofLessons[] = {
    {"What is a Proof?", 2, {4, 3, 2, 5, 3, 2}, true},
    {"Proofs in Everyday Situations", 3, {2, 3, 6, 4, 2, 3}, true},
    {"Why We Need Definitions", 4, {3, 7, 6, 7, 8}, true},
    {"Properties and Postulates", 5, {4, 8, 4, 6, 6, 2}, true},
    {"Indirect Proofs", 7, {7, 2, 4, 4, 4, 7, 8}, false},
};

std::string Name(const ::testing::TestParamInfo<ProofLesson>& info) {
    std::string name;
    for (const char* p = info.param.title; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

class ProofLessonWalk : public geotest::LessonTest,
                        public ::testing::WithParamInterface<ProofLesson> {};

// The flag starts true, so the check below fails unless the screen 1, pause 1 callback ran and
// found the section bar hidden; the box flag starts false for the same reason.
TEST_P(ProofLessonWalk, EveryScreenByContinueThenTheMenu) {
    const ProofLesson& l = GetParam();
    // The number of screens is the length of the pause list, so "What is a Proof?" walks six
    // screens and Indirect Proofs walks seven.
    const int last = int(l.pauses.size());
    bool barShown = true, boxAtEnd = false;
    LessonRobot robot;
    ConceptWalk walk(
        robot, {{{1, 1}, [&](LessonRobot& r) { barShown = plat::IsVisible(r.Window().fraNav); }},
                {{last, l.pauses.back()}, [&](LessonRobot& r) {
                     boxAtEnd = plat::IsVisible(r.Window().picCommentBox[2]);
                 }}});
    robot.Run(l.title, kUnit, l.menuRow);

    EXPECT_FALSE(barShown) << "no section bar";
    // Screen s is compared with pauses[s - 1], so for "Why We Need Definitions" screen 3 must
    // pause exactly 6 times.
    for (int s = 1; s <= last; ++s) EXPECT_EQ(walk.PausesOn(s), l.pauses[size_t(s - 1)]) << s;
    EXPECT_EQ(boxAtEnd, l.closingBox);
    EXPECT_EQ(walk.EndedInMode(), 0) << "no examples follow";
    EXPECT_TRUE(robot.Menu().shown);
}

TEST_P(ProofLessonWalk, EveryScreenByItsSquareAsByContinue) {
    geotest::ExpectScreensByTheirSquaresAsByContinue(GetParam().title, kUnit, GetParam().menuRow);
}

// Runs both tests once for each row of kProofLessons, naming each run after its title through
// Name.
INSTANTIATE_TEST_SUITE_P(Unit10, ProofLessonWalk, ::testing::ValuesIn(kProofLessons), Name);

// Cells shown inverted: blue letters on a white bar, most of the band white.
bool Inverted(double row, double col1, double col2) {
    // Each cell counts as 16 pixels wide by 21 high. For columns 3 to 15 that is 13 * 16 * 21 =
    // 4368 pixels, so more than 2620.8 must be white.
    const double band = (col2 - col1 + 1) * 16 * 21;
    return CountInRow(row, col1, col2, kWhite) > 0.6 * band;
}

// The rows from 3 to 24 whose text shows colour c.
std::vector<int> RowsIn(plat::Color c) {
    // Rows are pushed in ascending order, so front() is the highest row holding colour c and
    // back() the lowest.
    std::vector<int> rows;
    for (int row = 3; row <= 24; ++row)
        if (CountInRow(row, 1, 40, c) > 0) rows.push_back(row);
    return rows;
}

class ProofLessons : public geotest::LessonTest {};

TEST_F(ProofLessons, WhatIsAProofLightsTheThirdPartOfATheoremForTheRestOfItsScreen) {
    LessonRobot robot;
    // The same check runs at pauses 3 and 5, so the third part must stay lit from its first
    // lighting through the screen's last pause.
    auto lit = [](LessonRobot&) {
        EXPECT_TRUE(Inverted(10.5, 3, 15)) << "The proof.";
        EXPECT_FALSE(Inverted(10.5, 1, 2)) << "its leading blanks";
        // The row above must stay plain, so the inverted band covers only the proof's own row.
        EXPECT_FALSE(Inverted(9.5, 3, 15));
    };
    ConceptWalk walk(robot,
                     {{{4, 2},
                       [](LessonRobot&) {
                           // At pause 2 the parts are printed in white but none is lit yet.
                           EXPECT_FALSE(Inverted(10.5, 3, 15));
                           EXPECT_GT(CountInRow(8.5, 3, 20, kWhite), 0) << "the parts";
                       }},
                      {{4, 3}, lit},
                      {{4, 5}, lit}},
                     4);
    robot.Run("What is a Proof?", kUnit, 2);
    // Five pauses, matching the fourth entry of {4, 3, 2, 5, 3, 2} in the table.
    EXPECT_EQ(walk.PausesOn(4), 5);
}

TEST_F(ProofLessons, EverydaySituationsShowsOneCyanFactAtATimeAndTheNoteBox) {
    LessonRobot robot;
    // Each fact cyan below the white ones before it.
    auto newestCyan = [](int fact) {
        return [fact](LessonRobot&) {
            const std::vector<int> cyan = RowsIn(plat::kCyan), white = RowsIn(kWhite);
            ASSERT_FALSE(cyan.empty()) << "fact " << fact;
            EXPECT_EQ(white.empty(), fact == 1) << "fact " << fact;
            if (!white.empty()) {
                // Because RowsIn is ascending, the lowest white row above the highest cyan row
                // means every older fact sits above the newest one.
                EXPECT_LT(white.back(), cyan.front()) << "fact " << fact;
            }
        };
    };
    auto note = [](bool shown) {
        return [shown](LessonRobot& r) {
            plat::PictureBox& box = *r.Window().picGraph2D[1];
            ASSERT_EQ(plat::IsVisible(&box), shown);
            // A hidden box has no position worth checking.
            if (!shown) return;
            const QRect at = geotest::BoxAt(r.Window(), box);
            // Row r starts at 5 + 25 * (r - 2) and column c at 16 + 16 * (c - 1). The box size is
            // 28 columns by 6.5 rows, or 448 by int(162.5) = 162 pixels.
            EXPECT_EQ(at.top(), 5 + 25 * 7) << "on the top of row 9";
            EXPECT_EQ(at.left(), 16 + 16 * 6) << "on the left edge of column 7";
            EXPECT_EQ(at.size(), QSize(28 * 16, int(6.5 * 25)));
        };
    };
    ConceptWalk walk(
        robot,
        {{{3, 1}, newestCyan(1)},
         {{3, 2}, newestCyan(2)},
         {{3, 3}, newestCyan(3)},
         {{3, 4}, newestCyan(4)},
         {{3, 5}, note(true)},
         {{3, 6},
          [&](LessonRobot& r) {
              // At pause 6 the note is gone again, and the fourth fact is still the newest cyan
              // one below three white ones.
              note(false)(r);
              newestCyan(4)(r);
          }},
         {{4, 2}, note(true)},
         {{4, 3}, note(false)},
         {{5, 1}, [](LessonRobot&) { EXPECT_TRUE(plat::IsVisible(&out::WiperBox())); }},
         {{5, 2},
          [&](LessonRobot& r) {
              EXPECT_TRUE(plat::IsVisible(&out::WiperBox()));
              // After the wipe, newestCyan(3) only needs some white row above the cyan one, which
              // facts 1 and 3 give.
              newestCyan(3)(r);  // facts 1 and 3 only
          }}},
        3);
    robot.Run("Proofs in Everyday Situations", kUnit, 3);
    // Six pauses, matching the third entry of {2, 3, 6, 4, 2, 3}.
    EXPECT_EQ(walk.PausesOn(3), 6);
}

TEST_F(ProofLessons, WhyWeNeedDefinitionsMovesItsHighlightAndPutsItBack) {
    LessonRobot robot;
    struct Lit {
        double row, col1, col2;
    };
    // Every one of the four spans is checked at each pause. Only those listed must be inverted,
    // and all the others must be plain.
    auto onlyLit = [](std::vector<Lit> lit) {
        return [lit](LessonRobot&) {
            const Lit all[] = {{5, 9, 23}, {5, 30, 37}, {6, 4, 6}, {6, 15, 21}};
            for (const Lit& a : all) {
                bool expected = false;
                // Spans are matched by row and first column only; the last column is read from the
                // full list.
                for (const Lit& l : lit) expected |= l.row == a.row && l.col1 == a.col1;
                EXPECT_EQ(Inverted(a.row, a.col1, a.col2), expected) << a.row << "," << a.col1;
            }
        };
    };
    // On screen 2 the highlight passes through the four spans in order at pauses 3 to 6. None is
    // lit at pause 2 or at pause 7.
    ConceptWalk walk(robot,
                     {{{2, 2}, onlyLit({})},
                      {{2, 3}, onlyLit({{5, 9, 23}})},
                      {{2, 4}, onlyLit({{5, 30, 37}})},
                      {{2, 5}, onlyLit({{6, 4, 6}})},
                      {{2, 6}, onlyLit({{6, 15, 21}})},
                      {{2, 7}, onlyLit({})},
                      {{3, 3},
                       [](LessonRobot&) {
                           EXPECT_TRUE(Inverted(7, 4, 40));
                           EXPECT_TRUE(plat::IsVisible(&out::WiperBox()));
                       }},
                      {{3, 6},
                       [](LessonRobot&) {
                           // At pause 6 the highlight has left rows 7 and 11, while rows 15 and 18
                           // are inverted.
                           EXPECT_FALSE(Inverted(7, 4, 40));
                           EXPECT_FALSE(Inverted(11, 4, 40));
                           EXPECT_TRUE(Inverted(15, 4, 40));
                           EXPECT_TRUE(Inverted(18, 4, 40));
                       }},
                      {{5, 7},
                       [](LessonRobot&) {
                           // The answers moved over the question and the
                           // yellow definition; the rule under them.
                           EXPECT_EQ(CountInRow(3, 1, 40, plat::kYellow), 0);
                           EXPECT_EQ(CountInRow(4, 1, 40, plat::kYellow), 0);
                           // The rule may be drawn on row 18 or half a row above, and either is
                           // accepted.
                           EXPECT_TRUE(geotest::LineHasColor(18, 2, 18, 39, kWhite) ||
                                       geotest::LineHasColor(17.5, 2, 17.5, 39, kWhite));
                       }}},
                     2);
    robot.Run("Why We Need Definitions", kUnit, 4);
    // Seven pauses, matching the second entry of {3, 7, 6, 7, 8}.
    EXPECT_EQ(walk.PausesOn(2), 7);
}

TEST_F(ProofLessons, PropertiesAndPostulatesHeadsEachPropertyInYellow) {
    LessonRobot robot;
    ConceptWalk walk(robot,
                     {{{2, 8},
                       [](LessonRobot&) {
                           // Seven yellow headings spaced 2.5 rows apart from row 5, all within
                           // the first 12 columns.
                           for (double row : {5.0, 7.5, 10.0, 12.5, 15.0, 17.5, 20.0})
                               EXPECT_GT(CountInRow(row, 1, 12, plat::kYellow), 0) << row;
                           EXPECT_GT(CountInRow(21, 1, 40, kWhite), 0) << "the last text";
                       }},
                      {{3, 4},
                       [](LessonRobot&) {
                           // On screen 3 the headings are 4.4 rows apart.
                           for (double row : {6.0, 10.4, 14.8})
                               EXPECT_GT(CountInRow(row, 1, 12, plat::kYellow), 0) << row;
                       }}},
                     2);
    robot.Run("Properties and Postulates", kUnit, 5);
    EXPECT_EQ(walk.PausesOn(3), 4);
}

TEST_F(ProofLessons, IndirectProofsInvertsItsHeadingsAndDrawsItsFigureInBlack) {
    LessonRobot robot;
    // Columns 1 to width must be inverted and column width + 1 must not, so the inverse band ends
    // exactly at the heading's width.
    auto heading = [](double row, int width) {
        return [row, width](LessonRobot&) {
            EXPECT_TRUE(Inverted(row, 1, width));
            EXPECT_FALSE(Inverted(row, width + 1, width + 1));
        };
    };
    ConceptWalk walk(
        robot, {{{3, 1}, heading(5, 11)},
                {{4, 1}, heading(3, 11)},
                {{6, 2},
                 [](LessonRobot& r) {
                     plat::PictureBox& box = *r.Window().picGraph2D[1];
                     ASSERT_TRUE(plat::IsVisible(&box));
                     // 5 + 25 * 17 = 430 pixels, the top of row 19 by the same formula as the note
                     // box.
                     EXPECT_EQ(geotest::BoxAt(r.Window(), box).top(), 5 + 25 * 17) << "row 19";
                     // Points are given in the figure's own coordinates and mapped to pixels by
                     // ToPixelX and ToPixelY before each pixel is read.
                     const plat::Canvas& c = box.C();
                     // Line eb, the slant ca and ab at right angles at b.
                     for (const auto& [x, y] : {std::pair{-4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}})
                         EXPECT_EQ(c.Pixel(c.ToPixelX(x), c.ToPixelY(y)), plat::kBlack)
                             << x << "," << y;
                 }},
                {{6, 5},
                 [](LessonRobot& r) {
                     // The wipe at pause 5 clears text but must leave the figure box shown.
                     EXPECT_TRUE(plat::IsVisible(r.Window().picGraph2D[1])) << "kept by the wipe";
                 }},
                {{7, 1}, heading(3, 32)}});
    robot.Run("Indirect Proofs", kUnit, 7);
    // Eight pauses, matching the last entry of {7, 2, 4, 4, 4, 7, 8}.
    EXPECT_EQ(walk.PausesOn(7), 8);
}

// Example 4 states what its steps prove (from ab perpendicular to eb, that
// no ac is shorter), in the three rows under its heading.
TEST_F(ProofLessons, IndirectProofsExample4ProvesThatThePerpendicularIsShortest) {
    LessonRobot robot;
    // The callback only records the comparison; it is checked after Run so a skipped pause also
    // fails.
    bool same = false;
    ConceptWalk walk(robot,
                     {{{6, 1},
                       [&same](LessonRobot&) {
                           same =
                               geotest::PanelRows(5, 8) ==
                               geotest::PrintedRows(
                                   {{.row = 5, .text = "Prove: A perpendicular from a point to"},
                                    {.row = 6, .col = 8, .text = "a line is the shortest segment"},
                                    {.row = 7, .col = 8, .text = "from the point to the line."}},
                                   5, 8);
                       }}},
                     6);
    robot.Run("Indirect Proofs", kUnit, 7);
    // Seven pauses, matching the sixth entry of the Indirect Proofs row.
    EXPECT_EQ(walk.PausesOn(6), 7);
    EXPECT_TRUE(same) << "rows 5 to 8 differ";
}

}  // namespace
