#include "lessons/unit3/basic_facts_about_triangles_problem.h"

#include <utility>

#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::basic_facts_about_triangles {
namespace {

int Draw(const RandomSource& random, int count) {
    return int(random() * count) + 1;
}

// Far more replacements than a real stream ever needs: a stream that keeps
// repeating a value ends the program instead of looping for ever.
constexpr int kMostReplacements = 10000;

// Each value repeated by an earlier one is drawn again from 1 to 100, and
// the check starts over; the first value, the true answer, never changes.
int MakeDistinct(std::array<int, 6>& values, const RandomSource& random) {
    int replaced = 0;
    for (int i = 1; i <= 4; ++i) {
        for (int j = i + 1; j <= 5; ++j) {
            if (values[size_t(j)] != values[size_t(i)]) continue;
            plat::Check(++replaced <= kMostReplacements);
            values[size_t(j)] = Draw(random, 100);
            i = 0;  // from the first pair again
            break;
        }
    }
    return replaced;
}

void LabelAngles(AngleFactProblem& p, int count) {
    for (int i = 1; i <= count; ++i) p.labels[size_t(i)] = NumStr(double(p.measures[size_t(i)]));
}

void MakeRightTriangle(AngleFactProblem& p, const RandomSource& random) {
    const int a = Draw(random, 85);
    p.measures[1] = a;
    p.measures[2] = 90 - a;
    p.askedAngle = Draw(random, 2);
    LabelAngles(p, 2);
    p.labels[size_t(p.askedAngle)] = AngleLetter(p.askedAngle);
    const int x = p.measures[size_t(p.askedAngle)];
    p.candidates = {0, x, 90 - x, 180 - x, 180 - (90 - x), 2 * x};
}

void MakeExteriorAngle(AngleFactProblem& p, const RandomSource& random, const Shuffle& shuffle) {
    const int a = Draw(random, 150);
    const int b = Draw(random, 179 - a);
    const int c = 180 - a - b;
    p.measures = {0, a, b, c, b + c};
    LabelAngles(p, 4);
    // b and c are never the two letters: no equation of the explanation
    // would then hold only the asked one.
    do {
        const Order order = shuffle(4, 2);
        p.askedAngle = order[1];
        p.hiddenAngle = order[2];
        plat::Check(p.askedAngle >= 1 && p.askedAngle <= 4 && p.hiddenAngle >= 1 &&
                    p.hiddenAngle <= 4);
    } while ((p.askedAngle == 2 || p.askedAngle == 3) &&
             (p.hiddenAngle == 2 || p.hiddenAngle == 3));
    p.labels[size_t(p.askedAngle)] = AngleLetter(p.askedAngle);
    p.labels[size_t(p.hiddenAngle)] = AngleLetter(p.hiddenAngle);
    const int asked = p.measures[size_t(p.askedAngle)];
    const int hidden = p.measures[size_t(p.hiddenAngle)];
    p.candidates = {0, asked, hidden, 2 * asked, 2 * hidden, 200 - b - c};
}

}  // namespace

std::string AngleLetter(int angle) {
    plat::Check(angle >= 1 && angle <= 4);
    return std::string(1, char('a' + angle - 1));
}

AngleFactProblem MakeAngleFactProblem(const RandomSource& random, const Shuffle& shuffle) {
    AngleFactProblem p;
    do {
        p.kind = Draw(random, 3);
    } while (p.kind == 2);
    p.correctChoice = 1;
    if (float(random()) < 0.2f) p.correctChoice = 5;
    if (p.kind == kRightTriangle)
        MakeRightTriangle(p, random);
    else
        MakeExteriorAngle(p, random, shuffle);
    p.candidatesReplaced = MakeDistinct(p.candidates, random);
    for (int i = 1; i <= 5; ++i) p.choices[size_t(i)] = NumStr(double(p.candidates[size_t(i)]));
    // The true value goes to entry 5, which no box shows.
    if (p.correctChoice == 5) std::swap(p.choices[1], p.choices[5]);
    return p;
}

std::string SolvingEquation(const AngleFactProblem& p) {
    const auto& l = p.labels;
    if (p.kind == kRightTriangle) return l[1] + " + " + l[2] + " = 90.";
    switch (p.hiddenAngle) {
        case 1:
            return l[4] + " = " + l[2] + " + " + l[3] + ".";
        case 4:
            return l[1] + " + " + l[2] + " + " + l[3] + " = 180.";
        case 2:
        case 3:
            return l[1] + " + " + l[4] + " = 180.";
    }
    plat::EndProgram();
}

}  // namespace les::basic_facts_about_triangles
