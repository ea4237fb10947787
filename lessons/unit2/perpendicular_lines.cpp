// Perpendicular Lines: one right angle at a crossing makes four, adjacent
// acute angles between perpendicular lines are complementary, the
// perpendicular sign; problems that ask for the odd one of five statements
// about a stored figure, each statement explained in turn.
#include "lessons/common/prelude.h"
#include "lessons/unit2/perpendicular_statements.h"
#include "output/lesson_surfaces.h"

namespace les::perpendicular_lines {
namespace {

// Every figure line of the screens: white, three pixels.
void HorizontalLine(float row, float col1, float col2) {
    isDrawHorizLineWithColor(row, col1, col2, 3, kWhite);
}
void VerticalLine(float col, float row1, float row2) {
    isDrawVertLineWithColor(col, row1, row2, 3, kWhite);
}

// The two lines of screens 1 and 2, crossing at the centre of cell (18, 20.5).
void CrossingLines() {
    // The horizontal line spans columns 2 to 39 on row 18 and the vertical line spans rows 13.5 to
    // 22.5 on column 20.5, so they cross at (18, 20.5). The right-angle marks and the numbers
    // printed in Screen1 are all placed around that point.
    HorizontalLine(18, 2, 39);
    VerticalLine(20.5f, 13.5f, 22.5f);
}

// Right-angle marks in the corners of the crossing.
void UpperRightMark() {
    // The vertical tick rises from row 18, the horizontal line, to 17.75, at column 21.3 just
    // right of the vertical line. The horizontal stub is given the same start and end column.
    HorizontalLine(17.5f, 21, 21);
    VerticalLine(21.3f, 18, 17.75f);
}
// Mirrors UpperRightMark on the left side of the vertical line, at columns 20.3 and 19.7.
void UpperLeftMark() {
    HorizontalLine(17.5f, 20.3f, 20.3f);
    VerticalLine(19.7f, 18, 17.75f);
}
// Draws both marks below row 18 in one call, because Screen1 shows angles 3 and 4 to be right
// angles in a single step.
void LowerMarks() {
    HorizontalLine(18.5f, 20.3f, 20.3f);
    VerticalLine(19.7f, 18.5f, 18.25f);
    HorizontalLine(18.5f, 21, 21);
    VerticalLine(21.3f, 18.5f, 18.25f);
}

// Whole rows from `row` move up `dist` rows, clearing what they pass over.
void RowsUp(double row, double height, double dist) {
    // For example, RowsUp(7, 3, 4) in Screen1 lifts rows 7 to 9 by four rows, to rows 3 to 5,
    // which leaves row 7 free for the next line of the proof.
    MoveRowsUp(row, height, dist, 100);
}

class PerpendicularLines : public Lesson<PerpendicularLines> {
  public:
    static Declaration Declare() {
        return {.title = "Perpendicular Lines",
                .problemBannerOffset = -0.2,
                .screens = {&PerpendicularLines::Screen1, &PerpendicularLines::Screen2,
                            &PerpendicularLines::Screen3, &PerpendicularLines::Screen4}};
    }

  protected:
    // Leaves the lesson panel's canvas with a solid white fill style, set once the seed is in
    // place.
    void EntryAfterSeed() override {
        plat::Canvas& panel = out::LessonPanel().C();
        panel.SetFillStyle(plat::FillStyle::Solid);
        panel.SetFillColor(kWhite);
    }

    Question Problem() override {
        // The figure sits at row 4 here but at 4.5 in Explanation, where the question moves down
        // to row 15 to leave rows 17 to 21 for the listed statements.
        ShowStatementFigure(4);
        // Has to run before the question is printed, because StatementQuestion reads truthSet from
        // the freshly built p_.
        MakeProblem();
        Locate(14.2, 1);
        isPrint(StatementQuestion(p_.truthSet));
        // One column of five boxes in the order drawn; the question's anchor
        // row stays 0, off the panel.
        Question q{.choiceMode = -3,
                   .correctChoice = p_.correctChoice,
                   .layout = {.arrangement = 1,
                              .row = 16.1,
                              .col1 = 1,
                              .width = 39,
                              .height = 39,
                              .gap = 5,
                              .yOffset = -7}};
        // Each box shows the bank text of its statement number. q.correctChoice is the box that
        // holds the one statement from the other set.
        for (int i = 1; i <= 5; ++i) q.choices[size_t(i)] = Statement(p_.statements[size_t(i)]);
        return q;
    }

