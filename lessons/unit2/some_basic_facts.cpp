// Some Basic Facts: four facts about congruent angles (vertical angles,
// supplements and complements of congruent angles, the angle bisector),
// proved step by step and summed up. Concept screens only: the last one
// closes the lesson and returns to the menu.
#include "lessons/common/prelude.h"

namespace les::some_basic_facts {
namespace {

// The ht rows from row rp move up ds rows, clearing what they pass over.
void RowsUp(double rp, double ht, double ds) {
    // Every row move of this lesson runs through here at speed 75, so screens differ only in which
    // rows move and how far.
    MoveRowsUp(rp, ht, ds, 75);
}

// Row rp, empty, slides up ds rows and wipes them.
void WipeUp(float rp, float ds) {
    // Always upward at speed 100 rather than RowsUp's 75; the proofs use it to empty the text area
    // above the figure between arguments.
    WipeAndErase("U", rp, ds, 100);
}

// Indents the displayed equations; callers pass 9 to 16, and each congruence line sits one column
// further in than the equation before it.
std::string Blanks(int n) {
    return std::string(size_t(n), ' ');
}

// Each summary fact is shown in cyan, then printed again in white when the
// next one comes.
struct SummaryFact {
    // Screen row of the fact's first line; the gaps leave room for wrapping, so fact 2 at row 8
    // may fill rows 8 to 11 before fact 3 at row 12.
    double row;
    std::string text;
    bool indented;  // the facts after the first wrap under their text
};
// Screen4 walks this array in order and repaints each entry when the next one turns cyan, so
// entries must stay in screen order with rows that do not overlap.
const SummaryFact kSummary[] = {
    {6, "1) Vertical angles are congruent.", false},
    {8,
     "2) If two angles are supplements of congruent angles, then those angles "
     "are themselves congruent.",
     true},
    {12,
     "3) If two angles are complements of congruent angles, then those angles "
     "are themselves congruent.",
     true},
    {16,
     "4) If an angle is divided by an angle bisector, then the smaller "
     "adjacent angles are congruent.",
     true},
};

void PrintSummaryFact(const SummaryFact& fact, bool newest) {
    Locate(fact.row, 1);
    // The \c and \z markers switch the wrap to cyan and back; a second print without them, at the
    // same row with the same wrap, paints white over the cyan copy.
    const std::string text = newest ? "\\c" + fact.text + "\\z" : fact.text;
    // Facts 2 to 4 run past one line, so they wrap with an indent of 4 that keeps continuation
    // lines clear of the number; fact 1 fits in one line.
    if (fact.indented)
        WordWrapIndentNarrow(text, 4, 38);
    else
        WordWrap38(text);
}

// It sets conceptOnly and overrides neither Problem nor Explanation, so the lesson is just the
// four screens listed in Declare.
class SomeBasicFacts : public Lesson<SomeBasicFacts> {
  public:
    static Declaration Declare() {
        return {.title = "Some Basic Facts",
                .conceptOnly = true,
                .screens = {&SomeBasicFacts::Screen1, &SomeBasicFacts::Screen2,
                            &SomeBasicFacts::Screen3, &SomeBasicFacts::Screen4}};
    }

  private:
    // Proves facts 1 and 2 on one figure: the crossing lines stay from row 14 down while every
    // text move and wipe below works in rows 3 to 13.
    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38("There are certain types of angles which are always \\ccongruent\\z.");
        Pause();
        isSkipLines();
        WordWrap38("First, \\cVERTICAL ANGLES\\z are congruent.");
        isDrawHorizLineWithColor(18, 2, 39, 3, kWhite);
        // The two lines cross to make four angles; 1 lies opposite 3 and 2 opposite 4, the two
        // vertical pairs the proof uses.
        isDrawDiagonalLineWithColor(14.5, 2, 21.6, 39, 3, kWhite);
        PrintAt(17, 11, "1");
        PrintAt(17, 21, "2");
        PrintAt(18.8, 29, "3");
        PrintAt(19, 20, "4");
        Pause();

