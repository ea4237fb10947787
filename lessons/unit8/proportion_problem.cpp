#include "lessons/unit8/proportion_problem.h"

#include <algorithm>
#include <cmath>

#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::similar_triangles {
namespace {

// The sought length from the other three, multiplication first, in single
// precision.
float Sought(const std::array<float, 5>& l, int sought) {
    switch (sought) {
        case kH:
            return l[kY] * l[kG] / l[kX];
        case kY:
            return l[kH] * l[kX] / l[kG];
        case kG:
            return l[kX] * l[kH] / l[kY];
        case kX:
            return l[kG] * l[kY] / l[kH];
        default:
            plat::EndProgram();
    }
}

std::string Whole(float v) {
    return NumStr(double(v));
}

}  // namespace

std::string ProportionProblem::Unit() const {
    return unit == 1 ? "feet" : "yards";
}

std::string CutText(float v) {
    // The digits of the single as NumStr writes them, cut after the second
    // decimal: no binary rest can take a hundredth away.
    std::string s = NumStr(v);
    if (const size_t point = s.find('.'); point != std::string::npos) {
        s.resize(std::min(s.size(), point + 3));
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s.empty() || s == "-" ? "0" : s;
}

std::string GeneralText(double v) {
    std::string s = NumStr(v);
    if (s.starts_with(".")) s.insert(0, "0");
    if (s.starts_with("-.")) s.insert(1, "0");
    return s;
}

ProportionProblem MakeProportionProblem(const RandomSource& random) {
    ProportionProblem p;
    auto& l = p.lengths;
    do {
        l[kH] = float(std::floor(Draw(random, 280) / 2.0 + 50));
        l[kY] = float(Draw(random, int(l[kH])));
        l[kG] = float(std::floor(Draw(random, 500) / 2.0 + 30));
        l[kX] = float(Draw(random, int(l[kG])));
    } while (l[kH] == 0 || l[kY] == 0 || l[kG] == 0 || l[kX] == 0);
    p.sought = Draw(random, 4) + 1;
    p.unit = Draw(random, 2) + 1;
    l[size_t(p.sought)] = Sought(l, p.sought);

    auto& c = p.candidates;
    c[1] = p.SoughtLength();
    for (int i = 2; i <= 5; ++i) {
        // A wrong value is the true one times a/b; it is drawn again while it
        // equals an earlier one or would print like one.
        bool again = true;
        while (again) {
            const int a = Draw(random, 7) + 1;
            const int b = Draw(random, 7) + 1;
            c[size_t(i)] = c[1] * float(a) / float(b);
            again = false;
            for (int j = 1; j < i; ++j)
                again = again || c[size_t(i)] == c[size_t(j)] ||
                        CutText(c[size_t(i)]) == CutText(c[size_t(j)]);
        }
    }
    p.correctChoice = 1;
    if (float(random()) < 0.2f) {
        p.correctChoice = 5;
        c[1] = c[5];
    }
    for (int i = 1; i <= 4; ++i) p.choices[size_t(i)] = CutText(c[size_t(i)]) + " " + p.Unit();
    return p;
}

std::string GivenText(const ProportionProblem& p, int side) {
    if (side == p.sought) return "?";
    return Whole(p.lengths[size_t(side)]) + " " + p.Unit();
}

std::pair<std::string, std::string> SolvedFraction(const ProportionProblem& p) {
    // The two factors and the divisor of the sought length.
    int first = 0, second = 0, divisor = 0;
    switch (p.sought) {
        case kH:
            first = kY, second = kG, divisor = kX;
            break;
        case kY:
            first = kH, second = kX, divisor = kG;
            break;
        case kG:
            first = kH, second = kX, divisor = kY;
            break;
        case kX:
            first = kY, second = kG, divisor = kH;
            break;
        default:
            plat::EndProgram();
    }
    const auto& l = p.lengths;
    return {"(" + Whole(l[size_t(first)]) + ")(" + Whole(l[size_t(second)]) + ")",
            Whole(l[size_t(divisor)])};
}

}  // namespace les::similar_triangles
