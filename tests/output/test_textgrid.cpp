/*
 * Tests of the lesson panel's text grid. Cells are 16 px wide and 25 px tall, and row 2, column 1
 * is at pixel (16, 5). Locate turns a fractional row and column into the global cursor, rounding
 * halves to even. isPrint fills each character's band in the erase colour, draws the text in the
 * foreground colour, wraps at gRightColumn and breaks lines at character 13. It then moves to
 * column 1 of the next line unless gStayOnLine is set. The print switches, colours and font are
 * globals shared by all the print calls, so each test sets the ones it relies on.
 */
#include <gtest/gtest.h>

#include <string>

#include "output/engine_state.h"
#include "output/textgrid.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

using geotest::LessonFixture;
using TextGrid = LessonFixture;

constexpr plat::Color kMarker = 0x00FF00;  // green: "not touched"

// Inputs row and column, and the cursor pixel expected from them.
struct LocateCase {
    double row, col;
    int x, y;
};

// x = 16 x column and y = 25 x row - 45. Row 4, column 3 gives (48, 55), and row 1 lands above the
// panel at -20. Row 24, column 40 gives (640, 555).
TEST_F(TextGrid, LocatePutsTheCursorOnTheCellHalvesToEven) {
    const LocateCase cases[] = {
        {2, 1, 16, 5},    {4, 3, 48, 55},  {2.5, 1, 16, 18},  // 17.5 -> 18
        {3.5, 1, 16, 42},                                     // 42.5 -> 42
        {2, 1.5, 24, 5},  {2, 3.5, 56, 5}, {1, 1, 16, -20},  {24, 40, 640, 555},
    };
    for (const auto& c : cases) {
        Locate(c.row, c.col);
        EXPECT_EQ(gPrintX, c.x) << c.row << "," << c.col;
        EXPECT_EQ(gPrintY, c.y) << c.row << "," << c.col;
        EXPECT_EQ(gNonSableX, c.x);
        EXPECT_EQ(gNonSableY, c.y);
    }
}

// UpdateTextPos inverts Locate, so even a fractional row such as 5.2 comes back as the same float.
TEST_F(TextGrid, UpdateTextPosGivesTheGridPositionExactly) {
    Locate(4, 3);
    UpdateTextPos();
    EXPECT_EQ(gCurRow, 4.0f);
    EXPECT_EQ(gCurCol, 3.0f);
    Locate(5.2, 2.5);
    UpdateTextPos();
    EXPECT_FLOAT_EQ(gCurRow, 5.2f);
    EXPECT_FLOAT_EQ(gCurCol, 2.5f);
}

// Row 2000 gives y = 50000 - 45, above 32767, and column -3000 gives x = -48000, below -32768.
// Neither fits in sixteen bits.
TEST_F(TextGrid, LocateOutsideSixteenBitPixelsEndsTheProgram) {
    EXPECT_THROW(Locate(2000, 1), plat::ProgramEnded);
    EXPECT_THROW(Locate(2, -3000), plat::ProgramEnded);
}

// The band starts 4 px below the cursor and is one row tall: y 9 to 33 for the cursor at y 5.
// Three blanks cover x 16 to 63. The cursor then goes to column 1 of row 3, at (16, 30).
TEST_F(TextGrid, PrintFillsTheCellsBandAndMovesToTheNextLine) {
    Paint(0, 0, 672, 100, kMarker);
    isPrint("   ");
    // The band: x 16..63, y 9..33, blue; the row above it and the cells
    // around it untouched.
    EXPECT_EQ(Count(16, 9, 64, 34, plat::kBlue), 48 * 25);
    EXPECT_EQ(Px(16, 8), kMarker);
    EXPECT_EQ(Px(63, 8), kMarker);
    EXPECT_EQ(Px(16, 34), kMarker);
    EXPECT_EQ(Px(15, 20), kMarker);
    EXPECT_EQ(Px(64, 20), kMarker);
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 30);
}

// The default foreground is white, and the fourth cell stays empty, so nothing is drawn past the
// text.
TEST_F(TextGrid, PrintDrawsTheLettersInThePanelColour) {
    isPrint("ABC");
    for (int i = 0; i < 3; ++i) EXPECT_GT(CellCount(16 + 16 * i, 5, plat::kWhite), 0) << i;
    EXPECT_EQ(CellCount(64, 5, plat::kWhite), 0);
}

struct WrapCase {
    const char* name;
    double startCol;
    int length;
    int firstRowCells;   // cells filled on the start row
    int secondRowCells;  // cells filled from column 1 of the next row
};

