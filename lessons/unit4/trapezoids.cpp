// Trapezoids: the trapezoid and its median, the proof that the median is
// parallel to the bases and half their sum, the isosceles trapezoid with its
// congruent base angles and diagonals; problems that give two of the bases
// and the median and ask for the third, worked out on an equation that the
// given values slide into.
#include <tuple>

#include "lessons/common/prelude.h"
#include "lessons/unit4/median_problem.h"

namespace les::trapezoids {
namespace {

const std::string kTrap = kTrapezoid + "abcd";

// Segment names under one bar: two bar letters side by side.
const std::string kAB = kBarA + kBarB;
const std::string kAC = kBarA + kBarC;
const std::string kAD = kBarA + kBarD;
const std::string kAE = kBarA + kBarE;
const std::string kBC = kBarB + kBarC;
const std::string kBD = kBarB + kBarD;
const std::string kBO = kBarB + kBarO;
const std::string kCD = kBarC + kBarD;
const std::string kDC = kBarD + kBarC;
const std::string kEO = kBarE + kBarO;
const std::string kEP = kBarE + kBarP;
const std::string kPO = kBarP + kBarO;

std::string Pair(const std::string& x, const std::string& sign, const std::string& y) {
    return x + " " + sign + " " + y;
}

plat::PictureBox& Box() {
    return ChoiceBox(1);
}

void BoxFont() {
    plat::Canvas& c = Box().C();
    c.SetFontSize(10);
    c.SetFontName("MS Sans Serif");
}

// Texts that stand 27 pixels apart line from line.
void WrapSpaced(const std::string& s) {
    gExtraLineSpacing = 2;
    WordWrap38(s);
    gExtraLineSpacing = 0;
}

// A line sweeps up from below the text to row 3 (0.2 rows higher when
// `higher`), taking the text with it; the figure box stays.
void Wipe(bool higher = false) {
    const int r = NextWholeRow();
    WipeAndEraseWithLine("U", float(r), float(r - 3 + (higher ? 0.2 : 0)), 75);
    Locate(3, 1);
}

// The concept screens' figure box over rows 16 to 24.5, cleared and hidden.
void ConceptBox() {
    picTrigFunctionsPrepare(1, 16, 8, 24, 8.5);
    BoxFont();
    Box().C().SetScale(-10, 6, 10, -6);
}

// Trapezoid abcd with its top base from (-ax, 4) to (3, 4) and its bottom
// base from (8, -4) to (-8, -4).
void Trapezoid(double ax) {
    plat::Canvas& c = Box().C();
    c.Line(-ax, 4, 3, 4);
    c.LineTo(8, -4);
    c.LineTo(-8, -4);
    c.LineTo(-ax, 4);
}

void Labels(std::initializer_list<std::tuple<const char*, double, double>> labels) {
    for (const auto& [s, x, y] : labels) LabelAt(Box().C(), s, x, y);
}

void ShowBox() {
    plat::SetVisible(&Box(), true);
}

// The moves of the explanation, all at speed 75.
void Move(double row, double col, double width, double height, double dir, double dist,
          double erase) {
    MoveBlock({.row = row,
               .col = col,
               .width = width,
               .height = height,
               .dir = dir,
               .dist = dist,
               .speed = 75,
               .erase = erase});
}
constexpr double kCopy = -1, kCopyVertical = 0, kErase = 1;

// A comment of the explanation in the wiper box, the one before wiped.
void Comment(const std::string& s) {
    wbWipe();
    wbWordWrap(s);
}

class Trapezoids : public Lesson<Trapezoids> {
  public:
    static Declaration Declare() {
        return {.title = "Trapezoids",
                .screens = {&Trapezoids::Screen1, &Trapezoids::Screen2, &Trapezoids::Screen3}};
    }

  protected:
    Question Problem() override {
        MakeProblem();
        DrawProblem();
        return {.row = 18,
                .choiceMode = 2,
                .choices = p_.choices,
                .correctChoice = p_.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 18,
                           .col1 = 1,
                           .col2 = 21,
                           .width = 16.5,
                           .height = 40,
                           .gap = 15,
                           .yOffset = -7}};
    }

    void Explanation() override {
        MakeProblem();
        DrawProblem();
        Pause();
        wbPrepare(21.5, 37, 3.5, kWhite, kBlack);
        wbShow();
        Comment("We know that the equation above is true for all trapezoids.");
        PrintAt(17, 15, "bc + ad");
        PrintAt(18, 1, std::string(22, ' ') + "= xy");
        isDrawHorizLine(18, 15, 21, 2);
        PrintAt(19, 1, std::string(17, ' ') + "2");
        Pause();
        Comment("Let's substitute the given values into the equation.");
        Pause();
        SubstituteGivenValues();
        Pause();
        Comment("We can now solve the equation.");
        Pause();
        SplitFraction();
        Pause();
        EvaluateKnownHalves();
        Solve();
        Pause();
        Comment("The solution is: \\r " + p_.AskedName() + " = " + NumStr(p_.Asked()) + "\\z");
        Pause();
    }

