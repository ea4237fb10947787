// Area and Circumference of Circles: a circle has no sides, its
// circumference is pi times its diameter and its area pi times the square of
// its radius; problems give one measure of a circle and ask for another.
#include "lessons/common/prelude.h"
#include "lessons/unit7/answer_layout.h"
#include "lessons/unit7/circle_problem.h"

namespace les::area_and_circumference_of_circles {
namespace {

// A label centred across the canvas with its top at y.
void CentredLabel(plat::Canvas& c, const std::string& s, double y) {
    // The left edge is the canvas's left plus half the width the text leaves free. For example, on
    // the choice box's -10 to 10 axis (width 20), a text 6 wide starts at -10 + (20 - 6) / 2 = -3.
    c.SetCurrentX(c.ScaleLeft() + (c.ScaleWidth() - c.TextWidth(s)) / 2);
    // Print starts at the current point, so setting y here puts the text's top at y.
    c.SetCurrentY(y);
    c.Print(s);
}

// Problem and Explanation both rebuild problem_ from plat::RandomNext before drawing, so problem_
// always holds the problem shown. The five concept screens use figure box 1, and the problems use
// choice box 1.
class AreaAndCircumferenceOfCircles : public Lesson<AreaAndCircumferenceOfCircles> {
  public:
    static Declaration Declare() {
        return {.title = "Area and Circumference of Circles",
                .screens = {&AreaAndCircumferenceOfCircles::Screen1,
                            &AreaAndCircumferenceOfCircles::Screen2,
                            &AreaAndCircumferenceOfCircles::Screen3,
                            &AreaAndCircumferenceOfCircles::Screen4,
                            &AreaAndCircumferenceOfCircles::Screen5}};
    }

  protected:
    // Figure box 1 for the concept screens, choice box 1 for the problems;
    // the settings made here stay with the boxes across calls.
    void EntryBeforeSeed() override {
        // The figure box's top sits at text row 14.5, below the paragraphs that the screens wrap
        // from row 3.
        picGraph2DPrepare(1, 14.5, 5, 30, 9);
        plat::Canvas& g = GraphBox(1).C();
        // The y axis runs from 4.663 at the top down to -4.663, so y grows upward. The circles of
        // radius 2 to 4 drawn on screens 1, 3 and 4 fit the 9.326 of height.
        g.SetScale(-10, 4.663, 10, -4.663);
        g.SetFillStyle(plat::FillStyle::Transparent);
        // The width of 2 stays for every circle and line drawn later in this box, including
        // DrawCircleFigure's.
        g.SetDrawWidth(2);

        picTrigFunctionsPrepare(1, 8, 13, 14, 8);
        ChoiceBox(1).SetBackColor(kLightCyan);
        plat::Canvas& t = ChoiceBox(1).C();
        // This scale is square, from -10 to 10 both ways. ShowCircleQuestion relies on it for the
        // circle of radius 6 and for labels at 9.5 and -8.
        t.SetScale(-10, 10, 10, -10);
        t.SetFillStyle(plat::FillStyle::Transparent);
        t.SetFontSize(10);
        t.SetFontName("MS Sans Serif");
        // Red is left as the box's default; ShowCircleQuestion switches to black for the circle
        // and back to red for the labels.
        t.SetForeColor(kRed);
        t.SetDrawWidth(2);
    }

    Question Problem() override {
        // Drawing the question has to follow MakeCircleProblem, because ShowCircleQuestion reads
        // problem_.
        problem_ = MakeCircleProblem(plat::RandomNext);
        ShowCircleQuestion();
        return AnswersTwoAbreastFromRow18(problem_);
    }

    void Explanation() override {
        // The question is drawn again from a freshly made problem, so the explanation opens on the
        // same screen as the problem.
        problem_ = MakeCircleProblem(plat::RandomNext);
        ShowCircleQuestion();
        Pause();
        // The white box starts at row 16.75 and is 8.15 rows high. That covers the area where
        // Problem places its answer boxes, from row 18.
        OpenWiperBox(16.75, 8.15, kWhite);
        // One wrap per formula line, so each line of FormulaLines starts on a new row of the wiper
        // box.
        for (const std::string& line : FormulaLines(problem_)) wbWordWrap(line);
        // Half a row of space.
        wbUpdateTextPos();
        wbLocate(gwbCurRow + 0.5, 1);
        // A blank line separates the sentence that sets up the solution from the solved line.
        wbWordWrap(SolveSentence(problem_));
        wbSkipLines();
        wbWordWrap(SolvedLine(problem_));
        Pause();
    }

