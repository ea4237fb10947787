/*
 * Builds one perimeter problem from a random stream, along with the texts shown with it.
 * MakePerimeterProblem draws the shape and its quantities and derives the perimeter. For the
 * triangle it first derives two sides from an apex point. It then picks the asked quantity and
 * passes the problem to MakePerimeterChoices, which sets five candidates and their texts.
 * Candidates are compared by their CutTo2Places texts, not their numbers, and the naming and text
 * functions only read the finished PerimeterProblem.
 */
#include "lessons/unit7/perimeter_problem.h"

#include <cctype>
#include <cmath>

#include "output/symbol_codes.h"
#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::perimeters_of_polygons {
namespace {

// A length of one decimal, cut: Int(x * 10) / 10.
double CutTo1Place(double x) {
    // Cuts toward minus infinity: 5.656 gives floor(56.56) / 10 = 5.6.
    return std::floor(x * 10) / 10;
}

// Compares candidates 1 to 5 as printed, so 3.141 and 3.149 count as alike; index 0 is ignored.
bool AnyTwoTextsAlike(const std::array<double, 6>& v) {
    for (size_t i = 1; i <= 4; ++i)
        for (size_t j = i + 1; j <= 5; ++j)
            if (CutTo2Places(v[i]) == CutTo2Places(v[j])) return true;
    return false;
}

// Indexed by k - 1 in QuantityName, so quantity 1 is the first name.
const char* const kRectangleNames[] = {"Length", "Width", "Perimeter"};
const char* const kPolygonNames[] = {"Number of sides", "Length of a side", "Perimeter"};

}  // namespace

// The wrong values depend on which quantity is asked. When the perimeter is asked, they are a
// third and three times it. When quantity 2 is asked, they are the sum of the first two values and
// the difference of the third and second. For any other asked quantity, they are the product of
// the first two and the third divided by the first.
void MakePerimeterChoices(PerimeterProblem& p, const RandomSource& random) {
    const double c = p.Asked();
    const auto& v = p.value;
    auto& cand = p.candidates;
    cand[1] = c;
    cand[2] = c / 2;
    cand[3] = c * 2;
    switch (p.asked) {
        case 3:
            cand[4] = c / 3;
            cand[5] = c * 3;
            break;
        case 2:
            cand[4] = v[1] + v[2];
            cand[5] = v[3] - v[2];
            break;
        default:
            cand[4] = v[1] * v[2];
            cand[5] = v[3] / v[1];
            break;
    }
    // Two boxes must never read alike: while any two texts are the same, the
    // four wrong values are drawn anew from c / 2 up to just under c, on a
    // grid of 1 / (10 c). The asked value stays.
    const double f = std::pow(10, std::log(c) / std::log(10.0) + 1);
    // Only candidates 2 to 5 are redrawn, and each pass takes four more draws from the stream
    // until the texts differ.
    while (AnyTwoTextsAlike(cand))
        for (size_t k = 2; k <= 5; ++k) cand[k] = std::floor(c * (random() / 2 + 0.5) * f) / f;
    for (size_t k = 1; k <= 5; ++k) p.choices[k] = CutTo2Places(cand[k]);
    p.correctChoice = 1;
    // The asked value's text then stands in no box: "None of the above".
    if (random() > 0.8) {
        p.choices[1] = p.choices[5];
        p.correctChoice = 5;
    }
}

std::string CutTo2Places(double x) {
    const double hundredths = x * 100;
    const double nearest = std::round(hundredths);
    // Within a millionth of a hundredth: the value is that hundredth, held
    // a little off in binary; otherwise the true fraction is cut downwards.
    const double cut = std::abs(hundredths - nearest) < 1e-6 ? nearest : std::floor(hundredths);
    return NumStr(cut / 100);
}

PerimeterProblem MakePerimeterProblem(const RandomSource& random) {
    PerimeterProblem p;
    p.shape = Draw(random, 3) + 1;
    // All three values are drawn for every shape; the perimeter slot, and for the triangle slots 2
    // and 3, are then overwritten.
    for (size_t k = 1; k <= 3; ++k) p.value[k] = Draw(random, 6) + 5;
    switch (p.shape) {
        case kRectangleShape:
            // Length 7 and width 5 give 2 * (7 + 5) = 24.
            p.value[3] = 2 * (p.value[1] + p.value[2]);
            p.asked = Draw(random, 3) + 1;
            break;
        case kRegularPolygonShape:
            p.asked = Draw(random, 3) + 1;
            // value[1] is the number of sides here: 6 sides of 8 give 48.
            p.value[3] = p.value[1] * p.value[2];
            break;
        default: {
            p.asked = Draw(random, 4) + 1;
            p.apexOffset = Draw(random, 3) + 2;
            p.apexHeight = Draw(random, 5) + 3;
            const double b = p.value[1], a = p.apexOffset, h = p.apexHeight;
            // Side 2 runs from the apex (a, h) to (b, 0) and side 3 from the apex to the origin.
            // With b = 7, a = 3 and h = 4, side 2 is sqrt(32) = 5.656, cut to 5.6, side 3 is 5,
            // and the perimeter is 17.6.
            p.value[2] = CutTo1Place(std::sqrt(h * h + (a - b) * (a - b)));
            p.value[3] = CutTo1Place(std::sqrt(h * h + a * a));
            p.value[4] = b + p.value[2] + p.value[3];
            break;
        }
    }
    MakePerimeterChoices(p, random);
    return p;
}

std::string QuantityName(const PerimeterProblem& p, int k) {
    plat::Check(k >= 1 && k <= p.QuantityCount());
    switch (p.shape) {
        case kRectangleShape:
            return kRectangleNames[k - 1];
        case kRegularPolygonShape:
            return kPolygonNames[k - 1];
        default:
            // The triangle's sides are named "Side1" to "Side3", so the base is "Side1".
            return k == 4 ? "Perimeter" : "Side" + std::to_string(k);
    }
}

std::string AskedName(const PerimeterProblem& p) {
    // Any of the triangle's three sides is asked as "other side"; its perimeter keeps its name.
    if (p.shape == kTriangleShape && p.asked <= 3) return "other side";
    return QuantityName(p, p.asked);
}

std::vector<std::string> GivenLines(const PerimeterProblem& p) {
    std::vector<std::string> lines;
    for (int k = 1; k <= p.QuantityCount(); ++k)
        if (k != p.asked)
            lines.push_back("  " + QuantityName(p, k) + " = " +
                            NumStr(p.value[size_t(k)]).substr(0, 4));
    return lines;
}

std::string QuestionText(const PerimeterProblem& p) {
    std::string text = "Find the " + AskedName(p) + ":";
    // Index 0 is kept, so "Find the Number of sides:" becomes "Find the number of sides:".
    for (size_t i = 1; i < text.size(); ++i)
        text[i] = char(std::tolower(static_cast<unsigned char>(text[i])));
    return text;
}

std::string FormulaLine(const PerimeterProblem& p) {
    switch (p.shape) {
        case kRectangleShape:
            return "In a rectangle: p = 2" + out::kDot + "(l + w)";
        case kRegularPolygonShape:
            return "In a regular polygon: p = n" + out::kDot + "s";
        default:
            return "In a triangle: p = s1 + s2 + s3";
    }
}

std::string SolvedLine(const PerimeterProblem& p) {
    // The explanation rounds where the boxes cut.
    return "Solving we find: " + AskedName(p) + " = " +
           NumStr(std::floor(p.Asked() * 100 + 0.5) / 100);
}

}  // namespace les::perimeters_of_polygons
