// Examples of Completed Proofs: the introduction's sections in cyan, then
// white; the proof menu and its boxes; the viewing instructions with the
// reason symbol in their text; re-entry at a proof through its square; and
// the table of explanations the symbol hands over.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "lessons/completedproofs/completed_proofs.h"
#include "lessons/completedproofs/frm_geo_utility.h"
#include "lessons/completedproofs/reason_explanations.h"
#include "lessons/completedproofs/reason_symbol.h"
#include "output/engine_state.h"
#include "output/legacy_plot.h"
#include "output/symbol_codes.h"
#include "platform/dialogs.h"
#include "resources/gallery_pictures.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::BoxAt;
using geotest::CellBlank;
using geotest::CellHas;
using geotest::CountInRow;
using geotest::LessonRobot;

constexpr const char* kTitle = "Examples of Completed Proofs";
constexpr int kUnit = 10;
constexpr int kRow = 6;
constexpr plat::Color kLightYellow = 0xC0FFFF;

class CompletedProofsLesson : public geotest::LessonTest {
  protected:
    void TearDown() override {
        les::UnloadGeoUtilityWindow();
        LessonTest::TearDown();
    }
};

TEST_F(CompletedProofsLesson, EachSectionOfAProofShowsInCyanThenTurnsWhite) {
    LessonRobot robot;
    geotest::ConceptWalk::Checks checks;
    const double rows[] = {10, 12, 14, 16};
    for (int i = 0; i < 4; ++i) {
        checks[{1, 3 + i}] = [&rows, i](LessonRobot&) {
            SCOPED_TRACE("section " + std::to_string(i + 1));
            EXPECT_GT(CountInRow(rows[i], 1, 30, plat::kCyan), 0);
            for (int earlier = 0; earlier < i; ++earlier) {
                EXPECT_EQ(CountInRow(rows[earlier], 1, 30, plat::kCyan), 0);
                EXPECT_GT(CountInRow(rows[earlier], 3, 30, plat::kWhite), 0);
            }
            // The bullet before the text.
            EXPECT_GT(CountInRow(rows[i], 1, 1, plat::kCyan), 0);
        };
    }
    checks[{1, 7}] = [](LessonRobot&) {
        for (double row : {10.0, 12.0, 14.0, 16.0})
            EXPECT_EQ(CountInRow(row, 1, 40, plat::kCyan), 0) << row;
        EXPECT_GT(CountInRow(18, 1, 30, plat::kWhite), 0) << "the closing line";
    };
    geotest::ConceptWalk walk(robot, checks);
    robot.Run(kTitle, kUnit, kRow);
    EXPECT_EQ(walk.PausesOn(1), 7);
    EXPECT_EQ(gPi, 3.141592653589793) << "full precision in this lesson";
}

TEST_F(CompletedProofsLesson, TheMenuIgnoresThePanelAndLeaveLessonLeavesAtOnce) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(2); });
    robot.Then("Choice", [](LessonRobot& r) {
        frmPR& w = r.Window();
        EXPECT_EQ(gScreen, 2);
        EXPECT_FALSE(plat::IsVisible(w.cmdNavigate[2])) << "no CONTINUE on the menu";
        for (int i = 1; i <= 9; ++i) EXPECT_TRUE(plat::IsVisible(w.picScreenNum[size_t(i)]));
        EXPECT_EQ(w.picScreenNum[2]->C().BackColor(), plat::kRed);
        r.ClickPanel();
    });
    robot.Then("Choice", [](LessonRobot& r) { r.ClickChoice(8); });
    robot.Run(kTitle, kUnit, kRow);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(robot.Menu().shown);
    EXPECT_TRUE(geotest::dialogs().shown.empty()) << "no question before leaving";
    EXPECT_EQ(gRestartLesson, 0);
}

