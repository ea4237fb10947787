// Terms Used with Triangles: the tick marks and arcs that figures carry, the
// triangle and its symbol, triangles classified by angles and by sides, the
// exterior angle; problems that ask what kind of triangle a figure shows,
// with a worked explanation by angles, by sides and the two together.
#include "lessons/common/prelude.h"
#include "lessons/unit3/terms_used_with_triangles_problem.h"
#include "lessons/unit3/triangle_figures.h"

namespace les::terms_used_with_triangles {
namespace {

using unit3::DrawPolyline;
using unit3::DrawPolylines;
using unit3::DrawTriangle;
using unit3::kTurn;
using unit3::Pt;
using unit3::UseLabelFont;

plat::PictureBox& Figure() {
    return GraphBox(1);
}

// Rows a to b empty: the empty row below them slides up over them.
void WipeRows(int a, int b, double speed) {
    MoveRowsUp(b + 1, 1, b - a + 1, speed);
}

// Figure box 1 as screens 1 and 2 place and scale it.
plat::Canvas& TickMarkBox() {
    picGraph2DPrepare(1, 16, 4, 31, 8);
    plat::Canvas& c = Figure().C();
    c.SetScale(-10, 4.047, 10, -4.047);
    return c;
}

// Labels in box 1 at 8 points, then the box shown.
void ShowWithLabels(plat::Canvas& c, std::initializer_list<std::pair<const char*, Pt>> labels) {
    UseLabelFont(c, 8);
    for (const auto& [text, at] : labels) LabelAt(c, text, at.x, at.y);
    plat::SetVisible(&Figure(), true);
}

// Screens 5 to 7: box 1 below the text, with its first figure.
plat::Canvas& ExampleBox(double top, double bottom) {
    picGraph2DPrepare(1, 15, 8, 23, 9);
    plat::Canvas& c = Figure().C();
    c.SetScale(-10, top, 10, bottom);
    c.Cls();
    Figure().Refresh();
    c.SetDrawWidth(2);
    return c;
}

// The box cleared for the next example, in its place and scale.
plat::Canvas& NextExampleBox() {
    plat::Canvas& c = Figure().C();
    c.Cls();
    Figure().Refresh();
    c.SetDrawWidth(2);
    return c;
}

void Heading(const std::string& text) {
    picCommentBoxWithNiceHeadingPrepare(1, kLightCyan, text, 3, -1, "Arial", 0, 0, 16, kBlue,
                                        kWhite, 0, 6, 6, 3);
    picCommentBoxWithNiceHeadingShow(1);
}

// One kind of triangle as screens 5 and 6 teach it: its definition, the line
// that introduces its example, the example, and the block that sums it up
// beside the same figure in a summary box.
struct KindOfTriangle {
    std::string definition;
    std::string exampleLine;
    std::vector<unit3::Polyline> figure;  // in the example box's scale
    std::string summary[3];
    std::vector<unit3::Polyline> summaryFigure;  // in the summary box's scale
};

// Where screens 5 and 6 put their parts.
struct ClassifyingScreen {
    int definitionRow;  // the example line stands three rows lower
    double exampleTop, exampleBottom;
    int wipeSpeeds[2];  // after the first and the second example
    int lastWipeSpeed;  // of the definitions and the introduction
};

// The three kinds one by one: each definition, its example line and its
// figure; a wipe clears them for the next, and the box is hidden after it.
void DefineOneByOne(const ClassifyingScreen& s, const KindOfTriangle (&kinds)[3]) {
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            WipeRows(s.definitionRow - 1, s.definitionRow + 3, s.wipeSpeeds[k - 1]);
            plat::SetVisible(&Figure(), false);
        }
        Locate(s.definitionRow, 1);
        WordWrapIndent(kinds[k].definition, 4);
        Pause();
        Locate(s.definitionRow + 3, 1);
        isPrint(kinds[k].exampleLine);
        Pause();
        plat::Canvas& c = k == 0 ? ExampleBox(s.exampleTop, s.exampleBottom) : NextExampleBox();
        for (const unit3::Polyline& line : kinds[k].figure) DrawPolyline(c, line);
        plat::SetVisible(&Figure(), true);
        Pause();
    }
    plat::SetVisible(&Figure(), false);
    WipeRows(5, s.definitionRow + 3, s.lastWipeSpeed);
}

