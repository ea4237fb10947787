/*
 * Generates a random 45-45-90 or 30-60-90 right-triangle problem with five answer choices, and
 * builds the texts of its worked explanation. MakeSpecialTriangleProblem calls MakeTriangle and
 * then MakeChoices, and repeats both until no choice text contains "=0". MakeChoices also redraws
 * its choices until no wrong choice matches the true values in all three parts. Every number comes
 * from the one RandomSource in a fixed order, so the same stream rebuilds the same problem. The
 * text functions only read the finished SpecialTriangleProblem.
 */
#include "lessons/unit5/fixed_angle_triangle_problem.h"

#include <cmath>

#include "lessons/unit5/radical_string.h"
#include "output/legacy_plot.h"
#include "output/symbol_codes.h"
#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::fixed_angle_right_triangles {
namespace {

using out::kAngle;
using out::kDegree;
using out::kOneHalf;
using out::kSquareRoot;

// A single character from '0' + j, so j must be 0 to 9; it is called with an angle number, 1 or 2.
std::string AngleDigit(int j) {
    return std::string(1, char('0' + j));
}

// The leg opposite the 30-degree angle: b when angle 1 (opposite b) is 30.
int LegOpposite30(const SpecialTriangleProblem& p) {
    return p.angle[1] == 30 ? 2 : 1;
}

// Legs are numbered 1 and 2, so 3 minus one leg gives the other: if b (2) is opposite 30, this
// returns a (1).
int LegOpposite60(const SpecialTriangleProblem& p) {
    return 3 - LegOpposite30(p);
}

// The measure, 30 or 60, of the angle opposite leg `leg` (1 a, 2 b).
int AngleOpposite(const SpecialTriangleProblem& p, int leg) {
    // Leg a (1) reads angle[2] and leg b (2) reads angle[1], since each angle sits opposite the
    // other leg.
    return int(p.angle[size_t(leg == 1 ? 2 : 1)]);
}

// How the explanation finds a missing side of a 30-60-90 triangle.
std::string Formula(const SpecialTriangleProblem& p, int missing) {
    const int given = p.givenSide;
    // Given the hypotenuse, the short leg is ½c and the long leg is ½c√3.
    if (given == 3) {
        std::string f = kOneHalf + "c";
        if (missing == LegOpposite60(p)) f += kSquareRoot + "3";
        return f;
    }
    // Given a leg, the missing leg is the given one divided by √3 if the missing leg is the short
    // one, and multiplied by √3 otherwise: with b = 10 opposite 60, a is written "b/√3".
    if (missing != 3) {
        if (missing == LegOpposite30(p)) return SideLetter(given) + "/" + kSquareRoot + "3";
        return SideLetter(given) + kSquareRoot + "3";
    }
    // The missing hypotenuse is written as twice a leg.
    if (given == 1) return "2" + SideLetter(LegOpposite30(p));
    return "2" + SideLetter(LegOpposite60(p)) + "/" + kSquareRoot + "3";
}

}  // namespace

SpecialTriangleProblem MakeTriangle(const RandomSource& random) {
    SpecialTriangleProblem p;
    // kind 0, 1 or 2 gives angle 1 of 30, 45 or 60, and angle 2 takes the rest of 90.
    const int kind = Draw(random, 3);
    plat::Check(kind >= 0 && kind <= 2);
    p.angle[1] = float(kind * 15 + 30);
    p.angle[2] = 90 - p.angle[1];
    // The lessons' pi (3.14159265359), so tan 45 degrees is not exactly 1:
    // the lengths carry the small errors the students' answers are held to.
    const double t = gPi * p.angle[1] / 180;
    double a = 0, b = 0, c = 0;
    // Angle 1 faces b, so tan t = b/a. For 45 or 60, a is the drawn whole number: with 60 and a =
    // 10, b ≈ 17.32 and c ≈ 20.
    if (p.angle[1] != 30) {
        a = Draw(random, 50) + 2;
        b = a * std::tan(t);
        c = a / std::cos(t);
    } else {
        b = Draw(random, 50) + 2;
        a = b / std::tan(t);
        c = b / std::sin(t);
    }
    // Index 0 stays unused so that sides are read by their numbers 1 to 3.
    p.side = {0, a, b, c};
    p.givenSide = Draw(random, 3) + 1;
    p.givenAngle = Draw(random, 2) + 1;
    plat::Check(p.givenSide >= 1 && p.givenSide <= 3 && p.givenAngle >= 1 && p.givenAngle <= 2);
    p.givenSideText = RadicalString(p.side[size_t(p.givenSide)]);
    p.givenAngleText = NumStr(p.angle[size_t(p.givenAngle)]) + kDegree;
    return p;
}

