#pragma once
// The wiper box: a white text panel laid over the lesson window, with its own
// cursor, colours and grid (rows and columns counted from 1, margins
// gwbLeftMargin and gwbTopMargin), wiped clean between the steps of an
// explanation by a black bar sweeping down.
#include <concepts>
#include <optional>
#include <string>

#include "output/utilities.h"
#include "platform/color.h"

namespace plat {
class PictureBox;
}

extern int gwbPrintX;  // cursor: top-left pixel of the next cell
extern int gwbPrintY;
extern int gwbColumns;  // printable columns; wbisPrint wraps after the last
extern int gwbRows;
extern float gwbCurCol;  // the cursor in grid units, valid after wbUpdateTextPos
extern float gwbCurRow;
extern plat::Color gwbForeColor;
extern plat::Color gwbBackColor;
extern int gwbDontEraseBackground;
extern int gwbExtraLineSpacing;  // pixels added to each line feed of the word wrap

// Places the box with its top at lesson row rp, wd printable columns (the
// caller's wd comes back 2 larger: the box is two columns wider), ht rows
// high, centred on the panel; colours it and clears it. Does not show it.
void wbPrepare(double rp, int& wd, double ht, plat::Color backColr, plat::Color foreColr);
void wbPrepare(double rp, int&& wd, double ht, plat::Color backColr, plat::Color foreColr);
// Clears and shows the box, cursor at row 1, column 1.
void wbShow();
// Hides the box; what it shows stays.
void wbHide();
// Sweeps a black bar down the box at speed sp (50 when omitted) and leaves it
// empty, the cursor at row 1, column 1.
void wbWipe(std::optional<double> sp = {});
// Moves a rectangle of the box one pixel per step (the wipe's mover): row rp,
// column cp, wd columns, ht rows, by ds rows (dr 1 up, 2 down) or columns
// (dr 3 left, 4 right); er before sp.
void wbAnim(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp);

void wbLocate(double row, double col);
// gwbCurCol / gwbCurRow from the cursor, exactly.
void wbUpdateTextPos();

// Prints s at the cursor, breaking it by characters after column
// gwbColumns, and moves to the next line unless gStayOnLine is 1. Character
// 13 splits s into lines. Without s: a line feed.
void wbisPrint();
void wbisPrint(const std::string& s);
void wbisPrint(double n);
void wbisPrint(float n);
template <std::integral T>
void wbisPrint(T n) {
    wbisPrint(NumStr(n));
}
// wbisPrint with the cursor staying behind the text.
void wbisPrints(const std::string& s);
// Draws s at the cursor, special characters included, after filling its
// cells with gwbBackColor (unless gwbDontEraseBackground is 1). The cursor
// does not move.
void wbisTextOut(const std::string& s);
// The characters of s one by one in a smaller font (size 10 to 15), raised
// or lowered by the size's amount, one column apart.
void wbisPrintExponent1(const std::string& s, int size);

void wbSkipLines();
void wbSkipLines(double n);

void wbSetColor(plat::Color colr);
void wbSetBackColor(plat::Color colr);
void wbSetFontSize(int size);
void wbRestoreFontSize();
void wbRestoreSableFont();
void wbRestoreEraseBackground();

namespace out {

// Where the raised characters of a size go, relative to the cursor (rows
// down, columns right), and the font size they print in; 11 and 13 print in
// place at the size they find (fontSize 0). Every box printer uses it.
struct ExponentPlace {
    int fontSize;
    double dRow;
    double dCol;
};
ExponentPlace ExponentPlaceFor(int size);

// The wiper box of the loaded lesson window (its absence is a caller's error).
plat::PictureBox& WiperBox();

// Tests: the wiper box's globals back to their start values.
void ResetWiperBox();

}  // namespace out