// The summary: three blocks of three lines from rows 9, 14 and 19, each
// with its triangle in the summary box to its right. Clicking a box only
// records the click.
void SumUp(const KindOfTriangle (&kinds)[3], bool clearBoxes, bool tallFirstBox) {
    for (int k = 0; k < 3; ++k) {
        const int box = k + 1, row = 9 + 5 * k;
        Locate(row, 1);
        SetColor(kCyan);
        isPrint(kinds[k].summary[0]);
        SetColor(kWhite);
        isPrint(kinds[k].summary[1]);
        isPrint(kinds[k].summary[2]);
        picTrigFunctionsPrepare(box, row + 0.5, 26, 9, 3.5);
        plat::PictureBox& summaryBox = ChoiceBox(box);
        plat::Canvas& c = summaryBox.C();
        if (clearBoxes) {
            c.Cls();
            summaryBox.Refresh();
        }
        // The first box of screen 5 shows before it is scaled, and its scale
        // ends higher, so its triangle stands taller than the others.
        const bool tall = tallFirstBox && k == 0;
        if (tall) plat::SetVisible(&summaryBox, true);
        c.SetScale(-10, 10.496, 10, tall ? -1 : -2.496);
        c.SetDrawWidth(2);
        for (const unit3::Polyline& line : kinds[k].summaryFigure) DrawPolyline(c, line);
        plat::SetVisible(&summaryBox, true);
        Pause();
    }
}

// The figures of screens 6 and 7, with the tick marks on equal sides: the
// equilateral and the isosceles triangle are those of the problems.
const std::vector<unit3::Polyline> kEquilateral = TriangleFigure(1, 1);
const std::vector<unit3::Polyline> kIsosceles = TriangleFigure(2, 1);
const std::vector<unit3::Polyline> kScalene = {{{-3, 0}, {2, 6.928}, {4, 0}, {-3, 0}}};

// --- the problem

class TermsUsedWithTriangles : public Lesson<TermsUsedWithTriangles> {
  public:
    static Declaration Declare() {
        return {.title = "Terms Used with Triangles",
                .screens = {&TermsUsedWithTriangles::Screen1, &TermsUsedWithTriangles::Screen2,
                            &TermsUsedWithTriangles::Screen3, &TermsUsedWithTriangles::Screen4,
                            &TermsUsedWithTriangles::Screen5, &TermsUsedWithTriangles::Screen6,
                            &TermsUsedWithTriangles::Screen7, &TermsUsedWithTriangles::Screen8}};
    }

