#include "lessons/unit7/area_problem.h"

#include <charconv>
#include <cmath>

#include "output/symbol_codes.h"
#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::areas_of_polygons {
namespace {

const std::string& kHardBlank = out::kHardBlank;

// A measure of one decimal: a whole part of `lowest` to lowest + 2 and a
// tenths digit that is 0 (chance 0.4) or one of 3 to 8.
double DrawMeasure(const RandomSource& random, int lowest) {
    const int digit = int(std::floor(random() * 6 + 3));
    const int tenths = random() > 0.4 ? digit : 0;
    const int whole = Draw(random, 3) + lowest;
    return whole + tenths / 10.0;
}

bool AnyTwoClose(const std::array<double, 6>& v) {
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (std::abs(v[size_t(i)] - v[size_t(j)]) < 0.1) return true;
    return false;
}

// The wrong values, by shape, whatever is asked.
void WrongValues(AreaProblem& p) {
    const double b = p.base, h = p.height, a = p.area;
    auto& v = p.values;
    if (p.shape == kTriangleShape) {
        v[2] = a / 2;
        v[3] = a * 2;
        v[4] = h * h;
        v[5] = a * a;
        return;
    }
    // The rectangle's diagonal or the parallelogram's ce.
    const double side = p.shape == kRectangleShape ? p.diagonal : p.ce;
    v[2] = b * side;
    v[3] = h * side;
    v[4] = 0.5 * a;
    v[5] = 0.5 * side * h;
}

// The number a printed text shows (whatever the locale).
double Val(const std::string& text) {
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

// The diagonal of sides g and o, rounded to two places, without trailing
// zeros: 7.21, 7.2, 10.
std::string DiagonalText(double g, double o) {
    return NumStr(RoundTo2Places(std::sqrt(g * g + o * o)));
}

// "name = value" that no line break separates.
std::string Equals(const std::string& name, const std::string& value) {
    return name + kHardBlank + "=" + kHardBlank + value;
}

TextLine Wrapped(std::string text) {
    return {TextLine::kWrapped, std::move(text)};
}

const TextLine kEmptyRow{};

std::vector<TextLine> RectangleGivens(const AreaProblem& p) {
    const std::string F3 = FormatDimension(p.base), F4 = FormatDimension(p.height),
                      F5 = FormatDimension(p.area);
    if (p.asked == kArea) {
        const std::string ac = DiagonalText(Val(F3), Val(F4));
        return {Wrapped(Equals(out::kBarA + out::kBarB, F3) + ", " +
                        Equals(out::kBarB + out::kBarC, F4) + ", " +
                        Equals(out::kBarA + out::kBarC, ac) + "."),
                kEmptyRow, Wrapped("What is the area of " + out::kSquare + "abcd?")};
    }
    // The side given is the one not asked; the other comes from the area as
    // printed, so that the diagonal is that of the printed sides.
    const bool baseAsked = p.asked == kBase;
    const std::string given = baseAsked ? F4 : F3;
    const double g = Val(given);
    const double o = Val(F5) / g;
    return {Wrapped("Area " + out::kSquare + "abcd =" + kHardBlank + F5 + ", " +
                    Equals(baseAsked ? "bc" : "ab", given) + ", " +
                    Equals("ac", DiagonalText(g, o)) + ".  "),
            kEmptyRow,
            Wrapped(std::string("What is the length of ") + (baseAsked ? "ab" : "bc") + "?")};
}

std::vector<TextLine> ParallelogramGivens(const AreaProblem& p) {
    const std::string F3 = FormatDimension(p.base), F4 = FormatDimension(p.height),
                      F5 = FormatDimension(p.area), F8 = FormatDimension(p.ce);
    const std::string ce = Equals(", ce", F8) + ".";
    TextLine measures, question;
    switch (p.asked) {
        case kArea:
            measures = Wrapped("be = " + F4 + Equals(", cd", F3) + ce);
            question = Wrapped("Find the area of the parallelogram.");
            break;
        case kBase:
            measures =
                Wrapped("Area " + out::kParallelogram + "abcd = " + F5 + Equals(", be", F4) + ce);
            question = Wrapped("Find the length of the base.");
            break;
        default:
            measures =
                Wrapped("Area " + out::kParallelogram + "abcd = " + F5 + Equals(", cd", F3) + ce);
            question = Wrapped("Find the length of the altitude.");
            break;
    }
    return {Wrapped(out::kParallelogram + "abcd, base " + out::kBarC + out::kBarD + ", altitude " +
                    out::kBarB + out::kBarE + ","),
            measures, kEmptyRow, question};
}

std::vector<TextLine> TriangleGivens(const AreaProblem& p) {
    // Two of the area, ab and cd: all but the one asked.
    std::string given;
    if (p.asked != kArea)
        given += "area " + out::kTriangle + "abc = " + FormatDimension(p.area) + ", ";
    if (p.asked != kBase) {
        given += Equals("ab", FormatDimension(p.base));
        if (p.asked != kHeight) given += ", ";
    }
    if (p.asked != kHeight) given += Equals("cd", FormatDimension(p.height));
    const char* asked = p.asked == kBase ? "base." : p.asked == kHeight ? "altitude." : "area.";
    return {Wrapped(out::kTriangle + "abc, base " + out::kBarA + out::kBarB + ", altitude " +
                    out::kBarC + out::kBarD + ","),
            Wrapped(given + "."),
            kEmptyRow,
            {TextLine::kPrinted, std::string("Find the ") + asked}};
}

}  // namespace

double AreaProblem::Asked() const {
    switch (asked) {
        case kBase:
            return base;
        case kHeight:
            return height;
        case kArea:
            return area;
        default:
            plat::EndProgram();
    }
}

std::string FormatDimension(double x) {
    const std::string s = NumStr(x + 0.0001);
    const size_t point = s.find('.');
    // Only a value of twelve digits and more has no decimals left to show.
    if (point == std::string::npos) return s + ".00";
    return s.substr(0, point + 3);
}

AreaProblem MakeAreaProblem(const RandomSource& random) {
    AreaProblem p;
    p.shape = Draw(random, 3) + 1;
    p.asked = Draw(random, 3) + 1;
    p.base = DrawMeasure(random, 6);
    p.height = DrawMeasure(random, 4);
    p.area = p.base * p.height;
    if (p.shape == kTriangleShape) p.area = p.base * p.height / 2;
    if (p.shape == kParallelogramShape) p.ceDraw = int(std::floor(random() * 15 + 15));

    // What the figure's givens show besides the base, the height and the area.
    if (p.shape == kRectangleShape)
        p.diagonal = std::floor(std::sqrt(p.base * p.base + p.height * p.height) * 10) / 10;
    if (p.shape == kParallelogramShape)
        p.ce = std::floor(std::sqrt(double(p.ceDraw) * p.ceDraw + p.height * p.height)) / 10;

    p.values[1] = p.Asked();
    p.correctChoice = 1;
    WrongValues(p);
    // Values closer than 0.1 could print alike: all four wrong ones are drawn
    // again from what they were, and the five are looked at anew.
    while (AnyTwoClose(p.values))
        for (int k = 2; k <= 5; ++k)
            p.values[size_t(k)] = 5 + std::floor(2 * random() * p.values[size_t(k)]);
    for (int k = 1; k <= 5; ++k) p.choices[size_t(k)] = FormatDimension(p.values[size_t(k)]);
    // The right text then stands where no box shows it: "None of the above"
    // is the answer.
    if (random() < 0.2) {
        p.correctChoice = 5;
        p.choices[1] = p.choices[5];
    }
    return p;
}

std::vector<TextLine> GivenLines(const AreaProblem& p) {
    switch (p.shape) {
        case kRectangleShape:
            return RectangleGivens(p);
        case kParallelogramShape:
            return ParallelogramGivens(p);
        case kTriangleShape:
            return TriangleGivens(p);
        default:
            plat::EndProgram();
    }
}

std::vector<std::string> ExplanationLines(const AreaProblem& p) {
    const std::string F3 = FormatDimension(p.base), F4 = FormatDimension(p.height),
                      F5 = FormatDimension(p.area);
    const int u = p.asked;
    // The side asked and the side it is divided by; the quotient is F(2 + u).
    const std::string divisor = u == kBase ? F4 : F3;
    const std::string quotient = u == kBase ? F3 : F4;
    const std::string product =
        F3 + " " + out::kMultiplication + " " + F4 + kHardBlank + "=" + kHardBlank + F5 + ".";
    // SideWord(u) and SideWord(3 - u): what is divided by, and what is found.
    const std::string by = u == kBase ? "height" : "base";
    const std::string found = u == kBase ? "base" : "height";
    switch (p.shape) {
        case kTriangleShape: {
            const std::string first = "A " + out::kTriangle + "'s area is " + out::kOneHalf +
                                      "(height" + out::kDot + "base).";
            if (u == kArea)
                return {first, "",
                        out::kOneHalf + out::kDot + "(" + F3 + out::kMultiplication + F4 +
                            ") = " + F5 + "."};
            return {first, "", "The " + found + " equals 2" + out::kDot + "(area / " + by + ").",
                    "", "2" + out::kDot + "(" + F5 + "/" + divisor + ") = " + quotient + "."};
        }
        case kRectangleShape: {
            const std::string first =
                "To find a rectangle's area, multiply the length and the width.";
            if (u == kArea) return {first, "", product};
            const std::string side = u == kBase ? "length" : "width";
            const std::string other = u == kBase ? "width" : "length";
            return {first, "",
                    "To find " + side + ", we divide area by " + other + ".  " + F5 + "/" +
                        divisor + kHardBlank + "=" + kHardBlank + quotient + "."};
        }
        case kParallelogramShape: {
            const std::string first =
                "A " + out::kParallelogram + "'s area equals base times height.";
            if (u == kArea) return {first, "", product};
            return {first, "",
                    "To find the " + found + " we need to divide the area by the " + by + ".", "",
                    F5 + "/" + divisor + kHardBlank + "=" + kHardBlank + quotient + "."};
        }
        default:
            plat::EndProgram();
    }
}

}  // namespace les::areas_of_polygons
