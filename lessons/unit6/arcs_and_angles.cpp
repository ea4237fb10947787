// Arcs and Angles: chords, tangents, secants and inscribed angles, then a
// menu of five theorems on the angles they form, each with its proof on a
// screen of its own that returns to the menu; problems that ask the measure
// of an angle from the arcs it intercepts.
#include "lessons/common/prelude.h"
#include "lessons/unit6/arc_problem.h"

namespace les::arcs_and_angles {
namespace {

constexpr double kTurn = 6.28318530718;

struct Point {
    double x, y;
};
// Clock position k of the circle of radius r about the origin: 3 is the
// top, 6 the left, 9 the bottom.
Point Clock(double k, double r) {
    const double a = k / 12 * kTurn;
    return {r * std::cos(a), r * std::sin(a)};
}

plat::PictureBox& Figure() {
    return GraphBox(1);
}
plat::Canvas& Pen() {
    return Figure().C();
}

// In the pen's colour unless one is given.
void Segment(Point a, Point b, std::optional<plat::Color> colr = {}) {
    Pen().Line(a.x, a.y, b.x, b.y, colr);
}

void Letter(const char* s, double x, double y, plat::Color colr = kBlack) {
    ctrlPrint(Figure(), s, x, y, colr, 10);
}

// An outlined circle of radius r and the filled centre dot, in the pen's
// colour.
void CircleWithCentre(double r, double dot) {
    plat::Canvas& c = Pen();
    c.SetFillStyle(plat::FillStyle::Transparent);
    c.Circle(0, 0, r);
    c.SetFillStyle(plat::FillStyle::Solid);
    c.Circle(0, 0, dot);
}

// A line erased in white leaves gaps where it crossed the circle: the
// circle drawn again over them.
void MendCircle(double r) {
    plat::Canvas& c = Pen();
    const plat::FillStyle fill = c.GetFillStyle();
    c.SetFillStyle(plat::FillStyle::Transparent);
    c.Circle(0, 0, r);
    c.SetFillStyle(fill);
}

// --- screen 1

struct Label {
    const char* text;
    double x, y;
};
// The inscribed angle acb: vertex c at clock position 11, a at 1, b at 7.8.
constexpr Label kInscribedAngleLabels[] = {
    {"o", 0.5, 0.5}, {"a", 5.8, 4.5}, {"c", 5.6, -3.3}, {"b", -5.2, -4.5}};

void InscribedAngleFigure() {
    const Point a = Clock(1, 6), b = Clock(7.8, 6), c = Clock(11, 6);
    picGraph2DPrepare(1, 17, 26, 12.5, 6);
    Pen().SetFontName("MS Sans Serif");
    Pen().SetScale(-10, 7.273, 10, -7.273);
    CircleWithCentre(6, 0.2);
    Segment(c, a);
    Segment(c, b);
    for (const Label& l : kInscribedAngleLabels) ctrlPrint(Figure(), l.text, l.x, l.y, kBlack, 12);
    plat::SetVisible(&Figure(), true);
}

// --- the menu

struct MenuBox {
    double row, col, height;
    plat::Color back;
    std::vector<const char*> lines;  // a theorem's lines, or one centred caption
};
const MenuBox kMenu[] = {
    {8.5,
     1.5,
     4,
     kLightYellow,
     {"(A) An angle formed by 2 chords has", "a measure that is one half the",
      "measure of the intercepted arc."}},
    {14,
     1.5,
     4,
     kLightYellow,
     {"(B) An angle formed by a chord and", "a tangent has a measure that is",
      "one half the measure of the", "intercepted arc."}},
    {19.5,
     1.5,
     4,
     kLightYellow,
     {"(C) An angle formed by intersecting", "chords has a measure that is",
      "one half the sum of the", "intercepted arcs."}},
    {8.5,
     21.5,
     4,
     kLightYellow,
     {"(D) An angle formed by two secants", "intersecting outside the circle",
      "is one half the difference of", "the intercepted arcs."}},
    {14,
     21.5,
     4,
     kLightYellow,
     {"(E) An angle formed by a tangent and", "a secant is one half the difference",
      "of the intercepted arcs."}},
    {19.5, 21.5, 2, kLightYellow, {"See examples"}},
    {22, 21.5, 2, kCyan, {"Leave Lesson"}},
};
constexpr int kMenuBoxes = int(std::size(kMenu));
constexpr int kTheoremBoxes = 5;
constexpr double kMenuBoxWidth = 17;

void ShowMenuBoxes() {
    for (int i = 1; i <= kMenuBoxes; ++i) {
        const MenuBox& m = kMenu[i - 1];
        picTrigFunctionsPrepare(i, m.row, m.col, kMenuBoxWidth, m.height);
    }
    for (int i = 1; i <= kMenuBoxes; ++i) {
        plat::Canvas& c = ChoiceBox(i).C();
        c.SetFontSize(12);
        c.SetFontName("Times New Roman");
    }
    for (int i = 1; i <= kMenuBoxes; ++i) {
        const MenuBox& m = kMenu[i - 1];
        plat::PictureBox& box = ChoiceBox(i);
        box.SetBackColor(m.back);
        if (i <= kTheoremBoxes) {
            for (size_t line = 0; line < m.lines.size(); ++line)
                ctrlPrint(box, m.lines[line], 5, 6 + 20 * double(line));
        } else {
            plat::Canvas& c = box.C();
            const std::string caption = m.lines[0];
            c.SetCurrentX((c.ScaleWidth() - c.TextWidth(caption)) / 2);
            c.SetCurrentY((c.ScaleHeight() - c.TextHeight(caption)) / 2);
            c.Print(caption, true);
        }
    }
    for (int i = 1; i <= kMenuBoxes; ++i) plat::SetVisible(&ChoiceBox(i), true);
}

// What the menu leaves the proof screens: one-pixel black lines, circles
// not filled.
void ResetFigurePen() {
    plat::Canvas& c = Pen();
    c.SetDrawWidth(1);
    c.SetFillStyle(plat::FillStyle::Transparent);
    c.SetForeColor(kBlack);
}

// --- the proof screens

// The theorem in yellow at the top of the panel.
void Statement(int theorem) {
    Locate(2.5, 1);
    SetColor(kYellow);
    WordWrap38(TheoremStatement(theorem));
    SetColor(kWhite);
}

// The circle of radius r on the left, the white frame of the explanation on
// the right.
void ProofFigure(double r, double frameTop, double frameBottom) {
    picGraph2DPrepare(1, 8, 3, 14.5, 10);
    plat::Canvas& c = Pen();
    c.SetScale(-10, 10.728, 10, -10.728);
    c.Cls();
    Figure().Refresh();
    CircleWithCentre(r, 0.2);
    plat::SetVisible(&Figure(), true);
    isDrawBox(float(frameTop), 22, float(frameBottom), 40, kWhite, 2);
}

// Explanations fill columns 23 to 38 of the frame.
void Explain(double row, const std::string& text, int rightCol = 38) {
    Locate(row, 23);
    WordWrapIndentNarrow(text, 23, rightCol);
}
void Equation(double row, const std::string& text) {
    Locate(row, 23);
    isPrint(text);
}
void ResultEquation(double row, const std::string& text) {
    SetColor(kCyan);
    Equation(row, text);
}

// The equation's rows slide up inside the frame over the explanation above
// them, wiping it.
void Slide(double row, double height, double dist) {
    Anim2(row, 22.5, 18, height, 1, dist, 75, 1);
}

// The measure of an angle: "m", the angle sign and its letters.
std::string M(const std::string& angle) {
    return "m" + kAngle + angle;
}

// The two secants of theorems D and E: from e outside the circle of radius
// 5, through a and d, and through b and c.
void TwoSecants() {
    Segment({9.5, -1}, {-8, 7});
    Segment({9.5, 1}, {-8, -7});
    Letter("e", 7, 1.6);
    Letter("a", 5, 2.6);
    Letter("b", 5, -1.5);
    Letter("c", -3.1, -4.8);
    Letter("d", -3.1, 6.2);
}

// --- problems

// A problem type's fixed figure: the box's width in columns, the top and
// bottom of its scale, the circle's radius, then its lines and letters in
// drawing order. Schematic: the arcs are not drawn to the problem's
// measures.
struct FigureItem {
    const char* letter;  // nullptr: a line from `from` to `to`
    Point from, to;
};
struct ArcFigure {
    double width, top, bottom, radius;
    std::vector<FigureItem> items;
};
FigureItem Line(Point from, Point to) {
    return {nullptr, from, to};
}
FigureItem LetterAt(const char* s, double x, double y) {
    return {s, {x, y}, {}};
}

const ArcFigure& FigureOfType(int type) {
    static const std::array<ArcFigure, kPosedTypes + 1> figures = {{
        {},
        // an inscribed angle at b between the chords to a and c
        {14,
         10.728,
         -10.728,
         6,
         {Line(Clock(1, 6), Clock(6, 6)), Line(Clock(11, 6), Clock(6, 6)), LetterAt("o", 0.4, -0.1),
          LetterAt("a", 5.8, 3.9), LetterAt("b", -7.4, 0.7), LetterAt("c", 5.8, -2.8)}},
        // chord ba and the tangent at b, d marking the arc from a to b
        {14,
         9.728,
         -11.728,
         6,
         {Line(Clock(5, 6), Clock(10.5, 6)), LetterAt("b", 4.7, -4.5), LetterAt("d", -7, -2),
          LetterAt("a", -6.4, 4.5), Line({-3, -10}, Clock(10.5, 6)), LetterAt("c", -4.5, -9.5)}},
        // two chords crossing at e
        {15,
         10.728,
         -10.728,
         6,
         {Line(Clock(1.5, 6), Clock(8, 6)), Line(Clock(4.5, 6), Clock(10, 6)),
          LetterAt("e", 0.5, -0.5), LetterAt("b", 3.4, -5.4), LetterAt("c", -4, -5.4),
          LetterAt("d", -5, 6), LetterAt("a", 4.2, 6)}},
        // two secants from e outside the circle
        {14,
         10.728,
         -10.728,
         5,
         {Line({9.5, -1}, {-8, 7}), Line({9.5, 1}, {-8, -7}), LetterAt("e", 7, 1.6),
          LetterAt("a", 5, 2.6), LetterAt("b", 5, -1.5), LetterAt("c", -2.9, -4.8),
          LetterAt("d", -2.9, 6.2)}},
        // the tangent at d and a secant through b and c, both from e
        {14.5,
         10.728,
         -10.728,
         5,
         {Line({9.5, -1}, {-5, 10}), Line({9.5, 1}, {-8, -7}), LetterAt("b", 5, -1.5),
          LetterAt("c", -2.9, -4.8), LetterAt("d", 3.8, 5.1), LetterAt("e", 7.5, 1.9)}},
    }};
    plat::Check(type >= 1 && type <= kPosedTypes);
    return figures[size_t(type)];
}

class ArcsAndAngles : public Lesson<ArcsAndAngles> {
  public:
    static Declaration Declare() {
        return {.title = "Arcs and Angles",
                .screens = {&ArcsAndAngles::Definitions,
                            &ArcsAndAngles::TheoremMenu,
                            {&ArcsAndAngles::ProofA, 2},
                            {&ArcsAndAngles::ProofB, 2},
                            {&ArcsAndAngles::ProofC, 2},
                            {&ArcsAndAngles::ProofD, 2},
                            {&ArcsAndAngles::ProofE, 2}}};
    }

