#pragma once
// The boxed word wrap: marked-up text printed at a box's cursor colour piece
// by colour piece and line break by line break, exponent groups raised,
// broken at blanks so that no line passes the box's last column. One
// algorithm serves the wiper box (through its own cursor and state) and every
// target of the comment-box family (through its row of
// gpicCommentBoxPrintInfo). A glue flag tells whether a piece or segment runs
// on without a blank into the next one.
#include <string>

#include "output/word_wrap.h"  // the shared word-wrap state

// -1 while the text being wrapped runs on, without a blank, into the next
// piece or segment; gWordWrapPieceGlued is that flag for the whole piece.
extern int gWordWrapGlued;
extern int gWordWrapPieceGlued;

// Prints s in the wiper box at its cursor; ends with a line feed unless
// gStayOnLine is 1.
void wbWordWrap(const std::string& s);
// The cursor stays after the text.
void wbWordWraps(const std::string& s);

// Prints s into target indx (-1..5) at the cursor of its print-state row; ends
// with a line feed unless gStayOnLine is 1.
void picCommentBoxWordWrap(int indx, const std::string& s);
void picCommentBoxWordWraps(int indx, const std::string& s);
// Continuation lines start at character column indentCol; gIndentOn is 0
// afterwards and gIndentCol keeps indentCol.
void picCommentBoxWordWrapIndent(int indx, const std::string& s, float indentCol);
// Comment box indx (1..5) sized to what was printed: MaxX + 9 by MaxY + 11
// pixels; it does not move.
void picCommentBoxWordWrap0(int indx, const std::string& s);

namespace out {
// Tests: the glue flags back to 0.
void ResetBoxedWordWrap();
}  // namespace out
