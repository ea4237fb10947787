// Interesting Facts About Triangles: the rigidity of triangles (a
// quadrilateral with the same kind of sides bends), the angle bisector, the
// perpendicular bisector and the median, the equal distances from a point of
// an angle bisector, the segment joining two midpoints, and a menu of the
// incenter, the circumcenter and the centroid; problems ask for the one true
// or the one false statement of five.
#include "lessons/common/prelude.h"
#include "lessons/unit8/triangle_statements.h"

namespace les::interesting_facts_about_triangles {
namespace {

// Segment names joined from two symbol strings each, used in the texts of screens 3 and 4.
const std::string ap = kBarA + kBarP;
const std::string ab = kBarA + kBarB;
const std::string ac = kBarA + kBarC;
const std::string bc = kBarB + kBarC;
const std::string de = kBarD + kBarE;
const std::string od = kBarO + kBarD;
const std::string oe = kBarO + kBarE;
const std::string ao = kBarA + kBarO;

// The captions of menu boxes 1 to 5 in box order; the order matches the entries given to
// ChooseFromMenu in Screen5.
const char* const kMenuCaptions[] = {"Study the 3 angle bisectors of a triangle",
                                     "Study the 3 perpendicular bisectors of a triangle",
                                     "Study the 3 medians of a triangle", "See Examples",
                                     "Leave Lesson"};

// The quadrilateral of screen 1 bends in this many frames, its top corners
// moving a tenth along x each frame, on circles of radius 5 about the bottom
// corners (0, 0) and (4, 0).
constexpr int kBendFrames = 60;

// A position in a canvas's own scale units.
struct Point {
    double x, y;
};

// The top corners after `frame` frames (0: the parallelogram as drawn).
std::pair<Point, Point> TopCorners(int frame) {
    // The top side always has length 4 and stays level, since left and right - 4 are equal. Frame
    // 0 puts the corners at (-3, 4) and (1, 4), and frame 60 puts them at (3, 4) and (7, 4), each
    // 5 from its bottom corner.
    const double left = -3 + frame / 10.0;
    const double right = left + 4;
    return {{left, std::sqrt(25 - left * left)},
            {right, std::sqrt(25 - (right - 4) * (right - 4))}};
}

// Red labels in the box's font at size 10 "MS Sans Serif" (bold stays).
void RedLabelFont(plat::Canvas& c) {
    c.SetFontSize(10);
    c.SetFontName("MS Sans Serif");
    c.SetForeColor(kRed);
}

class InterestingFactsAboutTriangles : public Lesson<InterestingFactsAboutTriangles> {
  public:
    static Declaration Declare() {
        return {.title = "Interesting Facts About Triangles",
                .menuResetsFigureBox = true,
                .screens = {&InterestingFactsAboutTriangles::Screen1,
                            &InterestingFactsAboutTriangles::Screen2,
                            &InterestingFactsAboutTriangles::Screen3,
                            &InterestingFactsAboutTriangles::Screen4,
                            &InterestingFactsAboutTriangles::Screen5,
                            {&InterestingFactsAboutTriangles::Screen6, 5},
                            {&InterestingFactsAboutTriangles::Screen7, 5},
                            {&InterestingFactsAboutTriangles::Screen8, 5}}};
    }

  protected:
    // Choice boxes 7 and 8 side by side for screen 1.
    void EntryBeforeSeed() override {
        // Screen 1 draws the triangle in box 7 and the quadrilateral in box 8; screens 3 and 4
        // prepare box 7 again with other arguments.
        picTrigFunctionsPrepare(7, 19, 3, 13, 5);
        picTrigFunctionsPrepare(8, 19, 23, 13, 5);
    }

