// Types of Angles: angles by measure (acute, right, obtuse) and pairs of
// angles (adjacent, complementary, supplementary, vertical, linear pair);
// problems that count the acute or obtuse angles among twelve, or name the
// complement or supplement of an angle among six.
#include "lessons/common/prelude.h"
#include "lessons/unit1/types_of_angles_problems.h"

namespace les::types_of_angles {
namespace {

// The kinds of angle the count problem asks for, by AngleProblem::angleKind.
const std::string kKindNames[] = {"", "acute", "obtuse"};

// The rows and columns of the twelve measures of the count problem: angle i
// (1 to 12) stands at row 4 to 6, column 2, 12, 22 or 32.
int CountRow(int i) {
    // Four measures per row: angles 1 to 4 are on row 4, angles 5 to 8 on row 5 and angles 9 to 12
    // on row 6.
    return (i - 1) / 4 + 4;
}
int CountCol(int i) {
    // The position within the row (1 to 4) is scaled by 10 and shifted: angle 6 is second in its
    // row, so its column is 12.
    return 10 * (i - 4 * ((i - 1) / 4)) - 8;
}

// The explanation of one measure, and whether it is of the kind counted.
struct MeasureRule {
    std::string text;
    // Compared with the problem's angleKind, which uses the same 1 and 2.
    int kind;  // 1 acute, 2 obtuse, 0 neither
};
// The tests run in order, so 90 and 180 are caught before the obtuse branch, and every measure
// left over reaches that branch.
MeasureRule RuleFor(int measure) {
    if (measure < 90)
        return {"Since this angle has a measure less than 90" + kDegree +
                    ", it is an \\cACUTE\\z angle.",
                1};
    if (measure == 90)
        return {"Since this angle has a measure equal to 90" + kDegree + ", it is a right angle.",
                0};
    if (measure == 180)
        return {
            "Since this angle has a measure equal to 180" + kDegree + ", it is a straight angle.",
            0};
    return {"Since this angle has a measure greater than 90" + kDegree + " and less than 180" +
                kDegree + ", it is an \\cOBTUSE\\z angle.",
            2};
}

class TypesOfAngles : public Lesson<TypesOfAngles> {
  public:
    // The screens play in the order listed.
    static Declaration Declare() {
        return {
            .title = "Types of Angles",
            .screens = {&TypesOfAngles::Screen1, &TypesOfAngles::Screen2, &TypesOfAngles::Screen3,
                        &TypesOfAngles::Screen4, &TypesOfAngles::Screen5, &TypesOfAngles::Screen6,
                        &TypesOfAngles::Screen7, &TypesOfAngles::Screen8}};
    }

  protected:
    Question Problem() override {
        // Rebuilt from the seed here and in Explanation, so both see the same problem.
        MakeProblem();
        Question q{
            .choiceMode = p_.choiceMode, .choices = p_.choices, .correctChoice = p_.correctChoice};
        if (p_.problemType == 1) {
            ShowCountProblem();
            q.row = 13;
            // The count problem overrides the choice mode and layout that come from the generated
            // problem.
            q.choiceMode = -3;
            q.layout = {.arrangement = 2,
                        .row = 15,
                        .col1 = 1,
                        .col2 = 21,
                        .width = 16,
                        .height = 50,
                        .gap = 27,
                        .fontName = "TNR",
                        .fontSize = 18};
            return q;
        }
        for (int row = 4; row <= 9; ++row) {
            PlaceCursor(row, 3);
            // The angle on row r is entry r + 9 of order, so rows 4 to 9 read entries 13 to 18.
            // The letter char(row + 61) runs from A on row 4 to F on row 9.
            const int angle = p_.order[size_t(row + 9)];
            WordWrap38(kAngle + char(row + 61) + " = " + NumStr(p_.lessonNumbers[size_t(angle)]) +
                       kDegree);
        }
        isSkipLines();
        // The asked word is built from PairWordStart and "plement".
        WordWrap38("Which angle is the " + PairWordStart(p_) + "plement of " + kAngle +
                   PairLetter(p_, p_.askedIndex) + "?");
        q.layout = {.arrangement = 2,
                    .row = 14,
                    .col1 = 1,
                    .col2 = 21,
                    .width = 16,
                    .height = 50,
                    .gap = 27};
        q.row = 10;  // the row below the six angles
        return q;
    }

