/*
 * Builds randomized multiple-choice review problems about quadrilaterals. One kind asks which
 * listed facts hold for a named figure; the other asks which figure a set of given facts proves.
 * FillQuadFacts lays out one indexed table of fact letters, parallelogram criteria, fact
 * statements and figure names, and Statement and FigureName read it at fixed offsets.
 * MakeReviewProblem draws the kind and figure, then fills a ReviewProblem through TrueFacts or
 * FigureNames, which take from the RandomSource and FactShuffle in a fixed order. Reason and
 * ListedFactHolds explain a true-facts problem's listed facts from its correctChoice, and
 * FigureNameSentences writes the proof for a figure-name problem.
 */
#include "lessons/unit4/quad_facts.h"

#include <cctype>
#include <utility>

#include "output/symbol_codes.h"
#include "platform/fatal.h"

namespace les::review_problems {
namespace {

using out::kAngle;
using out::kBarA;
using out::kBarB;
using out::kBarC;
using out::kBarD;
using out::kBarE;
using out::kTriangle;

const std::string& kCong = out::kCongruent;
const std::string& kPar = out::kParallel;

constexpr int kFirstStatement = 22;  // fact A; fact p (A = 1) at 21 + p
constexpr int kFirstName = 35;       // figure 1; figure f at 34 + f

// A letter of a fact list, by its place from 1 as ShuffleOrder gives it.
char LetterAt(const std::string& letters, int place) {
    // Places count from 1, so place 1 reads letters[0], and a place past the string's end fails
    // the check.
    plat::Check(place >= 1 && place <= int(letters.size()));
    return letters[size_t(place - 1)];
}

std::string Sides(const std::string& x, const std::string& sign, const std::string& y) {
    return x + " " + sign + " " + y;
}

// A statement inside a wrapped sentence: its blanks become cells that the
// word wrap never breaks at, so that it stays on one line.
std::string Unbroken(const std::string& statement) {
    std::string s = statement;
    // Each blank is replaced by the first character of kHardBlank.
    for (char& ch : s)
        if (ch == ' ') ch = out::kHardBlank[0];
    return s;
}

std::string Capitalized(std::string s) {
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// "rhombuses." and "parallelograms.": the plural that ends a reason line.
std::string Plural(const std::string& name) {
    // For example, "isosceles trapezoid" gives "isosceles trapezoids.".
    return name + (name == "rhombus" ? "es." : "s.");
}

void TrueFacts(ReviewProblem& p, const QuadFacts& facts, const RandomSource& random,
               const FactShuffle& shuffle) {
    const int f = p.figure;
    // Figure f's true letters sit at entry 2f-1 and its false ones at 2f, so f = 3 reads entries 5
    // and 6.
    p.trueLetters = facts[size_t(2 * f - 1)];
    p.falseLetters = facts[size_t(2 * f)];
    // The isosceles trapezoid's bases are ab and cd, or ad and bc.
    const double u = random();
    if (f == kIsoscelesTrapezoid && u < 0.5) {
        p.trueLetters = facts[13];
        p.falseLetters = facts[14];
    }
    // trueCount is drawn for every figure and then fixed for the trapezoid (1), the rectangle (3)
    // and the square (4). The isosceles trapezoid draws again over the count of its true letters,
    // which is 3 for "ADK".
    p.trueCount = Draw(random, 3) + 1;
    if (f == kTrapezoid) p.trueCount = 1;
    if (f == kIsoscelesTrapezoid) p.trueCount = Draw(random, int(p.trueLetters.size())) + 1;
    if (f == kRectangle) p.trueCount = 3;
    if (f == kSquare) p.trueCount = 4;
    // Four facts are always picked. The square's falseCount of 0 matches its empty false list, and
    // the rectangle's 1 uses its single false letter J.
    p.falseCount = 4 - p.trueCount;

    // order[1..k] are places from 1 in the letter string, so picked[1..trueCount] hold true facts
    // and the rest hold false ones.
    Order order = shuffle(int(p.trueLetters.size()), p.trueCount);
    for (int j = 1; j <= p.trueCount; ++j)
        p.picked[size_t(j)] = {LetterAt(p.trueLetters, order[size_t(j)]), true};
    if (p.falseCount > 0) {
        order = shuffle(int(p.falseLetters.size()), p.falseCount);
        for (int j = 1; j <= p.falseCount; ++j)
            p.picked[size_t(p.trueCount + j)] = {LetterAt(p.falseLetters, order[size_t(j)]), false};
    }

    // Three positions are listed; which picked facts stand there decides
    // the answer.
    p.listed[4] = 0;
    const double u1 = random();
    // u2 is drawn only when trueCount is at least 2; otherwise no draw is taken.
    const double u2 = p.trueCount >= 2 ? random() : 1;
    struct Listing {
        int correct;
        std::array<int, 3> facts;
    };
    Listing listing{};
    // With one true fact, choice 5 lists picked facts 4, 2 and 3, which are all false. With two
    // true facts, choice 3 lists picked fact 3 (false) first, then the two true ones. Three or
    // four true facts list the first three, all true.
    if (p.trueCount == 1 && u1 < 0.4)
        listing = {5, {4, 2, 3}};
    else if (p.trueCount == 1)
        listing = {1, {1, 2, 3}};
    else if (p.trueCount == 2 && u2 < 0.5)
        listing = {2, {1, 2, 3}};
    else if (p.trueCount == 2)
        listing = {3, {3, 2, 1}};
    else
        listing = {4, {1, 2, 3}};
    // The choice number indexes choices below, so correct 5 is "None of them are true.".
    p.correctChoice = listing.correct;
    for (int i = 1; i <= 3; ++i) p.listed[size_t(i)] = listing.facts[size_t(i - 1)];

    p.choices = {"",
                 "Only 1 is true.",
                 "Only 1 and 2 are true.",
                 "Only 2 and 3 are true.",
                 "1, 2, and 3 are all true.",
                 "None of them are true."};
    p.figureName = FigureName(facts, f);
    p.choiceMode = -2;
}

void FigureNames(ReviewProblem& p, const QuadFacts& facts, const RandomSource& random,
                 const FactShuffle& shuffle) {
    const int f = p.figure;
    int count = 0;
    if (f == kTrapezoid) {
        // A trapezoid gives just one parallel pair: fact A for parallelPair 1 or B for 2.
        p.parallelPair = Draw(random, 2) + 1;
        p.trueLetters = p.parallelPair == 1 ? "A" : "B";
        p.picked[1] = {p.trueLetters[0], true};
        count = 1;
    } else {
        // criterion picks one of the seven criteria strings at entries 15 to 21, so 5 gives "E". A
        // rhombus also gets J, the congruent adjacent sides.
        p.criterion = Draw(random, 7) + 1;
        p.trueLetters = facts[size_t(14 + p.criterion)];
        if (f == kRhombus) p.trueLetters += "J";
        if (f == kRectangle || f == kSquare) {
            // Variant 0 gives L alone (all angles 90 degrees), 1 adds K to the criterion, and 2
            // uses F, G and K. FigureNameSentences writes a different proof for each.
            p.rectangleVariant = Draw(random, 3);
            if (p.rectangleVariant == 0) p.trueLetters = "L";
            if (p.rectangleVariant == 1) p.trueLetters += "K";
            if (p.rectangleVariant == 2) p.trueLetters = "FGK";
            if (f == kSquare) p.trueLetters += "J";
        }
        count = int(p.trueLetters.size());
        // shuffle(count, count) yields a full permutation, so each given letter is picked once, in
        // random order.
        const Order order = shuffle(count, count);
        for (int j = 1; j <= count; ++j)
            p.picked[size_t(j)] = {LetterAt(p.trueLetters, order[size_t(j)]), true};
    }
    // Positions past the given facts are cleared; MakeReviewProblem had set listed to 1 through 4.
    for (int i = count + 1; i <= 4; ++i) p.listed[size_t(i)] = 0;

    // Five of the six names, drawn again until the figure's own is among
    // them; it goes to place 1.
    Order names{};
    int at = 0;
    // at stays 0 until a draw of five names contains figure f, so the loop repeats with fresh
    // shuffles.
    while (at == 0) {
        names = shuffle(6, 5);
        for (int i = 1; i <= 5; ++i)
            if (names[size_t(i)] == f) at = i;
    }
    // Moving the figure's name to place 1 is what makes correctChoice 1 right.
    std::swap(names[1], names[size_t(at)]);
    for (int i = 1; i <= 5; ++i)
        p.choices[size_t(i)] = Capitalized(FigureName(facts, names[size_t(i)]));
    p.correctChoice = 1;
    p.choiceMode = 1;
}

}  // namespace

QuadFacts FillQuadFacts() {
    // Each segment is the pair of its endpoint bar symbols, as ab = kBarA + kBarB.
    const std::string ab = kBarA + kBarB, ad = kBarA + kBarD, cd = kBarC + kBarD,
                      bc = kBarB + kBarC, ac = kBarA + kBarC, bd = kBarB + kBarD;
    // Index 0 is empty so that figure f's letter pairs sit at 2f-1 and 2f. Criteria follow at 15
    // to 21, statements at 22 to 34 and names at 35 to 40.
    return {"",
            // what holds and what does not, figure by figure
            "ABCDEFGHI", "JKLM",  // parallelogram
            "ABCDEFGHIKLM", "J",  // rectangle
            "ABCDEFGHIJ", "KLM",  // rhombus
            "ABCDEFGHIJKLM", "",  // square
            "AB", "CDEFGHIJKLM",  // trapezoid: one of A and B is given
            "ADK", "BCEFGHIJL",   // isosceles trapezoid, bases ab and cd
            "BC", "ADEFGHIJKL",   // isosceles trapezoid, bases ad and bc
            // the parallelogram criteria 1 to 7
            "AB", "AC", "BD", "CD", "E", "H", "I",
            // the facts A to M
            Sides(ab, kPar, cd), Sides(ad, kPar, bc), Sides(ab, kCong, cd), Sides(ad, kCong, bc),
            Sides(kBarA + kBarE, kCong, kBarC + kBarE) + ", " +
                Sides(kBarD + kBarE, kCong, kBarB + kBarE),
            Sides(kAngle + "bcd", kCong, kAngle + "bad"),
            Sides(kAngle + "abc", kCong, kAngle + "cda"),
            Sides(kTriangle + "abc", kCong, kTriangle + "cda"),
            Sides(kTriangle + "dab", kCong, kTriangle + "bcd"), Sides(cd, kCong, ad),
            Sides(kAngle + "cda", kCong, kAngle + "bcd"),
            "All angles of abcd are 90" + out::kDegree, Sides(ac, kCong, bd),
            // the figure names
            "parallelogram", "rectangle", "rhombus", "square", "trapezoid", "isosceles trapezoid"};
}

const std::string& Statement(const QuadFacts& facts, char letter) {
    plat::Check(letter >= 'A' && letter <= 'M');
    // For example, 'C' reads facts[24].
    return facts[size_t(kFirstStatement + (letter - 'A'))];
}

const std::string& FigureName(const QuadFacts& facts, int figure) {
    plat::Check(figure >= kParallelogram && figure <= kIsoscelesTrapezoid);
    // The names follow the figure order of the letter pairs, so figure 1 reads facts[35].
    return facts[size_t(kFirstName - 1 + figure)];
}

const PickedFact& ReviewProblem::Listed(int i) const {
    // Both the position and the picked index it names must be 1 to 4, so Listed(4) fails for
    // true-facts problems, whose listed[4] is 0.
    plat::Check(i >= 1 && i <= 4 && listed[size_t(i)] >= 1 && listed[size_t(i)] <= 4);
    return picked[size_t(listed[size_t(i)])];
}

ReviewProblem MakeReviewProblem(const QuadFacts& facts, const RandomSource& random,
                                const FactShuffle& shuffle) {
    ReviewProblem p;
    p.listed = {0, 1, 2, 3, 4};
    // kindDraw up to 5 makes a true-facts problem on figure kindDraw + 1. Above 5 it makes a
    // figure-name problem on figure kindDraw - 5, so 7 gives figure 2.
    p.kindDraw = Draw(random, 11);
    p.trueFacts = p.kindDraw <= 5;
    p.figure = p.trueFacts ? p.kindDraw + 1 : p.kindDraw - 5;
    if (p.trueFacts)
        TrueFacts(p, facts, random, shuffle);
    else
        FigureNames(p, facts, random, shuffle);
    return p;
}

bool ListedFactHolds(const ReviewProblem& p, int i) {
    const int c = p.correctChoice;
    // Choice 4 makes every position hold and 5 none. Choices 1, 2 and 3 hold their own position,
    // with 2 also covering position 1 and 3 also covering position 2, matching "Only 1 and 2" and
    // "Only 2 and 3".
    return c == 4 || c == i || (i == 1 && c == 2) || (i == 2 && c == 3);
}

std::vector<std::string> Reason(const ReviewProblem& p, int i) {
    const std::string& name = p.figureName;
    const char letter = p.Listed(i).letter;
    // A listed fact that fails gives only the one line "all " plus the plural, such as "all
    // rhombuses.".
    if (!ListedFactHolds(p, i)) return {"all " + Plural(name)};
    const bool parallelogramKind =
        p.figure == kRectangle || p.figure == kRhombus || p.figure == kSquare;
    if (parallelogramKind && letter >= 'A' && letter <= 'I')
        return {"parallelograms, and a " + name, "is a type of parallelogram."};
    if (p.figure == kSquare && letter == 'J')
        return {"rhombuses, and a square is a type of", "rhombus."};
    // K, L and M hold for the square because it is a rectangle.
    if (p.figure == kSquare && letter >= 'K')
        return {"rectangles and a square is a type of", "rectangle."};
    // Only the parallel bases hold for every trapezoid; the congruent legs
    // and base angles are the isosceles trapezoid's own.
    if (p.figure == kIsoscelesTrapezoid && letter == LetterAt(p.trueLetters, 1))
        return {"trapezoids, and an isosceles trapezoid", "is a special kind of trapezoid."};
    return {"all " + Plural(name)};
}

std::vector<Sentence> FigureNameSentences(const QuadFacts& facts, const ReviewProblem& p) {
    // Statements inside sentences are made unbroken so that wrapping keeps each on one line. The
    // first part of a Sentence uses statements as they are.
    const auto fact = [&](char letter) { return Unbroken(Statement(facts, letter)); };
    const std::string& kGram = out::kParallelogram;
    const std::string degree = out::kDegree;
    if (p.figure == kTrapezoid)
        return {{"", "Only one pair of sides is parallel (" + fact(LetterAt(p.trueLetters, 1)) +
                         "), so the figure is a trapezoid."}};

    std::vector<Sentence> s;
    const bool rectangular = p.figure == kRectangle || p.figure == kSquare;
    if (rectangular && p.rectangleVariant == 0)
        s.push_back({"", "Since all angles are 90" + degree +
                             ", the figure is a rectangle by the definition of a rectangle."});
    if (rectangular && p.rectangleVariant == 2)
        s.push_back({Statement(facts, 'F') + ", " + Statement(facts, 'G') + ", and",
                     fact('K') +
                         " tell us that all the angles are congruent, so all of them are 90" +
                         degree + " and the figure is a rectangle."});
    // The criterion proof runs for non-rectangular figures and for variant 1, which builds the
    // rectangle on a proven parallelogram.
    if (!rectangular || p.rectangleVariant == 1) {
        const int c = p.criterion;
        // Criteria 6 and 7 are the triangle congruences H and I, which must first yield both
        // parallel pairs before the definition applies.
        if (c == 6 || c == 7)
            s.push_back({"", "Since " + fact(LetterAt(p.trueLetters, 1)) +
                                 ", all alternate interior angles are congruent, so " + fact('A') +
                                 " and " + fact('B') + "."});
        if (c == 1 || c == 6 || c == 7)
            s.push_back({"", "By definition a " + kGram + " has its opposite sides " + kPar +
                                 ", so the figure is a parallelogram."});
        // Criteria 2 and 3 are one pair of opposite sides that is both parallel and congruent: A
        // with C, or B with D.
        if (c == 2 || c == 3)
            s.push_back({"", "The lesson on " + kGram +
                                 "'s showed that a figure with a pair of opposite sides both "
                                 "congruent and parallel is a " +
                                 kGram + "."});
        if (c == 4)
            s.push_back({"",
                         "The lesson on parallelograms showed that a figure with both pairs of "
                         "opposite sides congruent is a " +
                             kGram + "."});
        if (c == 5)
            s.push_back({"",
                         "The lesson on parallelograms showed that a figure whose diagonals "
                         "bisect each other is a parallelogram."});
    }
    if (rectangular && p.rectangleVariant == 1)
        s.push_back({"", "The opposite angles of a parallelogram are congruent, and " + fact('K') +
                             " as well, so all the angles are congruent and the figure is a "
                             "rectangle."});
    // A rhombus or square ends with J, the congruent adjacent sides, joined to the parallelogram's
    // congruent opposite sides.
    if (p.figure == kRhombus || p.figure == kSquare)
        s.push_back({"", "The opposite sides of a parallelogram are congruent, so " + fact('J') +
                             " tells us that all the sides are congruent.  So the figure is a " +
                             FigureName(facts, p.figure) + "."});
    return s;
}

}  // namespace les::review_problems
