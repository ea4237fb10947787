#pragma once
// The seven completed proofs of the lesson's menu as its proof screens run
// them: GIVEN and PROVE, the figure beside them, the plan, where the column
// rule ends and the steps.
#include <optional>
#include <string>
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
    std::vector<ProofText> givenAndProve;
    std::optional<ProofFigure> figure;
    // Paragraphs of the plan, an empty line between them.
    std::vector<std::string> plan;
    bool narrowPlan = false;  // wrapped at column 37 instead of 38
    double ruleEndRow = 0;
    std::vector<ProofStep> steps;
};

// Proof p (1 to 7) of menu box p.
const CompletedProof& CompletedProofTable(int p);

}  // namespace les