    void Explanation() override {
        ShowStatementFigure(4.5);
        // Builds the problem again instead of reusing p_ from Problem, so the listed statements
        // match the ones answered only if the random stream gives the same draws here.
        MakeProblem();
        Locate(15, 1);
        isPrint(StatementQuestion(p_.truthSet));
        // Row 17 prints "A) " with box 1, and so on down to row 21, which prints "E) " with box 5.
        for (int row = 17; row <= 21; ++row) {
            Locate(row, 1);
            isPrint(std::string(1, char('A' + row - 17)) + ") " + Choice(row - 16));
        }
        Pause();

        EraseRows(17, 23);
        PlaceCursor(17, 1);
        isPrint("Let's examine each statement.");
        Pause();

        // For each box, the statement is shown on row 17 inside the \c and \z markers that the
        // screens use around highlighted terms. Its explanation goes on row 19, looked up through
        // the statement-to-explanation map.
        for (int i = 1; i <= 5; ++i) {
            EraseRows(17, 23);
            Locate(17, 1);
            WordWrap("\\c" + Choice(i) + "\\z");
            Locate(19, 1);
            isPrint(StatementExplanation(ExplanationOf(p_.statements[size_t(i)])));
            Pause();
        }

        // The earlier text on rows 17 to 23 is cleared before the answer is shown.
        EraseRows(17, 23);
        Locate(17, 1);
        isPrint("The answer is therefore:");
        isSkipLines();
        // The correct box holds the odd statement, so the statement itself is repeated here,
        // indented three spaces.
        WordWrap("\\c   " + Choice(p_.correctChoice) + "\\z");
        Pause();
    }

  private:
    // Overwritten by every MakeProblem call.
    StatementProblem p_;

    // Draws from plat::RandomNext and the frame's ShuffleOrder, in the order given in the
    // statements header.
    void MakeProblem() { p_ = MakeStatementProblem(plat::RandomNext, ShuffleOrder); }
    // box runs from 1 to 5. Statement range-checks the bank number stored in that box.
    const std::string& Choice(int box) const { return Statement(p_.statements[size_t(box)]); }

    // The stored figure with a thin border, its left edge at column 4.5.
    static void ShowStatementFigure(float figureRow) {
        // Needs stored picture 22 at 514 by 241 before the gallery slot is prepared from it.
        RequireStoredPicture(kFigurePicture, kFigureWidth, kFigureHeight);
        // The picture goes into gallery slot 1 at the given row, column 3.5; slot 1 is then shown.
        picGalleryImagePrepare(1, kFigurePicture, figureRow, 3.5, 1);
        picGalleryImageShow(1);
    }

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "Now we will discuss angles formed from the \\cintersection\\z of "
            "perpendicular lines.");
        Pause();
        isSkipLines();
        WordWrap38(
            "\\cPerpendicular lines\\z are defined as intersecting lines which "
            "form a right angle.");
        CrossingLines();
        UpperRightMark();
        Pause();

        WipeAndErase("U", 10, 7, 100);
        Locate(3, 1);
        WordWrap38(
            "We want to show that if one angle is a right angle, the other "
            "three angles are also right angles.");
        Pause();
        isSkipLines();
        WordWrap38("Since " + kAngle + "1 and " + kAngle + "2 form a \\clinear pair\\z,");
        WordWrap38("they are \\csupplementary\\z angles,");
        WordWrap38("so m" + kAngle + "1 + m" + kAngle + "2 = 180" + kDegree + ".");
        // Angle 1 is the upper right corner, the one UpperRightMark marks first. Angle 2 is upper
        // left, angle 3 lower left and angle 4 lower right, so each later mark falls on the angle
        // just proved right.
        PrintAt(17, 19, "2");
        PrintAt(17, 22, "1");
        PrintAt(19.5, 22, "4");
        PrintAt(19.5, 19, "3");
        Pause();

        RowsUp(7, 3, 4);
        Locate(7, 1);
        WordWrap("Since m" + kAngle + "1 = 90" + kDegree + ", we find that m" + kAngle + "2 = 90" +
                 kDegree + ".");
        Pause();
        // Lifts only the single result line at row 7 up four rows, to row 3; the next sentence
        // prints at row 5 beneath it.
        RowsUp(7, 1, 4);
        Locate(5, 1);
        WordWrap("Since m" + kAngle + "2 = 90" + kDegree + ", it is a \\cright angle\\z.");
        // The mark for angle 2 appears together with the sentence that proves it right.
        UpperLeftMark();
        Pause();

