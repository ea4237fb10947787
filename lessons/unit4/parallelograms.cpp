// Parallelograms: quadrilaterals and their diagonals, the parallelogram and
// its special kinds (rectangle, rhombus, square), and a menu of three
// theorems whose proofs the student opens in any order: the diagonals form
// congruent triangles, opposite sides and angles are congruent, the diagonals
// bisect each other. Concept screens only; the menu's last box leaves.
#include "lessons/common/prelude.h"

namespace les::parallelograms {
namespace {

// Segment names: two barred letters under one bar.
const std::string kSegAB = kBarA + kBarB;
const std::string kSegAC = kBarA + kBarC;
const std::string kSegAD = kBarA + kBarD;
const std::string kSegAO = kBarA + kBarO;
const std::string kSegBC = kBarB + kBarC;
const std::string kSegBD = kBarB + kBarD;
const std::string kSegBO = kBarB + kBarO;
const std::string kSegCD = kBarC + kBarD;
const std::string kSegCO = kBarC + kBarO;
const std::string kSegDO = kBarD + kBarO;

// "x = y" with the congruent sign.
std::string Congruence(const std::string& x, const std::string& y) {
    return x + " " + kCongruent + " " + y;
}

constexpr double kTurn = 6.28318530718;  // a full turn in radians

struct Point {
    double x, y;
};
// A vertex letter with its top-left at a point.
struct Label {
    const char* text;
    Point at;
};

// The four kinds of screens 4 and 5, one to a box, each a closed outline
// with its caption centred at the top.
struct Kind {
    const char* caption;
    Point corners[4];
};
constexpr Kind kKinds[5] = {{"", {}},
                            {"Parallelogram", {{-8, 4}, {5, 4}, {8, -4}, {-5, -4}}},
                            {"Rectangle", {{-6, 3}, {6, 3}, {6, -3}, {-6, -3}}},
                            {"Rhombus", {{-6, 0}, {0, 4}, {6, 0}, {0, -4}}},
                            {"Square", {{-3, 3}, {3, 3}, {3, -4}, {-3, -4}}}};
// The boxes' places, 15 columns by 5 rows each: a two-by-two grid.
constexpr Point kKindBoxes[5] = {{0, 0}, {3, 11}, {22, 11}, {3, 18}, {22, 18}};  // column, row

// The theorem menu of screen 6: three theorems and the way out.
const char* const kTheoremMenuCaption[5] = {
    "", "(A) The diagonals of a parallelogram form congruent triangles",
    "(B) Opposite sides and angles of a parallelogram are congruent",
    "(C) The diagonals of a parallelogram bisect each other", "Leave Lesson"};

// The letters of screen 1's quadrilateral and screen 3's parallelogram.
constexpr Label kQuadrilateralLetters[] = {
    {"a", {-8, 2}}, {"b", {-6, -1.5}}, {"c", {5.5, -4}}, {"d", {8.5, 3.5}}};
constexpr Label kParallelogramLetters[] = {
    {"a", {-9, 4.5}}, {"b", {-6, -3.5}}, {"c", {8.5, -3.5}}, {"d", {5.5, 4.5}}};

// The parallelogram of the theorem screens, and its letters in the order
// they are printed.
constexpr Point kA{-5, -4}, kB{-8, 4}, kC{5, 4}, kD{8, -4};
constexpr Label kTheoremLetters[] = {
    {"b", {-9, 4.5}}, {"a", {-6, -3.5}}, {"d", {8.5, -3.5}}, {"c", {5.5, 4.5}}};

// An arc about a vertex, from a start to an end fraction of a turn; a
// double arc is two arcs, the second 0.3 further out.
struct Arc {
    Point centre;
    plat::Color colr;
    double radius;
    double start, end;
    bool twice;
};
// Theorem (A): the angles of the first and the second half, each congruent
// pair marked alike.
constexpr Arc kArcsDiagonalAC[] = {{kA, kRed, 1.5, 0.105, 0.31, false},
                                   {kC, kRed, 1.5, 0.615, 0.805, false},
                                   {kA, kBlue, 2, 0, 0.102, true},
                                   {kC, kBlue, 2, 0.505, 0.61, true}};
constexpr Arc kArcsDiagonalBD[] = {{kB, kRed, 1.5, 0.81, 0.92, false},
                                   {kD, kRed, 1.5, 0.305, 0.43, false},
                                   {kB, kBlue, 2, 0.93, 0.995, true},
                                   {kD, kBlue, 2, 0.43, 0.5, true}};
// Theorem (B): the angles at b and d, then at a and c.
constexpr Arc kArcsAnglesBD[] = {{kB, kRed, 1.5, 0.815, 0.99, false},
                                 {kD, kRed, 1.5, 0.31, 0.5, false}};
constexpr Arc kArcsAnglesAC[] = {{kA, kBlue, 2, 0, 0.3, true}, {kC, kBlue, 2, 0.505, 0.805, true}};
// Theorem (C): alternate angles along both diagonals.
constexpr Arc kArcsAlternate[] = {{kA, kBlue, 1.5, 0.105, 0.305, false},
                                  {kC, kBlue, 1.5, 0.615, 0.805, false},
                                  {kB, kRed, 2, 0.81, 0.92, true},
                                  {kD, kRed, 2, 0.31, 0.43, true}};

// Tick marks: two on bc and ad, one on ab and cd.
struct Tick {
    Point from, to;
};
constexpr Tick kTicksBcAd[] = {{{-2.1, 4.4}, {-2.1, 3.6}},
                               {{-1.9, 4.4}, {-1.9, 3.6}},
                               {{1.9, -3.6}, {1.9, -4.4}},
                               {{2.1, -3.6}, {2.1, -4.4}}};
constexpr Tick kTicksAbCd[] = {{{-7.1, 0}, {-6.1, 0}}, {{5.9, 0}, {6.9, 0}}};

plat::PictureBox& Box(int k) {
    return ChoiceBox(k);
}

template <size_t N>
void PrintLetters(plat::Canvas& c, const Label (&letters)[N]) {
    for (const Label& l : letters) LabelAt(c, l.text, l.at.x, l.at.y);
}

void SetLetterFont(plat::Canvas& c, int size) {
    c.SetFontSize(size);
    c.SetFontName("MS Sans Serif");
}

void Show(int k) {
    plat::SetVisible(&Box(k), true);
}

template <size_t N>
void DrawArcs(plat::Canvas& c, const Arc (&arcs)[N]) {
    for (const Arc& a : arcs) {
        c.Circle(a.centre.x, a.centre.y, a.radius, a.colr, a.start * kTurn, a.end * kTurn);
        if (a.twice)
            c.Circle(a.centre.x, a.centre.y, a.radius + 0.3, a.colr, a.start * kTurn,
                     a.end * kTurn);
    }
}

// The marks of a step drawn with a two-pixel pen, set back to one pixel
// afterwards, as the screens before the menu expect it.
template <class Draw>
void Marks(plat::Canvas& c, Draw draw) {
    c.SetDrawWidth(2);
    draw();
    c.SetDrawWidth(1);
}

template <size_t N>
void DrawTicks(plat::Canvas& c, const Tick (&ticks)[N]) {
    for (const Tick& t : ticks) c.Line(t.from.x, t.from.y, t.to.x, t.to.y);
}

// A figure of screens 4 and 5 with its caption, in its box's colour.
void DrawKind(int k, plat::Color back) {
    plat::Canvas& c = Box(k).C();
    c.SetBackColor(back);
    const Kind& kind = kKinds[k];
    c.Line(kind.corners[0].x, kind.corners[0].y, kind.corners[1].x, kind.corners[1].y);
    for (int i : {2, 3, 0}) c.LineTo(kind.corners[i].x, kind.corners[i].y);
    c.SetCurrentX(c.ScaleLeft() + (c.ScaleWidth() - c.TextWidth(kind.caption)) / 2);
    c.SetCurrentY(6.7);
    c.Print(kind.caption, true);
}

// The four boxes of screens 4 and 5, placed, cleared and scaled.
void PrepareKindBoxes() {
    for (int k = 1; k <= 4; ++k)
        picTrigFunctionsPrepare(k, kKindBoxes[k].y, kKindBoxes[k].x, 15, 5);
    for (int k = 1; k <= 4; ++k) {
        plat::Canvas& c = Box(k).C();
        c.Cls();
        Box(k).Refresh();
        c.SetScale(-10, 7, 10, -6);
        SetLetterFont(c, 10);
    }
}

// The parallelogram abcd of the theorem screens with one or both
// diagonals and its letters.
void DrawParallelogram(plat::Canvas& c, bool diagonalAC, bool diagonalBD) {
    c.Line(kB.x, kB.y, kC.x, kC.y);
    for (const Point& p : {kD, kA, kB}) c.LineTo(p.x, p.y);
    if (diagonalAC) c.Line(kA.x, kA.y, kC.x, kC.y);
    if (diagonalBD) c.Line(kB.x, kB.y, kD.x, kD.y);
    PrintLetters(c, kTheoremLetters);
}

// Box 1 placed at `row` for a theorem's figure, drawn and shown.
plat::Canvas& TheoremFigure(double row, bool diagonalAC, bool diagonalBD) {
    picTrigFunctionsPrepare(1, row, 8, 24, 9);
    plat::Canvas& c = Box(1).C();
    SetLetterFont(c, 10);
    c.SetScale(-10, 6, 10, -6);
    DrawParallelogram(c, diagonalAC, diagonalBD);
    Show(1);
    return c;
}

// The blue heading of a theorem screen in comment box 2.
void TheoremHeading(const std::string& text, double col) {
    picCommentBoxWithNiceHeadingPrepare(2, kLightCyan, text, 2.7f, float(col), "Arial", 0, 0, 14,
                                        kBlue, kWhite, 0, 6, 6, 3);
    picCommentBoxWithNiceHeadingShow(2);
}

void PrintAtRow(double row, const std::string& s) {
    PrintAt(row, 1, s);
}

class Parallelograms : public Lesson<Parallelograms> {
  public:
    static Declaration Declare() {
        return {.title = "Parallelograms",
                .conceptOnly = true,
                .screens = {&Parallelograms::Screen1,
                            &Parallelograms::Screen2,
                            &Parallelograms::Screen3,
                            &Parallelograms::Screen4,
                            &Parallelograms::Screen5,
                            &Parallelograms::TheoremMenu,
                            {&Parallelograms::TheoremA, 6},
                            {&Parallelograms::TheoremB, 6},
                            {&Parallelograms::TheoremC, 6}}};
    }

