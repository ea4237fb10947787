/*
 * Holds the bank of 60 statements about the stored figure, the 40 explanations and a map from each
 * statement to its explanation, and builds one problem from them. MakeStatementProblem picks a
 * truth set, shuffles five of that set's 30 statements into boxes 1 to 5, then overwrites one box
 * with a statement from the other set. Statement, StatementExplanation and ExplanationOf are
 * range-checked lookups by number. The worked explanation reaches an explanation only through
 * ExplanationOf's map, while StatementTable exposes each row's own explanation column, so the map
 * and the table's third column have to give the same number for every statement.
 */
#include "lessons/unit2/perpendicular_statements.h"

#include "output/symbol_codes.h"
#include "platform/fatal.h"

namespace les::perpendicular_lines {
namespace {

// Short names for the symbol strings that the statement and explanation texts below are
// concatenated from.
const std::string& kAngle = out::kAngle;
const std::string& kCong = out::kCongruent;
const std::string& kDeg = out::kDegree;
const std::string& kLe = out::kLessOrEqual;
const std::string& kPerp = out::kPerpendicular;

// Statements 1 to 30 are true of the figure, 31 to 60 false; the last
// column is the explanation each one is answered with. Statement 43 was
// checked against the figure with x = m(angle FVC), the one angle that its
// right angles leave free: VG lies inside the right angle DVC, so m(DVG) =
// 90 - x; triangle VCD is right at V with m(VCD) = 90 - x, so m(HDJ) =
// m(VDC) = x. The two are congruent only if x = 45, which nothing in the
// figure says; explanation 25 holds.
const std::array<StatementRow, kStatementCount + 1> kStatements = {{
    {"", false, 0},
    {"Line m " + kPerp + " line o", true, 1},
    {"Line n " + kPerp + " line l", true, 1},
    {kAngle + "HDJ " + kCong + " " + kAngle + "BDI", true, 2},
    {kAngle + "FCA " + kCong + " " + kAngle + "KCI", true, 2},
    {kAngle + "EVJ " + kCong + " " + kAngle + "FVB", true, 2},
    {kAngle + "DVF " + kCong + " " + kAngle + "BVE", true, 2},
    {kAngle + "VDC " + kCong + " " + kAngle + "IDB", true, 3},
    {kAngle + "HFG " + kCong + " " + kAngle + "AVJ", true, 4},
    {kAngle + "JDF and " + kAngle + "HDJ are supplements", true, 5},
    {kAngle + "FCK and " + kAngle + "FCV form a linear pair", true, 6},
    {"Line o bisects " + kAngle + "DFI", true, 7},
    {"m" + kAngle + "DVF < 90" + kDeg, true, 8},
    {"m" + kAngle + "AVE + m" + kAngle + "EVB = 90" + kDeg, true, 9},
    {kAngle + "JVG and " + kAngle + "AVE are complements", true, 10},
    {kAngle + "BDF is an acute angle", true, 11},
    {kAngle + "AVE " + kCong + " " + kAngle + "CVG", true, 2},
    {"m" + kAngle + "BVC = 90" + kDeg, true, 16},
    {"m" + kAngle + "CFE = 90" + kDeg, true, 16},
    {kAngle + "EVD and " + kAngle + "DVF form a linear pair", true, 6},
    {kAngle + "ICV is an obtuse angle", true, 17},
    {kAngle + "EVB may be congruent to " + kAngle + "EVA", true, 19},
    {kAngle + "HDB has no complement", true, 20},
    {kAngle + "GVA is an obtuse angle", true, 18},
    {kAngle + "GFC and " + kAngle + "DVC are supplements", true, 24},
    {kAngle + "KCI must be an acute angle", true, 23},
    {kAngle + "FVK and " + kAngle + "AVE are vertical angles", true, 21},
    {kAngle + "HCV can have a complement", true, 22},
    {kAngle + "DVF and " + kAngle + "FVC are adjacent angles", true, 15},
    {kAngle + "BVC and " + kAngle + "KVG are adjacent angles", true, 15},
    {kAngle + "FDJ and " + kAngle + "BDJ are adjacent angles", true, 15},
    {"Line m " + kPerp + " line n", false, 12},
    {"Line l " + kPerp + " line m", false, 12},
    {"Line o " + kPerp + " line l", false, 12},
    {"Line o " + kPerp + " line n", false, 12},
    {kAngle + "KCF " + kCong + " " + kAngle + "KCI", false, 40},
    {kAngle + "CVB " + kCong + " " + kAngle + "EVD", false, 39},
    {kAngle + "CFV " + kCong + " " + kAngle + "FCV", false, 39},
    {"Line n " + kPerp + " segment DJ", false, 13},
    {kAngle + "BVC and " + kAngle + "KVD are complements", false, 27},
    {"Line o bisects " + kAngle + "DVC", false, 28},
    {kAngle + "EVB is an obtuse angle", false, 32},
    {kAngle + "JDI is the complement to " + kAngle + "FDB", false, 27},
    {kAngle + "DVG " + kCong + " " + kAngle + "HDJ", false, 25},
    {kAngle + "JVC is an acute angle", false, 26},
    {"m" + kAngle + "CFV + m" + kAngle + "CVE < 180" + kDeg, false, 37},
    {kAngle + "BVC and " + kAngle + "CVE are adjacent angles", false, 33},
    {kAngle + "AVD and " + kAngle + "DVF form a linear pair", false, 30},
    {kAngle + "EVA and " + kAngle + "DVC are adjacent angles", false, 34},
    {"m" + kAngle + "JVG " + kLe + " 72" + kDeg, false, 35},
    {kAngle + "EVB and " + kAngle + "JVC are vertical angles", false, 36},
    {kAngle + "ICK " + kCong + " " + kAngle + "HDJ", false, 25},
    {kAngle + "FDV cannot have a complement", false, 38},
    {kAngle + "AVB is an obtuse angle", false, 26},
    {kAngle + "GFC is an acute angle", false, 26},
    {kAngle + "JVB is an obtuse angle", false, 29},
    {kAngle + "BVC and " + kAngle + "CVF form a linear pair", false, 30},
    {kAngle + "GVB has a complement", false, 14},
    {kAngle + "JDF and " + kAngle + "HDV are supplements", false, 31},
    {kAngle + "HFV " + kCong + " " + kAngle + "FCK", false, 39},
    {kAngle + "DVC is an acute angle", false, 26},
}};

// Laid out for a printer that cuts every 40 characters: one literal per
// printed row. After a degree sign the rows are joined with +, which keeps a
// row's short end on the sign's line rather than alone on one. Each ends with
// the truth of every statement that uses it. Explanation 5 answers a true
// statement about a linear pair, whose angles are supplements, not congruent.
// Explanation 25 answers only pairs that the figure leaves undecided: a right
// angle against one that is not (39) and a linear pair of angles that are not
// right (40) are plainly not congruent.
const std::array<std::string, kExplanationCount + 1> kExplanations = {
    "",
    // 1
    "Since the intersection of these two     "
    "lines forms a right angle, they are     "
    "perpendicular.  TRUE",
    // 2
    "These two angles are vertical angles and"
    "are therefore congruent.  TRUE",
    // 3
    "These two angles are, in fact, the same "
    "angle and are congruent.  TRUE",
    // 4
    "Since both of these angles are right    "
    "angles, they are congruent.  TRUE",
    // 5
    "These two angles form a linear pair, and"
    "their measures sum to 180" +
        kDeg + ".  They are   " + "supplements.  TRUE",
    // 6
    "By definition, a linear pair is formed  "
    "by two angles sharing one side, and     "
    "their noncommon sides form a line.      "
    "These angles fit this definition.  TRUE",
    // 7
    "Since the line passes through the vertex"
    "of the angle and divides the angle into "
    "two equal parts, each 90" +
        kDeg + ", it bisects   " + "the angle.  TRUE",
    // 8
    "Since this angle is part of a right     "
    "angle, its measure must be less than    "
    "that of the right angle, which is 90" +
        kDeg + ".  " + "TRUE",
    // 9
    "Since these angles form a right angle   "
    "and a right angle has a measure of 90" +
        kDeg + ", " + "the sum of the measures of the angles is" + "90" + kDeg + ".  TRUE",
    // 10
    "Since these angles form a right angle,  "
    "they must be complements.  TRUE",
    // 11
    "If this angle were not an acute angle,  "
    "line m would not intersect line n at    "
    "point C.  It would either not intersect "
    "line n or connect above point V. TRUE",
    // 12
    "Since these lines do not form right     "
    "angles, they cannot be perpendicular.   "
    "FALSE",
    // 13
    "This line does not even touch this      "
    "segment.  Therefore, they cannot be per-"
    "pendicular.  FALSE",
    // 14
    "This angle is formed of a right angle   "
    "and an acute angle.  Its measure is then"
    "greater than 90" +
        kDeg + ".  Therefore, it cannot " + "have a complement.  FALSE",
    // 15
    "These angles share a common vertex, have"
    "a common side, and share no interior    "
    "points.  Therefore, they are adjacent.  "
    "TRUE",
    // 16
    "Since this angle is a right angle, its  "
    "measure must be 90" +
        kDeg + ".  TRUE",
    // 17
    "If this angle were a right angle, lines "
    "m and l would not intersect.  If it were"
    "acute, they would meet to the right of  "
    "point D.  Therefore, it must be obtuse. "
    "TRUE",
    // 18
    "This angle contains a right angle.  It  "
    "must be either an  obtuse or a straight "
    "angle.  It is not a straight angle so it"
    "must be obtuse.  TRUE",
    // 19
    "Since these angles are both acute, they "
    "may be congruent.   TRUE",
    // 20
    "This angle is obtuse.  Since complements"
    "sum to 90" +
        kDeg + ", its complement would have a " + "negative measure, which we do not want. " +
        "TRUE",
    // 21
    "Since these angles share a vertex and   "
    "have sides that are opposite rays, they "
    "are vertical.  TRUE",
    // 22
    "Only acute angles can have complements. "
    "Since this is an acute angle, it can    "
    "have a complement.  TRUE",
    // 23
    "If this angle were not acute, line m    "
    "would not meet line l at point D.  It   "
    "must be acute.  TRUE",
    // 24
    "Both of these angles are right angles   "
    "and thus have measures of 90" +
        kDeg + ".  The sum " + "of their measures would be 180" + kDeg + ", and    " +
        "that would make them supplements.  TRUE",
    // 25
    "From this diagram, you can only say that"
    "vertical angles and right angles are    "
    "congruent.  These are neither right nor "
    "vertical angles, and nothing about their"
    "congruence can be said.  FALSE",
    // 26
    "This angle is a right angle.  FALSE",
    // 27
    "These angles are supplements not        "
    "complements.  FALSE",
    // 28
    "Although the line passes through the    "
    "vertex, we have no proof that it separ- "
    "ates the angle into two equal parts.    "
    "FALSE",
    // 29
    "This is obviously a straight angle.     "
    "FALSE",
    // 30
    "The non-common rays do not form a line, "
    "so the angles cannot form a linear pair."
    "FALSE",
    // 31
    "These angles are vertical angles and are"
    "obtuse.  They cannot be supplements.    "
    "FALSE",
    // 32
    "This angle is part of a right angle and "
    "must have a measure < 90" +
        kDeg + ".  It must be  " + "acute.  FALSE",
    // 33
    "These angles share interior points they "
    "cannot be adjacent.  FALSE",
    // 34
    "These angles do not share a common side "
    "and cannot be adjacent.  FALSE",
    // 35
    "Although this can be true, we have      "
    "absolutely no proof that it is.  FALSE",
    // 36
    "Since the sides of these angles are not "
    "opposite rays, they are not vertical.   "
    "FALSE",
    // 37
    "The first angle is a right angle, and   "
    "the second is greater than a right.     "
    "Their sum must be greater than 180" +
        kDeg + ".    " + "FALSE",
    // 38
    "Since this angle is acute, it can have a"
    "complement, even though it is not shown "
    "on this diagram.  FALSE",
    // 39
    "The first angle is a right angle, and   "
    "the second is not.  Angles with unequal "
    "measures are not congruent.  FALSE",
    // 40
    "These angles form a linear pair.  If    "
    "they were congruent, each would be a    "
    "right angle.  Neither is, so they are   "
    "not congruent.  FALSE",
};

// Field k (characters 2k - 1 and 2k, counted from 1) is the explanation
// number of statement k, right-aligned.
const std::string kExplanationMap =
    " 1 1 2 2 2 2 3 4 5 6 7 8 91011 21616 61719201824232122151515"   // statements 1 to 30
    "121212124039391327283227252637333034353625382626293014313926";  // 31 to 60

}  // namespace

// One random() draw picks the set: int(2 * random()) is 0 for draws below 0.5, giving set 1 (four
// true statements, one false), and 1 otherwise, giving set 2.
StatementProblem MakeStatementProblem(const RandomSource& random, const StatementShuffle& shuffle) {
    StatementProblem p;
    p.truthSet = int(2 * random()) + 1;
    // The shuffle gives five distinct numbers from 1 to 30; adding 30 for set 2 moves them into
    // the false half of the bank, so with truthSet 2 a shuffled 7 becomes statement 37.
    const Order order = shuffle(kSetSize, 5);
    for (int i = 1; i <= 5; ++i)
        p.statements[size_t(i)] = order[size_t(i)] + kSetSize * (p.truthSet - 1);
    // correctChoice falls in 1 to 5 and oddIndex in 1 to 30, each from one more draw of the
    // stream, after the five shuffle draws.
    p.correctChoice = int(random() * 5) + 1;
    p.oddIndex = int(random() * kSetSize) + 1;
    // The odd statement comes from the other set and takes the place of the
    // one drawn for its box.
    p.statements[size_t(p.correctChoice)] = p.oddIndex + kSetSize * (2 - p.truthSet);
    return p;
}

std::string StatementQuestion(int truthSet) {
    // Only 1 and 2 give a substring inside the twelve-character text below.
    plat::Check(truthSet == 1 || truthSet == 2);
    // Each answer word fills six characters: truthSet 1 takes offset 0, "false?", and truthSet 2
    // takes offset 6, "true? ", trailing blank included.
    return "Which of the following is " +
           std::string("false?true? ").substr(size_t(6 * truthSet - 6), 6);
}

const std::string& Statement(int n) {
    // Row 0 of the table is an empty placeholder, so 0 is rejected along with anything above 60.
    plat::Check(n >= 1 && n <= kStatementCount);
    return kStatements[size_t(n)].text;
}

// Every explanation text ends with the word TRUE or FALSE that matches the statements using it.
const std::string& StatementExplanation(int e) {
    plat::Check(e >= 1 && e <= kExplanationCount);
    return kExplanations[size_t(e)];
}

int ExplanationOf(int n) {
    plat::Check(n >= 1 && n <= kStatementCount);
    // Statement n reads characters 2n - 2 and 2n - 1 of the map, counted from 0. For n = 10 that
    // is offset 18, the field " 6", and std::stoi skips the leading blank, giving explanation 6,
    // which matches row 10 of the table. For n = 31 the offset is 60, the start of the second
    // literal, giving 12.
    return std::stoi(kExplanationMap.substr(size_t(2 * n - 2), 2));
}

// Returns the whole table, including the empty row 0, so callers index it by bank number 1 to 60
// directly.
const std::array<StatementRow, kStatementCount + 1>& StatementTable() {
    return kStatements;
}

}  // namespace les::perpendicular_lines