void MakeChoices(const RandomSource& random, SpecialTriangleProblem& p) {
    const int other = OtherAngle(p);
    // Each pass rebuilds all five choices; it repeats while some wrong choice matches on both
    // missing sides and the angle.
    for (bool again = true; again;) {
        ++p.choiceAttempts;
        std::array<int, 6> matches{};
        std::array<std::string, 6> choices{};
        for (int k = 1; k <= 5; ++k) {
            for (int j = 1; j <= 3; ++j) {
                if (j == p.givenSide) continue;
                const double length = p.side[size_t(j)];
                const float r1 = float(random());
                const int m = Draw(random, 3) + 1;
                // A wrong length: with length 20, r1 = 0.5 and m = 2, this gives floor(15) · √2.
                double v = std::floor((length + 10) * double(r1)) * std::sqrt(double(m));
                const int q = Draw(random, 4);
                // Choice 1 always holds the true length; any other choice takes it when q is 0.
                if (k == 1 || q == 0) v = length;
                // Compared as the student reads them: a drawn length that
                // prints like the true one is a match, whatever its last digits.
                const std::string text = RadicalString(v);
                if (k != 1 && text == RadicalString(length)) ++matches[size_t(k)];
                choices[size_t(k)] += SideLetter(j) + "=" + text + ", ";
            }
        }
        const float measure = p.angle[size_t(other)];
        for (int k = 1; k <= 5; ++k) {
            // The drawn angle is 30, 45 or 60, and 30 or 60 can equal the true angle by chance.
            float v = float(Draw(random, 3) * 15 + 30);
            const int q = Draw(random, 4);
            if (k == 1 || q == 0) v = measure;
            if (k != 1 && v == measure) ++matches[size_t(k)];
            choices[size_t(k)] += kAngle + AngleDigit(other) + "=" + NumStr(v) + kDegree;
        }
        p.choices = choices;
        again = false;
        // A count of 3 means both sides and the angle printed like the true ones.
        for (int k = 1; k <= 5; ++k) again = again || matches[size_t(k)] == 3;
    }
    p.correctChoice = 1;
    // When this draw is 0, choice 5 becomes the correct one and choice 1 is overwritten with
    // choice 5's text, so the true values no longer appear among the texts.
    if (Draw(random, 5) == 0) {
        p.correctChoice = 5;
        p.choices[1] = p.choices[5];
    }
}

SpecialTriangleProblem MakeSpecialTriangleProblem(const RandomSource& random) {
    // The loop has no limit; it ends only when a drawn problem has no choice containing "=0".
    for (int attempt = 1;; ++attempt) {
        SpecialTriangleProblem p = MakeTriangle(random);
        MakeChoices(random, p);
        p.problemAttempts = attempt;
        bool zeroLength = false;
        for (int k = 1; k <= 5; ++k)
            zeroLength = zeroLength || p.choices[size_t(k)].find("=0") != std::string::npos;
        if (!zeroLength) return p;
    }
}

std::string SideLetter(int side) {
    // Only 1 to 3 pass the check, giving 'a' to 'c'.
    plat::Check(side >= 1 && side <= 3);
    return std::string(1, char('a' + side - 1));
}

int OtherAngle(const SpecialTriangleProblem& p) {
    return p.givenAngle == 1 ? 2 : 1;
}

