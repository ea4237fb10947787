#pragma once
// The statement problems of Interesting Facts About Triangles: five
// statements of five different pairs of the bank, each pair a false
// statement and its true counterpart; either four false and one true ("Which
// of the following is TRUE?") or four true and one false ("... FALSE?"). The
// boxes are never shuffled. The generator is a plain function of the
// problem's random stream, so that a problem and its explanation match for
// one seed.
#include <array>
#include <functional>
#include <string>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"

namespace les::interesting_facts_about_triangles {

constexpr int kPairCount = 14;

// Entries 1 to k become k distinct numbers of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using PairShuffle = std::function<Order(int n, int k)>;

// The false statement of pair p (1 to 14) and its true counterpart, without
// a final full stop.
const std::string& FalseStatement(int p);
const std::string& TrueStatement(int p);

struct StatementProblem {
    std::array<int, 6> pairs{};            // the pair of the statement in box k
    bool askTrue = false;                  // asks for the one true statement
    int correctChoice = 0;                 // the box of the odd statement
    std::array<std::string, 6> choices{};  // the box texts, 1 to 5

    // Whether box k shows a true statement.
    bool IsTrue(int k) const { return (k == correctChoice) == askTrue; }
};

// Five draws of the shuffle, one for the kind of question, one for the box
// of the odd statement.
StatementProblem MakeStatementProblem(const RandomSource& random, const PairShuffle& shuffle);

// "Which of the following is TRUE?" or "... FALSE?".
std::string StatementQuestion(const StatementProblem& p);
// "This statement is false." and so on; the odd one names its box as the
// correct answer.
std::string Verdict(const StatementProblem& p, int k);

}  // namespace les::interesting_facts_about_triangles
