/*
 * Builds one circle problem from a random stream, along with the texts its explanation prints.
 * MakeCircleProblem draws the radius and derives the other three measures using 3.14 for pi. It
 * then picks the given and the asked measure. MakeChoices turns the asked value into candidates 1
 * to 5 and their answer texts. Every draw comes from the one RandomSource in a fixed order, and
 * the text functions only read the finished CircleProblem.
 */
#include "lessons/unit7/circle_problem.h"

#include <cctype>
#include <cmath>

#include "output/symbol_codes.h"
#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::area_and_circumference_of_circles {
namespace {

// Int(x * 100 + 0.5) / 100.
double Round2(double x) {
    // Rounds half up at two decimals: 1.006 gives floor(101.1) / 100 = 1.01, and 1.004 gives 1.00.
    return std::floor(x * 100 + 0.5) / 100;
}

std::string Lower(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

void MakeChoices(CircleProblem& p, const RandomSource& random) {
    const double x = p.Asked();
    auto& c = p.candidates;
    // Index 0 is unused so that candidates run 1 to 5 like the boxes. For x = 18.84 the wrong ones
    // round to 9.42, 37.68, 59.19 and 6.00.
    c = {0, x, x / 2, x * 2, x * kFullPi, x / kFullPi};
    // Candidates that round alike: the later one becomes a whole number of
    // 1 to 20 and the check starts again. No circle of this lesson needs it.
    for (size_t i = 1; i <= 4; ++i)
        for (size_t j = i + 1; j <= 5; ++j)
            if (Round2(c[i]) == Round2(c[j])) {
                c[j] = std::floor(random() * 20) + 1;
                // Setting i to 0 before the break lets the outer ++i bring it back to 1, so every
                // pair is checked again after a change.
                i = 0;
                break;
            }
    for (size_t k = 1; k <= 5; ++k) p.choices[k] = NumStr(Round2(c[k]));
    p.correctChoice = 1;
    if (random() > 0.8) {
        p.choices[1] = p.choices[5];
        p.correctChoice = 5;
    }
}

}  // namespace

CircleProblem MakeCircleProblem(const RandomSource& random) {
    CircleProblem p;
    // The radius and the diameter are never asked for each other (their
    // numbers add up to 3), nor a measure for itself.
    do {
        const double r = std::floor(random() * 5 + 1);
        const double d = 2 * r;
        // value[0] is unused so that value is indexed by CircleQuantity. With r = 3, d = 6, the
        // circumference is 3.14 * 6 = 18.84 and the area is 3.14 * 9 = 28.26.
        p.value = {0, r, d, std::floor(100 * 3.14 * d + 0.5) / 100,
                   std::floor(100 * 3.14 * r * r + 0.5) / 100};
        p.given = int(std::floor(random() * 4 + 1));
        p.asked = int(std::floor(random() * 4 + 1));
    } while (p.given == p.asked || p.given + p.asked == 3);
    MakeChoices(p, random);
    return p;
}

std::string QuantityName(int q) {
    static const char* const names[] = {"Radius", "Diameter", "Circumference", "Area"};
    plat::Check(q >= 1 && q <= 4);
    return names[q - 1];
}

std::string GivenText(const CircleProblem& p) {
    return QuantityName(p.given) + " = " + NumStr(p.value[size_t(p.given)]).substr(0, 6) + ".";
}

std::vector<std::string> FormulaLines(const CircleProblem& p) {
    const std::string& pi = out::kPi;
    const std::string circumference = "C = " + pi + "d or 2" + pi + "r";
    const std::string area = "A = " + pi + "r^2^ or " + pi + "d^2^/4";
    if (p.Involves(kCircumference) && p.Involves(kArea))
        return {"In a circle, " + circumference, "and " + area + "."};
    return {"In a circle, " + (p.Involves(kCircumference) ? circumference : area) + "."};
}

std::string SolveSentence(const CircleProblem& p) {
    // The plural follows the count of formula lines, so it stays in step with FormulaLines.
    const char* equations = FormulaLines(p).size() == 2 ? "equations" : "equation";
    return std::string("To solve this problem, plug the given values into the ") + equations +
           " and solve for the unknown variable.";
}

std::string SolvedLine(const CircleProblem& p) {
    // Gives "Solving we find: circumference = 18.84": the name in lower case and the value rounded
    // as the boxes print it.
    return "Solving we find: " + Lower(QuantityName(p.asked)) + " = " + NumStr(Round2(p.Asked()));
}

}  // namespace les::area_and_circumference_of_circles
