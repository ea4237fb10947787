// Creating a Proof: every proof stepped from its menu box to the closing
// message (pauses, the one highlighted box at each pause, where every line
// stands after the moves up), the figures, the menu and the ways out of it,
// and a restart in the middle of a proof.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lessons/common/lesson_figures.h"
#include "lessons/creatingproof/creating_proofs.h"
#include "output/lesson_surfaces.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::LessonRobot;
using geotest::TextLine;
using les::CreatingProofTable;
using les::ProofStep;

// Reached by its key alone: no unit, no row.
constexpr const char* kKey = "CREATING A PROOF";
// The columns as a student sees them: reasons from column 22, the
// highlights over columns 4 to 19 and 25 to 39 (the step numbers outside).
constexpr double kReasonColumn = 22;
constexpr double kStatementHighlight[] = {4, 19};
constexpr double kReasonHighlight[] = {25, 39};

// The panel's pixels of isDrawBoxInverse's box over text rows r1 to r2 and
// columns c1 to c2, both corners included.
QRect BoxPixels(double r1, double c1, double r2, double c2) {
    auto round = [](double v) { return int(std::lround(v)); };
    return QRect(QPoint(round(16 * c1), round(25 * r1 - 41)),
                 QPoint(round(16 + 16 * c2), round(25 * r2 - 17)));
}
QRect StatementBox(const ProofStep& s) {
    return BoxPixels(s.statement.front().row, kStatementHighlight[0], s.statement.back().row,
                     kStatementHighlight[1]);
}
QRect ReasonBox(const ProofStep& s) {
    return BoxPixels(s.reason.front().row, kReasonHighlight[0], s.reason.back().row,
                     kReasonHighlight[1]);
}

// The lines of the two columns as the steps leave them: a move up takes the
// lines of its band `dist` rows higher and covers those it passes over.
struct ColumnsModel {
    std::vector<TextLine> statements, reasons;

    void Scroll(const les::ProofScroll& s) {
        for (auto* lines : {&statements, &reasons}) {
            std::vector<TextLine> kept;
            for (TextLine l : *lines) {
                if (l.row >= s.row && l.row < s.row + s.height)
                    l.row -= s.dist;
                else if (l.row >= s.row - s.dist && l.row < s.row)
                    continue;
                kept.push_back(l);
            }
            *lines = kept;
        }
    }
    // The first row below everything shown in the columns.
    double End() const {
        double end = 12;
        for (const auto* lines : {&statements, &reasons})
            for (const TextLine& l : *lines) end = std::max(end, l.row + 1);
        return end;
    }
    void Add(const ProofStep& step) {
        for (const les::ProofLine& l : step.statement) statements.push_back({l.row, 1, l.text});
        for (const les::ProofLine& l : step.reason)
            reasons.push_back({l.row, kReasonColumn, l.text});
    }
};

// The statement column (left of the rule) or the reason column, rows 12 to
// 25: as shown, and as `lines` alone print with `inverted` inverted as the
// highlight inverts it (the colour's inverse, blue turned white).
constexpr int kPanelTop12 = 5 + 25 * 10;
const QRect kStatementsRect(16, kPanelTop12, 316, 25 * 14 + 4);
const QRect kReasonsRect(352, kPanelTop12, 304, 25 * 14 + 4);
void ExpectColumn(const QRect& column, const std::vector<TextLine>& lines, const QRect& inverted,
                  const char* what) {
    QImage expected = geotest::PrintedRows(lines, 12, 25);
    for (int y = inverted.top(); y <= inverted.bottom(); ++y)
        for (int x = inverted.left(); x <= inverted.right(); ++x)
            expected.setPixel(x, y - kPanelTop12,
                              ~(expected.pixel(x, y - kPanelTop12) ^ 0x0000FF) | 0xFF000000);
    const QRect r = column.translated(0, -kPanelTop12);
    EXPECT_TRUE(geotest::PanelRows(12, 25).copy(r) == expected.copy(r)) << what;
}