    void Explanation() override {
        // Same draws as Problem, so the explanation matches the problem that was asked.
        MakeProblem();
        if (p_.problemType == 1)
            ExplainCount();
        else
            ExplainPair();
    }

  private:
    AngleProblem p_;

    static plat::PictureBox& Box(int k) { return ChoiceBox(k); }

    // A measure with a small circle for its degree mark.
    static void Measure(plat::Canvas& c, const std::string& s, double x, double y, double degX,
                        double degY) {
        LabelAt(c, s, x, y);
        // A circle of radius 0.1 at (degX, degY) serves as the degree mark beside the number.
        c.Circle(degX, degY, 0.1);
    }
    // Two lines in red from (-0.6, 13.5), the second where the box's
    // printing resumes after the first.
    static void Caption(plat::Canvas& c, const std::string& second) {
        c.SetForeColor(kRed);
        c.SetFontSize(12);
        LabelAt(c, "These angles are", -0.6, 13.5);
        c.Print(second, true);
        // Later drawing in the box goes back to black.
        c.SetForeColor(kBlack);
    }
    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38("In this lesson we will learn about different types of angles.");
        Pause();
    }

    void Screen2() {
        picTrigFunctionsPrepare(1, 3.5, 3, 9, 5);
        plat::SetVisible(&Box(1), true);
        plat::Canvas& c1 = Box(1).C();
        c1.SetScale(-2, 5, 5, -2);
        c1.SetDrawWidth(2);
        c1.Line(-0.5, 0, 4, 0);
        c1.Line(-0.5, 0, 4, 3);
        Box(1).Refresh();
        Locate(3, 16);
        WordWrap("\\cACUTE ANGLE\\z");
        Locate(4, 16);
        WordWrapIndentNarrow("An acute angle is any angle with a measure greater than 0" + kDegree +
                                 " and less than 90" + kDegree + ".",
                             16, 38);
        Pause();

        picTrigFunctionsPrepare(2, 10.5, 3, 9, 5);
        plat::SetVisible(&Box(2), true);
        plat::Canvas& c2 = Box(2).C();
        c2.SetScale(-2, 5, 5, -2);
        c2.SetDrawWidth(2);
        c2.Line(1, 0, 4, 0);
        c2.Line(1, 0, -1, 3.5);
        Box(2).Refresh();
        Locate(10, 16);
        WordWrap("\\cOBTUSE ANGLE\\z");
        Locate(11, 16);
        WordWrapIndentNarrow("An obtuse angle is any angle with a measure greater than 90" +
                                 kDegree + " and less than 180" + kDegree + ".",
                             16, 38);
        Pause();

        plat::Canvas& c3 = Box(3).C();
        // Read before the box is prepared, so the width can be restored after the red arrow.
        const int widthBefore = c3.DrawWidth();
        picTrigFunctionsPrepare(3, 17.5, 3, 9, 5);
        plat::SetVisible(&Box(3), true);
        c3.SetScale(-2, 5, 5, -2);
        c3.SetDrawWidth(2);
        c3.Line(0, -0.5, 4, -0.5);
        c3.Line(0, -0.5, 0, 4);
        // Two short strokes from (0, 0) to (0.5, -0.5) close a small square at the vertex (0,
        // -0.5), the right-angle sign.
        c3.Line(0, 0, 0.5, 0);
        c3.Line(0.5, 0, 0.5, -0.5);
        Box(3).Refresh();
        Locate(17, 16);
        WordWrap("\\cRIGHT ANGLE\\z");
        Locate(18, 16);
        WordWrapIndentNarrow("A right angle has a measure of exactly 90" + kDegree + ".", 16, 38);
        Pause();

        SetColor(kYellow);
        Locate(21, 16);
        WordWrapIndentNarrow(
            "Notice the special sign at the angle's vertex, denoting a right angle.", 16, 38);
        SetColor(kWhite);
        isDrawBox(21, 15, 23.5, 40, kYellow, 2);

        // Saved so that only the arrow is red.
        const plat::Color foreBefore = c3.ForeColor();
        c3.SetForeColor(kRed);
        c3.SetDrawWidth(3);
        // Arrow toward the vertex: a shaft from (1.6, 2) to (0.6, 0.5) and two head strokes from
        // the same tip.
        c3.Line(0.6, 0.5, 1.6, 2);
        c3.Line(0.6, 0.5, 0.8, 1.4);
        c3.Line(0.6, 0.5, 1.3, 0.8);
        c3.SetForeColor(foreBefore);
        c3.SetDrawWidth(widthBefore);
        Box(3).Refresh();
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap38("We can summarize the types of angles by their measurements:");
        Pause();
        isSkipLines();
        WordWrap("    Acute angle:     0" + kDegree + " < m" + kAngle + "K < 90" + kDegree);
        Pause();
        isSkipLines();
        WordWrap("    Right angle:          m" + kAngle + "K = 90" + kDegree);
        Pause();
        isSkipLines();
        WordWrap("    Obtuse angle:   90" + kDegree + " < m" + kAngle + "K < 180" + kDegree);
        Pause();
    }

