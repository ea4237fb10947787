// The proof step runner on a small proof of its own, stepped with the
// viewer's reason symbol: one box inverted at each wait, every highlight
// restored exactly, the symbol beside the highlighted reason and gone
// before its highlight, the explanation window from the symbol, the closing
// message, and the moves that make room for later steps.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <cmath>

#include "lessons/common/lesson_figures.h"
#include "lessons/common/proof_steps.h"
#include "lessons/completedproofs/completed_proofs.h"
#include "lessons/completedproofs/frm_geo_utility.h"
#include "lessons/completedproofs/reason_explanations.h"
#include "lessons/completedproofs/reason_symbol.h"
#include "output/lesson_surfaces.h"
#include "output/symbol_codes.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using geotest::LessonRobot;
using les::ProofStep;

const les::ProofColumns& kColumns = les::kCompletedProofColumns;

// Three steps: two rows of statement, three of reason, and one standing a
// fifth of a row lower, as the last step of a proof may.
const std::vector<ProofStep> kSteps = {
    {.statement = {{12, "1) AB = CD,"}, {13, "   BC = DE."}}, .reason = {{12, "1) Given."}}},
    {.statement = {{14, "2) x = y."}},
     .reason = {{14, "2) Def."}, {15, "   Complementary"}, {16, "   angles."}},
     .explanationSpacing = 6},
    {.statement = {{17.2, "3) y = z."}},
     .reason = {{17.2, "3) Reflexive"}, {18.2, "   property."}},
     .symbolRow = 17.25},
};

// The panel with every line printed and nothing highlighted.
QImage gPlain;
std::vector<ProofStep> gSteps;
// The test's own lesson: the steps of proof 1's explanations.
class ProofStepsLesson : public les::Lesson<ProofStepsLesson> {
  public:
    static Declaration Declare() {
        return {.title = "Proof Steps", .conceptOnly = true, .screens = {&ProofStepsLesson::Show}};
    }

  private:
    void Show() {
        for (const ProofStep& s : gSteps) {
            for (const les::ProofLine& l : s.statement) les::PrintAt(l.row, 1, l.text);
            for (const les::ProofLine& l : s.reason) les::PrintAt(l.row, kColumns.reason, l.text);
        }
        gPlain = out::LessonPanel().C().Image().copy();
        out::LessonPanel().C().Cls();
        les::RunProofSteps(gSteps, kColumns, 25, les::ReasonWithSymbol(1));
        les::ProofComplete();
    }
};

// The pixels of isDrawBoxInverse's box over rows r1 to r2, columns c1 to c2,
// both corners included.
QRect BoxPixels(double r1, double c1, double r2, double c2) {
    auto round = [](double v) { return int(std::lround(v)); };
    const int left = round(16 + 16 * (c1 - 1)), right = round(16 + 16 * c2);
    const int top = round(5 + 25 * (r1 - 2) + 4), bottom = round(5 + 25 * (r2 - 1) + 3);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
QRect StatementBox(const ProofStep& s) {
    return BoxPixels(s.statement.front().row, kColumns.statementFirst, s.statement.back().row,
                     kColumns.statementLast);
}
QRect ReasonBox(const ProofStep& s) {
    return BoxPixels(s.reason.front().row, kColumns.reasonFirst, s.reason.back().row,
                     kColumns.reasonLast);
}
bool AsPrinted(const QRect& r) {
    return out::LessonPanel().C().Image().copy(r) == gPlain.copy(r);
}
// Inverted: each pixel the inverse of its plain colour xor blue.
bool Inverted(const QRect& r) {
    const QImage now = out::LessonPanel().C().Image().copy(r);
    const QImage plain = gPlain.copy(r);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if ((now.pixel(x, y) & 0xFFFFFF) != (~(plain.pixel(x, y) ^ 0x0000FF) & 0xFFFFFF))
                return false;
    return true;
}

// Whether the reason of the step being shown was still inverted whenever
// the symbol went out of sight.
class SymbolHides : public QObject {
  public:
    int step = 0;
    std::vector<bool> reasonInvertedAtHide;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && step >= 1 && step <= int(gSteps.size()))
            reasonInvertedAtHide.push_back(Inverted(ReasonBox(gSteps[size_t(step - 1)])));
        return false;
    }
};

class ProofSteps : public geotest::LessonTest {
  protected:
    void SetUp() override {
        LessonTest::SetUp();
        FillReasonExplanations();
        gSteps = kSteps;
        run::RegisterTestLesson(
            "PROOF STEPS", [] { ProofStepsLesson().Run(); }, true);
    }
    void TearDown() override {
        les::UnloadGeoUtilityWindow();
        LessonTest::TearDown();
    }
};

