// Measuring With Trigonometry: the sine, cosine and tangent of an angle of a
// right triangle, SOH-CAH-TOA, a proof of sin^2 + cos^2 = 1 moved term by
// term on the screen, the ratios of 30, 45 and 60 degrees beside two drawn
// triangles, and angles found from ratios; problems give an isosceles
// triangle by its vertex angle and equal sides and ask for its base or its
// altitude.
#include "lessons/common/prelude.h"
#include "lessons/unit8/triangle_problem.h"

namespace les::measuring_with_trigonometry {
namespace {

// A message of screen 4: the wiper box wiped, then the text.
void Message(const std::string& s) {
    wbWipe();
    wbWordWrap(s);
}

// Every triangle edge of screens 3 and 4 and of the worked explanation is drawn through this
// helper, so all of them share one color and the same width argument of 2. The arguments come in
// row, column order, the same order that Locate and PrintAt take.
void Line(double r1, double c1, double r2, double c2) {
    isDrawDiagonalLineWithColor(r1, c1, r2, c2, 2, kWhite);
}

// One of the two special triangles of screen 5: the same right triangle in
// both boxes, which their scales turn into a 45-45-90 and a 30-60-90 one.
struct SpecialTriangle {
    // This is the index passed both to picGraph2DPrepare and to GraphBox, so it picks the picture
    // box that is prepared and then drawn on.
    int box;
    double row, col, width;
    // These are the horizontal ends of the canvas scale. The vertical range is fixed at 10 to -4.2
    // inside DrawSpecialTriangle, so these two fields and the box width are the only things that
    // change the drawn shape.
    double scaleLeft, scaleRight;
    const char* top;
    // These are canvas coordinates for the label of the angle at the top vertex (-6, 7).
    double topX, topY;
    const char* right;
    // Only x is configurable for this label, because the angle label near the vertex (7, -2) is
    // always printed at y = -0.5.
    double rightX;
    // This is the x position of the "a" label on the vertical leg. Its y position is fixed at 3.
    double verticalX;
    std::string horizontal;
    double horizontalX, horizontalY;
    // The hypotenuse label is always printed at (0.8, 4), just above the hypotenuse's midpoint
    // (0.5, 2.5).
    std::string hypotenuse;
    const char* title;
    double titleX;
};

void DrawSpecialTriangle(const SpecialTriangle& t) {
    // Every box is prepared with the same height of 8.5. The position and width come from the
    // struct.
    picGraph2DPrepare(t.box, t.row, t.col, t.width, 8.5);
    plat::PictureBox& box = GraphBox(t.box);
    plat::Canvas& c = box.C();
    c.SetForeColor(kBlack);
    c.SetScale(t.scaleLeft, 10, t.scaleRight, -4.2);
    // The three corners are (-6, 7), (7, -2) and (-6, -2), with the right angle at (-6, -2). The
    // hypotenuse is drawn first, then the bottom leg and the vertical leg close the outline.
    c.Line(-6, 7, 7, -2);
    c.LineTo(-6, -2);
    c.LineTo(-6, 7);
    // This draws the small right-angle mark, 0.8 units along each leg from the corner (-6, -2).
    c.Line(-6, -1.2, -5.2, -1.2);
    c.LineTo(-5.2, -2);
    c.SetFontSize(10);
    c.SetFontName("MS Sans Serif");
    ctrlPrint(box, t.top + kDegree, t.topX, t.topY, kBlack, 10);
    ctrlPrint(box, t.right + kDegree, t.rightX, -0.5, kBlack, 10);
    ctrlPrint(box, "a", t.verticalX, 3, kBlack, 12);
    ctrlPrint(box, t.horizontal, t.horizontalX, t.horizontalY, kBlack, 12);
    ctrlPrint(box, t.hypotenuse, 0.8, 4, kBlack, 12);
    // The title is printed in red at y = 9.2, just under the canvas top of 10.
    ctrlPrint(box, t.title, t.titleX, 9.2, kRed, 12);
    // The box is made visible only after every line and label has been drawn.
    plat::SetVisible(&box, true);
}

class MeasuringWithTrigonometry : public Lesson<MeasuringWithTrigonometry> {
  public:
    // The screen list holds member-function pointers to Screen1 through Screen7. Problem and
    // Explanation, which are overridden below, give the practice part.
    static Declaration Declare() {
        return {
            .title = "Measuring With Trigonometry",
            .screens = {&MeasuringWithTrigonometry::Screen1, &MeasuringWithTrigonometry::Screen2,
                        &MeasuringWithTrigonometry::Screen3, &MeasuringWithTrigonometry::Screen4,
                        &MeasuringWithTrigonometry::Screen5, &MeasuringWithTrigonometry::Screen6,
                        &MeasuringWithTrigonometry::Screen7}};
    }

