#pragma once
// The problem of Congruence of Triangles: two congruent triangles ABC and
// DEF, and answers that each list three congruent pairs of corresponding
// parts. The right answer is the parts of a rule that makes triangles
// congruent (ASA, SSS, SAS), the wrong ones the parts of a combination that
// does not (SSA, AAA). The generator is a plain function of its random
// stream and its shuffles, so that a problem and its explanation match for
// one seed.
#include <array>
#include <functional>
#include <string>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"

namespace les::congruence_of_triangles {

// The three pairs of an answer, in their order: the right kinds first.
enum ChoiceKind { kASA = 0, kSSS = 1, kSAS = 2, kSSA = 3, kAAA = 4 };

// Entries 1 to k become k distinct values of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using Shuffle = std::function<Order(int n, int k)>;

struct CongruenceProblem {
    // 1 to 5: choice 1 is the right answer; choice 5 takes part in the test
    // for repeated texts but is never shown.
    std::array<std::string, 6> choices{};
    int correctKind = kASA;  // kASA, kSSS or kSAS
    int draws = 0;           // whole draws made: 1, plus one per draw thrown away
};

// The angle pair of vertex v (1 A/D, 2 B/E, 3 C/F), "<A = <D"; the side
// pair of the sides opposite it, "a = d".
std::string AnglePair(int v);
std::string SidePair(int v);

// The answer text of a kind: its three pairs joined by ", ", from entries 1
// to 3 of a shuffle; an SSA text takes its angle at the vertex opposite the
// first (anglePick 1) or the second (2) of its sides.
std::string MakeChoiceText(int kind, const Order& order, int anglePick = 0);

// The right kind, then the wrong ones, each with its shuffle (and the SSA
// angle); a draw in which two of the five texts are equal is thrown away
// whole and drawn again from the continuing stream.
CongruenceProblem MakeCongruenceProblem(const RandomSource& random, const Shuffle& shuffle);

// "ASA", "SSS" or "SAS".
std::string RuleName(int kind);

// The explanation: line k (1 to 3) of the rule's parts ("1) Two sides
// congruent,"), and the right answer as it grows, one pair and its ", " per
// step (the last step is the whole text).
std::string PartsLine(int kind, int k);
std::string AnswerSoFar(const CongruenceProblem& p, int k);

}  // namespace les::congruence_of_triangles
