// Areas of Special Polygons: what area is, then a menu of four shapes whose
// area formulas are derived one screen each (rectangles, parallelograms,
// triangles, trapezoids); problems give a rectangle, a parallelogram or a
// triangle with some of its measures and ask for its base, height or area.
#include <span>

#include "lessons/common/prelude.h"
#include "lessons/unit7/answer_layout.h"
#include "lessons/unit7/area_problem.h"

namespace les::areas_of_polygons {
namespace {

// The menu of screen 2; boxes 1 to 4 open screens 3 to 6.
const char* const kShapeMenuText[] = {"Rectangles", "Parallelograms", "Triangles",
                                      "Trapezoids", "See examples",   "Leave Lesson"};

// Where the lines dividing the figures of screen 3 into square units stand,
// as listed values, so that no line is lost or added by adding up steps.
constexpr double kSixByFourColumns[] = {18.7, 20.9, 23.1, 25.3, 27.5};
// Three row lines split the 6 by 4 box of rows 17 to 22 into four strips, and the five column
// lines above split it into six, so the grid shows the 24 squares the text counts.
constexpr double kSixByFourRows[] = {18, 19.5, 21};
// Five lines for six columns of the 6 by 2 box at columns 8 to 20; its only row line, at 15.5, is
// drawn on its own in Screen3.
constexpr double kSixByTwoColumns[] = {9.7, 11.8, 13.9, 16.0, 18.1};
// Two lines cut the 3 by 4 box at columns 29 to 35 into three columns.
constexpr double kThreeByFourColumns[] = {30.8, 33.1};
// Three lines cut the same box, rows 14.5 to 19.5, into four rows, 1.45 apart.
constexpr double kThreeByFourRows[] = {15.45, 16.9, 18.35};

// The five triangles of screen 5 with the common apex o: the columns of
// their bases on row 22 and their fills.
struct ApexTriangle {
    // The two ends of a base. Each entry's first column is the previous entry's second, and every
    // base is 6 columns wide, so the five bases tile columns 5 to 35 with equal lengths.
    double first, second;
    // Alternates cyan and red so neighbouring triangles stay apart on screen.
    plat::Color fill;
};
// Listed right to left. The equal widths and the shared apex give equal bases and heights, which
// is what Screen5's text claims about these triangles.
constexpr ApexTriangle kApexTriangles[] = {
    {35, 29, kCyan}, {29, 23, kRed}, {23, 17, kCyan}, {17, 11, kRed}, {11, 5, kCyan}};

// The letters of the problem figures in figure box 1's scale.
struct FigureLetter {
    // The text printed, one lower-case letter per vertex or foot.
    const char* letter;
    // Coordinates in the scale DrawAreaFigure sets, placed just outside the corner they name: 9.4
    // or 9.3 above the top edge at 8, and -0.2 below the bottom edge at 0.
    double x, y;
};
// Corners of the box from -6 to 6 and 0 to 8, clockwise from the top-left a.
constexpr FigureLetter kRectangleLetters[] = {
    {"a", -6.7, 9.4}, {"b", 5.8, 9.4}, {"c", 5.8, -0.2}, {"d", -6.7, -0.2}};
// e sits at 3.5, beside the foot of the dotted altitude dropped from b at x = 4.
constexpr FigureLetter kParallelogramLetters[] = {
    {"a", -7.9, 9.3}, {"b", 4.15, 9.3}, {"c", 7, -0.2}, {"d", -4.9, -0.2}, {"e", 3.5, -0.2}};
// d sits at 2.5, beside the foot of the altitude dropped from apex c at x = 3.
constexpr FigureLetter kTriangleLetters[] = {
    {"a", -6.5, -0.2}, {"b", 5.5, -0.2}, {"c", 2.65, 9.4}, {"d", 2.5, -0.2}};

// A polygon corner in screen rows and columns, row first, as gPoly stores it.
struct Corner {
    double row, col;
};

// Writes the corners into gPoly from row 1, row in column 1 and column in column 2. Rows past the
// list keep older values, so the count passed to isDrawPoly or isDrawPolyFilled must equal the
// number of corners given here.
void SetCorners(std::initializer_list<Corner> corners) {
    int i = 1;
    for (const Corner& c : corners) {
        gPoly(i, 1) = c.row;
        gPoly(i, 2) = c.col;
        ++i;
    }
}

// The panel's pen for a stretch of a screen, thin and solid again when the
// stretch ends or the screen is left half-way, so that no screen inherits
// another's pen.
class PanelPen {
  public:
    // Applies the width and style to the lesson panel at once, before any drawing in the guarded
    // stretch.
    explicit PanelPen(int width, plat::DrawStyle style = plat::DrawStyle::Solid) {
        Panel().SetDrawWidth(width);
        Panel().SetDrawStyle(style);
    }
    // Restores width 1 and a solid style whether the block ends normally or is left early.
    ~PanelPen() {
        Panel().SetDrawWidth(1);
        Panel().SetDrawStyle(plat::DrawStyle::Solid);
    }
    // Copying is deleted, so the restore runs once per pen. Dotted and `const PanelPen x =
    // Dotted();` still compile because C++17 elides the copy of a prvalue.
    PanelPen(const PanelPen&) = delete;
    PanelPen& operator=(const PanelPen&) = delete;

