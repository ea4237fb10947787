/*
 * Builds the seven proofs of the Creating a Proof lesson as data. Each function returns a
 * CreatingProof made of three parts. The opening holds the GIVEN and PROVE lines at (row, column),
 * an optional figure whose paths and labels use coordinates of about -9 to 10 with y upward, and
 * the plan's paragraphs. Next comes the row where the proof's rules end, and then the steps, each
 * with statement and reason lines at screen rows. Texts are built by joining the sign strings
 * below to plain text. CreatingProofTable makes all seven once and returns the p-th for a p
 * counted from 1.
 */
#include "lessons/creatingproof/creating_proofs.h"

#include <array>
#include <string>

#include "output/symbol_codes.h"
#include "platform/fatal.h"

namespace les {
namespace {

// The signs the texts use, short so that a line of the tables reads like
// the line on the screen.
const std::string& A = out::kAngle;
// These are references to the strings in out::, so each proof function copies their text into its
// lines when it runs.
const std::string& Deg = out::kDegree;
const std::string& Cong = out::kCongruent;
const std::string& Par = out::kParallel;
const std::string& Perp = out::kPerpendicular;
const std::string& Tri = out::kTriangle;
// Barred letters: two side by side name a segment, as a_ + c_ does for ac.
const std::string& a_ = out::kBarA;
const std::string& b_ = out::kBarB;
const std::string& c_ = out::kBarC;
const std::string& d_ = out::kBarD;

// Two lines crossing at the middle of the figure.
const std::vector<std::vector<FigurePoint>> kCrossingLines = {{{-7, -7}, {7, 7}},
                                                              {{-7, 7}, {7, -7}}};
// A triangle with its apex at the top.
const std::vector<FigurePoint> kTriangle = {{-7, -7}, {0, 7}, {7, -7}, {-7, -7}};

// The rows follow one rule in every proof: statements and reasons start at row 12, and each step
// begins below the last row used by either column of the previous step. Here step 2's reason takes
// rows 14 to 16, so step 3 starts at row 17 even though step 2's statement ended at 15. The last
// step lands on row 22, above ruleEndRow 24.
CreatingProof CongruentComplements() {
    // GIVEN fills rows 3 to 5 with its text from column 8, and PROVE sits at row 7. Step 4 cites
    // the first given line only after the complements have been used.
    return {
        .opening = {.givenAndProve = {{3, 1, "GIVEN:"},
                                      {3, 8, "m" + A + "A = m" + A + "B."},
                                      {4, 8, A + "A, " + A + "C compl."},
                                      {5, 8, A + "B, " + A + "D compl."},
                                      {7, 1, "PROVE:"},
                                      {7, 8, "m" + A + "C = m" + A + "D."}},
                    .plan = {.paragraphs = {"To show that " + A + "C = " + A +
                                            "D, we use the definition of complementary angles "
                                            "and the substitution property."}}},
        .ruleEndRow = 24,
        .steps = {
            {.statement = {{12, "1) " + A + "A," + A + "C Compl., "},
                           {13, "   " + A + "B," + A + "D Compl."}},
             .reason = {{12, "1) Given."}}},
            {.statement = {{14, "2) m" + A + "A+m" + A + "C = 90" + Deg + ","},
                           {15, "   m" + A + "B+m" + A + "D = 90" + Deg + "."}},
             .reason = {{14, "2) Def."}, {15, "   Complementary"}, {16, "   angles."}}},
            {.statement = {{17, "3) m" + A + "A+m" + A + "C ="},
                           {18, "   m" + A + "B+m" + A + "D."}},
             .reason = {{17, "3) Substitution."}}},
            {.statement = {{19, "4) m" + A + "A = m" + A + "B."}}, .reason = {{19, "4) Given."}}},
            {.statement = {{20, "5) m" + A + "A+m" + A + "C ="},
                           {21, "   m" + A + "A+m" + A + "D."}},
             .reason = {{20, "5) Substitution."}}},
            {.statement = {{22, "6) m" + A + "C = m" + A + "D."}},
             .reason = {{22, "6) Subtraction."}}},
        }};
}

// The crossing lines get labels 1 and 3 above and below the crossing and labels 2 and 4 to its
// left and right, so 1 and 3 are the vertical pair. This is the only plan that sets rightCol, here
// to 37. Before the fifth step the proof moves up 4 rows: step 4's last row, 22, becomes 18, so
// step 5 goes at row 19.
CreatingProof VerticalAngles() {
    // Given and prove take rows 3 to 6. drawWidth 1 draws the figure with a one-pixel pen, and
    // SupplementaryVerticalAngles shares kCrossingLines but labels the same lines differently.
    return {
        .opening = {.givenAndProve = {{3, 1, "GIVEN:"},
                                      {3, 8, A + "1, " + A + "3"},
                                      {4, 8, "are vert."},
                                      {6, 1, "PROVE:"},
                                      {6, 8, "m" + A + "1 = m" + A + "3."}},
                    .figure = ProofFigure{.drawWidth = 1,
                                          .paths = kCrossingLines,
                                          .labels = {{"1", -0.5, 3.5},
                                                     {"2", -3.5, 0.5},
                                                     {"3", -0.5, -2.5},
                                                     {"4", 2.5, 0.5}}},
                    .plan = {.paragraphs = {"To show that m" + A + "1 = m" + A +
                                            "3, we show that they have the same supplement.  The "
                                            "sum of all pairs of supplements is the same, 180" +
                                            Deg +
                                            ".  So, after subtracting the common angle, we are "
                                            "left with m" +
                                            A + "1 = m" + A + "3."},
                             .rightCol = 37}},
        .ruleEndRow = 30,
        .steps = {
            {.statement = {{12, "1) " + A + "1," + A + "2 form"},
                           {13, "   linear pair,"},
                           {14, "   " + A + "3," + A + "2 form"},
                           {15, "   linear pair."}},
             .reason = {{12, "1) Given."}}},
            {.statement = {{16, "2) " + A + "1," + A + "2 Suppl.,"},
                           {17, "   " + A + "3," + A + "2 suppl."}},
             .reason = {{16, "2) Supplement"}, {17, "   Postulate."}}},
            {.statement = {{18, "3) m" + A + "1+m" + A + "2 = 180" + Deg + ","},
                           {19, "   m" + A + "3+m" + A + "2 = 180" + Deg + "."}},
             .reason = {{18, "3) Def."}, {19, "   Supplementary"}, {20, "   angles."}}},
            {.statement = {{21, "4) m" + A + "1+m" + A + "2 ="},
                           {22, "   m" + A + "3+m" + A + "2."}},
             .reason = {{21, "4) Substitution."}}},
            {.statement = {{19, "5) m" + A + "1 = m" + A + "3."}},
             .reason = {{19, "5) Subtraction."}},
             .scrollBefore = {.row = 16, .height = 10, .dist = 4}},
        }};
}

// The two segments from c at (7, -7) end near side ba: where that side reaches y 2.9 its x is
// about -2.05, close to d's point (-2.2, 2.9). The fourth step's reason needs five rows, 15 to 19.
// The move of 5 rows before it brings step 3's last row, 19, to 14, which is why step 4 starts at
// row 15.
CreatingProof AngleAddition() {
    // drawWidth 2 makes this the only figure drawn thicker. kTriangle puts the apex a at (0, 7)
    // and runs the base from b at (-7, -7) to c at (7, -7).
    return {
        .opening =
            {.givenAndProve = {{3, 1, "GIVEN: "},
                               {3, 8, "m" + A + "ace = m" + A + "dcb."},
                               {5, 1, "PROVE:"},
                               {5, 8, "m" + A + "acd = m" + A + "bce."}},
             .figure =
                 ProofFigure{.drawWidth = 2,
                             .paths = {kTriangle, {{7, -7}, {-2.2, 2.9}}, {{7, -7}, {-4.8, -2.5}}},
                             .labels = {{"b", -8.5, -7},
                                        {"a", -0.5, 9.8},
                                        {"c", 8, -7},
                                        {"d", -3.9, 4.4},
                                        {"e", -6.4, -1}}},
             .plan = {.paragraphs = {"To show that " + A + "acd = " + A +
                                     "bce, we use angle addition and subtract equivalent "
                                     "expressions from both sides.  That leaves us with what we "
                                     "need to prove."}}},
        .ruleEndRow = 30,
        .steps = {
            {.statement = {{12, "1) m" + A + "ace = m" + A + "dcb."}},
             .reason = {{12, "1) Given."}}},
            {.statement = {{13, "2) m" + A + "acd+m" + A + "dce ="},
                           {14, "   m" + A + "ace,"},
                           {15, "   m" + A + "bce+m" + A + "dce ="},
                           {16, "   m" + A + "dcb."}},
             .reason = {{13, "2) Angle Addition."}}},
            {.statement = {{17, "3) m" + A + "bce+m" + A + "dce ="}, {18, "   m" + A + "ace."}},
             .reason = {{17, "3) Substitution"},
                        {18, "   (m" + A + "ace for"},
                        {19, "   m" + A + "dcb)."}}},
            {.statement = {{15, "4) m" + A + "acd+m" + A + "dce ="},
                           {16, "   m" + A + "bce+m" + A + "dce."}},
             .reason = {{15, "4) Substitution"},
                        {16, "   (equating the"},
                        {17, "   expressions"},
                        {18, "   which are equal"},
                        {19, "   to m" + A + "ace)."}},
             .scrollBefore = {.row = 17, .height = 10, .dist = 5}},
            {.statement = {{20, "5) m" + A + "acd = m" + A + "bce."}},
             .reason = {{20, "5) Subtraction."}}},
        }};
}

// No figure and no move: the six steps fill rows 12 to 20, above ruleEndRow 24. Step 2's three-row
// reason, rows 14 to 16, pushes step 3 to row 17.
CreatingProof CongruentSupplements() {
    // The givens span rows 3 and 4, and the two lines of PROVE take rows 6 and 7. Step 5's
    // Division halves the sum in step 4.
    return {
        .opening = {.givenAndProve = {{3, 1, "GIVEN:"},
                                      {3, 8, "m" + A + "1 = m" + A + "2."},
                                      {4, 8, A + "1, " + A + "2 are suppl."},
                                      {6, 1, "PROVE:"},
                                      {6, 8, "m" + A + "1 = 90" + Deg + "."},
                                      {7, 8, "m" + A + "2 = 90" + Deg + "."}},
                    .plan = {.paragraphs = {"To show that the 2 angles are 90" + Deg +
                                            ", we can use the definition of supplementary angles "
                                            "and substitution."}}},
        .ruleEndRow = 24,
        .steps = {
            {.statement = {{12, "1) " + A + "1, " + A + "2 Suppl."}, {13, "   " + A + "'s."}},
             .reason = {{12, "1) Given."}}},
            {.statement = {{14, "2) m" + A + "1+m" + A + "2 = 180" + Deg + "."}},
             .reason = {{14, "2) Def."}, {15, "   Supplementary"}, {16, "   angles."}}},
            {.statement = {{17, "3) m" + A + "1 = m" + A + "2."}}, .reason = {{17, "3) Given."}}},
            {.statement = {{18, "4) m" + A + "1 + m" + A + "1 = 180" + Deg + "."}},
             .reason = {{18, "4) Substitution."}}},
            {.statement = {{19, "5) m" + A + "1 = 90" + Deg + "."}},
             .reason = {{19, "5) Division."}}},
            {.statement = {{20, "6) m" + A + "2 = 90" + Deg + "."}},
             .reason = {{20, "6) Substitution."}}},
        }};
}

// The seven steps need two moves up, both of 3 rows. Step 4 ends at row 22, which becomes 19, so
// step 5 goes at row 20; step 6 again ends at row 22, and step 7 likewise starts at row 20.
CreatingProof SupplementaryVerticalAngles() {
    // Steps 5 and 7 both use this scroll, so changing it shifts both, and their rows must change
    // to match.
    const ProofScroll scroll{.row = 15, .height = 11, .dist = 3};
    // Given takes four rows, 3 to 6, so PROVE moves down to row 8. Labels a and b name the two
    // lines at their top ends.
    return {
        .opening = {.givenAndProve = {{3, 1, "GIVEN:"},
                                      {3, 8, A + "1, " + A + "2 are vertical"},
                                      {4, 8, A + "'s."},
                                      {5, 8, A + "1, " + A + "2 are"},
                                      {6, 8, "supplementary."},
                                      {8, 1, "PROVE:"},
                                      {8, 8, "a " + Perp + " b."}},
                    .figure = ProofFigure{.drawWidth = 1,
                                          .paths = kCrossingLines,
                                          .labels = {{"1", -0.5, 3.5},
                                                     {"2", -0.5, -2.5},
                                                     {"a", -9, 8.8},
                                                     {"b", 8, 8.8}}},
                    .plan = {.paragraphs = {"To show that a " + Perp +
                                            " b, we need to show that one angle is 90" + Deg +
                                            ".  We can show this by using the definition of "
                                            "supplementary angles and substitution."}}},
        .ruleEndRow = 25,
        .steps = {
            {.statement = {{12, "1) " + A + "1, " + A + "2 are"},
                           {13, "   vertical and"},
                           {14, "   supplementary."}},
             .reason = {{12, "1) Given."}}},
            {.statement = {{15, "2) m" + A + "1+m" + A + "2 ="}, {16, "   180" + Deg + "."}},
             .reason = {{15, "2) Def."}, {16, "   Supplementary"}, {17, "   angles."}}},
            {.statement = {{18, "3) m" + A + "1 = m" + A + "2."}},
             .reason = {{18, "3) Vertical angles"}, {19, "   have equal"}, {20, "   measure."}}},
            {.statement = {{21, "4) m" + A + "1+m" + A + "1 ="}, {22, "   180" + Deg + "."}},
             .reason = {{21, "4) Substitution."}}},
            {.statement = {{20, "5) m" + A + "1 = 90" + Deg + "."}},
             .reason = {{20, "5) Division."}},
             .scrollBefore = scroll},
            {.statement = {{21, "6) " + A + "1 is a rt " + A + "."}},
             .reason = {{21, "6) Def. Right"}, {22, "   Angle."}}},
            {.statement = {{20, "7) a " + Perp + " b."}},
             .reason = {{20, "7) Def."}, {21, "   Perpendicular"}, {22, "   lines."}},
             .scrollBefore = scroll},
        }};
}

// Step 2's seven-line reason, rows 13 to 19, is the longest here and puts step 3 at row 20. The
// move of 8 rows before step 4 brings step 3's last row, 21, to 13, so step 4 starts at row 14.
CreatingProof BaseAngles() {
    // Labels a, b and c sit at the triangle's left corner, apex and right corner. The midpoint d
    // is named only in the plan and the steps; the figure does not draw it.
    return {
        .opening =
            {.givenAndProve = {{3, 1, "GIVEN:"},
                               {3, 8, a_ + b_ + " " + Cong + " " + b_ + c_ + "."},
                               {5, 1, "PROVE:"},
                               {5, 8, A + "a " + Cong + " " + A + "c."}},
             .figure = ProofFigure{.drawWidth = 1,
                                   .paths = {kTriangle},
                                   .labels = {{"a", -8.5, -7}, {"b", -0.5, 9.5}, {"c", 8, -7}}},
             .plan = {.paragraphs = {"Our plan of attack will be to draw a segment "
                                     "from b to the midpoint of " +
                                         a_ + c_ + ".  This will divide " + Tri +
                                         "abc into two triangles.",
                                     "We will then show that the two triangles "
                                     "are congruent and that " +
                                         A + "a " + Cong + " " + A +
                                         "c since corresponding parts of congruent triangles are "
                                         "congruent."}}},
        .ruleEndRow = 25,
        .steps = {
            {.statement = {{12, "1) " + a_ + b_ + " " + Cong + " " + b_ + c_ + "."}},
             .reason = {{12, "1) Given."}}},
            {.statement = {{13, "2) Draw " + b_ + d_ + " where d"},
                           {14, "   is the midpoint"},
                           {15, "   of " + a_ + c_ + "."}},
             .reason = {{13, "2) For a given"},
                        {14, "   segment, there"},
                        {15, "   is only one"},
                        {16, "   midpoint, and"},
                        {17, "   two points"},
                        {18, "   specify a"},
                        {19, "   unique line."}}},
            {.statement = {{20, "3) ad = dc."}},
             .reason = {{20, "3) Def. of"}, {21, "   Midpoint."}}},
            {.statement = {{14, "4) " + a_ + d_ + " " + Cong + " " + d_ + c_ + "."}},
             .reason = {{14, "4) Segments with"},
                        {15, "   equal lengths"},
                        {16, "   are congruent."}},
             .scrollBefore = {.row = 20, .height = 7, .dist = 8}},
            {.statement = {{17, "5) " + b_ + d_ + " " + Cong + " " + b_ + d_ + "."}},
             .reason = {{17, "5) Congruence is"}, {18, "   reflexive."}}},
            {.statement = {{19, "6) " + Tri + "adb " + Cong + " " + Tri + "cdb."}},
             .reason = {{19, "6) SSS triangle"}, {20, "   congruence."}}},
            {.statement = {{21, "7) " + A + "a " + Cong + " " + A + "c."}},
             .reason = {{21, "7) CPCTC."}}},
        }};
}

// The figure's one path closes on its first point, (-7, 7), labelled b, and runs through c, d and
// a. Step 4 is placed a fifth of a row low, at rows 19.2 to 21.2. The move of 7.2 rows before step
// 5 brings 21.2 to exactly 14, so step 5 and the steps after it are back on whole rows, starting
// at 15. Before step 8 a move of 3 rows takes step 7's row 21 to 18, so step 8 begins at row 19.
CreatingProof Parallelogram() {
    // PROVE has three lines, rows 6 to 8, and the plan has two paragraphs, as in BaseAngles.
    return {
        .opening =
            {.givenAndProve = {{3, 1, "GIVEN:"},
                               {3, 8, a_ + b_ + " " + Par + " " + c_ + d_ + "."},
                               {4, 8, b_ + c_ + " " + Par + " " + a_ + d_ + "."},
                               {6, 1, "PROVE:"},
                               {6, 8, a_ + b_ + " " + Cong + " " + c_ + d_ + "."},
                               {7, 8, b_ + c_ + " " + Cong + " " + a_ + d_ + "."},
                               {8, 8, A + "b " + Cong + " " + A + "d."}},
             .figure =
                 ProofFigure{.drawWidth = 1,
                             .paths = {{{-7, 7}, {4, 7}, {7, -7}, {-4, -7}, {-7, 7}}},
                             .labels =
                                 {{"b", -8.5, 8.5},
                                  {"c", 5, 8.5},
                                  {"d", 8, -7.2},
                                  {"a", -5.5, -7.2}}},
             .plan =
                 {.paragraphs =
                      {"The plan for this proof will be to draw the diagonal " + a_ + c_ +
                           " and then show that the resulting two triangles are "
                           "congruent.",
                       "The proof can be completed since all the corresponding "
                       "parts of congruent triangles are congruent."}}},
        .ruleEndRow = 25,
        .steps = {
            {.statement = {{12, "1) " + a_ + b_ + " " + Par + " " + c_ + d_ + "."}},
             .reason = {{12, "1) Given."}}},
            {.statement = {{13, "2) " + b_ + c_ + " " + Par + " " + a_ + d_ + "."}},
             .reason = {{13, "2) Given."}}},
            {.statement = {{14, "3) Draw diagonal"}, {15, "   " + a_ + c_ + "."}},
             .reason = {{14, "3) Postulate:"},
                        {15, "   There is only"},
                        {16, "   one line"},
                        {17, "   connecting two"},
                        {18, "   points."}}},
            // A fifth of a row lower, which the first move up takes back.
            {.statement = {{19.2, "4) " + A + "bca " + Cong + " " + A + "dac."}},
             .reason = {{19.2, "4) Alternate"},
                        {20.2, "   interior angles"},
                        {21.2, "   are congruent."}}},
            {.statement = {{15, "5) " + a_ + c_ + " " + Cong + " " + a_ + c_ + "."}},
             .reason = {{15, "5) Congruence is"}, {16, "   reflexive."}},
             .scrollBefore = {.row = 19, .height = 7, .dist = 7.2, .fractional = true}},
            {.statement = {{17, "6) " + A + "bac " + Cong + " " + A + "dca."}},
             .reason = {{17, "6) Alternate"},
                        {18, "   interior angles"},
                        {19, "   are congruent."}}},
            {.statement = {{20, "7) " + Tri + "bac " + Cong + " " + Tri + "dca."}},
             .reason = {{20, "7) ASA triangle"}, {21, "   congruence."}}},
            {.statement = {{19, "8) " + a_ + b_ + " " + Cong + " " + c_ + d_ + ","},
                           {20, "   " + b_ + c_ + " " + Cong + " " + a_ + d_ + "."}},
             .reason = {{19, "8) CPCTC."}},
             .scrollBefore = {.row = 15, .height = 11, .dist = 3, .fractional = true}},
            {.statement = {{21, "9) " + A + "b " + Cong + " " + A + "d."}},
             .reason = {{21, "9) CPCTC."}}},
        }};
}

}  // namespace

// The static array is built on the first call, and every call after that returns a reference into
// it. Its order, with proof 1 first, gives the number the lesson passes in.
const CreatingProof& CreatingProofTable(int p) {
    static const std::array<CreatingProof, kCreatingProofCount> proofs = {
        CongruentComplements(),        VerticalAngles(), AngleAddition(), CongruentSupplements(),
        SupplementaryVerticalAngles(), BaseAngles(),     Parallelogram()};
    // p counts from 1; a p outside 1 to kCreatingProofCount fails the check.
    plat::Check(p >= 1 && p <= kCreatingProofCount);
    // Proof p sits at index p - 1, so p = 7 gives the last one, Parallelogram.
    return proofs[size_t(p - 1)];
}

}  // namespace les