bool IsIsosceles(const SpecialTriangleProblem& p) {
    // Angle 1 at 45 forces angle 2 to 45 as well.
    return p.angle[1] == 45;
}

std::string IntroText(const SpecialTriangleProblem& p) {
    const std::string opposite =
        p.givenAngle == 1 ? kAngle + "2" : "the " + p.givenAngleText + " angle";
    return "In the diagram we will refer to the leg opposite " + opposite +
           " as leg ~a~.  The other leg will be referred to as leg ~b~, and the hypotenuse will "
           "be called ~c~.";
}

std::string GivenText(const SpecialTriangleProblem& p) {
    // Indexed by givenSide from 1 to 3; each entry names the two sides that are not given.
    static const char* const kSought[] = {"", "~b~ and ~c~.", "~a~ and ~c~.", "~a~ and ~b~."};
    return "From the diagram we see that one of the angles is " + p.givenAngleText +
           " and the length of ~" + SideLetter(p.givenSide) + "~ is " + p.givenSideText +
           ".  We want to find " + kAngle + AngleDigit(OtherAngle(p)) + " and the lengths of " +
           kSought[p.givenSide];
}

std::string OtherAngleText(const SpecialTriangleProblem& p) {
    const int other = OtherAngle(p);
    const std::string kind = IsIsosceles(p) ? "45-45-90" : "30-60-90";
    return "Since the angles of a triangle add up to 180" + kDegree + ", " + kAngle +
           NumStr(other) + " must measure " + NumStr(p.angle[size_t(other)]) + kDegree +
           ".  And we can see that we have a \\r" + kind + " right triangle\\z.";
}

std::string GivenSideKindText(const SpecialTriangleProblem& p) {
    std::string given = "length of the hypotenuse.";
    if (p.givenSide != 3) {
        // AngleOpposite gives 30 or 60 here, because the given side is a leg.
        const std::string n = AngleOpposite(p, p.givenSide) == 60 ? "60" : "30";
        given = "length of the side opposite the " + n + kDegree + " angle.";
    }
    return "In this right triangle we are given the " + given + "  Let's find the other sides.";
}

std::string OtherSidesText(const SpecialTriangleProblem& p) {
    auto length = [&](int side) { return RadicalString(p.side[size_t(side)]); };
    // In a 45-45-90 triangle the legs are equal, so each case finds the other leg first and then,
    // if it is still missing, the hypotenuse.
    if (IsIsosceles(p)) {
        const std::string hypotenuseFromLeg = "  The hypotenuse equals the leg times " +
                                              kSquareRoot + "2, and therefore equals " + length(3) +
                                              ".";
        std::string steps;
        switch (p.givenSide) {
            case 1:
                steps = "  Leg b is equal to leg a, and therefore equals " + length(2) + "." +
                        hypotenuseFromLeg;
                break;
            case 2:
                steps = "  Leg a is equal to leg b, and therefore equals " + length(1) + "." +
                        hypotenuseFromLeg;
                break;
            default:
                steps = "  Leg a equals the hypotenuse divided by " + kSquareRoot +
                        "2, and therefore equals " + length(1) + "." +
                        "  Leg b is equal to leg a, and therefore equals " + length(2) + ".";
        }
        return "Since we are given the length of " +
               std::string(p.givenSide == 3 ? "the hypotenuse," : "one of the legs,") +
               " we can use the formula \\rh=" + kSquareRoot + "2s\\z." +
               "  In a 45-45-90 Triangle:" + steps;
    }
    std::string text = "In a 30-60-90 triangle:";
    // Each missing side gets one sentence, with Formula's expression and its RadicalString value.
    for (int side = 1; side <= 3; ++side) {
        if (side == p.givenSide) continue;
        if (side == 3)
            text += "  Side c, the hypotenuse";
        else
            text += "  Side " + SideLetter(side) + ", opposite the " +
                    NumStr(AngleOpposite(p, side)) + kDegree + " angle";
        text +=
            ", is equal to " + Formula(p, side) + ", and therefore equals " + length(side) + ".";
    }
    return text;
}

}  // namespace les::fixed_angle_right_triangles