    Question Problem() override {
        // Explanation repeats this call instead of keeping problem_, so the problem it explains is
        // the one this stream draws at that time.
        problem_ = MakeStatementProblem(plat::RandomNext, ShuffleOrder);
        ShowStatementQuestion();
        FillAnswerBoxes(7, 68);
        Question q{.choices = problem_.choices,
                   .correctChoice = problem_.correctChoice,
                   .boxesFilled = true};
        // Box k shows choices[k]: the order is the identity.
        for (int k = 1; k <= 5; ++k) q.order[size_t(k)] = k;
        return q;
    }

    void Explanation() override {
        problem_ = MakeStatementProblem(plat::RandomNext, ShuffleOrder);
        ShowStatementQuestion();
        FillAnswerBoxes(6.6, 62);
        Pause();
        Locate(22, 1);
        WordWrap38("Let's examine each of the answer choices.");
        Pause();
        // One box at a time, each in box A's place with its own letter.
        frmPR& w = Window();
        // Box A's position in twips, where each box in turn is moved to.
        const double left = plat::LeftTwips(w.picAnswer[1]), top = plat::TopTwips(w.picAnswer[1]);
        for (int k = 1; k <= 5; ++k) plat::SetVisible(w.picAnswer[size_t(k)], false);
        // Fills the text area in blue, covering whatever the question left there.
        isDrawBoxFilled(6, 1, 25, 40, kBlue);
        for (int k = 1; k <= 5; ++k) {
            if (k > 1) {
                // The previous box is hidden and the area filled again before the next box takes
                // the same place.
                plat::SetVisible(w.picAnswer[size_t(k - 1)], false);
                isDrawBoxFilled(6, 1, 25, 40, kBlue);
            }
            plat::MoveTwips(w.picAnswer[size_t(k)], left, top);
            plat::SetVisible(w.picAnswer[size_t(k)], true);
            PlaceCursor(10.5, 1);
            WordWrap38(Verdict(problem_, k));
            isSkipLines();
            // A false statement is followed by the true one made from its pair.
            if (!problem_.IsTrue(k)) {
                WordWrap38("The true statement would probably be:");
                isSkipLines();
                WordWrap38(TrueStatement(problem_.pairs[size_t(k)]) + ".");
            }
            Pause();
        }
    }

  private:
    StatementProblem problem_;

    void ShowStatementQuestion() {
        Locate(4.5, 1);
        isPrint(StatementQuestion(problem_));
    }

    // The five boxes in one column from `row`, `height` pixels high, each
    // statement wrapped inside its box right of the letter.
    void FillAnswerBoxes(double row, double height) {
        // One column of five boxes with the statements in a 16-point font; the caller chooses row
        // and height, 7 and 68 for the problem, 6.6 and 62 for the explanation.
        PrepareAnswerBoxes(5, {.arrangement = 1,
                               .row = row,
                               .col1 = 4,
                               .width = 34,
                               .height = height,
                               .gap = 15,
                               .fontName = "TNR",
                               .fontSize = 16});
        for (int k = 1; k <= 5; ++k) {
            std::string text = problem_.choices[size_t(k)];
            // Each box's text starts from x = 50 and y = 0 inside that box.
            double x = 50, y = 0;
            ctrlWordWrap(*Window().picAnswer[size_t(k)], text, x, y, 32, 50, 25, -1, 0);
        }
    }

    // --- screen 1: rigidity

    static void DrawRigidityFigures() {
        plat::PictureBox& triangle = ChoiceBox(7);
        plat::Canvas& t = triangle.C();
        // Both boxes get the same scale, so the triangle with corners (-2, 0), (2, 5) and (6, 0)
        // and the quadrilateral are drawn alike.
        t.SetScale(-5, 8, 9, -1.5);
        t.SetDrawWidth(2);
        t.Line(-2, 0, 2, 5, kBlack);
        t.LineTo(6, 0, kBlack);
        t.LineTo(-2, 0, kBlack);
        plat::PictureBox& quad = ChoiceBox(8);
        plat::Canvas& q = quad.C();
        q.SetScale(-5, 8, 9, -1.5);
        q.SetDrawWidth(2);
        // Frame 0 draws the parallelogram (0, 0), (-3, 4), (1, 4), (4, 0), with sides 5, 4, 5 and
        // 4.
        DrawQuadrilateral(q, 0, kBlack);
        triangle.Refresh();
        quad.Refresh();
        plat::SetVisible(&triangle, true);
        plat::SetVisible(&quad, true);
    }

