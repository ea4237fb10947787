#pragma once
// The problems of If-Then Statements: an everyday sentence of a bank of 20
// is to be rewritten in hypothesis-conclusion form or in if-then form. Box
// texts are the right rewriting, the rewriting with hypothesis and
// conclusion exchanged, with the conclusion negated and with the hypothesis
// negated; "None of the above" is right when the both-negated rewriting
// takes the right one's place. The generator is a plain function of the
// problem's random stream, so that a problem, its review and its
// explanation match for one seed.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"

namespace les::if_then_statements {

constexpr int kPairCount = 20;

// Each clause carries one mark A to E straight after the word its negation
// attaches to (E: at the start); the mark is never shown.
struct StatementPair {
    std::string hypothesis;
    std::string conclusion;
    std::string sentence;  // the everyday sentence, without its full stop
};
// Pair 1 to 20; another number is a program fault.
const StatementPair& Pair(int pair);

enum AnswerForm { kHypothesisConclusion = 0, kIfThen = 1 };

// A clause without its mark, and negated at its mark.
struct ClauseForms {
    std::string positive;
    std::string negative;
};
// In hypothesis-conclusion form both forms begin with a capital, except for
// pairs 5 and 16, whose clauses begin with the variable a.
ClauseForms MakeStatementForms(const std::string& clause, AnswerForm form, int pair);

// Entries 1 to k become k distinct numbers of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using ChoiceShuffle = std::function<Order(int n, int k)>;

struct IfThenProblem {
    int pair = 0;
    AnswerForm form = kHypothesisConclusion;
    // 1 to 5, each ending in a line break: the right rewriting, exchanged,
    // conclusion negated, hypothesis negated, both negated; choices 1 and 5
    // change places when "None of the above" is right.
    std::array<std::string, 6> choices{};
    Order order{};          // box i shows choices[order[i]]; entry 5 is 5
    int correctChoice = 1;  // 1, or 5 for "None of the above"
    int row = 8;            // the empty row under the sentence: 9 for pair 16
};

// The pair, the form, the shuffle of four, one draw for "None of the above".
IfThenProblem MakeIfThenProblem(const RandomSource& random, const ChoiceShuffle& shuffle);

// A choice as its box shows it: one line (second empty) or two, trimmed.
std::pair<std::string, std::string> BoxLines(const std::string& choice);

}  // namespace les::if_then_statements