    // Rows [from, from + height) slide up `dist` rows over the text above,
    // leaving blue behind.
    static void WipeUp(double fromRow, double height, double dist) {
        MoveBlock({.row = fromRow,
                   .col = 1,
                   .width = 40,
                   .height = height,
                   .dir = kUp,
                   .dist = dist,
                   .speed = 70,
                   .erase = 1});
    }

    // Screen 4's figures, one after the other in box 1; its labels keep the
    // box's current font.
    static plat::Canvas& AdjacentFigure() {
        plat::Canvas& c = ShowCleared(Box(1));
        c.SetScale(-5, 5, 5, -1);
        c.SetDrawWidth(2);
        return c;
    }

    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38("Now we will discuss classifications of \\cPAIRS\\z of angles.");
        Pause();
        isSkipLines();
        WordWrap38("One pair of angles that we often see is \\cADJACENT\\z angles.");
        Pause();
        // Rows 6 and 7 slide up 3 rows, and the definition is written at row 6.
        WipeUp(6, 2, 3);
        Locate(6, 1);
        WordWrap38(
            "Adjacent angles are defined as two angles in a plane that share a common vertex "
            "and a common side, but have no interior points in common.");
        Pause();
        isSkipLines();
        WordWrap38("In the diagram below, " + kAngle + "1 and " + kAngle +
                   "2 are adjacent angles.  Notice their common vertex, their common side, and "
                   "their lack of common interior points.");

        picTrigFunctionsPrepare(1, 17, 14, 12, 7);
        plat::Canvas& c = AdjacentFigure();
        c.Line(0, 0, -3, 3);
        c.Line(0, 0, 0, 4);
        c.Line(0, 0, 4, 3);
        LabelAt(c, "1", -1.2, 2.6);
        LabelAt(c, "2", 0.6, 2);
        Box(1).Refresh();
        Pause();

        WipeUp(15, 1, 4);
        Locate(11, 1);
        WordWrap38("In the diagram below, " + kAngle + "1 and " + kAngle +
                   "2 are \\cNOT\\z adjacent.  Even though they have a common side and no "
                   "common interior points, they do not have the same vertex.");
        // Clears and rescales box 1 for the next figure. The return value is not kept, and drawing
        // goes on through c.
        AdjacentFigure();
        c.Line(0, 0, -3, 3);
        c.Line(0, 0, 0, 4);
        // The side of angle 2 starts at (0, 0.75), so the two angles have different vertices.
        c.Line(0, 0.75, 4, 3);
        LabelAt(c, "1", -1.2, 2.6);
        LabelAt(c, "2", 0.6, 2.75);
        Box(1).Refresh();
        Pause();