TEST_F(CompletedProofsLesson, TheMenuBoxesStandInTwoColumnsOfFour) {
    LessonRobot robot;
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(2); });
    robot.Then("Choice", [](LessonRobot& r) {
        frmPR& w = r.Window();
        struct Place {
            int box, left, top;
        };
        // 24 pixels right of and 180 below the panel's corner; the second
        // column at 347.2, the rows 4.05 and 4.1 rows apart.
        for (const Place p : {Place{1, 24, 180}, Place{2, 24, 281}, Place{3, 24, 384},
                              Place{4, 24, 486}, Place{5, 347, 180}, Place{8, 347, 486}}) {
            plat::PictureBox& box = *w.picTrigFunctions[size_t(p.box)];
            SCOPED_TRACE("box " + std::to_string(p.box));
            const QRect at = BoxAt(w, box);
            EXPECT_EQ(at.topLeft(), QPoint(p.left, p.top));
            EXPECT_EQ(at.width(), 304);
            EXPECT_NEAR(at.height(), 87.5, 0.5);
            EXPECT_TRUE(plat::IsVisible(&box));
            EXPECT_EQ(box.C().BackColor(), p.box == 8 ? plat::kCyan : kLightYellow);
        }
        // Captions in black, "Leave Lesson" from (80, 30) of its box, and
        // the statement of proof 3 as a picture from (3, 3).
        const plat::Canvas& leave = w.picTrigFunctions[8]->C();
        bool inkLeftOf80 = false, ink = false;
        for (int y = 0; y < leave.Height(); ++y)
            for (int x = 0; x < leave.Width(); ++x)
                if (leave.Pixel(x, y) == plat::kBlack) (x < 80 ? inkLeftOf80 : ink) = true;
        EXPECT_TRUE(ink);
        EXPECT_FALSE(inkLeftOf80);
        const plat::Canvas& box3 = w.picTrigFunctions[3]->C();
        const QImage picture = res::MakeGalleryPicture(23);
        for (int y = 0; y + 3 < box3.Height(); ++y)
            for (int x = 0; x + 3 < box3.Width() && x < picture.width(); ++x)
                ASSERT_EQ(
                    box3.Pixel(x + 3, y + 3),
                    plat::Color(plat::Rgb(qRed(picture.pixel(x, y)), qGreen(picture.pixel(x, y)),
                                          qBlue(picture.pixel(x, y)))))
                    << x << ", " << y;
        r.ClickChoice(8);
    });
    robot.Run(kTitle, kUnit, kRow);
}

TEST_F(CompletedProofsLesson, TheSymbolInTheInstructionsEndsThePauseAndOpensNoWindow) {
    int windows = 0;
    LessonRobot robot;
    robot.OnModal("frmGeoUtility", [&windows](plat::Form&) { ++windows; });
    robot.Then("Pause", [](LessonRobot& r) { r.ClickScreenSquare(3); });
    robot.Then("Pause", [](LessonRobot& r) {
        EXPECT_FALSE(plat::IsVisible(r.Window().picGeoProof1)) << "not in the first paragraph";
        r.ClickContinue();
    });
    robot.Then("Pause", [](LessonRobot& r) {
        frmPR& w = r.Window();
        // In the gap of four blanks of the second line (224 to 288).
        EXPECT_TRUE(plat::IsVisible(w.picGeoProof1));
        EXPECT_EQ(BoxAt(w, *w.picGeoProof1), QRect(245, 190, 24, 25));
        EXPECT_EQ(gExplainProofNum, 0);
        EXPECT_EQ(gExplainStatementNum, 0);
        EXPECT_EQ(gExplainText, "");
        EXPECT_EQ(gExtraLineSpacing, 0);
        r.ClickReasonSymbol();
    });
    robot.Then("Pause", [](LessonRobot& r) {
        frmPR& w = r.Window();
        // GIVEN and PROVE (rows 3 to 7) where the instructions were wiped.
        EXPECT_FALSE(plat::IsVisible(w.picGeoProof1));
        EXPECT_EQ(gExplainRequested, 0);
        for (int row : {3, 4, 5, 7}) EXPECT_TRUE(CellHas(w, row, 8, plat::kWhite)) << row;
        for (int row : {6, 8, 9, 10, 11}) EXPECT_TRUE(CellBlank(w, row, 8)) << row;
        r.ClickNav(3);
    });
    robot.Run(kTitle, kUnit, kRow);
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
}

