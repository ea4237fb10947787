/*
 * Builds the two Types of Angles problems into the 1-based arrays of an AngleProblem, using
 * injected draw and shuffle functions. MakeAngleProblem's first draw picks the kind. The pair
 * builder then repeats whole attempts, each one reshuffling and redrawing, until one of the drawn
 * boxes holds the answer.
 */
#include "lessons/unit1/types_of_angles_problems.h"

#include "output/symbol_codes.h"
#include "output/utilities.h"

namespace les::types_of_angles {
namespace {

using out::kAngle;

// Right (90) and straight (180) measures match neither kind, and kind 2 takes 91 to 179.
bool IsOfKind(int kind, int measure) {
    return (kind == 1 && measure < 90) || (kind == 2 && measure > 90 && measure < 180);
}

// a, 90 - a, 180 - a, b, 90 - b, 180 - b all different: a = b, a = 45,
// b = 45 and a + b = 90 are the only ways to fail.
bool SixDifferent(const AngleProblem& p) {
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j)
            if (p.lessonNumbers[size_t(i)] == p.lessonNumbers[size_t(j)]) return false;
    return true;
}

// One attempt; false when no box holds the answer (the asked angle has no
// complement or supplement among the six), so that the caller draws again.
bool TryPairProblem(AngleProblem& p, const AngleRand& rnd, const AngleShuffle& shuffle) {
    const Order perm = shuffle(6, 6);
    for (int i = 1; i <= 6; ++i) p.order[size_t(i)] = perm[size_t(i)];
    // Fills entries 7 to 12 with the inverse: if letter 2 shows angle 5, then order[11] = 2.
    for (int i = 1; i <= 6; ++i) {
        const int pi = p.order[size_t(i)];
        p.order[size_t(6 + pi)] = i;
        p.order[size_t(12 + i)] = pi;
    }

    auto& m = p.lessonNumbers;
    do {
        const int a = rnd(1, 89);
        m[1] = a;
        const int b = rnd(1, 89);
        m[4] = b;
        m[2] = 90 - a;
        m[5] = 90 - b;
        m[3] = 180 - a;
        m[6] = 180 - b;
    } while (!SixDifferent(p));

    p.pairKind = rnd(1, 2);
    p.askedIndex = rnd(1, 6);
    // Complement example: asked 1 (a) gives 1 + 2 - 1 = 2, the box 90 - a. Asked 6 (180 - b) gives
    // 3 + 6 - 6 = 3, which the next line zeroes. For supplements, asked 2 gives 2, the asked box
    // itself, which is zeroed too.
    p.answerIndex = p.pairKind + 2 + 6 * (p.askedIndex / 4) - p.askedIndex;
    if (p.answerIndex == p.askedIndex - 3 * (2 - p.pairKind)) p.answerIndex = 0;

    p.correctChoice = 0;
    for (int i = 1; i <= 4; ++i) {
        int r = 0;
        std::string text;
        bool taken = true;
        // Distinct texts mean distinct boxes, since each box has its own letter.
        while (taken) {
            do {
                r = rnd(1, 6);
            } while (r == p.askedIndex);
            text = kAngle + PairLetter(p, r);
            taken = false;
            for (int j = 1; j < i; ++j) taken = taken || p.choices[size_t(j)] == text;
        }
        p.choices[size_t(i)] = text;
        if (r == p.answerIndex) p.correctChoice = i;
    }
    // Succeeds only when one of the four boxes is the answer, so an answer of 0 always fails.
    if (p.correctChoice != 0) return true;
    p.correctChoice = 5;
    return false;
}

}  // namespace

AngleProblem MakeAngleProblem(const AngleRand& rnd, const AngleShuffle& shuffle) {
    AngleProblem p;
    p.problemType = rnd(1, 2);
    if (p.problemType == 1)
        MakeCountProblem(p, rnd);
    else
        MakePairProblem(p, rnd, shuffle);
    return p;
}

void MakeCountProblem(AngleProblem& p, const AngleRand& rnd) {
    p.angleKind = rnd(1, 2);
    p.matchCount = 0;
    for (int i = 1; i <= 12; ++i) {
        const int x = rnd(1, 180);
        if (IsOfKind(p.angleKind, x)) ++p.matchCount;
        p.lessonNumbers[size_t(i)] = x;
    }
    p.countOffset = rnd(-2, 2);
    p.shownCount = p.matchCount + p.countOffset;
    // Box 3 - offset holds the true count. With offset 2, s = count + 2, and box 1 ("less than s -
    // 1") is right. With offset -1, box 4 (s + 1) equals the count.
    p.correctChoice = 3 - p.countOffset;

    // No bound: with few matches the offered numbers may be 0 or negative.
    const int s = p.shownCount;
    p.choices[1] = "Less than " + NumStr(s - 1);
    p.choices[2] = NumStr(s - 1);
    p.choices[3] = NumStr(s);
    p.choices[4] = NumStr(s + 1);
    p.choices[5] = "More than " + NumStr(s + 1);
    p.choiceMode = -3;
}

void MakePairProblem(AngleProblem& p, const AngleRand& rnd, const AngleShuffle& shuffle) {
    while (!TryPairProblem(p, rnd, shuffle)) {
    }
    p.choiceMode = -2;
}

char PairLetter(const AngleProblem& p, int angle) {
    // Entries 7 to 12 hold the inverse permutation, so angle j's letter is 'A' + order[6 + j] - 1.
    return char(64 + p.order[size_t(6 + angle)]);
}

std::string PairWordStart(const AngleProblem& p) {
    return std::string("comsup").substr(size_t(3 * (p.pairKind - 1)), 3);
}

}  // namespace les::types_of_angles