        WipeUp(16, 1, 5);
        Locate(11, 1);
        WordWrap38("In the diagram below, " + kAngle + "1 and " + kAngle +
                   "3 are \\cNOT\\z adjacent.  Although they have a common vertex and share no "
                   "interior points, they do not have a common side.");
        AdjacentFigure();
        c.Line(0, 0, -4, 3);
        c.Line(0, 0, 0, 4);
        c.Line(0, 0, 4, 3);
        // A fourth ray makes angle 3, which shares the vertex with angle 1 but no side.
        c.Line(0, 0, 4, -0.5);
        LabelAt(c, "1", -1.2, 2.6);
        LabelAt(c, "2", 0.6, 2.75);
        LabelAt(c, "3", 2, 1);
        Box(1).Refresh();
        Pause();
    }

    // Box k of screens 5 and 6: its scale, black two-pixel segments, labels
    // at 12 points, degree marks hollow.
    static plat::Canvas& PairFigure(int k, double rp, double cp, double bottom) {
        // The box is 14 by 12, and bottom sets the lowest y shown: -1 on screen 5 and -3 on screen
        // 6.
        picTrigFunctionsPrepare(k, rp, cp, 14, 12);
        plat::Canvas& c = ShowCleared(Box(k));
        c.SetScale(-1, 14, 6, bottom);
        c.SetDrawWidth(2);
        return c;
    }
    static void PairLabels(plat::Canvas& c) {
        c.SetFontSize(12);
        // Transparent fill keeps the degree circles hollow.
        c.SetFillStyle(plat::FillStyle::Transparent);
    }

