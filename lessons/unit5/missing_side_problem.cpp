#include "lessons/unit5/missing_side_problem.h"

#include <charconv>
#include <cmath>

#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::general_right_triangles {
namespace {

double Cut(double length) {
    return std::floor(length * 1000) / 1000;
}

// The number a choice text stands for (the texts are NumStr's, so the C
// locale's reading is theirs whatever the program's locale).
double ValueOf(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Raises a later choice that repeats an earlier text by 1 and looks again
// from the start; the right length in choice 1 is never changed.
void MakeDistinct(std::array<std::string, 6>& choices) {
    for (bool changed = true; changed;) {
        changed = false;
        for (int k = 1; k <= 5 && !changed; ++k) {
            for (int j = 2; j <= 5; ++j) {
                if (j == k || choices[size_t(k)] != choices[size_t(j)]) continue;
                choices[size_t(j)] = NumStr(ValueOf(choices[size_t(j)]) + 1);
                changed = true;
                break;
            }
        }
    }
}

}  // namespace

MissingSideProblem MakeTriangle(const RandomSource& random) {
    MissingSideProblem p;
    p.family = Draw(random, 2) + 1;
    plat::Check(p.family == 1 || p.family == 2);
    double a = 0, b = 0;
    if (p.family == 1) {
        p.tableTriangle = Draw(random, kTableTriangles) + 1;
        plat::Check(p.tableTriangle >= 1 && p.tableTriangle <= kTableTriangles);
        a = kPythagoreanLegs[p.tableTriangle].shorter;
        b = kPythagoreanLegs[p.tableTriangle].longer;
    } else {
        a = Draw(random, 30) + 3;
        b = Draw(random, 30) + 3;
    }
    const double c = std::sqrt(a * a + b * b);
    p.sizeFactor = Draw(random, 4);
    if (p.sizeFactor == 0) p.sizeFactor = 1;
    plat::Check(p.sizeFactor >= 1 && p.sizeFactor <= 3);
    p.side = {0, a * p.sizeFactor, b * p.sizeFactor, c * p.sizeFactor};
    // The draw is made for both families; random legs always ask for the
    // hypotenuse, so the given lengths are whole numbers.
    p.missingSide = Draw(random, 3) + 1;
    plat::Check(p.missingSide >= 1 && p.missingSide <= 3);
    if (p.family == 2) p.missingSide = 3;
    return p;
}

void MakeChoices(const RandomSource& random, MissingSideProblem& p) {
    const double missing = p.side[size_t(p.missingSide)];
    auto& choices = p.choices;
    p.correctChoice = 1;
    choices[1] = CutText(missing);
    const double sign = Draw(random, 2) == 0 ? 1 : -1;
    choices[2] = CutText(missing - sign);
    for (int i = 1; i <= 3; ++i)
        choices[size_t(i + 2)] = NumStr(std::floor(random() * p.side[size_t(i)] + 2));
    MakeDistinct(choices);
    if (float(random()) < 0.2f) {
        p.correctChoice = 5;
        choices[1] = choices[5];
    }
}

std::string SideLetter(int side) {
    plat::Check(side >= 1 && side <= 3);
    return std::string(1, char('a' + side - 1));
}

std::string CutText(double length) {
    return NumStr(Cut(length));
}

std::string RoundedText(double length) {
    return NumStr(std::floor(length * 1000 + 0.5) / 1000);
}

std::string FigureText(const MissingSideProblem& p, int side) {
    return side == p.missingSide ? "?" : CutText(p.side[size_t(side)]);
}

std::string SquareText(double length) {
    return NumStr(std::floor(length * length + 0.5));
}

}  // namespace les::general_right_triangles