// The table is filled at every call of the lesson: a square and File >
// Restart Lesson call it again, straight at the proof.
TEST_F(CompletedProofsLesson, ASquareAndARestartStartAProofWithItsExplanationsInPlace) {
    auto spoil = [] {
        for (auto& proof : gReasonExplanations)
            for (std::string& text : proof) text = "stale";
    };
    spoil();
    std::vector<int> screens;
    int entries = 0;
    LessonRobot robot;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        screens.push_back(gScreen);
        if (screens.size() == 1) {
            r.ClickScreenSquare(5);
            return true;
        }
        if (kind == "Choice") {
            r.ClickChoice(8);
            return true;
        }
        if (gScreen == 5 && (screens[screens.size() - 2] != 5 || entries == 1)) {
            SCOPED_TRACE("entry " + std::to_string(++entries));
            EXPECT_EQ(gReasonExplanations[3][1], "This statement is given.");
            EXPECT_EQ(gReasonExplanations[0][0], "");
            EXPECT_FALSE(CellBlank(r.Window(), 3, 1)) << "from the instructions";
            if (entries == 1) {
                spoil();
                r.FileMenu("mnuFileRestart");
                return true;
            }
        }
        r.ClickContinue();
        return true;
    });
    robot.Run(kTitle, kUnit, kRow);
    ASSERT_GE(screens.size(), 4u);
    EXPECT_EQ(screens[1], 5);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(screens.back(), 2) << "the menu after the proof";
    EXPECT_EQ(geotest::dialogs().LastPrompt(), "The proof is now complete.");
}

// Box 3 shows the statement of proof 3 as a picture: three lines of
// fixed-pitch type within its rows 8 to 63, "In" underlined, and nothing
// below, which the box cuts off.
TEST_F(CompletedProofsLesson, TheStatementPictureKeepsItsTextInItsUpperRows) {
    const QImage picture = res::MakeGalleryPicture(23);
    ASSERT_EQ(picture.size(), QSize(286, 114));
    const QRgb ground = qRgb(0xFF, 0xFF, 0xC0);
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != ground) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(top, 8);
    EXPECT_LE(bottom, 63);
    EXPECT_GT(bottom - top, 40) << "three lines";
    // The underline: the lowest ink under the first two letters runs along
    // both, and under no other letter of the line.
    auto longestRun = [&picture, &ground](int x1, int x2, int y) {
        int longest = 0, run = 0;
        for (int x = x1; x < x2; ++x) {
            run = picture.pixel(x, y) != ground ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    };
    int underline = -1;
    for (int y = 8; y < 30; ++y)
        if (longestRun(0, 40, y) >= 18) underline = y;
    ASSERT_GE(underline, 0) << "no underline under \"In\"";
    EXPECT_EQ(longestRun(40, 286, underline), 0);
}

// The table the symbol hands over from: which cells hold texts, and the
// blanks and special characters that are easy to lose.
TEST_F(CompletedProofsLesson, TheExplanationTableHoldsItsTextsByProofAndStatement) {
    FillReasonExplanations();
    const int statements[] = {0, 6, 5, 5, 6, 7, 7, 9};
    for (int p = 0; p <= kLastProof; ++p)
        for (int n = 0; n <= kLastStatement; ++n)
            EXPECT_EQ(gReasonExplanations[size_t(p)][size_t(n)].empty(),
                      p == 0 || n == 0 || n > statements[p])
                << p << ", " << n;
    struct Piece {
        int proof, statement;
        std::string text;
    };
    using out::kAngle, out::kBarA, out::kBarB, out::kBarC, out::kBarD, out::kDegree, out::kParallel,
        out::kTriangle;
    const Piece pieces[] = {
        {1, 1, "This comes from lines 2 and 3 of the ~given~ information."},
        {1, 2, "sum to 90" + kDegree + "."},
        {4, 5, "an equivalent value.   In this statement"},
        {6, 3, "midpoint:  f is a midpoint of " + out::kBarE + out::kBarO + " only if"},
        {7, 4,
         "We know that   " + kBarB + kBarC + " " + kParallel + " " + kBarA + kBarD + ".  " + kBarA +
             kBarC + " is the transversal."},
        {7, 9, "Triangles " + kTriangle + "bac and " + kTriangle + "dca are congruent"},
        {5, 7, "meet to form " + kAngle + "1 which"},
        // Statement 4 puts m∠1 in the place of m∠2.
        {5, 4, "we can substitute m" + kAngle + "1 for m" + kAngle + "2."},
    };
    for (const Piece& p : pieces)
        EXPECT_NE(gReasonExplanations[size_t(p.proof)][size_t(p.statement)].find(p.text),
                  std::string::npos)
            << p.proof << ", " << p.statement;
}