  private:
    MedianProblem p_;

    void MakeProblem() { p_ = MakeMedianProblem(plat::RandomNext); }

    // --- the problem screen

    void DrawProblem() {
        picTrigFunctionsPrepare(1, 4.8, 23, 15, 6.5);
        BoxFont();
        plat::Canvas& c = Box().C();
        c.SetScale(-10, 6, 10, -6);
        c.Line(-6, 4, 3, 4);  // b to c, then c, d, a and back to b
        c.LineTo(8, -4);
        c.LineTo(-8, -4);
        c.LineTo(-6, 4);
        c.Line(-7, 0, 5.5, 0);  // the median xy
        Labels({{"b", -7, 4.9},
                {"c", 3.4, 4.9},
                {"d", 8.2, -4},
                {"a", -8.8, -4},
                {"x", -7.9, 0.6},
                {"y", 5.9, 0.6}});
        ShowBox();

        PrintAt(6, 1, "In the trapezoid");
        PrintAt(7.2, 1, "to the right, what");
        PrintAt(8.4, 1, "is the measure");
        Locate(9.6, 1);
        isPrints("of segment ");
        isPrintSegmentName(p_.AskedName(), kWhite);
        isPrint(" ?");

        PrintAt(13, 1, "Given:");
        int row = 14;
        for (int s = kBc; s <= kXy; ++s)
            if (s != p_.asked)
                PrintAt(row++, 1, "   " + p_.Name(s) + " = " + NumStr(p_.measure[size_t(s)]));

        SetColor(kYellow);
        Locate(11.7, 24);
        isPrints("Note: ");
        isPrintSegmentName("xy", kYellow);
        isPrint(" is the");
        PrintAt(12.7, 24, "median of " + kTrap);
        SetColor(kWhite);
    }

    // --- the explanation

    // Each given value slides from its line of the Given list onto its
    // letters in the equation: a copy of the line to the right, the value
    // left over the copied letters, then down.
    void SubstituteGivenValues() {
        if (p_.asked != kXy) {
            Move(15, 4, 7, 1, kRight, 21, kCopy);
            Move(15, 30, 2, 1, kLeft, 5, kErase);
            Move(15, 25, 2, 1, kDown, 3, kErase);
        }
        if (p_.asked != kAd) {
            const int adRow = 14 + (p_.asked - 1) / 2;
            Move(adRow, 4, 7, 1, kRight, 16, kCopy);
            Move(adRow, 25, 2, 1, kLeft, 5, kErase);
            Move(adRow, 20, 2, 1, kDown, 17 - adRow, kErase);
        }
        if (p_.asked != kBc) {
            Move(14, 4, 7, 1, kRight, 11, kCopy);
            Move(14, 20, 2, 1, kLeft, 5, kErase);
            Move(14, 15, 2, 1, kDown, 3, kErase);
        }
    }

    // (bc + ad) / 2 becomes bc / 2 + ad / 2.
    static void SplitFraction() {
        Move(19, 18, 2, 1, kDown, 1, kCopyVertical);
        Move(20, 18, 2, 1, kRight, 2, kCopyVertical);  // which erases on a sideways move
        Move(20, 20, 2, 1, kUp, 1, kErase);
        Move(18, 18, 2, 2, kLeft, 3, kErase);
        Move(17, 18, 2, 1, kDown, 1, kErase);
    }

    // A given half replaces its fraction; what stands right of it first
    // moves over to make room for the half's width.
    void EvaluateKnownHalves() {
        const EquationColumns cols = EvaluatedColumns(p_);
        if (p_.asked != kBc) {
            Move(17, 18, 9, 3, kRight, cols.bcShift, kErase);
            Move(17, cols.bc, 2, 1, kDown, 1, kErase);
            Move(19, cols.bc, 2, 1, kUp, 1, kErase);
            PrintAt(18, cols.bc, NumStr(p_.measure[kBc] / 2));
            Pause();
        }
        if (p_.asked != kAd) {
            Move(17, cols.ad + 3, 4, 3, kRight, cols.adShift, kErase);
            Move(17, cols.ad, 2, 1, kDown, 1, kErase);
            Move(19, cols.ad, 2, 1, kUp, 1, kErase);
            PrintAt(18, cols.ad, NumStr(p_.measure[kAd] / 2));
            Pause();
        }
    }