struct ProofCase {
    int proof;
    int pauses;      // from the intro lines to the closing message
    double lastRow;  // where the last step stands
    bool figure;
};
const ProofCase kProofs[] = {
    {1, 16, 22, false}, {2, 14, 19, true}, {3, 14, 20, true}, {4, 16, 20, false},
    {5, 18, 20, true},  {6, 18, 21, true}, {7, 22, 21, true},
};

class CreatingAProofLesson : public geotest::LessonTest {};

// Each proof from its menu box: its steps at their rows after every move up,
// one highlighted box at each pause, the given and prove blocks left by both
// wipes, and the last reason still inverted under the closing message.
TEST_F(CreatingAProofLesson, EveryProofStepsFromItsBoxToTheClosingMessage) {
    for (const ProofCase& c : kProofs) {
        SCOPED_TRACE("proof " + std::to_string(c.proof));
        const les::CreatingProof& proof = CreatingProofTable(c.proof);
        ASSERT_EQ(4 + 2 * int(proof.steps.size()), c.pauses);
        EXPECT_EQ(proof.steps.back().statement.front().row, c.lastRow);
        const int screen = c.proof + 1;
        int pauses = 0, closedAt = 0, choices = 0;
        ColumnsModel model;
        LessonRobot robot;
        robot.OnMessage("The proof is now complete.", [&] {
            closedAt = pauses;
            const plat::DialogShown& shown = geotest::dialogs().shown.back();
            EXPECT_EQ(shown.title, "Examples of Completed Proofs");
            EXPECT_EQ(shown.style, plat::kOkOnly) << "OK only, no icon";
            ExpectColumn(kStatementsRect, model.statements, {}, "the statements");
            ExpectColumn(kReasonsRect, model.reasons, ReasonBox(proof.steps.back()), "the reasons");
            return int(plat::kOk);
        });
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind == "Choice") {
                EXPECT_EQ(gScreen, 1);
                r.ClickChoice(++choices == 1 ? c.proof : 8);
                return true;
            }
            EXPECT_EQ(gScreen, screen);
            ++pauses;
            frmPR& w = r.Window();
            if (pauses == 2) {
                EXPECT_EQ(plat::IsVisible(w.picGraph2D[1]), c.figure);
            }
            if (pauses == 4) {
                std::vector<TextLine> blocks;
                for (const les::ProofText& t : proof.opening.givenAndProve)
                    blocks.push_back({t.row, t.col, t.text});
                EXPECT_TRUE(geotest::PanelRows(3, 9) == geotest::PrintedRows(blocks, 3, 9))
                    << "the given and prove blocks alone above the columns";
                // "REASONS" from column 26: its first letter, and nothing in
                // column 25 above the rule under the headings.
                EXPECT_TRUE(geotest::CellHas(w, 10, 26, plat::kWhite));
                for (int y = 209; y < 229; ++y)
                    for (int x = 400; x < 416; ++x)
                        EXPECT_EQ(w.pnlLesson->C().Pixel(x, y), plat::kBlue) << x << ", " << y;
            }
            if (pauses >= 5) {
                const size_t i = size_t(pauses - 5) / 2;
                const ProofStep& step = proof.steps[i];
                const bool first = (pauses - 5) % 2 == 0;
                SCOPED_TRACE("step " + std::to_string(i + 1) + (first ? ", first" : ", second"));
                if (first) {
                    if (step.scrollBefore.height > 0) model.Scroll(step.scrollBefore);
                    // Each step right under the one before, within the panel.
                    EXPECT_GE(step.statement.front().row, model.End());
                    EXPECT_LT(step.statement.front().row, model.End() + 0.5);
                    EXPECT_LE(std::max(step.statement.back().row, step.reason.back().row), 22);
                    model.Add(step);
                    ExpectColumn(kStatementsRect, model.statements, StatementBox(step),
                                 "the statements");
                    ExpectColumn(kReasonsRect, model.reasons, {}, "the reasons");
                    // The column rule whole down to its end (or the panel's).
                    const plat::Canvas& panel = w.pnlLesson->C();
                    for (double row = 10; row <= proof.ruleEndRow && row < 25; row += 0.5)
                        EXPECT_EQ(panel.Pixel(16 + 16 * 20 + 8, int(5 + 25 * (row - 2) + 12)),
                                  plat::kWhite)
                            << "the column rule at row " << row;
                } else {
                    ExpectColumn(kStatementsRect, model.statements, {}, "the statements");
                    ExpectColumn(kReasonsRect, model.reasons, ReasonBox(step), "the reasons");
                }
            }
            r.ClickContinue();
            return true;
        });
        robot.Run(kKey);
        EXPECT_EQ(closedAt, c.pauses);
        EXPECT_EQ(choices, 2) << "back to the menu after the message";
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
        EXPECT_TRUE(gSessionRecords.empty()) << "no record for a lesson without problems";
    }
}

