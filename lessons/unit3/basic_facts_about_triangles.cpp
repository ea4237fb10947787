// Basic Facts About Triangles: five facts about the angles of a triangle,
// each proved on its own screen with a figure and an equation rearranged
// step by step; problems that ask for an angle of a right triangle or of a
// triangle with an exterior angle, with the equation that solves each.
#include "lessons/common/prelude.h"
#include "lessons/unit3/basic_facts_about_triangles_problem.h"
#include "lessons/unit3/triangle_figures.h"

namespace les::basic_facts_about_triangles {
namespace {

using unit3::DrawPolyline;
using unit3::DrawTriangle;
using unit3::UseLabelFont;

// Every figure of the lesson, in proofs and problems alike, goes into picture box 1.
plat::PictureBox& Figure() {
    return GraphBox(1);
}

// Every move of these screens runs at speed 75 and leaves blue behind.
void Move(int row, int col, int width, int height, double dir, int dist) {
    Anim(row, col, width, height, dir, dist, 75, 1);
}

// Rows a to b empty: the empty row below them slides up over them.
void WipeRows(int a, int b) {
    // For WipeRows(10, 12) the single row 13 rises three rows to 10, so row b + 1 must be empty
    // for rows a to b to end up blank.
    MoveRowsUp(b + 1, 1, b - a + 1, 75);
}

// A copy of the cell slides right; the cell itself stays.
void CopyRight(int row, int col, int dist) {
    Anim(row, col, 1, 1, kRight, dist, 75, -1);
}

void PrintLines(double row, const std::vector<std::string>& lines) {
    PlaceCursor(row, 1);
    for (const std::string& line : lines) isPrint(line);
}

// The fact a proof screen starts with, in cyan.
void PrintFact(std::initializer_list<std::string> lines) {
    // Restores white so nothing printed after the fact stays cyan.
    PlaceCursor(3, 1);
    SetColor(kCyan);
    for (const std::string& line : lines) isPrint(line);
    SetColor(kWhite);
}

// Figure box 1 below the working area, scaled from `top` down to `bottom`,
// its labels at 10 points.
plat::Canvas& FigureBox(double top, double bottom) {
    picGraph2DPrepare(1, 16, 4, 31, 8.5);
    plat::Canvas& c = Figure().C();
    // x runs from -10 to 10 and y from bottom up to top; both callers' ranges span 8.094 units, so
    // 7.047 to -1.047 leaves 1.047 above a triangle 6 tall and below its base at y = 0.
    c.SetScale(-10, top, 10, bottom);
    c.SetDrawWidth(2);
    UseLabelFont(c, 10);
    return c;
}

// The same box cleared first, as screens 5 to 7 and the problems set it up.
plat::Canvas& ClearedFigureBox(double top, double bottom) {
    plat::Canvas& c = FigureBox(top, bottom);
    // Clearing removes the figure the box held before, so a new triangle is not drawn over the
    // last screen's or problem's one.
    c.Cls();
    Figure().Refresh();
    return c;
}

void ShowFigure() {
    plat::SetVisible(&Figure(), true);
}

// Screen 1 prints each fact in cyan while it is new, then again in white.
void PrintListedFact(int row, const std::string& text) {
    // The caller sets the colour; the indent of 4 keeps wrapped lines clear of the number.
    PlaceCursor(row, 1);
    WordWrapIndentNarrow(text, 4, 38);
}

// The working area's next note, in rows 10 to 12 below the equation, after
// the one before it is wiped.
void Note(const std::vector<std::string>& lines) {
    // Each note replaces the last in rows 10 to 12 while the equation above stays; the closing
    // Pause lets it be read before the caller animates.
    WipeRows(10, 12);
    PrintLines(10, lines);
    Pause();
}

// Screens 4 and 7 share these for the same two steps, and every proof from screen 4 on ends with
// kProved.
const std::vector<std::string> kByTransitivity = {"From algebra we know that if",
                                                  "x = y and y = z, then x = z."};
const std::vector<std::string> kCancelling = {"We can cancel identical terms that",
                                              "appear on both sides of the equation."};
const std::vector<std::string> kProved = {"This is what we wanted to prove."};

// --- the problem

class BasicFactsAboutTriangles : public Lesson<BasicFactsAboutTriangles> {
  public:
    static Declaration Declare() {
        return {
            .title = "Basic Facts About Triangles",
            .screens = {&BasicFactsAboutTriangles::Screen1, &BasicFactsAboutTriangles::Screen2,
                        &BasicFactsAboutTriangles::Screen3, &BasicFactsAboutTriangles::Screen4,
                        &BasicFactsAboutTriangles::Screen5, &BasicFactsAboutTriangles::Screen6,
                        &BasicFactsAboutTriangles::Screen7, &BasicFactsAboutTriangles::Screen8}};
    }

