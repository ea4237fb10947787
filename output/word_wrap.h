#pragma once
// The lesson window's paragraph printer: marked-up text printed at the grid
// cursor in colour pieces, broken at blanks so that no line passes the last
// column, with exponent and subscript groups kept whole. The switches and the
// word-wrap state below are shared by every word wrap of the engine; no two
// word wraps run at the same time.
#include <string>

#include "output/engine_state.h"  // gStayOnLine, gExtraLineSpacing, gSuppressOutput

extern int gIndentOn;                   // 1: continuation lines start at gIndentCol
extern float gIndentCol;                // may be fractional
extern int gNarrow;                     // 1: the last column is gNarrowRightColumn
extern float gNarrowRightColumn;        // instead of gRightColumn
extern int gWordWrapLevel;              // 1 while an outer pass runs (calls are inner passes)
extern std::string gWordWrapLookAhead;  // the colour pieces after the one printing
extern std::string gWordWrapSegment;    // the segment a word wrap is printing
extern int gWordWrapSegmentIsExponent;  // 1 while an exponent character prints

// Prints s at the cursor; ends with a line feed unless gStayOnLine is 1.
void WordWrap(const std::string& s);
// The cursor stays after the text.
void WordWraps(const std::string& s);
// Continuation lines start at indentCol; the cursor ends at the left margin
// of the line after the text.
void WordWrapIndent(const std::string& s, float indentCol);
void WordWrapNarrow(const std::string& s, int rightCol);
void WordWrapNarrows(const std::string& s, int rightCol);
void WordWrapIndentNarrow(const std::string& s, float indentCol, int rightCol);
// The lessons' standard call: last column 38.
void WordWrap38(const std::string& s);
// The rows WordWrap38 would move the cursor down for s (fractional with extra
// line spacing), found by a dry run that draws nothing; the cursor stays.
float WordWrap38RowsNeeded(const std::string& s);

// Where a piece printed from column col with last column wid breaks:
//  -1 it all fits, -3 it fits but for its trailing blank, -2 nothing fits,
//  0 only a leading blank qualifies, n > 0 the characters before the last
//  blank outside groups up to which the text fits.
int WordWrapBreakPos(int col, int wid, const std::string& s);

namespace out {

// Tests: the word-wrap switches and state back to a fresh start.
void ResetWordWrapState();

}  // namespace out