        // The one row at 6, the VERTICAL ANGLES sentence, rises three rows to row 3 over the
        // opening sentence, so the proof can start at row 5.
        RowsUp(6, 1, 3);
        PlaceCursor(5, 1);
        WordWrap38(kAngle + "1 and " + kAngle + "3 are vertical angles.  We want to show " +
                   "that they are congruent:");
        Pause();
        PlaceCursor(8, 1);
        WordWrap38(kAngle + "1 and " + kAngle + "2 form a linear pair, as do " + kAngle +
                   "2  and " + kAngle + "3.  (Two adjacent angles whose noncommon sides are " +
                   "opposite rays are called a linear pair.)");
        Pause();
        // Rows 5 to 11 rise two rows to 3 to 9, covering the VERTICAL ANGLES line and freeing row
        // 11 for the next sentence.
        RowsUp(5, 7, 2);
        PlaceCursor(11, 1);
        WordWrap38("By the definition of linear pairs, " + kAngle + "1 and " + kAngle +
                   "2 are supplementary angles, as are " + kAngle + "2 and " + kAngle + "3.");
        Pause();
        // Rows 11 to 13 rise eight rows to 3 to 5, wiping everything printed above them.
        RowsUp(11, 3, 8);
        PlaceCursor(7, 1);
        WordWrap38("By the definition of supplementary angles,");
        isPrint(Blanks(12) + "m" + kAngle + "1 + m" + kAngle + "2 = 180" + kDegree);
        isPrint(Blanks(12) + "m" + kAngle + "2 + m" + kAngle + "3 = 180" + kDegree);
        Pause();
        RowsUp(7, 4, 4);
        PlaceCursor(8, 1);
        isPrint("Subtracting,");
        isPrint(Blanks(12) + "m" + kAngle + "1 = 180" + kDegree + " - m" + kAngle + "2");
        isPrint(Blanks(12) + "m" + kAngle + "3 = 180" + kDegree + " - m" + kAngle + "2");
        Pause();
        RowsUp(8, 3, 5);
        PlaceCursor(7, 1);
        isPrint("Substituting, we can say that");
        isSkipLines();
        isPrint(Blanks(15) + "m" + kAngle + "1 = m" + kAngle + "3");
        Pause();
        RowsUp(7, 3, 4);
        PlaceCursor(7, 1);
        isPrint("Angles with equal measures are also");
        isPrint("congruent, so the angles are congruent:");
        isSkipLines();
        isPrint(Blanks(16) + kAngle + "1 " + kCongruent + " " + kAngle + "3");
        Pause();
        RowsUp(7, 4, 4);
        PlaceCursor(8, 1);
        isPrint("We conclude:");
        isSkipLines();
        WordWrap38("\\cFact 1: Vertical angles are always congruent.\\z");
        Pause();

        // The blank row 13 sweeps up to row 3, wiping the whole proof of fact 1 while the figure
        // stays for fact 2.
        WipeUp(13, 10);
        PlaceCursor(3, 1);
        WordWrap38("Notice also that " + kAngle + "1 and " + kAngle + "3 are both supplements " +
                   "of " + kAngle +
                   "2.  Using the same reasoning, we now show that if two angles " +
                   "are supplements of the same angle, then those two angles are congruent.");
        Pause();
        WipeUp(9, 6);
        PlaceCursor(3, 1);
        WordWrap38("Since " + kAngle + "2 and " + kAngle +
                   "4 are vertical angles, they are congruent.");
        Pause();
        isSkipLines();
        WordWrap38("Notice also that " + kAngle + "3 and " + kAngle +
                   "4 are supplementary angles.");
        Pause();
        WipeUp(8, 5);
        PlaceCursor(3, 1);
        WordWrap38("We have the following information:");
        isSkipLines();
        isPrint(Blanks(16) + kAngle + "2 " + kCongruent + " " + kAngle + "4");
        isPrint(Blanks(12) + "m" + kAngle + "1 + m" + kAngle + "2 = 180" + kDegree);
        isPrint(Blanks(12) + "m" + kAngle + "3 + m" + kAngle + "4 = 180" + kDegree);
        Pause();
        isSkipLines();
        isPrint("From this, we can conclude that:");
        isSkipLines();
        isPrint(Blanks(15) + "m" + kAngle + "2 = m" + kAngle + "4");
        isPrint(Blanks(9) + "m" + kAngle + "1 + m" + kAngle + "2 = m" + kAngle + "3 + m" + kAngle +
                "4");
        Pause();
        // Rows 11 and 12, the two equations just derived, rise eight rows to 3 and 4 over the list
        // of given facts.
        RowsUp(11, 2, 8);
        PlaceCursor(6, 1);
        isPrint("Substitution shows that:");
        isSkipLines();
        isPrint(Blanks(9) + "m" + kAngle + "1 + m" + kAngle + "2 = m" + kAngle + "3 + m" + kAngle +
                "2");
        Pause();
        // Only the substituted equation at row 8 rises, five rows to row 3.
        RowsUp(8, 1, 5);
        PlaceCursor(5, 1);
        isPrint("Subtracting shows that:");
        isSkipLines();
        isPrint(Blanks(15) + "m" + kAngle + "1 = m" + kAngle + "3");
        Pause();
        PlaceCursor(9, 1);
        WordWrap38("Since angles with equal measures are congruent,");
        isSkipLines();
        isPrint(Blanks(16) + kAngle + "1 " + kCongruent + " " + kAngle + "3");
        Pause();
        // The congruence at row 12 rises nine rows to row 3, wiping the rows it passes.
        RowsUp(12, 1, 9);
        PlaceCursor(5, 1);
        WordWrap38(
            "We proved this earlier because they were vertical angles.  This time, we "
            "used the fact that " +
            kAngle + "1 and " + kAngle + "3 were supplements " + "of congruent angles (" + kAngle +
            "2 and " + kAngle + "4).  This gives us " + "another major fact:");
        Pause();
        WipeUp(11, 8);
        PlaceCursor(3, 1);
        WordWrap38(
            "\\cFact 2:  Two angles that are supplements of congruent angles are "
            "themselves congruent.\\z");
        Pause();
    }

