#pragma once
// The longer explanation of every reason of the seven completed proofs, by
// proof (1 to 7) and statement (1 to 10). Proof 0 and statement 0 stand for
// no reason: their cells stay empty. The texts hold special characters of
// the lesson font and "~" for a double quote; the explanation window wraps
// them.
#include <array>
#include <string>

constexpr int kLastProof = 7;
constexpr int kLastStatement = 10;
extern std::array<std::array<std::string, kLastStatement + 1>, kLastProof + 1> gReasonExplanations;

// Stores every text into its cell, the empty ones included.
void FillReasonExplanations();
