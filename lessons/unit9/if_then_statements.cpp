// If-Then Statements: what a statement is, the if-then form with its
// hypotheses and conclusions, and statements that are true but poor or
// useless; problems that rewrite an everyday sentence in
// hypothesis-conclusion or if-then form, with the worked rewriting.
#include "lessons/common/prelude.h"
#include "lessons/unit9/if_then_problem.h"

namespace les::if_then_statements {
namespace {

// Words of statements already on the screen, lit by inverting their cells
// while the student reads, then put back.
struct Cells {
    // A rectangle of screen cells from row1, col1 to row2, col2; the four values go straight to
    // isDrawBoxInverse.
    double row1, col1, row2, col2;
};
void Invert(std::initializer_list<Cells> cells) {
    for (const Cells& c : cells) isDrawBoxInverse(c.row1, c.col1, c.row2, c.col2);
}
// Both inversions use the same list, so the second covers exactly the cells the first changed.
void HighlightWhileReading(std::initializer_list<Cells> cells) {
    Invert(cells);
    Pause();
    Invert(cells);
}

class IfThenStatements : public Lesson<IfThenStatements> {
  public:
    static Declaration Declare() {
        return {.title = "If-Then Statements",
                .caption = "If Then Statements",
                .screens = {&IfThenStatements::Screen1, &IfThenStatements::Screen2,
                            &IfThenStatements::Screen3, &IfThenStatements::Screen4,
                            &IfThenStatements::Screen5}};
    }

  protected:
    // The lesson fills the boxes itself: a rewriting on one middle line or on
    // two, box E "None of the above".
    Question Problem() override {
        // PoseProblem rebuilds problem_ from the stream and prints the question, so the boxes
        // below read the problem just posed.
        PoseProblem();
        PrepareAnswerBoxes(5, {.arrangement = 1,
                               .row = 10,
                               .col1 = 4,
                               .width = 32,
                               .height = 60,
                               .gap = 15,
                               .fontName = "TNR",
                               .fontSize = 16});
        // Box k shows the choice the shuffle put there: with order[1] = 3, box 1 shows the
        // rewriting with the conclusion negated. Box 5 never reads choices, so when "None of the
        // above" is right, the right rewriting is in no box.
        for (int box = 1; box <= 4; ++box) {
            const auto [first, second] =
                BoxLines(problem_.choices[size_t(problem_.order[size_t(box)])]);
            // A one-line choice is placed at 1.6, between the 1.1 and 2.1 used for the two lines
            // of a longer one.
            if (second.empty()) {
                picAnswerLocate(box, 1.6, 4.2);
                picAnswerPrint(box, first);
            } else {
                picAnswerLocate(box, 1.1, 4.2);
                picAnswerPrint(box, first);
                picAnswerLocate(box, 2.1, 4.2);
                picAnswerPrint(box, second);
            }
        }
        picAnswerLocate(5, 1.6, 4.2);
        picAnswerPrint(5, "None of the above");
        // The question row is the empty row under the sentence (8 or 9). The choices and order are
        // returned as posed, and choice 5 is the right rewriting when "None of the above" is
        // correct.
        return {.row = double(problem_.row),
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .boxesFilled = true,
                .order = problem_.order};
    }

    void Explanation() override {
        // This redraws problem_ from the stream instead of reusing the one from Problem(); the two
        // match when the stream gives the same numbers, since the generator uses nothing else.
        PoseProblem();
        Pause();
        // The text starts at problem_.row, the empty row left under the sentence, so it follows
        // the sentence whether the sentence took one row or two.
        PlaceCursor(problem_.row, 1);
        isSkipLines();
        WordWrap38(
            "We should analyze the statement to see what are the hypotheses and what are the "
            "conclusions.");
        Pause();
        isSkipLines();
        WordWrap38(
            "You should be able to see that the above statement could be written as follows:");
        Pause();
        isSkipLines();
        // choices[correctChoice] is the right rewriting in both cases, because MakeIfThenProblem
        // swaps it into slot 5 when box E is correct.
        WordWrap38(problem_.choices[size_t(problem_.correctChoice)] + "    ");
        // Only the H: and C: labels need explaining; the if-then form names its parts in its own
        // words.
        if (problem_.form == kHypothesisConclusion) {
            isSkipLines();
            WordWrap38("H stands for ~hypothesis~, and");
            WordWrap38("C stands for ~conclusion~.");
        }
        Pause();
    }

