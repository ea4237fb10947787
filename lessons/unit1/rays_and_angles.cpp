// Rays and Angles: what a ray is and how it is named, opposite rays, the
// angle with its sides, vertex, interior and exterior, the three ways of
// naming an angle; problems on the points of the interior and the exterior
// and on other names of an angle, each with its worked explanation.
#include "lessons/common/prelude.h"
#include "lessons/unit1/rays_and_angles_problem.h"
#include "output/lesson_surfaces.h"

namespace les::rays_and_angles {
namespace {

// The problem figure: vertex K, the far ends of its four rays with their
// arrowhead offsets, and the places of points, letters and numbers.
constexpr double kVertexRow = 9.8;
// Vertex K sits at row 9.8, column 21 in text cells, and every ray is drawn from here to its far
// end.
constexpr double kVertexCol = 21;

// A ray's far end and four arrowhead offsets, passed to isDrawSegmentCells as they stand.
struct RayDrawing {
    double row, col;                    // far end
    double head1, head2, head3, head4;  // arrowhead offsets (all 0: by direction)
};
// Indexed by ray number 1 to 4, the rays that kFigureGroups pairs with J, L, M and O; entry 0 is
// never drawn, and ray 3 alone has explicit arrowhead offsets.
constexpr RayDrawing kRays[5] = {
    {0, 0, 0, 0, 0, 0},       {9.8, 2, 0, 0, 0, 0},  {3, 21, 0, 0, 0, 0},
    {5, 33, -10, -2, -4, 10}, {9.8, 39, 0, 0, 0, 0},
};

// A position in text cells, row then column; fractions place items between rows.
struct Cell {
    double row, col;
};
// Points J, L, M (on ray KM), O; A, B, C inside angles 1, 2, 3.
constexpr Cell kPointJ{9.8, 7}, kPointL{5, 21}, kPointO{9.8, 33};
// M has only a row: DrawPointM finds its column along ray 3.
constexpr double kPointMRow = 7;
constexpr Cell kPointA{6.1, 6.8}, kPointB{4.1, 25.8}, kPointC{8.1, 34.8};
constexpr Cell kLetterJ{11, 7}, kLetterK{11, 21}, kLetterL{5, 20}, kLetterM{8, 28},
    kLetterO{11, 33}, kLetterA{6, 8}, kLetterB{4, 27}, kLetterC{8, 36};
constexpr Cell kNumber1{9, 20}, kNumber2{8.3, 22.2}, kNumber3{9, 25.5};

// What the explanations erase of the figure, group by group: the ray the
// group lies on (0 none), its point ({0, 0}: M, which is drawn on its ray),
// its letter and its angle's number ({0, 0}: none).
struct FigureGroup {
    char name;
    int ray;
    Cell point, letter, number;
};
// ClearFigureGroup scans all seven entries, and each letter names one group; J, L, M and O also
// carry their ray.
constexpr FigureGroup kFigureGroups[] = {
    {'A', 0, kPointA, kLetterA, kNumber1}, {'B', 0, kPointB, kLetterB, kNumber2},
    {'C', 0, kPointC, kLetterC, kNumber3}, {'J', 1, kPointJ, kLetterJ, {}},
    {'L', 2, kPointL, kLetterL, {}},       {'M', 3, {}, kLetterM, {}},
    {'O', 4, kPointO, kLetterO, {}},
};

// Lets the Cell constants be passed straight to the row and column PrintAt.
void PrintAt(Cell c, const std::string& s) {
    les::PrintAt(c.row, c.col, s);
}

// The colour lets the same call highlight a ray (kCyan) or erase it (kBlue).
void DrawRay(int i, plat::Color colr) {
    const RayDrawing& r = kRays[i];
    isDrawSegmentCells(kVertexRow, kVertexCol, r.row, r.col, colr, 0, 4, 3, -1, double(r.head1),
                       double(r.head2), double(r.head3), double(r.head4));
}

void DrawPointM(plat::Color colr) {
    // Places M at row kPointMRow on the line from K to ray 3's far end, so it stays on that ray.
    isDrawDotOnLine(kVertexRow, kVertexCol, kRays[3].row, kRays[3].col, kPointMRow, colr, 4, 0);
}

// The angle of screens 2 to 4 in its final place: vertex A, B on the
// horizontal side, C on the slanted one.
void DrawAngleBAC() {
    isDrawSegmentCells(3, 15, 3, 28, kYellow, 0, 4, 3, -1);
    isDrawSegmentCells(3, 15, 9, 24, kYellow, 0, 4, 3, -1);
    PrintAt({3, 14}, "A");
    isDrawDot(3, 21, kYellow, 4);
    PrintAt({3.6, 21}, "B");
    isDrawDotOnLine(3, 15, 9, 24, 6.5, kYellow, 4, 0);
    PrintAt({6.5, 18.5}, "C");
}

// indx picks the note label, so INTERIOR (1) and EXTERIOR (2) can stay up together; both sit at
// row 5.7 beside the angle.
void ShowRegionNote(int indx, double col, const std::string& text) {
    lblNotesPrepare(indx, 5.7f, float(col), text, kWhite, kRed, "", 1, 0, 12);
    lblNotesShow(indx);
}

class RaysAndAnglesLesson : public Lesson<RaysAndAnglesLesson> {
  public:
    // The screens run in this order; Screen5 and Screen6 are worked examples.
    static Declaration Declare() {
        return {.title = "Rays and Angles",
                .screens = {&RaysAndAnglesLesson::Screen1, &RaysAndAnglesLesson::Screen2,
                            &RaysAndAnglesLesson::Screen3, &RaysAndAnglesLesson::Screen4,
                            &RaysAndAnglesLesson::Screen5, &RaysAndAnglesLesson::Screen6,
                            &RaysAndAnglesLesson::Screen7}};
    }

