// Congruence of Triangles: congruent triangles by their corresponding parts,
// the three rules that specify a unique triangle (SAS, ASA, SSS) built step
// by step on a figure, the two combinations that do not (AAA, SSA) and a
// summary; problems that ask which congruent parts make two triangles
// congruent, with a worked explanation that builds the answer pair by pair.
#include "lessons/common/prelude.h"
#include "lessons/unit3/congruence_problem.h"

namespace les::congruence_of_triangles {
namespace {

// A position in the current figure's scale units, passed straight to the canvas calls.
struct Point {
    double x, y;
};
// Text printed in a figure by LabelAt, in the same units as the points.
struct Label {
    const char* text;
    Point at;  // top-left of the text
};

// The concept screens' figures: box 1 at row 18, column 7, 26 by 6, in
// one of these scales (y up).
struct Scale {
    // Handed to SetScale in this order; top is greater than bottom in every scale below, so y
    // grows upward on the screen.
    double left, top, right, bottom;
};
// The y range -1.792 to 5.792 holds both triangles, whose bases lie at y 0 and apexes at y 4, and
// the B and E labels at y 5.1.
constexpr Scale kScreen1Scale{-10, 5.792, 10, -1.792};
// Screen 1's scale moved up 0.3 (screens 3 to 5).
constexpr Scale kRuleScale{-10, 6.092, 10, -1.492};
constexpr Scale kAaaScale{-11, 6.092, 9, -1.492};
// Fits the SSA figure: x from -5.2 to 2.65 and the apex at y 3, with room for labels.
constexpr Scale kSsaScale{-7.2, 3.6552, 4.8, -0.8952};

// Screen 1: ABC and DEF.
constexpr Point kScreen1Abc[] = {{-8, 0}, {-4, 4}, {-2, 0}};
// DEF is ABC moved 10 units right (-8 + 10 = 2, -4 + 10 = 6, -2 + 10 = 8), so the two outlines are
// congruent by construction.
constexpr Point kScreen1Def[] = {{2, 0}, {6, 4}, {8, 0}};
// Each label sits a little outside its vertex; B and E are raised to y 5.1 above apexes at y 4.
constexpr Label kScreen1Labels[] = {{"A", {-9, 0.5}}, {"B", {-4.1, 5.1}}, {"C", {-1.5, 0.5}},
                                    {"D", {1, 0.5}},  {"E", {5.9, 5.1}},  {"F", {8.5, 0.5}}};

// Screen 6: four triangles with the same angles, 1, 4/3, 5/3 and 2 times the
// first; left base corner, apex, right base corner.
constexpr Point kAaaTriangles[4][3] = {{{-3.2, 0}, {0, 2.4}, {1.8, 0}},
                                       {{-4.27, -0.3}, {0, 2.9}, {2.4, -0.3}},
                                       {{-5.33, -0.6}, {0, 3.4}, {3, -0.6}},
                                       {{-6.4, -0.9}, {0, 3.9}, {3.6, -0.9}}};

// The problem's figure: DEF is ABC moved 9 units right. Labels in the order
// they are printed.
constexpr Point kProblemAbc[] = {{-7, -3}, {-6, 2}, {-2, -3}};
// A/D are the left base corners, B/E the apexes and C/F the right base corners, matching the
// vertex pairs AnglePair names.
constexpr Point kProblemDef[] = {{2, -3}, {3, 2}, {7, -3}};
// Each lowercase letter sits by the side opposite its vertex, as SidePair assumes. For example, a
// at (-3.7, 0) is beside BC, b at y -3.2 is under base AC, and c at x -7.1 is beside AB.
constexpr Label kProblemLabels[] = {{"A", {-7.8, -2.7}}, {"C", {-1.7, -2.7}}, {"B", {-6.2, 2.8}},
                                    {"D", {1.2, -2.7}},  {"F", {7.3, -2.7}},  {"E", {2.8, 2.8}},
                                    {"a", {-3.7, 0}},    {"d", {5.3, 0}},     {"c", {-7.1, 0}},
                                    {"f", {1.9, 0}},     {"b", {-5, -3.2}},   {"e", {4, -3.2}}};

// Every figure in this lesson, both concept and problem, is drawn in graph box 1.
plat::PictureBox& Box() {
    return GraphBox(1);
}

// Box 1 placed for a concept figure, in a scale, cleared, with a solid pen
// of the given width.
plat::Canvas& PrepareFigure(const Scale& s, int drawWidth) {
    picGraph2DPrepare(1, 18, 7, 26, 6);
    plat::Canvas& c = Box().C();
    // The caller's scale is set before the clear. Width and style are then set on every
    // preparation, because the screens change both on this shared canvas.
    c.SetScale(s.left, s.top, s.right, s.bottom);
    c.Cls();
    Box().Refresh();
    c.SetDrawWidth(drawWidth);
    c.SetDrawStyle(plat::DrawStyle::Solid);
    return c;
}

// Called after drawing, so the finished figure becomes visible at once.
void Show() {
    plat::SetVisible(&Box(), true);
}

// A closed outline from the first corner through the others and back.
void Outline(plat::Canvas& c, const Point (&p)[3]) {
    // LineTo continues from where the previous line ended. After the first segment reaches p[1],
    // the two LineTo calls close the outline back at p[0].
    c.Line(p[0].x, p[0].y, p[1].x, p[1].y);
    c.LineTo(p[2].x, p[2].y);
    c.LineTo(p[0].x, p[0].y);
}

void SetLabelFont(plat::Canvas& c, int size) {
    c.SetFontSize(size);
    c.SetFontName("MS Sans Serif");
}

void PrintLabel(plat::Canvas& c, const Label& l) {
    LabelAt(c, l.text, l.at.x, l.at.y);
}

// A small hollow circle, the degree mark after an angle's measure, drawn
// with a one-pixel pen.
void DegreeMark(plat::Canvas& c, double x, double y) {
    c.SetFillStyle(plat::FillStyle::Transparent);
    // The pen stays one pixel wide afterwards. This is why Screens 3 and 7 set width 2 again after
    // their degree marks.
    c.SetDrawWidth(1);
    c.Circle(x, y, 0.1);
}

// Lines printed one under the other from (row, column 1).
void PrintLines(double row, std::initializer_list<std::string> lines) {
    // Each isPrint moves to the next row, so an empty string in the list leaves a blank row.
    Locate(row, 1);
    for (const std::string& line : lines) isPrint(line);
}

void Heading(const std::string& line1, const std::string& line2) {
    // The heading is yellow, and the colour goes back to white so later text prints in white.
    SetColor(kYellow);
    isPrint(line1);
    isPrint(line2);
    SetColor(kWhite);
}

// The lead-in and announcement lines shared by GivenParts, Screen5 and Screen7.
const std::string kSupposeLine1 = "Suppose that the following facts about";
const std::string kSupposeLine2 = "a triangle are known:";
const std::string kShownLine1 = "These parts are shown in the figure";
const std::string kShownLine2 = "below.";

// The frame runs the screens in the order Declare lists them. Problem and Explanation each rebuild
// the same problem through MakeProblem.
class CongruenceOfTriangles : public Lesson<CongruenceOfTriangles> {
  public:
    static Declaration Declare() {
        return {.title = "Congruence of Triangles",
                .screens = {&CongruenceOfTriangles::Screen1, &CongruenceOfTriangles::Screen2,
                            &CongruenceOfTriangles::Screen3, &CongruenceOfTriangles::Screen4,
                            &CongruenceOfTriangles::Screen5, &CongruenceOfTriangles::Screen6,
                            &CongruenceOfTriangles::Screen7, &CongruenceOfTriangles::Screen8,
                            &CongruenceOfTriangles::Screen9}};
    }

