// Special Right Triangles: the 45-45-90 triangle, whose hypotenuse is the
// leg times the root of 2, and the 30-60-90 triangle cut from an equilateral
// triangle; problems that give one side and one acute angle of such a
// triangle and ask for the rest, worked out in the wiper box and filled into
// the figure in red.
#include "lessons/common/prelude.h"
#include "lessons/unit5/fixed_angle_triangle_problem.h"
#include "lessons/unit5/radical_string.h"
#include "lessons/unit5/right_triangle_figure.h"

namespace les::fixed_angle_right_triangles {
namespace {

void Label(int box, const std::string& s, double x, double y, plat::Color colr, double size) {
    ctrlPrint(GraphBox(box), s, x, y, colr, size);
}

void ShowFigure(int box) {
    plat::SetVisible(&GraphBox(box), true);
}

// Where the problem figure labels a side: its letter, and the length when
// it is given or found (a longer length beside leg a starts further left).
struct LabelPoint {
    double x, y;
};
LabelPoint LetterPoint(int side) {
    constexpr LabelPoint kPoints[] = {{0, 0}, {-7, 3}, {0, -2.6}, {0.8, 4}};
    return kPoints[side];
}
LabelPoint LengthPoint(int side, const std::string& text) {
    if (side == 1) return {-6.5 - 0.5 * double(text.size()), 3};
    if (side == 2) return {-1, -2.6};
    return {0.8, 4};
}
// The angle labels: the number of an unknown angle, the measure of a given one.
constexpr LabelPoint kAngleNumberPoint[] = {{0, 0}, {-5.4, 5.8}, {3.2, -0.2}};
constexpr LabelPoint kAngleMeasurePoint[] = {{0, 0}, {-5.6, 5.4}, {2.6, -0.3}};

// A label of a figure: its text with the top-left corner at (x, y).
struct FigureLabel {
    std::string text;
    double x, y;
    plat::Color colour;
    double size;
};

// A triangle of the review screen: box indx at row 16, column col, width
// columns wide, its scale from x = left to -left; then its labels.
void DrawReviewTriangle(int indx, double col, double width, double left,
                        const std::vector<FigureLabel>& labels) {
    plat::Canvas& c = PrepareFigure(indx, 16, col, width, 8.5, left, 10, -left, -4.2);
    DrawRightTriangle(c);
    SetLabelFont(c);
    for (const FigureLabel& l : labels) Label(indx, l.text, l.x, l.y, l.colour, l.size);
    ShowFigure(indx);
}

// A label of the problem figure replaced by what the explanation found: the
// old one printed again in the box's white, the new one in red.
void ReplaceLabel(const std::string& old, LabelPoint oldAt, const std::string& found,
                  LabelPoint foundAt) {
    Label(1, old, oldAt.x, oldAt.y, kWhite, 12);
    Label(1, found, foundAt.x, foundAt.y, kRed, 12);
}

class SpecialRightTriangles : public Lesson<SpecialRightTriangles> {
  public:
    static Declaration Declare() {
        return {.title = "Special Right Triangles",
                .screens = {&SpecialRightTriangles::Screen1, &SpecialRightTriangles::Screen2,
                            &SpecialRightTriangles::Screen3, &SpecialRightTriangles::Screen4}};
    }

  protected:
    // The lesson never places the cursor for the question: the answer boxes and
    // the prompt have places of their own.
    Question Problem() override {
        problem_ = MakeSpecialTriangleProblem(plat::RandomNext);
        DrawLabelledTriangle();
        return {.choiceMode = 2,
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .layout = {.arrangement = 1,
                           .row = 15.7,
                           .col1 = 6,
                           .width = 30,
                           .height = 38,
                           .gap = 10,
                           .yOffset = -6}};
    }

    void Explanation() override {
        problem_ = MakeSpecialTriangleProblem(plat::RandomNext);
        DrawLabelledTriangle();
        Pause();
        wbPrepare(17, 38, 8, kLightCyan, kBlack);
        wbShow();
        Explain(IntroText(problem_));
        Explain(GivenText(problem_));
        Explain(OtherAngleText(problem_));
        FillInOtherAngle();
        if (!IsIsosceles(problem_)) Explain(GivenSideKindText(problem_));
        Explain(OtherSidesText(problem_));
        FillInMissingSides();
    }

