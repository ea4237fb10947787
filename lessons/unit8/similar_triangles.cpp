// Similar Triangles: what similar triangles are, AA, SSS and SAS similarity,
// two proofs with them (the segment joining two midpoints, the altitude to
// the hypotenuse), and the height of a building found from a pole; problems
// give three of the four lengths of that scene and ask for the fourth.
#include "lessons/common/prelude.h"
#include "lessons/unit8/proportion_problem.h"

namespace les::similar_triangles {
namespace {

// This is the pole's pen colour. DrawBuildingScene returns with it still set, so any caller that
// draws more sets black first, as DrawBuildingFigure and Screen7 do.
constexpr plat::Color kPoleGrey = plat::Rgb(127, 127, 127);

// The windows of the building: eight rows of five, as listed values, so that
// no row or column is lost or added by adding up steps.
constexpr double kWindowRows[] = {1, 2.5, 4, 5.5, 7, 8.5, 10, 11.5};
// Each window is 0.25 wide and 1 tall. With columns 0.4 apart, the last window ends at 2.0, inside
// the building's 2.15 width. The top row spans 11.5 to 12.5, below the roof at 13.
constexpr double kWindowColumns[] = {0.15, 0.55, 0.95, 1.35, 1.75};
// Stroke k stands at (225 + 10k) / 100, so k = 0 gives 2.25 and k = 65 gives 8.75. A whole-number
// numerator keeps the positions exact.
constexpr int kGrassStrokes = 66;  // from 2.25 to 8.75, a tenth apart

// A point letter and its place in the figure box's own scale, as Label takes them.
struct FigureLabel {
    const char* text;
    double x, y;
};
// The points of the triangles of screen 3.
constexpr FigureLabel kScreen3Points[] = {
    {"A", -1.6, -3.5}, {"B", 1.7, 3.5}, {"C", 0.7, -6.2}, {"D", 4.7, 9.5}, {"E", 3.3, -7.5}};
// The points of the building scene on screen 7.
constexpr FigureLabel kScenePoints[] = {
    {"a", 2.1, -0.3}, {"c", 2.1, 15}, {"r", 6.65, -0.3}, {"s", 6.65, 6.3}, {"b", 9, -0.3}};

// Figure box 1 at (row, col), wd by ht, with the building scene in the scale
// from (-0.5, 15.5) to (10, bottom): the ground, the silver building with
// its forty windows, the grass and the grey pole. The box is left hidden,
// its pen grey and 3 wide.
plat::Canvas& DrawBuildingScene(double row, double col, double wd, double ht, double bottom) {
    // Every figure in this lesson uses picture box 1. The box is prepared, cleared and refreshed
    // before the scale is set, so nothing from an earlier screen remains.
    picGraph2DPrepare(1, row, col, wd, ht);
    plat::PictureBox& box = GraphBox(1);
    plat::Canvas& c = box.C();
    c.Cls();
    box.Refresh();
    // The y axis runs upward, from bottom at the foot to 15.5 at the top. The negative bottom
    // (-4.6 or -5.5 from the callers) leaves room below the ground at y = 0 for g's dimension line
    // and its letter.
    c.SetScale(-0.5, 15.5, 10, bottom);
    c.SetDrawWidth(2);
    c.SetFillStyle(plat::FillStyle::Transparent);
    c.SetFontSize(10);
    c.SetFontName("MS Sans Serif");
    c.SetForeColor(kBlack);
    c.Line(0, 0, 9, 0);
    // The building is a solid grey block from x = 0 to 2.15 and up to 13. The line of sight later
    // starts at its top right corner, (2.15, 13).
    c.SetFillStyle(plat::FillStyle::Solid);
    c.SetFillColor(kGrey);
    c.Box(0, 0, 2.15, 13);
    c.SetFillColor(kWhite);
    for (double y : kWindowRows)
        for (double x : kWindowColumns) c.Box(x, y, x + 0.25, y + 1);
    // Fill goes back to transparent before the grass and the pole, so the box is handed back with
    // no solid fill for later drawing.
    c.SetFillStyle(plat::FillStyle::Transparent);
    c.SetFillColor(kBlack);
    c.SetDrawWidth(1);
    for (int k = 0; k < kGrassStrokes; ++k) {
        // Each stroke leans 0.02 to the right over its 0.4 height.
        const double x = (225 + 10 * k) / 100.0;
        c.Line(x, 0, x + 0.02, 0.4);
    }
    c.SetDrawWidth(3);
    c.SetForeColor(kPoleGrey);
    // At the pole's x of 6.7, the line of sight from (2.15, 13) to (9, 0) is at 13 × 2.3 / 6.85 ≈
    // 4.37. That passes just over the pole's top at 4.3.
    c.Line(6.7, 0.2, 6.7, 4.3);
    return c;
}

// Figure box 1 for screens 2, 3, 5 and 6: cleared and scaled; what else the
// box keeps (its pen colour above all) is the screen's to set.
plat::Canvas& FigureBox(double x1, double y1, double x2, double y2) {
    // Row, column and size are fixed to the same place Screen7 gives the building scene. Only the
    // scale differs from one screen to the next.
    picGraph2DPrepare(1, 13, 3, 34, 10);
    plat::PictureBox& box = GraphBox(1);
    box.C().Cls();
    box.Refresh();
    box.C().SetScale(x1, y1, x2, y2);
    return box.C();
}

// Screens 3 and 5 call this before drawing their lines, so those lines come out black. Screen6
// calls it after its triangle, so the triangle keeps the box's earlier pen colour.
void LabelsFont(plat::Canvas& c) {
    c.SetFontSize(10);
    c.SetFontName("MS Sans Serif");
    c.SetForeColor(kBlack);
}

void ShowFigure() {
    // Each figure is drawn first and only then shown through this call.
    plat::SetVisible(&GraphBox(1), true);
}

// x and y are in box 1's scale, not in text rows. Printing white over black text is how Screen7
// clears its point letters.
void Label(const std::string& s, double x, double y, double size, plat::Color colr = kBlack) {
    ctrlPrint(GraphBox(1), s, x, y, colr, size);
}

// The letters of the four lengths of the building scene, with the arrow
// heads of g's dimension line at height arrowY and g at (gX, gY).
void LengthLetters(double arrowY, double gX, double gY) {
    // The arrow heads sit just outside the dimension line's ends at 2.15 and 8.9. x is placed
    // under the ground between the pole and the line's foot, y beside the pole, and h beside the
    // building.
    Label("<", 2.05, arrowY, 14);
    Label(">", 8.8, arrowY, 14);
    Label("x", 7.7, -0.3, 12);
    Label("y", 6.4, 3.5, 12);
    Label("h", 2.3, 7, 12);
    Label("g", gX, gY, 12);
}

class SimilarTriangles : public Lesson<SimilarTriangles> {
  public:
    static Declaration Declare() {
        // The eight screens are given as member pointers, in this list order.
        return {.title = "Similar Triangles",
                .screens = {&SimilarTriangles::Screen1, &SimilarTriangles::Screen2,
                            &SimilarTriangles::Screen3, &SimilarTriangles::Screen4,
                            &SimilarTriangles::Screen5, &SimilarTriangles::Screen6,
                            &SimilarTriangles::Screen7, &SimilarTriangles::Screen8}};
    }

