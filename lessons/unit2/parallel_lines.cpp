// Parallel Lines: two parallel lines cut by a transversal, its eight angles
// a to h in five categories, the three pairs that are congruent when the
// lines are parallel and the converse; problems on the categories and on
// the pairs that are equal only when the lines are parallel.
#include "lessons/common/prelude.h"
#include "lessons/unit2/parallel_lines_problem.h"

namespace les::parallel_lines {
namespace {

// The cell of each angle's label (1 a ... 8 h). The three transversals of
// the lesson cross line m near column 23.5 and line n near column 16.6, so
// one set of cells serves them all.
struct LabelCell {
    double col, row;
};
// Entry 0 is a placeholder, so angle i (1 a to 8 h) reads entry i. Rows 12 and 14 flank line m at
// row 13, and rows 18 and 20 flank line n at row 19.
constexpr LabelCell kAngleLabelCells[9] = {
    {0, 0},   {23, 12},  // a: above m, left of the transversal
    {26, 12},            // b: above m, right
    {24, 14},            // c: below m, right
    {21, 14},            // d: below m, left
    {16, 18},            // e: above n, left
    {19, 18},            // f: above n, right
    {17, 20},            // g: below n, right
    {14, 20},            // h: below n, left
};

// What the next DrawAngleLabels does with a label.
enum LabelState {
    kUntouched = 0,       // what was last drawn stays
    kPlain = 1,           // drawn white
    kHighlighted = -1,    // drawn cyan
    kUnhighlighting = -2  // its outer neighbour cell blanked, then drawn white
};

constexpr double kLineM = 13, kLineN = 19;

void Segment(double r1, double c1, double r2, double c2) {
    isDrawSegmentCells(r1, c1, r2, c2, kWhite, 0, 0, 3, 0, 0, 0, 0, 0);
}

// Both lines run from column 2 to 40, at rows 13 (m) and 19 (n).
void ParallelLinesMN() {
    Segment(kLineM, 2, kLineM, 40);
    Segment(kLineN, 2, kLineN, 40);
}

// Row `row` slides up `dist` rows, wiping what it passes.
void Wipe(float row, float dist) {
    WipeAndErase("U", row, dist, 75);
}

// Resets the colour to white after printing, so later plain prints need no colour call.
void PrintCyanAt(double row, double col, const std::string& s) {
    SetColor(kCyan);
    PrintAt(row, col, s);
    SetColor(kWhite);
}

// For example, Pair('d', kCongruent, 'f') gives the angle sign and d, the congruence sign, then
// the angle sign and f, with one space between the parts.
std::string Pair(char x, const std::string& sign, char y) {
    return kAngle + x + " " + sign + " " + kAngle + y;
}

class ParallelLines : public Lesson<ParallelLines> {
  public:
    static Declaration Declare() {
        return {
            .title = "Parallel Lines",
            .problemBannerOffset = -0.2,
            .explanationBannerOffset = -0.2,
            .screens = {&ParallelLines::Screen1, &ParallelLines::Screen2, &ParallelLines::Screen3}};
    }

  protected:
    // Builds a fresh problem and draws its figure. The answer prompt goes at lastLabelRow_, the
    // row of the last label DrawAngleLabels drew, and the choices and correct index come straight
    // from the problem.
    Question Problem() override {
        MakeProblem();
        DrawProblemFigure();
        return {.row = lastLabelRow_,
                .choiceMode = 2,
                .choices = p_.choices,
                .correctChoice = p_.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 7,
                           .col1 = 1,
                           .col2 = 21,
                           .width = 18,
                           .height = 40,
                           .gap = 15,
                           .yOffset = -7}};
    }

    // Draws a problem and its figure again, then explains the choice at correctChoice. The wording
    // depends on the problem type and, for a named category, on whether subtype 1 (two angles) or
    // all labelled angles were asked for.
    void Explanation() override {
        MakeProblem();
        DrawProblemFigure();
        Pause();
        const std::string& right = p_.choices[size_t(p_.correctChoice)];
        if (p_.problemType == kNamedCategory) {
            Locate(7, 1);
            WordWrap38("By the definition of " + p_.category + " angles, " +
                       (p_.subtype == 1
                            ? "two such angles are " + right + "."
                            : "the " + p_.category + " angle(s) in the figure are " + right + "."));
        } else if (p_.problemType == kEqualOnlyWhenParallel) {
            Locate(6.5, 1);
            WordWrap38("If two lines cut by a transversal have congruent " + p_.category + " " +
                       kAngle +
                       "'s, then they are parallel lines.  So one of the pairs of "
                       "angles that are equal only when the lines are parallel are " +
                       right + ".");
        } else {
            // Any other problem type ends the program.
            plat::EndProgram();
        }
        Pause();
    }