  protected:
    Question Problem() override {
        problem_ = MakeArcProblem(plat::RandomNext);
        DrawArcFigure();
        const ArcChoices choices = MakeArcChoices(problem_, plat::RandomNext);
        return {.row = 5,
                .choiceMode = 2,
                .choices = choices.choices,
                .correctChoice = choices.correctChoice,
                .layout = {.arrangement = 1,
                           .row = 8,
                           .col1 = 20,
                           .width = 18,
                           .height = 45,
                           .gap = 15,
                           .yOffset = -4}};
    }

    void Explanation() override {
        problem_ = MakeArcProblem(plat::RandomNext);
        DrawArcFigure();
        Pause();
        Locate(7, 20);
        WordWrapIndentNarrow(TheoremStatement(problem_.problemType), 20, 38);
        Pause();

        const std::string& name = problem_.figureText[1];
        const std::string& arc1 = problem_.figureText[2];
        const std::string& arc2 = problem_.figureText[3];
        PlaceCursor(16, 20);
        isPrint(kAngle + name + " = " + kOneHalf + "(m" + problem_.figureText[4] + ")");
        // The arc signs over the arcs' letters: the first after "(m", the second
        // after "+m" or "-m".
        double col = double(name.size()) + 27;
        isDrawArcLabel(16, col, double(arc1.size()));
        if (!arc2.empty()) {
            col += double(arc1.size()) + 2;
            isDrawArcLabel(16, col, double(arc2.size()));
        }
        Pause();

        SetColor(kCyan);
        PlaceCursor(18, 20);
        isPrint(kAngle + name + " = " + NumStr(problem_.figureValue[1]) + kDegree);
        SetColor(kWhite);
        Pause();
    }

