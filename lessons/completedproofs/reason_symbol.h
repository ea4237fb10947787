#pragma once
// The reason symbol beside a highlighted reason, which hands the explanation
// window the proof, the statement and the explanation of that statement's
// reason.
#include "lessons/common/proof_steps.h"

// Places the symbol with its top-left corner at (row, col) of the text grid
// and shows or hides it; hands over the explanation of (proofNo, stmtNo).
void ShowReasonSymbol(double row, double col, int proofNo, int stmtNo, bool visible);
void HideReasonSymbol();
// The wait while a reason is highlighted: a click on the symbol shows the
// explanation window, and the wait begins again when it closes; CONTINUE or
// a click on the panel goes on.
void ReasonPause();

namespace les {
// The wait of the step runner for proof `proofNo`: the symbol beside the
// reason while ReasonPause waits, with the step's explanation spacing.
ReasonWait ReasonWithSymbol(int proofNo);
}  // namespace les