  private:
    // problem_ is the last drawn problem, and is overwritten on each Problem or Explanation call.
    CircleProblem problem_;

    // The given and the asked measure, then the circle with both in choice
    // box 1.
    void ShowCircleQuestion() {
        Locate(4, 1);
        WordWrap("\\cGiven:\\z  " + GivenText(problem_));
        WordWrap("Find the " + QuantityName(problem_.asked) + ".");
        WordWrap("Use " + kPi + " = 3.14.");
        plat::PictureBox& box = ChoiceBox(1);
        plat::Canvas& c = box.C();
        // Clearing and refreshing removes the previous problem's circle and labels before the new
        // ones are drawn.
        c.Cls();
        box.Refresh();
        c.SetForeColor(kBlack);
        // A radius of 6 leaves room above for the given at y = 9.5 and below for the asked
        // quantity at y = -8.
        c.Circle(0, 0, 6);
        c.SetForeColor(kRed);
        CentredLabel(c, GivenText(problem_), 9.5);
        CentredLabel(c, QuantityName(problem_.asked) + " = ?", -8);
        // The pen goes back to black after the red labels.
        c.SetForeColor(kBlack);
        box.Refresh();
        plat::SetVisible(&box, true);
    }

    // The circle of radius 3 with its centre dot in figure box 1; the pen
    // stays black.
    static void DrawCircleFigure() {
        plat::PictureBox& box = GraphBox(1);
        plat::Canvas& c = box.C();
        c.Cls();
        box.Refresh();
        c.SetForeColor(kBlack);
        c.Circle(0, 0, 3);
        // The centre dot is a tiny filled circle. The fill style is set back to transparent right
        // after, so later circles are drawn as outlines only.
        c.SetFillStyle(plat::FillStyle::Solid);
        c.SetFillColor(kBlack);
        c.Circle(0, 0, 0.1);
        c.SetFillStyle(plat::FillStyle::Transparent);
        box.Refresh();
        plat::SetVisible(&box, true);
    }

    // --- the screens

