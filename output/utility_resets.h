#pragma once
// Defaults of two further text targets, put back at every screen: the
// utility window's picture box and the lesson window's second wiper box,
// which is only ever hidden and reset.
#include "platform/color.h"

extern int gwb2DontEraseBackground;
extern plat::Color gwb2ForeColor;

void picUtilityRestoreEraseBackground();
// "Courier New" bold 20, black, no italic, underline or strikethrough; loads
// the utility window (hidden) when it is not loaded.
void picUtilityRestoreSableFont();
void wb2Hide();
void wb2RestoreEraseBackground();
void wb2RestoreSableFont();

namespace out {
// Tests: the second wiper box's globals back to their start values.
void ResetUtilityResets();
}  // namespace out