    void Screen5() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Two angles are \\cCOMPLEMENTARY\\z angles if the sum of their measures equals 90" +
            kDegree +
            ".  If the two complementary angles are also adjacent angles, they will form "
            "a right angle.");
        Pause();

        plat::Canvas& c1 = PairFigure(1, 11, 3, -1);
        c1.Line(0, 0, 5, 0);
        c1.Line(0, 0, 4.5, 2.7);
        c1.Line(0, 3.7, 5, 3.7);
        c1.Line(0, 3.7, 2.7, 9.5);
        PairLabels(c1);
        // 30 + 60 = 90, so this pair is complementary.
        Measure(c1, "30", 2, 1, 2.8, 1);
        Measure(c1, "60", 0.8, 5.2, 1.6, 5.05);
        Caption(c1, "COMPLEMENTARY.");
        Box(1).Refresh();
        Pause();

        plat::Canvas& c2 = PairFigure(2, 11, 22, -1);
        c2.Line(0, 0, 5, 0);
        c2.Line(0, 0, 4.5, 3.2);
        c2.Line(0, 4, 5, 4);
        c2.Line(0, 4, 4.2, 9);
        PairLabels(c2);
        // 35 + 50 = 85, so this pair is not complementary.
        Measure(c2, "35", 2, 1.1, 2.8, 1.1);
        Measure(c2, "50", 1, 5.2, 1.8, 5.05);
        Caption(c2, "not COMPLEMENTARY.");
        c2.SetFontSize(12);
        Box(2).Refresh();
        Pause();
    }

    void Screen6() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Two angles are \\cSUPPLEMENTARY\\z angles if the sum of their measures equals 180" +
            kDegree +
            ".  If the two supplementary angles are also adjacent angles, they will form "
            "a straight angle.");
        Pause();

        // The obtuse angle's vertex lies below the x axis.
        plat::Canvas& c1 = PairFigure(1, 10, 3, -3);
        c1.Line(1.5, -2, 5, -2);
        c1.Line(1.5, -2, 0, 3);
        c1.Line(0, 4.2, 5, 4.2);
        c1.Line(0, 4.2, 2.7, 10);
        PairLabels(c1);
        // 120 + 60 = 180, so this pair is supplementary.
        Measure(c1, "120", 1.7, -0.3, 2.9, -0.5);
        Measure(c1, "60", 0.8, 5.4, 1.6, 5.05);
        Caption(c1, "SUPPLEMENTARY.");
        Box(1).Refresh();
        Pause();

        plat::Canvas& c2 = PairFigure(2, 10, 22, -3);
        c2.Line(1.5, -2, 5, -2);
        c2.Line(1.5, -2, 0.75, 3);
        c2.Line(0, 4.2, 5, 4.2);
        c2.Line(0, 4.2, 4.5, 6.9);
        PairLabels(c2);
        // 110 + 30 = 140, so this pair is not supplementary.
        Measure(c2, "110", 1.7, -0.3, 2.9, -0.5);
        Measure(c2, "30", 2.2, 5.4, 3.05, 5.15);
        Caption(c2, "not SUPPLEMENTARY.");
        Box(2).Refresh();
        Pause();
    }

    void Screen7() {
        PlaceCursor(3, 1);
        WordWrap38(
            "\\cVERTICAL\\z angles are two nonadjacent angles formed by two intersecting "
            "lines.");
        Pause();
        isSkipLines();
        isPrint("In the diagram below,");
        isPrint(kAngle + "1 and " + kAngle + "3 are vertical angles.");
        isPrint(kAngle + "2 and " + kAngle + "4 also are vertical angles.");

        picTrigFunctionsPrepare(1, 13, 8, 24, 10);
        plat::Canvas& c = ShowCleared(Box(1));
        c.SetScale(-10, 5, 10, -5);
        c.SetDrawWidth(2);
        // Two lines crossing at the origin. Labels 1 and 3, and 2 and 4, sit in opposite regions.
        c.Line(-7, 2.5, 7, -2.5);
        c.Line(-2, 4, 2, -4);
        c.SetFontSize(12);
        LabelAt(c, "1", -2, 2);
        LabelAt(c, "2", -1.5, -1);
        LabelAt(c, "3", 2, -2);
        LabelAt(c, "4", 1.5, 1);
        Box(1).Refresh();
        Pause();
    }

    void Screen8() {
        PlaceCursor(3, 1);
        WordWrap(
            "There is one more pair of angles to be discussed.  A \\cLINEAR PAIR\\z of "
            "angles are two adjacent angles that have their non-common sides on the same "
            "line.");
        Pause();
        isSkipLines();
        WordWrap38("In the diagram below, " + kAngle + "1 and " + kAngle + "2 are a linear pair.");

        picTrigFunctionsPrepare(1, 12, 8, 24, 9);
        plat::Canvas& c = ShowCleared(Box(1));
        c.SetScale(-10, 5, 10, -5);
        c.SetDrawWidth(2);
        // The horizontal line holds both non-common sides. The slanted line through the origin is
        // the common side.
        c.Line(-8, 0, 8, 0);
        c.Line(-6, 4, 6, -4);
        c.SetFontSize(12);
        ctrlPrint(Box(1), "1", -2.4, 1.1, kBlack, 12);
        ctrlPrint(Box(1), "2", 0.2, 1.1, kBlack, 12);
        Box(1).Refresh();
        Pause();

        Locate(22, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }

    // --- problems

    // The problem of the seed: the same draws in the problem, its review and
    // its explanation.
    void MakeProblem() {
        // The generator gets a ranged integer draw and ShuffleOrder. What it returns depends only
        // on those draws.
        p_ = MakeAngleProblem([](int lo, int hi) { return int(Rand(lo, hi)); }, ShuffleOrder);
    }

    void ShowCountProblem() {
        for (int i = 1; i <= 12; ++i) {
            PlaceCursor(CountRow(i), CountCol(i));
            // char(64 + i) labels angles 1 to 12 as A to L.
            isPrint("m" + kAngle + char(64 + i) + "=" + NumStr(p_.lessonNumbers[size_t(i)]) +
                    kDegree);
        }
        PlaceCursor(8, 1);
        // angleKind 1 reads "acute" and 2 reads "obtuse".
        WordWrap38("How many of the above angles are " + kKindNames[p_.angleKind] + "?");
    }

    static void ShowRunningCount(int count) {
        // Writes to label 2, which ExplainCount prepares with " 0 " before the first angle.
        Window().lblNotes[2]->SetCaption(" " + NumStr(count) + " ");
    }

    void ExplainCount() {
        ShowCountProblem();
        Pause();
        int count = 0;
        PlaceCursor(11, 1);
        isPrint("Let's check each angle.");
        Pause();
        Locate(11, 1);
        isPrint("Number of " + kKindNames[p_.angleKind] + " angles so far:");
        lblNotesPrepare(2, 11, 32, " 0 ", kWhite, kRed, "TNR", 1, 0, 24, "C");
        lblNotesShow(2);

        for (int i = 1; i <= 12; ++i) {
            const int r = CountRow(i);
            const int c = CountCol(i);
            const int measure = int(p_.lessonNumbers[size_t(i)]);
            // Frames the measure being checked, columns c to c + 7 of its row. The same box is
            // drawn again once its rule has been read.
            isDrawBoxInverse(r, c, r, c + 7);
            PlaceCursor(13, 1);
            // Trailing spaces overwrite a longer line left by the previous angle.
            isPrint("m" + kAngle + char(64 + i) + " = " + NumStr(measure) + kDegree +
                    std::string(40, ' '));
            PlaceCursor(15, 1);
            const MeasureRule rule = RuleFor(measure);
            WordWrap38(rule.text);
            Pause();
            isDrawBoxInverse(r, c, r, c + 7);
            // A measure of the asked kind raises the running count.
            if (rule.kind == p_.angleKind) {
                ++count;
                ShowRunningCount(count);
            } else {
                Locate(r, c - 0.5);
                // Blanks the measure of another kind, starting half a column to the left, so only
                // the counted measures stay on screen.
                isPrints(std::string(9, ' '));
            }
            WipeAndErase("D", 12, 6, 75);
        }

        PlaceCursor(13, 1);
        // Once all twelve angles are checked, count holds how many were of the asked kind.
        isPrint("We find that there are " + NumStr(count) + " " + kKindNames[p_.angleKind] +
                " angles.");
        Pause();
    }

    void ExplainPair() {
        const std::string word = PairWordStart(p_);
        const std::string letter(1, PairLetter(p_, p_.askedIndex));
        const int measure = int(p_.lessonNumbers[size_t(p_.askedIndex)]);
        // pairKind 1 is the complement (sum 90); any other value uses 180.
        const int total = p_.pairKind == 1 ? 90 : 180;

        PlaceCursor(4, 1);
        WordWrap38("What is the measure of the " + word + "plement of " + kAngle + letter + "?");
        isSkipLines();
        isPrint(std::string(15, ' ') + "m" + kAngle + letter + " = " + NumStr(measure) + kDegree);
        Pause();

        PlaceCursor(9, 1);
        WordWrap38("The measures of " + word + "plementary angles add up to " + NumStr(total) +
                   kDegree + ".");
        Pause();

        PlaceCursor(12, 1);
        isPrint(std::string(10, ' ') + "m" + kAngle + "X + m" + kAngle + letter + " = " +
                NumStr(total) + kDegree);
        Pause();

        PlaceCursor(14, 1);
        // For a measure of 35 with pairKind 1, this prints 90 - 35 = 55.
        isPrint(std::string(10, ' ') + "m" + kAngle + "X = " + NumStr(total - measure) + kDegree);
        Pause();
    }
};

// Initialised at load time, so the lesson is registered before main runs.
const bool registered = RegisterLesson<TypesOfAngles>();

}  // namespace
}  // namespace les::types_of_angles