        WipeAndErase("U", 6, 3, 100);
        Locate(3, 1);
        WordWrap38("By similar reasoning, we can show that  " + kAngle + "3 and " + kAngle + "4 " +
                   "are also right angles.");
        LowerMarks();
        Pause();
        isSkipLines();
        WordWrap38(
            "We have now shown that if one angle formed by two lines is a right angle, "
            "all the angles are right angles.");
        Pause();
    }

    void Screen2() {
        PlaceCursor(3, 1);
        WordWrap38("We are given that the two lines below are perpendicular.");
        CrossingLines();
        // R sits above the crossing, M below it and S at the right end of the horizontal line, so
        // angle RMS is the upper right right angle.
        PrintAt(14, 19.3, "R");
        PrintAt(18.8, 19.3, "M");
        PrintAt(18.8, 35, "S");
        Pause();
        Locate(6, 1);
        WordWrap38(
            "Since the lines are perpendicular, we know that all the angles "
            "formed by the lines are right angles.");
        Pause();

        RowsUp(6, 3, 3);
        Locate(7, 1);
        WordWrap38("Since " + kAngle +
                   "RMS is formed by perpendicular lines, it is a right angle.");
        // The ray starts at the crossing point (18, 20.5) and runs up and to the right to (13,
        // 36). It splits angle RMS into angle 1, next to the vertical line, and angle 2, next to
        // the horizontal line.
        isDrawDiagonalLineWithColor(18, 20.5, 13, 36, 3, kWhite);
        PrintAt(16.6, 21.7, "1");
        PrintAt(17.3, 25.5, "2");
        Pause();
        Locate(10, 1);
        WordWrap38("By the definition of a right angle, m" + kAngle + "RMS = 90" + kDegree + ".");
        Pause();

        // Lifts the two lines at rows 10 and 11 by seven rows, to rows 3 and 4, so the sum that
        // follows starts at row 6.
        RowsUp(10, 2, 7);
        Locate(6, 1);
        WordWrap38("From the diagram we see that:");
        isSkipLines();
        WordWrap38(std::string(9, ' ') + "m" + kAngle + "1 + m" + kAngle + "2 = m" + kAngle +
                   "RMS");
        Pause();

        RowsUp(6, 3, 3);
        Locate(7, 1);
        WordWrap38("Using substitution, we find that:");
        isSkipLines();
        WordWrap38(std::string(10, ' ') + "m" + kAngle + "1 + m" + kAngle + "2 = 90" + kDegree +
                   ".");
        Pause();

        RowsUp(7, 3, 4);
        Locate(7, 1);
        WordWrap("Since the sum of their measures is 90" + kDegree + ", " + kAngle + "1 and " +
                 kAngle + "2 are \\ccomplementary\\z angles.");
        Pause();

        RowsUp(7, 2, 4);
        Locate(6, 1);
        WordWrap38(
            "In other words, if the non-common sides of two adjacent acute angles "
            "are perpendicular, then the acute angles are complementary.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38("The symbol for perpendicular is ~" + kPerpendicular + "~.");
        Pause();
        isSkipLines();
        WordWrap38("To say that line ER is perpendicular to line FS, you write:");
        // The two line names sit on row 8.5 at columns 17 and 22, with the perpendicular sign
        // printed between them at column 20.
        isPrintLineName("ER", kCyan, 8.5, 17);
        Locate(8.5, 20);
        WordWraps("\\c" + kPerpendicular + "\\z");
        isPrintLineName("FS", kCyan, 8.5, 22);
        Pause();
        Locate(11, 1);
        WordWrap38(
            "Rays and segments can also be perpendicular.  So lines can be perpendicular to "
            "rays or segments, and rays can be perpendicular to segments or lines.");
        Pause();
    }

    // Only introduces the examples; the example problems come from Problem and Explanation.
    void Screen4() {
        PlaceCursor(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }
};

// Registers the lesson when the program's statics are initialised; the bool exists only to hold
// the call's result.
const bool registered = RegisterLesson<PerpendicularLines>();

}  // namespace
}  // namespace les::perpendicular_lines