    void Solve() {
        const EquationColumns cols = EvaluatedColumns(p_);
        if (p_.asked == kXy) {
            // "= xy" slides left; the value takes the place of the halves.
            const double xy = p_.measure[kXy];
            const int w = NumberColumns(xy);
            Move(18, cols.xy - 2, 9, 1, kLeft, cols.xy - cols.bc - 3 - w, kErase);
            PrintAt(18, cols.bc, NumStr(xy) + " ");
            return;
        }
        double half = 0;
        if (p_.asked == kBc) {
            // bc/2 + q = v becomes bc/2 = v - q.
            const int width = cols.xy - cols.ad - 1;
            Move(18, cols.ad - 2, width, 1, kDown, 1, kErase);
            Move(18, cols.xy - 2, 4, 1, kLeft, cols.xy - cols.ad, kErase);
            PrintAt(19, cols.ad - 2, "-");
            Move(19, cols.ad - 2, width, 1, kRight, 5, kErase);
            Move(19, 23, width, 1, kUp, 1, kErase);
            half = p_.measure[kBc] / 2;
        } else {
            // p + ad/2 = v becomes ad/2 = v - p. The minus sign stands two
            // columns left of p, so the block that carries both is two
            // columns wider than p with its blank.
            Move(18, cols.bc, cols.ad - cols.bc - 2, 1, kDown, 2, kErase);
            PrintAt(20, cols.bc - 2, "-");
            Move(17, cols.ad, cols.xy - cols.ad + 2, 3, kLeft, cols.ad - cols.bc, kErase);
            const int width = cols.ad - cols.bc;
            Move(20, cols.bc - 2, width, 1, kRight, 10, kErase);
            Move(20, 23, width, 1, kUp, 2, kErase);
            half = p_.measure[kAd] / 2;
        }
        Pause();
        // The half, then twice it: the asked segment and its value.
        PrintAt(18, 30, "= " + NumStr(half));
        Pause();
        Move(18, 30, 6, 1, kLeft, 12, kErase);
        Pause();
        Move(19, 15, 1, 1, kRight, 12, kErase);
        PrintAt(19, 25, kMultiplication);
        Move(19, 25, 3, 1, kUp, 1, kErase);
        Move(17, 15, 2, 1, kDown, 1, kErase);
        PrintAt(18, 29, "= " + NumStr(2 * half));
        Pause();
        Move(18, 29, 6, 1, kLeft, 11, kErase);
    }

    // --- the concept screens

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "In this lesson we will study trapezoids.  A \\ctrapezoid\\z is any quadrilateral "
            "that has only one pair of parallel sides.");
        Pause();
        ConceptBox();
        Trapezoid(6);
        Labels({{"a", -6.9, 4.7}, {"b", 3.4, 4.7}, {"c", 8.2, -4}, {"d", -8.8, -4}});
        ShowBox();
        Locate(8, 1);
        WrapSpaced("The diagram below shows a trapezoid with " + Pair(kAB, kParallel, kDC) +
                   ".  Trapezoids are referred to by a " + kTrapezoid +
                   " sign, so the trapezoid below is called \\c" + kTrap + "\\z.");
        Pause();

        Wipe();
        WordWrap38(
            "The \\cMEDIAN\\z of a trapezoid is the segment that joins the midpoints of its "
            "legs.");
        isSkipLines();
        WordWrap38("In the diagram, segment " + kEO + " is the median of the trapezoid.");
        Box().C().Line(-7, 0, 5.5, 0);
        Labels({{"e", -7.8, 0.4}, {"o", 5.8, 0.4}});
        Pause();

        Wipe();
        WrapSpaced(
            "The median of a trapezoid is parallel to its bases, and its length is the "
            "average of the lengths of the bases.  To prove this we want to show that eo" +
            kHardBlank + "=" + kHardBlank + kOneHalf + "(ab+cd), " + Pair(kEO, kParallel, kAB) +
            " and " + Pair(kEO, kParallel, kCD) + ".");
        Pause();

        Wipe();
        WrapSpaced("First draw the diagonal " + kBD + " and let point p be the midpoint of " + kBD +
                   ".");
        Box().C().Line(-8, -4, 3, 4);
        Labels({{"p", -2.5, -0.2}});
        Pause();

        Wipe(true);
        WrapSpaced(
            "The lesson on similar triangles will show that the segment connecting the "
            "midpoints of two sides of a " +
            kTriangle + " is " + kParallel + " to the base and " + kOneHalf +
            " the length of the base.  We will use this fact now.");
        Pause();