  protected:
    Question Problem() override {
        // A new problem is drawn from plat::RandomNext into problem_ and shown before the question
        // is returned. ShowProportionQuestion reads problem_, so it must come after the draw.
        problem_ = MakeProportionProblem(plat::RandomNext);
        ShowProportionQuestion();
        // The answer texts come from the problem's boxes. correctChoice is 1, or 5 when "None of
        // the above" is right.
        return {.choiceMode = 2,
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .layout = {.arrangement = 1,
                           .row = 15,
                           .col1 = 1,
                           .width = 18,
                           .height = 40,
                           .gap = 11,
                           .fontName = "TNR",
                           .fontSize = 18,
                           .yOffset = -7}};
    }

    void Explanation() override {
        // Explanation draws its own problem rather than reusing problem_. Its numbers match the
        // question's only when the stream yields the same values again, as the header's note on
        // one seed requires.
        problem_ = MakeProportionProblem(plat::RandomNext);
        ShowProportionQuestion();
        Pause();
        wbPrepare(21, 38, 4, kLightCyan, kBlack);
        wbShow();
        Message(
            "The triangles in the diagram are similar and the lengths of corresponding sides are "
            "proportional.");
        Message("We can show the relationship between the sides as an equation.");
        Locate(17, 1);
        // The bare proportion h/y = g/x is printed at row 17 with fractions 3 wide. The slots
        // below move each given value onto its letter.
        PrintFraction("h", "y", 3);
        isPrints(" = ");
        PrintFraction("g", "x", 3);
        Pause();
        Message("Next, let's plug the 3 known values into the equation.");
        // Each given value over or under its letter, then onto it.
        struct Slot {
            double row, col, dir;
        };
        // Slots are indexed by side - 1. h and g start above row 17 at 14.5 and move down. y and x
        // start below at 19.5 and move up. Columns 1 and 7 put them under the left and right
        // fractions.
        constexpr Slot kSlots[] = {
            {14.5, 1, kDown}, {19.5, 1, kUp}, {14.5, 7, kDown}, {19.5, 7, kUp}};
        for (int side = kH; side <= kX; ++side) {
            // The sought side is skipped, so exactly three values move and its letter stays in the
            // equation.
            if (side == problem_.sought) continue;
            const Slot& s = kSlots[side - 1];
            const std::string value = GeneralText(problem_.lengths[size_t(side)]);
            // The value is centred in the 3-column slot. A two-digit "42" starts half a column in,
            // and a three-digit "180" starts at the slot's own column.
            Locate(s.row, s.col + (3 - double(value.size())) / 2);
            isPrints(value);
            Pause();
            Anim2(s.row, s.col, 3, 1, s.dir, 1.5, 75, 1);
            Pause();
        }
        const std::string letter(1, problem_.SoughtLetter());
        Message("Next, rearrange the equation to solve for ~" + letter + "~.");
        Locate(16.5, 13);
        isPrints(letter + " = ");
        // When h is sought with y 28, g 120 and x 80, the numerator is "(28)(120)" and the
        // denominator is "80".
        const auto [numerator, denominator] = SolvedFraction(problem_);
        PrintFraction(numerator, denominator);
        Pause();
        Message("Last, solve for ~" + letter + "~.");
        Locate(19, 13);
        SetColor(kCyan);
        // The sought length is rounded by RoundTo2Places and written by GeneralText, which adds a
        // leading zero below 1.
        isPrints(letter + " = " + GeneralText(RoundTo2Places(problem_.SoughtLength())));
        SetColor(kWhite);
        Pause();
    }