  private:
    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38("A \\cquadrilateral\\z is a closed figure with exactly four sides.");
        Pause();
        isSkipLines();
        WordWrap38("Below is an example of a quadrilateral.");
        picTrigFunctionsPrepare(1, 16.5, 10, 20, 8);
        plat::Canvas& c = Box(1).C();
        c.SetScale(-10, 6, 10, -6);
        Show(1);
        c.Line(-7, 1.5, 8, 3);
        c.LineTo(5, -4.5);
        c.LineTo(-5, -2);
        c.LineTo(-7, 1.5);
        Pause();
        Locate(9, 1);
        WordWrap38("Once its vertices are labelled, the quadrilateral can be called ~abcd~.");
        SetLetterFont(c, 10);
        PrintLetters(c, kQuadrilateralLetters);
        Pause();
        Locate(12, 1);
        WordWrap38(
            "\\cDiagonals\\z are segments that connect opposite vertices.  "
            "In the diagram the diagonals are " +
            kSegAC + " and " + kSegBD + ".");
        c.Line(-7, 1.5, 5, -4.5);
        c.Line(8, 3, -5, -2);
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38("Now we will classify the different kinds of quadrilaterals.");
        Pause();
        isSkipLines();
        WordWrap38(
            "A quadrilateral with only one pair of parallel opposite sides is called a "
            "\\ctrapezoid\\z.  Trapezoids are the subject of the next lesson.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38(
            "A quadrilateral whose two pairs of opposite sides are both parallel is called a "
            "\\cparallelogram\\z.");
        isSkipLines();
        WordWrap38("The diagram below shows a parallelogram.");
        picTrigFunctionsPrepare(1, 16.5, 10, 20, 8);
        plat::Canvas& c = Box(1).C();
        c.SetScale(-10, 6, 10, -6);
        SetLetterFont(c, 10);
        c.Cls();
        Box(1).Refresh();
        c.Line(-8, 4, 5, 4);
        c.LineTo(8, -4);
        c.LineTo(-5, -4);
        c.LineTo(-8, 4);
        PrintLetters(c, kParallelogramLetters);
        Show(1);
        Pause();
        Locate(10, 1);
        WordWrap38("A parallelogram is named with the sign " + kParallelogram +
                   ", so the figure below is " + kParallelogram +
                   "abcd.  By its definition we know that:");
        Locate(13.2, 1);
        WordWrap38(kSegAB + " " + kParallel + " " + kSegCD + " and " + kSegAD + " " + kParallel +
                   " " + kSegBC + ".");
        Pause();
    }

