// The unit-10 test's own bank of ten fixed problems: definitions (1 to 4),
// properties (5 to 8) and two-column proofs (13 and 14). One call poses,
// reviews or explains the problem of one item of the unit test; the item's
// row names the problem and gives the window its caption. Only the order of
// the answers in the boxes is random, drawn from the item's seed, so asking,
// review and explanation show the same boxes.
#include <cctype>

#include "lessons/common/prelude.h"

namespace les::unit10_test_bank {
namespace {

// Choice modes of the bank: box E "None of the above" (never right), four
// shuffled boxes, four boxes in their order.
constexpr int kWithNone = 2, kFourShuffled = 1, kFourInOrder = -1;

// Copies the texts in list order into choices 1 to n and leaves slot 0 unused. correct is a
// 1-based index into the list: PoseMultiplicationProperty passes 4, which picks "Multiplication
// Property".
Question FourChoices(int mode, std::initializer_list<const char*> texts, int correct,
                     const AnswerLayout& layout) {
    Question q{.choiceMode = mode, .correctChoice = correct, .layout = layout};
    int i = 0;
    // Incrementing before use puts the first text in choices[1].
    for (const char* t : texts) q.choices[size_t(++i)] = t;
    return q;
}

void AskedFrom4(const std::string& question) {
    // Every problem's question starts at row 4, column 1, and its figure or statement is laid out
    // below it.
    Locate(4, 1);
    WordWrap38(question);
}

// The white wiper box of the explanation, 40 columns across the panel.
void ExplanationBox(double top, double rows) {
    // Each problem passes its own top and height so the box sits under its figure, for example 15
    // and 10 for the twins problem.
    wbPrepare(top, 38, rows, kWhite, kBlack);
    wbShow();
}

// One step of an explanation: the box wiped, its paragraphs with an empty
// line between them, a pause.
void ExplainStep(std::initializer_list<std::string> paragraphs) {
    wbWipe();
    // first keeps the blank line between paragraphs only, so a one-paragraph step has no empty
    // line at all.
    bool first = true;
    for (const std::string& p : paragraphs) {
        if (!first) wbSkipLines();
        first = false;
        wbWordWrap(p);
    }
    // One pause per step, so the student moves through the explanation step by step.
    Pause();
}

// --- 1: why a definition of twins fails

void TwinsStatement() {
    AskedFrom4("Why is the following NOT a good definition of the term ~twins~?");
    isSkipLines();
    WordWrap("   Twins are two persons having");
    WordWrap("   the same birth date.");
}

// Choice 1, "not reversible", is correct. kWithNone adds the box E that is never right.
Question PoseTwins() {
    TwinsStatement();
    return FourChoices(kWithNone,
                       {"The definition is not reversible", "The definition uses undefined terms",
                        "The definition is not related to geometry",
                        "The term is not assigned to an already defined set"},
                       1,
                       {.arrangement = 1,
                        .row = 13,
                        .col1 = 1,
                        .width = 37,
                        .height = 40,
                        .gap = 20,
                        .fontName = "TNR",
                        .fontSize = 18,
                        .yOffset = -5});
}

void ExplainTwins() {
    TwinsStatement();
    // The pause lets the student reread the statement before the explanation box covers the lower
    // screen.
    Pause();
    ExplanationBox(15, 10);
    ExplainStep(
        {"The first requirement of a good definition is that it must use only undefined terms "
         "or previously defined terms.",
         "The definition above meets this requirement."});
    ExplainStep(
        {"The second requirement of a good definition is that it must identify the set to which "
         "the term belongs.",
         "The definition states that the term belongs to the set ~persons~ so it meets this "
         "requirement."});
    ExplainStep(
        {"The third requirement of a good definition is that it must state the properties that "
         "distinguish the term from others in the set.",
         "The definition meets this requirement."});
    ExplainStep(
        {"The fourth requirement of a good definition is that it must be reversible.",
         "The reverse of the statement is: Two persons having the same birth date are twins.  "
         "We know this is not true so the definition is \\rnot reversible\\z, and it is not a "
         "good definition."});
}

// --- 2: how many undefined terms a word list holds

void WordList() {
    AskedFrom4("How many words in the following list are ~undefined terms~ in geometry?");
    isSkipLines();
    isSkipLines();
    isPrint("       collinear       point");
    isSkipLines();
    isPrint("       line            plane");
    isSkipLines();
    isPrint("       postulate       angle");
}

// Choice 2, "Three", is correct. kFourInOrder keeps Two to Five in rising order, unlike the
// shuffled modes.
Question PoseUndefinedTerms() {
    WordList();
    return FourChoices(kFourInOrder, {"Two", "Three", "Four", "Five"}, 2,
                       {.arrangement = 2,
                        .row = 18,
                        .col1 = 7,
                        .col2 = 23,
                        .width = 12,
                        .height = 40,
                        .gap = 25,
                        .fontName = "TNR",
                        .fontSize = 18,
                        .yOffset = -5});
}

void ExplainUndefinedTerms() {
    // Unlike the other explanations, no pause comes before the box, because the explanation is a
    // single step.
    WordList();
    ExplanationBox(18, 7);
    ExplainStep(
        {"There are three ~undefined terms~ in geometry: \\rpoint\\z, \\rline\\z, and "
         "\\rplane\\z.  So the list above contains three undefined terms."});
}

// --- 3: whether a definition of a right angle is good

void RightAngleDefinition() {
    AskedFrom4("Does the following meet the requirements of a good definition?");
    isSkipLines();
    isSkipLines();
    WordWrapIndentNarrow("   A \\cright angle\\z is an angle with a measure of 90" + kDegree + ".",
                         4, 36);
}

// Two boxes, "Yes" and "No", laid out and filled here in their order.
Question PoseRightAngle() {
    // Unlike the other problems, these two boxes are built here without FourChoices. Choice 1,
    // "Yes", is correct.
    RightAngleDefinition();
    Question q{.correctChoice = 1, .boxesFilled = true};
    q.choices[1] = "Yes";
    q.choices[2] = "No";
    PrepareAnswerBoxes(2, {.arrangement = 2,
                           .row = 16,
                           .col1 = 5,
                           .col2 = 21,
                           .width = 10,
                           .height = 50,
                           .gap = 27,
                           .fontName = "Times New Roman",
                           .fontSize = 18});
    for (int box = 1; box <= 2; ++box) {
        // order maps box to choice as the identity, so box 1 always shows Yes and box 2 shows No,
        // whatever the seed.
        q.order[size_t(box)] = box;
        // Both boxes print their text at the same offset inside the box.
        picAnswerLocateXY(box, 12, 55);
        picAnswerPrint(box, q.choices[size_t(q.order[size_t(box)])]);
    }
    return q;
}

void ExplainRightAngle() {
    RightAngleDefinition();
    Pause();
    ExplanationBox(16, 9);
    ExplainStep({"Let's see if this definition meets the five requirements of a good definition."});
    struct Judged {
        const char* requirement;
        std::string verdict;
    };
    const Judged judged[] = {
        {"1) It must use only undefined terms or previously defined terms.",
         "The definition meets this requirement."},
        {"2) It must identify the set to which the term belongs.",
         "The definition states that the term belongs to the set of angles, so it meets this "
         "requirement."},
        {"3) It must state the properties that distinguish the term from others in the set.",
         "The definition meets this requirement.  Some angles \\rdo not\\z have a measure of 90" +
             kDegree + "."},
        {"4) It must be reversible.", "The definition meets this requirement."},
        {"5) It must be concise.",
         "The definition meets this requirement.  The definition does not use any unnecessary "
         "terms."},
    };
    // Each requirement gets its own wiped page: the requirement in red, a blank line, then the
    // verdict in black.
    for (const Judged& j : judged) {
        wbWipe();
        wbSetColor(kRed);
        wbWordWrap(j.requirement);
        // Black is left in force after the loop, so the closing step also prints in black.
        wbSetColor(kBlack);
        wbSkipLines();
        wbWordWrap(j.verdict);
        Pause();
    }
    ExplainStep({"Since all of the requirements are met, this is a \\rgood definition\\z."});
}

// --- 4: the reason behind a consequence of a midpoint

void MidpointFigure() {
    // The question is split over rows 4, 5.3 and 6.6 by hand instead of flowing from one wrap.
    AskedFrom4("In the diagram, " + kBarD + kBarB + " " + kPerpendicular + " " + kBarA + kBarC +
               " and b is the");
    Locate(5.3, 1);
    WordWrap38("midpoint of " + kBarA + kBarC + ".  Give a reason");
    Locate(6.6, 1);
    WordWrap38("why ab = bc.");
    // Three arrows from b, then the points b, a, c and d.
    for (const auto& [row, col] : {std::pair{14.0, 12.0}, {14.0, 26.0}, {9.0, 19.0}})
        isDrawSegmentCells(14, 19, row, col, kWhite, 0, 4, 3, -1, 0.0, 0.0, 0.0, 0.0);
    for (const auto& [row, col] : {std::pair{14.0, 19.0}, {14.0, 14.0}, {14.0, 24.0}, {10.0, 19.0}})
        isDrawDot(row, col, kWhite, 4);
    // The labels line up with the dots: a at column 14, b at 19 and c at 24 on row 15.
    PrintAt(15, 14, "a    b    c");
    PrintAt(10, 17.7, "d");
}

// Choice 1, "Definition of midpoint", is correct.
Question PoseMidpointReason() {
    MidpointFigure();
    return FourChoices(kWithNone,
                       {"Definition of midpoint", "Segment Addition Postulate",
                        "Definition of collinear", "Defn of perpendicular lines"},
                       1,
                       {.arrangement = 2,
                        .row = 18,
                        .col1 = 1,
                        .col2 = 21,
                        .width = 18,
                        .height = 40,
                        .gap = 20,
                        .fontName = "TNR",
                        .fontSize = 14,
                        .yOffset = -5});
}

void ExplainMidpointReason() {
    MidpointFigure();
    Pause();
    ExplanationBox(17, 8);
    ExplainStep(
        {"From the \\rdefinition of midpoint\\z we know that a midpoint divides a segment "
         "into two congruent segments.",
         "Since we are given that point b is the midpoint of segment " + kBarA + kBarC +
             ", we know that " + kBarA + kBarB + " " + kCongruent + " " + kBarB + kBarC +
             " and that ab = bc."});
}

// --- 5: an example of the transitive property

const char* const kTransitiveQuestion =
    "Which of the following is an example of the transitive property of equality?";

// Asking and explanation share these texts, so the same seed gives the same box order in both.
Question TransitiveChoices(const AnswerLayout& layout) {
    return FourChoices(kWithNone,
                       {"If y = x+2 and z = y, then z = x+2", "If z = -4, then z+2 = -4+2",
                        "If x = z+2, then z+2 = x", "4x = 4x"},
                       1, layout);
}

Question PoseTransitiveExample() {
    AskedFrom4(kTransitiveQuestion);
    return TransitiveChoices({.arrangement = 1,
                              .row = 13,
                              .col1 = 1,
                              .width = 32,
                              .height = 40,
                              .gap = 20,
                              .fontName = "TNR",
                              .fontSize = 18,
                              .yOffset = -5});
}

// The answer boxes come back higher up, in the arrangement of the asking.
void ExplainTransitiveExample() {
    AskedFrom4(kTransitiveQuestion);
    // The boxes sit at row 9 with a gap of 15 instead of row 13 with a gap of 20. This leaves room
    // for the explanation box at row 20.
    Question shown = TransitiveChoices({.arrangement = 1,
                                        .row = 9,
                                        .col1 = 1,
                                        .width = 32,
                                        .height = 40,
                                        .gap = 15,
                                        .fontName = "TNR",
                                        .fontSize = 18,
                                        .yOffset = -5});
    shown.onlyShownInReviewExplanation = true;
    AskQuestion(shown);
    Pause();
    ExplanationBox(20, 5);
    ExplainStep({"The Transitive Property of Equality states the following:",
                 "   If a = b and b = c, then a = c"});
    ExplainStep({"The choice above that illustrates the Transitive Property of Equality is:",
                 "  If y = x+2 and z = y, then z = x+2"});
}

// --- 6 to 8: the property behind a statement

void Statement(const char* question, const std::string& statement) {
    // Puts the question at row 4, then the statement one blank line below it.
    AskedFrom4(question);
    isSkipLines();
    WordWrap(statement);
}

void AdditionStatement() {
    Statement("Name the property illustrated by the following statement:",
              "     If a-b = c, then a = b+c");
}

Question PoseAdditionProperty() {
    AdditionStatement();
    return FourChoices(kWithNone,
                       {"Addition Property of Equality", "Symmetric Property of Equality",
                        "Transitive Property of Equality", "Multiplication Property of Equality"},
                       1,
                       {.arrangement = 1,
                        .row = 13,
                        .col1 = 1,
                        .width = 32,
                        .height = 40,
                        .gap = 20,
                        .fontName = "TNR",
                        .fontSize = 18,
                        .yOffset = -5});
}

// The statement again, then its property named in the wiper box.
void NameTheProperty(const char* of, const char* property) {
    Pause();
    ExplanationBox(19, 6);
    // of is the word placed in the sentence ("statement" or "conclusion"). property is its own
    // paragraph, and its leading spaces indent it in the box.
    ExplainStep({std::string("The property illustrated by the ") + of + " above is:", property});
}

void ExplainAdditionProperty() {
    AdditionStatement();
    NameTheProperty("statement", "    Addition Property of Equality");
}

void MultiplicationStatement() {
    Statement("Which property of equality is illustrated by the following statement:",
              "     If a = b, then a" + kDot + "c = b" + kDot + "c");
}

Question PoseMultiplicationProperty() {
    MultiplicationStatement();
    // Choice 4, "Multiplication Property", is correct.
    return FourChoices(kWithNone,
                       {"Addition Property", "Reflexive Property", "Transitive Property",
                        "Multiplication Property"},
                       4,
                       {.arrangement = 2,
                        .row = 15,
                        .col1 = 3,
                        .col2 = 23,
                        .width = 17,
                        .height = 40,
                        .gap = 20,
                        .fontName = "TNR",
                        .fontSize = 16,
                        .yOffset = -5});
}

void ExplainMultiplicationProperty() {
    MultiplicationStatement();
    NameTheProperty("statement", " Multiplication Property of Equality");
}

void SymmetricConclusion() {
    const std::string bc = kBarB + kBarC, eo = kBarE + kBarO;
    // The two colons in one column.
    Statement("Which property is the reason for the following conclusion:",
              "     GIVEN: " + bc + " " + kCongruent + " " + eo);
    // The half-row skip puts the conclusion close under the given.
    isSkipLines(0.5);
    WordWrap("CONCLUSION: " + eo + " " + kCongruent + " " + bc);
}

Question PoseSymmetricCongruence() {
    SymmetricConclusion();
    // Choice 1, "Symmetric Property of Congruence", is correct.
    return FourChoices(kWithNone,
                       {"Symmetric Property of Congruence", "Transitive Property of Congruence",
                        "Transitive Property of Equality", "Substitution Property of Equality"},
                       1,
                       {.arrangement = 1,
                        .row = 13,
                        .col1 = 5,
                        .width = 30,
                        .height = 40,
                        .gap = 20,
                        .fontName = "TNR",
                        .fontSize = 18,
                        .yOffset = -5});
}

void ExplainSymmetricCongruence() {
    SymmetricConclusion();
    NameTheProperty("conclusion", "  Symmetric Property of Congruence");
}

// --- 13 and 14: a two-column proof with an entry missing

// Points on a line at cells of one row, white dots and a 3-pixel line.
void PointsOnALine(double row, std::initializer_list<double> cols, double lineFrom, double lineTo) {
    // Dots go at each listed column, then one 3-pixel line from lineFrom to lineTo, drawn 0.03
    // rows above the dots' row.
    for (double col : cols) isDrawDot(row, col, kWhite, 4);
    isDrawHorizLineWithColor(float(row - 0.03), float(lineFrom), float(lineTo), 3, kWhite);
}

// The headings over the two columns and the rules under and between them.
void ProofTable(double headingRow, double ruleRow, double columnRuleFrom, double columnRuleTo) {
    PrintAt(headingRow, 4, "STATEMENTS");
    PrintAt(headingRow, 25, "REASONS");
    // A full-width rule under the headings, then a vertical rule at column 19.5 between the
    // statement column (1) and the reason column (21).
    isDrawDiagonalLineWithColor(ruleRow, 0.5, ruleRow, 40, 2, kWhite);
    isDrawDiagonalLineWithColor(columnRuleFrom, 19.5, columnRuleTo, 19.5, 2, kWhite);
}

void ProofRow(double row, const std::string& statement, const std::string& reason) {
    PrintAt(row, 1, statement);
    // An empty reason leaves the cell blank so Missing can mark it.
    if (!reason.empty()) PrintAt(row, 21, reason);
}

// The missing entry, " ? " in inverted cells.
void Missing(double row, double col) {
    PrintAt(row, col, " ? ");
    // The inverse box covers columns col to col + 2, exactly the three characters of " ? ".
    isDrawBoxInverse(row, col, row, col + 2);
}

void MissingReasonProof() {
    AskedFrom4("What is the missing reason in the following proof?");
    isSkipLines();
    PrintAt(7, 1, "GIVEN: WY = XZ");
    PrintAt(8.5, 1, "PROVE: WX = YZ");
    PointsOnALine(7, {20, 26, 29, 35}, 20.25, 34.8);
    // The labels line up with the dots: W at column 20, X at 26, Y at 29 and Z at 35.
    PrintAt(8, 20, "W     X  Y     Z");
    ProofTable(11, 11.6, 10.7, 18);
    ProofRow(13, "WY = XZ", "Given");
    ProofRow(14, "WY-XY = XZ-XY", "");
    // Row 14's reason is left blank above and marked here as the missing one.
    Missing(14, 21);
    ProofRow(15, "WX+XY=WY;XY+YZ=XZ", "Seg. Addition Post.");
    ProofRow(16, "WX=WY-XY;YZ=XZ-XY", "Sub. Prop of Eq.");
    ProofRow(17, "WX = YZ", "Trans. Prop of Eq.");
}

Question PoseMissingReason() {
    MissingReasonProof();
    // kFourShuffled shows four boxes with no box E. Choice 1, "Subtraction Prop. of Equality", is
    // correct.
    return FourChoices(kFourShuffled,
                       {"Subtraction Prop. of Equality", "Substitution Prop. of Equality",
                        "Transitive Prop. of Equality", "Symmetric Prop. of Equality"},
                       1,
                       {.arrangement = 2,
                        .row = 20,
                        .col1 = 1,
                        .col2 = 21,
                        .width = 19,
                        .height = 40,
                        .gap = 20,
                        .fontName = "TNR",
                        .fontSize = 14,
                        .yOffset = -5});
}

void ExplainMissingReason() {
    MissingReasonProof();
    Pause();
    ExplanationBox(19.5, 5.5);
    ExplainStep({"The first statement in the proof is:", "              WY = XZ"});
    ExplainStep(
        {"In the second statement we have subtracted XY from each side of the equation in the "
         "first statement."});
    // The last step is written by hand instead of through ExplainStep, so the property name can
    // sit at row 4.5 of the box.
    wbWipe();
    wbWordWrap(
        "The reason for statement 2 is the property that allows us to subtract equals from each "
        "side of an equation:");
    wbLocate(4.5, 1);
    wbWordWrap("  Subtraction Property of Equality");
    Pause();
}

void MissingStatementProof() {
    const std::string ac = kBarA + kBarC;
    AskedFrom4("What is the missing statement in the following proof?");
    isSkipLines();
    PrintAt(7, 1, "GIVEN: ab = 5; bc = cd;");
    isPrint("       b is the midpt. of " + ac);
    PrintAt(9.2, 1, "PROVE: cd = 5");
    PointsOnALine(11, {10, 16, 22, 28}, 10.25, 27.8);
    PrintAt(11.6, 10, "a     b     c     d");
    ProofTable(13.5, 14.3, 13.4, 19.5);
    PrintAt(15, 1, "ab = 5; bc = cd;");
    // "Given" sits at row 15.5, between rows 15 and 16, because the given fills both statement
    // rows.
    PrintAt(15.5, 21, "Given");
    ProofRow(16, "b is midpt of " + ac, "");
    // Here the statement is missing, so the marker goes in column 1 while the reason "Def of
    // midpoint" is printed beside it.
    Missing(17, 1);
    PrintAt(17, 21, "Def of midpoint");
    ProofRow(18, "ab = cd", "Trans. Prop of Eq.");
    ProofRow(19, "cd = 5", "Trans. Prop of Eq.");
}

Question PoseMissingStatement() {
    MissingStatementProof();
    // Choice 1, "ab = bc", is correct. The four boxes are shuffled by the item's seed.
    return FourChoices(kFourShuffled, {"ab = bc", "ab = cd", "ab+bc = cd+bc", "bc+ab = cd+ab"}, 1,
                       {.arrangement = 2,
                        .row = 21,
                        .col1 = 1,
                        .col2 = 21,
                        .width = 19,
                        .height = 40,
                        .gap = 20,
                        .fontName = "TNR",
                        .fontSize = 18,
                        .yOffset = -5});
}

void ExplainMissingStatement() {
    MissingStatementProof();
    Pause();
    ExplanationBox(20.5, 4.5);
    wbWipe();
    wbWordWrap("The reason associated with the missing statement is ~Definition of midpoint~.");
    // The reason of the missing row turns yellow and stays so.
    Locate(17, 21);
    // This writes the same text at the same cell as the reason in the proof, so it recolours that
    // reason instead of adding a second copy.
    WordWrap("\\yDef of midpoint\\z");
    Pause();
    ExplainStep(
        {"We know from the given information that b is the midpoint of " + kBarA + kBarC + "."});
    ExplainStep(
        {"The only answer choice that can be justified by the reason ~Definition of midpoint~ "
         "is: \\rab = bc\\z"});
}

// --- the bank

struct BankProblem {
    int number;
    Question (*pose)();  // prints the problem, lays out its boxes, gives its question
    void (*explain)();   // the problem again, then its explanation in the wiper box
};

// Each number must match the number that NumberOf reads from an item's row. The numbers are
// unique, so at most one entry matches.
const BankProblem kBank[] = {
    {1, PoseTwins, ExplainTwins},
    {2, PoseUndefinedTerms, ExplainUndefinedTerms},
    {3, PoseRightAngle, ExplainRightAngle},
    {4, PoseMidpointReason, ExplainMidpointReason},
    {5, PoseTransitiveExample, ExplainTransitiveExample},
    {6, PoseAdditionProperty, ExplainAdditionProperty},
    {7, PoseMultiplicationProperty, ExplainMultiplicationProperty},
    {8, PoseSymmetricCongruence, ExplainSymmetricCongruence},
    {13, PoseMissingReason, ExplainMissingReason},
    {14, PoseMissingStatement, ExplainMissingStatement},
};

// The number an item row's text gives: its leading digits after blanks, 0
// when there are none.
int NumberOf(const std::string& text) {
    // If the text is all blanks, npos fails the loop test at once and the result is 0.
    size_t i = text.find_first_not_of(' ');
    int n = 0;
    // Digits stop being read once n reaches 100000, so n stays under 1000000 and cannot overflow.
    // For example, "  13 ..." skips two blanks, then reads 1 and 3 to give 13, and "abc" gives 0.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n < 100000; ++i)
        n = n * 10 + (text[i] - '0');
    return n;
}

class Unit10TestBank : public Lesson<Unit10TestBank> {
  public:
    static Declaration Declare() {
        return {
            .title = "Unit Test - Chapter 10", .key = "CHAPTER10TEST", .noConceptScreens = true};
    }