// --- the seven proofs

// What a run of all seven proofs saw, proof by proof.
struct ProofSeen {
    int continues = 0;  // waits ended with CONTINUE, instructions to completion
    bool completed = false;
    bool lastReasonInverted = false, lastStatementInverted = true, symbolShown = true;
    bool ruleWhole = false;
    std::vector<std::string> explanations;  // in the order of the steps
    std::vector<int> spacings;
    bool symbolBackAfterClose = true;
};

// Most of the cells of the box (rows of lines, columns c1 to c2) white: an
// inverted box of blue panel.
bool Inverted(const std::vector<les::ProofLine>& lines, double c1, double c2) {
    for (const les::ProofLine& line : lines)
        if (CountInRow(line.row, c1, c2, plat::kWhite) < (c2 - c1 + 1) * 16 * 21 / 2) return false;
    return true;
}

// The column rule at column 20 white on every pixel row from under the
// headings down to its end row or the panel's bottom.
bool ColumnRuleWhole(double endRow) {
    const int bottom = std::min(int(gTopMargin + gRowHeight * (endRow - 2)), 588);
    for (int y = int(gTopMargin + gRowHeight * 9) + 6; y <= bottom; ++y) {
        bool white = false;
        for (int x = 326; x <= 330; ++x) white = white || geotest::PanelPixel(x, y) == plat::kWhite;
        if (!white) return false;
    }
    return true;
}

// Every proof from the menu to its completion message, the symbol of every
// reason clicked once and its window closed.
std::map<int, ProofSeen> RunAllProofs() {
    std::map<int, ProofSeen> seen;
    int nextBox = 1;
    std::set<std::pair<int, int>> opened;
    bool justClosed = false;
    LessonRobot robot;
    robot.OnModal("frmGeoUtility", [&](plat::Form& window) {
        ProofSeen& s = seen[gExplainProofNum];
        s.explanations.push_back(gExplainText);
        s.spacings.push_back(gpicUtilityExtraLineSpacing);
        justClosed = true;
        robot.PressIn(window, "Close");
    });
    robot.OnMessage("The proof is now complete.", [&] {
        const les::CompletedProof& proof = les::CompletedProofTable(gScreen - 2);
        const les::ProofStep& last = proof.steps.back();
        ProofSeen& s = seen[gScreen - 2];
        s.completed = true;
        s.lastReasonInverted = Inverted(last.reason, 24, 38);
        s.lastStatementInverted = Inverted(last.statement, 4, 18);
        s.symbolShown = plat::IsVisible(robot.Window().picGeoProof1);
        s.ruleWhole = ColumnRuleWhole(proof.ruleEndRow);
        return int(plat::kOk);
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Choice") {
            r.ClickChoice(nextBox++);
            return true;
        }
        if (gScreen < 3) {
            r.ClickContinue();
            return true;
        }
        const bool symbol = plat::IsVisible(r.Window().picGeoProof1) && gExplainProofNum > 0;
        if (justClosed) {
            seen[gScreen - 2].symbolBackAfterClose &= symbol;
            justClosed = false;
        }
        if (symbol && opened.insert({gExplainProofNum, gExplainStatementNum}).second) {
            r.ClickReasonSymbol();
            return true;
        }
        ++seen[gScreen - 2].continues;
        r.ClickContinue();
        return true;
    });
    robot.Run(kTitle, kUnit, kRow);
    EXPECT_EQ(nextBox, 9) << "every box clicked, Leave Lesson last";
    EXPECT_TRUE(robot.Menu().shown);
    return seen;
}

