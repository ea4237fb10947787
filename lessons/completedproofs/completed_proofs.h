#pragma once
// The seven completed proofs of the lesson's menu as its proof screens run
// them: where their column rule ends and their steps.
#include <vector>

#include "lessons/common/proof_steps.h"

namespace les {

constexpr int kCompletedProofCount = 7;

// Statements left, reasons right of the rule at column 20.
constexpr ProofColumns kCompletedProofColumns{.reasonsHeading = 25,
                                              .rule = 20,
                                              .reason = 21,
                                              .statementFirst = 4,
                                              .statementLast = 18,
                                              .reasonFirst = 24,
                                              .reasonLast = 38};

struct CompletedProof {
    double ruleEndRow = 0;
    std::vector<ProofStep> steps;
};

// Proof p (1 to 7) of menu box p.
const CompletedProof& CompletedProofTable(int p);

}  // namespace les