  private:
    // DrawAngleLabels never reads index 0. Entries 1 to 8 start plain, so a draw with these first
    // states shows all eight letters in white.
    std::array<int, 9> labelState_{0, 1, 1, 1, 1, 1, 1, 1, 1};
    // Set for each label DrawAngleLabels draws, so it ends as the row of the last non-untouched
    // label in a-to-h order.
    double lastLabelRow_ = 0;
    AnglePairProblem p_;

    void MakeProblem() {
        p_ = MakeAnglePairProblem(plat::RandomNext, ShuffleOrder);
        // Overwrites every label state: labels the problem uses will be drawn white, and the rest
        // are left undrawn.
        for (int i = 1; i <= 8; ++i)
            labelState_[size_t(i)] = p_.labelled[size_t(i)] ? kPlain : kUntouched;
    }

    // Lines m and n, the problem's transversal, the question, and the labels
    // of the angles the problem names.
    void DrawProblemFigure() {
        ParallelLinesMN();
        Segment(11.8, 25, 22.5, 12.5);
        Locate(3.8, 1);
        if (p_.problemType == kEqualOnlyWhenParallel)
            WordWrap(
                "Find two angles in the figure that are equal only when the lines are parallel.");
        else if (p_.subtype == 1)
            WordWrap("Find two labeled angles in the figure that are " + p_.category + " angles.");
        else
            WordWrap("Find all of the labeled angles which are " + p_.category + " angles.");
        DrawAngleLabels();
    }

    // --- the labels

    void DrawAngleLabels() {
        // Drawing never changes a state, so a second call redraws the same labels. Untouched
        // labels keep whatever is already on screen.
        for (int i = 1; i <= 8; ++i) {
            const int state = labelState_[size_t(i)];
            if (state == kUntouched) continue;
            const LabelCell& cell = kAngleLabelCells[i];
            const std::string letter(1, AngleLetter(i));
            lastLabelRow_ = cell.row;
            if (state == kHighlighted) {
                PlaceCursor(cell.row, cell.col);
                isColorPrint(letter, kCyan);
                continue;
            }
            if (state == kUnhighlighting) {
                // b, c, f and g stand right of the transversal, the others left.
                const bool right = i == 2 || i == 3 || i == 6 || i == 7;
                // Example: b at column 26 blanks columns 27 and 27.1, and d at column 21 blanks 20
                // and 20.1, before the letter is printed white again.
                const double outer = cell.col + (right ? 1 : -1);
                PlaceCursor(cell.row, outer);
                isPrint(" ");
                PlaceCursor(cell.row, outer + 0.1);
                isPrint(" ");
            }
            PlaceCursor(cell.row, cell.col);
            isPrint(letter);
        }
    }

    void DemoteHighlights() {
        // Unhighlighting is tested before highlighted so that a label moves only one step per
        // call. In the reverse order, a cyan label would go straight to untouched and stay cyan on
        // screen.
        for (int& state : labelState_) {
            if (state == kUnhighlighting) state = kUntouched;
            if (state == kHighlighted) state = kUnhighlighting;
        }
    }

    // Angles by letter.
    int& State(char letter) { return labelState_[size_t(letter - 'a' + 1)]; }

    void Highlight(char x, char y) {
        // Demoting first lets the next draw turn the previous pair white while x and y turn cyan.
        // Every other plain label is redrawn white as well.
        DemoteHighlights();
        State(x) = kHighlighted;
        State(y) = kHighlighted;
        DrawAngleLabels();
    }

    // Rows r1 to r2 (either way) blanked; the cursor at the start of r2.
    static void BlankRows(int r1, int r2) {
        // Example: BlankRows(9, 6) steps by -1 and blanks rows 9, 8, 7 and 6, stopping when row
        // reaches 5. The cursor then sits at row 6.
        const int step = r2 >= r1 ? 1 : -1;
        for (int row = r1; row != r2 + step; row += step) PrintAt(row, 1, std::string(40, ' '));
        PlaceCursor(r2, 1);
    }

    // --- the screens

