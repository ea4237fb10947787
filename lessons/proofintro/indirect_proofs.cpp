// Indirect Proofs: the principle of proof by contradiction and its method
// in two forms, an everyday example, and five worked examples (two lines
// meet at most once, perpendiculars and parallels to one line, the
// shortest segment from a point to a line with its figure, and the
// contrapositive). Concept screens only; the last one leaves without a
// closing box.
#include "lessons/common/prelude.h"

namespace les::indirect_proofs {
namespace {

// An example's heading printed at the cursor on `row`, then shown as blue
// letters on a white bar over exactly its width.
void ExampleHeading(const std::string& text, double row) {
    isPrint(text);
    // Passing `row` as both top and bottom makes the bar one row high, and double(text.size())
    // counts the padding spaces too, so " Example 1 " gives a bar 11 columns wide.
    isDrawBoxInverse(row, 1, row, double(text.size()));
}

// A numbered step whose wrapped lines continue under its text.
void SkipAndStep(const std::string& s) {
    // The blank row comes first so each step stands apart from the text above. Screen1 and Screen6
    // use this only for later steps; their first steps go through SkipAndWrap or
    // WordWrapIndentNarrow directly.
    isSkipLines();
    WordWrapIndentNarrow(s, 4, 38);
}

// "Prove: ..." with its wrapped lines under the statement.
void Prove(const std::string& s) {
    // "Prove: " is 7 characters, so an indent of 8 puts continuation rows under the first letter
    // of the statement, one past the prefix.
    WordWrapIndentNarrow("Prove: " + s, 8, 38);
}

// Example 4's figure in graph box 1 over rows 19 to 24: line eb with c on
// it, and ab at right angles to it at b. Drawn in black, whatever colour an
// earlier figure left in the box.
void DrawShortestSegmentFigure() {
    // The box is prepared before anything is drawn, so the canvas taken below already belongs to
    // the box placed for this figure.
    picGraph2DPrepare(1, 19, 10, 20, 6);
    plat::PictureBox& box = GraphBox(1);
    plat::Canvas& c = box.C();
    // x runs from -10 at the left to 10 at the right, and y from 10.5 at the top down to -2.5.
    // That leaves room above a at y 8 for its label at 9.9, and below the line at y 0 for labels
    // at -0.3.
    c.SetScale(-10, 10.5, 10, -2.5);
    // Clearing and refreshing first removes whatever the shared graph box held before the new
    // lines are drawn.
    c.Cls();
    box.Refresh();
    c.SetDrawWidth(2);
    c.SetForeColor(kBlack);
    // This draws one path. Line eb runs along y = 0 to its end at (8, 0), labelled c. The path
    // then goes up to a at (0, 8) and down to b at the origin, so ac is the slanted side and ab is
    // the perpendicular.
    c.Line(-8, 0, 8, 0);
    c.LineTo(0, 8);
    c.LineTo(0, 0);
    // The box is made visible only after the figure is complete.
    plat::SetVisible(&box, true);
    // Each label is offset a little from its point: b and c sit 0.3 below the line, e sits 0.2
    // left of its end at -8, and a sits just under the top of the scale.
    const struct {
        const char* name;
        double x, y;
    } labels[] = {{"a", -0.2, 9.9}, {"b", -0.2, -0.3}, {"c", 7.8, -0.3}, {"e", -8.2, -0.3}};
    for (const auto& l : labels) ctrlPrint(box, l.name, l.x, l.y, kBlack, 10);
}

class IndirectProofs : public Lesson<IndirectProofs> {
  public:
    static Declaration Declare() {
        // The screens run in list order, so Screen7 is the last one shown.
        return {.title = "Indirect Proofs",
                .conceptOnly = true,
                .screens = {&IndirectProofs::Screen1, &IndirectProofs::Screen2,
                            &IndirectProofs::Screen3, &IndirectProofs::Screen4,
                            &IndirectProofs::Screen5, &IndirectProofs::Screen6,
                            &IndirectProofs::Screen7}};
    }