// The last column is 40. Text fills up to it and goes on from column 1 of the next row, breaking
// between characters.
TEST_F(TextGrid, PrintBreaksByCharactersAtTheLastColumn) {
    const WrapCase cases[] = {
        {"40 from column 1", 1, 40, 40, 0},  {"41 from column 1", 1, 41, 40, 1},
        {"5 from column 38", 38, 5, 3, 2},   {"3 from column 38", 38, 3, 3, 0},
        {"85 from column 1", 1, 85, 40, 40},  // and 5 more on the third row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel().Cls();
        Paint(0, 0, 672, 589, kMarker);
        Locate(2, c.startCol);
        const int x0 = gPrintX;
        isPrint(std::string(size_t(c.length), ' '));
        EXPECT_EQ(Count(x0, 9, 672, 34, plat::kBlue), c.firstRowCells * 16 * 25);
        EXPECT_EQ(Count(0, 34, 672, 59, plat::kBlue), c.secondRowCells * 16 * 25);
        if (c.secondRowCells > 0) {
            EXPECT_EQ(Px(16, 40), plat::kBlue);  // the next row starts at column 1
        }
        // The number of rows used, from which the final cursor row follows. For 85 characters, (85
        // - 40 + 39) / 40 + 1 = 3, so y = 5 + 75 = 80. For exactly 40 characters it gives 1, so a
        // full row adds no empty line.
        const int rows = (c.length - c.firstRowCells + 39) / 40 + 1;
        EXPECT_EQ(gPrintX, 16);
        EXPECT_EQ(gPrintY, 5 + 25 * rows);
    }
}

// Column 45 is past column 40, so the text starts at column 1 of row 3 (band y 34 to 58). The
// cursor ends at row 4, y 55.
TEST_F(TextGrid, ACursorPastTheLastColumnStartsOnTheNextLine) {
    Paint(0, 0, 672, 589, kMarker);
    Locate(2, 45);
    isPrint("  ");
    EXPECT_EQ(Count(0, 9, 672, 34, plat::kBlue), 0);
    EXPECT_EQ(Count(16, 34, 48, 59, plat::kBlue), 32 * 25);
    EXPECT_EQ(gPrintY, 55);
}

// With no column at or below the last one, no character could ever fit, so the call ends the
// program.
TEST_F(TextGrid, ALastColumnBelowOneEndsTheProgramInsteadOfLoopingForever) {
    gRightColumn = 0;
    EXPECT_THROW(isPrint("A"), plat::ProgramEnded);
}

// Character 13 takes no cell. With gStayOnLine it is simply skipped: "ab\rcd" moves four cells,
// from 16 to 80. Without it, each 13 starts a new line, and a trailing one still feeds a line.
TEST_F(TextGrid, CharacterThirteenSplitsTheTextIntoLines) {
    struct Case {
        std::string text;
        int stay;
        int x, y;  // cursor afterwards, from (16, 5)
    };
    const Case cases[] = {
        {"a\rb", 0, 16, 55},    // two lines
        {"a\r", 0, 16, 55},     // the character, then an empty line
        {"a\r\rb", 0, 16, 80},  // two breaks give an empty line between
        {"ab\rcd", 1, 80, 5},   // run on when staying on the line
    };
    for (const auto& c : cases) {
        Locate(2, 1);
        gStayOnLine = c.stay;
        isPrint(c.text);
        EXPECT_EQ(gPrintX, c.x) << c.text.size();
        EXPECT_EQ(gPrintY, c.y) << c.text.size();
    }
}

// After a break the text starts again at column 1, not at the column where the call began (column
// 5).
TEST_F(TextGrid, TheLinesAfterABreakStartAtColumnOne) {
    Paint(0, 0, 672, 589, kMarker);
    Locate(2, 5);
    isPrint(" \r ");
    EXPECT_EQ(Px(16 + 4 * 16, 20), plat::kBlue);
    EXPECT_EQ(Px(16, 45), plat::kBlue);
    EXPECT_EQ(Px(32, 45), kMarker);
}

TEST_F(TextGrid, MoreThanTenLinesArePrintedWhole) {
    std::string s;
    for (int i = 0; i < 12; ++i) s += i ? "\r " : " ";
    Paint(0, 0, 672, 589, kMarker);
    isPrint(s);
    for (int line = 0; line < 12; ++line) EXPECT_EQ(Px(16, 5 + 25 * line + 10), plat::kBlue);
    EXPECT_EQ(gPrintY, 5 + 25 * 12);
}

