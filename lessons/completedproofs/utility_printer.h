#pragma once
// The printer of the explanation window's picture box: a cursor on the
// window's own text grid (rows and columns counted from 1, margins
// gpicUtilityLeftMargin and gpicUtilityTopMargin, the lesson window's cell
// size), its text colour, a word wrap for marked-up lesson text, a print that
// breaks by characters, raised characters and a bar. Every routine addresses
// the window's picture box, which loads the window (hidden) when it is not.
#include <string>

#include "platform/color.h"

extern int gpicUtilityPrintX;             // cursor: left edge of the next character
extern int gpicUtilityPrintY;             // cursor: top of the current line
extern float gpicUtilityCurCol;           // the cursor in grid units, valid after
extern float gpicUtilityCurRow;           // picUtilityUpdateTextPos
extern int gpicUtilityColumns;            // the last column of a line
extern plat::Color gpicUtilityBackColor;  // what text cells are erased with

// Row and column may be fractional; each pixel is rounded, a half to even.
void picUtilityLocate(double row, double col);
void picUtilityUpdateTextPos();
void picUtilitySetColor(plat::Color colr);
void picUtilitySetFontSize(int size);
// Size 20 again.
void picUtilityRestoreFontSize();

// Prints s (colour codes, "~" for a double quote, "^" exponent groups,
// character 13 line breaks, special characters) from the cursor, broken at
// blanks so that no line passes the last column (gNarrowRightColumn while
// gNarrow is 1, else gpicUtilityColumns); a word longer than a line is broken
// at the last column. Each new line lies gRowHeight +
// gpicUtilityExtraLineSpacing below the previous one. Ends with a line feed
// unless gStayOnLine is 1. A colour code with a letter outside "bcgkmrwyz"
// is the caller's error and ends the program.
void picUtilityWordWrap(const std::string& s);
// The cursor stays after the text.
void picUtilityWordWraps(const std::string& s);

// Prints s from the cursor, breaking it between any two characters after
// column gpicUtilityColumns (a cursor already past it starts a new line
// first); character 13 splits s into lines. Then the next line (gRowHeight
// below, no extra spacing) unless gStayOnLine is 1. Without s: a line feed.
void picUtilityisPrint();
void picUtilityisPrint(const std::string& s);
void picUtilityisPrints(const std::string& s);

// The characters of s one by one in a smaller font (size 10 to 15, else the
// program ends), raised by the size's amount, one column apart.
void picUtilityisPrintExponent1(const std::string& s, int size);

// A filled bar in the current text colour, `thickness` pixels high, from the
// left edge of col1 to the right edge of col2, its top through the middle
// of row rp.
void picUtilityisDrawHorizLine(float rp, float col1, float col2, int thickness);

// Draws s at the cursor after erasing its cells with gpicUtilityBackColor;
// special characters by their recipes. The cursor does not move.
void picUtilityisTextOut(const std::string& s);

namespace les {
// Tests: the printer's globals back to their start values.
void ResetUtilityPrinter();
}  // namespace les
