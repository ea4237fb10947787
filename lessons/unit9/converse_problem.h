#pragma once
// The problems of Statements and Their Converses: an if-then statement of a
// bank of twelve, posed as stored or with hypothesis and conclusion
// exchanged; the student says which of the statement and its converse are
// true. The generator is a plain function of the problem's random stream
// (and of the measure of how many rows a statement takes), so that a
// problem, its review and its explanation match for one seed.
#include <functional>
#include <string>

#include "lessons/common/random_source.h"

namespace les::statements_and_converses {

constexpr int kRecordCount = 12;

// A truth code packs two truths: 2 x (the statement is true) + (its
// converse is true). Exchanging hypothesis and conclusion swaps 1 and 2.
struct ConverseRecord {
    std::string hypothesis;
    std::string conclusion;
    int truthCode;
};
// Record 1 to 12; another number is a program fault.
const ConverseRecord& Record(int record);

struct ConverseProblem {
    int record = 0;
    bool exchanged = false;
    std::string hypothesis, conclusion;  // of the posed statement
    int truthCode = 0;
    int statementTruth = 0;  // 1 when the posed statement is true
    int converseTruth = 0;   // 1 when its converse is true
    std::string statement;   // "IF ..., THEN ...."
    std::string converse;    // hypothesis and conclusion exchanged
};

// The rows a text takes when word-wrapped at column 38 from column 1.
using RowsNeeded = std::function<double(const std::string&)>;

// Two draws, the record and the exchange, again while the statement needs
// more than three rows.
ConverseProblem MakeConverseProblem(const RandomSource& random, const RowsNeeded& rowsNeeded);

// Answer box k (1 to 4) reads the choice of truth code k - 1.
std::string ConverseChoice(int box);
// "FALSE" for 0, "TRUE" for 1.
std::string TruthWord(int truth);

}  // namespace les::statements_and_converses