    void Screen1() {
        Locate(3, 1);
        WordWrap38(
            "Let's look at the circle below.  Unfortunately, because a circle is a curved figure, "
            "the methods that we used earlier to find area and perimeter do not apply.");
        DrawCircleFigure();
        Pause();
        // Each paragraph replaces the previous one: the text is wiped and the cursor returns to
        // row 3.
        WipeToRowAndLocate(3);
        WordWrap38(
            "The term ~perimeter~ does not apply to circles.  The distance around a circle is "
            "referred to as its \\c~circumference~\\z.");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "There are no sides to a circle and the radius is the only measured quantity that "
            "defines a circle.  The diameter is two times the radius.  It is not an independent "
            "aspect of the circle.");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "So, we have no sides to add together to determine circumference.  And we cannot "
            "simply multiply the radius by itself to calculate area.");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "Let's learn, then, how to calculate the circumference of a circle.  Later we will "
            "learn how to calculate the area of a circle.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "Because circles are defined by only one measure, we know that all circles with radii "
            "of the same length are congruent.  For example, all circles with radii of two inches "
            "are congruent.");
        Pause();
        isSkipLines();
        WordWrap38(
            "So, all circles of a given radius have equal circumferences, and circumference is "
            "dependent on radius, or diameter (diameter = 2" +
            kDot + "radius).  We will use diameter from now on because it is more convenient.");
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        // The four names are printed one per row from row 3, matching the labels drawn in the
        // figure below.
        isPrint("c1 - circumference of circle 1");
        isPrint("d1 - diameter of circle 1");
        isPrint("c2 - circumference of circle 2");
        isPrint("d2 - diameter of circle 2");
        // The two circles with their diameters; the box keeps the label font
        // from here on.
        plat::PictureBox& box = GraphBox(1);
        plat::Canvas& c = box.C();
        c.Cls();
        box.Refresh();
        c.SetForeColor(kBlack);
        // The small circle is centred at -5 with radius 2. Its diameter line, from -7 to -3, spans
        // exactly 2 × 2 = 4.
        c.Circle(-5, 0, 2);
        c.Line(-7, 0, -3, 0);
        c.SetFontSize(10);
        c.SetFontName("MS Sans Serif");
        c.SetForeColor(kRed);
        LabelAt(c, "d1", -5.2, 0.8);
        LabelAt(c, "c1", -7, 2.2);
        c.SetFillStyle(plat::FillStyle::Transparent);
        c.SetForeColor(kBlack);
        // The large circle is centred at 5 with radius 4. Its diameter line, from 1 to 9, spans 8,
        // twice the small one, so the ratio d1/d2 is 1/2.
        c.Circle(5, 0, 4);
        c.Line(1, 0, 9, 0);
        c.SetForeColor(kRed);
        LabelAt(c, "d2", 4.9, 0.8);
        LabelAt(c, "c2", 1.1, 3.3);
        c.SetForeColor(kBlack);
        box.Refresh();
        plat::SetVisible(&box, true);
        Pause();
        WipeAndEraseWithLine("U", 7, 4, 75);
        Locate(3, 1);
        WordWrap38(
            "All circles are ~similar~.  In other words, the ratio of the circumferences of two "
            "circles is equal to the ratio of their diameters.");
        Pause();
        WipeToRowAndLocate(3);
        // This is the proportion the next step rearranges. Multiplying c1/c2 = d1/d2 by c2/d1
        // gives c1/d1 = c2/d2.
        isPrint("c1/c2 = d1/d2.");
        Pause();
        isSkipLines();
        WordWrap38(
            "If we multiply both sides of the proportion by c2/d1 we obtain the following "
            "proportion:  c1/d1 = c2/d2.");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "Because the ratio of circumference to diameter is constant in all circles, we can "
            "calculate circumference by multiplying diameter by that constant.");
        Pause();
        isSkipLines();
        WordWrap38("This constant is called ~pi~ and is represented by the symbol " + kPi +
                   ".  Its value is approximately 3.14.");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38("These ratios and " + kPi +
                   " allow us to develop formulas for finding circumference(c) using diameter(d) "
                   "or radius(r):");
        isSkipLines();
        WordWrap38("c = " + kPi + "d, and since d = 2" + kDot + "r, c = 2" + kPi + "r");
        Pause();
        WipeToRowAndLocate(3);
        // With c = πd, a diameter of 7 gives 7π.
        WordWrap38("If the smaller circle below has a diameter of 7, then its circumference = 7" +
                   kPi + ".");
        Pause();
        WipeToRowAndLocate(3);
        // A radius of 7 means a diameter of 14, so c = 2π·7 = 14π.
        WordWrap38("If the larger circle has a radius of 7, then its circumference = 14" + kPi +
                   ".");
        Pause();
    }

    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38("We will state the formula for the area of a circle without proving it.");
        Pause();
        isSkipLines();
        WordWrap("     Area = " + kPi + kDot + "(radius)^2^");
        WordWrap("     OR");
        WordWrap("     Area = " + kPi + "r^2^");
        Pause();
        DrawCircleFigure();
        // A radius labelled 7, in the font the box has at this moment.
        plat::PictureBox& box = GraphBox(1);
        plat::Canvas& c = box.C();
        // The line runs from the centre to (3, 0), a radius of the circle of radius 3 that
        // DrawCircleFigure just drew. Its label sits above the midpoint, at x = 1.5.
        c.Line(0, 0, 3, 0);
        c.SetForeColor(kRed);
        LabelAt(c, "7", 1.5, 0.8);
        box.Refresh();
        Locate(10, 1);
        WordWrap38("We can use this formula to calculate the area of the circle below:");
        Pause();
        Locate(13, 1);
        // 49 is 7², the labelled radius squared.
        WordWrap("Area = " + kPi + "r^2^ = " + kPi + kDot + "49");
        Pause();
    }

    void Screen5() {
        Locate(3, 1);
        WordWrap38(
            "Let's summarize the formulas we have learned for the circumference and area of a "
            "circle.");
        Pause();
        Locate(8, 10);
        WordWrap("C = " + kPi + "d or C = 2" + kPi + "r");
        // The cyan frame runs from half a row above to half a row below row 8, and from column 9
        // to 27, around the formula starting at column 10.
        isDrawBox(7.5, 9, 8.5, 27, kCyan, 2);
        Pause();
        Locate(11, 10);
        WordWrap("A = " + kPi + "r^2^");
        // This frame is shorter, ending at column 18, to fit the shorter area formula on row 11.
        isDrawBox(10.5, 9, 11.5, 18, kCyan, 2);
        Pause();
        Locate(15, 1);
        WordWrap38(
            "The examples and problems in this lesson will give us more practice finding the "
            "circumference and area of circles.");
        Pause();
    }
};

// The lesson is registered when this namespace-scope constant is initialized.
const bool registered = RegisterLesson<AreaAndCircumferenceOfCircles>();

}  // namespace
}  // namespace les::area_and_circumference_of_circles
