/*
 * Keeps the lesson panel's text cursor (gPrintX, gPrintY) in pixels and converts it to and from
 * grid rows and columns, using the margins and cell sizes that InitTextGrid sets. The isPrint
 * family splits text into lines and hands each to PrintLine. PrintLine wraps it by characters at
 * gRightColumn, draws through isTextOut, then either feeds a line or moves the cursor behind the
 * text. The panel's current colour is kept apart from gForeColor, the one that RestoreColor
 * returns to.
 */
#include "output/textgrid.h"

#include <cmath>

#include "output/engine_state.h"
#include "output/int16.h"
#include "output/lesson_surfaces.h"
#include "output/markup.h"
#include "output/scoped_value.h"
#include "output/textout.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

namespace {

plat::Canvas& Panel() {
    return out::LessonPanel().C();
}

void LineFeed() {
    gPrintX = gLeftMargin;
    gPrintY = out::ToInt16(double(gPrintY) + gRowHeight);
}

// One line without character 13: broken by characters at the last column.
void PrintLine(std::string s) {
    // A last column below 1 leaves no room on any line and would never end.
    plat::Check(gRightColumn >= 1);
    UpdateTextPos();
    // Room is counted from the cursor's possibly fractional column: last column 38 at column 5.5
    // leaves 33.5, rounded half to even to 34 characters; a cursor past the last column rounds to
    // 0 or less and only feeds a line.
    double room = gRightColumn - double(gCurCol) + 1;
    while (double(s.size()) > room) {
        const long long n = plat::RoundHalfEven(room);
        if (n > 0) {
            isTextOut(s.substr(0, size_t(n)));
            s.erase(0, size_t(n));
        }
        LineFeed();
        room = gRightColumn;  // continuation lines start at column 1
    }
    isTextOut(s);
    if (gStayOnLine == 0) {
        LineFeed();
    } else {
        // Staying on the line moves the cursor by whole cells of printed text, so the next print
        // continues right after it.
        gPrintX = out::ToInt16(double(gPrintX) + double(s.size()) * gColWidth);
    }
}

// Sets gStayOnLine for one call and puts the previous value back.
}  // namespace

void InitTextGrid() {
    pnlLessonSetFont("Courier New", true, 20);
    gRowHeight = 25;
    gColWidth = 16;
    gLeftMargin = 16;
    gTopMargin = 5;
    gwbLeftMargin = 16;
    gwbTopMargin = 5;
    gpicUtilityLeftMargin = 16;
    gpicUtilityTopMargin = 5;
    gAnswer = 0;
    gContinue = 0;
    gRestartLesson = 0;
    gReturnToMenu = 0;
}

// Row 2 is the top margin: with the InitTextGrid sizes, row 3 column 5 gives x 80 and y 30.
void Locate(double row, double col) {
    gPrintX = out::ToInt16(gLeftMargin + gColWidth * (col - 1));
    gPrintY = out::ToInt16(gTopMargin + gRowHeight * (row - 2));
    gNonSableX = gPrintX;
    gNonSableY = gPrintY;
}

void UpdateTextPos() {
    gCurCol = float(double(gPrintX - gLeftMargin) / gColWidth + 1);
    gCurRow = float(double(gPrintY - gTopMargin) / gRowHeight + 2);
}

void isPrint() {
    LineFeed();
}

void isPrint(const std::string& s) {
    // Every line is printed, however many there are.
    for (const std::string& line : out::SplitLines(s)) PrintLine(line);
}

void isPrint(double n) {
    isPrint(NumStr(n));
}

void isPrint(float n) {
    isPrint(NumStr(n));
}

void isPrints(const std::string& s) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    isPrint(s);
}

void isSkipLines() {
    isPrint(std::string());
}

void isSkipLines(double n) {
    gPrintX = gLeftMargin;
    gPrintY = out::ToInt16(gPrintY + n * gRowHeight);
}

void SetColor(plat::Color colr) {
    Panel().SetForeColor(colr);
    gForeColor = colr;
}

void RestoreColor() {
    Panel().SetForeColor(gForeColor);
}

// Only the panel's colour changes here, so RestoreColor goes back to the colour last set through
// SetColor.
void isColorPrint(const std::string& s, plat::Color colr) {
    Panel().SetForeColor(colr);
    isPrint(s);
    RestoreColor();
}

void isColorPrints(const std::string& s, plat::Color colr) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    isColorPrint(s, colr);
}

void RestoreEraseColor() {
    gEraseColor = plat::kBlue;
}

void RestoreEraseBackground() {
    gDontEraseBackground = 0;
}

void SetDontEraseBackground() {
    gDontEraseBackground = 1;
}

int NextWholeRow() {
    UpdateTextPos();
    return RoundUpValue(gCurRow);
}

// floor(x + 1) is the ceiling for any non-whole x, also a negative one: 4.2 gives 5, -1.5 gives
// -1.
int RoundUpValue(double x) {
    if (x == std::floor(x)) return int(x);
    return int(std::floor(x + 1));
}

int RowToPixel(int mode, int rp) {
    const int top = gTopMargin + (rp - 2) * gRowHeight;
    switch (mode) {
        case 1:
            // Dividing by 2.0 keeps the half pixel: with margin 5 and rows of 25, row 3 has top
            // 30, centre 42.5 rounded half to even to 42, and bottom 55.
            return int(plat::RoundHalfEven(top + gRowHeight / 2.0));
        case 2:
            return top;
        case 3:
            return top + gRowHeight;
    }
    plat::EndProgram();
}

int ColToPixel(int mode, int cp) {
    const int left = gLeftMargin + (cp - 1) * gColWidth;
    switch (mode) {
        case 1:
            return int(plat::RoundHalfEven(left + gColWidth / 2.0));
        case 2:
            return left;
        case 3:
            return left + gColWidth;
    }
    plat::EndProgram();
}

int ColCenterPixel(double cp) {
    return int(std::floor(gLeftMargin + gColWidth * (cp - 1) + gColWidth / 2.0));
}

// Floors instead of rounding: row 2 gives 5 + 4 + 12.5 = 21.5, so 21.
int RowCenterPixel(double rp) {
    return int(std::floor(gTopMargin + gRowHeight * (rp - 2) + 4 + gRowHeight / 2.0));
}