TEST_F(CompletedProofsLesson, EveryProofStepsToItsCompletionWithEachReasonExplained) {
    const std::map<int, ProofSeen> seen = RunAllProofs();
    // The waits from the viewing instructions to the completion message:
    // five before the steps, then a pause and a reason pause per step.
    const int waits[] = {17, 15, 15, 17, 19, 19, 23};
    for (int p = 1; p <= les::kCompletedProofCount; ++p) {
        SCOPED_TRACE("proof " + std::to_string(p));
        const les::CompletedProof& proof = les::CompletedProofTable(p);
        ASSERT_EQ(seen.count(p), 1u);
        const ProofSeen& s = seen.at(p);
        EXPECT_EQ(int(proof.steps.size()) * 2 + 5, waits[p - 1]);
        EXPECT_EQ(s.continues, waits[p - 1]);
        EXPECT_TRUE(s.completed);
        EXPECT_TRUE(s.lastReasonInverted);
        EXPECT_FALSE(s.lastStatementInverted);
        EXPECT_FALSE(s.symbolShown);
        EXPECT_TRUE(s.ruleWhole) << "down to row " << proof.ruleEndRow;
        EXPECT_TRUE(s.symbolBackAfterClose);
        ASSERT_EQ(s.explanations.size(), proof.steps.size());
        for (size_t n = 1; n <= proof.steps.size(); ++n) {
            EXPECT_EQ(s.explanations[n - 1], gReasonExplanations[size_t(p)][n]) << n;
            const int spacing = p == 6 && n == 3 ? 6 : p == 7 && n == 4 ? 5 : 0;
            EXPECT_EQ(s.spacings[n - 1], spacing) << n;
        }
    }
    EXPECT_EQ(gpicUtilityExtraLineSpacing, 0);
}

// Runs proof p from its square and calls `atWait` at its waits (from 1)
// until it returns false; then back to the menu.
void RunProofUntil(int p, const std::function<bool(LessonRobot&, int wait)>& atWait) {
    int wait = 0;
    LessonRobot robot;
    robot.SetPolicy([&](LessonRobot& r, const std::string&) {
        if (gScreen != p + 2) {
            if (wait > 0) return false;  // the proof ended early
            r.ClickScreenSquare(p + 2);
            return true;
        }
        if (atWait(r, ++wait))
            r.ClickContinue();
        else
            r.ClickNav(3);
        return true;
    });
    robot.Run(kTitle, kUnit, kRow);
}

// Black within the box's pixels (x1, y1)-(x2, y2).
bool BlackIn(const plat::Canvas& c, int x1, int y1, int x2, int y2) {
    for (int y = std::max(y1, 0); y <= std::min(y2, c.Height() - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, c.Width() - 1); ++x)
            if (c.Pixel(x, y) == plat::kBlack) return true;
    return false;
}

// Graph box 1 beside GIVEN and PROVE: hidden until the figure is complete,
// then its lines and labels in black, the box's font size 8 again.
TEST_F(CompletedProofsLesson, EachFigureIsShownCompleteBesideGivenAndProve) {
    for (int p = 1; p <= les::kCompletedProofCount; ++p) {
        SCOPED_TRACE("proof " + std::to_string(p));
        const les::CompletedProof& proof = les::CompletedProofTable(p);
        bool checked = false;
        RunProofUntil(p, [&](LessonRobot& r, int wait) {
            plat::PictureBox& box = *r.Window().picGraph2D[1];
            if (wait < 3) {
                EXPECT_FALSE(plat::IsVisible(&box)) << "at wait " << wait;
                return true;
            }
            EXPECT_TRUE(CellHas(r.Window(), 3, 1, plat::kWhite)) << "GIVEN";
            checked = true;
            if (!proof.figure) {
                EXPECT_FALSE(plat::IsVisible(&box));
                return false;
            }
            EXPECT_TRUE(plat::IsVisible(&box));
            EXPECT_EQ(BoxAt(r.Window(), box), QRect(464, 30, 160, 125));
            const plat::Canvas& c = box.C();
            for (const auto& stroke : proof.figure->paths)
                for (size_t i = 1; i < stroke.size(); ++i)
                    EXPECT_TRUE(geotest::BoxPixelNear(box, (stroke[i - 1].x + stroke[i].x) / 2,
                                                      (stroke[i - 1].y + stroke[i].y) / 2,
                                                      plat::kBlack))
                        << "line " << i << " of a stroke";
            for (const les::FigureLabel& label : proof.figure->labels) {
                const int x = c.ToPixelX(label.x), y = c.ToPixelY(label.y);
                EXPECT_TRUE(BlackIn(c, x, y, x + 10, y + 16)) << "label " << label.text;
            }
            EXPECT_EQ(c.Font().size, 8);
            EXPECT_EQ(c.Font().name, "MS Sans Serif");
            EXPECT_EQ(c.DrawWidth(), proof.figure->drawWidth);
            return false;
        });
        EXPECT_TRUE(checked);
    }
}

