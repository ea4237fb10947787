/*
 * Builds a random Rays and Angles problem and recomputes, from the same sides, what its
 * explanation shows. MakeAngleProblem draws the type, and MakeFromSides draws two rays r1 < r2, a
 * name style and the question text. It then hands the AngleProblem to ChoicesForPoints or
 * ChoicesForOtherName, which fill boxes 1 to 4 and set correctChoice, redrawing until the answer
 * is unambiguous. IsRightPoint, GroupsToClear, PointsInRegion, PointsAnswerLine and OtherNamesOf
 * depend only on the type, r1, r2 and the names. Because of that, the explanation agrees with the
 * choices built from the same draws.
 */
#include "lessons/unit1/rays_and_angles_problem.h"

#include <cstdlib>

#include "output/symbol_codes.h"

namespace les::rays_and_angles {

using out::kAngle;

namespace {

// Turns one draw into 1 to count: with a draw in [0, 1) and count 8, 0.99 gives int(7.92) + 1 = 8
// and 0.0 gives 1.
int Draw(const RandomSource& random, int count) {
    return int(random() * count) + 1;
}

// Character i (from 1) of s, as a one-character text.
std::string Mid1(const std::string& s, int i) {
    return s.substr(size_t(i - 1), 1);
}

// The vertex K sits between the two ray letters in the argument order, so (1, 3) gives kAngle +
// "JKM" and (3, 1) gives kAngle + "MKJ".
std::string LetterName(int a, int b) {
    return kAngle + RayLetter(a) + "K" + RayLetter(b);
}

// Boxes 1 to 3 get distinct letters, which may include K or a ray letter, and box 4 gets "All of
// the above". Three right points make box 4 correct, one makes its own box correct, and none makes
// box 5 correct.
void ChoicesForPoints(const RandomSource& random, AngleProblem& p) {
    for (;;) {
        do {
            for (int c = 1; c <= 3; ++c) p.choices[size_t(c)] = Mid1("KJLMOABC", Draw(random, 8));
        } while (p.choices[1] == p.choices[2] || p.choices[1] == p.choices[3] ||
                 p.choices[2] == p.choices[3]);
        int right = 0;
        int last = 0;
        for (int c = 1; c <= 3; ++c) {
            if (IsRightPoint(p.type, p.r1, p.r2, p.choices[size_t(c)][0])) {
                ++right;
                last = c;
            }
        }
        // Exactly two right points would make the choices ambiguous.
        if (right == 2) continue;
        p.correctChoice = right == 3 ? 4 : right == 1 ? last : 5;
        break;
    }
    p.choices[4] = "All of the above";
    // Kept in order so that "All of the above" stays in box 4.
    p.shuffled = false;
}

// Box 1 gets a numbered name whose number differs from p.number, boxes 2 and 3 get letter names,
// and box 4 gets a distractor. The whole set is redrawn until at most one box names the angle.
void ChoicesForOtherName(const RandomSource& random, AngleProblem& p) {
    const std::string letters = std::string(1, RayLetter(p.r1)) + "K" + RayLetter(p.r2);
    for (;;) {
        int x = 0;
        do {
            x = Draw(random, 3);
        } while (x == p.number);
        p.choices[1] = kAngle + std::to_string(x);

        for (;;) {
            for (int c = 2; c <= 3; ++c) {
                int a = 0, b = 0;
                do {
                    a = Draw(random, 4);
                    b = Draw(random, 4);
                } while (a == b);
                p.choices[size_t(c)] = LetterName(a, b);
            }
            const std::string& c2 = p.choices[2];
            const std::string& c3 = p.choices[3];
            // kAngle is one character (OtherNamesOf treats a two-character name as a numbered
            // one), so positions 1 and 3 are the ray letters. JKM and MKJ name one angle and are
            // redrawn.
            const bool reversed = c3[1] == c2[3] && c3[3] == c2[1];
            if (c3 != c2 && !reversed) break;
        }

        // A distractor that never has K in the middle.
        if (int(random() * 2) == 0) {
            int a = 0, b = 0;
            do {
                a = Draw(random, 4);
                b = Draw(random, 4);
            } while (a == b);
            const std::string s = Mid1("JLMN", a) + Mid1("JLMO", b);
            p.choices[4] = int(random() * 2) == 0 ? kAngle + "K" + s : kAngle + s + "K";
        } else {
            p.choices[4] = kAngle + "K";
        }

        // A box equal to the name shown in the question would give the answer away, so every box
        // is redrawn.
        if (p.choices[1] == p.name || p.choices[2] == p.name || p.choices[3] == p.name) continue;

        // When the angle is named by number, only the forward or reverse letter name is right. Box
        // 1 never is, since its number was drawn different from p.number.
        if (p.nameStyle == 2) {
            const std::string forward = kAngle + letters;
            auto right = [&](const std::string& c) { return c == forward || c == p.reverseName; };
            p.correctChoice = right(p.choices[2]) ? 2 : right(p.choices[3]) ? 3 : 5;
            break;
        }
        int n = 0;
        // For neighbouring rays the number equals r1: rays 2 and 3 give (2 + 3 - 1) / 2 = 2. So
        // this puts a right answer in box 1.
        if (random() < 0.6 && p.r2 - p.r1 == 1) {
            p.choices[1] = kAngle + std::to_string(p.r1);
            p.correctChoice = 1;
            n = 1;
        }
        for (int c = 2; c <= 3; ++c) {
            if (p.choices[size_t(c)] == p.reverseName) {
                p.correctChoice = c;
                ++n;
            }
        }
        if (n == 0) p.correctChoice = 5;
        // A numbered box 1 together with the reverse name in box 2 or 3 would give two right
        // boxes, so the loop draws again.
        if (n < 2) break;
    }
    p.shuffled = true;
}

AngleProblem MakeFromSides(const RandomSource& random, int type) {
    AngleProblem p;
    p.type = type;
    do {
        p.r1 = Draw(random, 4);
        p.r2 = Draw(random, 4);
    } while (p.r1 == p.r2 || std::abs(p.r1 - p.r2) == 3);
    // Symmetric in r1 and r2, so it may run before the swap. Rays 3 and 2 give (3 + 2 - 1) / 2 =
    // 2, and rays 1 and 3 give 0.
    p.number = std::abs(p.r1 - p.r2) == 1 ? (p.r1 + p.r2 - 1) / 2 : 0;
    p.nameStyle = Draw(random, 2);
    // Only an angle between neighbouring rays has a number to be named by.
    if (p.number == 0) p.nameStyle = 1;
    if (p.r2 < p.r1) std::swap(p.r1, p.r2);
    p.name = p.nameStyle == 2 ? kAngle + std::to_string(p.number) : LetterName(p.r1, p.r2);
    p.reverseName = LetterName(p.r2, p.r1);

    if (p.type == kOtherName) {
        p.question = "What is another name for";
        ChoicesForOtherName(random, p);
    } else {
        // Type 1 takes "in" and type 2 takes "ex", giving "interior" or "exterior".
        p.question = "Which of the following points are within the " +
                     std::string("inex").substr(size_t(2 * p.type - 2), 2) + "terior of";
        ChoicesForPoints(random, p);
    }
    p.question += " angle " + p.name + "?";

    // Fewer "None of the above" answers for another name: usually one box
    // becomes the reverse name.
    const double cut = random();
    if (p.type == kOtherName && p.correctChoice == 5 && cut < 0.7) {
        p.correctChoice = Draw(random, 4);
        p.choices[size_t(p.correctChoice)] = p.reverseName;
    }
    return p;
}

}  // namespace

// Valid for i from 1 to 4 only.
char RayLetter(int i) {
    return "JLMO"[i - 1];
}

AngleProblem MakeAngleProblem(const RandomSource& random) {
    // Draws 3 and 4 both give kOtherName, so it comes up twice as often as either points type.
    int type = Draw(random, 4);
    if (type == 4) type = kOtherName;
    return MakeFromSides(random, type);
}

AngleProblem MakeAngleProblem(const RandomSource& random, int presetType) {
    return MakeFromSides(random, presetType);
}

// Interior of rays 1 and 3: m = 2, "ABC" gives A and B, and "ML" at position 2 gives L. Any letter
// outside the lists, K included, gives false.
bool IsRightPoint(int type, int r1, int r2, char letter) {
    const std::string c(1, letter);
    if (type == kInteriorPoints) {
        const int m = r2 - r1;
        for (int j = 1; j <= m; ++j)
            if (c == Mid1("ABC", r1 + j - 1)) return true;
        for (int j = 1; j <= m - 1; ++j)
            if (c == Mid1("ML", j + 4 - r2)) return true;
        return false;
    }
    // Exterior of rays 2 and 3: m = 2 and positions 3 and 4 are checked, giving A and C from the
    // first string and J and O from the second.
    const int m = 3 - (r2 - r1);
    for (int j = 1; j <= m; ++j) {
        if (c == Mid1("CBACAB", 2 * r1 - 2 + j)) return true;
        if (c == Mid1("OMJOJL", 2 * r1 - 2 + j)) return true;
    }
    return false;
}

// Rays 1 and 3 give "CO" for the interior and "ABL" for the exterior. In each case the letters are
// the points of the other region, as IsRightPoint finds them.
std::string GroupsToClear(int type, int r1, int r2) {
    std::string groups;
    if (type == kInteriorPoints) {
        if (r1 != 1) groups += "AJ";
        if (std::abs(r1 + r2 - 5) == 2) groups += "B";
        if (r2 != 4) groups += "CO";
        if (r1 + r2 == 7) groups += "L";
        if (r1 + r2 == 3) groups += "M";
    } else {
        if (r1 == 1) groups += "A";
        if (std::abs(r1 + r2 - 5) < 2) groups += "B";
        if (r2 == 4) groups += "C";
        if (r1 + r2 == 4) groups += "L";
        if (r1 + r2 == 6) groups += "M";
    }
    return groups;
}

// Rays 1 and 3 give 3 interior points (A, B, L) and 2 exterior points (O, C).
int PointsInRegion(int type, int r1, int r2) {
    return type == kInteriorPoints ? 2 * (r2 - r1) - 1 : 6 - 2 * (r2 - r1);
}

// Rays 1 and 3 give "The points are A, L, and B." and "The points are O and C.". Rays 2 and 3 give
// "The point is B." and "The points are J, A, O, and C.".
std::string PointsAnswerLine(int type, int r1, int r2) {
    const int n = PointsInRegion(type, r1, r2);
    std::string line;
    if (type == kInteriorPoints) {
        line = "The ";
        line += n == 1 ? "point " : "points ";
        line += n == 1 ? "is " : "are ";
        // k is r2 - r1, the number of "ABC" letters. One "ML" letter goes between each pair of
        // them.
        const int k = (n + 1) / 2;
        for (int j = 1; j <= k; ++j) {
            line += Mid1("ABC", r1 + j - 1);
            if (j != k) line += ", ";
            if (j < k) line += Mid1("ML", j + 4 - r2) + ", ";
            if (j + 1 == k) line += "and ";
        }
    } else {
        line = "The points are ";
        // k is 3 - (r2 - r1), one or two pairs of a letter from each string.
        const int k = n / 2;
        for (int j = 1; j <= k; ++j) {
            line += Mid1("OMJOJL", 2 * r1 - 2 + j);
            if (k == 2) line += ",";
            if (j == k) line += " and";
            line += " " + Mid1("CBACAB", 2 * r1 - 2 + j);
            if (j != k) line += ", ";
        }
    }
    return line + ".";
}

// Neighbouring rays have two other names: the number (equal to r1) when the shown name is a letter
// name, or the forward letter name when the shown name is a number, and also the reverse name.
// Other pairs have only the reverse name.
OtherNames OtherNamesOf(const AngleProblem& p) {
    OtherNames names;
    names.count = std::abs(p.r1 - p.r2) == 1 ? 2 : 1;
    if (names.count == 2) {
        names.name1 = p.name.size() == 2 ? LetterName(p.r1, p.r2) : kAngle + std::to_string(p.r1);
    }
    names.name2 = p.reverseName;
    return names;
}

}  // namespace les::rays_and_angles