  protected:
    // correctChoice is 1 because MakeCongruenceProblem always stores the right text in choices[1].
    Question Problem() override {
        MakeProblem();
        CongruenceFigure();
        return {.row = 8.2,
                .choiceMode = 1,
                .choices = problem_.choices,
                .correctChoice = 1,
                .layout = {.arrangement = 1,
                           .row = 8.2,
                           .col1 = 5.3,
                           .width = 30,
                           .height = 40,
                           .gap = 15,
                           .yOffset = -7}};
    }

    // MakeProblem runs again here so the explanation redraws from the same draws as the problem it
    // explains.
    void Explanation() override {
        MakeProblem();
        CongruenceFigure();
        Pause();
        Locate(7.5, 1);
        WordWrap38("To find the parts, use the congruence theorem of \\y" +
                   RuleName(problem_.correctKind) + "\\z.");
        // Step k prints the rule's kth part on row 9 + k and reprints row 14 with the first k
        // pairs of the right answer. After step 3 the row holds the whole answer.
        for (int k = 1; k <= 3; ++k) {
            Pause();
            PlaceCursor(9 + k, 1);
            isPrint(PartsLine(problem_.correctKind, k));
            Locate(14, 1);
            isPrints(AnswerSoFar(problem_, k));
        }
        Pause();
        // Frames the finished answer on row 14 in yellow.
        isDrawBox(13.8f, 0.5f, 14.3f, 24, kYellow, 2);
        Pause();
    }

