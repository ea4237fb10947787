#pragma once
// Comment boxes: five picture boxes laid over the lesson panel, placed on the
// text grid. picCommentBoxPrepare2 prepares any output target (BoxIndex -1 the
// wiper box, 0 the lesson panel, 1..5 a comment box) for the grid font at one
// of eight sizes and keeps that target's own print state in
// gpicCommentBoxPrintInfo; the printers below print through that row and
// never touch the lesson window's or the wiper box's own cursor.
#include <array>
#include <optional>
#include <string>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

// An output target: below 0 the wiper box (the print-state table has the one
// row -1), 0 the lesson panel, 1 to 5 the comment boxes.
using BoxIndex = int;

// The columns of a print-state row, numbered 1 to 12.
enum class PrintInfoColumn {
    FontSize = 1,
    CharWidth,     // pixels per character cell
    LineHeight,    // pixels per line, extra line spacing included
    BoxColumns,    // wd - 1; read by nothing
    CharsPerLine,  // the last character column of a line
    X,             // cursor: left edge of the next character
    Y,             // cursor: top edge of the current line
    ForeColor,     // the default text colour, where "\z" returns
    MaxX,          // right edge of the rightmost printed character
    MaxY,          // bottom of the lowest printed line
    ExponentSize,  // font size of the boxed word wrap's exponents
    LeftMargin,    // x of character column 1
};

namespace out {

// Rows -1 to 5, one per BoxIndex; every cell reads 0 until picCommentBoxPrepare2
// fills its row. A row or column outside the table is a caller's error and
// ends the program.
class PrintInfoTable {
  public:
    double& operator()(int indx, PrintInfoColumn col);
    double operator()(int indx, PrintInfoColumn col) const;
    double& operator()(int indx, int col);
    double operator()(int indx, int col) const;
    void Clear();

  private:
    std::array<std::array<double, 12>, 7> rows_{};
};

// The control of a BoxIndex: a comment box (1..5), the lesson panel (0) or
// the wiper box (below 0). An index above 5 ends the program.
plat::PictureBox& BoxTarget(int indx);
// A comment box 1..5 (another index ends the program).
plat::PictureBox& CommentBox(int indx);

// Twips of the panel's outer edge plus a distance in pixels (15 twips each).
double PanelLeftTwips(double pixels);
double PanelTopTwips(double pixels);

// The cursor's column and row in a target's print state:
// (X - LeftMargin) / CharWidth + 1 and (Y - 2) / LineHeight + 1 (one more in
// the lesson panel). A row that was never prepared ends the program.
double PrintInfoColumnOf(int indx);
double PrintInfoRowOf(int indx);

// A line feed of a target's print state: X to LeftMargin, Y one line down.
void PrintInfoLineFeed(int indx);

// Ends the program unless row indx was prepared by picCommentBoxPrepare2.
void CheckPrepared(int indx);

// Tests: every row back to zeros.
void ResetCommentBoxes();

}  // namespace out

extern out::PrintInfoTable gpicCommentBoxPrintInfo;

// Places and formats comment box indx in any font; the box stays hidden and
// no print state is kept. The font name comes back trimmed; "" means
// "MS Sans Serif".
void picCommentBoxPrepare1(int indx, float rp, float cp, float wd, float ht, plat::Color backColr,
                           plat::Color foreColr, std::string& fontName, int bold, int italic,
                           int size);
void picCommentBoxPrepare1(int indx, float rp, float cp, float wd, float ht, plat::Color backColr,
                           plat::Color foreColr, std::string&& fontName, int bold, int italic,
                           int size);
// Prepares target indx (-1..5) for "Courier New" bold at size 9..15 or 20 and
// fills its print-state row; cp <= 0 centres a box on the 40 grid columns.
void picCommentBoxPrepare2(int indx, float rp, float cp, float wd, float ht, plat::Color backColr,
                           plat::Color foreColr, int fontSize, int lineSpacing);
void picCommentBoxShow(int indx);
void picCommentBoxHide(int indx);
void picCommentBoxSetColor(int indx, plat::Color colr);
// Fractional rows and columns are kept exactly.
void picCommentBoxLocate(int indx, double row, double col);
void picCommentBoxSetFontSize(int indx, int size);
void picCommentBoxRestoreFontSize(int indx);

// Draws s at the target's cursor without moving it and without filling the
// cells; draws the codes 130, 141, 248 and 249 by strokes (font sizes 10, 12
// and 15 only) and raises MaxX and MaxY.
void picCommentBoxisTextOut(int indx, const std::string& s);
// Prints s with a hard wrap at the last column, then a line feed unless
// gStayOnLine is 1. Without s: a line feed.
void picCommentBoxisPrint(int indx);
void picCommentBoxisPrint(int indx, const std::string& s);
void picCommentBoxisPrints(int indx, const std::string& s);
// Every character of s raised at size 8, 10, 12 or 14 (another size ends the
// program); the cursor moves one column per character.
void picCommentBoxisPrintExponent1(int indx, const std::string& s, int size);
// The characters between "^" marks raised at size; the marks are not printed.
void picCommentBoxisPrintExponentExpression(int indx, const std::string& s, int size);
