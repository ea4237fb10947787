// Perimeters of Polygons: the perimeter as the sum of the sides, shown by
// flying a rectangle's side labels into a sum, then the short formulas of
// the rectangle, the triangle and the regular polygon; problems give all
// but one quantity of a rectangle, a regular polygon or a triangle and ask
// for the last.
#include "lessons/common/prelude.h"
#include "lessons/unit7/answer_layout.h"
#include "lessons/unit7/perimeter_problem.h"

namespace les::perimeters_of_polygons {
namespace {

// The corners of the regular polygon lie on this circle of figure box 1.
constexpr double kPolygonRadius = 7;
constexpr double kTwoPi = 6.28318530718;

struct Corner {
    double row, col;
};

// A closed outline through the corners, two pixels wide.
void DrawPolygon(std::initializer_list<Corner> corners) {
    int n = 0;
    for (const Corner& c : corners) {
        ++n;
        gPoly(n, 1) = c.row;
        gPoly(n, 2) = c.col;
    }
    plat::Canvas& panel = Window().pnlLesson->C();
    panel.SetDrawWidth(2);
    isDrawPoly(n, kWhite);
    panel.SetDrawWidth(1);
}

// One side label flown into the sum on row 9, then the sign after it.
struct Flight {
    double row, col, width;
    const char* moves;
    double erase;
    double plusCol;  // 0: no sign follows
};
// The first move of each copies the label, so that every label stays in the
// figure: er 0 for a vertical first move, -1 for a horizontal one.
constexpr Flight kFlights[] = {
    {13, 19, 2, "U02R04U02", 0, 26},
    {16, 13, 1, "L02U05R17U02", -1, 30},
    {20, 19, 2, "D02R13U13", 0, 35},
    {16, 26, 1, "R11U07", -1, 0},
};

class PerimetersOfPolygons : public Lesson<PerimetersOfPolygons> {
  public:
    static Declaration Declare() {
        return {.title = "Perimeters of Polygons",
                .screens = {&PerimetersOfPolygons::Screen1, &PerimetersOfPolygons::Screen2,
                            &PerimetersOfPolygons::Screen3, &PerimetersOfPolygons::Screen4,
                            &PerimetersOfPolygons::Screen5}};
    }

  protected:
    void EntryBeforeSeed() override {
        picGraph2DPrepare(1, 5, 25, 12, 7);
        plat::Canvas& c = GraphBox(1).C();
        c.SetScale(-10, 8.954, 10, -8.954);
        c.SetFillStyle(plat::FillStyle::Transparent);
        c.SetDrawWidth(2);
    }

    Question Problem() override {
        problem_ = MakePerimeterProblem(plat::RandomNext);
        ShowPerimeterProblem();
        return AnswersTwoAbreastFromRow18(problem_);
    }

    void Explanation() override {
        problem_ = MakePerimeterProblem(plat::RandomNext);
        ShowPerimeterProblem();
        Pause();
        OpenWiperBox(17.5, 7.4, kLightCyan);
        wbWordWrap(FormulaLine(problem_));
        wbLocate(2.5, 1);
        wbWordWrap(
            "To solve this problem, plug the given values into the equation and solve for the "
            "unknown variable.");
        wbSkipLines();
        wbWordWrap(SolvedLine(problem_));
        Pause();
    }

  private:
    PerimeterProblem problem_;

    // --- the problems

    // "(figure not to scale)" in red, centred along the top of the box.
    static void FigureNote(plat::Canvas& c) {
        const std::string note = "(figure not to scale)";
        c.SetFontSize(10);
        c.SetFontName("MS Sans Serif");
        c.SetForeColor(kRed);
        c.SetCurrentX(c.ScaleLeft() + (c.ScaleWidth() - c.TextWidth(note)) / 2);
        c.SetCurrentY(8);
        c.Print(note);
        c.SetForeColor(kBlack);
    }