// The figures beside the given block: box 1 at row 3, column 28, 10 by 5
// cells, white; black lines through the points named, none through the
// points left empty (no point d, no diagonal), a black label at each corner.
TEST_F(CreatingAProofLesson, TheFiguresShowTheirLinesAndLabelsOnly) {
    struct FigureCase {
        int proof;
        std::vector<les::FigurePoint> inked, empty;
    };
    const FigureCase cases[] = {
        {2, {{-3.5, -3.5}, {3.5, -3.5}, {0, 0}}, {{0, -6}, {-5, 0}}},
        {3, {{-3.5, 0}, {3.5, 0}, {0, -7}, {2.4, -2.05}, {1.1, -4.75}}, {{0, -3}}},
        {5, {{-3.5, -3.5}, {3.5, -3.5}}, {{0, -6}, {-5, 0}}},
        {6, {{-3.5, 0}, {3.5, 0}, {0, -7}}, {{0, 0}, {0, -3.5}}},
        {7, {{-1.5, 7}, {5.5, 0}, {1.5, -7}, {-5.5, 0}}, {{0, 0}, {-2, -3.5}}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE("proof " + std::to_string(c.proof));
        int pauses = 0;
        LessonRobot robot;
        robot.Then("Choice", [&c](LessonRobot& r) { r.ClickChoice(c.proof); });
        robot.Then("Pause", [](LessonRobot& r) { r.ClickContinue(); });
        robot.Then("Pause", [&](LessonRobot& r) {
            frmPR& w = r.Window();
            ++pauses;
            plat::PictureBox& box = les::GraphBox(1);
            EXPECT_TRUE(plat::IsVisible(&box));
            EXPECT_EQ(geotest::BoxAt(w, box), QRect(464, 30, 160, 125));
            for (const les::FigurePoint& p : c.inked)
                EXPECT_TRUE(geotest::BoxPixelNear(box, p.x, p.y, plat::kBlack))
                    << p.x << ", " << p.y;
            for (const les::FigurePoint& p : c.empty)
                EXPECT_TRUE(geotest::BoxPixelNear(box, p.x, p.y, plat::kWhite) &&
                            !geotest::BoxPixelNear(box, p.x, p.y, plat::kBlack))
                    << p.x << ", " << p.y;
            const plat::Canvas& k = box.C();
            for (const les::FigureLabel& l : CreatingProofTable(c.proof).opening.figure->labels) {
                int ink = 0;
                for (int y = k.ToPixelY(l.y); y < k.ToPixelY(l.y) + 14; ++y)
                    for (int x = k.ToPixelX(l.x); x < k.ToPixelX(l.x) + 9; ++x)
                        ink += k.Pixel(x, y) == plat::kBlack;
                EXPECT_GT(ink, 3) << "label " << l.text;
            }
            r.ClickNav(3);
        });
        robot.Run(kKey);
        EXPECT_EQ(pauses, 1);
    }
}

// The menu as the lesson opens, and where each way out of the menu or a
// proof's pause leads: a box to its proof, a square to its screen, Leave
// Lesson, Return to Menu and Esc out of the lesson.
TEST_F(CreatingAProofLesson, TheMenuAndTheWaysOutOfIt) {
    struct Way {
        const char* name;
        int from;  // 1 the menu, else the third pause of that proof screen
        std::function<void(LessonRobot&)> act;
        int to;  // the screen of the next wait; 0 out of the lesson
    };
    const Way ways[] = {
        {"box 2", 1, [](LessonRobot& r) { r.ClickChoice(2); }, 3},
        {"square 5", 1, [](LessonRobot& r) { r.ClickScreenSquare(5); }, 5},
        {"Leave Lesson", 1, [](LessonRobot& r) { r.ClickChoice(8); }, 0},
        {"Return to Menu", 1, [](LessonRobot& r) { r.ClickNav(3); }, 0},
        {"Esc", 1, [](LessonRobot& r) { r.PressEsc(); }, 0},
        {"square 1", 4, [](LessonRobot& r) { r.ClickScreenSquare(1); }, 1},
        {"square 8", 4, [](LessonRobot& r) { r.ClickScreenSquare(8); }, 8},
        {"Esc in a proof", 4, [](LessonRobot& r) { r.PressEsc(); }, 0},
        {"Return to Menu in a proof", 6, [](LessonRobot& r) { r.ClickNav(3); }, 0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        geotest::dialogs().shown.clear();
        int pauses = 0, reached = 0;
        bool acted = false;
        LessonRobot robot;
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (acted) {
                reached = gScreen;
                r.ClickNav(3);
                return true;
            }
            if (kind == "Choice" && way.from == 1) {
                frmPR& w = r.Window();
                EXPECT_EQ(w.Caption(), "Creating a Proof");
                EXPECT_FALSE(plat::IsVisible(w.cmdNavigate[2])) << "no CONTINUE on the menu";
                for (int i = 1; i <= 9; ++i)
                    EXPECT_EQ(plat::IsVisible(w.picScreenNum[size_t(i)]), i <= 8) << i;
                EXPECT_EQ(w.picScreenNum[1]->C().BackColor(), plat::kRed);
                for (int k = 1; k <= 8; ++k)
                    EXPECT_TRUE(plat::IsVisible(w.picTrigFunctions[size_t(k)])) << k;
                EXPECT_GT(geotest::CountInRow(2.8, 1, 38, plat::kWhite), 0);
                EXPECT_GT(geotest::CountInRow(6.4, 1, 40, plat::kWhite), 0) << "two lines";
                way.act(r);
                acted = true;
                return true;
            }
            if (kind == "Choice") {
                r.ClickChoice(way.from - 1);
                return true;
            }
            if (++pauses == 3) {
                EXPECT_EQ(gScreen, way.from);
                way.act(r);
                acted = true;
                return true;
            }
            r.ClickContinue();
            return true;
        });
        robot.Run(kKey);
        EXPECT_TRUE(acted);
        EXPECT_EQ(reached, way.to);
        EXPECT_TRUE(geotest::dialogs().shown.empty()) << "no message on the way out";
        EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    }
}