  private:
    SpecialTriangleProblem problem_;

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Consider the isosceles right triangle shown below.  This is known as a \\c45-45-90\\z "
            "triangle because the acute angles each have a measure of 45" +
            kDegree + ".  The acute angles are 45" + kDegree +
            " because they are complementary and congruent.");
        // With 14 columns by 11.5 rows the two legs come out about equally long.
        plat::Canvas& c = PrepareFigure(1, 12, 0, 14, 11.5, -9, 9.5, 9, -6);
        DrawRightTriangle(c);
        SetLabelFont(c);
        LabelAt(c, "A", -7, 8);
        LabelAt(c, "B", 7.5, -2.5);
        LabelAt(c, "C", -7, -2.5);
        c.Line(0.5, -1.55, 0.5, -2.45);
        c.Line(-6.5, 2.5, -5.5, 2.5);
        c.SetFontSize(12);
        ctrlPrint(GraphBox(1), kAngle + "A = " + kAngle + "B = 45" + kDegree, -4.2, -4);
        c.SetFontSize(10);
        ShowFigure(1);
        Pause();
        PlaceCursor(10, 17);
        WordWrapIndentNarrow("In an isosceles right triangle, the length of the hypotenuse is " +
                                 kSquareRoot + "2 times the length of a leg.",
                             17, 38);
        Pause();
        Label(1, "s", -7.5, 3.2, kRed, 14);
        Label(1, "s", -0.5, -2, kRed, 14);
        Label(1, kSquareRoot + "2s", 0.8, 4, kRed, 14);
        Pause();
        PlaceCursor(16, 17);
        WordWrapIndentNarrow("Let's prove this:", 17, 38);
        Pause();
        PlaceCursor(18, 17);
        WordWrap("a^2^ + b^2^ = c^2^");
        PrintAt(19, 17, "a = s, b = s");
        Pause();
        PlaceCursor(20, 17);
        WordWrap("s^2^ + s^2^ = c^2^");
        Pause();
        PlaceCursor(21, 17);
        WordWrap("2s^2^ = c^2^");
        Pause();
        PlaceCursor(22, 17);
        WordWrap(kSquareRoot + "2s = c");
        Pause();
    }

