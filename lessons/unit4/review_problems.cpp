// Review Problems and Examples: the facts that hold for parallelograms,
// rectangles, rhombuses, squares, trapezoids and isosceles trapezoids, in
// problems that ask which listed facts we know to be true of a named figure
// or which name most completely describes a figure given by its facts; the
// explanations give the reason for each fact or each step to the name.
#include "lessons/common/prelude.h"
#include "lessons/unit4/quad_facts.h"

namespace les::review_problems {
namespace {

// The rows from 15 down to the end of the text slide up to row 15, wiping
// the text; the cursor goes to row 15.
void WipeToRow15() {
    const int r = NextWholeRow();
    WipeAndErase("U", float(r), float(r - 15), 75);
    PlaceCursor(15, 1);
}

// Between two sentences of an explanation: a pause, then room for the
// next sentence, one blank line below, or from row 15 again when the next
// would start below row 21.
void ExplanationBreak() {
    Pause();
    if (NextWholeRow() > 20)
        WipeToRow15();
    else
        Locate(NextWholeRow() + 1, 1);
}

class ReviewProblemsAndExamples : public Lesson<ReviewProblemsAndExamples> {
  public:
    static Declaration Declare() {
        return {
            .title = "Review Problems and Examples",
            .screens = {&ReviewProblemsAndExamples::Screen1, &ReviewProblemsAndExamples::Screen2}};
    }

  protected:
    void EntryAfterSeed() override { facts_ = FillQuadFacts(); }

    Question Problem() override {
        MakeProblem();
        ShowProblem();
        return {.row = 4,
                .choiceMode = p_.choiceMode,
                .choices = p_.choices,
                .correctChoice = p_.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 18,
                           .col1 = 1,
                           .col2 = 21,
                           .width = 18,
                           .height = 45,
                           .gap = 15,
                           .fontName = "TNR",
                           .fontSize = 17,
                           .yOffset = -4}};
    }

    void Explanation() override {
        MakeProblem();
        ShowProblem();
        Pause();
        if (p_.trueFacts)
            ExplainTrueFacts();
        else
            ExplainFigureName();
        Pause();
    }

  private:
    QuadFacts facts_;
    ReviewProblem p_;

    void MakeProblem() { p_ = MakeReviewProblem(facts_, plat::RandomNext, ShuffleOrder); }

    const std::string& StatementOf(char letter) const { return Statement(facts_, letter); }

    void ShowProblem() {
        PlaceCursor(4, 1);
        const std::string question = "Which of the following do we know is true?";
        if (!p_.trueFacts) {
            WordWrap38(
                "The facts below are true about the figure.  What name most completely "
                "describes the figure?");
        } else if (p_.figure == kTrapezoid) {
            isPrints("The figure is a " + p_.figureName);
            isPrints(" (" + StatementOf(p_.picked[1].letter) + ")");
            isPrint(".");
            WordWrap38(question);
        } else if (p_.figure == kIsoscelesTrapezoid) {
            isPrints("The figure is an " + p_.figureName);
            isPrint("");
            WordWrap38("(" + StatementOf(p_.trueLetters.front()) + ").  " + question);
        } else {
            isPrints("The figure is a " + p_.figureName);
            isPrint(".");
            WordWrap38(question);
        }
        isPrint("");
        for (int i = 1; i <= 4; ++i) {
            if (p_.listed[size_t(i)] == 0) continue;
            isPrints(p_.trueFacts ? NumStr(i) + ") " : " " + kFilledBox + " ");
            const char letter = p_.Listed(i).letter;
            if (letter == 'L') {
                // Under the label: the statement's second line lines up.
                isPrint("All angles of abcd");
                isPrint("   are 90" + kDegree);
            } else {
                isPrint(StatementOf(letter));
            }
        }
        DrawFigure();
        lblNotesPrepare(1, 13, 30, "  Figure not  \r\n drawn to scale ", kLightCyan, kBlue, "Arial",
                        1, 0, 10, "C");
        lblNotesShow(1);
    }

    // The same quadrilateral abcd for every problem, with its diagonals
    // crossing at e.
    static void DrawFigure() {
        picTrigFunctionsPrepare(1, 7, 27, 12, 5.5);
        plat::PictureBox& box = ChoiceBox(1);
        plat::Canvas& c = box.C();
        c.SetScale(-10, 6, 10, -6);
        plat::SetVisible(&box, true);
        c.Line(-7, 4, 5, 4);
        c.LineTo(8, -5);
        c.LineTo(-5, -3);
        c.LineTo(-7, 4);
        c.Line(-7, 4, 8, -5);
        c.Line(-5, -3, 5, 4);
        c.SetFontSize(8);
        c.SetFontName("MS Sans Serif");
        LabelAt(c, "a", -8.5, 5);
        LabelAt(c, "b", 6, 4.5);
        LabelAt(c, "c", 8.5, -4.5);
        LabelAt(c, "d", -6.5, -2.5);
        LabelAt(c, "e", -1, 1.6);
    }

    void ExplainTrueFacts() {
        PlaceCursor(15, 1);
        for (int i = 1; i <= 3; ++i) {
            isPrints("Fact " + NumStr(i) + " is ");
            if (!ListedFactHolds(p_, i)) isPrints("NOT ");
            isPrint("true for");
            for (const std::string& line : Reason(p_, i)) isPrint(line);
            Pause();
            WipeToRow15();
        }
        isPrint("So the correct answer is:");
        SetColor(kCyan);
        isPrint(p_.choices[size_t(p_.correctChoice)]);
        SetColor(kWhite);
    }

    void ExplainFigureName() {
        PlaceCursor(15, 1);
        for (const Sentence& s : FigureNameSentences(facts_, p_)) {
            if (!s.line.empty()) isPrint(s.line);
            WordWrap38(s.text);
            ExplanationBreak();
        }
        UpdateTextPos();
        if (gCurRow != 15 || gCurCol != 1) WipeToRow15();
        PlaceCursor(15, 1);
        isPrint("So this is the correct answer:");
        isPrint("");
        SetColor(kCyan);
        isPrint(p_.choices[1]);
        SetColor(kWhite);
    }

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "In the earlier lessons of this unit we were introduced to two kinds of "
            "quadrilaterals: \\cparallelograms\\z and \\ctrapezoids\\z.");
        Pause();
        isSkipLines();
        WordWrap38(
            "In this lesson we will learn more about the properties of parallelograms and "
            "trapezoids through a variety of examples and problems.");
        Pause();
    }

    void Screen2() {
        PlaceCursor(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }
};

const bool registered = RegisterLesson<ReviewProblemsAndExamples>();

}  // namespace
}  // namespace les::review_problems