// isPrint with no text feeds a line even with gStayOnLine set. isPrint("") feeds one as well.
// isPrints("") leaves the cursor where Locate put it, (80, 30).
TEST_F(TextGrid, LineFeedsOfTheEmptyAndTheOmittedText) {
    Locate(3, 5);
    gStayOnLine = 1;
    isPrint();  // always a line feed
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 55);
    gStayOnLine = 0;
    Locate(3, 5);
    isPrint("");
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 55);
    Locate(3, 5);
    isPrints("");
    EXPECT_EQ(gPrintX, 80);
    EXPECT_EQ(gPrintY, 30);
}

// Both the plain and the colour variant leave the cursor after the text on the same row. They give
// gStayOnLine back its earlier value.
TEST_F(TextGrid, PrintsKeepsTheCursorBehindTheTextAndRestoresTheSwitch) {
    for (int stay : {0, 1}) {
        gStayOnLine = stay;
        Locate(2, 1);
        isPrints("ABC");
        EXPECT_EQ(gPrintX, 64);
        EXPECT_EQ(gPrintY, 5);
        EXPECT_EQ(gStayOnLine, stay);
        isColorPrints("AB", plat::kRed);
        EXPECT_EQ(gPrintX, 96);
        EXPECT_EQ(gStayOnLine, stay);
    }
}

// Each number prints as its decimal text, one cell per character: "45" and "-7" take 2 cells each,
// and "2.5" and "2.1" take 3 each.
TEST_F(TextGrid, ANumberPrintsAsItsDecimalText) {
    gStayOnLine = 1;
    isPrint(45);
    EXPECT_EQ(gPrintX, 16 + 2 * 16);
    isPrint(-7);
    EXPECT_EQ(gPrintX, 16 + 4 * 16);
    isPrint(2.5);
    EXPECT_EQ(gPrintX, 16 + 7 * 16);
    isPrint(2.1f);  // a single float by its own digits: "2.1"
    EXPECT_EQ(gPrintX, 16 + 10 * 16);
}

// Skipping always returns to column 1. The default is one row, 5 + 25 = 30. 1.5 rows gives 42.5,
// which rounds to 42, and -1 moves back up 25, from 42 to 17.
TEST_F(TextGrid, SkipLines) {
    Locate(2, 5);
    isSkipLines();
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 30);
    Locate(2, 5);
    isSkipLines(1.5);  // 5 + 37.5 -> 42
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 42);
    isSkipLines(-1);
    EXPECT_EQ(gPrintY, 17);
}

// SetColor writes both the panel colour and gForeColor. isColorPrint changes the colour for its
// own text only, and RestoreColor copies gForeColor back to the panel.
TEST_F(TextGrid, ColoursOfThePrintState) {
    SetColor(plat::kRed);
    EXPECT_EQ(Panel().ForeColor(), plat::kRed);
    EXPECT_EQ(gForeColor, plat::kRed);

    isColorPrint("W", 0x00FFFF);  // yellow for this text only
    EXPECT_GT(CellCount(16, 5, 0x00FFFF), 0);
    EXPECT_EQ(CellCount(16, 5, plat::kRed), 0);
    EXPECT_EQ(Panel().ForeColor(), plat::kRed);
    EXPECT_EQ(gForeColor, plat::kRed);

    isPrint("W");
    EXPECT_GT(CellCount(16, 30, plat::kRed), 0);

    Panel().SetForeColor(plat::kBlack);
    RestoreColor();
    EXPECT_EQ(Panel().ForeColor(), plat::kRed);
}

// The lesson font is Courier New, 20, bold, and the reset also makes the colour white in both
// places.
TEST_F(TextGrid, RestoreSableFontGivesTheLessonFontAndWhite) {
    SetColor(plat::kRed);
    Panel().SetFont(plat::FontSpec{"Symbol", 18, false, true, true, true});
    RestoreSableFont();
    EXPECT_EQ(Panel().Font(), (plat::FontSpec{"Courier New", 20, true}));
    EXPECT_EQ(Panel().ForeColor(), plat::kWhite);
    EXPECT_EQ(gForeColor, plat::kWhite);
}

// RestoreFontSize returns to 20, the lesson size, and RestoreEraseColor returns the erase colour
// to blue.
TEST_F(TextGrid, FontSizesAndSwitches) {
    pnlLessonSetFont("Arial", false, 14);
    EXPECT_EQ(Panel().Font().name, "Arial");
    EXPECT_FALSE(Panel().Font().bold);
    EXPECT_EQ(Panel().Font().size, 14);
    SetFontSize(10);
    EXPECT_EQ(Panel().Font().size, 10);
    RestoreFontSize();
    EXPECT_EQ(Panel().Font().size, 20);

    SetDontEraseBackground();
    EXPECT_EQ(gDontEraseBackground, 1);
    RestoreEraseBackground();
    EXPECT_EQ(gDontEraseBackground, 0);
    gEraseColor = plat::kRed;
    RestoreEraseColor();
    EXPECT_EQ(gEraseColor, plat::kBlue);
}

