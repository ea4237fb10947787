#pragma once
// The figure boxes picGraph2D(1..5) and the choice boxes
// picTrigFunctions(1..8): placed over the text grid of the lesson panel,
// white and cleared, left hidden until the lesson has drawn into them. Their
// drawing settings (scale, pen, font) stay as the lesson left them.

// Box indx over rows and columns of the text grid: its left edge at the left
// edge of column cp + 1, its top at the top of row rp; wd columns wide and
// ht rows high (fractions allowed).
void picGraph2DPrepare(int indx, double rp, double cp, double wd, double ht);
void picTrigFunctionsPrepare(int indx, double rp, double cp, double wd, double ht);
