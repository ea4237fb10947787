/*
 * Builds the seven completed proofs once and hands them out by menu number. Each text in the table
 * names its special characters in braces. MakeProofs lists all seven proofs and then runs
 * ExpandAll over each one, so every stored string already holds the symbol codes.
 * CompletedProofTable checks the number, builds a static array on its first call and returns a
 * reference into it. Each step carries the rows its lines print on, and some steps also carry a
 * scrollBefore, so that later steps can reuse rows above the rule's end.
 */
#include "lessons/completedproofs/completed_proofs.h"

#include <array>
#include <map>

#include "output/symbol_codes.h"
#include "platform/fatal.h"

namespace les {
namespace {

// The texts name their special characters in braces; a letter in braces is
// that letter with a bar over it, so "{a}{b}" is segment ab.
std::string Expand(const std::string& s) {
    // Every brace name the texts use must have an entry here. A name that is missing makes
    // names.at throw std::out_of_range, so a new symbol in a text needs its entry added first. The
    // map is a function-local static, so it is built on the first call only.
    static const std::map<std::string, std::string> names = {{"angle", out::kAngle},
                                                             {"degree", out::kDegree},
                                                             {"perp", out::kPerpendicular},
                                                             {"cong", out::kCongruent},
                                                             {"parallel", out::kParallel},
                                                             {"triangle", out::kTriangle},
                                                             {"a", out::kBarA},
                                                             {"b", out::kBarB},
                                                             {"c", out::kBarC},
                                                             {"d", out::kBarD}};
    // Copies plain characters and swaps each braced name for its code. For example, "m{angle}A"
    // gives 'm', then kAngle for the name "angle" found between positions 1 and 7, then 'A'.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '{') {
            out += s[i];
            continue;
        }
        // The search starts at the opening brace itself, which is not a '}', so end is the first
        // closing brace after it.
        const size_t end = s.find('}', i);
        // An opening brace with no closing brace after it fails the check and ends the program
        // rather than copying half a name.
        plat::Check(end != std::string::npos);
        // The name is the text strictly between the braces. "{}" or a nested "{a{b}" looks up a
        // name that is not in the map, and names.at throws.
        out += names.at(s.substr(i + 1, end - i - 1));
        // Moving i to the closing brace lets the loop's ++i resume on the character just after it.
        i = end;
    }
    // Text without braces comes back unchanged, character for character.
    return out;
}

// Expands in place every string a proof prints: the GIVEN/PROVE lines, each plan paragraph, and
// each statement and reason line of every step. Figure labels and paths are left alone, so labels
// must be written as plain text.
void ExpandAll(CompletedProof& proof) {
    for (ProofText& t : proof.givenAndProve) t.text = Expand(t.text);
    // Each paragraph is replaced whole; the paragraph breaks between them are untouched.
    for (std::string& paragraph : proof.plan) paragraph = Expand(paragraph);
    // Statement and reason lines are expanded separately, so a name must open and close within one
    // line.
    for (ProofStep& step : proof.steps) {
        for (ProofLine& line : step.statement) line.text = Expand(line.text);
        for (ProofLine& line : step.reason) line.text = Expand(line.text);
    }
}

// Two lines crossing at the origin.
const std::vector<std::vector<FigurePoint>> kCrossingLines = {{{-7, -7}, {7, 7}},
                                                              {{-7, 7}, {7, -7}}};

