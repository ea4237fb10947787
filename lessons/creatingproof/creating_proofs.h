#pragma once
// The seven proofs that Creating a Proof lets the student step through: what
// each shows before its columns, where its column rule ends, and its steps.
#include <vector>

#include "lessons/common/proof_steps.h"

namespace les {

constexpr int kCreatingProofCount = 7;

// Statements left, reasons right of the rule at column 21.
constexpr ProofColumns kCreatingProofColumns{.reasonsHeading = 26,
                                             .rule = 21,
                                             .reason = 22,
                                             .statementFirst = 4,
                                             .statementLast = 19,
                                             .reasonFirst = 25,
                                             .reasonLast = 39};

struct CreatingProof {
    ProofOpening opening;
    double ruleEndRow = 0;
    std::vector<ProofStep> steps;
};

// Proof p (1 to 7) of menu box p.
const CreatingProof& CreatingProofTable(int p);

}  // namespace les