    // The shape in figure box 1: the same rectangle and triangle for every
    // problem, the polygon with the problem's number of sides.
    void DrawFigure() {
        plat::PictureBox& box = GraphBox(1);
        plat::Canvas& c = box.C();
        c.Cls();
        box.Refresh();
        switch (problem_.shape) {
            case kRectangleShape:
                c.Box(-7, 4, 7, -6);
                FigureNote(c);
                break;
            case kRegularPolygonShape: {
                const int n = int(problem_.value[1]);
                const double step = kTwoPi / n;
                c.SetCurrentX(kPolygonRadius);
                c.SetCurrentY(0);
                for (int k = 1; k < n; ++k)
                    c.LineTo(kPolygonRadius * std::cos(k * step),
                             kPolygonRadius * std::sin(k * step));
                c.LineTo(kPolygonRadius, 0);
                break;
            }
            default:
                c.Line(-7, -6, -4, 5);
                c.LineTo(8, -6);
                c.LineTo(-7, -6);
                FigureNote(c);
                break;
        }
        box.Refresh();
        plat::SetVisible(&box, true);
    }

    // The figure, the givens from row 6 and the question, left of the
    // figure.
    void ShowPerimeterProblem() {
        DrawFigure();
        Locate(4, 1);
        isPrint("Given: ");
        isSkipLines();
        for (const std::string& line : GivenLines(problem_)) WordWrap(line);
        isSkipLines();
        WordWrapNarrow(QuestionText(problem_), 20);
    }

    // --- the screens

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "The distance around a polygon is known as its \\cperimeter\\z.  So a polygon's "
            "perimeter is the sum of the lengths of its sides.");
        Pause();
        PlaceCursor(9, 10);
        isPrint("Perimeter =  ?");
        isDrawBox(14.5, 15, 18.5, 24.5, kCyan, 2);
        PrintAt(16, 13, "7");
        PrintAt(16, 26, "7");
        PrintAt(13, 19, "10");
        PrintAt(20, 19, "10");
        Pause();
        for (const Flight& f : kFlights) {
            MultiAnim(f.row, f.col, f.width, 1, f.moves, 50, f.erase, 0);
            if (f.plusCol != 0) PrintAt(9, f.plusCol, "+");
            Pause();
        }
        Bracket(10, 23, 15, 2);
        PrintAt(11, 30, "34");
        Pause();
        // The sum and the bracket give way to the total, which slides next
        // to the equals sign.
        Anim(11, 23, 15, 1, 1, 2, 50, 1);
        Anim(9, 30, 2, 1, 3, 8, 50, 1);
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "For certain polygons, there are simpler formulas for determining the perimeter.");
        isDrawBox(15.5, 13, 21, 27, kWhite, 2);
        PrintAt(14, 20, "l");
        PrintAt(18, 11, "w");
        PrintAt(18, 29, "w");
        PrintAt(22, 20, "l");
        Pause();
        WipeAndEraseWithLine("U", 6, 3, 75);
        Locate(3, 1);
        WordWrap38(
            "Look at the rectangle below. In all rectangles, opposite sides are equal in length, "
            "so we can simplify the perimeter formula:");
        PrintAt(8, 1, "perimeter = l + w + l + w");
        Pause();
        PrintAt(9, 1, "perimeter = 2" + kDot + "(l + w)");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38(
            "Look at the triangle below.  Since a triangle has only three sides, a triangle's "
            "perimeter is simply the sum of the three sides.");
        DrawPolygon({{13, 15}, {19, 8}, {19, 22}});
        PrintAt(12, 15, "a");
        PrintAt(19.6, 7.3, "b");
        PrintAt(19.6, 22.7, "c");
        Pause();
        PrintAt(8, 1, "Perimeter = ab + bc + ac");
        Pause();
    }

    void Screen4() {
        Locate(3, 1);
        WordWrap38(
            "In a regular polygon all sides are of equal length.  In a regular polygon such as "
            "the pentagon below, perimeter is equal to the number of sides multiplied by the "
            "length of each side.");
        DrawPolygon({{12, 20}, {15.5, 13.5}, {20, 16}, {20, 24}, {15.5, 26.5}});
        Pause();
        PrintAt(9, 1, "Perimeter = n" + kDot + "s");
        Pause();
    }

    void Screen5() {
        PlaceCursor(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }
};

const bool registered = RegisterLesson<PerimetersOfPolygons>();

}  // namespace
}  // namespace les::perimeters_of_polygons