  private:
    ArcProblem problem_;

    void Definitions() {
        Locate(3, 1);
        isPrint("Let's review some definitions:");
        Pause();
        isSkipLines();
        WordWrapIndentNarrow(
            "\\cCHORD\\z - A chord is a line segment with both endpoints on the circle.", 4, 38);
        Pause();
        isSkipLines();
        WordWrapIndentNarrow(
            "\\cTANGENT\\z - A tangent is a line in the plane of the circle that intersects the "
            "circle at just one point.",
            4, 38);
        Pause();
        isSkipLines();
        WordWrapIndentNarrow(
            "\\cSECANT\\z - A secant is any line which intersects a circle in two points.", 4, 38);
        Pause();
        isSkipLines();
        // The right-hand part of the panel is left to the figure.
        WordWrapIndentNarrow(
            "\\cINSCRIBED ANGLE\\z - An angle with its vertex on a circle and with sides that "
            "contain chords of the circle.",
            4, 25);
        InscribedAngleFigure();
        Locate(21, 4);
        isPrint("For example:  " + kAngle + "acb");
        Pause();
    }

    void TheoremMenu() {
        Locate(3, 1);
        WordWrap38(
            "This lesson presents theorems that will help you understand secants, tangents, and "
            "chords.  Click one of the choices below.");
        ShowMenuBoxes();
        // The menu waits for a box, not for CONTINUE.
        ShowNavigationButtons();
        plat::SetVisible(Window().cmdNavigate[2], false);
        ChooseFromMenu({ChooseScreen(3), ChooseScreen(4), ChooseScreen(5), ChooseScreen(6),
                        ChooseScreen(7), kChooseExamples, kChooseLeave},
                       ResetFigurePen);
    }