  protected:
    // The item asked, or the one under review, names the problem; its
    // family is the window's caption.
    void EntryBeforeSeed() override {
        // A positive review number wins, so reviewing an item shows that item rather than the one
        // being asked.
        const int itemRow = gChapterTestReviewNum > 0 ? gChapterTestReviewNum : gChapterTestProbNum;
        // The range check must pass before the row is used as an index into gChapterTestItems.
        plat::Check(itemRow >= 1 && itemRow <= kChapterTestItems);
        const auto& item = gChapterTestItems[size_t(itemRow)];
        // Column 5 of the row is the caption and column 6 holds the text whose leading number
        // picks the problem.
        gLessonTitle = item[5];
        const int number = NumberOf(item[6]);
        // The loop goes over the whole bank and keeps the last match.
        for (const BankProblem& p : kBank)
            if (p.number == number) problem_ = &p;
        // A row the runner never writes: say so and end, rather than show a
        // screen that waits for an answer which cannot come.
        if (!problem_)
            plat::EndProgram("The unit-10 test has no problem \"" + item[6] + "\" (item " +
                             std::to_string(itemRow) + ").");
    }
    // These two rely on EntryBeforeSeed running first. Once it returns, problem_ is never null,
    // because a missing match ends the program.
    Question Problem() override { return problem_->pose(); }
    void Explanation() override { problem_->explain(); }

  private:
    // Points into kBank, which lives for the whole program.
    const BankProblem* problem_ = nullptr;
};

const bool registered = RegisterLesson<Unit10TestBank>();

}  // namespace
}  // namespace les::unit10_test_bank