    void Screen2() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Another special right triangle is the \\c30-60-90\\z triangle.  We can show the "
            "relationship between the legs and hypotenuse by examining an equilateral triangle.");
        Pause();
        // The equilateral triangle ABC with the altitude CD to the midpoint of AB.
        plat::Canvas& c = PrepareFigure(1, 10, 0, 14, 14.5, -7, 9, 7, -6.5);
        c.Line(-5.5, 0, 0, 6);
        c.LineTo(5.5, 0);
        c.LineTo(-5.5, 0);
        c.Line(0, 6, 0, 0);
        SetLabelFont(c);
        ctrlPrint(GraphBox(1), "A", -6, -0.3);
        ctrlPrint(GraphBox(1), "B", 5.5, -0.3);
        ctrlPrint(GraphBox(1), "C", -0.3, 6.9);
        ctrlPrint(GraphBox(1), "D", -0.3, -0.3);
        ShowFigure(1);
        Label(1, kTriangle + "ABC, equilateral", -5, -2, kBlack, 12);
        Pause();
        c.Line(0, 0.4, -0.5, 0.4);
        c.LineTo(-0.5, 0);
        Label(1, "1", -0.7, 5, kBlack, 8);
        Label(1, "2", 0.3, 5, kBlack, 8);
        Pause();
        Label(1, kAngle + "A = " + kAngle + "B = " + kAngle + "C = 60" + kDegree, -5, -3, kBlack,
              12);
        Pause();
        Label(1, kAngle + "1 + " + kAngle + "2 = " + kAngle + "C = 60" + kDegree, -5, -4, kBlack,
              12);
        Pause();
        Label(1, kAngle + "1 = " + kAngle + "2 = 30" + kDegree, -5, -5, kBlack, 12);
        Pause();
        // The one indented text of the lesson that runs to column 39.
        PlaceCursor(8.5, 17);
        WordWrapIndentNarrow(
            "In a 30-60-90 right triangle, the length of the leg opposite the 30" + kDegree +
                " angle is half the hypotenuse.  The length of the leg opposite the 60" + kDegree +
                " angle is " + kSquareRoot + "3/2 times the hypotenuse.",
            17, 39);
        Pause();
        PrintAt(17.5, 17, "Let's show this.");
        Pause();
        PlaceCursor(19, 17);
        WordWrap(kTriangle + "ADC is a rt. triangle.");
        Label(1, "s", -3.8, 3.8, kRed, 14);
        Label(1, kOneHalf + "s", -3.1, -0.3, kRed, 14);
        Label(1, "x", -1, 3, kRed, 14);
        Pause();
        PlaceCursor(21, 17);
        WordWrap("x^2^ + (" + kOneHalf + "s)^2^ = s^2^");
        Pause();
        PlaceCursor(22, 17);
        WordWrap("x^2^ = 3/4s^2^");
        Pause();
        PlaceCursor(23, 17);
        WordWrap("x = " + kSquareRoot + "3/2s");
        // The red x written again in the box's white, and the altitude's length
        // to its left.
        Label(1, "x", -1, 3, kWhite, 14);
        Label(1, kSquareRoot + "3/2s", -2.5, 2.5, kRed, 8);
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap38("Let's review the two special triangles that we have examined.");
        Pause();
        isSkipLines();
        WordWrap38("In a \\c45-45-90 TRIANGLE\\z the length of the hypotenuse is " + kSquareRoot +
                   "2 times the length of a leg.");
        Pause();
        isSkipLines();
        WordWrap38("In a \\c30-60-90 TRIANGLE\\z the side opposite the 30" + kDegree +
                   " angle is half the length of the hypotenuse.  The other leg is " + kSquareRoot +
                   "3/2 times the length of the hypotenuse.");
        Pause();
        // Box 1 first, box 2 to its right after a pause; in the wider box 2 the
        // horizontal leg comes out about 1.6 times the vertical one.
        DrawReviewTriangle(1, 0, 14, -10,
                           {{"45" + kDegree, -5.6, 5, kBlack, 10},
                            {"45" + kDegree, 2.3, -0.5, kBlack, 10},
                            {"a", -7.5, 3, kBlack, 12},
                            {"a", 0, -2.2, kBlack, 12},
                            {"a" + kSquareRoot + "2", 0.8, 4, kBlack, 12},
                            {"45-45-90 Triangle", -6.6, 9.2, kRed, 12}});
        Pause();
        DrawReviewTriangle(2, 18, 19, -9,
                           {{"60" + kDegree, -5.6, 5.4, kBlack, 10},
                            {"30" + kDegree, 2.6, -0.5, kBlack, 10},
                            {"a", -7, 3, kBlack, 12},
                            {"a" + kSquareRoot + "3", -1, -2.6, kBlack, 12},
                            {"2a", 0.8, 4, kBlack, 12},
                            {"30-60-90 Triangle", -5, 9.2, kRed, 12}});
        Pause();
    }

    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }

    // The triangle, always in one shape, its given side and angle, the letters
    // and numbers of the others, and the red note that it is not to scale.
    void DrawLabelledTriangle() {
        const SpecialTriangleProblem& p = problem_;
        plat::Canvas& c = PrepareFigure(1, 7, 8, 24, 8, -10, 9, 10, -4.2);
        c.SetDrawWidth(2);
        DrawRightTriangle(c);
        SetLabelFont(c);
        ShowFigure(1);
        for (int side = 1; side <= 3; ++side) {
            if (side == p.givenSide) {
                const LabelPoint at = LengthPoint(side, p.givenSideText);
                Label(1, p.givenSideText, at.x, at.y, kBlack, 12);
            } else {
                const LabelPoint at = LetterPoint(side);
                Label(1, SideLetter(side), at.x, at.y, kBlack, 12);
            }
        }
        for (int angle = 1; angle <= 2; ++angle) {
            if (angle == p.givenAngle)
                Label(1, p.givenAngleText, kAngleMeasurePoint[angle].x, kAngleMeasurePoint[angle].y,
                      kBlack, 12);
            else
                Label(1, NumStr(angle), kAngleNumberPoint[angle].x, kAngleNumberPoint[angle].y,
                      kBlack, 12);
        }
        Label(1, "Figure not", 5, 8, kRed, 10);
        Label(1, "  to scale", 5, 7.2, kRed, 10);
        // The box's own fill is solid: the frame round the note stays open.
        c.SetFillStyle(plat::FillStyle::Transparent);
        c.SetDrawWidth(2);
        c.Box(4.5, 8.3, 9.5, 5.8, kRed);
        PlaceCursor(4, 1);
        WordWrap38("Find the missing information in the diagram.");
    }

    void Explain(const std::string& text) {
        wbWipe();
        wbWordWrap(text);
        Pause();
    }

    // The number of the unknown angle gives way to its measure.
    void FillInOtherAngle() {
        const int other = OtherAngle(problem_);
        ReplaceLabel(NumStr(other), kAngleNumberPoint[other],
                     NumStr(int(problem_.angle[size_t(other)])) + kDegree,
                     kAngleMeasurePoint[other]);
        Pause();
    }

    // The letters of the two missing sides give way to their lengths.
    void FillInMissingSides() {
        for (int side = 1; side <= 3; ++side) {
            if (side == problem_.givenSide) continue;
            const std::string length = RadicalString(problem_.side[size_t(side)]);
            ReplaceLabel(SideLetter(side), LetterPoint(side), length, LengthPoint(side, length));
        }
        Pause();
    }
};

const bool registered = RegisterLesson<SpecialRightTriangles>();

}  // namespace
}  // namespace les::fixed_angle_right_triangles