    // Theorem A, the inscribed angle: the radius ob makes the isosceles
    // triangle boc, whose exterior angle at o is twice the angle at c.
    void ProofA() {
        Statement(1);
        Pause();
        const Point a = Clock(1, 6), b = Clock(3, 6), c = Clock(7, 6);
        ProofFigure(6, 5.75, 23);
        Segment(b, c);
        Segment(a, c);
        Letter("o", 0.4, -0.1);
        Letter("a", 5.8, 3.9);
        Letter("b", -0.5, 7.6);
        Letter("c", -6.4, -2.6);
        Equation(6, "Inscribed " + kAngle + "acb,");
        Equation(8, "intercepts ab.");
        isDrawArcLabel(8, 34, 2);
        Pause();
        Segment({0, 0}, {0, 6});
        Pause();
        Explain(10, "Since an exterior angle is the sum of the two interior angles,");
        Equation(15, M("boa") + "=" + M("cbo") + "+" + M("bco"));
        Pause();
        Slide(15, 1, 5);
        Explain(12, "Since all radii of a circle are congruent,", 39);
        Equation(15.5, kBarO + kBarC + " " + kCongruent + " " + kBarO + kBarB);
        Pause();
        Slide(15, 1.5, 3.5);
        Explain(14, "Because two sides are congruent " + kTriangle + "boc is isosceles; thus,");
        Equation(19, M("cbo") + " = " + M("bco"));
        Pause();
        Slide(19, 1, 5);
        Explain(16, "Substituting gives us");
        Equation(18, M("boa") + " = 2(" + M("bco") + ")");
        Pause();
        Slide(18, 1, 2);
        Explain(18, "Dividing by 2 gives us");
        Equation(20, M("bco") + " = " + kOneHalf + "(" + M("boa") + ")");
        Pause();
        Slide(20, 1, 2);
        Explain(20, "Our final result is");
        ResultEquation(22.5, M("bco") + " = " + kOneHalf + "(mab)");
        isDrawArcLabel(22.5, 34, 2);
        SetColor(kWhite);
        Pause();
        Slide(22, 1.5, 2.5);
        Pause();
    }

