/*
 * Builds angle-addition problems on a fan of five adjacent basic angles. Random basic measures
 * fill all fifteen rows of the angle table as sums. An asked row and five givens are then drawn
 * until the givens, passed once through a fixed sequence of addition and subtraction rules, settle
 * every basic angle of the asked row. The problem struct holds the shared state: measures, the
 * status of each row and which basic angles are known. Choices continue the same random sequence
 * after generation, and PlanExplanation applies similar rules one step at a time, recording each
 * deduction until the asked row is settled.
 */
#include "lessons/unit1/measuring_angles_problem.h"

#include <set>

#include "output/symbol_codes.h"

namespace les::measuring_angles {

using out::kAngle;
using out::kDegree;

namespace {

// The angles with vertex K in table order; triple i names row i.
constexpr const char* kAngleLetters = "AKBBKCCKDDKEEKFAKCBKDCKEDKFAKDBKECKFAKEBKFAKF";

// Returns 1 to count when random() lies in [0, 1); all the row ranges below count from 1.
int Draw(const RandomSource& random, int count) {
    return int(random() * count) + 1;
}

// PickGivenAngle: a row of the class that is not yet shown becomes given.
void PickGivenAngle(const RandomSource& random, AngleAdditionProblem& p, int first, int count) {
    // Retries until it hits a row that is still kNotShown, so the asked row and earlier givens of
    // the same class are skipped; first and count name a class, e.g. first 10, count 3 covers AKD,
    // BKE and CKF.
    int row = 0;
    do {
        row = int(random() * count) + first;
    } while (p.status[size_t(row)] != kNotShown);
    p.status[size_t(row)] = kGiven;
}

bool Given(const AngleAdditionProblem& p, int row) {
    return p.status[size_t(row)] == kGiven;
}

// Returns a reference so the rules below can mark a basic angle known by plain assignment.
int& Known(AngleAdditionProblem& p, int basic) {
    return p.basicKnown[size_t(basic)];
}

// What the givens tell, each rule once, in order.
void Propagate(AngleAdditionProblem& p) {
    auto& st = p.status;
    // Starts from the given basic rows only; everything else is derived from the wider givens.
    for (int i = 1; i <= 5; ++i) Known(p, i) = Given(p, i) ? 1 : 0;
    for (int w = 10; w <= 12; ++w) {
        if (!Given(p, w)) continue;
        // A three-angle row minus the two-angle row that shares its first side leaves its last
        // basic: AKD (10) given with AKC (6) gives CKD (3).
        if (Given(p, w - 4)) Known(p, w - 7) = 1;
        // Minus the two-angle row that shares its last side it leaves the first: AKD (10) with BKD
        // (7) gives AKB (1).
        if (Given(p, w - 3)) Known(p, w - 9) = 1;
    }
    for (int w = 13; w <= 14; ++w) {
        if (!Given(p, w)) continue;
        // For AKE (13): AKB and BKC known mark CKE (8) found, since 13 splits into 1, 2 and 8; the
        // == 0 test leaves given and asked rows alone.
        if (Known(p, w - 12) && Known(p, w - 11) && st[size_t(w - 5)] == 0)
            st[size_t(w - 5)] = kFound;
        // Likewise, CKD and DKE known mark AKC (6) found.
        if (Known(p, w - 10) && Known(p, w - 9) && st[size_t(w - 7)] == 0)
            st[size_t(w - 7)] = kFound;
        // Either half of the four-angle row, once given or found (> 0, which excludes kAsked),
        // yields the other half.
        if (st[size_t(w - 7)] > 0 && st[size_t(w - 5)] == 0) st[size_t(w - 5)] = kFound;
        if (st[size_t(w - 5)] > 0 && st[size_t(w - 7)] == 0) st[size_t(w - 7)] = kFound;
        // AKD (10) shown inside AKE leaves DKE (4), and BKE (11) leaves AKB (1); for BKF (14)
        // every row shifts by one.
        if (st[size_t(w - 3)] > 0) Known(p, w - 9) = 1;
        if (st[size_t(w - 2)] > 0) Known(p, w - 12) = 1;
    }
    for (int w = 6; w <= 9; ++w) {
        if (!Given(p, w)) continue;
        if (Known(p, w - 4)) Known(p, w - 5) = 1;
        if (Known(p, w - 5)) Known(p, w - 4) = 1;
    }
    for (int w = 10; w <= 12; ++w) {
        if (!Given(p, w)) continue;
        if (Known(p, w - 9) && Known(p, w - 8)) Known(p, w - 7) = 1;
        if (Known(p, w - 9) && Known(p, w - 7)) Known(p, w - 8) = 1;
        if (Known(p, w - 8) && Known(p, w - 7)) Known(p, w - 9) = 1;
    }
    for (int w = 13; w <= 14; ++w) {
        if (!Given(p, w)) continue;
        // k / 12, k / 11 and k / 10 switch from 0 to 1 as k grows, so each k skips a different
        // part: for w 13, k 9 reads 1, 2, 3 and sets 4, while k 12 reads 2, 3, 4 and sets 1.
        for (int k = 9; k <= 12; ++k) {
            if (Known(p, w - 12 + k / 12) && Known(p, w - 11 + k / 11) && Known(p, w - 10 + k / 10))
                Known(p, w - k) = 1;
        }
    }
}

}  // namespace

std::string AngleName(int j) {
    // Row j's three letters start at offset 3 * (j - 1) of kAngleLetters, so row 6 reads AKC.
    return kAngle + std::string(kAngleLetters + 3 * (j - 1), 3);
}

// Rows come in classes of one to five adjacent basics, each class starting with AKB: 11 (BKE)
// gives {2, 3, 4}, and anything above 14 gives all five.
std::vector<int> BasicParts(int j) {
    if (j <= 5) return {j};
    if (j <= 9) return {j - 5, j - 4};
    if (j <= 12) return {j - 9, j - 8, j - 7};
    if (j <= 14) return {j - 12, j - 11, j - 10, j - 9};
    return {1, 2, 3, 4, 5};
}

std::string MeasureText(const AngleAdditionProblem& p, int j) {
    return std::to_string(p.measure[size_t(j)]);
}

void IsTargetDeducible(AngleAdditionProblem& p) {
    // Starts at 1 and drops to 0 on any unknown basic part of the target.
    p.targetDeducible = 1;
    for (int b : BasicParts(p.target))
        if (!p.basicKnown[size_t(b)]) p.targetDeducible = 0;
}

int DistinctWrongMeasures(const AngleAdditionProblem& p) {
    std::set<int> values;
    // Distinct values here are exactly the distinct texts BuildMeasureChoices can offer besides
    // the right one; row 15 counts because that function can draw it.
    for (int r = 1; r <= kAngleRows; ++r)
        if (p.status[size_t(r)] == kNotShown && p.measure[size_t(r)] != p.measure[size_t(p.target)])
            values.insert(p.measure[size_t(r)]);
    return int(values.size());
}

void MakeAngleAdditionProblem(const RandomSource& random, AngleAdditionProblem& p) {
    p.regenerations = 0;
    for (;;) {
        std::array<int, 6> m{};
        int sum = 0;
        // Redraws all five basics until their sum, the measure of AKF, is at most 180: e.g. 20,
        // 30, 40, 25, 35 sum to 150 and pass.
        do {
            sum = 0;
            for (int i = 1; i <= 5; ++i) {
                m[size_t(i)] = Draw(random, 60);
                sum += m[size_t(i)];
            }
        } while (sum > 180);
        for (int j = 1; j <= kAngleRows; ++j) {
            p.measure[size_t(j)] = 0;
            // Each row's measure is the sum of its basic parts; with that draw, AKD (10) is 20 +
            // 30 + 40 = 90.
            for (int b : BasicParts(j)) p.measure[size_t(j)] += m[size_t(b)];
        }

        // Only the target and the givens are redrawn in this loop; the measures stay.
        do {
            p.target = Draw(random, 14);
            // Statuses are reset every round, so givens from a failed round do not linger.
            p.status.fill(kNotShown);
            p.status[size_t(p.target)] = kAsked;
            // Every target class gets five givens: one basic and one two-angle row first, then
            // three more that depend on the target's class.
            PickGivenAngle(random, p, 1, 5);
            PickGivenAngle(random, p, 6, 4);
            if (p.target <= 9) {
                PickGivenAngle(random, p, 1, 5);
                PickGivenAngle(random, p, 10, 3);
                PickGivenAngle(random, p, 13, 2);
            } else if (p.target <= 12) {
                PickGivenAngle(random, p, 1, 5);
                PickGivenAngle(random, p, 6, 4);
                PickGivenAngle(random, p, 13, 2);
            } else {
                PickGivenAngle(random, p, 6, 4);
                PickGivenAngle(random, p, 10, 3);
                // Drawing from rows 10 to 12 twice yields two different three-angle rows, because
                // PickGivenAngle skips rows already given.
                PickGivenAngle(random, p, 10, 3);
            }
            Propagate(p);
            IsTargetDeducible(p);
        } while (!p.targetDeducible);

        // With strongly coinciding measures fewer than four distinct wrong
        // measures remain and the choices could never be completed: draw the
        // whole problem again, from the same sequence, so that the problem
        // and its explanation still match for one seed.
        if (DistinctWrongMeasures(p) >= 4) return;
        // Counts full redraws only, each with new measures.
        ++p.regenerations;
    }
}

void BuildMeasureChoices(const RandomSource& random, AngleAdditionProblem& p) {
    std::array<std::string, 6> c{};
    // Slot 1 holds the right measure until the None-of-the-above swap below.
    c[1] = MeasureText(p, p.target);
    for (int i = 2; i <= 5; ++i) {
        bool repeated = true;
        while (repeated) {
            int r = 0;
            do {
                // Distractors come only from rows still kNotShown, row 15 included, and must
                // differ as text from every earlier slot, slot 1 included.
                r = Draw(random, 15);
            } while (p.status[size_t(r)] != kNotShown);
            c[size_t(i)] = MeasureText(p, r);
            repeated = false;
            for (int j = 1; j < i; ++j)
                if (c[size_t(j)] == c[size_t(i)]) repeated = true;
        }
    }
    p.correctChoice = 1;
    // When random() is below 0.2, slot 1 takes the fifth distractor, so the right measure appears
    // in no slot and choice 5 is correct.
    if (random() < 0.2) {
        p.correctChoice = 5;
        c[1] = c[5];
    }
    // The degree sign is added only after all comparisons, which work on the bare numbers.
    for (int i = 1; i <= 5; ++i) p.choices[size_t(i)] = c[size_t(i)] + kDegree;
}

std::vector<ExplainStep> PlanExplanation(AngleAdditionProblem& p) {
    auto& st = p.status;
    // Restarts the known basics from the givens; row statuses are kept as they are.
    for (int i = 1; i <= 5; ++i) Known(p, i) = Given(p, i) ? 1 : 0;
    IsTargetDeducible(p);

    std::vector<ExplainStep> steps;
    // take records a step, marks what it found (a basic in basicKnown, a wider row as kFound) and
    // re-tests the target, so later rules see the result.
    auto take = [&](ExplainRule rule, int w, int x, std::vector<int> known, int row) {
        const bool basic = x <= 5;
        steps.push_back({rule, w, x, std::move(known), row, basic});
        if (basic)
            Known(p, x) = 1;
        else
            st[size_t(x)] = kFound;
        IsTargetDeducible(p);
    };
    // Every rule tests open() first, so nothing more is recorded once all the target's basics are
    // known.
    auto open = [&] { return !p.targetDeducible; };

    for (int w = 10; w <= 12; ++w) {
        if (!Given(p, w)) continue;
        for (int k = 11; k <= 12; ++k) {
            // For w 10 (AKD): k 11 gives y 6, x 3 (AKC given leaves CKD); k 12 gives y 7, x 1.
            const int y = w + k - 15, x = w + 15 - 2 * k;
            if (open() && Given(p, y) && !Known(p, x)) take(ExplainRule::R2, w, x, {y}, 20);
        }
    }
    for (int w = 13; w <= 14; ++w) {
        if (!Given(p, w)) continue;
        for (int k = 1; k <= 2; ++k) {
            {
                // For w 13: k 1 gives a 1, b 2, x 8 (CKE); k 2 gives a 3, b 4, x 6 (AKC).
                const int a = w - 14 + 2 * k, b = a + 1, x = w - 2 * k - 3;
                if (open() && Known(p, a) && Known(p, b) && st[size_t(x)] <= 0)
                    take(ExplainRule::R3a, w, x, {a, b}, 21);
            }
            {
                // Swaps the two halves of the four-angle row: for w 13, k 1 gives y 8, x 6 and k 2
                // gives y 6, x 8; st >= 1 means given or found.
                const int y = w - 2 * k - 3, x = w + 2 * k - 9;
                if (open() && st[size_t(y)] >= 1 && st[size_t(x)] <= 0)
                    take(ExplainRule::R3b, w, x, {y}, 20);
            }
            {
                // For w 13: k 1 reads AKD (10) and finds DKE (4); k 2 reads BKE (11) and finds AKB
                // (1).
                const int y = w + k - 4, x = w - 3 * k - 6;
                if (open() && st[size_t(y)] >= 1 && !Known(p, x))
                    take(ExplainRule::R3c, w, x, {y}, 19);
            }
        }
    }
    for (int w = 6; w <= 9; ++w) {
        if (!Given(p, w)) continue;
        for (int k = 4; k <= 5; ++k) {
            // For w 6 (AKC): k 4 reads BKC (2) to find AKB (1); k 5 reads AKB to find BKC.
            const int y = w - k, x = w + k - 9;
            if (open() && Known(p, y) && !Known(p, x)) take(ExplainRule::R4, w, x, {y}, 22);
        }
    }
    for (int w = 10; w <= 12; ++w) {
        if (!Given(p, w)) continue;
        for (int k = 7; k <= 9; ++k) {
            // As in Propagate, k / 9 and k / 8 pick the skipped part: for w 10, k 7 gives a 1, b
            // 2, x 3 and k 9 gives a 2, b 3, x 1.
            const int a = (w - 9) + k / 9, b = (w - 8) + k / 8, x = w - k;
            if (open() && Known(p, a) && Known(p, b) && !Known(p, x))
                take(ExplainRule::R5, w, x, {a, b}, 22);
        }
    }
    for (int w = 13; w <= 14; ++w) {
        if (!Given(p, w)) continue;
        for (int k = 9; k <= 12; ++k) {
            // Uses the same indexing as the last rule of Propagate.
            const int a = (w - 12) + k / 12, b = (w - 11) + k / 11, c = (w - 10) + k / 10,
                      x = w - k;
            if (open() && Known(p, a) && Known(p, b) && Known(p, c) && !Known(p, x))
                take(ExplainRule::R6, w, x, {a, b, c}, 22);
        }
    }
    return steps;
}

std::vector<std::string> StepLines(const ExplainStep& s) {
    const std::string w = AngleName(s.whole), x = AngleName(s.found);
    auto part = [&](size_t i) { return AngleName(s.known[i]); };
    // Each case reads as many known parts as its rule records: one for R2, R3b, R3c and R4, two
    // for R3a and R5, three for R6.
    switch (s.rule) {
        case ExplainRule::R2:
            return {"Since " + w + " is made up of", "angles " + part(0) + " and " + x + ", we",
                    "can find the measure of", "angle " + x + "."};
        case ExplainRule::R3a:
            return {"Since we know the measure", "of " + w + ", which is made up",
                    "of angles " + part(0) + ", " + part(1) + ",", "and " + x + ", we can deduce",
                    "the measure of " + x + "."};
        case ExplainRule::R3b:
            return {"Since we know the measures", "of angles " + w + " and " + part(0) + ",",
                    "we can find the measure of", "angle " + x + "."};
        case ExplainRule::R3c:
            return {"Since " + w + " is made up of", part(0) + " and " + x + ", we can find",
                    "the measure of angle " + x + "."};
        case ExplainRule::R4:
            return {"We know that angle " + w + " is", "composed of angles " + x + " and",
                    part(0) + ".  Since we know the",  "measures of angles " + part(0) + " and",
                    w + ", we can find the",           "measure of angle " + x + "."};
        case ExplainRule::R5:
            return {"We know that " + w + " is made",
                    "up of angles " + part(0) + ", " + part(1) + ",",
                    "and " + x + ".  Since we know",
                    "the measures of angles " + part(0),
                    "and " + part(1) + ", the measure of",
                    x + " can be found by",
                    "subtraction."};
        case ExplainRule::R6:
            return {"We know that angle " + w + " is",
                    "composed of angles " + part(0) + ",",
                    part(1) + ", " + part(2) + ", and " + x + ".",
                    "Since we know the measures",
                    "of all the angles but " + x + ",",
                    "we can find the measure of",
                    "angle " + x + "."};
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace les::measuring_angles