    // The sides of the quadrilateral that move, after `frame` frames, and
    // its bottom side.
    static void DrawQuadrilateral(plat::Canvas& q, int frame, plat::Color color) {
        const auto [left, right] = TopCorners(frame);
        q.Line(0, 0, left.x, left.y, color);
        q.Line(4, 0, right.x, right.y, color);
        q.Line(left.x, left.y, right.x, right.y, color);
        // The bottom side never moves, so a white erasing pass leaves it standing.
        if (color != kWhite) q.Line(0, 0, 4, 0, color);
    }

    // Each frame erases the three moving sides in the background colour and
    // draws the four sides anew; the frames are counted in whole steps, so
    // that the last one stands exactly at (3, 4) and (7, 4).
    static void AnimateQuadrilateral() {
        plat::PictureBox& quad = ChoiceBox(8);
        plat::Canvas& q = quad.C();
        // Frame n erases the figure of frame n - 1 before drawing its own, so only one outline is
        // shown at a time.
        for (int frame = 1; frame <= kBendFrames; ++frame) {
            DrawQuadrilateral(q, frame - 1, kWhite);
            DrawQuadrilateral(q, frame, kBlack);
            quad.Refresh();
            Delay(0.02);
        }
    }

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "An important fact about triangles is that they are \\crigidly constructed\\z.  We "
            "know from SSS congruence that we can only make one triangle once we know 3 sides.  "
            "Because of this rigidity, triangles are useful in constructing buildings.");
        Pause();
        isSkipLines();
        WordWrap38(
            "Note that other polygons are not rigidly constructed.  In the diagrams below, notice "
            "that the shape of the triangle cannot be changed without changing the lengths of "
            "its sides, but the shape of the quadrilateral CAN be.");
        DrawRigidityFigures();
        Pause();
        // The bend runs only after the figures are shown and the student has gone on once.
        AnimateQuadrilateral();
        Pause();
    }

    void Screen2() {
        PlaceCursor(3, 1);
        WordWrap38("Let's define several terms that we will use in this lesson:");
        Pause();
        const char* const terms[] = {
            "An \\cangle bisector\\z is a ray which divides an angle into two congruent angles.",
            "A \\cperpendicular bisector\\z is a segment bisector that is perpendicular to the "
            "segment.",
            "A \\cmedian\\z is a segment whose endpoints are a vertex of the triangle and the "
            "midpoint of the side opposite the vertex."};
        // Each term comes after a blank line and waits for the student before the next.
        for (const char* term : terms) {
            isSkipLines();
            WordWrap38(term);
            Pause();
        }
    }

    // --- screen 3: distance from the angle bisector