  private:
    // Written by both Problem and Explanation. ShowProportionQuestion and the explanation steps
    // read it afterwards.
    ProportionProblem problem_;

    // A text of the explanation in the wiper box, wiped clean first.
    static void Message(const std::string& s) {
        // Each message wipes the box first and waits for the learner before the next step runs.
        wbWipe();
        wbWordWrap(s);
        Pause();
    }

    // --- the problems

    void ShowProportionQuestion() {
        Locate(4, 1);
        WordWrapNarrow(std::string("Use the given information to solve for ~") +
                           problem_.SoughtLetter() + "~.",
                       36);
        Locate(14.7, 28);
        WordWrap("\\cGiven:\\z");
        // The four lengths go on rows 16 to 19 at column 28, in h, y, g, x order, with "?" shown
        // for the sought one.
        for (int side = kH; side <= kX; ++side) {
            Locate(15 + side, 28);
            isPrints(std::string(1, kLetters[side - 1]) + " = ");
            isPrint(GivenText(problem_, side));
        }
        DrawBuildingFigure();
    }

    // The scene, the line of sight and the four letters, whatever the
    // problem's numbers.
    static void DrawBuildingFigure() {
        // This box is smaller than Screen7's (28 by 7 at row 7), and its bottom of -4.6 leaves
        // just enough room for g's dimension line.
        plat::Canvas& c = DrawBuildingScene(7, 6, 28, 7, -4.6);
        c.SetDrawWidth(2);
        c.SetForeColor(kBlack);
        // The line of sight is drawn black over the scene, from the building's top corner down to
        // the ground at x = 9.
        c.Line(2.15, 13, 9, 0);
        // The dimension line of g, with a gap for its letter.
        c.Line(2.15, -3.15, 5.2, -3.1);
        c.Line(5.6, -3.15, 8.9, -3.15);
        LengthLetters(-1.7, 5.3, -1.9);
        ShowFigure();
    }

    // --- the screens

