#include "lessons/unit3/congruence_problem.h"

#include "output/symbol_codes.h"
#include "platform/fatal.h"

namespace les::congruence_of_triangles {

using out::kAngle;
using out::kCongruent;

namespace {

// The parts a kind lists, in order: 'A' an angle pair, 'S' a side pair.
const char* const kKindParts[] = {"ASA", "SSS", "SAS", "SSA", "AAA"};

bool IsRightKind(int kind) {
    return kind >= kASA && kind <= kSAS;
}

// The text of one kind drawn from the stream: its shuffle and, for SSA, the
// side its angle is opposite to.
std::string DrawChoiceText(int kind, const RandomSource& random, const Shuffle& shuffle) {
    if (kind == kSSA) {
        const Order order = shuffle(3, 2);
        const int anglePick = 1 + Draw(random, 2);
        return MakeChoiceText(kind, order, anglePick);
    }
    return MakeChoiceText(kind, shuffle(3, 3));
}

bool AnyTwoEqual(const std::array<std::string, 6>& choices) {
    for (size_t a = 1; a <= 4; ++a)
        for (size_t b = a + 1; b <= 5; ++b)
            if (choices[a] == choices[b]) return true;
    return false;
}

}  // namespace

std::string AnglePair(int v) {
    plat::Check(v >= 1 && v <= 3);
    return kAngle + char('A' + v - 1) + " " + kCongruent + " " + kAngle + char('D' + v - 1);
}

std::string SidePair(int v) {
    plat::Check(v >= 1 && v <= 3);
    return std::string(1, char('a' + v - 1)) + " " + kCongruent + " " + char('d' + v - 1);
}

std::string MakeChoiceText(int kind, const Order& order, int anglePick) {
    plat::Check(kind >= kASA && kind <= kAAA);
    std::string text;
    for (int i = 1; i <= 3; ++i) {
        // The SSA angle stands at the vertex opposite one of its two sides.
        int v = order[size_t(i)];
        if (kind == kSSA && i == 3) {
            plat::Check(anglePick == 1 || anglePick == 2);
            v = order[size_t(anglePick)];
        }
        if (i > 1) text += ", ";
        text += kKindParts[kind][i - 1] == 'A' ? AnglePair(v) : SidePair(v);
    }
    return text;
}

CongruenceProblem MakeCongruenceProblem(const RandomSource& random, const Shuffle& shuffle) {
    CongruenceProblem p;
    do {
        ++p.draws;
        p.correctKind = Draw(random, 3);
        p.choices[1] = DrawChoiceText(p.correctKind, random, shuffle);
        for (size_t j = 2; j <= 5; ++j)
            p.choices[j] = DrawChoiceText(kSSA + Draw(random, 2), random, shuffle);
    } while (AnyTwoEqual(p.choices));
    return p;
}

std::string RuleName(int kind) {
    plat::Check(IsRightKind(kind));
    return kKindParts[kind];
}

std::string PartsLine(int kind, int k) {
    plat::Check(k >= 1 && k <= 3);
    const bool side = RuleName(kind)[size_t(k - 1)] == 'S';
    return std::to_string(k) + ") Two " + (side ? "sides" : "angles") + " congruent" +
           (k == 3 ? "." : ",");
}

std::string AnswerSoFar(const CongruenceProblem& p, int k) {
    plat::Check(k >= 0 && k <= 3);
    const std::string rule = RuleName(p.correctKind);
    const std::string& right = p.choices[1];
    std::string shown;
    // An angle pair with its ", " is 9 characters, a side pair 7.
    for (int j = 1; j <= k; ++j)
        shown += right.substr(shown.size(), rule[size_t(j - 1)] == 'A' ? 9 : 7);
    return shown;
}

}  // namespace les::congruence_of_triangles