  private:
    // The canvas of the lesson panel in the main window; every PanelPen changes this one canvas.
    static plat::Canvas& Panel() { return Window().pnlLesson->C(); }
};

// A 1-wide dotted pen, used for the grid lines and the altitudes.
PanelPen Dotted() {
    return PanelPen(1, plat::DrawStyle::Dot);
}

// Each ScreenN is one screen of the lesson. Problem and Explanation are the overrides the Lesson
// base calls for the practice problems.
class AreasOfSpecialPolygons : public Lesson<AreasOfSpecialPolygons> {
  public:
    // The list order numbers the screens, so Screen3 to Screen6 are the ones that ChooseScreen(3)
    // to ChooseScreen(6) name in Screen2's menu.
    static Declaration Declare() {
        return {.title = "Areas of Special Polygons",
                .menuResetsFigureBox = true,
                .screens = {&AreasOfSpecialPolygons::Screen1,
                            &AreasOfSpecialPolygons::Screen2,
                            {&AreasOfSpecialPolygons::Screen3, 2},
                            {&AreasOfSpecialPolygons::Screen4, 2},
                            {&AreasOfSpecialPolygons::Screen5, 2},
                            {&AreasOfSpecialPolygons::Screen6, 2}}};
    }

  protected:
    // Draws a new problem from the platform's random stream, shows it with its figure at row 9,
    // and hands the base class the five answer texts and the right box. A triangle's answers start
    // at row 16 instead of row 3.
    Question Problem() override {
        problem_ = MakeAreaProblem(plat::RandomNext);
        ShowAreaProblem(9);
        return {.row = problem_.shape == kTriangleShape ? 16.0 : 3.0,
                .choiceMode = 2,
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .layout = {.arrangement = 1,
                           .row = 14,
                           .col1 = 1,
                           .width = 18,
                           .height = 40,
                           .gap = 15,
                           .yOffset = -7}};
    }

    // Draws its own problem rather than reusing the one Problem stored in problem_. It then shows
    // that problem with the figure at 7.5 and writes the worked explanation below it in a
    // light-cyan wiper box.
    void Explanation() override {
        problem_ = MakeAreaProblem(plat::RandomNext);
        // The problem's screen with its figure 1.5 rows higher.
        ShowAreaProblem(7.5);
        Pause();
        OpenWiperBox(17.5, 7, kLightCyan);
        PlaceCursor(18, 1);
        // ExplanationLines marks an empty row with "", so an empty line skips a row instead of
        // wrapping nothing.
        for (const std::string& line : ExplanationLines(problem_)) {
            if (line.empty())
                wbSkipLines();
            else
                wbWordWrap(line);
        }
        Pause();
    }

