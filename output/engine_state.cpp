/*
 * Defines the output engine's shared globals with their fresh-process values. SetStartupValues,
 * run once at start, fills in the three settings that begin at zero, and ResetEngineState writes
 * each global back to its initializer so that tests start from a fresh process's state.
 */
#include "output/engine_state.h"

int gColWidth = 16;
int gRowHeight = 25;
int gLeftMargin = 16;
int gTopMargin = 5;
int gwbLeftMargin = 16;
int gwbTopMargin = 5;
int gpicUtilityLeftMargin = 16;
int gpicUtilityTopMargin = 5;
int gRightColumn = 0;

int gPrintX = 0;
int gPrintY = 0;
float gCurCol = 0;
float gCurRow = 0;
int gStayOnLine = 0;
plat::Color gForeColor = plat::kWhite;
plat::Color gEraseColor = plat::kBlue;
int gDontEraseBackground = 0;
int gSuppressOutput = 0;
int gNonSableX = 0;
int gNonSableY = 0;
int gExtraLineSpacing = 0;

plat::Brush gBrush;

// Zero until SetStartupValues runs; PixelDelay multiplies it, so an animation before start-up
// waits only Delay's 0.002 s floor per pixel.
double gAnimDelayUnit = 0;
int gAnimSpeed = 0;
int gAnimating = 0;

int gAnswer = 0;
int gContinue = 0;
int gRestartLesson = 0;
int gReturnToMenu = 0;
int gDrawingSubChoice = 0;

int gpicUtilityDontEraseBackground = 0;
plat::Color gpicUtilityForeColor = plat::kBlack;
int gpicUtilityExtraLineSpacing = 0;

namespace out {

void SetStartupValues() {
    // With 0.005 s per unit, a speed sp below 50 gives Int(sp / 50) + 1 = 1, so each pixel waits
    // 0.005 s; sp 50 to 99 waits 0.010 s.
    gRightColumn = 40;
    gAnimDelayUnit = 0.005;
    gAnimSpeed = 1;
}

void ResetEngineState() {
    gColWidth = 16;
    gRowHeight = 25;
    gLeftMargin = 16;
    gTopMargin = 5;
    gwbLeftMargin = 16;
    gwbTopMargin = 5;
    gpicUtilityLeftMargin = 16;
    gpicUtilityTopMargin = 5;
    gRightColumn = 0;
    gPrintX = 0;
    gPrintY = 0;
    gCurCol = 0;
    gCurRow = 0;
    gStayOnLine = 0;
    gForeColor = plat::kWhite;
    gEraseColor = plat::kBlue;
    gDontEraseBackground = 0;
    gSuppressOutput = 0;
    gNonSableX = 0;
    gNonSableY = 0;
    gExtraLineSpacing = 0;
    // A default-constructed brush replaces any left over from an earlier test.
    gBrush = plat::Brush{};
    gAnimDelayUnit = 0;
    gAnimSpeed = 0;
    // gDelaying is defined by the platform, yet it is cleared here too, so that after a reset no
    // Delay counts as running.
    gDelaying = 0;
    gAnimating = 0;
    gAnswer = 0;
    gContinue = 0;
    gRestartLesson = 0;
    gReturnToMenu = 0;
    gDrawingSubChoice = 0;
    gpicUtilityDontEraseBackground = 0;
    gpicUtilityForeColor = plat::kBlack;
    gpicUtilityExtraLineSpacing = 0;
}

}  // namespace out