  private:
    // Overwritten by MakeProblem at the start of both Problem and Explanation.
    CongruenceProblem problem_;

    // The problem of the seed: the same draws in the problem, its review and
    // its explanation.
    void MakeProblem() { problem_ = MakeCongruenceProblem(plat::RandomNext, ShuffleOrder); }

    // Static because it draws only constant data. Box 1 is placed larger here than on the concept
    // screens, and the scale from -4.047 to 4.047 takes in both triangles (y -3 to 2) and their
    // labels.
    static void CongruenceFigure() {
        picGraph2DPrepare(1, 17, 4, 31, 7.5);
        plat::Canvas& c = Box().C();
        c.SetScale(-10, 4.047, 10, -4.047);
        c.SetDrawWidth(2);
        Outline(c, kProblemAbc);
        Outline(c, kProblemDef);
        SetLabelFont(c, 10);
        for (const Label& l : kProblemLabels) PrintLabel(c, l);
        Show();
        Locate(4, 1);
        WordWrap38(
            "The congruency of which parts in the triangles shown below will make the "
            "triangles congruent?");
    }

    // --- concept screens

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Two triangles are \\ccongruent\\z only if all of their corresponding parts are "
            "congruent.");
        Pause();

        PrintLines(7, {"So, in the figure below, " + kTriangle + "ABC " + kCongruent + " " +
                           kTriangle + "DEF",
                       "only if all of the following are true:"});
        PlaceCursor(11, 8);
        std::string angles;
        // Each two-letter string pairs a vertex of ABC with its match in DEF.
        for (const char* pair : {"AD", "BE", "CF"})
            angles += kAngle + pair[0] + " " + kCongruent + " " + kAngle + pair[1] + ", ";
        isPrint(angles);
        PlaceCursor(13, 8);
        const char* const sides[3][2] = {{"AB", "DE"}, {"BC", "EF"}, {"AC", "DF"}};
        // The separator is printed only after the first two side pairs.
        for (int i = 0; i < 3; ++i) {
            isPrintSegmentName(sides[i][0], kWhite);
            isPrints(" " + kCongruent + " ");
            isPrintSegmentName(sides[i][1], kWhite);
            if (i < 2) isPrints(", ");
        }