  private:
    // The problem on screen. Problem and Explanation each overwrite it first, and DrawAreaFigure
    // and ShowAreaProblem read it, so it must be set before either of them runs.
    AreaProblem problem_;

    // --- the problems

    // The figure of the problem's shape in figure box 1 at `row`, the same
    // drawing whatever the measures.
    void DrawAreaFigure(double row) {
        picGraph2DPrepare(1, row, 24, 14, 9);
        plat::PictureBox& box = GraphBox(1);
        plat::Canvas& c = box.C();
        c.SetForeColor(kBlack);
        // x runs from -10 to 10 and y from -2 at the bottom to 11.5 at the top. Every figure
        // therefore stands on y = 0 with its top at y = 8, leaving room for the letters above and
        // below and the caption at 11.2.
        c.SetScale(-10, 11.5, 10, -2);
        c.SetDrawWidth(2);
        c.SetFillStyle(plat::FillStyle::Transparent);
        c.SetFontSize(10);
        c.SetFontName("MS Sans Serif");
        plat::SetVisible(&box, true);
        // Draws a 1-wide dotted segment from (x, top) down to the base at y = 0, then returns to
        // solid width 2. That is why it is called only after each outline is finished.
        auto dottedAltitude = [&c](double x, double top) {
            c.SetDrawStyle(plat::DrawStyle::Dot);
            c.SetDrawWidth(1);
            c.Line(x, top, x, 0);
            c.SetDrawStyle(plat::DrawStyle::Solid);
            c.SetDrawWidth(2);
        };
        std::span<const FigureLetter> letters;
        switch (problem_.shape) {
            case kRectangleShape:
                // The box a-b-c-d and the diagonal from a at (-6, 8) to c at (6, 0), the ac that
                // RectangleGivens quotes.
                c.Box(-6, 8, 6, 0);
                c.Line(-6, 8, 6, 0);
                letters = kRectangleLetters;
                break;
            case kParallelogramShape:
                // The outline a(-7, 8), b(4, 8), c(7, 0), d(-4, 0), closed back at a. Base cd is
                // 11 wide, and the altitude drops from b to e at (4, 0).
                c.Line(-7, 8, 4, 8);
                c.LineTo(7, 0);
                c.LineTo(-4, 0);
                c.LineTo(-7, 8);
                dottedAltitude(4, 8);
                letters = kParallelogramLetters;
                break;
            // Reached by the triangle and by any other shape value, so an unexpected value still
            // draws a triangle rather than nothing.
            default:
                // Triangle a(-6, 0), apex c(3, 8), b(6, 0), with the altitude cd from the apex to
                // (3, 0).
                c.Line(-6, 0, 3, 8);
                c.LineTo(6, 0);
                c.LineTo(-6, 0);
                dottedAltitude(3, 8);
                letters = kTriangleLetters;
                break;
        }
        // Each case above sets the letters span to its shape's table, so the span is never empty
        // here.
        for (const FigureLetter& l : letters) ctrlPrint(box, l.letter, l.x, l.y, kBlack, 12);
        ctrlPrint(box, "Figure not to scale", -5, 11.2, kRed, 9);
        box.Refresh();
    }

    // The figure at `figureRow`, then the givens and the question in columns
    // 1 to 21, left of it.
    void ShowAreaProblem(double figureRow) {
        // The figure is drawn before the text, which then starts at row 4, column 1.
        DrawAreaFigure(figureRow);
        Locate(4, 1);
        isPrint("Given:");
        isSkipLines();
        // Wrapped lines are limited to 21 columns so they stay left of the figure. Printed lines
        // go out unwrapped, and empty entries skip one row.
        for (const TextLine& line : GivenLines(problem_)) {
            switch (line.kind) {
                case TextLine::kWrapped:
                    WordWrapNarrow(line.text, 21);
                    break;
                case TextLine::kPrinted:
                    isPrint(line.text);
                    break;
                case TextLine::kEmpty:
                    isSkipLines();
                    break;
            }
        }
    }

