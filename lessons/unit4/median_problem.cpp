#include "lessons/unit4/median_problem.h"

#include <cmath>

#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::trapezoids {
namespace {

// Whether box text `text` stands among entries 1 to 4 other than `skip`.
bool Shown(const MedianProblem& p, const std::string& text, int skip) {
    for (int i = 1; i <= 4; ++i)
        if (i != skip && p.choices[size_t(i)] == text) return true;
    return false;
}

// A wrong entry that reads like the asked measure (ad asked with ad = 3 bc
// makes bc + xy equal ad) would show the right number in a box judged wrong,
// or make "None of the above" right beside it. It is replaced, without a
// further draw, by a value no box shows, so other seeds keep their problems.
void ReplaceWrongEntriesReadingLikeTheAnswer(MedianProblem& p) {
    const double bc = p.measure[kBc], ad = p.measure[kAd], xy = p.measure[kXy];
    const std::string asked = NumStr(p.Asked());
    for (int i = 1; i <= 4; ++i) {
        if (i == p.correctChoice || p.choices[size_t(i)] != asked) continue;
        bool replaced = false;
        for (double candidate : {ad + xy, bc + ad + xy}) {
            const std::string text = NumStr(candidate);
            if (text == asked || Shown(p, text, i)) continue;
            p.choices[size_t(i)] = text;
            replaced = true;
            break;
        }
        plat::Check(replaced);
    }
}

}  // namespace

std::string MedianProblem::Name(int segment) const {
    plat::Check(segment >= kBc && segment <= kXy);
    static const std::string kNames = "bcadxy";
    return kNames.substr(size_t(2 * segment - 2), 2);
}

MedianProblem MakeMedianProblem(const RandomSource& random) {
    MedianProblem p;
    double& bc = p.measure[kBc];
    double& ad = p.measure[kAd];
    double& xy = p.measure[kXy];
    bc = Draw(random, 20) + 2;
    ad = bc + 2 * (Draw(random, 20) + 1);
    xy = (bc + ad) / 2;
    p.asked = Draw(random, 3) + 1;

    p.choices[1] = NumStr(bc + xy);
    p.choices[2] = NumStr(bc + ad);
    p.choices[3] = NumStr((ad + xy) / 2);
    p.choices[4] = NumStr((bc + xy) / 2);
    // Compared in single precision, as the draw was made.
    if (float(random()) < float(2.0 / 3.0))
        p.choices[size_t(Draw(random, 4) + 1)] = NumStr(ad + xy);
    p.correctChoice = Draw(random, 5) + 1;
    p.choices[size_t(p.correctChoice)] = NumStr(p.Asked());
    ReplaceWrongEntriesReadingLikeTheAnswer(p);
    return p;
}

int NumberColumns(double value) {
    int columns = 1;
    if (value >= 10) ++columns;
    if (value != std::floor(value)) columns += 2;
    return columns;
}

EquationColumns EvaluatedColumns(const MedianProblem& p) {
    EquationColumns c;
    if (p.asked != kBc) {
        c.bcShift = NumberColumns(p.measure[kBc] / 2) - 2;
        c.ad += c.bcShift;
        c.xy = c.ad + 5;
    }
    if (p.asked != kAd) {
        c.adShift = NumberColumns(p.measure[kAd] / 2) - 2;
        c.xy += c.adShift;
    }
    return c;
}

}  // namespace les::trapezoids