    void Screen1() {
        Locate(3, 1);
        WordWrap38(
            "\\cParallel lines\\z can be defined as any lines that lie in the "
            "same plane and have no point in common.");
        Pause();
        PrintAt(7, 1, "The two lines below are parallel.");
        ParallelLinesMN();
        PrintAt(12, 38, "m");
        PrintAt(18, 38, "n");
        Pause();
        Locate(9, 1);
        WordWrap38("To show that the lines below are parallel, we often write m " + kParallel +
                   " n.");
        Pause();

        Wipe(11, 8);
        Locate(3, 1);
        WordWrap38(
            "If we cut two parallel lines by a \\ctransversal\\z, then we form "
            "eight angles.  This should become clear when we draw the transversal:");
        Pause();
        Segment(10, 27, 22.5, 12.5);
        // With the states as first set, all eight letters are drawn white.
        DrawAngleLabels();
        Pause();

        Wipe(7, 4);
        Locate(3, 1);
        WordWrap38(
            "The eight angles are labeled ~a~ through ~h~.  These angles "
            "can be put into five different categories:");
        Pause();
        PrintAt(7, 1, "1) Interior angles:  c,d,e,f.");
        // Negating turns each plain 1 into a highlighted -1 and leaves untouched 0 alone. Clearing
        // a, b, g and h then leaves only the interior labels c, d, e and f to be redrawn, in cyan.
        for (int& state : labelState_) state = -state;
        for (char x : {'a', 'b', 'g', 'h'}) State(x) = kUntouched;
        DrawAngleLabels();
        Pause();

        MoveRowsUp(7, 1, 5, 75);
        PrintAt(3, 1, "2) Exterior angles:  a,b,h,g.");
        // Swaps the two groups: interior labels go to unhighlighting and return to white, while
        // exterior ones turn cyan. Index 0 also becomes highlighted, but DrawAngleLabels reads
        // only 1 to 8.
        for (int& state : labelState_) {
            if (state == kHighlighted)
                state = kUnhighlighting;
            else if (state == kUntouched)
                state = kHighlighted;
        }
        DrawAngleLabels();
        Pause();

        PrintAt(4, 1, "3) Alternate interior angles:  d and f,");
        Highlight('d', 'f');
        Pause();
        // Same steps as Highlight, split up so the text is printed before the labels are redrawn.
        DemoteHighlights();
        State('c') = State('e') = kHighlighted;
        PrintAt(5, 32, "c and e.");
        DrawAngleLabels();
        Pause();
        DemoteHighlights();
        State('a') = State('g') = kHighlighted;
        PrintAt(6, 1, "4) Alternate exterior angles:  a and g,");
        DrawAngleLabels();
        Pause();
        DemoteHighlights();
        State('b') = State('h') = kHighlighted;
        PrintAt(7, 32, "b and h.");
        DrawAngleLabels();
        Pause();
        // Each row gives where its text goes and which pair it highlights. The three pairs after
        // the first share row 9, at columns 4, 13 and 22.
        struct Corresponding {
            double row, col;
            const char* text;
            char x, y;
        };
        const Corresponding corresponding[] = {
            {8, 1, "5) Corresponding angles:  a and e,", 'a', 'e'},
            {9, 4, "d and h,", 'd', 'h'},
            {9, 13, "b and f,", 'b', 'f'},
            {9, 22, "c and g.", 'c', 'g'}};
        for (const Corresponding& c : corresponding) {
            PrintAt(c.row, c.col, c.text);
            Highlight(c.x, c.y);
            Pause();
        }
    }