  private:
    // Set anew by every PoseProblem call; Problem and Explanation each call it before reading it.
    IfThenProblem problem_;

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38("A \\cSTATEMENT\\z is what we normally refer to as a sentence.  For example:");
        Pause();
        isSkipLines();
        WordWrapIndentNarrow("1) Today is Tuesday.", 4, 38);
        Pause();
        WordWrapIndentNarrow("2) All human beings possess some degree of intelligence.", 4, 38);
        Pause();
        WordWrapIndentNarrow("3) Wednesday is the day after Monday.", 4, 38);
        Pause();
        WordWrapIndentNarrow("4) There is a life after death.", 4, 38);
        Pause();
        isSkipLines();
        WordWrap38("Statement 1 is true only if today is Tuesday.");
        // The rectangles follow the statements as printed from row 6: statement 1 on row 6,
        // statement 2 wrapping over rows 7 and 8, and statements 3 and 4 on rows 9 and 10.
        HighlightWhileReading({{6, 4, 6, 20}});
        Locate(15, 1);
        WordWrap38("Statement 2 is probably true.");
        HighlightWhileReading({{7, 4, 7, 32}, {8, 4, 8, 26}});
        Locate(17, 1);
        WordWrap38(
            "Statement 3 says nothing about the world, only about our language.  It is always "
            "false.");
        HighlightWhileReading({{9, 4, 9, 37}});
        Locate(21, 1);
        WordWrap38(
            "Statement 4 cannot be tested.  Math and science do not deal with such statements.");
        // Left lit: the next screen clears the panel.
        Invert({{10, 4, 10, 31}});
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "Statements in science say something about the world while mathematical statements do "
            "not.");
        Pause();
        isSkipLines();
        WordWrap38("Statements in math are always in the form of an \\cif-then\\z relationship.");
        Pause();
        isSkipLines();
        WordWrap38("For example, statement 2 could be rewritten as:");
        isSkipLines();
        isPrint("   IF an object is a human being, THEN");
        isPrint("   it possesses intelligence.");
        Pause();
        isSkipLines();
        isPrint("Statement 3 is the same as:");
        isSkipLines();
        isPrint("   IF today is Monday, THEN tomorrow is");
        isPrint("   Wednesday.");
        Pause();
        // Statement 3 over its introduction, then both statements up to rows 6
        // to 10 under the heading that follows.
        MoveRowsUp(18, 2, 2, 75);
        // Read as first row, row count, distance and width, which all four calls in this screen
        // bear out: rows 13 to 17 go up seven to rows 6 to 10.
        MoveRowsUp(13, 5, 7, 75);
        EraseRows(3, 5);
        Locate(3, 1);
        WordWrap38("The statements included in the ~IF~ part are called \\cHYPOTHESES\\z.");
        // Hypothesis 1 lights on row 6 and hypothesis 2 on row 9, from column 7, just past the
        // three-blank indent and "IF ".
        HighlightWhileReading({{6, 7, 6, 32}, {9, 7, 9, 21}});
        MoveRowsUp(6, 5, -3, 75);  // down: a negative distance moves the other way
        Locate(6, 1);
        WordWrap38("The statements included in the ~THEN~ part are called \\cCONCLUSIONS\\z.");
        // After the three-row move down, conclusion 1 is on row 10 (row 7 before). Conclusion 2
        // runs from column 29 of row 12 onto row 13 (rows 9 and 10 before); column 29 is where
        // "tomorrow" starts after "   IF today is Monday, THEN ".
        HighlightWhileReading({{10, 4, 10, 28}, {12, 29, 12, 40}, {13, 4, 13, 12}});
        Locate(15, 1);
        isPrint("We can rewrite the above statements:");
        Pause();
        isSkipLines();
        isPrint("   Hypothesis:  An object is a human");
        // Sixteen blanks put "being." under the text after "   Hypothesis:  ", which is sixteen
        // characters long.
        isPrint(std::string(16, ' ') + "being.");
        // "possess" as it stands: the corrected verb would run past column 40.
        isPrint("   Conclusion:  It possess intelligence.");
        Pause();
        isSkipLines();
        isPrint("   Hypothesis:  Today is Monday.");
        isPrint("   Conclusion:  Tomorrow is Wednesday.");
        Pause();
        // Rows 15 to 22, the heading and both rewritings, go up twelve to rows 3 to 10, which
        // leaves row 12 free for the notes.
        MoveRowsUp(15, 8, 12, 75);
        Locate(12, 1);
        isPrint("We should note two things here.");
        Pause();
        isSkipLines();
        WordWrap38(
            "First, the hypotheses and conclusions are not in an if-then form.  They are in a form "
            "~THIS is THAT~, where THIS and THAT can be absolutely anything.");
        Pause();
        isSkipLines();
        WordWrap38(
            "Second, a statement can be in a valid if-then form and still be completely false.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38("Here are two examples:");
        Pause();
        isSkipLines();
        WordWrap38("If you throw a ball and it goes in the river, the ball will get wet.");
        Pause();
        isSkipLines();
        isPrint("Now rewrite the sentence:");
        isSkipLines();
        isPrint("Hypotheses:  1) You throw a ball.");
        isPrint("             2) The ball goes in the");
        isPrint("                river.");
        Pause();
        isSkipLines();
        isPrint("Conclusion:  The ball gets wet.");
        Pause();
        isSkipLines();
        WordWrap38(
            "This statement is true, but it is not a good statement since there is no reason to "
            "include the first hypothesis.");
        Pause();
        isSkipLines();
        WordWrap38(
            "That is, the conclusion only depends on the ball going into the river and not on how "
            "it got there.");
        Pause();
    }