// Element p - 1 is proof p of the menu, so the proofs' order here is the menu's order. Within each
// step, statement and reason start on the same row. The next step starts on the row after the last
// row either column used. In proof 1, step 2's reason spans rows 14 to 16, so step 3 starts on row
// 17. Each proof's ruleEndRow lies past its last printed row, for example 24 against row 22 in
// proof 1.
std::array<CompletedProof, kCompletedProofCount> MakeProofs() {
    // Where the rows grow long, a step has a scrollBefore and prints on a lower row again. In
    // proof 2, step 4 ends on row 22 and step 5 prints on row 19. Proof 7's step 4 sits at 19.2 so
    // that the 7.2 dist of step 5's fractional scroll brings it to 12, since 19.2 − 7.2 = 12;
    // those numbers must change together. Figures are std::nullopt for proofs 1 and 4. Proofs 2
    // and 5 share kCrossingLines, and closed shapes repeat their first point as their last.
    std::array<CompletedProof, kCompletedProofCount> proofs = {{
        // Congruent angles have congruent complements.
        {.givenAndProve = {{3, 1, "GIVEN:"},
                           {3, 8, "m{angle}A = m{angle}B."},
                           {4, 8, "{angle}A, {angle}C compl."},
                           {5, 8, "{angle}B, {angle}D compl."},
                           {7, 1, "PROVE:"},
                           {7, 8, "m{angle}C = m{angle}D."}},
         .figure = std::nullopt,  // text only
         .plan = {"To show that {angle}C = {angle}D, we use the definition of complementary "
                  "angles and the substitution property."},
         .ruleEndRow = 24,
         .steps =
             {{.statement = {{12, "1) {angle}A,{angle}C Compl., "},
                             {13, "   {angle}B,{angle}D Compl."}},
               .reason = {{12, "1) Given."}}},
              {.statement = {{14, "2) m{angle}A+m{angle}C = 90{degree},"},
                             {15, "   m{angle}B+m{angle}D = 90{degree}."}},
               .reason = {{14, "2) Def."}, {15, "   Complementary"}, {16, "   angles."}}},
              {.statement = {{17, "3) m{angle}A+m{angle}C ="}, {18, "   m{angle}B+m{angle}D."}},
               .reason = {{17, "3) Substitution."}}},
              {.statement = {{19, "4) m{angle}A = m{angle}B."}}, .reason = {{19, "4) Given."}}},
              {.statement = {{20, "5) m{angle}A+m{angle}C ="}, {21, "   m{angle}A+m{angle}D."}},
               .reason = {{20, "5) Substitution."}}},
              {.statement = {{22, "6) m{angle}C = m{angle}D."}},
               .reason = {{22, "6) Subtraction."}}}}},

        // Vertical angles are congruent.
        {.givenAndProve = {{3, 1, "GIVEN:"},
                           {3, 8, "{angle}1, {angle}3"},
                           {4, 8, "are vert."},
                           {6, 1, "PROVE:"},
                           {6, 8, "m{angle}1 = m{angle}3."}},
         .figure = ProofFigure{.drawWidth = 1,
                               .paths = kCrossingLines,
                               .labels = {{"1", -0.5, 3.5},
                                          {"2", -3.5, 0.5},
                                          {"3", -0.5, -2.5},
                                          {"4", 2.5, 0.5}}},
         .plan = {"To show that m{angle}1 = m{angle}3, we show that they have the same "
                  "supplement.  The sum of all pairs of supplements is the same, 180{degree}.  "
                  "So, after subtracting the common angle, we are left with m{angle}1 = "
                  "m{angle}3."},
         .narrowPlan = true,
         .ruleEndRow = 30,
         .steps = {{.statement = {{12, "1) {angle}1,{angle}2 form"},
                                  {13, "   linear pair,"},
                                  {14, "   {angle}3,{angle}2 form"},
                                  {15, "   linear pair."}},
                    .reason = {{12, "1) Given."}}},
                   {.statement = {{16, "2) {angle}1,{angle}2 Suppl.,"},
                                  {17, "   {angle}3,{angle}2 suppl."}},
                    .reason = {{16, "2) Supplement"}, {17, "   Postulate."}}},
                   {.statement = {{18, "3) m{angle}1+m{angle}2 = 180{degree},"},
                                  {19, "   m{angle}3+m{angle}2 = 180{degree}."}},
                    .reason = {{18, "3) Def."}, {19, "   Supplementary"}, {20, "   angles."}}},
                   {.statement = {{21, "4) m{angle}1+m{angle}2 ="},
                                  {22, "   m{angle}3+m{angle}2."}},
                    .reason = {{21, "4) Substitution."}}},
                   {.statement = {{19, "5) m{angle}1 = m{angle}3."}},
                    .reason = {{19, "5) Subtraction."}},
                    .scrollBefore = {.row = 16, .height = 10, .dist = 4}}}},

        // In triangle abc with d and e on ab, if angle ace = angle dcb, then
        // angle acd = angle bce.
        {.givenAndProve = {{3, 1, "GIVEN: "},
                           {3, 8, "m{angle}ace = m{angle}dcb."},
                           {5, 1, "PROVE:"},
                           {5, 8, "m{angle}acd = m{angle}bce."}},
         .figure = ProofFigure{.drawWidth = 2,
                               .paths = {{{-7, -7}, {0, 7}, {7, -7}, {-7, -7}},
                                         {{7, -7}, {-2.2, 2.9}},
                                         {{7, -7}, {-4.8, -2.5}}},
                               .labels = {{"b", -8.5, -7},
                                          {"a", -0.5, 9.8},
                                          {"c", 8, -7},
                                          {"d", -3.9, 4.4},
                                          {"e", -6.4, -1}}},
         .plan = {"To show that {angle}acd = {angle}bce, we use angle addition and subtract "
                  "equivalent expressions from both sides.  That leaves us with what we need to "
                  "prove."},
         .ruleEndRow = 30,
         .steps = {{.statement = {{12, "1) m{angle}ace = m{angle}dcb."}},
                    .reason = {{12, "1) Given."}}},
                   {.statement = {{13, "2) m{angle}acd+m{angle}dce ="},
                                  {14, "   m{angle}ace,"},
                                  {15, "   m{angle}bce+m{angle}dce ="},
                                  {16, "   m{angle}dcb."}},
                    .reason = {{13, "2) Angle Addition."}}},
                   {.statement = {{17, "3) m{angle}bce+m{angle}dce ="}, {18, "   m{angle}ace."}},
                    .reason = {{17, "3) Substitution"},
                               {18, "   (m{angle}ace for"},
                               {19, "   m{angle}dcb)."}}},
                   // Both expressions equal the measure of angle ace.
                   {.statement = {{15, "4) m{angle}acd+m{angle}dce ="},
                                  {16, "   m{angle}bce+m{angle}dce."}},
                    .reason = {{15, "4) Substitution"},
                               {16, "   (equating the"},
                               {17, "   expressions"},
                               {18, "   which are equal"},
                               {19, "   to m{angle}ace)."}},
                    .scrollBefore = {.row = 17, .height = 10, .dist = 5}},
                   {.statement = {{20, "5) m{angle}acd = m{angle}bce."}},
                    .reason = {{20, "5) Subtraction."}}}}},

        // If 2 angles are congruent and supplementary, they are both right
        // angles.
        {.givenAndProve = {{3, 1, "GIVEN:"},
                           {3, 8, "m{angle}1 = m{angle}2."},
                           {4, 8, "{angle}1, {angle}2 are suppl."},
                           {6, 1, "PROVE:"},
                           {6, 8, "m{angle}1 = 90{degree}."},
                           {7, 8, "m{angle}2 = 90{degree}."}},
         .figure = std::nullopt,  // text only
         .plan = {"To show that the 2 angles are 90{degree}, we can use the definition of "
                  "supplementary angles and substitution."},
         .ruleEndRow = 24,
         .steps =
             {{.statement = {{12, "1) {angle}1, {angle}2 Suppl."}, {13, "   {angle}'s."}},
               .reason = {{12, "1) Given."}}},
              {.statement = {{14, "2) m{angle}1+m{angle}2 = 180{degree}."}},
               .reason = {{14, "2) Def."}, {15, "   Supplementary"}, {16, "   angles."}}},
              {.statement = {{17, "3) m{angle}1 = m{angle}2."}}, .reason = {{17, "3) Given."}}},
              {.statement = {{18, "4) m{angle}1+m{angle}1 = 180{degree}."}},
               .reason = {{18, "4) Substitution."}}},
              {.statement = {{19, "5) m{angle}1 = 90{degree}."}}, .reason = {{19, "5) Division."}}},
              {.statement = {{20, "6) m{angle}2 = 90{degree}."}},
               .reason = {{20, "6) Substitution."}}}}},

        // If the vertical angles made by 2 lines are supplementary the lines
        // are perpendicular.
        {.givenAndProve = {{3, 1, "GIVEN:"},
                           {3, 8, "{angle}1, {angle}2 are vertical"},
                           {4, 8, "{angle}'s."},
                           {5, 8, "{angle}1, {angle}2 are"},
                           {6, 8, "supplementary."},
                           {8, 1, "PROVE:"},
                           {8, 8, "a {perp} b."}},
         .figure =
             ProofFigure{
                 .drawWidth = 1,
                 .paths = kCrossingLines,
                 .labels = {{"1", -0.5, 3.5}, {"2", -0.5, -2.5}, {"a", -9, 8.8}, {"b", 8, 8.8}}},
         .plan = {"To show that a {perp} b, we need to show that one angle is 90{degree}.  We "
                  "can show this by using the definition of supplementary angles and "
                  "substitution."},
         .ruleEndRow = 25,
         .steps =
             {{.statement = {{12, "1) {angle}1, {angle}2 are"},
                             {13, "   vertical and"},
                             {14, "   supplementary."}},
               .reason = {{12, "1) Given."}}},
              {.statement = {{15, "2) m{angle}1+m{angle}2 ="}, {16, "   180{degree}."}},
               .reason = {{15, "2) Def."}, {16, "   Supplementary"}, {17, "   angles."}}},
              {.statement = {{18, "3) m{angle}1 = m{angle}2."}},
               .reason = {{18, "3) Vertical angles"}, {19, "   have equal"}, {20, "   measure."}}},
              {.statement = {{21, "4) m{angle}1+m{angle}1 ="}, {22, "   180{degree}."}},
               .reason = {{21, "4) Substitution."}}},
              {.statement = {{20, "5) m{angle}1 = 90{degree}."}},
               .reason = {{20, "5) Division."}},
               .scrollBefore = {.row = 15, .height = 11, .dist = 3}},
              {.statement = {{21, "6) {angle}1 is a rt {angle}."}},
               .reason = {{21, "6) Def. Right"}, {22, "   Angle."}}},
              {.statement = {{20, "7) a {perp} b."}},
               .reason = {{20, "7) Def."}, {21, "   Perpendicular"}, {22, "   lines."}},
               .scrollBefore = {.row = 15, .height = 11, .dist = 3}}}},

        // In a triangle, angles opposite congruent sides are congruent.
        {.givenAndProve = {{3, 1, "GIVEN:"},
                           {3, 8, "{a}{b} {cong} {b}{c}."},
                           {5, 1, "PROVE:"},
                           {5, 8, "{angle}a {cong} {angle}c."}},
         .figure = ProofFigure{.drawWidth = 1,
                               .paths = {{{-7, -7}, {0, 7}, {7, -7}, {-7, -7}}},
                               .labels = {{"a", -8.5, -7}, {"b", -0.5, 9.5}, {"c", 8, -7}}},
         .plan = {"Our plan of attack will be to draw a segment from b to the midpoint of "
                  "{a}{c}.  This will divide {triangle}abc into two triangles.",
                  "We will then show that the two triangles are congruent and that {angle}a "
                  "{cong} {angle}c since corresponding parts of congruent triangles are "
                  "congruent."},
         .ruleEndRow = 25,
         .steps = {{.statement = {{12, "1) {a}{b} {cong} {b}{c}."}}, .reason = {{12, "1) Given."}}},
                   {.statement = {{13, "2) Draw {b}{d} where d"},
                                  {14, "   is the midpoint"},
                                  {15, "   of {a}{c}."}},
                    .reason = {{13, "2) For a given"},
                               {14, "   segment, there"},
                               {15, "   is only one"},
                               {16, "   midpoint, and"},
                               {17, "   two points"},
                               {18, "   specify a"},
                               {19, "   unique line."}}},
                   // Its explanation is printed with more room between lines.
                   {.statement = {{20, "3) ad = dc."}},
                    .reason = {{20, "3) Def. of"}, {21, "   Midpoint."}},
                    .explanationSpacing = 6},
                   {.statement = {{14, "4) {a}{d} {cong} {d}{c}."}},
                    .reason = {{14, "4) Segments with"},
                               {15, "   equal lengths"},
                               {16, "   are congruent."}},
                    .scrollBefore = {.row = 20, .height = 7, .dist = 8}},
                   {.statement = {{17, "5) {b}{d} {cong} {b}{d}."}},
                    .reason = {{17, "5) Congruence is"}, {18, "   reflexive."}}},
                   {.statement = {{19, "6) {triangle}adb {cong} {triangle}cdb."}},
                    .reason = {{19, "6) SSS triangle"}, {20, "   congruence."}}},
                   {.statement = {{21, "7) {angle}a {cong} {angle}c."}},
                    .reason = {{21, "7) CPCTC."}}}}},

        // Opposite sides are congruent in a parallelogram.
        {.givenAndProve = {{3, 1, "GIVEN:"},
                           {3, 8, "{a}{b} {parallel} {c}{d}."},
                           {4, 8, "{b}{c} {parallel} {a}{d}."},
                           {6, 1, "PROVE:"},
                           {6, 8, "{a}{b} {cong} {c}{d}."},
                           {7, 8, "{b}{c} {cong} {a}{d}."},
                           {8, 8, "{angle}b {cong} {angle}d."}},
         .figure =
             ProofFigure{
                 .drawWidth = 1,
                 .paths = {{{-7, 7}, {4, 7}, {7, -7}, {-4, -7}, {-7, 7}}},
                 .labels = {{"b", -8.5, 8.5}, {"c", 5, 8.5}, {"d", 8, -7.2}, {"a", -5.5, -7.2}}},
         .plan = {"The plan for this proof will be to draw the diagonal {a}{c} and then show "
                  "that the resulting two triangles are congruent.",
                  "The proof can be completed since all the corresponding parts of congruent "
                  "triangles are congruent."},
         .ruleEndRow = 25,
         .steps =
             {{.statement = {{12, "1) {a}{b} {parallel} {c}{d}."}}, .reason = {{12, "1) Given."}}},
              {.statement = {{13, "2) {b}{c} {parallel} {a}{d}."}}, .reason = {{13, "2) Given."}}},
              {.statement = {{14, "3) Draw diagonal"}, {15, "   {a}{c}."}},
               .reason = {{14, "3) Postulate:"},
                          {15, "   There is only"},
                          {16, "   one line"},
                          {17, "   connecting two"},
                          {18, "   points."}}},
              // A fifth of a row lower, so that the scroll after it
              // brings it onto row 12; its explanation with more room.
              {.statement = {{19.2, "4) {angle}bca {cong} {angle}dac."}},
               .reason = {{19.2, "4) Alternate"},
                          {20.2, "   interior angles"},
                          {21.2, "   are congruent."}},
               .symbolRow = 19.25,
               .explanationSpacing = 5},
              {.statement = {{15, "5) {a}{c} {cong} {a}{c}."}},
               .reason = {{15, "5) Congruence is"}, {16, "   reflexive."}},
               .scrollBefore = {.row = 19, .height = 7, .dist = 7.2, .fractional = true}},
              {.statement = {{17, "6) {angle}bac {cong} {angle}dca."}},
               .reason =
                   {{17, "6) Alternate"}, {18, "   interior angles"}, {19, "   are congruent."}}},
              {.statement = {{20, "7) {triangle}bac {cong} {triangle}dca."}},
               .reason = {{20, "7) ASA triangle"}, {21, "   congruence."}}},
              {.statement = {{19, "8) {a}{b} {cong} {c}{d},"}, {20, "   {b}{c} {cong} {a}{d}."}},
               .reason = {{19, "8) CPCTC."}},
               .scrollBefore = {.row = 15, .height = 11, .dist = 3, .fractional = true}},
              {.statement = {{21, "9) {angle}b {cong} {angle}d."}},
               .reason = {{21, "9) CPCTC."}}}}},
    }};
    // Expansion runs once per proof, on the finished literal, so the braced source above is never
    // what a screen receives.
    for (CompletedProof& proof : proofs) ExpandAll(proof);
    // This array becomes the static in CompletedProofTable, so MakeProofs runs a single time.
    return proofs;
}

}  // namespace

// p counts from 1, as the menu boxes do. For example, p = 7 returns proofs[6], the parallelogram.
const CompletedProof& CompletedProofTable(int p) {
    // The check comes before the static, so an out-of-range p ends the program even on a first
    // call and the table is not built.
    plat::Check(p >= 1 && p <= kCompletedProofCount);
    // A function-local static is initialized on the first call, and C++ makes that initialization
    // thread-safe. The returned references stay valid until the program exits.
    static const std::array<CompletedProof, kCompletedProofCount> proofs = MakeProofs();
    // After the check, p - 1 lies in 0 to 6, so the cast to size_t cannot wrap.
    return proofs[size_t(p - 1)];
}

}  // namespace les