    // Theorem B from theorem A by continuity: the chord ab turned about a until
    // the secant through a is almost a tangent.
    void ProofB() {
        Statement(2);
        Pause();
        const Point a = Clock(10.5, 6), b = Clock(7, 6), c = Clock(5, 6);
        ProofFigure(6, 6.25, 23);
        Segment(c, a);
        Segment(b, a);
        Letter("a", 4.6, -4.5);
        Letter("b", -6.7, -2.3);
        Letter("c", -6.2, 4.7);
        Pause();

        // The wrap puts "(mbc)." on its third row, 1.4 rows apart.
        gExtraLineSpacing = 10;
        Explain(7, "From Theorem A we know that " + M("bac") + " = " + kOneHalf +
                       "(mbc).  What if we move point b?");
        isDrawArcLabel(9.8, 34, 2);
        Pause();
        Segment(b, a, kWhite);
        MendCircle(6);
        Segment({-7, -7}, a, kBlack);
        Letter("b", -6.7, -2.3, kWhite);
        Letter("b", -8.4, -6.8);
        Pause();
        Explain(15.4, "Theorem A is still true.  In fact, it is true no matter where chord " +
                          kBarA + kBarB + " is.");
        Pause();
        isDrawBoxFilled(7, 22.5, 22, 39.5, kBlue);
        Explain(7, "Chord " + kBarA + kBarB + " can be made as small as we want.  " +
                       "Note that as " + kBarA + kBarB +
                       " gets very small, secant ab becomes a tangent.");
        Pause();
        Segment({-7, -7}, a, kWhite);
        Pen().SetFillStyle(plat::FillStyle::Transparent);
        Pen().Circle(0, 0, 6);
        Segment({-3, -10}, a, kBlack);
        Letter("b", -8.4, -6.8, kWhite);
        Letter("b", -4.2, -9.5);
        Pause();
        isDrawBoxFilled(7, 22.5, 22, 39.5, kBlue);
        gExtraLineSpacing = 0;
        Explain(7, "Chord " + kBarA + kBarB + " has now become tangent ab, " +
                       "and theorem A has become:");
        ResultEquation(12, M("bac") + " = " + kOneHalf + "(mac)");
        isDrawArcLabel(12, 34, 2);
        SetColor(kWhite);
        Explain(14, "where a is the tangent point.");
        Pause();
        Explain(17,
                "We are now done. This type of proof is called an argument by \\c~continuity~\\z.");
        Pause();
    }

    // Theorem C: the chord ad makes angle bea an exterior angle of triangle
    // ade, whose interior angles are inscribed.
    void ProofC() {
        Statement(3);
        Pause();
        const Point d = Clock(1.5, 6), c = Clock(4.5, 6), b = Clock(8, 6), a = Clock(10, 6);
        ProofFigure(6, 6.25, 23);
        Segment(d, b);
        Segment(c, a);
        Letter("e", 0.7, -0.5);
        Letter("a", 3.3, -5.4);
        Letter("b", -4.1, -5.4);
        Letter("c", -5, 6);
        Letter("d", 4.2, 6);
        Pause();
        Explain(7, "Draw a chord from a to d.");
        Pause();
        Segment(d, a);
        Pause();
        Explain(10, "From theorem A,");
        Equation(12, M("a") + " = " + kOneHalf + "(mcd)");
        isDrawArcLabel(12, 32, 2);
        Pause();
        Pen().SetDrawWidth(2);
        Pen().Circle(0, 0, 6, kRed, 1.5 / 12 * kTurn, 4.5 / 12 * kTurn);
        Pause();
        Slide(11.5, 1.5, 2);
        Explain(12, "From theorem A,");
        Equation(14, M("d") + " = " + kOneHalf + "(mab)");
        isDrawArcLabel(14, 32, 2);
        Pause();
        Pen().Circle(0, 0, 6, kRed, 8.0 / 12 * kTurn, 10.0 / 12 * kTurn);
        Pause();
        Slide(13.5, 1.5, 2);
        Explain(14, "Since exterior angles equal the sum of the interior angles,");
        Equation(19, M("bea") + " = " + M("a") + " + " + M("d"));
        Pause();
        Slide(19, 1, 5);
        Explain(16, "From substitution we arrive at");
        ResultEquation(20, M("bea") + "=" + kOneHalf + "(mcd+mab)");
        isDrawArcLabel(20, 32, 2);
        isDrawArcLabel(20, 36, 2);
        SetColor(kWhite);
        Pause();
        Slide(19.5, 1.5, 4);
        Pause();
    }

