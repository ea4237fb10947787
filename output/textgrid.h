#pragma once
// The text grid of the lesson window and its plain line printer: cells of
// gColWidth x gRowHeight pixels, rows counted from 2, columns from 1, with the
// cursor (gPrintX, gPrintY) in pixels. Rows and columns may be fractional.
#include <concepts>
#include <string>

#include "output/lesson_font.h"  // the panel font routines are part of the grid's interface
#include "output/utilities.h"
#include "platform/color.h"

// Lesson font and grid sizes, margins, navigation flags back to 0.
void InitTextGrid();

void Locate(double row, double col);
// gCurCol / gCurRow from the cursor, exactly.
void UpdateTextPos();

// Prints s at the cursor, breaking it by characters at gRightColumn, and
// moves to the next line (unless gStayOnLine is 1). Character 13 splits s
// into lines. Without s: a line feed.
void isPrint();
void isPrint(const std::string& s);
// A number prints as its decimal text (NumStr).
void isPrint(double n);
void isPrint(float n);
// (A char is no number here: isPrint('A') does not compile.)
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) void isPrint(T n) {
    isPrint(NumStr(n));
}
// isPrint with the cursor staying behind the text.
void isPrints(const std::string& s);
void isSkipLines();
void isSkipLines(double n);

void SetColor(plat::Color colr);
void RestoreColor();
void isColorPrint(const std::string& s, plat::Color colr);
void isColorPrints(const std::string& s, plat::Color colr);

void RestoreEraseColor();
void RestoreEraseBackground();
void SetDontEraseBackground();

// The first whole row at or below the cursor.
int NextWholeRow();
// The smallest whole number not below x.
int RoundUpValue(double x);

// mode 1 centre, 2 top / left, 3 bottom / right; another mode ends the program.
int RowToPixel(int mode, int rp);
int ColToPixel(int mode, int cp);
int ColCenterPixel(double cp);
// 4 pixels below the row's geometric centre (the centre of its text band).
int RowCenterPixel(double rp);
