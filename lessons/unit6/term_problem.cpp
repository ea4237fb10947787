#include "lessons/unit6/term_problem.h"

#include <algorithm>

#include "output/symbol_codes.h"
#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::circle_definitions {

const std::array<Term, kTermCount + 1> kTerms = {{
    {"", ""},
    {"Radius", "segment from the center to"},
    {"Diameter", "chord through the center of"},
    {"Chord", "segment with endpoints on"},
    {"Semicircle", "arc with 180"},
    {"Tangent", "line with one point on"},
    {"Secant", "line with two points on"},
    {"Central angle", "angle with the vertex at the center"},
    {"Major arc", "arc with more than 180"},
    {"Minor arc", "arc with less than 180"},
}};

namespace {

const Term& TermAt(int j) {
    plat::Check(j >= 1 && j <= kTermCount);
    return kTerms[size_t(j)];
}

// The figure of a problem names its object by what it shows.
std::string QuestionObject(int termIndex) {
    switch (termIndex) {
        case kRadius:
        case kDiameter:
        case kChord:
            return "the segment below";
        case kTangent:
        case kSecant:
            return "the line below";
        case kCentralAngle:
            return out::kAngle + "APB";
        default:
            plat::EndProgram();
    }
}

// Wrong terms for the asked one. A diameter is a chord, so "Chord" would
// name the diameter too: with "None of the above" right, the student who
// picks "Chord" would be judged wrong.
bool UsableDistractors(const Order& order, int termIndex) {
    for (int i = 1; i <= 4; ++i) {
        const int t = order[size_t(i)];
        if (t == termIndex) return false;
        if (termIndex == kDiameter && t == kChord) return false;
    }
    return true;
}

}  // namespace

TermProblem MakeTermProblem(const RandomSource& random, const TermShuffle& shuffle) {
    TermProblem p;
    // The semicircle and the two arcs have no figure of their own.
    do {
        p.termIndex = Draw(random, kTermCount) + 1;
    } while (p.termIndex == kSemicircle || p.termIndex == kMajorArc || p.termIndex == kMinorArc);
    p.correctChoice = float(random()) < 0.2f ? 5 : 1;

    Order order{};
    do {
        order = shuffle(kTermCount, 4);
        ++p.distractorDraws;
    } while (!UsableDistractors(order, p.termIndex));

    p.choices[1] = TermAt(p.termIndex).name;
    for (int i = 1; i <= 4; ++i) p.choices[size_t(i + 1)] = TermAt(order[size_t(i)]).name;
    // Choice 5 is never shown in a box: the right term goes there, and box E
    // ("None of the above") is right.
    if (p.correctChoice == 5) SwapStrings(p.choices[5], p.choices[1]);
    p.questionObject = QuestionObject(p.termIndex);
    return p;
}

std::string TermWord(int j) {
    std::string word = TermAt(j).name;
    word[0] = char(word[0] + 32);
    return word;
}

std::string DefinitionSentence(int j) {
    std::string s = "A \\c" + TermWord(j) + "\\z is defined as a";
    if (j == kSemicircle || j >= kCentralAngle) s += "n";
    s += std::string(" ") + TermAt(j).phrase;
    if (j == kSemicircle || j == kMajorArc || j == kMinorArc)
        s += out::kDegree;
    else if (j < kCentralAngle)
        s += " the circle";
    return s + ".";
}

bool ExplanationConsiders(int asked, int j) {
    // An angle is no segment or line: of the terms before the central angle
    // only the semicircle is worth a look.
    return !(asked > kSecant && j < kCentralAngle && j != kSemicircle);
}

}  // namespace les::circle_definitions
