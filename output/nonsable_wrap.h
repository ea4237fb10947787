#pragma once
// Word wrap in an ordinary (proportional) font on the lesson panel: words are
// measured in pixels and wrapped between a left and a right pixel limit, with
// the wrap's own pixel cursor (gNonSableX, gNonSableY, set by Locate). Colour
// escapes, character 13 and "^" exponent groups are honoured; the panel's own
// text output prints, so nothing is drawn as a special character and the
// background is not filled.
#include <array>
#include <string>

#include "output/word_wrap.h"  // the shared word-wrap state

extern int gNonSableLeftX;       // x at which every new line starts
extern int gNonSableRightX;      // no text ends right of this x
extern int gNonSableLineHeight;  // line advance in pixels
// Indexed 1..3: the base size, the exponent size, a full stop in an exponent.
extern std::array<int, 4> gNonSableFontSizes;
extern int gNonSableSetupDone;  // -1 after the set-up; the screen header clears it

// Sets the panel's font (an empty name means "Times New Roman") and the limits.
void NonSableWordWrapSetup(const std::string& fontName, bool bold, int size, int leftX, int rightX,
                           int lineGap);
// Prints s from the wrap's cursor; ends with a line feed unless gStayOnLine is 1.
void NonSableWordWrap(const std::string& s);
// The cursor stays after the text.
void NonSableWordWraps(const std::string& s);

namespace out {

// Tests: the ordinary-font word wrap's state back to a fresh start.
void ResetNonSableState();

}  // namespace out