  private:
    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "An \\cindirect proof\\z (also called proof by contradiction) is based on the "
            "following principle:");
        SkipAndWrap(
            "If we start with a hypothesis, apply a valid line of reasoning, and end up with a "
            "conclusion which we know already to be false, then we declare the hypothesis to "
            "be false.");
        Pause();
        SkipAndWrap("The general method of an indirect proof is to say:");
        SkipAndWrap("1) ~Assume the hypothesis is false~.");
        Pause();
        SkipAndStep("2) ~Ah, but then this fact over here will be false~.");
        Pause();
        SkipAndStep("3) ~Therefore, we conclude that the hypothesis is true~.");
        Pause();
        // The second form of the method is written from row 13 down, beneath the first form.
        WipeToRowAndLocate(13);
        WordWrap38("The method could also look like this:");
        SkipAndWrap("1) ~Assume the hypothesis is true~.");
        Pause();
        SkipAndStep("2) ~Ah, but then this fact over here will be false~.");
        Pause();
        SkipAndStep("3) ~Therefore, we conclude that the hypothesis is, in fact, false~.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "Indirect proofs are used all the time in everyday life.  For example, you might "
            "think you hear raindrops.  But you look outside and it is not raining, so you "
            "conclude that raindrops are not what you are hearing.");
        Pause();
        SkipAndWrap("Now let's look at some situations in geometry that use indirect proofs.");
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap("This lesson will present five examples:");
        isSkipLines();
        // The heading prints at the cursor but its bar is drawn at the given row. Row 5 must
        // therefore be where the cursor stands after the intro line at row 3 and the skipped row.
        ExampleHeading(" Example 1 ", 5);
        isSkipLines();
        Prove("Two different lines can intersect in at most one point.");
        Pause();
        SkipAndWrap(
            "1) Assume the statement is false: There are two lines L1 and L2 that intersect at "
            "two different points.  Call the points p and q.");
        Pause();
        SkipAndWrap(
            "2) So points p and q have two different lines going through them.  But this "
            "contradicts the postulate that there is only one line passing through any two "
            "points.");
        Pause();
        SkipAndWrap(
            "3) So we conclude that two lines can intersect only at one point, and the proof is "
            "done.");
        Pause();
    }

    void Screen4() {
        Locate(3, 1);
        // Locate(3, 1) and a heading row of 3 agree, so the text and its bar coincide. Screens 5,
        // 6 and 7 repeat this pairing.
        ExampleHeading(" Example 2 ", 3);
        isSkipLines();
        Prove("Two lines that are perpendicular to the same line are parallel.");
        Pause();
        SkipAndWrap(
            "1) Assume it is false:  Let lines L1 and L2 be perpendicular to L3, and assume L1 "
            "and L2 intersect at point p.");
        Pause();
        SkipAndWrap(
            "2) But then there are two lines (L1 and L2) perpendicular to L3 through point p.  "
            "This contradicts the postulate that there is only one line perpendicular to "
            "another line through a given point.");
        Pause();
        SkipAndWrap(
            "3) So we conclude that two lines which are perpendicular to the same line do not "
            "intersect--that is are parallel.  And the proof is done.");
        Pause();
    }

    void Screen5() {
        Locate(3, 1);
        ExampleHeading(" Example 3 ", 3);
        isSkipLines();
        Prove("Two lines parallel to a third line are parallel to each other.");
        Pause();
        SkipAndWrap(
            "1) Assume it is false:  There are two lines L1 and L2 that are parallel to L3 and "
            "that intersect at a point p.");
        Pause();
        SkipAndWrap(
            "2) So through point p, there are two lines parallel to L3.  But this contradicts "
            "the postulate that there is only one line through any point that is parallel to a "
            "given line.");
        Pause();
        SkipAndWrap(
            "3) So we conclude that L1 and L2 do not intersect, since if they do, we get the "
            "contradiction in step 2.  If they do not intersect, they are parallel, and the "
            "proof is done.");
        Pause();
    }