    void Screen2() {
        // Screen 2 always starts with every label to be drawn white and none
        // on the panel, also when screen 1 runs on into it.
        labelState_ = {0, 1, 1, 1, 1, 1, 1, 1, 1};

        Locate(3, 1);
        WordWrap38(
            "The figure below shows two lines cut by a transversal.  If the two lines are "
            "parallel, then the following statements are true:");
        ParallelLinesMN();
        Segment(11, 25.8, 22.5, 12.5);
        Pause();

        Wipe(7, 4);
        PrintAt(3, 1, "1) Alternate interior angles congruent:");
        Pause();
        State('d') = State('f') = kHighlighted;
        DrawAngleLabels();
        // Kept so it can be reprinted in white once the next pair takes the cyan.
        const std::string df = Pair('d', kCongruent, 'f') + ",";
        PrintCyanAt(4, 4, df);
        Locate(6, 1);
        WordWrap38(kAngle + "d and " + kAngle + "f will be shown to be congruent in the lesson " +
                   "on results of congruent triangles.");
        Pause();
        DemoteHighlights();
        State('c') = State('e') = kHighlighted;
        PrintAt(4, 4, df);
        PrintCyanAt(4, 13, Pair('c', kCongruent, 'e') + ".");
        DrawAngleLabels();
        // Clears rows 9 up to 6 and leaves the cursor at row 6 for the explanation that follows.
        BlankRows(9, 6);
        WordWrap38("If we assume that " + Pair('d', kCongruent, 'f') + ", then we find that " +
                   Pair('c', kCongruent, 'e') +
                   " since supplements of congruent angles are congruent.");
        Pause();
        // Demoting and then drawing turns c and e back to white before the wipe.
        DemoteHighlights();
        DrawAngleLabels();

        Wipe(9, 6);
        PrintAt(2.5, 1, "2) Alternate exterior angles congruent:");
        Pause();
        const std::string ag = Pair('a', kCongruent, 'g') + ",";
        const std::string bh = Pair('b', kCongruent, 'h') + ".";
        PrintCyanAt(3.5, 4, ag);
        // The text is printed cyan first, then labels a and g turn cyan. After a and g's text is
        // reprinted white, the same steps repeat for b and h.
        Highlight('a', 'g');
        Pause();
        PrintAt(3.5, 4, ag);
        PrintCyanAt(3.5, 13, bh);
        Highlight('b', 'h');
        Pause();
        PrintAt(3.5, 13, bh);
        Locate(5.2, 1);
        WordWrap38("Fact 2 follows from Fact 1: " + Pair('d', kCongruent, 'f') +
                   " since alternate interior angles are congruent.  " +
                   Pair('d', kCongruent, 'b') + " and " + Pair('f', kCongruent, 'h') +
                   ", since vertical angles are congruent.  Combining these gives " +
                   Pair('b', kCongruent, 'h') + ".");
        Pause();
        Wipe(10.2f, 5);
        Locate(5.5, 1);
        WordWrap38("This method can be used for the other alternate exterior angles as well.");
        Pause();
        DemoteHighlights();
        DrawAngleLabels();

        Wipe(8.5f, 6);
        PrintAt(3, 1, "3) Corresponding angles congruent:");
        Pause();
        struct Corresponding {
            char x, y;
            double row, col;
            const char* end;
        };
        const Corresponding pairs[] = {{'a', 'e', 4, 4, ","},
                                       {'d', 'h', 4, 13, ","},
                                       {'b', 'f', 5, 4, ","},
                                       {'c', 'g', 5, 13, "."}};
        // Each step reprints the previous pair's text in white, then prints its own in cyan and
        // highlights its labels. The first pair has no predecessor to reprint.
        for (size_t i = 0; i < std::size(pairs); ++i) {
            if (i > 0) {
                const Corresponding& before = pairs[i - 1];
                PrintAt(before.row, before.col, Pair(before.x, kCongruent, before.y) + before.end);
            }
            const Corresponding& p = pairs[i];
            PrintCyanAt(p.row, p.col, Pair(p.x, kCongruent, p.y) + p.end);
            Highlight(p.x, p.y);
            Pause();
        }
        // The loop only whitens predecessors, so the last pair, c and g, is whitened here.
        PrintAt(5, 13, Pair('c', kCongruent, 'g') + ".");
        Locate(7, 1);
        isPrint("We can show that this is true:");
        isPrint(Pair('c', kCongruent, 'e') + " since they are alt. int. " + kAngle + "'s.");
        isPrint(Pair('e', kCongruent, 'g') + " since they are vertical " + kAngle + "'s.");
        isPrint("So " + Pair('c', kCongruent, 'g') + ", which are corresponding " + kAngle + "'s.");
        Pause();
        // Returns c and g to white; the earlier pairs are already white on screen.
        DemoteHighlights();
        DrawAngleLabels();

        EraseRows(2, 10);
        Locate(2, 1);
        WordWrap38("We can summarize the above facts as the following statement:");
        isSkipLines();
        WordWrap("If two " + kParallel +
                 " lines are cut by a transversal, then these pairs are congruent:");
        isSkipLines();
        isPrint("(1) Alternate interior angles congruent,");
        isPrint("(2) Alternate exterior angles congruent,");
        isPrint("(3) Corresponding angles congruent.");
        Pause();

        EraseRows(2, 10);
        Locate(2, 1);
        WordWrap38("The converse of those statements is also true:  If any pair of:");
        isSkipLines();
        isPrint("(1) Alternate interior angles,");
        isPrint("(2) Alternate exterior angles, or");
        isPrint("(3) Corresponding angles");
        isSkipLines();
        WordWrap38("is congruent, then the two lines cut by the transversal are parallel.");
        Pause();

        EraseRows(2, 10);
        Locate(2, 1);
        WordWrap38(
            "For example, if the transversal is perpendicular to both of the lines, then "
            "all angles are congruent since all are 90" +
            kDegree + ".  So by the previous statements, the lines are parallel.");
        isSkipLines();
        WordWrap38("We can conclude that two lines perpendicular to the same line are parallel.");
        Pause();

        EraseRows(2, 10);
        Locate(3, 1);
        WordWrap38(
            "A converse of this is also true:  If a line is perpendicular to one of two "
            "parallel lines, it is perpendicular to the other.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }
};

// Registration runs during static initialisation, because the call initialises a namespace-scope
// constant.
const bool registered = RegisterLesson<ParallelLines>();

}  // namespace
}  // namespace les::parallel_lines