    void Screen4() {
        Locate(3, 1);
        PrepareKindBoxes();
        WordWrap38(
            "Now that we know the definition of a parallelogram, let's look at some special "
            "kinds of parallelograms.");
        DrawKind(1, kCyan);
        Show(1);
        Pause();
        const char* const definitions[4] = {
            "", "A parallelogram with four right angles is called a \\crectangle\\z.",
            "A parallelogram whose sides are all congruent (equal in length) is called a "
            "\\crhombus\\z.",
            "A rectangle whose sides are all congruent (equal in length) is a square."};
        // Each kind in turn is the cyan one, the one before it white again.
        for (int k = 2; k <= 4; ++k) {
            WipeCurrentRowToTop();
            WordWrap38(definitions[k - 1]);
            DrawKind(k - 1, kWhite);
            DrawKind(k, kCyan);
            Show(k);
            Pause();
        }
    }

    void Screen5() {
        Locate(3, 1);
        PrepareKindBoxes();
        for (int k = 1; k <= 4; ++k) DrawKind(k, kWhite);
        for (int k = 1; k <= 4; ++k) Show(k);
        WordWrap38(
            "The diagrams below show several facts about the different kinds of "
            "parallelograms.");
        Pause();
        WipeCurrentRowToTop();
        WordWrapIndentNarrow(
            "Fact 1) A square is also a rhombus, a rectangle and a parallelogram, but not all "
            "rhombuses, rectangles and parallelograms are squares.",
            9, 38);
        Pause();
        WipeCurrentRowToTop();
        WordWrapIndentNarrow(
            "Fact 2) All rhombuses and rectangles are parallelograms, but not all "
            "parallelograms are rhombuses or rectangles.",
            9, 38);
        Pause();
    }