    // --- the screens

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "\\cArea\\z defines the size of a region in the plane in terms of a square unit.");
        // A triangle, hence the count 3 in the next call; the quadrilateral after it uses 4.
        SetCorners({{8, 5}, {8, 19}, {14, 12}});
        isDrawPolyFilled(3, kBlack, kCyan, 2);
        SetCorners({{8, 22}, {8, 29}, {14, 32}, {14, 25}});
        isDrawPolyFilled(4, kBlack, kCyan, 2);
        Pause();
        Locate(18, 1);
        WordWrap38("The shaded region represents the area of the polygon.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "In this lesson, we will learn how to calculate the area of four different polygons.");
        isSkipLines();
        WordWrap38(
            "Select the shape you would like to study by clicking one of the choices below.");
        // Six boxes stacked 2.2 rows apart from row 11.5, labelled from kShapeMenuText in order.
        // Only the last, Leave Lesson, is cyan.
        for (int i = 1; i <= 6; ++i) {
            picTrigFunctionsPrepare(i, 11.5 + 2.2 * (i - 1), 10, 20, 1.7);
            plat::PictureBox& box = ChoiceBox(i);
            box.SetBackColor(i == 6 ? kCyan : kLightYellow);
            plat::Canvas& c = box.C();
            c.SetFontName("MS Sans Serif");
            c.SetFontSize(12);
            c.SetFontBold(true);
            c.SetForeColor(kBlack);
            const std::string label = kShapeMenuText[i - 1];
            // Centres the label: the left margin is half the width the text leaves free, and the
            // height is handled the same way below.
            c.SetCurrentX(c.ScaleLeft() + (c.ScaleWidth() - c.TextWidth(label)) / 2);
            c.SetCurrentY(c.ScaleTop() + (c.ScaleHeight() - c.TextHeight(label)) / 2);
            c.Print(label);
            box.Refresh();
            plat::SetVisible(&box, true);
        }
        // The student goes on by a box, not by CONTINUE.
        ShowNavigationButtons();
        plat::SetVisible(Window().cmdNavigate[2], false);
        // The entries follow the box order of kShapeMenuText, so box i leads to the i-th choice.
        ChooseFromMenu({ChooseScreen(3), ChooseScreen(4), ChooseScreen(5), ChooseScreen(6),
                        kChooseExamples, kChooseLeave});
    }

    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap38("A rectangle's area is the number of square units it contains.");
        Pause();
        // The 6 by 4 rectangle, rows 17 to 22 and columns 17 to 29.4, that the grid below divides.
        isDrawBox(17, 17, 22, 29.4f, kCyan, 2);
        Pause();
        PrintAt(15.5, 20, "6 units");
        PrintAt(18.5, 11, "  4");
        PrintAt(19.5, 11, "units");
        Locate(6, 1);
        WordWrap38("The rectangle's dimensions are 6 by 4.");
        Pause();
        isSkipLines();
        WordWrap38("We can divide the rectangle vertically into 6 units.");
        Pause();
        {
            // One dotted pen covers both the column and the row lines; it is restored before the
            // wipe after this block.
            const PanelPen dotted = Dotted();
            for (double col : kSixByFourColumns)
                isDrawVertLineWithColor(float(col), 17, 22, 2, kCyan);
            Pause();
            isSkipLines();
            WordWrap38("We can divide the rectangle horizontally into 4 units.");
            Pause();
            for (double row : kSixByFourRows)
                isDrawHorizLineWithColor(float(row), 17, 29.4f, 2, kCyan);
        }
        Pause();
        WipeAndEraseWithLine("U", 13, 10, 75);
        Locate(3, 1);
        WordWrapNarrow(
            "Each box is a square whose sides are 1 unit long.  So, each box is a square unit.",
            37);
        Pause();
        isSkipLines();
        WordWrap38("So counting the boxes gives the area of the rectangle.");
        Pause();
        isSkipLines();
        WordWrap38("The area of the rectangle is 24 square units.");
        Pause();
        WipeAndEraseWithLine("U", 12, 9, 75);
        isDrawBoxFilled(12, 1, 23, 40, kBlue);

