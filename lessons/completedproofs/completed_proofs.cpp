#include "lessons/completedproofs/completed_proofs.h"

#include <array>

#include "platform/fatal.h"

namespace les {
namespace {

// A proof without steps shows its columns and ends.
const std::array<CompletedProof, kCompletedProofCount> kProofs = {{
    {.ruleEndRow = 24, .steps = {}},
    {.ruleEndRow = 30, .steps = {}},
    {.ruleEndRow = 30, .steps = {}},
    {.ruleEndRow = 24, .steps = {}},
    {.ruleEndRow = 25, .steps = {}},
    {.ruleEndRow = 25, .steps = {}},
    {.ruleEndRow = 25, .steps = {}},
}};

}  // namespace

const CompletedProof& CompletedProofTable(int p) {
    plat::Check(p >= 1 && p <= kCompletedProofCount);
    return kProofs[size_t(p - 1)];
}

}  // namespace les