  protected:
    Question Problem() override {
        // Each call overwrites problem_ with a new random triangle, so the printed statement and
        // the answer choices always describe the same problem.
        problem_ = MakeTriangleProblem(plat::RandomNext, gPi);
        PrintTriangleProblem();
        // The choices must be built after the statement is printed from problem_, so that the
        // correct choice matches what the student reads.
        const TriangleChoices choices = MakeTriangleChoices(problem_, plat::RandomNext);
        return {.row = 3,
                .choiceMode = 2,
                .choices = choices.choices,
                .correctChoice = choices.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 16,
                           .col1 = 1,
                           .col2 = 21,
                           .width = 18,
                           .height = 45,
                           .gap = 15,
                           .fontName = "TNR",
                           .fontSize = 18,
                           .yOffset = -2}};
    }

    void Explanation() override {
        // The explanation makes its own random problem rather than reusing the one from Problem,
        // so the worked example is a different triangle from the one just asked.
        problem_ = MakeTriangleProblem(plat::RandomNext, gPi);
        PrintTriangleProblem();
        Pause();
        // A cyan rule at row 8 separates the statement, which starts at row 4, from the
        // explanation, which starts at row 9.
        isDrawHorizLineWithColor(8, 1, 40, 2, kCyan);
        Locate(9, 1);
        WordWrap38("In this problem we will use sin or cos.");
        isSkipLines();
        WordWrap38(
            "Let's draw an isosceles triangle and label what is given.  We can then see the "
            "relationship between what we are solving for and what is given.");
        Pause();
        // The base runs from (22.5, 1) to (22.5, 9) and the apex is at (17, 5). The fourth line is
        // the altitude from the apex to the base midpoint (22.5, 5). It splits the triangle into
        // two right triangles, each with half the vertex angle at the apex.
        Line(22.5, 1, 17, 5);
        Line(17, 5, 22.5, 9);
        Line(22.5, 9, 22.5, 1);
        Line(17, 5, 22.5, 5);
        const std::string side = NumStr(problem_.sideLength);
        Locate(17.3, 6.7);
        isPrint(kTheta + " = " + NumStr(problem_.vertexAngle) + kDegree);
        Locate(19.2, 8);
        isPrint(side + " " + problem_.UnitAbbrev());
        const bool base = problem_.questionKind == kBase;
        // When the base is asked, x goes under the base midpoint. Otherwise it goes beside the
        // altitude.
        if (base)
            PlaceCursor(23.3, 5);
        else
            PlaceCursor(20, 4.15);
        isPrint("x");
        Pause();
        Locate(17, 17);
        // Half the base is opposite the half angle, so sin(θ/2) = (x/2)/side. The altitude is
        // adjacent to the half angle, so cos(θ/2) = x/side. For example, with θ = 60 and side 10,
        // the base is 2·10·sin 30 = 10 and the altitude is 10·cos 30 ≈ 8.66.
        isPrint(base ? "sin (1/2)" + kTheta + " = (1/2)x/" + side
                     : "cos (1/2)" + kTheta + " = x/" + side);
        Pause();
        Locate(19, 17);
        const std::string half = problem_.HalfAngleText() + kDegree;
        isPrint(base ? "x = 2" + kDot + side + kDot + "sin " + half
                     : "x = " + side + kDot + "cos " + half);
        Pause();
        // The number shown comes from problem_.Asked(), not from the formula printed above it.
        // TriangleProblem must therefore compute the same quantity that the printed steps
        // describe.
        const std::string result = "x = " + NumStr(problem_.Asked()) + " " + problem_.UnitAbbrev();
        Locate(21, 17);
        isPrint(result);
        // The box's right edge grows with the text. A 9-character result, for example, ends the
        // box at column 26.
        isDrawBox(20.6f, 16.5f, 21.8f, float(17 + result.size()), kCyan, 3);
        Pause();
    }

  private:
    // This field is shared by Problem, Explanation and PrintTriangleProblem. Each of the first two
    // sets it before anything is printed.
    TriangleProblem problem_;

