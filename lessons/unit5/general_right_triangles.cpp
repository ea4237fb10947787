// General Right Triangles: the right triangle with its legs and hypotenuse,
// the Pythagorean Theorem; problems that ask for the missing side of a
// labelled right triangle, worked out by sliding the known values into the
// theorem's equation.
#include "lessons/common/prelude.h"
#include "lessons/unit5/missing_side_problem.h"
#include "lessons/unit5/right_triangle_figure.h"

namespace les::general_right_triangles {
namespace {

// Where the problem figure writes a side's length (its top-left corner): a
// longer length beside leg a starts further left.
struct LabelPoint {
    double x, y;
};
LabelPoint SideLabelPoint(int side, const std::string& text) {
    switch (side) {
        case 1:
            return {text.size() == 1 ? -7.5 : text.size() == 2 ? -8 : -8.5, 3};
        case 2:
            return {0, -2.5};
        default:
            return {0.5, 4};
    }
}

class GeneralRightTriangles : public Lesson<GeneralRightTriangles> {
  public:
    static Declaration Declare() {
        return {.title = "General Right Triangles",
                .screens = {&GeneralRightTriangles::Screen1, &GeneralRightTriangles::Screen2,
                            &GeneralRightTriangles::Screen3, &GeneralRightTriangles::Screen4}};
    }

  protected:
    Question Problem() override {
        problem_ = MakeTriangle(plat::RandomNext);
        DrawLabelledTriangle();
        MakeChoices(plat::RandomNext, problem_);
        return {.row = 4,
                .choiceMode = 2,
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 18,
                           .col1 = 1,
                           .col2 = 21,
                           .width = 18,
                           .height = 40,
                           .gap = 15,
                           .yOffset = -7}};
    }

    void Explanation() override {
        problem_ = MakeTriangle(plat::RandomNext);
        DrawLabelledTriangle();
        const MissingSideProblem& p = problem_;
        const std::string letter = SideLetter(p.missingSide);
        Pause();
        wbPrepare(18.5, 38, 6.3, kLightYellow, kBlack);
        wbShow();
        wbWipe();
        wbWordWrap(
            "Since this is a right triangle, we can use the \\rPythagorean Theorem\\z to find the "
            "length of the missing side.");
        Pause();
        AnimWithControl(GraphBox(1), 7, 40, 1, 1, kLeft, 10.5, 75, 1);
        PlaceCursor(8, 20);
        WordWrap("a^2^ + b^2^ = c^2^");
        Pause();
        wbWipe();
        wbWordWrap("Let's plug the known values into the equation");
        Pause();
        for (int side = 1; side <= 3; ++side)
            PrintAt(9 + side, 20, SideLetter(side) + " = " + FigureText(p, side));
        Pause();
        MoveValuesIntoEquation();
        wbWipe();
        wbWordWrap("Now let's solve the equation to find the length of side ~" + letter + "~.");
        Pause();
        std::array<std::string, 4> squares{};
        for (int side = 1; side <= 3; ++side)
            squares[size_t(side)] =
                side == p.missingSide ? letter + "^2^" : SquareText(p.side[size_t(side)]);
        PlaceCursor(10, 20);
        WordWrap(squares[1] + " + " + squares[2] + " = " + squares[3]);
        Pause();
        PlaceCursor(12, 20);
        WordWrap(letter + "^2^ = " + SquareText(p.side[size_t(p.missingSide)]));
        Pause();
        const std::string answer = RoundedText(p.side[size_t(p.missingSide)]);
        PrintAt(14, 20, letter + " = " + answer);
        AnswerIntoFigure(answer);
        Pause();
        wbWipe();
        wbWordWrap("We have found the answer:");
        wbLocate(3, 16);
        wbWordWrap("\\r" + letter + " = " + answer + "\\z");
        Pause();
    }

  private:
    MissingSideProblem problem_;

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38("In this lesson we will learn some basic facts about right triangles.");
        Pause();
        isSkipLines();
        WordWrap38("A \\cRIGHT TRIANGLE\\z is a triangle that has one right angle (a 90" + kDegree +
                   " angle).  The two sides closest to the right angle are called the \\cLEGS\\z.  "
                   "The side opposite the right angle is called the \\cHYPOTENUSE\\z.");
        DrawConceptFigure(kBlack);
        plat::SetVisible(&GraphBox(1), true);
        Pause();
    }

    void Screen2() {
        PlaceCursor(3, 1);
        WordWrap38(
            "There is an important relationship between the legs and the hypotenuse in a right "
            "triangle.  It is called the \\cPYTHAGOREAN THEOREM\\z.");
        DrawConceptFigure(kBlack);
        plat::SetVisible(&GraphBox(1), true);
        Pause();
        isSkipLines();
        WordWrap38(
            "To understand the Pythagorean Theorem, "
            "let ~a~ and ~b~ stand for the lengths of the two legs, "
            "and let ~c~ stand for the length of the hypotenuse.");
        Pause();
        LetterConceptFigure();
        Pause();
    }