    void Screen3() {
        Locate(3, 1);
        WordWrap38(
            "Another interesting fact about triangles is that the distance from any point on the "
            "\\cangle bisector\\z to the sides is the same for both sides.");
        Pause();
        isSkipLines();
        // The extra spacing holds for the texts of this screen and is set back to 0 before the
        // heading.
        gExtraLineSpacing = 3;
        WordWrapNarrow("This fact says that if " + ap + " is the angle bisector of " + kAngle +
                           "bac, and if " + od + kHardBlank + kPerpendicular + kHardBlank + ab +
                           " and " + oe + " " + kPerpendicular + " " + ac +
                           ", as shown in the figure, then " + oe + " " + kCongruent + " " + od +
                           ".",
                       37);
        picTrigFunctionsPrepare(7, 15, 0.2, 13, 9);
        plat::PictureBox& box = ChoiceBox(7);
        plat::Canvas& c = box.C();
        c.Cls();
        box.Refresh();
        // The angle's vertex a is at (0, 0), with its sides to (10, 5) and (10, -5). The bisector
        // runs along the x axis to p at (10, 0), and o is (5, 0) on it.
        c.SetScale(-2, 7, 12, -7);
        c.SetDrawStyle(plat::DrawStyle::Solid);
        c.SetDrawWidth(2);
        c.Line(0, 0, 10, 5, kBlack);
        c.LineTo(10, -5, kBlack);
        c.LineTo(0, 0, kBlack);
        c.Line(0, 0, 10, 0, kBlack);
        // From o to the foot d on the lower side ab and the foot e on the upper side ac, as the
        // labels below place them.
        c.Line(5, 0, 4.2, 2.1, kBlack);
        c.Line(5, 0, 4.2, -2.1, kBlack);
        // The short pairs of lines draw the right-angle marks at the two feet.
        c.Line(4.35, 1.45, 5.05, 1.75, kBlack);
        c.Line(5.05, 1.75, 4.85, 2.3, kBlack);
        c.Line(4.35, -1.45, 5.05, -1.75, kBlack);
        c.Line(5.05, -1.75, 4.85, -2.3, kBlack);
        RedLabelFont(c);
        LabelAt(c, "a", -1, 0.7);
        LabelAt(c, "b", 9.6, -5.5);
        LabelAt(c, "c", 9.6, 6.5);
        LabelAt(c, "d", 3.5, -2.4);
        LabelAt(c, "e", 3.5, 3.5);
        LabelAt(c, "o", 5.1, 1.2);
        LabelAt(c, "p", 10.5, 0.7);
        box.Refresh();
        plat::SetVisible(&box, true);
        Pause();
        Locate(13.5, 16);
        WordWrapIndentNarrow(
            "To prove the fact: since " + ap + " bisects " + kAngle + "bac, " + kAngle + "cap " +
                kCongruent + " " + kAngle + "bap.  And since " + ao + " " + kCongruent + " " + ao +
                ", we can use the HA (Hypotenuse-Angle) theorem for right triangles to say " +
                kTriangle + "aeo" + kHardBlank + kCongruent + kHardBlank + kTriangle +
                "ado, which gives us " + oe + " " + kCongruent + " " + od + " by CPCTC.",
            16, 39);
        gExtraLineSpacing = 0;
        // Prints the CPCTC expansion as a yellow heading under the proof.
        PrintNiceHeading(0, "(Corresponding parts of congruent triangles are congruent)", 24, 16,
                         "Arial", 1, 0, 10, kYellow, kBlack, 0, 0);
        Pause();
    }