  protected:
    // Builds a fresh problem, draws the shared figure and lays out five answer boxes, with box 5
    // always reading None of the above.
    Question Problem() override {
        problem_ = MakeAngleProblem(plat::RandomNext);
        DrawAngleFigure();
        Locate(12.5, 1);
        WordWrap(problem_.question);
        Question q{.row = 17,
                   .choiceMode = 0,
                   .choices = problem_.choices,
                   .correctChoice = problem_.correctChoice,
                   .boxesFilled = true};
        // order maps each box to a choice and starts as the identity, 1 to 5.
        for (int i = 1; i <= 5; ++i) q.order[size_t(i)] = i;
        if (problem_.shuffled) {
            // Only boxes 1 to 4 are reordered, so None of the above keeps box 5; element 0 of both
            // arrays is left out.
            const Order shuffled = ShuffleOrder(4, 4);
            std::copy(shuffled.begin() + 1, shuffled.begin() + 5, q.order.begin() + 1);
        }
        PrepareAnswerBoxes(5, {.arrangement = 2,
                               .row = 17,
                               .col1 = 1,
                               .col2 = 21,
                               .width = 18,
                               .height = 50,
                               .gap = 20});
        // Restores the box font after printing, so later text in that box uses the font it had
        // before.
        auto printInTimes = [](int box, const std::string& text) {
            picAnswerSetFont(box, "Times New Roman", true, 18);
            picAnswerPrint(box, text);
            picAnswerRestoreFont(box);
        };
        for (int box = 1; box <= 4; ++box) {
            const std::string& choice = q.choices[size_t(q.order[size_t(box)])];
            picAnswerLocateXY(box, 8, 55);
            // All of the above is printed as plain text; every other choice goes through
            // ExponentCharsToCarets and the exponent printer.
            if (choice == "All of the above") {
                printInTimes(box, "All of the above");
            } else {
                picAnswerisPrintExponentExpression(box, ExponentCharsToCarets(choice), 14);
            }
        }
        // Box 5 does not read choices[5] and always prints its fixed text.
        picAnswerLocateXY(5, 8, 55);
        printInTimes(5, "None of the above");
        return q;
    }

    void Explanation() override {
        // Draws a new problem into problem_ instead of reusing the one Problem() stored, then
        // redraws the figure before explaining it.
        problem_ = MakeAngleProblem(plat::RandomNext);
        DrawAngleFigure();
        Explain();
    }

  private:
    AngleProblem problem_;