  protected:
    // A fresh problem_ is built and drawn on each call, so the returned choices and correctChoice
    // match the figure on screen.
    Question Problem() override {
        MakeProblem();
        ShowAngleFactProblem();
        return {.row = 4,
                .choiceMode = 2,
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 8,
                           .col1 = 1,
                           .col2 = 21,
                           .width = 18,
                           .height = 40,
                           .gap = 15,
                           .yOffset = -7}};
    }

    void Explanation() override {
        // Builds and draws its own problem_, then works that one through.
        MakeProblem();
        ShowAngleFactProblem();
        Pause();
        PrintLines(7, {"To solve this problem, use the equation", "", SolvingEquation(problem_)});
        Pause();
        isPrint("");
        // askedAngle indexes measures directly, since both number angles from 1 and entry 0 is
        // unused.
        isPrint("Solving the equation gives " + AngleLetter(problem_.askedAngle) + " = " +
                NumStr(double(problem_.measures[size_t(problem_.askedAngle)])) + ".");
        Pause();
    }

  private:
    // Written only by MakeProblem and read when drawing, asking and explaining; labels, measures
    // and choices are indexed from 1.
    AngleFactProblem problem_;

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "This lesson will present and briefly prove the following relations that are true for "
            "different types of triangles.");
        Pause();
        // Rows leave room for wrapping: fact 2 may fill rows 10 to 14 before fact 3 at 15.
        const std::pair<int, std::string> facts[] = {
            {7, "1) The sum of the degree measures of the angles of a triangle is 180" + kDegree +
                    "."},
            {10,
             "2) If two angles of a triangle are congruent to two angles of second triangle, "
             "the third angles are congruent."},
            {15, "3) The acute angles of a right triangle are complementary."},
            {18, "4) Each angle of an equilateral triangle is 60" + kDegree + "."},
        };
        // Each fact is cyan for one pause, then printed again in place in white, so only the
        // newest is cyan.
        for (const auto& [row, text] : facts) {
            SetColor(kCyan);
            PrintListedFact(row, text);
            SetColor(kWhite);
            Pause();
            PrintListedFact(row, text);
        }
        // The last fact stays cyan.
        SetColor(kCyan);
        PrintListedFact(21,
                        "5) The measure of an exterior angle equals the sum of the other interior "
                        "angles.");
        SetColor(kWhite);
        Pause();
    }

    void Screen2() {
        PlaceCursor(3, 1);
        WordWrap38("Let's examine these relationships one at a time.");
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        SetColor(kCyan);
        WordWrapIndentNarrow(
            "1) The sum of the degree measures of all the angles of a triangle is 180" + kDegree +
                ".",
            4, 40);
        SetColor(kWhite);
        Pause();
        PrintLines(6, {"Let's prove this relationship."});
        Pause();
        WipeRows(6, 7);
        PrintLines(6, {"First construct a triangle."});
        Pause();
        // Screens 3 and 4 draw without clearing the box first, unlike screens 5 to 7.
        plat::Canvas& c = FigureBox(7.047, -1.047);
        // Base on y = 0, top vertex at (2, 5), so the parallel line runs along y = 5 through that
        // vertex.
        DrawTriangle(c, {-5, 0}, {2, 5}, {6, 0});
        ShowFigure();
        Pause();
        PrintLines(8, {"Now draw a line parallel to ", "the base."});
        Pause();
        // Through the top vertex, parallel to the base.
        unit3::DrawDottedLine(c, {-8, 5}, {8, 5});
        Pause();
        PlaceCursor(11, 1);
        WordWrap38("Write variables for the degree measures.");
        Pause();
        // d and e sit either side of the top vertex at x = 2, so d alternates with b at the left
        // corner and e with c at the right.
        LabelAt(c, "a", 1.7, 4.5);
        LabelAt(c, "b", -3.7, 0.8);
        LabelAt(c, "c", 4.7, 0.8);
        LabelAt(c, "d", 0, 4.7);
        LabelAt(c, "e", 3, 4.7);
        Pause();
        WipeRows(6, 12);
        PlaceCursor(6, 1);
        WordWrap38(
            "Since the line we drew and the base are parallel, all \\yalternate interior angles\\z "
            "are equal.  So d=b and e=c.");
        Pause();
        c.SetForeColor(kRed);
        // These sit at x = -8, left of the triangle; black returns before any other label is
        // drawn.
        LabelAt(c, "d = b", -8, 4);
        LabelAt(c, "e = c", -8, 3);
        Pause();
        c.SetForeColor(kBlack);
        WipeRows(6, 8);
        PrintLines(9, {"Now, the angles represented by", "a, d, and e together form a line.",
                       "So a+d+e=180 since a line has 180" + kDegree + "."});
        Pause();
        PrintLines(6, {"            a + d + e = 180"});
        Pause();
        WipeRows(9, 11);
        PrintLines(11, {"We have already seen that d = b and",
                        "e = c.  So we can substitute in the", "equation above."});
        Pause();
        PrintLines(8, {"d = b", "e = c"});
        // Copies of b and c go up onto d and e of the equation.
        CopyRight(8, 5, 12);
        Move(8, 17, 1, 1, kUp, 2);
        Pause();
        CopyRight(9, 5, 16);
        Move(9, 21, 1, 1, kUp, 3);
        Pause();
        isDrawBox(5.8f, 11.5f, 6.5f, 28, kCyan, 2);
        Pause();
        // Blue, the colour moves leave behind, fills rows 8 to 13 and clears the working below the
        // boxed equation.
        isDrawBoxFilled(8, 1, 13.2f, 40, kBlue);
        PrintLines(
            8, {"We have shown that the three angles", "of a triangle add to 180" + kDegree + "."});
        Pause();
        PrintLines(11, {"This is true for any triangle."});
        Pause();
    }

    void Screen4() {
        PrintFact({"2) If two angles of a triangle are con-",
                   "   gruent to two angles of second trian-",
                   "   gle, the third angles are congruent."});
        Pause();
        PlaceCursor(7, 1);
        WordWrap38(
            "This can be shown using the result that the three angles of a triangle add to 180" +
            kDegree + ".");
        Pause();
        WipeRows(7, 9);
        PrintLines(7, {"First draw two triangles and write in",
                       "letters for the degree measures of the", "angles."});
        Pause();
        plat::Canvas& c = FigureBox(7.047, -1.047);
        DrawTriangle(c, {-8, 0}, {-6.5, 4.5}, {-2, 0});
        DrawTriangle(c, {0, 0}, {2, 6}, {8, 0});
        LabelAt(c, "a", -7.6, 1);
        LabelAt(c, "b", -3.6, 1);
        LabelAt(c, "c", -6.6, 4);
        LabelAt(c, "a", 0.5, 1);
        LabelAt(c, "b", 6.4, 1);
        LabelAt(c, "d", 2, 5.4);
        ShowFigure();
        Pause();
        WipeRows(7, 9);
        PrintLines(
            7, {"The equal angles have been given the", "same letter.  We want to show that c=d."});
        Pause();
        WipeRows(7, 9);
        PrintLines(7, {"Since the angles of every triangle add",
                       "to 180" + kDegree + ", this is also true for the", "two triangles below."});
        Pause();
        // Rows 7 to 9 drop three rows into the note area, freeing rows 7 and 8 for the two
        // equations.
        Move(7, 1, 40, 3, kDown, 3);
        // Both lines hold a, b and the third letter in columns 11, 15 and 19 and 180 in 23 to 25;
        // the moves and strikes below find terms by these columns.
        PrintLines(7, {"          a + b + c = 180", "          a + b + d = 180"});
        Pause();
        Note(kByTransitivity);
        // The nine cells "a + b + d" go twelve right to columns 23 to 31, then up over row 7's
        // 180, making a + b + c = a + b + d.
        Move(8, 11, 9, 1, kRight, 12);
        Move(8, 23, 9, 1, kUp, 1);
        Pause();
        Note(kCancelling);
        // Columns 11 and 23 hold the two a's; the next strikes, at 15 and 27, take the two b's.
        isDrawCellSlash(7, 11, kCyan);
        isDrawCellSlash(7, 23, kCyan);
        Pause();
        isDrawCellSlash(7, 15, kCyan);
        isDrawCellSlash(7, 27, kCyan);
        Pause();
        Note({"Let's simplify."});
        // Each bracket spans one side's nine columns, with the surviving letter under its middle:
        // c at 15, d at 27.
        Bracket(8.1f, 11, 9, 2);
        Bracket(8.1f, 23, 9, 2);
        PrintAt(9, 15, "c");
        PrintAt(9, 27, "d");
        Pause();
        // Row 9 rises over row 7 on each side, blanking the struck terms; c and d then close in to
        // columns 19 and 23 around the = at 21, reading c = d.
        Move(9, 10, 11, 1, kUp, 2);
        Move(9, 22, 11, 1, kUp, 2);
        Move(7, 15, 1, 1, kRight, 4);
        Move(7, 27, 1, 1, kLeft, 4);
        Pause();
        Note(kProved);
    }

    void Screen5() {
        PrintFact({"3) The acute angles of a right triangle", "   are complementary."});
        Pause();
        PlaceCursor(7, 1);
        WordWrap38(
            "This can be shown using the result that the three angles of a triangle add to 180" +
            kDegree + ".");
        Pause();
        WipeRows(7, 9);
        PrintLines(
            7, {"First draw a right triangle and put in", "the degree measures of the angles."});
        Pause();
        plat::Canvas& c = ClearedFigureBox(7.047, -1.047);
        // The small square marks the right angle at (-4, 0); a is the top angle and b the right
        // one.
        DrawTriangle(c, {-4, 0}, {-4, 6}, {6, 0});
        DrawPolyline(c, {{-4, 0.8}, {-3.2, 0.8}, {-3.2, 0}});
        LabelAt(c, "a", -3.7, 5.5);
        LabelAt(c, "b", 3.8, 0.8);
        ShowFigure();
        Pause();
        WipeRows(7, 8);
        PrintLines(7, {"Complementary angles are angles whose", "degree measures add to 90."});
        Pause();
        PrintLines(10, {"So we want to show that a + b = 90."});
        Pause();
        WipeRows(7, 10);
        PrintLines(7, {"Now, since the right angle is 90" + kDegree + " and",
                       "the triangle has 180" + kDegree + ", we can write", "a + b + 90 = 180."});
        Pause();
        Move(6, 1, 40, 4, kDown, 3);
        // a stands in column 10, b in 14, 90 in 18 and 19, = in 21 and 180 in 23 to 25.
        PrintLines(7, {"         a + b + 90 = 180"});
        Pause();
        WipeRows(9, 12);
        PrintLines(10, {"Let's re-arrange the equation."});
        Pause();
        // 90 goes to the right side: a + b = 180 - 90.
        Move(7, 18, 2, 1, kDown, 1);
        // After these four moves = lies on the old + at 16, 180 at 18 to 20 and 90 at 24 and 25,
        // so with the minus at 22 the row reads a + b = 180 - 90.
        Move(7, 21, 5, 1, kLeft, 5);
        Move(8, 18, 2, 1, kRight, 6);
        Move(8, 24, 2, 1, kUp, 1);
        PrintAt(7, 22, "-");
        Pause();
        // The bracket spans the right side, columns 18 to 25; its result rises onto row 7 and
        // moves to column 18, leaving a + b = 90.
        Bracket(8.1f, 18, 8, 2);
        PrintAt(9, 21, "90");
        Pause();
        Move(9, 18, 8, 1, kUp, 2);
        Move(7, 21, 2, 1, kLeft, 3);
        Pause();
        Note(kProved);
    }

    void Screen6() {
        PrintFact({"4) Each angle of an equilateral triangle", "   is 60" + kDegree + "."});
        Pause();
        PrintLines(6, {"Draw an equilateral triangle and", "represent the degrees of each angle",
                       "with letters."});
        Pause();
        plat::Canvas& c = ClearedFigureBox(7.547, -0.547);
        // (0, 6.928) is 4√3 above the middle of the base from -4 to 4, so all three sides are 8
        // long.
        DrawTriangle(c, {-4, 0}, {0, 6.928}, {4, 0});
        ShowFigure();
        LabelAt(c, "a", -3.2, 0.9);
        LabelAt(c, "a", 2.8, 0.9);
        LabelAt(c, "a", -0.3, 6.1);
        Pause();
        PrintLines(10, {"We need only one letter since all angles",
                        "in equilateral triangles are congruent.", "(This will be proved later.)"});
        Pause();
        WipeRows(6, 12);
        PrintLines(6, {"We want to show that a = 60."});
        Pause();
        WipeRows(6, 7);
        PrintLines(6, {"Since the sum of the angles in a", "triangle is 180" + kDegree + ", we can",
                       "write a + a + a = 180."});
        Pause();
        Move(5, 1, 40, 4, kDown, 4);
        // The a's stand in columns 9, 13 and 17, = in 19 and 180 in 21 to 23.
        PrintLines(6, {"        a + a + a = 180"});
        Pause();
        Note({"Simplify the left side of", "the equation."});
        Bracket(7.1f, 9, 9, 2);
        PrintAt(8, 12, "3a");
        Pause();
        // 3a rises from row 8 onto row 6, blanking a + a + a, then moves four right to columns 16
        // and 17 beside the =.
        Move(8, 8, 11, 1, kUp, 2);
        Move(6, 12, 2, 1, kRight, 4);
        Pause();
        Note({"Divide both sides of the", "equation by 3."});
        // 3a returns to columns 12 and 13 so " / 3" fits at 14 to 17 and again after 180 at 24 to
        // 27, giving 3a / 3 = 180 / 3.
        Move(6, 16, 2, 1, kLeft, 4);
        PrintAt(6, 14, " / 3");
        PrintAt(6, 24, " / 3");
        Pause();
        Note({"Simplify both sides of the equation."});
        Bracket(7.1f, 12, 6, 2);
        Bracket(7.1f, 21, 7, 2);
        PrintAt(8, 15, "a");
        PrintAt(8, 24, "60");
        Pause();
        // Each side's result rises onto row 6 over its old terms; a moves to column 17 and 60 to
        // 21 and 22, reading a = 60 around the = still at 19.
        Move(8, 11, 8, 1, kUp, 2);
        Move(6, 15, 1, 1, kRight, 2);
        Move(8, 20, 9, 1, kUp, 2);
        Move(6, 24, 2, 1, kLeft, 3);
        Pause();
        Note(kProved);
    }

    void Screen7() {
        PrintFact({"5) The measure of an exterior angle", "   equals the sum of the other interior",
                   "   angles."});
        Pause();
        PrintLines(7, {"To see what this means, draw and label a",
                       "triangle, including an exterior angle."});
        Pause();
        plat::Canvas& c = ClearedFigureBox(7.547, -0.547);
        // Extending the base left from the corner (-3, 0) makes the exterior angle d beside the
        // interior angle a.
        DrawTriangle(c, {-3, 0}, {2, 6.928}, {4, 0});
        // The base extended to the left.
        unit3::DrawDottedLine(c, {-3, 0}, {-8, 0});
        LabelAt(c, "a", -1.9, 0.9);
        LabelAt(c, "c", 2.8, 0.9);
        LabelAt(c, "b", 1.7, 6);
        LabelAt(c, "d", -3.8, 0.9);
        ShowFigure();
        Pause();
        WipeRows(7, 9);
        PrintLines(
            7, {"In the figure below, the letters are the", "degree measures of the angles.  For",
                "example, the exterior angle has d" + kDegree + "."});
        Pause();
        PrintLines(11, {"We want to show that d = b + c."});
        Pause();
        WipeRows(7, 11);
        PrintLines(7,
                   {"Since triangles have 180" + kDegree + ", we know", "that a + b + c = 180."});
        Pause();
        Move(6, 1, 40, 3, kDown, 3);
        PrintLines(7, {"          a + b + c = 180"});
        Pause();
        WipeRows(10, 11);
        PrintLines(10, {"Since lines have 180" + kDegree + ", we know", "that d + a = 180."});
        Pause();
        // Indented so d and a fall in columns 15 and 19 under b and c, with = and 180 in the same
        // columns as the line above.
        PrintLines(8, {"              d + a = 180"});
        Pause();
        Note(kByTransitivity);
        // d + a moves eight right to columns 23 to 27, then the cells from 22 rise over row 7's
        // 180, making a + b + c = d + a.
        Move(8, 15, 5, 1, kRight, 8);
        Move(8, 22, 9, 1, kUp, 1);
        Pause();
        Note(kCancelling);
        isDrawCellSlash(7, 11, kCyan);
        isDrawCellSlash(7, 27, kCyan);
        Pause();
        Note({"Let's simplify."});
        // Empty cells rise over the struck a's and their plus signs.
        Move(8, 1, 14, 1, kUp, 1);
        // Together the two rises blank columns 11 to 13 and 25 to 27 of row 7, leaving b + c = d.
        Move(8, 24, 10, 1, kUp, 1);
        Pause();
        Note(kProved);
    }

    void Screen8() {
        PlaceCursor(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }

    // MakeAngleFactProblem picks the kind, the measures and which angles become letters from the
    // random source and shuffle passed here.
    void MakeProblem() { problem_ = MakeAngleFactProblem(plat::RandomNext, ShuffleOrder); }

    void ShowAngleFactProblem() {
        const AngleFactProblem& p = problem_;
        // A label's number, 0 for a letter: longer numbers stand further left.
        auto value = [&p](int angle) {
            return angle == p.askedAngle || angle == p.hiddenAngle ? 0 : p.measures[size_t(angle)];
        };
        const auto& label = p.labels;
        // Exterior-angle labels shift left when their number has three digits, e.g. c = 120 drawn
        // at 2.45 instead of 2.8; the top label b has separate spots for a letter, a shorter
        // number and a three-digit one.
        if (p.kind == kExteriorAngle) {
            plat::Canvas& c = ClearedFigureBox(7.547, -0.547);
            DrawTriangle(c, {-3, 0}, {2, 6.928}, {4, 0});
            // The extended base is a solid line here, where screen 7 dots it.
            c.Line(-3, 0, -8, 0);
            LabelAt(c, label[1], -1.9, 0.9);
            LabelAt(c, label[3], value(3) > 99 ? 2.45 : 2.8, 0.9);
            if (value(2) > 99)
                LabelAt(c, label[2], 1.25, 5.8);
            else if (value(2) > 0)
                LabelAt(c, label[2], 1.5, 5.9);
            else
                LabelAt(c, label[2], 1.7, 6);
            LabelAt(c, label[4], value(4) > 99 ? -4 : -3.8, 0.9);
        } else {
            plat::Canvas& c = ClearedFigureBox(7.047, -1.047);
            DrawTriangle(c, {-4, 0}, {-4, 6}, {6, 0});
            DrawPolyline(c, {{-4, 0.8}, {-3.2, 0.8}, {-3.2, 0}});
            // Any kind other than kExteriorAngle draws the right triangle; its top label sits
            // lower when it is a number rather than a letter.
            LabelAt(c, label[1], -3.7, value(1) > 0 ? 5.3 : 5.5);
            LabelAt(c, label[2], 3.8, 0.8);
        }
        ShowFigure();
        PlaceCursor(4, 1);
        WordWrap38("In the triangle shown below, what is the value of " +
                   AngleLetter(p.askedAngle) + "?");
    }
};

// Initialising this constant registers the lesson during dynamic initialisation of the file's
// globals; nothing reads the value.
const bool registered = RegisterLesson<BasicFactsAboutTriangles>();

}  // namespace
}  // namespace les::basic_facts_about_triangles