    // The menu, rebuilt whenever it is shown; CONTINUE is hidden, so only a
    // box or the window's own navigation leaves it.
    void TheoremMenu() {
        Locate(3, 1);
        for (int i = 1; i <= 4; ++i) {
            picTrigFunctionsPrepare(i, 11 + 3 * (i - 1), 1.5, 36, 2.5);
            plat::Canvas& c = Box(i).C();
            c.SetBackColor(i == 4 ? kCyan : kWhite);
            SetLetterFont(c, 12);
            const char* caption = kTheoremMenuCaption[i];
            c.SetCurrentX(c.ScaleLeft() + (c.ScaleWidth() - c.TextWidth(caption)) / 2);
            c.SetCurrentY(c.ScaleTop() + (c.ScaleHeight() - c.TextHeight(caption)) / 2);
            c.Print(caption, true);
        }
        WordWrap38("Here are some theorems about parallelograms that you can study.");
        isSkipLines();
        WordWrap38("Select the theorem you want to see by clicking one of the choices below.");
        for (int i = 1; i <= 4; ++i) Show(i);
        ShowNavigationButtons();
        plat::SetVisible(Window().cmdNavigate[2], false);
        ChooseFromMenu({ChooseScreen(7), ChooseScreen(8), ChooseScreen(9), kChooseLeave});
    }