    // Theorem D: the chord db makes angle dbc an exterior angle of triangle
    // dbe.
    void ProofD() {
        Statement(4);
        Pause();
        ProofFigure(5, 6.25, 23);
        TwoSecants();
        Pause();
        Explain(7, "Draw a chord from d to b.");
        Pause();
        Segment(Clock(3.95, 5), Clock(11.6, 5));
        Pause();
        Explain(10, "From theorem A,");
        Equation(12, M("dbc") + " = " + kOneHalf + "(mcd)");
        isDrawArcLabel(12, 34, 2);
        Pause();
        Slide(11.5, 1.5, 2);
        Explain(12, "From theorem A,");
        Equation(14, M("edb") + " = " + kOneHalf + "(mab)");
        isDrawArcLabel(14, 34, 2);
        Pause();
        Slide(13.5, 1.5, 2);
        Explain(14, "Since exterior angles equal the sum of the interior angles,");
        Equation(19, M("dbc") + "=" + M("edb") + "+" + M("deb"));
        Pause();
        Slide(19, 1, 5);
        Explain(16, "From substitution and subtraction we arrive at:");
        ResultEquation(21, M("deb") + "=" + kOneHalf + "(mcd-mab)");
        isDrawArcLabel(21, 32, 2);
        isDrawArcLabel(21, 36, 2);
        SetColor(kWhite);
        Pause();
        Slide(20.5, 1.5, 5);
        Pause();
    }

    // Theorem E from theorem D by continuity: the secant through a and d
    // becomes the tangent at d.
    void ProofE() {
        Statement(5);
        Pause();
        ProofFigure(5, 6.25, 23.6);
        TwoSecants();
        Pause();
        Explain(7, "From theorem D, we know that:");
        Equation(9.5, M("ced") + " = " + kOneHalf + "(mcd-mab)");
        isDrawArcLabel(9.5, 34, 2);
        isDrawArcLabel(9.5, 38, 2);
        // The equation reaches column 40, over the frame's right edge.
        isDrawBox(6.25, 22, 23.6, 40, kWhite, 2);
        Pause();
        Explain(11.5, "Let's move one secant until it becomes a tangent.");
        Pause();
        Segment({9.5, -1}, {-8, 7}, kWhite);
        Letter("e", 7, 1.6, kWhite);
        Letter("a", 5, 2.6, kWhite);
        Letter("d", -3.1, 6.2, kWhite);
        MendCircle(5);
        Pen().SetForeColor(kBlack);
        Segment({9.5, -1}, {-5, 10});
        // Drawn again where the erased secant crossed it.
        Segment({9.5, 1}, {-8, -7});
        Letter("d", 3.7, 5.3);
        Letter("e", 7.5, 1.9);
        Letter("a", -6, 2);
        Pause();
        isDrawBoxFilled(7, 22.5, 22, 39.7f, kBlue);
        Explain(7, "Theorem D is true no matter how close a secant is to being a tangent.");
        Pause();
        Explain(13, "So by ~continuity~ theorem D is also true when line ed is a tangent.  Thus:");
        ResultEquation(20, M("ced") + "=" + kOneHalf + "(mcad-mbd)");
        isDrawArcLabel(20, 32, 3);
        isDrawArcLabel(20, 37, 2);
        SetColor(kWhite);
        Explain(22, "which was to be shown.");
        Pause();
    }

    // The figure, the "Given:" list and the question "Find <name>" beside it.
    // The lines take the box's pen width as it is.
    void DrawArcFigure() const {
        const ArcFigure& f = FigureOfType(problem_.problemType);
        picGraph2DPrepare(1, 5, 1.5, f.width, 10);
        plat::Canvas& c = Pen();
        c.SetScale(-10, f.top, 10, f.bottom);
        c.SetForeColor(kBlack);
        c.Cls();
        Figure().Refresh();
        CircleWithCentre(f.radius, 0.2);
        for (const FigureItem& item : f.items) {
            if (item.letter)
                Letter(item.letter, item.from.x, item.from.y);
            else
                Segment(item.from, item.to);
        }
        plat::SetVisible(&Figure(), true);

        Locate(17, 2);
        isPrint("Given:");
        double row = 19;
        for (int i = 2; i <= 3; ++i) {
            Locate(row, 2);
            const std::string& arc = problem_.figureText[size_t(i)];
            if (!arc.empty()) {
                isPrint("m" + arc + " = " + NumStr(problem_.figureValue[size_t(i)]) + kDegree);
                isDrawArcLabel(row, 3, double(arc.size()));
            }
            row += 2;
        }
        PlaceCursor(5, 20);
        isPrint("Find " + kAngle + problem_.figureText[1]);
    }
};

const bool registered = RegisterLesson<ArcsAndAngles>();

}  // namespace
}  // namespace les::arcs_and_angles
