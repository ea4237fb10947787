#pragma once
// The problems of Circle Definitions: a part of a circle drawn on the base
// circle (a radius, a diameter, a chord, a tangent, a secant or a central
// angle) and the question of its name among four terms and "None of the
// above". The generator and what the explanation says of each term are plain
// functions of the random draws, so that a problem and its explanation match
// for one seed.
#include <array>
#include <functional>
#include <string>

#include "lessons/common/question.h"
#include "lessons/common/random_source.h"

namespace les::circle_definitions {

// The lesson's terms by number, as the problems and the explanation count
// them.
enum TermNumber {
    kRadius = 1,
    kDiameter,
    kChord,
    kSemicircle,
    kTangent,
    kSecant,
    kCentralAngle,
    kMajorArc,
    kMinorArc
};
constexpr int kTermCount = 9;

// A term's name and the phrase its definition sentence is built on.
struct Term {
    const char* name;
    const char* phrase;
};
// Entries 1 to 9 by TermNumber.
extern const std::array<Term, kTermCount + 1> kTerms;

// Entries 1 to k become k distinct values of 1 to n in random order, drawn
// from the problem's stream (the frame's ShuffleOrder).
using TermShuffle = std::function<Order(int n, int k)>;

struct TermProblem {
    int termIndex = 0;                     // TermNumber asked
    int correctChoice = 0;                 // 1, or 5 for "None of the above"
    std::array<std::string, 6> choices{};  // 1..5, term names
    std::string questionObject;            // what "What name is given to ...?" names
    int distractorDraws = 0;               // shuffles drawn for the four wrong terms
};

// The problem of the stream: the term asked, whether "None of the above" is
// right, and four distinct wrong terms.
TermProblem MakeTermProblem(const RandomSource& random, const TermShuffle& shuffle);

// What the explanation says of term j: its name in lower case, its
// definition sentence (mark-up, the term in cyan), and whether the
// explanation of a problem asking `asked` considers it at all.
std::string TermWord(int j);
std::string DefinitionSentence(int j);
bool ExplanationConsiders(int asked, int j);

}  // namespace les::circle_definitions