// File > Restart Lesson at the fourth pause of a proof: the proof again from
// its intro lines, and its first two pauses show what they showed before.
TEST_F(CreatingAProofLesson, ARestartInAProofStartsItAgainWithNothingLeft) {
    std::vector<QImage> panels;
    std::vector<bool> figures;
    int pauses = 0, choices = 0;
    LessonRobot robot;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind == "Choice") {
            r.ClickChoice(++choices == 1 ? 3 : 8);
            return true;
        }
        EXPECT_EQ(gScreen, 4);
        ++pauses;
        if (pauses == 4) {
            r.FileMenu("mnuFileRestart");
            return true;
        }
        if (pauses == 7) {
            r.ClickNav(3);
            return true;
        }
        panels.push_back(out::LessonPanel().C().Image().copy());
        figures.push_back(plat::IsVisible(r.Window().picGraph2D[1]));
        r.ClickContinue();
        return true;
    });
    robot.Run(kKey);
    ASSERT_EQ(panels.size(), 5u);
    EXPECT_EQ(choices, 1) << "straight back into the proof";
    EXPECT_TRUE(panels[0] == panels[3]) << "the intro lines alone";
    EXPECT_TRUE(panels[1] == panels[4]) << "the given and prove blocks";
    EXPECT_EQ(figures, (std::vector<bool>{false, true, true, false, true}));
}

}  // namespace