    void Screen1() {
        Locate(3, 1);
        WordWrap38(
            "In this lesson we will discuss \\csimilar triangles\\z.  We say that two triangles "
            "are similar when these two facts are true:");
        isSkipLines();
        WordWrap38("1) All corresponding angles are congruent, and");
        Pause();
        isSkipLines();
        WordWrap38("2) All corresponding sides are proportional in size.");
        Pause();
        isSkipLines();
        WordWrap38(
            "To refresh your memory about algebra, a \\cratio\\z is a comparison between two "
            "numbers, and a \\cproportion\\z is an equation showing that two ratios have equal "
            "values.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "These two triangles have congruent corresponding angles, and all their "
            "corresponding sides have proportional lengths.  They appear to be similar.  But how "
            "do we prove it?");
        // No colour of its own: the lines take the box's pen colour.
        plat::Canvas& c = FigureBox(-10, 10, 10, -10);
        c.SetDrawWidth(2);
        // The second triangle is the first one doubled. The first has sides (3, 6), (-1, -8) and
        // (-2, 2); the second has (6, 12), (-2, -16) and (-4, 4). This is why the text can call
        // them proportional.
        c.Line(-6, -2, -3, 4);
        c.LineTo(-4, -4);
        c.LineTo(-6, -2);
        c.Line(-1, -4, 5, 8);
        c.LineTo(3, -8);
        c.LineTo(-1, -4);
        ShowFigure();
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Angle-Angle similarity tells us that if two triangles have two pair of congruent "
            "corresponding angles, then the triangles are similar.");
        plat::Canvas& c = FigureBox(-8, 10, 12, -10);
        LabelsFont(c);
        c.SetDrawWidth(2);
        // The same large triangle as Screen2, plus a segment from (1, -6) to (2, 2). These are the
        // midpoints of its sides from (-1, -4) to (3, -8) and from (-1, -4) to (5, 8).
        c.Line(-1, -4, 5, 8);
        c.LineTo(3, -8);
        c.LineTo(-1, -4);
        c.Line(1, -6, 2, 2);
        ShowFigure();
        Pause();
        WipeAndEraseWithLine("U", 7, 4, 75);
        // The labels come only after the wipe, placed just off the points: A at the shared vertex,
        // B and C at the midpoints, D and E at the far vertices.
        for (const FigureLabel& l : kScreen3Points) Label(l.text, l.x, l.y, 10);
        Locate(3, 1);
        WordWrap38("If we are given that either " + kAngle + "ABC" + kHardBlank + kCongruent +
                   kHardBlank + kAngle + "D or " + kAngle + "BCA " + kCongruent + " " + kAngle +
                   "E, then we can say that " + kTriangle + "ABC" + kHardBlank + kSimilar +
                   kHardBlank + kTriangle + "ADE (the symbol for similarity is ~" + kSimilar +
                   "~).");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38("Since the triangles are similar, we can say that:");
        Locate(7, 15);
        PrintFraction("AB", "AD");
        isPrints(" = ");
        PrintFraction("AC", "AE");
        isPrints(" = ");
        PrintFraction("BC", "DE");
        Pause();
    }

    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Using AA similarity, we can derive a few similarity theorems.  One of these is the "
            "Side-Side-Side similarity theorem.  This states that if there is a proportional "
            "correspondence between all three sides of two triangles, then the triangles are "
            "similar.");
        Pause();
        isSkipLines();
        WordWrap38(
            "The Side-Angle-Side theorem states that if two triangles have two sets of "
            "proportional sides, and their included angles are congruent, then the triangles "
            "are similar.");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "You have already seen that a segment connecting the midpoints of two sides of a "
            "triangle is parallel to the third side and is one-half its length.  Now, let's "
            "prove this using the concept of similar triangles.");
        Pause();
    }

    // A step of screens 5 to 7: the text from row 3, a pause, the wipe.
    static void Step(const std::string& s) {
        Locate(3, 1);
        WordWrap38(s);
        Pause();
        WipeToRow(3);
    }

    void Screen5() {
        plat::Canvas& c = FigureBox(-10, 10, 10, -10);
        LabelsFont(c);
        c.SetDrawWidth(2);
        c.Line(-8, -8, 8, 8);
        c.LineTo(4, -3);
        c.LineTo(-8, -8);
        // r at (-2, -5.5) is the midpoint of a (-8, -8) and c (4, -3). s at (6, 2.5) is the
        // midpoint of b (8, 8) and c. The drawn segment rs is therefore the one the proof is
        // about.
        c.Line(6, 2.5, -2, -5.5);
        Label("a", -8.5, -7.5, 12);
        Label("b", 8.2, 9, 12);
        Label("c", 4.2, -3.2, 12);
        Label("r", -2, -5.7, 14);
        Label("s", 6.2, 2.9, 12);
        ShowFigure();
        const std::string ac = kBarA + kBarC, bc = kBarB + kBarC;
        const std::string ab = kBarA + kBarB;
        Locate(3, 1);
        // This is set before the long bar-marked texts, and Screen6 sets it the same way. Nothing
        // in this file sets it back.
        gExtraLineSpacing = 3;
        WordWrap38("Suppose we are given that for " + kTriangle + "abc, r" + kHardBlank +
                   "is the midpoint of " + ac + ", and s is the midpoint of " + bc + ".");
        Pause();
        WipeToRow(3);
        Step("By the definition of midpoint, ar = rc and bs = sc, and from the figure, bc" +
             kHardBlank + "=" + kHardBlank + "bs + sc and ac = ar + rc.");
        Step(
            "Substituting ar = rc and bs = sc, we get bc = sc + sc and ac = rc + rc, or bc = "
            "2(sc) and ac = 2(rc).  Dividing, we get bc/sc = 2 and ac/rc = 2, so these sides are "
            "proportional.");
        Step("Furthermore, " + kAngle + "acb and " + kAngle +
             "rcs are the same angle, so they are congruent.");
        Step(
            "Since two sides of the two triangles are proportional and the included angles are "
            "congruent, we have SAS similarity: " +
            kTriangle + "acb " + kSimilar + " " + kTriangle + "rcs.");
        Step(
            "Since the two triangles are similar, the two noncollinear sides are also "
            "proportional.  So rs/ab = " +
            kOneHalf + ".");
        Step("Since the triangles are similar, all their angles are congruent.  So " + kAngle +
             "abc" + kHardBlank + kCongruent + kHardBlank + kAngle + "rsc.");
        Locate(3, 1);
        WordWrapNarrows(
            "If a transversal cuts two lines such that a corresponding angle is "
            "congruent, then the two lines are parallel.  " +
                bc + " is a transversal and " + kAngle + "abc" + kHardBlank + kCongruent +
                kHardBlank + kAngle + "rsc, so " + ab + " " + kParallel + " ",
            38);
        isPrintSegmentName("rs", kWhite, 3);
        isPrint(".");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "We conclude that the length of a segment connecting the midpoints of "
            "two sides of a triangle is " +
            kOneHalf + " the length of the other side and is parallel to that side.");
        Pause();
    }

    void Screen6() {
        plat::Canvas& c = FigureBox(-10, 10, 10, -10);
        c.SetDrawWidth(2);
        // Drawn before the colour is set: in the pen colour the box has.
        c.Line(-7, -6, 7, 6);
        // The right angle is at c (7, -6), where the legs along y = -6 and x = 7 meet. The
        // altitude runs from c to (5.3, 4.6) near the hypotenuse ab.
        c.LineTo(7, -6);
        c.LineTo(-7, -6);
        c.Line(7, -6, 5.3, 4.6);
        LabelsFont(c);
        Label("a", -7.6, -5.5, 12);
        Label("b", 7.15, 7.3, 12);
        Label("c", 7.15, -5.5, 12);
        Label("e", 5, 6.2, 12);
        // The small corner at c and the one near the altitude's foot mark the two right angles.
        c.Line(7, -5, 6.5, -5);
        c.LineTo(6.5, -6);
        c.Line(5.45, 3.5, 5.05, 3.1);
        c.LineTo(4.85, 4.2);
        ShowFigure();
        const std::string ce = kBarC + kBarE, ab = kBarA + kBarB;
        Locate(3, 1);
        gExtraLineSpacing = 3;
        WordWrap38("Let's apply similar triangles in another way.  Suppose that " + kTriangle +
                   "abc is a right triangle, with " + ce +
                   " an altitude from point c, forming a right angle with " + ab + ".");
        Pause();
        WipeToRow(3);
        Step("By the definition of an altitude, " + kAngle + "aec and " + kAngle +
             "bec are right angles and are therefore congruent to each other and to " + kAngle +
             "acb.");
        Step("Since " + kAngle + "ebc and " + kAngle + "cba are the same angle, " + kAngle +
             "ebc " + kCongruent + " " + kAngle + "cba.  So by AA similarity, " + kTriangle +
             "bec " + kSimilar + " " + kTriangle + "bca (" + kAngle + "bec " + kCongruent + " " +
             kAngle + "acb and " + kAngle + "cbe " + kCongruent + " " + kAngle + "abc).");
        Step("Since they are the same angle, we can say that " + kAngle + "eac " + kCongruent +
             " " + kAngle + "cab.  Again by AA similarity, " + kTriangle + "eac " + kSimilar + " " +
             kTriangle + "cab (" + kAngle + "cea " + kCongruent + " " + kAngle + "bca and " +
             kAngle + "eac " + kCongruent + " " + kAngle + "cab).");
        Step("Because the sum of the measures of the two acute angles in a right triangle is 90" +
             kDegree + ", from " + kTriangle + "ebc we see that m" + kAngle + "ecb" + kHardBlank +
             "=" + kHardBlank + "90" + kDegree + " -m" + kAngle + "cbe, and from " + kTriangle +
             "acb, we see that m" + kAngle + "eac = 90" + kDegree + " - m" + kAngle + "cbe.");
        Step("Since m" + kAngle + "eac = m" + kAngle + "ecb = 90" + kDegree + " - m" + kAngle +
             "ebc, " + kAngle + "eac " + kCongruent + " " + kAngle + "ecb.  So by AA similarity, " +
             kTriangle + "ecb " + kSimilar + " " + kTriangle + "eac (" + kAngle + "bec " +
             kCongruent + " " + kAngle + "cea and " + kAngle + "ecb" + kHardBlank + kCongruent +
             kHardBlank + kAngle + "eac).");
        Locate(3, 1);
        WordWrap38(
            "To conclude, we state that an altitude from the right angle in a right triangle "
            "forms two smaller triangles, each of which is similar to the other and to the "
            "larger triangle.");
        Pause();
    }

    void Screen7() {
        DrawBuildingScene(13, 3, 34, 10, -5.5);
        ShowFigure();
        Step("Now let's look at some applications of similar triangles.");
        Step(
            "Suppose we want to know the height of the building on the left.  All we know is the "
            "height of the pole and the distance from the pole to the building.");
        Locate(3, 1);
        WordWrap38(
            "If we visualize a line from the top of the building to the top of the pole, we can "
            "create similar triangles:");
        // This takes the same canvas that DrawBuildingScene set up, with its scale, so the line of
        // sight lands on the scene already drawn.
        plat::Canvas& c = GraphBox(1).C();
        c.SetDrawWidth(2);
        c.SetForeColor(kBlack);
        c.Line(2.15, 13, 9, 0);
        Pause();
        for (const auto& l : kScenePoints) Label(l.text, l.x, l.y, 12);
        Pause();
        WipeToRow(3);
        Step(kAngle + "srb and " + kAngle + "cab are both right angles.");
        Step(kAngle + "sbr and " + kAngle + "cba are congruent since they are the same angle.");
        Step("Therefore, because of AA similarity, " + kTriangle + "cba " + kSimilar + " " +
             kTriangle + "sbr.");
        Locate(3, 1);
        WordWrap38(
            "Now that we have established the similarity of the two triangles, let's deal just "
            "with the lengths of the sides.");
        Pause();
        // The point letters printed again in white are gone from the white box.
        for (const auto& l : kScenePoints) Label(l.text, l.x, l.y, 12, kWhite);
        c.SetDrawWidth(2);
        c.SetForeColor(kBlack);
        // Unlike DrawBuildingFigure, this dimension line is unbroken, and g is printed on it at
        // (5.5, -3.35).
        c.Line(2.15, -3.25, 8.9, -3.25);
        LengthLetters(-2.2, 5.5, -3.35);
        Pause();
        WipeToRow(3);
        Step(
            "Since the triangles are similar, the lengths of the sides are proportional.  In "
            "other words, h/y = g/x.");
        Step(
            "We already know the values of y and (g-x).  The value of x can be measured. The "
            "only unknown is h.");
        Locate(3, 1);
        WordWrap38("By similar triangles, h/y = g/x.  Multiplying by y:");
        Locate(7, 16);
        // This is the formula solved for h, printed as y times the fraction g over x.
        isPrints("h = y" + kDot);
        PrintFraction("g", "x");
        isSkipLines();
        isSkipLines();
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "Note that since we can write a proportion, if three of the lengths are known, the "
            "fourth can be found.");
        Pause();
    }

    void Screen8() {
        PlaceCursor(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }
};

// Registration runs when this namespace-scope constant is initialised, before any lesson is
// chosen.
const bool registered = RegisterLesson<SimilarTriangles>();

}  // namespace
}  // namespace les::similar_triangles