TEST_F(ProofSteps, OneBoxInvertedAtEachWaitAndEveryHighlightRestored) {
    struct Seen {
        int step;
        bool reasonWait;
    };
    std::vector<Seen> waits;
    SymbolHides hides;
    bool messageChecked = false;
    LessonRobot robot;
    robot.OnMessage("The proof is now complete.", [&] {
        frmPR& w = robot.Window();
        const QRect last = ReasonBox(gSteps.back());
        EXPECT_TRUE(Inverted(last)) << "the last reason stays highlighted";
        EXPECT_FALSE(plat::IsVisible(w.picGeoProof1));
        // Everything else as printed.
        QImage now = out::LessonPanel().C().Image().copy();
        QImage plain = gPlain.copy();
        for (QImage* image : {&now, &plain})
            for (int y = last.top(); y <= last.bottom(); ++y)
                for (int x = last.left(); x <= last.right(); ++x) image->setPixel(x, y, 0);
        EXPECT_TRUE(now == plain);
        messageChecked = true;
        return int(plat::kOk);
    });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        frmPR& w = r.Window();
        w.picGeoProof1->installEventFilter(&hides);
        const bool reasonWait = plat::IsVisible(w.picGeoProof1);
        if (!reasonWait) ++hides.step;
        const int n = hides.step;
        waits.push_back({n, reasonWait});
        const ProofStep& s = gSteps[size_t(n - 1)];
        SCOPED_TRACE("step " + std::to_string(n) + (reasonWait ? ", reason" : ", statement"));
        for (int earlier = 0; earlier < n - 1; ++earlier) {
            EXPECT_TRUE(AsPrinted(StatementBox(gSteps[size_t(earlier)])));
            EXPECT_TRUE(AsPrinted(ReasonBox(gSteps[size_t(earlier)])));
        }
        EXPECT_EQ(Inverted(StatementBox(s)), !reasonWait);
        EXPECT_EQ(AsPrinted(StatementBox(s)), reasonWait);
        EXPECT_EQ(Inverted(ReasonBox(s)), reasonWait);
        EXPECT_EQ(AsPrinted(ReasonBox(s)), !reasonWait);
        if (reasonWait) {
            // Right of column 38, a quarter row below the reason's top (the
            // third step gives its own row).
            const double row = n == 3 ? 17.25 : s.reason.front().row + 0.25;
            EXPECT_EQ(geotest::BoxAt(w, *w.picGeoProof1),
                      QRect(637, int(std::lround(5 + 25 * (row - 2))), 24, 25));
            EXPECT_EQ(gExplainProofNum, 1);
            EXPECT_EQ(gExplainStatementNum, n);
            EXPECT_EQ(gExplainText, gReasonExplanations[1][size_t(n)]);
            EXPECT_EQ(gpicUtilityExtraLineSpacing, n == 2 ? 6 : 0);
        } else {
            EXPECT_EQ(gpicUtilityExtraLineSpacing, 0);
        }
        r.ClickContinue();
        return true;
    });
    robot.Run("Proof Steps");

    ASSERT_EQ(waits.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(waits[size_t(i)].step, i / 2 + 1);
        EXPECT_EQ(waits[size_t(i)].reasonWait, i % 2 == 1);
    }
    EXPECT_EQ(hides.reasonInvertedAtHide, (std::vector<bool>{true, true, true}))
        << "the symbol goes while its reason is still highlighted";
    EXPECT_TRUE(messageChecked);
    ASSERT_FALSE(geotest::dialogs().shown.empty());
    const plat::DialogShown& message = geotest::dialogs().shown.back();
    EXPECT_EQ(message.title, "Examples of Completed Proofs");
    EXPECT_EQ(message.style, plat::kOkOnly) << "OK only, no icon";
}