    void TheoremA() {
        TheoremHeading("Theorem (A): The diagonals of a parallelogram form congruent triangles",
                       0.8);
        Pause();
        plat::Canvas& c = TheoremFigure(15, true, false);
        PrintAtRow(6, "In the diagram below, let's first");
        PrintAtRow(7.2, "consider diagonal " + kSegAC + ".");
        Pause();
        PrintAtRow(9.2,
                   "We want to show that " + Congruence(kTriangle + "abc", kTriangle + "cda."));
        Pause();
        Anim2(9.2, 1, 40, 1, 1, 3.2, 100, 1);

        // "and" starts at column 13 of the angles' line; the slides below
        // take that line apart by its columns.
        const std::string angles = Congruence(kAngle + "bac", kAngle + "dca") + " and " +
                                   Congruence(kAngle + "bca", kAngle + "dac.");
        PrintAtRow(8, "Since " + kParallelogram + "abcd, " + kSegAB + " " + kParallel + " " +
                          kSegCD + " and");
        PrintAtRow(9.1,
                   kSegBC + " " + kParallel + " " + kSegAD + ".  For parallel lines, alternate");
        PrintAtRow(10.1, "interior angles are congruent.  So");
        PrintAtRow(11.1, angles);
        Marks(c, [&c] { DrawArcs(c, kArcsDiagonalAC); });
        Pause();
        Anim2(11.1, 1, 40, 1, 1, 3.3, 100, 1);
        Anim2(7.8, 1, 40, 1, 2, 0.2, 25, 1);
        PrintAtRow(10, "A segment is congruent to itself,");
        PrintAtRow(11.2, "so " + Congruence(kSegAC, kSegAC) + ".");
        Pause();

        // The statement of ASA gathered on row 8: angle, side, angle.
        Anim2(11, 1, 40, 1.2, 1, 2, 100, 1);
        Anim2(9, 4, 7, 1.2, 4, 10, 100, 1);
        Locate(9.2, 1);
        isPrints("  ");
        Anim2(8, 13, 16, 1, 4, 10, 100, 1);
        Locate(9.2, 12);
        isPrints(",");
        Locate(9.2, 21);
        isPrints(",");
        Anim2(9, 12, 10, 1.2, 1, 1.2, 100, 1);
        Pause();
        Locate(10, 1);
        WordWrap38("This is the statement of \\cASA triangle congruence\\z, so " +
                   Congruence(kTriangle + "abc", kTriangle + "cda") +
                   ", which is what we wanted to show.");
        Pause();

        WipeAndErase("U", 13, 7, 100);
        c.Cls();
        Box(1).Refresh();
        DrawParallelogram(c, false, true);
        PrintAtRow(6, "Now let's consider diagonal " + kSegBD + ".");
        Pause();
        PrintAtRow(8, "We want to show that " + Congruence(kTriangle + "bad", kTriangle + "dcb."));
        Pause();
        Anim2(7.8, 1, 40, 1.2, 1, 2, 100, 1);
        Locate(8, 1);
        WordWrap38("Alternate interior " + kAngle + "'s are congruent, so " +
                   Congruence(kAngle + "adb", kAngle + "cbd") + " and " +
                   Congruence(kAngle + "abd", kAngle + "bdc") + ".");
        Marks(c, [&c] { DrawArcs(c, kArcsDiagonalBD); });
        Pause();
        Locate(11, 1);
        WordWrap38("Since " + Congruence(kSegBD, kSegBD) +
                   ", there is \\cASA triangle congruence\\z, so " +
                   Congruence(kTriangle + "bad", kTriangle + "dcb") +
                   ", which is what we wanted to show.");
        Pause();
    }