        Locate(3, 1);
        WordWrap38("Note that 2 rectangles with equal areas need not be congruent.");
        Pause();
        isSkipLines();
        WordWrap38(
            "For example, a 6 by 2 rectangle and a 3 by 4 rectangle have the same area but are "
            "not congruent.");
        Pause();
        // The 6 by 2 box at columns 8 to 20 and the 3 by 4 box at columns 29 to 35, both starting
        // at row 14.5.
        isDrawBox(14.5f, 8, 16.5f, 20, kCyan, 2);
        isDrawBox(14.5f, 29, 19.5f, 35, kCyan, 2);
        Pause();
        PrintAt(13, 11, "6 units");
        PrintAt(15, 2, "  2");
        PrintAt(16, 2, "units");
        {
            const PanelPen dotted = Dotted();
            for (double col : kSixByTwoColumns)
                isDrawVertLineWithColor(float(col), 14.5f, 16.5f, 2, kCyan);
            // Row 15.5 lies midway between 14.5 and 16.5, splitting the 6 by 2 box into its two
            // rows.
            isDrawHorizLineWithColor(15.5f, 8, 20, 2, kCyan);
        }
        Pause();
        PrintAt(13, 29, "3 units");
        PrintAt(16, 23, "  4");
        PrintAt(17, 23, "units");
        {
            const PanelPen dotted = Dotted();
            for (double col : kThreeByFourColumns)
                isDrawVertLineWithColor(float(col), 14.5f, 19.5f, 2, kCyan);
            for (double row : kThreeByFourRows)
                isDrawHorizLineWithColor(float(row), 29, 35, 2, kCyan);
        }
        Pause();
        WipeAndEraseWithLine("U", 9, 6, 75);
        Locate(3, 1);
        WordWrap38("The area of both rectangles is 12 square units.");
        Pause();
        isSkipLines();
        WordWrap38("The formula for the area of a rectangle is:");
        PrintAt(9.5, 6, "Area = length " + kDot + " width = l" + kDot + "w");
        // Frames the formula printed at row 9.5.
        isDrawBox(9.2f, 5, 10, 33, kYellow, 2);
        Pause();
    }

    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38("First, here are 2 definitions:");
        Pause();
        isSkipLines();
        WordWrap38("\\cALTITUDE:\\z  A segment that contains a vertex and is " + kPerpendicular +
                   " to the opposite side.");
        Pause();
        isSkipLines();
        WordWrap38("\\cHEIGHT:\\z  The altitude's length.");
        Pause();
        isSkipLines();
        WordWrap38("We can now derive the formula for area of a " + kParallelogram +
                   ": Area = base" + kDot + "height (A=b" + kDot + "h).");
        Pause();
        WipeCurrentRowToTop();

        // Parallelogram abcd with the altitudes ae and bo.
        {
            // Scoped so the 2-wide pen ends before the dotted altitudes are drawn.
            const PanelPen pen(2);
            // Corners a(4, 5), b(4, 15), c(9.5, 19), d(9.5, 9), matching the letters printed
            // below.
            SetCorners({{4, 5}, {4, 15}, {9.5, 19}, {9.5, 9}});
            isDrawPoly(4, kWhite);
        }
        {
            const PanelPen dotted = Dotted();
            // Altitude ae drops from a at column 4.9; the next call drops bo from b at column
            // 14.85.
            isDrawVertLine(4.9f, 4.55f, 9.6f, 2);
            isDrawVertLine(14.85f, 4.5f, 9.5f, 2);
            // Extends base dc leftward from d to e along row 9.95, so the foot e of altitude ae
            // lies on the base line.
            isDrawHorizLine(9.95f, 5.45f, 8.5f, 2);
        }
        PrintAt(10.7, 5, "e");
        PrintAt(10.7, 14.9, "o");
        PrintAt(3, 5, "a");
        PrintAt(3, 14.9, "b");
        PrintAt(10.7, 19.2, "c");
        PrintAt(10.7, 8.9, "d");
        Pause();
        PrintAt(4, 18, "Base (b) = cd");
        PrintAt(5, 18, "Height (h) = ae");
        Pause();