TEST_F(ProofSteps, TheSymbolOpensTheExplanationAgainUntilContinue) {
    struct Opened {
        int proof, statement, spacing;
        std::string text;
        bool reasonStillInverted, symbolShown;
    };
    std::vector<Opened> opened;
    int symbolClicks = 0;
    LessonRobot robot;
    robot.OnModal("frmGeoUtility", [&](plat::Form& window) {
        frmPR& w = robot.Window();
        opened.push_back({gExplainProofNum, gExplainStatementNum, gpicUtilityExtraLineSpacing,
                          gExplainText, Inverted(ReasonBox(gSteps[1])),
                          plat::IsVisible(w.picGeoProof1)});
        robot.PressIn(window, "Close");
    });
    int pauses = 0;
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        ++pauses;
        // The reason wait of step 2: three clicks on the symbol, then on.
        if (gExplainStatementNum == 2 && plat::IsVisible(r.Window().picGeoProof1) &&
            symbolClicks < 3) {
            ++symbolClicks;
            r.ClickReasonSymbol();
            return true;
        }
        r.ClickContinue();
        return true;
    });
    robot.Run("Proof Steps");

    ASSERT_EQ(opened.size(), 3u);
    for (const Opened& o : opened) {
        EXPECT_EQ(o.proof, 1);
        EXPECT_EQ(o.statement, 2);
        EXPECT_EQ(o.spacing, 6);
        EXPECT_EQ(o.text,
                  "Two angles are complementary if their measures sum to 90" + out::kDegree + ".");
        EXPECT_TRUE(o.reasonStillInverted);
        EXPECT_TRUE(o.symbolShown);
    }
    EXPECT_EQ(pauses, 6 + 3) << "each closed window waits again in the same reason";
    EXPECT_EQ(gpicUtilityExtraLineSpacing, 0);
}

TEST_F(ProofSteps, ReturnToMenuAfterASymbolClickLeavesWithoutTheWindow) {
    int windows = 0;
    LessonRobot robot;
    robot.OnModal("frmGeoUtility", [&](plat::Form&) { ++windows; });
    robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
        if (kind != "Pause") return false;
        if (!plat::IsVisible(r.Window().picGeoProof1)) {
            r.ClickContinue();
            return true;
        }
        // Both clicks before the lesson looks again.
        r.Window().picGeoProof1_Click();
        r.ClickNav(3);
        return true;
    });
    robot.Run("Proof Steps");
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(run::LoadedLessonWindow(), nullptr);
    EXPECT_TRUE(geotest::dialogs().shown.empty()) << "no closing message";
}

// A lesson of the plain kind: the column heading, then the steps with a
// plain pause at each reason.
class PlainStepsLesson : public les::Lesson<PlainStepsLesson> {
  public:
    static Declaration Declare() {
        return {.title = "Proof Steps", .conceptOnly = true, .screens = {&PlainStepsLesson::Show}};
    }

  private:
    void Show() {
        les::ProofColumnHeading(kColumns, 25);
        les::RunProofSteps(gSteps, kColumns, 25, [](int, const ProofStep&) { les::Pause(); });
    }
};

// Moves that make room: the earlier step lands on row 12 and the column
// rule reaches the panel's foot again, whether the mover takes whole rows
// or fractions.
TEST_F(ProofSteps, AScrollBeforeAStepMovesTheEarlierStepsAndRedrawsTheRule) {
    run::RegisterTestLesson(
        "PROOF STEPS", [] { PlainStepsLesson().Run(); }, true);
    struct Case {
        double firstRow;
        les::ProofScroll scroll;
    };
    for (const Case c :
         {Case{14, {.row = 14, .height = 11, .dist = 2}},
          Case{13.8, {.row = 13.8, .height = 11, .dist = 1.8, .fractional = true}}}) {
        SCOPED_TRACE("from row " + std::to_string(c.firstRow));
        gSteps = {
            {.statement = {{c.firstRow, "1) AB = CD."}}, .reason = {{c.firstRow, "1) Given."}}},
            {.statement = {{13, "2) CD = AB."}},
             .reason = {{13, "2) Symmetric."}},
             .scrollBefore = c.scroll}};
        int pauses = 0;
        LessonRobot robot;
        robot.SetPolicy([&](LessonRobot& r, const std::string& kind) {
            if (kind != "Pause") return false;
            if (++pauses == 4) {  // step 2's statement
                frmPR& w = r.Window();
                EXPECT_TRUE(geotest::CellHas(w, 12, 1, plat::kWhite)) << "step 1 moved up";
                EXPECT_TRUE(geotest::CellHas(w, 12, 21, plat::kWhite));
                EXPECT_TRUE(geotest::CellBlank(w, 14, 1));
                const int x = 16 + 16 * 19 + 8;  // the middle of column 20
                int gaps = 0;
                for (int y = 5 + 25 * 9 + 12; y < 589; ++y)
                    gaps += !(geotest::PanelPixel(x, y) == plat::kWhite ||
                              geotest::PanelPixel(x - 1, y) == plat::kWhite);
                EXPECT_EQ(gaps, 0) << "the column rule runs unbroken";
            }
            r.ClickContinue();
            return true;
        });
        robot.Run("Proof Steps");
        EXPECT_EQ(pauses, 5);
    }
}

}  // namespace
