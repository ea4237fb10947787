#include "lessons/common/proof_steps.h"

#include "lessons/common/lesson_frame.h"
#include "output/delay_anim.h"
#include "output/figures.h"
#include "output/movers.h"
#include "output/textgrid.h"
#include "platform/color.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"

namespace les {
namespace {

constexpr double kHeadingRow = 10;
constexpr double kWipeSpeed = 75;

void ColumnRule(const ProofColumns& columns, double ruleEndRow) {
    isDrawDiagonalLineWithColor(9.7, columns.rule, ruleEndRow, columns.rule, 2, plat::kWhite);
}

void Scroll(const ProofScroll& s) {
    if (s.fractional)
        Anim2(s.row, 1, 40, s.height, kUp, s.dist, kWipeSpeed, 1);
    else
        MoveRowsUp(s.row, s.height, s.dist, kWipeSpeed);
}

void PrintLines(const std::vector<ProofLine>& lines, double col) {
    for (const ProofLine& line : lines) {
        Locate(line.row, col);
        isPrint(line.text);
    }
}

// Inverts the rows of `lines` between two columns; a second call restores
// them.
void Highlight(const std::vector<ProofLine>& lines, double first, double last) {
    isDrawBoxInverse(lines.front().row, first, lines.back().row, last);
}

}  // namespace

void PhaseWipe(double toRow) {
    const int r = NextWholeRow();
    WipeAndEraseWithLine("U", float(r), float(r - toRow), kWipeSpeed);
}

void ProofColumnHeading(const ProofColumns& columns, double ruleEndRow) {
    Locate(kHeadingRow, 4);
    isPrint("STATEMENTS");
    Locate(kHeadingRow, columns.reasonsHeading);
    isPrint("REASONS");
    isDrawDiagonalLineWithColor(10.6, 0.5, 10.6, 40, 2, plat::kWhite);
    ColumnRule(columns, ruleEndRow);
    Pause();
}

void RunProofSteps(const std::vector<ProofStep>& steps, const ProofColumns& columns,
                   double ruleEndRow, const ReasonWait& reasonWait) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const ProofStep& step = steps[i];
        // A step without a statement or a reason is a fault of its table.
        plat::Check(!step.statement.empty() && !step.reason.empty());
        if (step.scrollBefore.height > 0) {
            Scroll(step.scrollBefore);
            ColumnRule(columns, ruleEndRow);
        }
        PrintLines(step.statement, 1);
        Highlight(step.statement, columns.statementFirst, columns.statementLast);
        PrintLines(step.reason, columns.reason);
        Pause();
        Highlight(step.statement, columns.statementFirst, columns.statementLast);
        Highlight(step.reason, columns.reasonFirst, columns.reasonLast);
        reasonWait(int(i) + 1, step);
        if (i + 1 < steps.size()) Highlight(step.reason, columns.reasonFirst, columns.reasonLast);
    }
}

void ProofComplete() {
    plat::MsgBox("The proof is now complete.", plat::kOkOnly, "Examples of Completed Proofs");
}

}  // namespace les