    // The lines take the blue that screens 1 and 2 end in, also when this
    // screen is reached by its square.
    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap38("Here is the Pythagorean Theorem:");
        PlaceCursor(6, 14);
        WordWrap("a^2^ + b^2^ = c^2^");
        isDrawBox(5, 12, 7, 26, kYellow, 3);
        DrawConceptFigure(kBlue);
        LetterConceptFigure();
        plat::SetVisible(&GraphBox(1), true);
        Pause();
        PlaceCursor(9, 1);
        WordWrap38(
            "This is an important and useful relationship.  In this lesson we'll use it to solve "
            "problems.");
        Pause();
    }

    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }

    // The labelled right triangle of screens 1 to 3, drawn in `lines`; it ends
    // with the box's colour blue and its font at size 10.
    void DrawConceptFigure(plat::Color lines) {
        plat::Canvas& c = PrepareFigure(1, 15, 9, 21, 9, -10, 10, 10, -5);
        c.SetForeColor(lines);
        DrawRightTriangle(c);
        SetLabelFont(c);
        c.SetForeColor(kRed);
        LabelAt(c, "LEG", -8.5, 3);
        LabelAt(c, "LEG", -0.5, -2.5);
        LabelAt(c, "HYPOTENUSE", 0, 4.5);
        c.SetForeColor(kBlue);
        c.SetFontSize(14);
        LabelAt(c, "RIGHT TRIANGLE", -5, 9.5);
        c.SetFontSize(10);
    }

    // The side letters, in the colour and size the figure left.
    void LetterConceptFigure() {
        plat::Canvas& c = GraphBox(1).C();
        LabelAt(c, "a", -5.6, 3);
        LabelAt(c, "b", 0, -0.7);
        LabelAt(c, "c", -0.8, 3);
    }

    // The question and the figure: the letters in blue, the two known lengths
    // and the "?" in black (the same figure for every triangle).
    void DrawLabelledTriangle() {
        PlaceCursor(4, 1);
        WordWrap38("Find the length of the missing side in the diagram below.");
        plat::Canvas& c = PrepareFigure(1, 8, 11, 16, 8, -9, 8.5, 9, -4);
        DrawRightTriangle(c);
        SetLabelFont(c);
        c.SetForeColor(kBlue);
        LabelAt(c, "a", -5.6, 3);
        LabelAt(c, "b", 0, -0.7);
        LabelAt(c, "c", -0.9, 2.9);
        c.SetForeColor(kBlack);
        c.SetFontSize(12);
        for (int side = 1; side <= 3; ++side) {
            const std::string text = FigureText(problem_, side);
            const LabelPoint at = SideLabelPoint(side, text);
            LabelAt(c, text, at.x, at.y);
        }
        plat::SetVisible(&GraphBox(1), true);
    }

    // The equation a^2 + b^2 = c^2 stands on row 8 from column 20, one column
    // per character (a at 20, b at 25, c at 30). Each value of rows 10 to 12
    // slides over its letter, rises to row 9, runs right under its letter in
    // the equation, and takes the letter's place while the rest of the equation
    // makes room for it; the missing side's letter goes back in place of "?".
    void MoveValuesIntoEquation() {
        constexpr double kSpeed = 90;
        auto move = [](double row, double col, double width, double dir, double dist) {
            MoveBlock({.row = row,
                       .col = col,
                       .width = width,
                       .height = 1,
                       .dir = dir,
                       .dist = dist,
                       .speed = kSpeed,
                       .erase = 1});
        };
        int acc = 0;  // columns from column 20 to the side's letter in the equation
        for (int side = 1; side <= 3; ++side) {
            const int length = int(FigureText(problem_, side).size());
            move(9 + side, 24, length, kLeft, 4);
            move(9 + side, 20, length, kUp, side);
            if (acc != 0) move(9, 20, length, kRight, acc);
            if (side == problem_.missingSide) PrintAt(9, 20 + acc, SideLetter(side));
            move(8, 21 + acc, 19 - acc - length, kRight, length - 1);
            move(9, 20 + acc, length, kUp, 1);
            Pause();
            acc += length + 4;  // the value, its exponent and " + " or " = "
        }
    }

    // The red answer in place of the figure's "?": the "?" printed again in the
    // box's white, then the answer at the label point.
    void AnswerIntoFigure(const std::string& answer) {
        plat::Canvas& c = GraphBox(1).C();
        const int side = problem_.missingSide;
        const LabelPoint question = SideLabelPoint(side, "?");
        c.SetForeColor(kWhite);
        LabelAt(c, "?", question.x, question.y);
        const LabelPoint at = SideLabelPoint(side, answer);
        c.SetForeColor(kRed);
        LabelAt(c, answer, at.x, at.y);
    }
};

const bool registered = RegisterLesson<GeneralRightTriangles>();

}  // namespace
}  // namespace les::general_right_triangles