// Every metric and the four flags are zeroed or set first, so each value checked below has to come
// from InitTextGrid.
TEST_F(TextGrid, InitTextGridSetsTheGridAndClearsTheNavigationFlags) {
    gColWidth = gRowHeight = gLeftMargin = gTopMargin = 0;
    gwbLeftMargin = gwbTopMargin = gpicUtilityLeftMargin = gpicUtilityTopMargin = 0;
    gAnswer = gContinue = gRestartLesson = gReturnToMenu = 1;
    Panel().SetFont(plat::FontSpec{"Arial", 9});
    InitTextGrid();
    EXPECT_EQ(Panel().Font(), (plat::FontSpec{"Courier New", 20, true}));
    EXPECT_EQ(gColWidth, 16);
    EXPECT_EQ(gRowHeight, 25);
    EXPECT_EQ(gLeftMargin, 16);
    EXPECT_EQ(gTopMargin, 5);
    EXPECT_EQ(gwbLeftMargin, 16);
    EXPECT_EQ(gwbTopMargin, 5);
    EXPECT_EQ(gpicUtilityLeftMargin, 16);
    EXPECT_EQ(gpicUtilityTopMargin, 5);
    EXPECT_EQ(gAnswer + gContinue + gRestartLesson + gReturnToMenu, 0);
}

// Both round up: NextWholeRow gives 6 for row 5.2 and keeps 5 for row 5. RoundUpValue takes the
// ceiling, so -1.5 gives -1.
TEST_F(TextGrid, NextWholeRowAndRoundUpValue) {
    Locate(5, 3);
    EXPECT_EQ(NextWholeRow(), 5);
    Locate(5.2, 3);
    EXPECT_EQ(NextWholeRow(), 6);
    const std::pair<double, int> cases[] = {{5, 5}, {5.2, 6}, {-1.5, -1}, {-2, -2}, {0.01, 1}};
    for (auto [x, up] : cases) EXPECT_EQ(RoundUpValue(x), up) << x;
}

// Mode 1 is the cell's centre, mode 2 its top or left edge, and mode 3 its bottom or right edge.
// Row 2 has its top at 5, bottom at 30 and centre at 17.5, which rounds to 18. Column 1 gives 16,
// 32 and 24, and column 40 gives a centre of 648 and a right edge of 656.
TEST_F(TextGrid, RowAndColumnToPixel) {
    struct Case {
        int mode, n, pixel;
    };
    const Case rows[] = {
        {1, 2, 18},  // centre 17.5 -> 18
        {1, 3, 42},  // 42.5 -> 42
        {2, 2, 5},  {3, 2, 30}, {2, 1, -20}, {1, 24, 568},
    };
    for (const auto& c : rows) EXPECT_EQ(RowToPixel(c.mode, c.n), c.pixel) << c.mode << " " << c.n;
    const Case cols[] = {
        {1, 1, 24}, {2, 1, 16}, {3, 1, 32}, {1, 40, 648}, {3, 40, 656}, {2, 0, 0},
    };
    for (const auto& c : cols) EXPECT_EQ(ColToPixel(c.mode, c.n), c.pixel) << c.mode << " " << c.n;
    // The bottom of a row is the top of the next; likewise the columns.
    EXPECT_EQ(RowToPixel(3, 7), RowToPixel(2, 8));
    EXPECT_EQ(ColToPixel(3, 7), ColToPixel(2, 8));
}

TEST_F(TextGrid, AModeOtherThanOneToThreeEndsTheProgram) {
    for (int mode : {0, 4, -1}) {
        EXPECT_THROW(RowToPixel(mode, 2), plat::ProgramEnded);
        EXPECT_THROW(ColToPixel(mode, 2), plat::ProgramEnded);
    }
}

// These take the floor instead of rounding. Rows are shifted 4 px down: row 2 gives 17.5 + 4 =
// 21.5, so 21, and row 1 gives -3.5, so -4. Column 1.03 gives 16.48 + 8 = 24.48, so 24.
TEST_F(TextGrid, CentrePixelsTakeTheFloor) {
    EXPECT_EQ(RowCenterPixel(2), 21);  // 4 below the geometric centre 17.5
    EXPECT_EQ(RowCenterPixel(2.5), 34);
    EXPECT_EQ(RowCenterPixel(1), -4);
    EXPECT_EQ(ColCenterPixel(1), 24);
    EXPECT_EQ(ColCenterPixel(1.5), 32);
    EXPECT_EQ(ColCenterPixel(1.03), 24);
}

}  // namespace
