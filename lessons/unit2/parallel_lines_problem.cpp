#include "lessons/unit2/parallel_lines_problem.h"

#include <algorithm>
#include <utility>

#include "output/symbol_codes.h"
#include "platform/fatal.h"

namespace les::parallel_lines {
namespace {

const std::string& A = out::kAngle;

const std::string kExterior = "exterior";
const std::string kInterior = "interior";
const std::string kAlternateExterior = "alternate " + kExterior;
const std::string kAlternateInterior = "alternate " + kInterior;
const std::string kCorresponding = "corresponding";

// A pair of angles drawn at random, as `angleJ` and `angleK`.
struct AnglePair {
    int j = 0, k = 0;
    int Product() const { return j * k; }
    bool Has(int angle) const { return j == angle || k == angle; }
    // c, d (12) and c, h (24) share their products with pairs that are
    // equal only when the lines are parallel.
    bool SharesAProduct() const {
        return (Product() == 12 && Has(3)) || (Product() == 24 && Has(8));
    }
};

AnglePair PickAnglePair(const RandomSource& random) {
    AnglePair p;
    do {
        p.j = Draw(random, 8) + 1;
        p.k = Draw(random, 8) + 1;
    } while (p.j == p.k);
    return p;
}

// Recognised by the products of their angle numbers: a,e 5, a,g 7, b,f 12,
// c,e 15, b,h 16, c,g 21, d,f 24, d,h 32 (and c,d and c,h by mistake).
bool ClassifiedParallelOnly(const AnglePair& p) {
    switch (p.Product()) {
        case 5:
        case 7:
        case 12:
        case 15:
        case 16:
        case 21:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

const std::string& CategoryOf(const AnglePair& p) {
    switch (p.Product()) {
        case 7:
        case 16:
            return kAlternateExterior;
        case 15:
        case 24:
            return kAlternateInterior;
        default:
            return kCorresponding;
    }
}

std::string Angle(int i) {
    return A + AngleLetter(i);
}

std::string PairText(const AnglePair& p, const std::string& joint) {
    return Angle(p.j) + joint + Angle(p.k);
}

void Label(AnglePairProblem& p, const AnglePair& pair) {
    p.labelled[size_t(pair.j)] = true;
    p.labelled[size_t(pair.k)] = true;
}

bool AmongEarlier(const AnglePairProblem& p, int i, int from) {
    for (int m = from; m < i; ++m)
        if (p.choices[size_t(m)] == p.choices[size_t(i)]) return true;
    return false;
}

// Every labelled exterior (a, b, g, h) or interior (c, d, e, f) angle of five
// drawn at random; the wrong lists are random picks of the labelled angles.
void MakeFindAll(AnglePairProblem& p, const RandomSource& random, const AngleShuffle& shuffle) {
    const int categoryPick = Draw(random, 2);
    p.category = categoryPick == 0 ? kExterior : kInterior;
    Order order = shuffle(8, 5);
    std::sort(order.begin() + 1, order.begin() + 6);
    for (int i = 1; i <= 5; ++i) {
        const int m = order[size_t(i)];
        const bool exterior = m < 3 || m > 6;
        p.choices[size_t(exterior ? 1 : 2)] += Angle(m) + ", ";
        p.labelled[size_t(m)] = true;
    }
    if (categoryPick == 1) std::swap(p.choices[1], p.choices[2]);
    for (int i = 3; i <= 5; ++i) {
        std::string& list = p.choices[size_t(i)];
        do {
            list.clear();
            for (int j = 1; j <= 8; ++j) {
                const double r = random();
                if (p.labelled[size_t(j)] && r < 0.4) list += Angle(j) + ", ";
            }
        } while (list.empty() || AmongEarlier(p, i, 1));
    }
    for (int i = 1; i <= 5; ++i) {
        std::string& list = p.choices[size_t(i)];
        if (list.ends_with(", ")) list.resize(list.size() - 2);
    }
}

// Box text 1 is a pair of the three categories; the wrong texts are pairs of
// none of them and are not compared with one another.
void MakeTwoLabelled(AnglePairProblem& p, const RandomSource& random) {
    for (int i = 1; i <= 5; ++i) {
        AnglePair pair;
        for (;;) {
            pair = PickAnglePair(random);
            const bool parallelOnly = ClassifiedParallelOnly(pair);
            if (i == 1 && (!parallelOnly || pair.SharesAProduct())) continue;
            if (i > 1 && parallelOnly) continue;
            break;
        }
        if (i == 1) p.category = CategoryOf(pair);
        Label(p, pair);
        p.choices[size_t(i)] = PairText(pair, " and ");
    }
}

// Box text 1 is a pair of the three categories; c, d and c, h may stand among
// the wrong texts, which differ from one another.
void MakeEqualOnlyWhenParallel(AnglePairProblem& p, const RandomSource& random) {
    AnglePair pair;
    do {
        pair = PickAnglePair(random);
    } while (pair.SharesAProduct() || !ClassifiedParallelOnly(pair));
    Label(p, pair);
    p.choices[1] = PairText(pair, " = ");
    p.category = CategoryOf(pair);

    for (int m = 2; m <= 5; ++m) {
        do {
            do {
                pair = PickAnglePair(random);
            } while (!pair.SharesAProduct() && ClassifiedParallelOnly(pair));
            Label(p, pair);
            p.choices[size_t(m)] = PairText(pair, " = ");
        } while (m >= 3 && AmongEarlier(p, m, 2));
    }
}

}  // namespace

char AngleLetter(int i) {
    plat::Check(i >= 1 && i <= 8);
    return char('a' - 1 + i);
}

AnglePairProblem MakeAnglePairProblem(const RandomSource& random, const AngleShuffle& shuffle) {
    AnglePairProblem p;
    p.problemType = Draw(random, 2) + 1;
    p.correctChoice = 1;
    if (random() < 0.2) p.correctChoice = 5;
    p.subtype = Draw(random, 2);  // drawn for every problem, read for type 1 only
    if (p.problemType == kEqualOnlyWhenParallel)
        MakeEqualOnlyWhenParallel(p, random);
    else if (p.subtype == 1)
        MakeTwoLabelled(p, random);
    else
        MakeFindAll(p, random, shuffle);
    // The right text then stands where no box shows it: "None of the above"
    // is the answer.
    if (p.correctChoice == 5) std::swap(p.choices[1], p.choices[5]);
    for (int i = 1; i <= 5; ++i) p.choices[size_t(i)] = NormalizeAngleList(p.choices[size_t(i)]);
    return p;
}

std::string NormalizeAngleList(const std::string& text) {
    if (text.find(',') == std::string::npos || text.find(A) == std::string::npos) return text;
    std::array<bool, 8> present{};
    for (char ch : text)
        if (ch >= 'a' && ch <= 'h') present[size_t(ch - 'a')] = true;
    std::string list;
    for (int i = 1; i <= 8; ++i) {
        if (!present[size_t(i - 1)]) continue;
        if (!list.empty()) list += ",";
        list += Angle(i);
    }
    return list;
}

}  // namespace les::parallel_lines