        gExtraLineSpacing = 4;
        const std::string ae = kBarA + kBarE, bo = kBarB + kBarO;
        const std::string ad = kBarA + kBarD, bc = kBarB + kBarC;
        Locate(13, 1);
        WordWrap38("The lengths of both " + ae + " and " + bo +
                   " are the distance between 2 parallel lines, so they are congruent.  And " + ad +
                   " " + kCongruent + " " + bc +
                   " since they are opposite sides of a parallelogram.");
        Pause();
        WipeToRow(12.5);
        Locate(13, 1);
        WordWrap38(kTriangle + "aed and " + kTriangle +
                   "boc are right triangles with congruent hypotenuses (" + ad + " " + kCongruent +
                   " " + bc + ") and a congruent pair of legs (" + ae + " " + kCongruent + " " +
                   bo + ").  So, by Hypotenuse-Leg congruence, " + kTriangle + "aed" + kHardBlank +
                   kCongruent + kHardBlank + kTriangle + "boc.");
        Pause();
        WipeToRowAndLocate(13);
        WordWrap38("Congruent polygons have equal areas, so the area of " + kTriangle +
                   "aed equals the area of " + kTriangle + "boc.");
        Pause();
        WipeToRowAndLocate(13);
        WordWrap38("From the figure, we see that area of parallelogram abcd = area " + kTriangle +
                   "boc + area " + kTrapezoid + "abod and area " + kSquare + "aboe = area " +
                   kTriangle + "aed + area " + kTrapezoid + "abod.  But " + kTriangle + "boc " +
                   kCongruent + " " + kTriangle + "aed, so area " + kParallelogram +
                   "abcd = area " + kSquare + "aboe.");
        Pause();
        WipeToRowAndLocate(13);
        WordWrap38("From the figure, cd = oc + do and eo = ed + do.  We know that ed = oc from " +
                   kTriangle + "aed " + kCongruent + " " + kTriangle +
                   "boc, so eo = oc + do = cd.  We conclude:  Area " + kSquare + "aboe = area " +
                   kParallelogram + "abcd = length " + kDot + " width = eo" + kDot + "ae = cd" +
                   kDot + "ae = b" + kDot + "h.");
        Pause();
    }

    void Screen5() {
        Locate(3, 1);
        WordWrap38("The area of a triangle is given by area = " + kOneHalf + "(base " +
                   kMultiplication +
                   " height), where height is defined in the section on the area of a "
                   "parallelogram.");
        Pause();
        isSkipLines();
        WordWrap38("Now let's derive this formula.");
        Pause();
        WipeToRow(3);

        // Rectangle abcd with its diagonal ac. The pen stays 2 wide up to the
        // triangle below; the special characters of the text between leave
        // the panel's width at 1, so the triangle sets it again.
        {
            const PanelPen pen(2);
            // Corners a(3.5, 13), b(3.5, 25), c(9.5, 25), d(9.5, 13). The diagonal in the next
            // call joins a to c, splitting the box into triangles adc and cba.
            SetCorners({{3.5, 13}, {3.5, 25}, {9.5, 25}, {9.5, 13}});
            isDrawPoly(4, kWhite);
            isDrawDiagonalLineWithColor(4, 13, 10, 25, 2, kWhite);
        }
        PrintAt(3.7, 12, "a");
        PrintAt(3.7, 26, "b");
        PrintAt(10, 12, "d");
        PrintAt(10, 26, "c");
        Locate(13, 1);
        WordWrap38("Rectangle abcd is shown above.  Since a rectangle's area is length" + kDot +
                   "width, area " + kSquare + "abcd = ab" + kDot +
                   "bc.  All angles in a rectangle are right angles so " + kTriangle + "cba and " +
                   kTriangle + "adc are right triangles.");
        Pause();
        WipeToRowAndLocate(13);
        WordWrap38(kTriangle + "adc and " + kTriangle +
                   "cba have the same hypotenuse, and both sets of legs are congruent because "
                   "opposite sides of a rectangle are congruent.  So, by SSS, " +
                   kTriangle + "adc " + kCongruent + " " + kTriangle + "cba.");
        Pause();
        WipeToRowAndLocate(13);
        WordWrap38("Congruent polygons have equal areas, so the area of " + kTriangle +
                   "adc equals the area of " + kTriangle + "cba.  From the figure, the area of " +
                   kSquare + "abcd = area " + kTriangle + "adc + area " + kTriangle + "cba.");
        Pause();
        WipeToRowAndLocate(13);
        WordWrap38("Since area " + kTriangle + "cba = area " + kTriangle + "adc, we substitute " +
                   kTriangle + "cba for " + kTriangle + "adc to get area " + kSquare +
                   "abcd = area " + kTriangle + "cba + area " + kTriangle + "cba = 2" + kDot +
                   "area " + kTriangle + "cba.  But area " + kSquare + "abcd = ad" + kDot +
                   "dc, so ad" + kDot + "dc = 2" + kDot + "area " + kTriangle + "cba.");
        Pause();
        WipeToRowAndLocate(13);
        WordWrap38("Dividing both sides of the last equation by 2, we get area " + kTriangle +
                   "cba = " + kOneHalf + "(ad" + kDot +
                   "dc).  So the area of a right triangle equals " + kOneHalf + "(b" + kDot +
                   "h).");
        Pause();
        // The sweep also takes the rectangle away.
        WipeToRow(3);
        // Triangle abc with its altitude ad, as two right triangles.
        {
            const PanelPen pen(2);
            // Right triangle a-b-d. The next call draws a-d-c, so the shared side ad is the
            // altitude and is drawn twice.
            SetCorners({{4, 19.5}, {10.5, 27}, {10.5, 19.5}});
            isDrawPoly(3, kWhite);
            SetCorners({{4, 19.5}, {10.5, 19.5}, {10.5, 12}});
            isDrawPoly(3, kWhite);
        }
        PrintAt(3.2, 20, "a");
        PrintAt(11, 27, "b");
        PrintAt(11, 12, "c");
        PrintAt(11, 20, "d");
        Locate(14, 1);
        WordWrap38("In fact, the area of all triangles is equal to " + kOneHalf + "(b" + kDot +
                   "h).  Let's show this.");
        Pause();
        isSkipLines();
        WordWrap38("From the figure, area " + kTriangle + "abc = area " + kTriangle +
                   "adc + area " + kTriangle + "adb.  Because " + kTriangle + "adc and " +
                   kTriangle + "adb are right triangles, area " + kTriangle + "abc = " + kOneHalf +
                   "(ad" + kDot + "dc) + " + kOneHalf + "(ad" + kDot +
                   "db).  By the distributive property, area " + kTriangle + "abc = " + kOneHalf +
                   "ad(dc+db).");
        Pause();
        WipeToRowAndLocate(14);
        WordWrap38("From the figure, bc=cd+db.  Substituting bc for cd+db gives area " + kTriangle +
                   "abc = " + kOneHalf + "(ad" + kDot + "bc).");
        Pause();
        WipeToRow(3);

        // Every triangle shares apex o at row 13, column 20, and has its base on row 22.
        for (const ApexTriangle& t : kApexTriangles) {
            SetCorners({{13, 20}, {22, t.first}, {22, t.second}});
            isDrawPolyFilled(3, kBlack, t.fill, 1);
        }
        PrintAt(12, 20, "o");
        // The letters are 6 columns apart from column 5, falling on the base ends of
        // kApexTriangles.
        PrintAt(22.5, 5, "a     b     c     d     e     f");
        Locate(3, 1);
        WordWrap38(
            "In the diagram below, the segment from a to f is divided into 5 equal parts.  It may "
            "not seem so, but " +
            kTriangle + "aob, " + kTriangle + "boc, " + kTriangle + "cod, " + kTriangle +
            "doe, and " + kTriangle + "eof all have the same area.");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "Their bases are all the same length and their heights are the same (the distance "
            "from o to the base).");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38("From the formula for area of a triangle (A = " + kOneHalf +
                   "bh), all five triangles have the same area.");
        Pause();
    }

    void Screen6() {
        Locate(3, 1);
        WordWrap38(
            "Because trapezoids, such as the one below, have 2 unequal bases (b1 and b2), the "
            "formula for the area of a trapezoid must include both bases.");
        {
            const PanelPen pen(2);
            // Upper base b1 runs from column 15 to 29 on row 14, and the longer lower base b2 from
            // column 7 to 33 on row 22.
            SetCorners({{14, 15}, {14, 29}, {22, 33}, {22, 7}});
            isDrawPoly(4, kWhite);
        }
        PrintAt(13, 22, "b1");
        PrintAt(22.6, 22, "b2");
        Pause();
        WipeAndEraseWithLine("U", 7, 4, 75);
        Locate(3, 1);
        WordWrap38("The area of a trapezoid = " + kOneHalf + "(sum of bases)" + kDot +
                   "height = " + kOneHalf + "(b1+b2)" + kDot + "h.");
        Pause();
        isSkipLines();
        isPrint("Let's derive this formula.");
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "To derive the formula for the area of a trapezoid, divide the trapezoid into 2 "
            "triangles.  The area of the trapezoid is the sum of the areas of the triangles.");
        // The diagonal from the upper-right corner to the lower-left one leaves triangle 1 on b1
        // and triangle 2 on b2, the labels printed later.
        isDrawDiagonalLineWithColor(14, 29, 22, 7, 2, kWhite);
        Pause();
        WipeToRowAndLocate(3);
        WordWrap38(
            "To find the area of the triangles, draw an altitude in each of the triangles.  Note "
            "that the bases are parallel, so both altitudes are the same length.");
        {
            const PanelPen dotted = Dotted();
            // The left altitude at column 7 reaches up to the extended upper base; the one at
            // column 29 drops from the upper-right corner to b2.
            isDrawVertLine(7, 14.5f, 21.7f, 2);
            isDrawVertLine(29, 14.5f, 21.7f, 2);
            // The upper base extended to above the lower left corner.
            isDrawHorizLine(13.95f, 7.5f, 14.5f, 2);
        }
        PrintAt(16, 18, "1");
        PrintAt(19, 23.5, "2");
        PrintAt(18.3, 6, "h");
        PrintAt(18.3, 30, "h");
        Pause();
        WipeAndEraseWithLine("U", 8, 5, 75);
        Locate(3, 1);
        WordWrap38("The areas of the triangles are " + kOneHalf +
                   " the product of base and height.");
        Pause();
        isSkipLines();
        WordWrap38("So area " + kTrapezoid + " = area " + kTriangle + "1 + area " + kTriangle +
                   "2 = " + kOneHalf + "(b1" + kDot + "h) + " + kOneHalf + "(b2" + kDot +
                   "h) = " + kOneHalf + "h" + kDot + "(b1+b2), using the distributive property.");
        Pause();
        isSkipLines();
        WordWrap38("And we have derived the formula for the area of a trapezoid.");
        Pause();
    }
};

// Initialising this namespace-scope constant runs RegisterLesson once during static
// initialisation; the bool itself is not read in this file.
const bool registered = RegisterLesson<AreasOfSpecialPolygons>();

}  // namespace
}  // namespace les::areas_of_polygons