    // --- screen 4: the segment joining two midpoints

    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38(
            "A third fact is that a line that contains the midpoints of two sides of a triangle "
            "is parallel to the third side.  In addition, the measure of the segment connecting "
            "the midpoints is one half the measure of the third side.");
        Pause();
        picTrigFunctionsPrepare(7, 12, 4, 31, 9);
        plat::PictureBox& box = ChoiceBox(7);
        plat::Canvas& c = box.C();
        c.Cls();
        box.Refresh();
        c.SetScale(-9, 12, 10, -2);
        c.SetDrawWidth(2);
        c.SetDrawStyle(plat::DrawStyle::Solid);
        // The triangle a(-7, 0), b(4, 8), c(8, 0). The midpoint of ab is (-1.5, 4) and that of bc
        // is (6, 4).
        c.Line(-7, 0, 4, 8, kBlack);
        c.LineTo(8, 0, kBlack);
        c.LineTo(-7, 0, kBlack);
        c.SetDrawWidth(1);
        c.SetDrawStyle(plat::DrawStyle::Dot);
        // The dotted segment de runs from (-1.5, 4) to (6, 4), level like ac and 7.5 long, half of
        // ac's 15.
        c.Line(-1.5, 4, 6, 4, kBlack);
        RedLabelFont(c);
        LabelAt(c, "a", -8, 0.5);
        LabelAt(c, "b", 4, 9.5);
        LabelAt(c, "c", 8.5, 0.5);
        LabelAt(c, "d", -2.3, 4.9);
        LabelAt(c, "e", 6.5, 4.5);
        box.Refresh();
        plat::SetVisible(&box, true);
        Pause();
        Locate(22.5, 10);
        WordWrap(de + " " + kParallel + " " + ac + " and de = " + kOneHalf + "(ac)");
        // Frames the summary printed just above.
        isDrawBox(22, 8, 23.1f, 32.5f, kCyan, 2);
        Pause();
        // Wipes the figure and the text away before the restatement at row 3.
        WipeAndEraseWithLine("U", 10, 7, 75);
        Locate(3, 1);
        gExtraLineSpacing = 3;
        WordWrapNarrow(
            "This theorem will be proved in the lesson on similar triangles, since the proof uses "
            "similar triangles.  In any case, we should know that if d and e are midpoints of " +
                ab + " and " + bc + ", then " + de + " " + kParallel + " " + ac +
                " and de=" + kOneHalf + "(ac).",
            36);
        gExtraLineSpacing = 0;
        Pause();
    }

    // --- screen 5: the menu

    void Screen5() {
        PlaceCursor(3, 1);
        WordWrap38(
            "To learn more about angle bisectors, perpendicular bisectors, and medians click one "
            "of the choices below.");
        for (int i = 1; i <= 5; ++i) {
            // The second argument steps by 2.2 from 9, giving 9, 11.2, 13.4, 15.6 and 17.8 for
            // boxes 1 to 5.
            picTrigFunctionsPrepare(i, 9 + (i - 1) * 2.2, 7, 27, 1.7);
            plat::PictureBox& box = ChoiceBox(i);
            box.SetBackColor(i == 5 ? kCyan : kLightYellow);
            plat::Canvas& c = box.C();
            c.SetFontSize(12);
            c.SetFontName("MS Sans Serif");
            const std::string caption = kMenuCaptions[i - 1];
            // Centres each caption both ways, using the text's width and height in the box's
            // scale.
            c.SetCurrentX(c.ScaleLeft() + (c.ScaleWidth() - c.TextWidth(caption)) / 2);
            c.SetCurrentY(c.ScaleTop() + (c.ScaleHeight() - c.TextHeight(caption)) / 2);
            c.Print(caption);
            box.Refresh();
            plat::SetVisible(&box, true);
        }
        // The student goes on by a box or a screen square, not by CONTINUE.
        ShowNavigationButtons();
        plat::SetVisible(Window().cmdNavigate[2], false);
        // Boxes 1 to 3 lead to screens 6 to 8, box 4 to the examples and box 5 out of the lesson.
        ChooseFromMenu(
            {ChooseScreen(6), ChooseScreen(7), ChooseScreen(8), kChooseExamples, kChooseLeave});
    }

    // --- screens 6 to 8: the three centres

    // The text, then the black triangle through a, b, c in figure box 1 with
    // the given scale; gives the box.
    static plat::Canvas& CentreFigure(const std::string& text, double x1, double y1, double x2,
                                      double y2, Point a, Point b, Point c) {
        // Prints the text and waits, then clears figure box 1 and draws the triangle in black, two
        // pixels wide, and waits again. The returned canvas keeps that pen width until the caller
        // changes it.
        PlaceCursor(3, 1);
        WordWrap38(text);
        Pause();
        picGraph2DPrepare(1, 10, 2, 35, 13);
        plat::PictureBox& box = GraphBox(1);
        plat::Canvas& k = box.C();
        k.Cls();
        box.Refresh();
        k.SetScale(x1, y1, x2, y2);
        k.SetForeColor(kBlack);
        k.SetDrawWidth(2);
        k.Line(a.x, a.y, b.x, b.y);
        k.LineTo(c.x, c.y);
        k.LineTo(a.x, a.y);
        box.Refresh();
        plat::SetVisible(&box, true);
        Pause();
        return k;
    }

    static void RedDotted(plat::Canvas& k) {
        k.SetDrawWidth(1);
        k.SetDrawStyle(plat::DrawStyle::Dot);
        k.SetForeColor(kRed);
    }

    // A red circle two pixels wide, which is solid whatever the pen's style.
    static void RedCircle(plat::Canvas& k, double x, double y, double r) {
        k.SetFillStyle(plat::FillStyle::Transparent);
        k.SetDrawWidth(2);
        k.SetForeColor(kRed);
        k.Circle(x, y, r);
        GraphBox(1).Refresh();
        Pause();
    }

    void Screen6() {
        const Point A{-5, -4}, B{6, 4}, C{4, -3};
        plat::Canvas& k = CentreFigure(
            "When we have three angle bisectors of a triangle, they intersect in the center of an "
            "inscribed circle.  This point is called the \\cincenter\\z.",
            -10, 5.66, 10, -5.66, A, B, C);
        // Each bisector from its vertex V to the midpoint of the points 30
        // units along both sides from V; the box cuts it off.
        auto along = [](Point v, Point n) {
            // A point 30 units from v toward n. Two such points at equal distance from v have a
            // midpoint on the bisector of the angle at v.
            const double len = std::hypot(n.x - v.x, n.y - v.y);
            return Point{v.x + 30 * (n.x - v.x) / len, v.y + 30 * (n.y - v.y) / len};
        };
        // Each row is a vertex followed by its two neighbours, giving one bisector from each of C,
        // B and A.
        const Point bisected[][3] = {{C, B, A}, {B, C, A}, {A, B, C}};
        for (const auto& [v, n1, n2] : bisected) {
            const Point s = along(v, n1), t = along(v, n2);
            RedDotted(k);
            k.Line(v.x, v.y, (s.x + t.x) / 2, (s.y + t.y) / 2);
        }
        GraphBox(1).Refresh();
        Pause();
        // The circle's centre and radius are fixed numbers for this triangle.
        RedCircle(k, 2.4, -1.15, 2.02);
    }

    void Screen7() {
        plat::Canvas& k = CentreFigure(
            "When we have three perpendicular bisectors of the sides, they intersect at the center "
            "of a circumscribed circle.  This point is called the \\ccircumcenter\\z.",
            -15, 5.66 * 1.5 + 2, 15, -5.66 * 1.5 + 2, {-3, -3}, {4.05, 3}, {2, -2});
        RedDotted(k);
        k.Line(-17, 8.5, 23, -7.5);
        k.Line(-3.5, 12.5, 2.5, -17.5);
        k.Line(-29.5, 35, 30.5, -35);
        GraphBox(1).Refresh();
        Pause();
        // RedDotted left the dotted style on the canvas.
        k.SetDrawStyle(plat::DrawStyle::Solid);
        RedCircle(k, -1.45, 2.3, 5.6);
    }

    void Screen8() {
        plat::Canvas& k = CentreFigure(
            "When we have three medians of a triangle, they intersect at the center of gravity of "
            "the triangle.  This point is called the \\ccentroid\\z.",
            -10 * 0.75, 5.66 * 0.75, 10 * 0.75, -5.66 * 0.75, {-3, -3}, {4, 3}, {2, -2});
        RedDotted(k);
        // Each median runs from a vertex to the midpoint of the opposite side: A(-3, -3) to the
        // midpoint (3, 0.5) of B and C, C to (0.5, 0) and B to (-0.5, -2.5). The three meet at (1,
        // -2/3).
        k.Line(-3, -3, 3, 0.5);
        k.Line(2, -2, 0.5, 0);
        k.Line(4, 3, -0.5, -2.5);
        GraphBox(1).Refresh();
        Pause();
    }
};

// The const bool's initializer makes RegisterLesson run once at static initialization.
const bool registered = RegisterLesson<InterestingFactsAboutTriangles>();

}  // namespace
}  // namespace les::interesting_facts_about_triangles