  protected:
    // The answer labels, rebuilt at every run.
    void EntryBeforeSeed() override { labels_ = MakeTriangleLabels(); }
    Question Problem() override {
        MakeProblem();
        DrawTriangleFigure();
        return {.row = 4,
                .choiceMode = 2,
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 8,
                           .col1 = 1,
                           .col2 = 21,
                           .width = 19,
                           .height = 40,
                           .gap = 15,
                           .fontName = "TNR",
                           .fontSize = 18,
                           .yOffset = -5}};
    }

    void Explanation() override {
        MakeProblem();
        DrawTriangleFigure();
        Pause();

        const int kind = problem_.triangleKind;
        PlaceCursor(7, 1);
        isPrints("1) ");
        switch (AngleKindOf(kind)) {
            case AngleKind::kRight:
                isPrint("One of the angles is 90" + kDegree + ", so we");
                isPrint("   have a right triangle.");
                break;
            case AngleKind::kObtuse:
                isPrint("One of the angles is greater than");
                isPrint("   90" + kDegree + ", so the triangle is obtuse.");
                break;
            case AngleKind::kAcute:
                isPrint("All three angles are less than");
                isPrint("   90" + kDegree + ", so the triangle is acute.");
                break;
        }
        Pause();

        // The long lines are cut at column 40 and go on in the next row.
        PlaceCursor(10, 1);
        switch (SideKindOf(kind)) {
            case SideKind::kEquilateral:
                isPrint("2) All the sides are equal, so the");
                isPrint("   triangle is an equilateral triangle.");
                break;
            case SideKind::kIsosceles:
                isPrint("2) Two sides are equal, so the triangle    is an isosceles triangle.");
                break;
            case SideKind::kScalene:
                isPrint("2) No sides are equal, so the triangle     is a scalene triangle.");
                break;
        }
        Pause();

        PlaceCursor(13, 1);
        isPrints("So the figure is a");
        if (kind < 7) isPrints("n");
        const std::string& label = problem_.choices[size_t(problem_.correctChoice)];
        if (kind == 1) {
            // "acute and equilateral" does not fit after the first words.
            isPrint(" " + label.substr(0, 9));
            isPrints(label.substr(label.size() - 11) + " ");
        } else {
            isPrints(" " + label);
            // "...an obtuse and isosceles" fills the row: the next text moves
            // on by itself.
            if (kind != 5) isPrint("");
        }
        isPrint("triangle.");
        Pause();
    }

  private:
    TriangleLabels labels_{};
    TriangleProblem problem_;

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "In this lesson and in lessons to come, we will sometimes see figures "
            "that have special markings, like in the illustration below.");
        plat::Canvas& c = TickMarkBox();
        c.SetDrawWidth(2);
        DrawTriangle(c, {-7, -3}, {-5, 3}, {-2, -3});
        DrawTriangle(c, {2, -3}, {3, 2}, {7, -3});
        c.SetDrawWidth(1);
        DrawPolylines(c, {{{-4.5, -2.6}, {-4.5, -3.4}}, {{4.5, -2.6}, {4.5, -3.4}}});
        ShowWithLabels(c, {{"A", {-7.8, -2.7}},
                           {"B", {-1.7, -2.7}},
                           {"C", {-5.2, 4}},
                           {"D", {1.2, -2.7}},
                           {"E", {7.3, -2.7}},
                           {"F", {2.8, 3}}});
        Pause();

        PlaceCursor(8, 1);
        isPrints("You will notice ");
        isColorPrints("tick marks", kCyan);
        isPrint(" drawn");
        isPrint("through sides AB and DE.  These marks");
        isPrint("indicate that the sides have equal");
        isPrint("length.  That is: AB = DE.");
        Pause();

        WipeRows(3, 11, 50);
        PlaceCursor(3, 1);
        for (const char* line :
             {"The illustration below shows how we", "use tick marks to indicate additional",
              "sides that are equal in length.", "", "The single tick marks indicate that",
              "AB = DE.", "", "The double tick marks indicate that", "AC = DF."})
            isPrint(line);
        c.Cls();
        Figure().Refresh();
        c.SetDrawWidth(2);
        // AC and DF are both 5.385 long, AB and DE both 7; DF stands upright.
        DrawTriangle(c, {-8, -3}, {-6, 2}, {-1, -3});
        DrawTriangle(c, {2, -3}, {2, 2.385}, {9, -3});
        c.SetDrawWidth(1);
        DrawPolylines(c, {{{-4.5, -2.6}, {-4.5, -3.4}},
                          {{5.5, -2.6}, {5.5, -3.4}},
                          {{1.6, -0.3}, {2.4, -0.3}},
                          {{1.6, -0.5}, {2.4, -0.5}},
                          {{-7.2, 0}, {-6.4, -0.4}},
                          {{-7.3, -0.2}, {-6.5, -0.6}}});
        ShowWithLabels(c, {{"A", {-8.8, -2.7}},
                           {"B", {-0.7, -2.7}},
                           {"C", {-6.2, 3}},
                           {"D", {1.2, -2.7}},
                           {"E", {9.3, -2.7}},
                           {"F", {1.2, 3}}});
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "While tick marks are used to show sides that have equal length, "
            "\\carcs\\z are used to show equal angles.");
        Pause();

        plat::Canvas& c = TickMarkBox();
        c.Cls();
        Figure().Refresh();
        c.SetDrawWidth(2);
        DrawTriangle(c, {-8, -3}, {-1, 3}, {0, -3});
        DrawTriangle(c, {3, -3}, {6.5, 0}, {7, -3});
        c.SetDrawWidth(1);
        c.Circle(-8, -3, 1.5, {}, 0, 0.12 * kTurn);
        c.Circle(3, -3, 1.5, {}, 0, 0.12 * kTurn);
        // The outer arc at B ends a little beyond the side BA.
        c.Circle(0, -3, 1.1, {}, 0.27 * kTurn, 0.5 * kTurn);
        c.Circle(0, -3, 1.4, {}, 0.27 * kTurn, 0.505 * kTurn);
        c.Circle(7, -3, 1.1, {}, 0.27 * kTurn, 0.5 * kTurn);
        c.Circle(7, -3, 1.4, {}, 0.27 * kTurn, 0.5 * kTurn);
        ShowWithLabels(c, {{"A", {-8.8, -2.7}},
                           {"B", {0.3, -2.7}},
                           {"C", {-1.2, 4}},
                           {"D", {2.2, -2.7}},
                           {"E", {7.3, -2.7}},
                           {"F", {6.3, 1}}});
        Pause();

        PlaceCursor(7, 1);
        isPrint("The single arcs indicate that");
        isPrint(kAngle + "A = " + kAngle + "D.");
        isPrint("");
        isPrint("The double arcs indicate that");
        isPrint(kAngle + "B = " + kAngle + "E.");
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap38("In the remainder of this lesson we will discuss terms relating to triangles.");
        Pause();
        isSkipLines();
        WordWrap38(
            "But first, here is the definition of a triangle:  A \\ctriangle\\z is a closed "
            "three-sided figure in which each side is a segment.");
        Pause();
        isSkipLines();
        WordWrap38("The symbol for a triangle is ~" + kTriangle +
                   "~.  It is usually followed by three letters representing each of the three "
                   "vertices.");
        Pause();
        isSkipLines();
        WordWrap38("For example, the triangle below is labeled as \\c" + kTriangle + "ABC\\z.");
        // A right triangle on the panel itself, its right angle at B.
        isDrawSegmentCells(19.5, 15, 23.5, 15, kWhite, 0, 0, 3, 0, 0, 0, 0, 0);
        isDrawSegmentCells(23.5, 15, 23.5, 22, kWhite, 0, 0, 3, 0, 0, 0, 0, 0);
        isDrawSegmentCells(23.5, 22, 19.5, 15, kWhite, 0, 0, 3, 0, 0, 0, 0, 0);
        PlaceCursor(19.5, 14);
        isPrints("A");
        PlaceCursor(23.5, 14);
        isPrints("B");
        PlaceCursor(23.5, 23);
        isPrints("C");
        Pause();
    }

    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38("Triangles can be classified according to angles and according to sides.");
        Pause();
        isSkipLines();
        WordWrap38("Let's look at some of the different types of triangles.");
        Pause();
    }

    void Screen5() {
        Heading("CLASSIFYING TRIANGLES BY ANGLES");
        Locate(5, 1);
        WordWrap(
            "When we classify triangles \\cby angles\\z we find three basic types of triangles.");
        Pause();
        const KindOfTriangle kinds[3] = {
            {"1) \\cAcute triangles\\z:  All three angles of an acute triangle are less than 90" +
                 kDegree + ".",
             "Here is an example of an acute triangle:",
             {{{-4, 0}, {-1, 7}, {5, 0}, {-4, 0}}},
             {"ACUTE TRIANGLES", "All three angles are", "less than 90 degrees."},
             {{{-6, 0}, {-2, 8.5}, {6, 0}, {-6, 0}}}},
            {"2) \\cRight triangles\\z:  Right triangles have one angle equal to 90" + kDegree +
                 ".",
             "Here is an example of a right triangle:",
             {{{-4, 0}, {-4, 6}, {6, 0}, {-4, 0}}, {{-4, 0.8}, {-3.2, 0.8}, {-3.2, 0}}},
             {"RIGHT TRIANGLES", "There is one", "90 degree angle."},
             {{{-6, 0}, {-6, 8}, {7, 0}, {-6, 0}}, {{-6, 1.5}, {-4.5, 1.5}, {-4.5, 0}}}},
            {"3) \\cObtuse triangles\\z:  Obtuse triangles have one angle greater than 90" +
                 kDegree + ".",
             "Here is an obtuse triangle:",
             {{{-4, 0}, {-6, 7}, {5, 0}, {-4, 0}}},
             {"OBTUSE TRIANGLES", "One angle is greater", "than 90 degrees."},
             {{{-5, 0}, {-8, 7}, {8, 0}, {-5, 0}}}},
        };
        DefineOneByOne({8, 10.049, -2.049, {75, 50}, 50}, kinds);
        Locate(5, 1);
        WordWrap38(
            "Let's summarize.  If we classify triangles \\cby angles\\z, "
            "there are three basic types of triangles.");
        Pause();
        SumUp(kinds, false, true);
    }

    void Screen6() {
        Heading("CLASSIFYING TRIANGLES BY SIDES");
        Locate(5, 1);
        WordWrap(
            "When we classify triangles \\cby the lengths of sides\\z "
            "there are three basic types of triangles.");
        Pause();
        const KindOfTriangle kinds[3] = {
            {"1) \\cEquilateral triangles\\z:  All three sides are of equal length.",
             "Here is an equilateral triangle:",
             kEquilateral,
             {"EQUILATERAL TRIANGLES", "All three sides are", "equal in length."},
             kEquilateral},
            {"2) \\cIsosceles triangles\\z:  Two of the sides have equal length.",
             "Here is an isosceles triangle.",
             kIsosceles,
             {"ISOSCELES TRIANGLES", "Two of the sides", "have equal length."},
             kIsosceles},
            {"3) \\cScalene triangles\\z:  None of the sides have equal length.",
             "Here is a scalene triangle.",
             kScalene,
             {"SCALENE TRIANGLES", "None of the sides", "have equal length."},
             kScalene},
        };
        DefineOneByOne({9, 9.981, -1.981, {50, 50}, 75}, kinds);
        Locate(5, 1);
        WordWrap38(
            "Let's summarize.  If we classify triangles \\cby sides\\z, "
            "there are three basic types of triangles.");
        Pause();
        SumUp(kinds, true, false);
    }

    void Screen7() {
        Locate(3, 1);
        WordWrap38("Another part of a triangle that is often named is the \\cexterior angle\\z.");
        Pause();
        isSkipLines();
        WordWrap38(
            "An exterior angle is an angle that forms a linear pair with one of the angles of a "
            "triangle.");
        Pause();
        isSkipLines();
        isPrint("To clarify, we draw a triangle:");
        Pause();
        plat::Canvas& c = ExampleBox(9.981, -1.981);
        DrawPolylines(c, kScalene);
        plat::SetVisible(&Figure(), true);
        Pause();
        Locate(12, 1);
        isPrint("Now extend one of the sides:");
        Pause();
        unit3::DrawDottedLine(c, {-3, 0}, {-8, 0});
        Pause();

        // A red label over the extension's far end, its arrow into the angle.
        UseLabelFont(c, 12);
        c.SetForeColor(kRed);
        LabelAt(c, "The", -8, 5);
        LabelAt(c, "exterior", -8, 4);
        LabelAt(c, "angle", -8, 3);
        c.SetDrawWidth(3);
        DrawPolylines(
            c, {{{-3.25, 0.4}, {-4.9, 2.4}}, {{-3.2, 0.4}, {-3.4, 1.2}}, {{-3.2, 0.4}, {-4, 0.6}}});
        Pause();
        c.SetForeColor(kBlack);
    }

    void Screen8() {
        Locate(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }

    void MakeProblem() { problem_ = MakeTriangleProblem(plat::RandomNext, ShuffleOrder, labels_); }

    void DrawTriangleFigure() {
        picGraph2DPrepare(1, 16, 8, 23, 8.5);
        plat::Canvas& c = Figure().C();
        c.SetScale(-10, 9.981, 10, -1.981);
        c.Cls();
        Figure().Refresh();
        c.SetDrawWidth(2);
        for (const unit3::Polyline& line :
             TriangleFigure(problem_.triangleKind, problem_.figureMirror))
            DrawPolyline(c, line);
        plat::SetVisible(&Figure(), true);
        PlaceCursor(4, 1);
        WordWrap38("What kind of triangle is shown in the figure?");
    }
};

const bool registered = RegisterLesson<TermsUsedWithTriangles>();

}  // namespace
}  // namespace les::terms_used_with_triangles
