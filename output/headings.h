#pragma once
// Shadowed headings: one line of text printed several times, each copy one
// pixel further left and down, in a shadow colour, the last copy in the front
// colour, so that the text stands out with its shadow to the upper right.
// Either in a comment box sized to the text (a heading box) or straight onto
// an output target at a grid position, with exponents.
#include <string>

#include "platform/color.h"

// Comment box indx (1..5) placed at (rp, cp) (cp -1 centres it) and sized to
// the text plus hPad on each side and vPad above and below, the heading
// printed in it with shadowThickness (0..3) shadow copies. The box stays
// hidden and keeps the heading's font. "" is "Times New Roman".
void picCommentBoxWithNiceHeadingPrepare(int indx, plat::Color backColr, const std::string& text,
                                         float rp, float cp, const std::string& fontName, int bold,
                                         int italic, int size, plat::Color frontColr,
                                         plat::Color shadowColr, int shadowThickness, int hPad,
                                         int vPad, double vOffset = 0);
void picCommentBoxWithNiceHeadingShow(int indx);

// The heading on target indx (0 the lesson panel, below 0 the wiper box, 1..5
// a comment box) at (rp, cp) (cp -1 centres it across the target), the text
// between "^" marks smaller and raised. Every "~" becomes a double quote, in
// the caller's text too. Afterwards the target's font comes back: from its
// print-state row when restoreFromPrintInfo is 1, else its default. No
// cursor moves.
void PrintNiceHeading(int indx, std::string& text, float rp, float cp, const std::string& fontName,
                      int bold, int italic, int size, plat::Color frontColr, plat::Color shadowColr,
                      int shadowDepth, int restoreFromPrintInfo);
void PrintNiceHeading(int indx, std::string&& text, float rp, float cp, const std::string& fontName,
                      int bold, int italic, int size, plat::Color frontColr, plat::Color shadowColr,
                      int shadowDepth, int restoreFromPrintInfo);