        // The figure is drawn after the text, with a two-pixel pen.
        plat::Canvas& c = PrepareFigure(kScreen1Scale, 2);
        Outline(c, kScreen1Abc);
        Outline(c, kScreen1Def);
        SetLabelFont(c, 8);
        for (const Label& l : kScreen1Labels) PrintLabel(c, l);
        Show();
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "A unique triangle can be specified without giving every one of its angles and "
            "sides.  Certain sides and angles allow only one triangle with those parts.");
        Pause();
        // isSkipLines leaves a gap between paragraphs.
        isSkipLines();
        WordWrap38(
            "Any two triangles with those parts are really the ~same~ triangle: they are "
            "congruent.");
        Pause();
        isSkipLines();
        WordWrap38(
            "The following screens show \\cwhich angles and sides specify unique "
            "triangles\\z.");
        Pause();
    }

    // The given parts of screens 3 and 4: the heading, the lead-in and the
    // facts, which slide up over the lead-in at `speed`, then the figure
    // announced below them.
    static void GivenParts(const std::string& heading1, const std::string& heading2,
                           std::initializer_list<std::string> facts, double speed) {
        PlaceCursor(3, 1);
        Heading(heading1, heading2);
        Pause();
        PrintLines(6, {kSupposeLine1, kSupposeLine2});
        Pause();
        PrintLines(9, facts);
        Pause();
        // Rows 9 to 13 move up 3, to rows 6 to 10, which covers the two lead-in lines on rows 6
        // and 7. Row 12 is then free for the announcement.
        MoveRowsUp(9, 5, 3, speed);
        PrintLines(12, {kShownLine1, kShownLine2});
        Pause();
    }

    void Screen3() {
        GivenParts("1) Side-Angle-Side (SAS):  Two sides and",
                   "   the angle between them are specified.",
                   {"  Side 1's length:      4 units", "  Side 2's length:      6 units", "",
                    "  The measure of the", "  angle between them:  30" + kDegree},
                   75);

        plat::Canvas& c = PrepareFigure(kRuleScale, 2);
        c.Line(-6, 0, 6, 0);
        // The two given sides meet at (-6, 0), with the 30-degree angle between them.
        c.Line(-6, 0, 0.93, 4.98);
        SetLabelFont(c, 10);
        LabelAt(c, "6", 0, -0.5);
        LabelAt(c, "4", -2.6, 4);
        LabelAt(c, "30", -4.5, 1);
        DegreeMark(c, -3.6, 1);
        c.SetDrawWidth(2);
        Show();
        Pause();

        // The empty row 14 slides up 2, which wipes rows 12 and 13 before the next two lines.
        MoveRowsUp(14, 1, 2, 75);
        PrintLines(12, {"The only way to complete the triangle", "is to connect the endpoints."});
        Pause();
        c.SetForeColor(kRed);
        // The red third side joins the free ends (6, 0) and (0.93, 4.98).
        c.Line(6, 0, 0.93, 4.98);
        c.SetForeColor(kBlack);
        Pause();
        // Row 14 slides up 8, which clears rows 6 to 13 for the conclusion.
        MoveRowsUp(14, 1, 8, 75);
        PrintLines(6, {"So SAS specifies a unique triangle."});
        Pause();
        PlaceCursor(8, 1);
        WordWrap38(
            "If two sides of one triangle are congruent to two sides of another triangle, and "
            "the angles between those sides are congruent, then the triangles are congruent.");
        Pause();
    }

    void Screen4() {
        GivenParts("2) Angle-Side-Angle (ASA):  Two angles",
                   "   and the side between them are known.",
                   {"  The measure of " + kAngle + "1:  30" + kDegree,
                    "  The measure of " + kAngle + "2:  50" + kDegree, "", "  The length of the",
                    "  side between them:   8 units"},
                   50);

        plat::Canvas& c = PrepareFigure(kRuleScale, 2);
        c.Line(-5, 0, 5, 0);
        // The sides not given, dotted along the given angles (30 degrees at
        // the left end, 50 at the right; the second leaves the box at the top).
        c.SetDrawWidth(1);
        c.SetDrawStyle(plat::DrawStyle::Dot);
        // The slopes match the given angles: 5.774 / 10 is tan 30 degrees, and 11.92 / 10 is tan
        // 50 degrees.
        c.Line(-5, 0, 5, 5.774);
        c.Line(5, 0, -5, 11.92);
        c.SetDrawStyle(plat::DrawStyle::Solid);
        SetLabelFont(c, 10);
        LabelAt(c, "8", -0.3, -0.3);
        LabelAt(c, "30", -3.3, 0.9);
        DegreeMark(c, -2.3, 1);
        LabelAt(c, "50", 2.8, 0.9);
        DegreeMark(c, 3.8, 1);
        Show();
        Pause();

        const std::string steps[3][2] = {
            {"The sides whose lengths are not given", "are shown as dotted lines."},
            {"The dotted lines intersect at a single", "point."},
            {"This point must be the third vertex of", "the triangle."}};
        // Each step wipes rows 12 and 13 and writes the next pair of lines in their place.
        for (const auto& lines : steps) {
            MoveRowsUp(14, 1, 2, 50);
            PrintLines(12, {lines[0], lines[1]});
            Pause();
        }
        MoveRowsUp(14, 1, 8, 50);
        PrintLines(6,
                   {"Now that the third vertex is known, the", "lengths of the other two sides are",
                    "known too, and the dotted lines can be", "filled in."});
        Pause();
        // The third vertex where the dotted lines meet.
        c.SetForeColor(kRed);
        c.SetDrawWidth(2);
        c.SetDrawStyle(plat::DrawStyle::Solid);
        // (1.732, 3.887) lies on both dotted lines: 3.887 / 6.732 ≈ tan 30 degrees and 3.887 /
        // 3.268 ≈ tan 50 degrees.
        c.Line(-5, 0, 1.732, 3.887);
        c.Line(5, 0, 1.732, 3.887);
        c.SetForeColor(kBlack);
        Pause();
        PrintLines(11, {"So two angles and the side between them", "are enough to specify a unique",
                        "triangle."});
        Pause();
    }

    void Screen5() {
        PlaceCursor(3, 1);
        Heading("3) Side-Side-Side (SSS):  All three", "   sides are known.");
        Pause();
        PrintLines(6, {kSupposeLine1, kSupposeLine2});
        Pause();
        PrintLines(9, {"  Side 1's length:      5 units", "  Side 2's length:      6 units",
                       "  Side 3's length:      4 units"});
        Pause();
        PrintLines(13, {kShownLine1, kShownLine2});
        Pause();

        // The three sides laid out apart: side 2 the base, sides 1 and 3 at
        // its ends.
        plat::Canvas& c = PrepareFigure(kRuleScale, 1);
        c.Line(-3, 0, 3, 0);
        // The side lengths are true in x units: from (-3, 0) to (-5, 4.58) is about 5, and from
        // (3, 0) to (5, 3.46) is about 4.
        c.Line(-3, 0, -5, 4.58);
        c.Line(3, 0, 5, 3.46);
        SetLabelFont(c, 10);
        LabelAt(c, "6", -0.3, -0.3);
        LabelAt(c, "5", -4.9, 3);
        LabelAt(c, "4", 4.4, 2.5);
        Show();
        Pause();

        // Row 15 slides up 9, which clears rows 6 to 14 for the five lines about rotating side 1.
        MoveRowsUp(15, 1, 9, 50);
        PrintLines(
            6, {"One end of side 1 must stay attached", "to side 2, while its other end is free",
                "to rotate.  The dotted line below", "shows every position that this free",
                "end can take."});
        Pause();
        // The circles' radii are in x units, a little longer on the screen
        // than y units: each runs close to the free end as drawn.
        c.SetDrawStyle(plat::DrawStyle::Dot);
        c.SetFillStyle(plat::FillStyle::Transparent);
        c.Circle(-3, 0, 4.8);
        Pause();
        // Clears rows 6 to 10 before the text about side 3.
        MoveRowsUp(11, 1, 5, 50);
        PrintLines(6, {"Now let's rotate side 3 in the same", "way, keeping one end attached to",
                       "side 2."});
        Pause();
        c.Circle(3, 0, 3.8);
        Pause();
        // Clears rows 6 to 8 before the conclusion.
        MoveRowsUp(9, 1, 3, 50);
        PrintLines(6,
                   {"The dotted lines meet at only one point", "above side 2, so the free ends of",
                    "sides 1 and 3 must meet there.", "", "So there is only one possible triangle",
                    "when the lengths of the three sides are", "known."});
        Pause();
        c.SetDrawWidth(2);
        c.SetForeColor(kRed);
        // (0.75, 3.307) is 5 from (-3, 0) (√(14.06 + 10.94) = 5) and 4 from (3, 0) (√(5.06 +
        // 10.94) = 4), so it lies on both circles.
        c.Line(-3, 0, 0.75, 3.307);
        c.LineTo(3, 0);
        c.SetForeColor(kBlack);
        Pause();

        // The finished triangle without its construction.
        c.Cls();
        Box().Refresh();
        // The dotted style is still set from the circles, so it goes back to solid before the
        // redraw.
        c.SetDrawStyle(plat::DrawStyle::Solid);
        c.SetForeColor(kBlack);
        c.SetDrawWidth(2);
        c.Line(-3, 0, 3, 0);
        c.SetForeColor(kRed);
        c.Line(-3, 0, 0.75, 3.307);
        c.LineTo(3, 0);
        c.SetForeColor(kBlack);
        SetLabelFont(c, 10);
        LabelAt(c, "5", -2, 2.2);
        LabelAt(c, "6", -0.3, -0.3);
        LabelAt(c, "4", 2, 2.2);
        Pause();
        MoveRowsUp(13, 1, 7, 50);
        PrintLines(6, {"So if the three sides of one triangle", "are equal in length to the three",
                       "sides of another triangle, the", "triangles are congruent."});
        Pause();
    }

    void Screen6() {
        Locate(3, 1);
        Heading("4) Angle-Angle-Angle (AAA) does NOT", "   specify a unique triangle.");
        isSkipLines();
        isPrint("Many triangles can be drawn whose");
        isPrint("corresponding angles are equal.");
        Pause();
        PrintLines(
            9, {"This can be shown simply by drawing", "many triangles with congruent angles."});
        Pause();

        plat::Canvas& c = PrepareFigure(kAaaScale, 2);
        Outline(c, kAaaTriangles[0]);
        Show();
        Pause();
        // Each triangle after the first is the first scaled by 4/3, 5/3 and 2, with its base 0.3
        // lower per step. Heights run 2.4, 3.2, 4.0 and 4.8, widths 5, 6.67, 8.33 and 10.
        for (int t = 1; t <= 3; ++t) {
            Outline(c, kAaaTriangles[t]);
            Pause();
        }
        // Clears rows 6 to 10 before the conclusion.
        MoveRowsUp(11, 1, 5, 50);
        PrintLines(6, {"There is no limit to how many such", "triangles can be drawn.  So even",
                       "when all of their corresponding angles", "are congruent, two triangles are",
                       "not necessarily congruent."});
        Pause();
    }

    void Screen7() {
        Locate(3, 1);
        Heading("5) Side-Side-Angle (SSA) does NOT", "   specify a unique triangle.");
        isSkipLines();
        isPrint("SSA means two sides and an angle that");
        isPrint("is NOT between them.  This is different");
        isPrint("from SAS.");
        Pause();
        PrintLines(10, {kSupposeLine1, kSupposeLine2});
        Pause();
        // The two lead-in rows 10 and 11 move up 4, to rows 6 and 7, making room for the facts
        // from row 9.
        MoveRowsUp(10, 2, 4, 50);
        PrintLines(9, {"  Side 1's length:          4 units", "  Side 2's length:          6 units",
                       "", "  The measure of an", "  angle NOT between them:  30" + kDegree});
        Pause();
        // Rows 9 to 13 move up 3, so the facts cover the lead-in, as in GivenParts.
        MoveRowsUp(9, 5, 3, 50);
        PrintLines(12, {kShownLine1, kShownLine2});
        Pause();

        // The 30-degree angle at (-5.2, 0); the side of length 4 from the
        // apex down to the base line.
        plat::Canvas& c = PrepareFigure(kSsaScale, 2);
        // (-5.2, 0) to (0, 3) is about 6 long, and its slope 3 / 5.2 ≈ tan 30 degrees. (0, 3) to
        // (2.65, 0) is about 4 long.
        c.Line(-5.2, 0, 0, 3);
        c.Line(0, 3, 2.65, 0);
        c.SetDrawWidth(1);
        c.SetDrawStyle(plat::DrawStyle::Dot);
        c.Line(-5.2, 0, 2.65, 0);
        c.SetDrawStyle(plat::DrawStyle::Solid);
        SetLabelFont(c, 10);
        LabelAt(c, "30", -4.2, 0.5);
        LabelAt(c, "6", -3.2, 1.9);
        LabelAt(c, "4", 1.4, 1.9);
        DegreeMark(c, -3.6, 0.5);
        c.SetDrawWidth(2);
        Show();
        Pause();

        MoveRowsUp(14, 1, 2, 50);
        PrintLines(12, {"The third side is dotted because its", "length is not given."});
        Pause();
        MoveRowsUp(14, 1, 2, 50);
        PrintLines(12, {"Can any other triangle be constructed", "from the given facts?"});
        Pause();
        MoveRowsUp(12, 2, 6, 50);
        PrintLines(9, {"Yes!"});
        Pause();

        // The side of length 4 swung to the other side of the apex.
        c.SetDrawWidth(2);
        c.SetDrawStyle(plat::DrawStyle::Solid);
        c.SetForeColor(kRed);
        // Mirroring (2.65, 0) about the apex's x gives (-2.65, 0), which is also 4 from (0, 3) and
        // lies on the same base line.
        c.Line(-2.65, 0, 0, 3);
        LabelAt(c, "4", -0.9, 1.9);
        Locate(11, 1);
        c.SetForeColor(kBlack);
        isPrint("The red line shows another way in which");
        isPrint("the side of length 4 could be");
        isPrint("positioned.");
        Pause();
        MoveRowsUp(11, 3, 2, 50);
        PrintLines(13, {"So two different triangles are possible", "from the given facts."});
        Pause();
        MoveRowsUp(13, 2, 7, 50);
        PrintLines(9, {"Specifying SSA does not determine a", "unique triangle."});
        Pause();
    }

    // Each summary group starts on its own row, with blank rows between the groups.
    void Screen8() {
        Locate(3, 1);
        WordWrap38(
            "To summarize, two triangles are congruent if any of the following corresponding "
            "parts are congruent:");
        Pause();
        PrintLines(7, {"1) SAS:  Two sides and the angle", "         between them"});
        Pause();
        PrintLines(10, {"2) ASA:  Two angles and the side", "         between them"});
        Pause();
        PrintLines(13, {"3) SSS:  Three sides"});
        Pause();
        PrintLines(15, {"But the triangles are NOT necessarily",
                        "congruent if these parts are congruent:"});
        Pause();
        PrintLines(18, {"1) AAA:  Three angles"});
        Pause();
        PrintLines(20, {"2) SSA:  Two sides and an angle", "         that is NOT between them"});
        Pause();
    }

    // After its pause the frame goes on to the examples.
    void Screen9() {
        Locate(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }
};

// Registration runs when this constant is initialized at program start. The constant itself is not
// read in this file.
const bool registered = RegisterLesson<CongruenceOfTriangles>();

}  // namespace
}  // namespace les::congruence_of_triangles
