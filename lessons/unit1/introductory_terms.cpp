// Introductory Terms: eight concept screens on point, line and plane,
// segments, congruence and the notation for them. No examples, practice or
// test: the last screen returns to the menu.
#include "lessons/common/prelude.h"

namespace les::introductory_terms {
namespace {

const std::string kSegAB = kBarA + kBarB;  // segment ab
const std::string kSegCD = kBarC + kBarD;

// The user coordinates handed to SetScale; top is larger than bottom, so y grows upward on the
// figure.
struct Scale {
    double left, top, right, bottom;
};
// x runs from -5 to 5 and y from -4 to 6, so the points drawn at y = 0 sit below the middle of the
// box, leaving room for their labels above.
constexpr Scale kPointScale{-5, 6, 5, -4};        // screens 2 and 4
constexpr Scale kTriangleScale{-10, 10, 10, -2};  // screen 6

// The triangles of screen 6; the copy of abc slides 11 units onto def.
struct Triangle {
    // Vertex coordinates in scale units; by screen 6's labels, index 0 is c, index 1 is a and
    // index 2 is b.
    double x[3];
    double y[3];
};
constexpr Triangle kTriangleAbc{{-8, -6, -3}, {0, 7, 0}};
// The same triangle as abc moved 11 units right: -8, -6, -3 become 3, 5, 8, with the y values
// unchanged.
constexpr Triangle kTriangleDef{{3, 5, 8}, {0, 7, 0}};
// 220 steps of 0.05 make 11 units in all, the distance from abc to def, so the copy ends on def.
constexpr int kSlideSteps = 220;
constexpr double kSlideStep = 0.05;

class IntroductoryTerms : public Lesson<IntroductoryTerms> {
  public:
    static Declaration Declare() {
        return {.title = "Introductory Terms",
                .conceptOnly = true,
                .screens = {&IntroductoryTerms::Screen1, &IntroductoryTerms::Screen2,
                            &IntroductoryTerms::Screen3, &IntroductoryTerms::Screen4,
                            &IntroductoryTerms::Screen5, &IntroductoryTerms::Screen6,
                            &IntroductoryTerms::Screen7, &IntroductoryTerms::Screen8}};
    }

  private:
    // Graph box 1 is the figure box shared by screens 2, 4 and 6; BoxSetup must run before any
    // drawing on it.
    static plat::PictureBox& Box() { return GraphBox(1); }
    static plat::Canvas& Fig() { return Box().C(); }

    // An empty line, then a paragraph.
    static void SkipAndWrap(const std::string& s) {
        isSkipLines();
        WordWrap38(s);
    }

    // A line sweeps up from below the text to row 3, taking the text with
    // it; the figure box is a control of its own and stays.
    static void Wipe() {
        const int r = NextWholeRow();
        WipeAndEraseWithLine("U", r, r - 3, 75);
        Locate(3, 1);
    }

    // With drawWidth empty the canvas keeps the width it already has; screens 4 and 6 pass 2.
    static void BoxSetup(const Scale& s, std::optional<int> drawWidth) {
        picGraph2DPrepare(1, 16, 2, 35, 7);
        plat::Canvas& c = Fig();
        c.SetScale(s.left, s.top, s.right, s.bottom);
        // The solid fill style is what makes DrawPoint's small circles appear as filled dots.
        c.SetFillStyle(plat::FillStyle::Solid);
        // Clears whatever figure an earlier screen left in the box before the new one is drawn.
        c.Cls();
        Box().Refresh();
        c.SetFontSize(10);
        c.SetFontName("MS Sans Serif");
        if (drawWidth) c.SetDrawWidth(*drawWidth);
        plat::SetVisible(&Box(), true);
    }

    // A dot in the fore colour, filled by the box's solid fill style.
    static void DrawPoint(double x, double y) { Fig().Circle(x, y, 0.05); }

    // Text is placed at x, y in the box's scale units and printed in black; the letter labels use
    // size 12, the arrowheads 14.
    static void Label(const std::string& s, double x, double y, double size = 12) {
        ctrlPrint(Box(), s, x, y, kBlack, size);
    }

    // Line draws the first side, and each LineTo continues from the last point, so the third call
    // closes the outline at vertex 0; Slide passes white to erase and black to draw.
    static void Outline(const Triangle& t, std::optional<plat::Color> colr = {}) {
        plat::Canvas& c = Fig();
        c.Line(t.x[0], t.y[0], t.x[1], t.y[1], colr);
        c.LineTo(t.x[2], t.y[2], colr);
        c.LineTo(t.x[0], t.y[0], colr);
    }

