/*
 * Shows the picture box picGeoProof1 beside a highlighted reason and stores the proof, statement
 * and explanation text in globals that the explanation window reads. ReasonWithSymbol's wait shows
 * the symbol and loops in ReasonPause until the student goes on. It then hides the symbol and
 * clears the extra line spacing, so both last for one reason only.
 */
#include "lessons/completedproofs/reason_symbol.h"

#include "lessons/common/lesson_frame.h"
#include "lessons/completedproofs/frm_geo_utility.h"
#include "lessons/completedproofs/reason_explanations.h"
#include "output/engine_state.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "runner/frm_pr.h"
#include "runner/header.h"
#include "runner/runner_state.h"

namespace {

// Just right of the reason column's last cell.
constexpr double kSymbolColumn = 38.8;

}  // namespace

void ShowReasonSymbol(double row, double col, int proofNo, int stmtNo, bool visible) {
    plat::Check(proofNo >= 0 && proofNo <= kLastProof && stmtNo >= 0 && stmtNo <= kLastStatement);
    frmPR& frm = les::Window();
    const double t = plat::kTwipsPerPixel;
    // Grid to twips: the left edge lies col + 1 cell widths into the panel, which is 39.8 for
    // kSymbolColumn, and the top lies two rows above row.
    plat::MoveTwips(frm.picGeoProof1, plat::LeftTwips(frm.pnlLesson) + t * (col + 1) * gColWidth,
                    plat::TopTwips(frm.pnlLesson) + t * (gTopMargin + (row - 2) * gRowHeight));
    plat::SetVisible(frm.picGeoProof1, visible);
    gExplainProofNum = proofNo;
    gExplainStatementNum = stmtNo;
    gExplainText = gReasonExplanations[size_t(proofNo)][size_t(stmtNo)];
}

void HideReasonSymbol() {
    plat::SetVisible(les::Window().picGeoProof1, false);
}

void ReasonPause() {
    for (;;) {
        ShowNavigationButtons();
        les::WaitForStudent();
        if (gExplainRequested != 1) return;
        les::GeoUtilityWindow().ShowModal();
        // The symbol's click set CONTINUE too, and nothing else could be
        // clicked while the window was open: wait afresh.
        gContinue = 0;
        gReturnToMenu = 0;
        gRestartLesson = 0;
    }
}

namespace les {

ReasonWait ReasonWithSymbol(int proofNo) {
    return [proofNo](int n, const ProofStep& step) {
        // A symbolRow of 0 means unset, and the symbol goes a quarter row below the reason's first
        // line, so a reason at row 14 gets 14.25.
        const double row = step.symbolRow != 0 ? step.symbolRow : step.reason.front().row + 0.25;
        gpicUtilityExtraLineSpacing = step.explanationSpacing;
        ShowReasonSymbol(row, kSymbolColumn, proofNo, n, true);
        ReasonPause();
        HideReasonSymbol();
        gpicUtilityExtraLineSpacing = 0;
    };
}

}  // namespace les