        Wipe();
        WrapSpaced("Since p and e are midpoints of sides of " + kTriangle + "abd, " +
                   Pair(kEP, kParallel, kAB) + " and ep = " + kOneHalf + "ab.  Likewise " +
                   Pair(kPO, kParallel, kDC) + " and po = " + kOneHalf + "dc.");
        isSkipLines();
        WrapSpaced("Since " + Pair(kEP, kParallel, kAB) + ", " + Pair(kAB, kParallel, kDC) +
                   " and " + Pair(kDC, kParallel, kPO) + ", then " + Pair(kEP, kParallel, kPO) +
                   ".");
        isSkipLines();
        WrapSpaced("Since " + Pair(kEP, kParallel, kPO) + ", " + kEO + " must be a line segment.");
        isSkipLines();
        WrapSpaced("So eo = ep + po = " + kOneHalf + "(ab+dc).");
        Pause();

        Wipe();
        WordWrap38(
            "So it has been shown that the median of a trapezoid is parallel to the bases, "
            "and that its length is the average of the lengths of the bases.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        PlaceCursor(3, 1);
        WrapSpaced(
            "An \\cisosceles trapezoid\\z is a trapezoid whose legs are congruent.  The figure "
            "below shows an isosceles trapezoid");
        WrapSpaced("with " + Pair(kAD, kCongruent, kBC) + ".");
        ConceptBox();
        Trapezoid(3);
        ShowBox();
        Labels({{"a", -3.9, 4.7}, {"b", 3.4, 4.7}, {"c", 8.2, -4}, {"d", -8.8, -4}});
        Pause();

        Wipe();
        WordWrap38("There are two facts to show for an isosceles trapezoid:");
        isSkipLines();
        WordWrap38("First: The base angles are");
        WordWrap38("       congruent (" + Pair(kAngle + "adc", kCongruent, kAngle + "bcd") + ")");
        isSkipLines();
        WordWrap38("Second: The diagonals are congruent.");
        Pause();

        Wipe();
        WrapSpaced(
            "To show that the base angles are congruent, drop two perpendicular lines from "
            "points a and b to " +
            kDC + ".");
        Box().C().Line(-3, 4, -3, -4);
        Box().C().Line(3, 4, 3, -4);
        Labels({{"e", -3.2, -4.2}, {"o", 2.8, -4.2}});
        Pause();

        Wipe();
        WrapSpaced("Since " + kAE + " and " + kBO + " are " + kPerpendicular + " to " + kDC +
                   " and " + kDC + kHardBlank + kParallel + kHardBlank + kAB + ", " + kAE +
                   " and " + kBO + " are " + kPerpendicular + " to " + kAB +
                   ".  So aboe is a rectangle, which tells us that " + Pair(kAE, kCongruent, kBO) +
                   ".");
        isSkipLines();
        // Hard blanks keep the congruence of the legs on one line.
        WrapSpaced("Since " + kTrap + " is isosceles, its legs " + kAD + kHardBlank + kCongruent +
                   kHardBlank + kBC + ", and " + kTriangle + "aed and " + kTriangle +
                   "boc are right triangles.");
        Pause();

        Wipe(true);
        WrapSpaced("HL (Hypotenuse-Leg) congruence for right triangles gives:");
        WrapSpaced(Pair(kTriangle + "aed", kCongruent, kTriangle + "boc") + ", from which " +
                   Pair(kAngle + "ade", kCongruent, kAngle + "bce") + ".");
        isSkipLines();
        WrapSpaced("So the base angles of an isosceles trapezoid have been shown to be congruent.");
        Pause();

        Wipe();
        WrapSpaced(
            "To show that the diagonals of an isosceles trapezoid are congruent, "
            "draw in the diagonals " +
            kAC + " and " + kBD + ".");
        Box().C().Line(-8, -4, 3, 4);
        Box().C().Line(-3, 4, 8, -4);
        Pause();

        Wipe();
        WrapSpaced("Since " + kTrap + " is an isosceles trapezoid, " + Pair(kAD, kCongruent, kBC) +
                   ".  The base angles were just shown to be congruent, so " +
                   Pair(kAngle + "adc", kCongruent, kAngle + "bcd") +
                   ".  A segment is congruent to itself, so " + Pair(kDC, kCongruent, kDC) + ".");
        isSkipLines();
        WrapSpaced("By SAS congruence we can say ");
        WrapSpaced(Pair(kTriangle + "adc", kCongruent, kTriangle + "bcd"));
        Pause();

        Wipe();
        WrapSpaced("From the statement " + Pair(kTriangle + "adc", kCongruent, kTriangle + "bcd") +
                   ",");
        WrapSpaced("we get " + Pair(kAC, kCongruent, kBD) + ".");
        isSkipLines();
        WrapSpaced("The diagonals of an isosceles trapezoid have now been proved congruent.");
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Now let's look at some examples.  They use the fact that the length of the "
            "median of a trapezoid is the average of the lengths of the bases.");
        Pause();
    }
};

const bool registered = RegisterLesson<Trapezoids>();

}  // namespace
}  // namespace les::trapezoids