    void Screen1() {
        Locate(3, 1);
        WordWrap38("In this lesson we will learn about two new concepts: rays and angles.");
        Pause();
        isSkipLines();
        WordWrap38(
            "A \\cRAY\\z is a part of a line.  Unlike a line, however, a ray has an endpoint.");
        Pause();
        isDrawSegmentCells(11, 15, 11, 25, kYellow, -1, 4, 3, -1);
        Pause();
        Locate(13, 1);
        WordWrap38(
            "A ray has only one endpoint, and it extends infinitely in one direction.  "
            "These are the two characteristics of rays.");
        Pause();
        // P, the dot and Q that follow sit at rows 3 and 4, on the ray as it stands after Anim.
        WipeAndErase("U", 17, 4, 150);
        Anim(11, 1, 40, 3, 1, 8, 100, 1);
        Locate(6, 1);
        WordWrap38("Now we must give this ray a name.");
        Pause();
        PrintAt({4, 15.1}, "P");
        Locate(9, 1);
        WordWrap38("First, we label the endpoint point P.");
        Pause();
        isDrawDot(3, 21, kYellow, 4);
        PrintAt({4, 21}, "Q");
        Locate(11, 1);
        WordWrap38("Q is any other point on the ray.");
        Pause();
        Locate(13, 1);
        // The s variants keep printing on the same line, so the ray name and the period continue
        // the sentence.
        WordWraps("We can now call this structure ray ");
        isPrintRayName("PQ", kWhite);
        isPrint(".");
        Pause();
        Locate(15, 1);
        WordWrap38(
            "The endpoint is listed first, followed by some other point on the ray.  This is the "
            "notation used to name rays.");
        Pause();
        WipeAndErase("U", 19, 14, 150);
        Anim(2, 10, 20, 3, 4, 5, 100, 1);
        // PR runs left from the endpoint, the opposite direction to PQ, while PS slants downward
        // and has S placed on it at row 5.7.
        isDrawSegmentCells(3, 20, 3, 7, kYellow, 0, 4, 3, -1);
        isDrawDot(3, 9.5, kYellow, 4);
        PrintAt({4, 9.5}, "R");
        isDrawSegmentCells(3, 20, 7, 9, kYellow, 0, 4, 3, -1, 4.0, -10.0, 10.0, 2.0);
        isDrawDotOnLine(3, 20, 7, 9, 5.7, kYellow, 4, 0);
        PrintAt({6.5, 12.5}, "S");
        Locate(9, 1);
        WordWrap38(
            "Two rays which share the same endpoint and face in opposite directions are called "
            "\\cOPPOSITE RAYS\\z.");
        Pause();
        Locate(13, 1);
        isPrints("Rays ");
        isPrintRayName("PQ", kWhite);
        isPrints(" and ");
        isPrintRayName("PR", kWhite);
        isPrint(" are opposite rays.");
        Locate(14.7, 1);
        isPrints("Rays ");
        isPrintRayName("PQ", kWhite);
        isPrints(" and ");
        isPrintRayName("PS", kWhite);
        isPrint(" are not opposite rays.");
        Locate(16.4, 1);
        isPrints("Neither are rays ");
        isPrintRayName("PR", kWhite);
        isPrints(" and ");
        isPrintRayName("PS", kWhite);
        isPrint(" opposite");
        Locate(18.1, 1);
        isPrint("rays.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38("Now that we have learned about rays, we can learn about angles.");
        isSkipLines();
        WordWrap38("An \\cangle\\z consists of two rays which have the same endpoint.");
        Pause();
        // Drawn six rows below DrawAngleBAC's place; the labels placed after Anim use
        // DrawAngleBAC's rows, 3 to 6.5.
        isDrawSegmentCells(9, 15, 9, 28, kYellow, 0, 4, 3, -1);
        isDrawSegmentCells(9, 15, 15, 24, kYellow, 0, 4, 3, -1);
        Pause();
        Anim(9, 1, 40, 7, 1, 6, 75, 1);
        PrintAt({3, 14}, "A");
        isDrawDot(3, 21, kYellow, 4);
        PrintAt({3.6, 21}, "B");
        isDrawDotOnLine(3, 15, 9, 24, 6.5, kYellow, 4, 0);
        PrintAt({6.5, 18.5}, "C");
        Locate(11, 1);
        WordWrap38(
            "This is an angle.  It is made up of two rays having the same endpoint, point A.");
        Pause();
        Locate(15, 1);
        WordWrap38("The two rays are called the \\cSIDES\\z of the angle.");
        // The arrows and their words point at each side of the figure at the top, and later at its
        // vertex.
        isDrawArrowUp(3.3f, 24, 1.7f, 2, kCyan);
        Locate(4.5, 25);
        WordWrap("\\cSIDE\\z");
        isDrawArrowLeft(7.5f, 22.7f, 2.3f, 2, kCyan);
        Locate(7.5, 26);
        WordWrap("\\cSIDE\\z");
        Pause();
        Locate(18, 1);
        WordWrap38(
            "The point where the two rays meet, point A, is called the \\cVERTEX\\z of the angle.");
        isDrawArrowRight(3.1f, 12.5f, 2.3f, 2, kCyan);
        Locate(3, 4.5);
        WordWrap("\\cVERTEX\\z");
        Pause();
    }

    void Screen3() {
        Locate(11.5, 1);
        WordWrap38(
            "An angle separates the plane into three sections.  The first section is the angle "
            "itself.");
        // Draws the same figure that Screen2 ended with.
        DrawAngleBAC();
        Pause();
        Locate(15.5, 1);
        WordWrap38(
            "The next section is the \\cINTERIOR\\z of the angle: "
            "the set of all points between the two rays.");
        // Notes 1 and 2 stay up together once both are shown.
        ShowRegionNote(1, 23, " INTERIOR ");
        Pause();
        Locate(20.5, 1);
        WordWrap38(
            "The last section is the \\cEXTERIOR\\z of the angle: "
            "the set of all points that are not on the angle or in its interior.");
        ShowRegionNote(2, 6, " EXTERIOR ");
        Pause();
    }

    void Screen4() {
        Locate(12, 1);
        WordWrap38("There are three different ways to name the angle shown above.");
        // Rebuilds the final picture of Screen3: the angle and both region notes.
        DrawAngleBAC();
        ShowRegionNote(1, 23, " INTERIOR ");
        ShowRegionNote(2, 6, " EXTERIOR ");
        Pause();
        Locate(15, 1);
        WordWrapIndentNarrow(
            "1) Use an angle symbol (" + kAngle +
                ") followed by a point on one side, the vertex, and a point on the "
                "other side.",
            4, 38);
        isSkipLines();
        WordWrap38("So the angle could be named either \\c" + kAngle + "BAC\\z or \\c" + kAngle +
                   "CAB\\z.");
        Pause();
        // After each wipe, the next method's text starts again at row 12 while the figure above
        // stays.
        WipeAndErase("U", 22, 10, 75);
        Locate(12, 1);
        WordWrapIndentNarrow("2) Use an angle symbol (" + kAngle +
                                 ") followed by the vertex.  This does not work if more than one "
                                 "angle has the same vertex.",
                             4, 38);
        isSkipLines();
        WordWrap38("By this method the angle could be named \\c" + kAngle + "A\\z.");
        Pause();
        WipeAndErase("U", 22, 10, 75);
        Locate(12, 1);
        WordWrapIndentNarrow(
            "3) Label the interior of the angle with a number.  Then write the "
            "angle symbol (" +
                kAngle + ") followed by the number.",
            4, 38);
        Pause();
        // The number 1 goes inside the angle, between its sides, for method 3.
        PrintAt({3.7, 18}, "1");
        Pause();
        Locate(17, 1);
        WordWrap38("The angle can now be called \\c" + kAngle +
                   "1\\z.  Unlike the second method, this one works when several angles share a "
                   "vertex.");
        Pause();
        WipeAndErase("U", 22, 10, 75);
        Locate(12, 1);
        WordWrap38("To summarize, the angle can be named in three different ways:");
        Pause();

        // The indent is part of the strings; all three lines are printed again from row 15 each
        // time, in white up to the newest, which is cyan, so the highlight moves down one method
        // per pause.
        const std::string method1 = "          Method 1) " + kAngle + "BAC or " + kAngle + "CAB";
        const std::string method2 = "          Method 2) " + kAngle + "A";
        const std::string method3 = "          Method 3) " + kAngle + "1";
        Locate(15, 1);
        SetColor(kCyan);
        WordWrap(method1);
        Pause();
        Locate(15, 1);
        SetColor(kWhite);
        WordWrap(method1);
        SetColor(kCyan);
        WordWrap(method2);
        Pause();
        Locate(15, 1);
        SetColor(kWhite);
        WordWrap(method1);
        WordWrap(method2);
        SetColor(kCyan);
        WordWrap(method3);
        Pause();
    }

    // Screen5 and Screen6 each show one problem of a fixed kind; Screen7 only introduces more
    // examples.
    void Screen5() { WorkedExample(kInteriorPoints); }
    void Screen6() { WorkedExample(kOtherName); }
    void Screen7() {
        Locate(3, 1);
        WordWrap38("Let's look at another example.");
        Pause();
    }

    // The concept screens' examples: a new angle from the clock's sequence, no
    // banner, the explanation of the screen's own kind.
    void WorkedExample(int type) {
        Locate(3, 1);
        // Passing type fixes the kind of problem, unlike the draws in Problem() and Explanation().
        problem_ = MakeAngleProblem(plat::RandomNext, type);
        DrawAngleFigure();
        if (type == kInteriorPoints)
            ExplainPoints(kInteriorPoints);
        else
            ExplainOtherNames();
    }

    void DrawAngleFigure() {
        // Draws all four rays first, then the letters and numbers, then the dots, so the dots lie
        // over the ray lines.
        DrawRay(1, kYellow);
        DrawRay(4, kYellow);
        DrawRay(2, kYellow);
        DrawRay(3, kYellow);
        PrintAt(kLetterJ, "J");
        PrintAt(kLetterK, "K");
        PrintAt(kLetterO, "O");
        PrintAt(kLetterL, "L");
        PrintAt(kLetterM, "M");
        PrintAt(kNumber1, "1");
        PrintAt(kNumber2, "2");
        PrintAt(kNumber3, "3");
        PrintAt(kLetterA, "A");
        PrintAt(kLetterB, "B");
        PrintAt(kLetterC, "C");
        plat::Canvas& panel = out::LessonPanel().C();
        panel.SetFillStyle(plat::FillStyle::Solid);
        panel.SetFillColor(kWhite);
        isDrawDot(kPointJ.row, kPointJ.col, kYellow, 4);
        isDrawDot(kPointO.row, kPointO.col, kYellow, 4);
        isDrawDot(kPointL.row, kPointL.col, kYellow, 4);
        DrawPointM(kYellow);
        isDrawDot(kPointA.row, kPointA.col, kYellow, 4);
        isDrawDot(kPointB.row, kPointB.col, kYellow, 4);
        isDrawDot(kPointC.row, kPointC.col, kYellow, 4);
    }

    void HighlightAngleSides() {
        // r1 and r2 index kRays, so each must be 1 to 4; drawing in cyan covers the yellow sides.
        DrawRay(problem_.r1, kCyan);
        DrawRay(problem_.r2, kCyan);
    }

    // Erased by drawing it again in the panel's blue; a blank over each label.
    void ClearFigureGroup(char group) {
        // Every entry is visited, so a name with no entry erases nothing.
        for (const FigureGroup& g : kFigureGroups) {
            if (g.name != group) continue;
            if (g.ray != 0) DrawRay(g.ray, kBlue);
            // A zero row marks M, which has no fixed cell and is erased along its ray.
            if (g.point.row == 0)
                DrawPointM(kBlue);
            else
                isDrawDot(g.point.row, g.point.col, kBlue, 4);
            // Labels are blanked by printing a space over them.
            PrintAt(g.letter, " ");
            if (g.number.row != 0) PrintAt(g.number, " ");
        }
    }

    void ExplainPoints(int type) {
        const AngleProblem& p = problem_;
        // Any type other than kInteriorPoints is explained as the exterior.
        const std::string region = type == kInteriorPoints ? "interior" : "exterior";
        Locate(13, 1);
        isPrint(p.question);
        Pause();
        Locate(16, 1);
        isPrint("First, let's highlight angle " + p.name + ".");
        Pause();
        HighlightAngleSides();
        Pause();
        const int points = PointsInRegion(type, p.r1, p.r2);
        Locate(18, 1);
        isPrint("In the " + region + " of angle " + p.name + ", there");
        // One point takes the singular wording; any other count, zero included, takes the plural.
        if (points == 1)
            isPrint("is one point.  Let's find it.");
        else
            isPrint("are " + NumStr(points) + " points.  Let's find them.");
        Pause();
        Block block{.row = 18,
                    .col = 1,
                    .width = 40,
                    .height = 3,
                    .dir = kUp,
                    .dist = 2,
                    .speed = 100,
                    .erase = 1};
        // Scrolls rows 18 to 20 up by two rows to make room for the next lines.
        MoveBlock(block);
        Locate(19, 1);
        // The text up to the padding is exactly 40 columns, one screen line, so the region word
        // starts the next line.
        isPrint("Let's clear out everything not in the   " + region + ".");
        Pause();
        // GroupsToClear decides from the type and the two sides what goes; each group is then
        // erased from the figure.
        for (char group : GroupsToClear(type, p.r1, p.r2)) ClearFigureGroup(group);
        block.row = 21;
        block.height = 1;
        // The same scroll as above, now of row 21 alone.
        MoveBlock(block);
        Pause();
        Locate(19, 1);
        isPrint(PointsAnswerLine(type, p.r1, p.r2));
        Pause();
    }

    void ExplainOtherNames() {
        const AngleProblem& p = problem_;
        Locate(13, 1);
        isPrint("By what other names can we call");
        isPrint("angle " + p.name + "?");
        Pause();
        Locate(16, 1);
        isPrint("First, let's highlight angle " + p.name + ".");
        Pause();
        HighlightAngleSides();
        Pause();
        const OtherNames names = OtherNamesOf(p);
        // Rows 18 to 20 wiped upwards by the empty row below them, at the pace
        // of the explanation's other wipes whichever way the student came.
        auto wipe = [] {
            MoveBlock({.row = 21,
                       .col = 1,
                       .width = 40,
                       .height = 1,
                       .dir = kUp,
                       .dist = 3,
                       .speed = 100,
                       .erase = 1});
        };
        // With count 2 there is name1 besides the reversed name2; with count 1 only the reversal
        // is explained.
        if (names.count == 2) {
            Locate(18, 1);
            // Two-character names get the longer explanation; its first piece is padded to 40
            // columns, so "point" starts the second line.
            if (p.name.size() == 2) {
                isPrint(
                    "We can name the angle by taking one     point off of each side of the angle.");
                isPrint("We can then name this angle as " + names.name1 + ".");
            } else {
                isPrints("We can also call this angle ");
                isPrint(names.name1 + ".");
            }
            Pause();
            wipe();
        }
        Locate(18, 1);
        // The first two pieces are exactly 40 columns each, so the lines break after "we" and "us"
        // and the name follows on the third line.
        isPrints(
            "Merely reversing the order in which we  "
            "list the sides of the angle gives us    "
            "another name:  ");
        isPrint(names.name2 + ".");
        Pause();
        wipe();
        Locate(18, 1);
        isPrints("The other name");
        if (names.count == 2) isPrints("s");
        isPrints(" of this angle ");
        isPrint(names.count == 1 ? "is" : "are");
        Locate(20, 16);
        // Both names share row 20 from column 16; a single name is shifted four columns right.
        if (names.count == 2)
            isPrint(names.name1 + "      " + names.name2);
        else
            isPrint("    " + names.name2);
        Pause();
    }

    void Explain() {
        // Every type except kOtherName goes to ExplainPoints, which tells the interior from the
        // exterior itself.
        if (problem_.type == kOtherName)
            ExplainOtherNames();
        else
            ExplainPoints(problem_.type);
    }
};

// Initializing this namespace-scope constant runs RegisterLesson during static initialization;
// nothing reads the value.
const bool registered = RegisterLesson<RaysAndAnglesLesson>();

}  // namespace
}  // namespace les::rays_and_angles