// Leaving at any wait of a proof: no completion message, the main menu.
TEST_F(CompletedProofsLesson, ReturnToMenuAtAnyWaitOfAProofLeavesWithoutCompleting) {
    for (int p : {5, 7}) {
        const int waits = int(les::CompletedProofTable(p).steps.size()) * 2 + 5;
        for (int leaveAt = 1; leaveAt <= waits; ++leaveAt) {
            SCOPED_TRACE("proof " + std::to_string(p) + ", wait " + std::to_string(leaveAt));
            geotest::dialogs().shown.clear();
            RunProofUntil(p, [leaveAt](LessonRobot&, int wait) { return wait < leaveAt; });
            EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
            EXPECT_TRUE(geotest::dialogs().shown.empty());
        }
    }
}

// Where a scroll leaves the steps: a step exactly on row 12 (compared with
// its statement printed there), the next step printed right below, nothing
// below its last line, the column rule whole.
TEST_F(CompletedProofsLesson, AfterEachScrollAStepStandsExactlyOnRow12) {
    struct Case {
        int proof, step;  // the first step printed after the scroll
        int onRow12;      // the step the scroll brought to row 12
        int blankFrom;    // first row without text after the new step
    };
    const Case cases[] = {{2, 5, 2, 20}, {3, 4, 3, 20}, {5, 5, 2, 21}, {5, 7, 3, 23},
                          {6, 4, 3, 17}, {7, 5, 4, 17}, {7, 8, 5, 21}};
    for (const Case& k : cases) {
        SCOPED_TRACE("proof " + std::to_string(k.proof) + ", step " + std::to_string(k.step));
        const les::CompletedProof& proof = les::CompletedProofTable(k.proof);
        // The pause of the new step: 5 waits, then two per earlier step.
        const int pauseOfStep = 5 + 2 * (k.step - 1) + 1;
        bool checked = false;
        RunProofUntil(k.proof, [&](LessonRobot& r, int wait) {
            if (wait < pauseOfStep) return true;
            checked = true;
            frmPR& w = r.Window();
            const les::ProofStep& step = proof.steps[size_t(k.step - 1)];
            const std::string& moved = proof.steps[size_t(k.onRow12 - 1)].statement[0].text;
            // Columns 1 to 18 of row 12, left of the rule.
            const QRect statementColumns(0, 0, 16 + 18 * 16, 29);
            EXPECT_EQ(
                geotest::PanelRows(12, 12).copy(statementColumns),
                geotest::PrintedRows({{.row = 12, .text = moved}}, 12, 12).copy(statementColumns));
            EXPECT_TRUE(CellBlank(w, 11, 1));
            EXPECT_TRUE(Inverted(step.statement, 4, 18));
            for (int row = k.blankFrom; row <= 22; ++row)
                for (int col : {1, 10, 21, 30})
                    EXPECT_TRUE(CellBlank(w, row, col)) << row << ", " << col;
            EXPECT_TRUE(ColumnRuleWhole(proof.ruleEndRow));
            return false;
        });
        EXPECT_TRUE(checked);
    }
}

}  // namespace