    void Screen2() {
        PlaceCursor(3, 1);
        WordWrap38("We can now prove a similar fact for \\ccomplementary\\z angles.");
        Pause();
        isSkipLines();
        WordWrap38(
            "\\cFact 3:  Two angles that are complements of congruent angles are "
            "themselves congruent.\\z");
        Pause();
        // Rows 6 to 8, the cyan statement of fact 3, rise three rows to 3 to 5 over the opening
        // sentence.
        RowsUp(6, 3, 3);
        PlaceCursor(7, 1);
        WordWrap38("To prove fact 3, assume we have");
        WordWrap38(kAngle + "1 and " + kAngle + "2, and that " + kAngle + "1 " + kCongruent + " " +
                   kAngle + "2.");
        Pause();
        isSkipLines();
        WordWrapNarrow("The measure of the complement of " + kAngle + "1 is equal to 90" + kDegree +
                           " - m" + kAngle + "1 and the measure of the complement of " + kAngle +
                           "2 " + "is equal to 90" + kDegree + " - m" + kAngle + "2.",
                       36);
        Pause();
        isSkipLines();
        WordWrap38("But " + kAngle + "1 " + kCongruent + " " + kAngle + "2 so m" + kAngle +
                   "1 = m" + kAngle + "2.  Substituting we find that the complements of " + kAngle +
                   "1 and " + kAngle +
                   "2 have the same measure, which is to say that they are congruent.");
        Pause();
    }

    void Screen3() {
        PlaceCursor(3, 1);
        WordWrap38("There is one other type of congruent angle which should be discussed.");
        Pause();
        isSkipLines();
        WordWrap38(
            "An \\cANGLE BISECTOR\\z is a ray which is contained in the interior of an "
            "angle and which divides the angle into two congruent angles.");
        Pause();
        // Three segments from row 18, column 6 end at column 40 on rows 13, 18 and 23; the middle
        // one lies five rows from each outer one, so it splits angle XJZ into mirror halves as the
        // bisector JY.
        for (double endRow : {13.0, 18.0, 23.0})
            isDrawSegmentCells(18, 6, endRow, 40, kWhite, 0, 0, 3, 0, 0, 0, 0, 0);
        PrintAt(18, 5, "J");
        PrintAt(17, 34, "Y");
        PrintAt(14, 25, "X");
        PrintAt(22, 25, "Z");
        Pause();
        // Rows 6 to 9, the bisector definition, rise three rows to 3 to 6, so the ray sentence
        // fits at row 9 above the figure.
        RowsUp(6, 4, 3);
        PlaceCursor(9, 1);
        isPrints("Ray ");
        isPrintRayName("JY", kWhite);
        isPrint(" is the bisector of " + kAngle + "XJZ.");
        Pause();
        // Rows 8 and 9 rise six rows, putting the ray sentence on row 3.
        RowsUp(8, 2, 6);
        PlaceCursor(6, 1);
        isPrint("Therefore,");
        isSkipLines();
        WordWrap38(
            "\\cFact 4:  If you are given that a ray is the bisector of an angle, "
            "you know that the smaller angles that it forms will be congruent.\\z");
        Pause();
    }

    void Screen4() {
        Locate(3, 1);
        WordWrap38("Here is a summary of the major facts we have learned:");
        Pause();
        // The first pass prints only fact 1, in cyan; each later pass repaints the previous fact
        // white before printing its own in cyan, so one fact is cyan at each pause.
        for (size_t i = 0; i < std::size(kSummary); ++i) {
            if (i > 0) PrintSummaryFact(kSummary[i - 1], false);
            PrintSummaryFact(kSummary[i], true);
            Pause();
        }
        // The loop leaves fact 4 cyan; this repaint leaves all four white above the closing box at
        // row 21.
        PrintSummaryFact(kSummary[std::size(kSummary) - 1], false);
        ShowClosingBox(21);
        Pause();
    }
};

// Initialising this namespace-scope constant registers the lesson during dynamic initialisation of
// the file's globals; nothing reads the value.
const bool registered = RegisterLesson<SomeBasicFacts>();

}  // namespace
}  // namespace les::some_basic_facts