    void Screen1() {
        Locate(3, 1);
        WordWrap38("In geometry there are three undefined terms:  point, line, and plane.");
        Pause();
        SkipAndWrap(
            "The \\cPOINT\\z is the most basic concept in geometry.  Because it is the most "
            "basic term, a point cannot be defined mathematically.");
        Pause();
        SkipAndWrap(
            "No \\cDEFINITION\\z is needed as long as we know how to use the term.  A point "
            "is a location in space.  It has no dimension and no size.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38("\\cPoint A\\z is shown in the diagram below.");
        BoxSetup(kPointScale, std::nullopt);  // the point in the box's current width
        // Point A at x = -2.5 and its label 1.5 units above it.
        DrawPoint(-2.5, 0);
        Label("A", -2.6, 1.5);
        Box().Refresh();
        Pause();
        SkipAndWrap(
            "The dot only represents the point, since a dot has size and a point does not.  "
            "Imagine a point as an infinitely small dot.");
        Pause();
        Wipe();
        WordWrap38(
            "With two points we can construct a \\cLINE\\z.  A line is a path between two "
            "points.  It has no width, and it extends indefinitely in two directions.");
        Pause();
        Wipe();
        WordWrap38(
            "In plane geometry the term ~line~ really refers to a ~straight line~.  There is no "
            "mathematical definition of ~line~ or ~straight line~, but ~straight line~ refers "
            "to a perfectly straight path between two points.");
        Pause();
        Wipe();
        WordWrap38("By plotting a second point, we can construct a line.");
        DrawPoint(2.5, 0);
        Label("B", 2.4, 1.5);
        // The two arrowheads just outside the drawn segment mark that the line goes on in both
        // directions.
        Label("<", -3.7, 0.7, 14);
        Label(">", 3.5, 0.7, 14);
        Fig().SetDrawWidth(2);
        // The segment runs from -3.6 to 3.6, passing through A at -2.5 and B at 2.5 and ending at
        // the arrowheads.
        Fig().Line(-3.6, 0, 3.6, 0, kBlack);
        Box().Refresh();
        Pause();
        SkipAndWrap("There is only one line through any two points, so two points define a line.");
        Pause();
        Wipe();
        WordWrap38(
            "Like a point, a line has no thickness or width.  But it does have one dimension:  "
            "an infinite length.");
        Pause();
        Wipe();
        WordWrap38(
            "A third point, plotted above the other two, gives us enough points to determine "
            "a \\cPLANE\\z.");
        // Scale and width 2 stay from the line above.
        Fig().Cls();
        Box().Refresh();
        DrawPoint(-2.5, 0);
        Label("A", -2.3, 1.5);
        DrawPoint(2.5, 0);
        Label("B", 2.7, 1.5);
        DrawPoint(0.5, 2.5);
        Label("C", 0.7, 4);
        plat::Canvas& c = Fig();
        // A parallelogram, each side going 1.5 units right while it goes 8 units up, enclosing A,
        // B and C as the plane.
        c.Line(-4.5, -3, -3, 5, kBlack);
        c.LineTo(4.5, 5, kBlack);
        c.LineTo(3, -3, kBlack);
        c.LineTo(-4.5, -3, kBlack);
        Box().Refresh();
        Pause();
        Wipe();
        WordWrap38(
            "A plane is a flat surface with no boundaries.  Its length and width extend "
            "indefinitely, and it has no thickness, so a plane has only two dimensions.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        // Adds spacing to every later line; nothing in this lesson sets it back.
        gExtraLineSpacing = 2;
        WordWrap38(
            "A section of a line that has endpoints is called a broken line.  If the section "
            "is straight, it is called a \\cSEGMENT\\z.");
        Pause();
        SkipAndWrap("If a segment has endpoints c and d then we label it " + kSegCD +
                    ".  When referring to the length of a segment, "
                    "we just write cd instead of " +
                    kSegCD + ".");
        Pause();
        isSkipLines();
        isPrint("Let's summarize:");
        isSkipLines();
        // The leading spaces indent the summary by hand, since isPrint does no wrapping.
        isPrint("     " + kSegCD + " - stands for a segment with");
        isPrint("          endpoints c and d");
        isSkipLines();
        isPrint("     cd - stands for the length of");
        isPrint("          segment " + kSegCD);
        Pause();
    }

    void Screen4() {
        Locate(3, 1);
        WordWrap38(
            "From now on we will drop the distinction between a line and a straight line:  "
            "any line is straight, since a curved line is not normally used in plane "
            "geometry.");
        // Unlike screen 2, this setup asks for width 2, so the curve and dots are drawn with the
        // thicker pen.
        BoxSetup(kPointScale, 2);
        DrawPoint(-2.5, 0);
        Label("A", -2.6, 1.5);
        DrawPoint(2.5, 0);
        Label("B", 2.4, 1.5);
        // The top of a large circle: a curve bending up between A and B.
        Fig().Circle(0, -24.7, 8, kBlack, 0.35 * 3.14, 0.65 * 3.14);
        Box().Refresh();
        Pause();
    }

    void Screen5() {
        Locate(3, 1);
        WordWrap38(
            "Figures are built from points and lines.  In plane geometry, all figures lie in "
            "the same plane.");
        Pause();
        SkipAndWrap(
            "Two figures are the same if one of them can be moved and laid perfectly on top "
            "of the other.");
        Pause();
        SkipAndWrap("Such figures are called \\cCONGRUENT\\z.  The symbol for congruence is " +
                    kCongruent + ".");
        Pause();
        SkipAndWrap(
            "Congruence is not the same as equality:  numbers are equal, while congruence "
            "applies to figures.");
        Pause();
    }

    void Screen6() {
        Locate(3, 1);
        WordWrap38("For example, below are two triangles:");
        WordWrap38(kTriangle + "abc and " + kTriangle + "def.");
        SkipAndWrap("NOTE: We are introducing the symbol " + kTriangle +
                    " to represent a triangle.");
        // The wider scale, x from -10 to 10 and y from -2 to 10, fits both triangles side by side.
        BoxSetup(kTriangleScale, 2);
        Outline(kTriangleAbc);
        Label("a", -6.15, 8.6);
        Label("b", -3, -0.2);
        Label("c", -8.35, -0.1);
        Outline(kTriangleDef);
        Label("d", 4.85, 8.6);
        Label("e", 8, -0.2);
        Label("f", 2.65, -0.2);
        Box().Refresh();
        Pause();
        SkipAndWrap(
            "If one triangle can be moved to lie perfectly on top of the other, the two "
            "triangles are congruent.");
        Pause();
        Slide();
        Pause();
        Wipe();
        WordWrap38("The triangles are congruent so we write: \\c" + kTriangle + "abc " +
                   kCongruent + " " + kTriangle + "def\\z");
        Pause();
        SkipAndWrap(
            "In the same way, two polygons that can be laid exactly on top of each other are "
            "congruent.");
        Pause();
    }

    // A copy of abc slides onto def. Erasing the copy's last outline cuts
    // through the triangle it overlaps, so that one is drawn again each step.
    // The pace is fixed, whatever speed the student chose.
    static void Slide() {
        // The copy starts exactly on abc, so at step 1 the outline it would erase is abc itself.
        Triangle moving = kTriangleAbc;
        for (int i = 1; i <= kSlideSteps; ++i) {
            const Triangle previous = moving;
            for (double& x : moving.x) x += kSlideStep;
            // Skipped on step 1, because erasing the previous outline there would wipe out the
            // original abc.
            if (i != 1) Outline(previous, kWhite);
            Outline(moving, kBlack);
            // While i is below 101 the copy has moved less than 5 units, abc's width from -8 to
            // -3, so it still overlaps abc and may have cut it.
            if (i < 101) Outline(kTriangleAbc);
            // After step 120 the copy has moved more than 6 units, so its right corner has passed
            // x = 3, where def begins, and def must be redrawn.
            if (i > 120) Outline(kTriangleDef);
            Box().Refresh();
            // 220 steps of 0.02 seconds give about 4.4 seconds of delay, plus the drawing time.
            Delay(0.02);
        }
    }

    void Screen7() {
        Locate(3, 1);
        WordWrap38(
            "For segments, congruence and equal length amount to the same thing:  congruent "
            "segments have equal lengths, and segments with equal lengths are congruent.");
        Pause();
        SkipAndWrap(
            "The same holds for angles and their measures:  congruent angles have equal "
            "measures, and angles with equal measures are congruent.");
        Pause();
        // No Pause follows, so this paragraph and the example below it appear together.
        SkipAndWrap("However, for the sake of notation, we still make a distinction between ~" +
                    kCongruent + "~ and ~=~ for angles and segments.");
        SkipAndWrap("For example, " + kSegAB + " " + kCongruent + " " + kSegCD + " but ab = cd.");
        Pause();
        SkipAndWrap("We also write " + kAngle + "a " + kCongruent + " " + kAngle +
                    "b.  For the angle's measure, we put an ~m~ in front of it.  In that case "
                    "we write m" +
                    kAngle + "a = m" + kAngle + "b.");
        Pause();
    }

    // The last of the eight screens; no closing box is shown here.
    void Screen8() {
        Locate(3, 1);
        WordWrap38("This concludes our discussion of introductory terms.");
        Pause();
    }
};

// The call runs while this file's globals are initialised, before main; the bool is never read.
const bool registered = RegisterLesson<IntroductoryTerms>();

}  // namespace
}  // namespace les::introductory_terms