    void Screen4() {
        Locate(3, 1);
        WordWrap38("Here is the second example:");
        isSkipLines();
        WordWrap38("If you study hard, the sun will rise tomorrow.");
        Pause();
        isSkipLines();
        isPrint("Hypothesis:  You study hard.");
        isSkipLines();
        isPrint("Conclusion:  The sun will rise tomorrow.");
        Pause();
        isSkipLines();
        WordWrap38("Most likely the sun WILL rise tomorrow, so this statement is true.");
        Pause();
        isSkipLines();
        WordWrap38(
            "But it is not a useful statement since the conclusion is unrelated to the "
            "hypothesis.");
        Pause();
        isSkipLines();
        WordWrap38(
            "That is, the sun's decision to rise or not will completely ignore your study habits.");
        Pause();
    }

    void Screen5() {
        PlaceCursor(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }

    // The problem of the seed and its question on rows 4 to 8 (9 for the one
    // sentence that takes two rows).
    void PoseProblem() {
        // plat::RandomNext is the problem's stream and ShuffleOrder the shuffle; the problem is
        // drawn before anything is printed, so the printed instruction can name the drawn form.
        problem_ = MakeIfThenProblem(plat::RandomNext, ShuffleOrder);
        Locate(4, 1);
        isPrint("Rewrite this sentence into an ");
        // Only the name of the form is colored, so the student sees which form the answer boxes
        // use.
        isColorPrints(problem_.form == kIfThen ? "if-then" : "hypothesis-conclusion", kCyan);
        isPrint(" form:");
        isPrint("");
        // The bank stores sentences without their full stop, so the stop is added here.
        isPrint(Pair(problem_.pair).sentence + ".");
        isPrint("");
    }
};

// Registration runs while this file's namespace-scope variables are initialised; the bool gives
// that call a place to run.
const bool registered = RegisterLesson<IfThenStatements>();

}  // namespace
}  // namespace les::if_then_statements