    void Screen6() {
        const std::string lt = kHardBlank + "<" + kHardBlank;  // never split by the wrap
        Locate(3, 1);
        ExampleHeading(" Example 4 ", 3);
        // The cursor is set to row 5 explicitly instead of skipping rows, so "Prove:" always
        // starts there after the heading.
        Locate(5, 1);
        Prove(
            "A perpendicular from a point to a line is the shortest segment from the point to the "
            "line.");
        Pause();
        // The figure appears after the statement's pause, together with step 1, which refers to
        // "the figure below". It takes rows 19 to 24, under the text.
        DrawShortestSegmentFigure();
        isSkipLines();
        WordWrapIndentNarrow("1) Assume it is false:  In the figure below " + kBarA + kBarB + " " +
                                 kPerpendicular + " " + kBarE + kBarB +
                                 ", but there is a point ~c~ on line eb such that ac < ab.",
                             4, 39);
        Pause();
        // Both comparisons use lt rather than a plain " < ", so "ac < ab" and the angle comparison
        // each stay on one wrapped line.
        SkipAndStep("2) There is a theorem that we do not prove here which states that if ac" + lt +
                    "ab in a triangle, then m" + kAngle + "abc" + lt + "m" + kAngle + "acb.");
        Pause();
        // Step 2 is restated from row 13 with the right angle put in, in place of the general
        // theorem text.
        WipeToRowAndLocate(13);
        // Worked through: ab is perpendicular to eb, so m∠abc = 90°. With ac < ab the quoted
        // theorem gives m∠abc < m∠acb, that is 90° < m∠acb.
        WordWrapIndentNarrow("2) Now m" + kAngle + "abc = 90" + kDegree + ", so 90" + kDegree +
                                 " < m" + kAngle + "acb.",
                             4, 38);
        Pause();
        // The three leading spaces indent these lines by hand, because WordWrap38 takes no indent
        // argument.
        WordWrap38("   But m" + kAngle + "bac +  m" + kAngle + "acb = 90" + kDegree + ",");
        WordWrap38("   so m" + kAngle + "bac + m" + kAngle + "acb < m" + kAngle + "acb.");
        Pause();
        WordWrap("   So m" + kAngle + "bac < 0" + kDegree + ", which is not possible.");
        Pause();
        // Row 13 is wiped again, so the conclusion in step 3 replaces the angle arithmetic.
        WipeToRowAndLocate(13);
        WordWrapIndentNarrow(
            "3) An angle measure cannot be negative, so we have reached a false statement.  So "
            "we conclude that ac is not less than ab--that is, " +
                kBarA + kBarB + " is the smallest segment.",
            4, 38);
        Pause();
    }

    void Screen7() {
        Locate(3, 1);
        // This heading is 32 characters long with its padding, so its bar is much wider than the
        // bars of Examples 1 to 4.
        ExampleHeading(" Example 5 - The Contrapositive ", 3);
        Locate(5, 1);
        WordWrap38(
            "What is the ~contrapositive~?  If we have the statement ~If P then Q~, then the "
            "contrapositive of this statement is ~If not Q then not P~.");
        Pause();
        SkipAndWrap("For example, consider " + kTriangle + "abc.");
        SkipAndWrap("\\cTheorem\\z");
        WordWrap38("   If ab = bc, then m" + kAngle + "a = m" + kAngle + "c.");
        SkipAndWrap("\\cContrapositive of the theorem\\z");
        WordWrap38("   If m" + kAngle + "a " + kNotEqual + " m" + kAngle + "c,  then ab " +
                   kNotEqual + " bc.");
        Pause();
        // The circle example is written from row 10 down, while the definition above it stays on
        // screen.
        WipeToRowAndLocate(10);
        WordWrap38("Another example is a circle with chords " + kBarA + kBarB + " and " + kBarC +
                   kBarD + ".");
        SkipAndWrap("\\cTheorem\\z");
        WordWrap38("   If ab = cd then mArc ab = mArc cd.");
        SkipAndWrap("\\cContrapositive of the theorem\\z");
        WordWrap38("   If mArc ab " + kNotEqual + " mArc cd then ab " + kNotEqual + " cd.");
        Pause();
        // Wiping back to row 5 leaves only the heading at row 3 on screen for the proof that
        // follows.
        WipeToRowAndLocate(5);
        WordWrap38(
            "We want to prove that if a theorem is true, then the contrapositive of that theorem "
            "is also true.");
        Pause();
        SkipAndWrap(
            "To prove this we take the general theorem ~If P then Q~ to be true, and also take "
            "not Q to be true.  Now what can we say about P?  Is P true or false?");
        Pause();
        SkipAndWrap("1) Assume P is true.");
        Pause();
        SkipAndWrap(
            "2) If P is true, then Q is true by the theorem ~If P then Q~.  But not Q is true "
            "from above.");
        Pause();
        SkipAndWrap(
            "3) So P is false.  Overall, if not Q is true then not P is true (P is false).  And "
            "the proof is done.");
        Pause();
    }
};

// This runs during static initialization, so the lesson registers itself with no call from
// elsewhere. Nothing in this file reads the flag.
const bool registered = RegisterLesson<IndirectProofs>();

}  // namespace
}  // namespace les::indirect_proofs