    void TheoremB() {
        TheoremHeading("Theorem (B): Opposite sides and angles of a parallelogram are congruent",
                       0.1);
        Pause();
        Locate(6, 1);
        WordWrap38("This theorem follows from Theorem A.  To see this, draw " + kParallelogram +
                   "abcd and");
        PrintAtRow(8.2, "diagonal " + kSegAC + ".");
        plat::Canvas& c = TheoremFigure(15.5, true, false);
        Pause();
        PrintAtRow(10.2, "By Theorem A, " + Congruence(kTriangle + "abc", kTriangle + "cda") + ".");
        Pause();
        Anim2(10.2, 1, 40, 1, 1, 4.2, 100, 1);

        // The first result ends the second line in columns 33 to 40; the
        // next line, from column 1.1, joins it below.
        PrintAtRow(8, "Since corresponding parts of congruent");
        PrintAtRow(9.2, "triangles are congruent, we get " + Congruence(kSegAB, kSegCD) + ",");
        Locate(10.4, 1.1);
        isPrint(Congruence(kSegBC, kSegAD) + ", and " + Congruence(kAngle + "b", kAngle + "d") +
                ".");
        Marks(c, [&c] {
            DrawArcs(c, kArcsAnglesBD);
            DrawTicks(c, kTicksBcAd);
            DrawTicks(c, kTicksAbCd);
        });
        Pause();
        Anim2(9, 33, 8, 1.2, 3, 32, 75, 1);
        Anim2(10.2, 1, 21, 1.2, 4, 9, 75, 1);
        Anim2(10.2, 10, 21, 1.2, 1, 1.2, 75, 1);
        Anim2(9, 1, 40, 1.2, 1, 3, 100, 1);
        Pause();

        PrintAtRow(8, "Now draw in diagonal " + kSegBD + ".");
        Pause();
        c.SetDrawWidth(1);
        c.Line(kB.x, kB.y, kD.x, kD.y);
        Pause();
        PrintAtRow(9.8, "By Theorem A, " + Congruence(kTriangle + "bad", kTriangle + "dcb") + ",");
        isPrint("and so " + Congruence(kAngle + "bad", kAngle + "dcb") + ".");
        Marks(c, [&c] { DrawArcs(c, kArcsAnglesAC); });
        Pause();
        Locate(12.5, 1);
        WordWrap38("We have now shown that \\call opposite sides and angles in a " +
                   kParallelogram + " are congruent\\z.");
        Pause();
    }

    void TheoremC() {
        TheoremHeading("Theorem (C): The diagonals of a parallelogram bisect each other", 2.5);
        Pause();
        Locate(6, 1);
        WordWrap38("First we draw a parallelogram and both of its diagonals.");
        plat::Canvas& c = TheoremFigure(15, true, true);
        LabelAt(c, "o", 0, -0.4);
        Show(1);
        Pause();
        WipeAndErase("U", 8, 2, 100);
        PrintAtRow(6, "By Theorem B, " + Congruence(kSegAB, kSegCD) + ".");
        Marks(c, [&c] { DrawTicks(c, kTicksAbCd); });
        Pause();
        Locate(8, 1);
        WordWrap38("Since " + kSegAB + " " + kParallel + " " + kSegCD +
                   ", the alternate angles are congruent: " +
                   Congruence(kAngle + "abd", kAngle + "bdc") + ",");
        WordWrap38("and " + Congruence(kAngle + "bac", kAngle + "dca") + ".");
        Marks(c, [&c] { DrawArcs(c, kArcsAlternate); });
        Pause();
        PrintAtRow(
            11, "So " + Congruence(kTriangle + "abo", kTriangle + "cdo") + " by ASA congruence.");
        Pause();
        Anim2(11, 1, 40, 1, 1, 5, 100, 1);
        Locate(8, 1);
        WordWrap38("Therefore " + Congruence(kSegAO, kSegCO) + " and " +
                   Congruence(kSegBO, kSegDO) +
                   ", that is, \\cthe diagonals bisect each other\\z, which completes the proof.");
        Pause();
    }
};

const bool registered = RegisterLesson<Parallelograms>();

}  // namespace
}  // namespace les::parallelograms
