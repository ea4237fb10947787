#pragma once
// The output engine's module globals: the text grid, the lesson window's
// print state, the speed settings, the busy flags and the navigation flags
// that the lesson window and the lessons share.
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/events.h"

// --- the text grid
extern int gColWidth;   // cell width in pixels (16)
extern int gRowHeight;  // cell height in pixels (25)
extern int gLeftMargin;
extern int gTopMargin;
extern int gwbLeftMargin;
extern int gwbTopMargin;
extern int gpicUtilityLeftMargin;
extern int gpicUtilityTopMargin;
extern int gRightColumn;  // last text column of the lesson window (set at start)

// --- the lesson window's print state
extern int gPrintX;  // cursor: top-left pixel of the next cell
extern int gPrintY;
extern float gCurCol;  // the cursor in grid units, valid after UpdateTextPos
extern float gCurRow;
extern int gStayOnLine;
extern plat::Color gForeColor;
extern plat::Color gEraseColor;
extern int gDontEraseBackground;
extern int gSuppressOutput;
extern int gNonSableX;
extern int gNonSableY;
extern int gExtraLineSpacing;  // pixels added to each line feed of the word wrap

// The one scratch brush of the fills: made and let go within one call.
extern plat::Brush gBrush;

// --- animation speed and busy flags (gDelaying is the platform's)
extern double gAnimDelayUnit;  // seconds per speed unit
extern int gAnimSpeed;         // 1 "Slower", 2 "Faster", 3 "Turbo"
extern int gAnimating;

// --- navigation flags of the lesson window
extern int gAnswer;
extern int gContinue;
extern int gRestartLesson;
extern int gReturnToMenu;
extern int gDrawingSubChoice;

// --- the utility window's print state that the engine sets
extern int gpicUtilityDontEraseBackground;
extern plat::Color gpicUtilityForeColor;
// Pixels added to each line feed of the utility window's word wrap.
extern int gpicUtilityExtraLineSpacing;

namespace out {

// The values the program's start sets once, before any lesson runs:
// last column 40, 0.005 s per speed unit, speed "Slower".
void SetStartupValues();

// Tests: every global above back to its value in a fresh process.
void ResetEngineState();

}  // namespace out