    void PrintTriangleProblem() {
        Locate(4, 1);
        // Both the question and the explanation print the statement the same way: from row 4,
        // wrapped at 38 columns.
        WordWrap38(Statement(problem_));
    }

    // --- the screens

    void Screen1() {
        Locate(3, 1);
        WordWrap38(
            "We can use the ratios formed by the sides of right triangles to measure angles and "
            "sides.  This is called \\c~trigonometry~\\z, which means triangle measurement.");
        Pause();
        isSkipLines();
        WordWrap38(
            "A trigonometric ratio is the ratio of two sides of a right triangle.  The value of "
            "the ratio depends only on the measure of an angle, not the size.");
        Pause();
        isSkipLines();
        WordWrap38(
            "Since corresponding sides are proportional in similar triangles, the trigonometric "
            "ratios are equal for the same angle measure.  There are three common trigonometric "
            "ratios.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "The \\csine\\z (sin) of an angle is the ratio of the measure of the leg opposite the "
            "angle to that of the measure of the hypotenuse.");
        Pause();
        isSkipLines();
        WordWrap38(
            "The \\ccosine\\z (cos) of an angle is the ratio of the measure of the leg adjacent to "
            "the angle to that of the measure of the hypotenuse.");
        Pause();
        isSkipLines();
        WordWrap38(
            "The \\ctangent\\z (tan) of an angle is the ratio of the measure of the leg opposite "
            "the angle to the measure of the leg adjacent to the angle.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        isPrint("sin = opposite/hypotenuse (SOH)");
        isPrint("cos = adjacent/hypotenuse (CAH)");
        isPrint("tan = opposite/adjacent   (TOA)");
        Pause();
        isSkipLines();
        WordWrap38(
            "A way to help learn these trigonometric ratios is to remember \\cSOH-CAH-TOA\\z.");
        Pause();
        // Triangle ABC with its right angle at C.
        Line(13, 18, 21, 18);
        Line(21, 18, 21, 3);
        Line(21, 3, 13, 18);
        // This draws the right-angle mark at C, the corner (21, 18).
        Line(20.5, 18, 20.5, 17.2);
        Line(20.5, 17.2, 21, 17.2);
        PrintAt(20.9, 1.9, "A");
        PrintAt(21.1, 19, "C");
        PrintAt(12, 18, "B");
        Pause();
        // BC is the leg opposite A, CA is the leg adjacent to A, and AB is the hypotenuse.
        PrintAt(14, 23, "sin A = BC/AB");
        PrintAt(16.5, 23, "cos A = CA/AB");
        PrintAt(19, 23, "tan A = BC/CA");
        Pause();
    }

    // The proof of sin^2 + cos^2 = 1: the equation is built on the rows
    // below the line of rows 11 to 13 and moved up onto it, term by term.
    void Screen4() {
        Locate(3, 1);
        WordWrap38("Here is an important relationship involving the sine and cosine:");
        Pause();
        PrintAt(6, 12, "For any angle " + kTheta + ":");
        Locate(8, 12);
        WordWrap("sin^2^" + kTheta + " + cos^2^" + kTheta + " = 1");
        // This cyan box frames the identity printed on rows 6 to 8.
        isDrawBox(5.6f, 11, 8.9f, 29, kCyan, 3);
        Pause();
        // The wiper box must be prepared and shown before the first Message call, because each
        // Message wipes it and writes into it.
        wbPrepare(21, 38, 4, kLightCyan, kBlack);
        wbShow();
        Message("Let's prove this relationship.");
        Pause();
        Message("Look at the right triangle above.");
        // The labels fit the triangle drawn next. The corners are (17, 1), (11, 9) and (17, 9),
        // with the right angle at (17, 9). θ is at (17, 1), a is the vertical leg opposite θ, b is
        // the bottom leg and c is the hypotenuse, so sin θ = a/c.
        PrintAt(13.7, 9.9, "a");
        PrintAt(17.7, 5.2, "b");
        PrintAt(13.3, 4.1, "c");
        PrintAt(16.3, 3.2, kTheta);
        Line(17, 1, 11, 9);
        Line(11, 9, 17, 9);
        Line(17, 9, 17, 1);
        Line(16.7, 9, 16.7, 8.5);
        Line(16.7, 8.5, 17, 8.5);
        Pause();
        Message(
            "Since this is a right triangle, we know, by the \\rPYTHAGOREAN THEOREM\\z, that "
            "a^2^ + b^2^ = c^2^.");
        Pause();
        // The Pythagorean equation starts at row 11, column 15. The divided form is then built at
        // row 14 below it.
        Locate(11, 15);
        WordWrap("a^2^ + b^2^ = c^2^");
        Pause();
        Message("Let's divide each of the terms by c^2^.");
        Pause();
        Locate(14, 15);
        PrintFraction("a^2^", "c^2^");
        isPrints(" + ");
        PrintFraction("b^2^", "c^2^");
        isPrints(" = ");
        PrintFraction("c^2^", "c^2^");
        Pause();
        // The first two arguments of each Anim and Anim2 call below match the row and column where
        // the piece just before it was printed. Moving any of those prints means changing the
        // matching call.
        Anim(13, 15, 12, 3, 1, 2, 75, 1);
        Pause();
        Message("Let's simplify each of the terms.");
        Pause();
        // This is a²/c² rewritten as [a/c]², with its left bracket at column 14.
        BracketedSquare(14, "a");
        Pause();
        Anim2(14.3, 14, 4, 3.2, 1, 3.5, 75, 1);
        Pause();
        BracketedSquare(19, "b");
        Pause();
        Anim2(14.3, 19, 4, 3.2, 1, 3.5, 75, 1);
        Pause();
        // A plain 1 at column 25 stands for c²/c².
        PrintAt(15.5, 25, "1");
        Pause();
        Anim2(14.3, 25, 2, 3.2, 1, 3.5, 75, 1);
        Pause();
        Message("In the right triangle, we can see that sin " + kTheta + " = a/c.");
        Pause();
        Locate(15.5, 15);
        isPrints("sin " + kTheta + " = ");
        PrintFraction("a", "c");
        Pause();
        Anim2(10.8, 16, 15, 3.2, 4, 4, 75, 1);
        Anim2(14.5, 15, 5, 3, 1, 3.5, 75, 0);
        // This blue rectangle covers rows 14.5 to 16.5 and columns 15 to 24, where "sin θ = a/c"
        // was printed at row 15.5, column 15.
        isDrawBoxFilled(14.5f, 15, 16.5f, 24, kBlue);
        Pause();
        Message("In the right triangle, we can see that cos " + kTheta + " = b/c.");
        Pause();
        Locate(15.5, 15);
        isPrints("cos " + kTheta + " = ");
        PrintFraction("b", "c");
        Pause();
        Anim2(14.5, 15, 9, 3, 4, 9, 75, 1);
        Anim2(10.8, 24, 6, 3.2, 4, 4, 75, 1);
        Anim2(14.5, 24, 5, 3, 1, 3.5, 75, 0);
        isDrawBoxFilled(14.5f, 15, 16.5f, 35, kBlue);
        Pause();
        Message("sin^2^" + kTheta + " and [sin " + kTheta +
                "]^2^ are just two ways of writing the same thing.");
        Pause();
        Locate(15.2, 15);
        WordWrap("sin^2^" + kTheta);
        Pause();
        // The first two arguments, (14, 14), are just above the sin²θ printed at row 15.2, column
        // 14.
        Anim2(14, 14, 8, 3.2, 1, 3.2, 75, 1);
        Anim2(10.6, 22, 13, 3.4, 3, 1, 75, 1);
        Pause();
        Message("cos^2^" + kTheta + " and [cos " + kTheta +
                "]^2^ are just two ways of writing the same thing.");
        Pause();
        Locate(15.2, 23);
        WordWrap("cos^2^" + kTheta);
        Pause();
        Anim2(14, 22, 8, 3.2, 1, 3.2, 75, 1);
        // This last move starts at row 12, column 29.
        Anim(12, 29, 4, 1, 3, 1, 75, 1);
        Pause();
        Message("We have now proved this important relationship between the sine and cosine.");
        Pause();
    }

    // [letter/c] squared, its left bracket in column `col`, on rows 14.5 to
    // 16.5.
    static void BracketedSquare(double col, const std::string& letter) {
        // The parts are laid out from col. For col = 14, the fraction starts at 15, the brackets
        // are at 14 and 16, and the exponent is at 17, one row higher at 14.5. The function is
        // static and touches no lesson state.
        Locate(15.5, col + 1);
        PrintFraction(letter, "c");
        Bracket2(15.5f, float(col), 3, 0.4f, "L");
        Bracket2(15.5f, float(col + 2), 3, 0.4f, "R");
        Locate(14.5, col + 3);
        WordWrap("^2^");
    }

    void Screen5() {
        Locate(3, 1);
        WordWrap38(
            "We can calculate the sine, cosine and tangent for all angle measures.  You are not "
            "expected to remember all the values for all the angles.");
        Pause();
        isSkipLines();
        WordWrap38(
            "However, you should be familiar with some of the more common angle measurements "
            "such as 30, 45, and 60 degrees.  Let's try to find the trigonometric ratios for "
            "these angle measures.");
        Pause();
        // Both boxes sit at row 16. Box 1 covers columns 0 to 14 and box 2 starts at column 18
        // with width 19.
        DrawSpecialTriangle({.box = 1,
                             .row = 16,
                             .col = 0,
                             .width = 14,
                             .scaleLeft = -10,
                             .scaleRight = 10,
                             .top = "45",
                             .topX = -5.6,
                             .topY = 5,
                             .right = "45",
                             .rightX = 2.3,
                             .verticalX = -7.5,
                             .horizontal = "a",
                             .horizontalX = 0,
                             .horizontalY = -2.2,
                             .hypotenuse = "a" + kSquareRoot + "2",
                             .title = "45-45-90 Triangle",
                             .titleX = -6.6});
        // With legs a and a√3, the hypotenuse is √(a² + 3a²) = 2a, which is the label given here.
        DrawSpecialTriangle({.box = 2,
                             .row = 16,
                             .col = 18,
                             .width = 19,
                             .scaleLeft = -9,
                             .scaleRight = 9,
                             .top = "60",
                             .topX = -5.6,
                             .topY = 5.4,
                             .right = "30",
                             .rightX = 2.6,
                             .verticalX = -7,
                             .horizontal = "a" + kSquareRoot + "3",
                             .horizontalX = -1,
                             .horizontalY = -2.6,
                             .hypotenuse = "2a",
                             .title = "30-60-90 Triangle",
                             .titleX = -5});
        Pause();
        WipeToRowAndLocate(3);
        // These values are read off the second triangle. The 30° angle sits at the end of the
        // horizontal leg, so its opposite side is the vertical leg a, its adjacent side is a√3 and
        // the hypotenuse is 2a.
        isPrint("sin 30" + kDegree + " = a/(2a) = 1/2");
        isPrint("cos 30" + kDegree + " = (a" + kSquareRoot + "3)/(2a) = " + kSquareRoot + "3/2");
        isPrint("tan 30" + kDegree + " = a/(a" + kSquareRoot + "3) = 1/" + kSquareRoot + "3");
        Pause();
        isSkipLines();
        // These values come from the first triangle, where both legs are a and the hypotenuse is
        // a√2.
        isPrint("sin 45" + kDegree + " = a/(a" + kSquareRoot + "2) = " + kSquareRoot + "2/2");
        isPrint("cos 45" + kDegree + " = a/(a" + kSquareRoot + "2) = " + kSquareRoot + "2/2");
        isPrint("tan 45" + kDegree + " = a/a = 1");
        Pause();
        isSkipLines();
        // The 60° angle is at the top vertex, so the roles of a and a√3 swap compared with 30°.
        isPrint("sin 60" + kDegree + " = (a" + kSquareRoot + "3)/(2a) = " + kSquareRoot + "3/2");
        isPrint("cos 60" + kDegree + " = a/(2a) = 1/2");
        isPrint("tan 60" + kDegree + " = (a" + kSquareRoot + "3)/a = " + kSquareRoot + "3");
        Pause();
    }

    void Screen6() {
        Locate(3, 1);
        WordWrap38(
            "The trigonometric ratios of all angle measures can usually be found in trigonometry "
            "tables.  Another way to find trigonometric ratios is to use a calculator with the "
            "sin, cos and tan functions.");
        Pause();
        isSkipLines();
        WordWrap38(
            "If we are given the sine, cosine or tangent we can find the measure of the "
            "angle.  For example, if we were given that sin " +
            kAngle + "A = 0.5, then we know that " + kAngle + "A = 30" + kDegree + ".");
        Pause();
        isSkipLines();
        WordWrap38("We can also find the measure of an angle if we know its cosine or tangent.");
        Pause();
    }

    void Screen7() {
        Locate(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }
};

// Registration runs during static initialization. The flag is in an unnamed namespace, so nothing
// outside this file reads it.
const bool registered = RegisterLesson<MeasuringWithTrigonometry>();

}  // namespace
}  // namespace les::measuring_with_trigonometry
