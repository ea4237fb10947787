#pragma once
// The print cell box: a small table over the lesson window, twelve cells in
// which values are printed centred and six margin labels for the column and
// row heads, laid out as a mixture problem (three columns, three rows). The
// box's scale runs from 0 to 100 both ways, so the cells and labels are
// placed in percent of its size.
#include <string>

#include "platform/color.h"

// Lays out the table with the box's top at grid row rp: cells 1 to 9 shown
// and empty, 10 to 12 hidden, the six heads shown. The box stays hidden.
void picPrintCellBoxPrepare1(float rp);
void picPrintCellBoxShow();
void picPrintCellBoxHide();
// Prints s centred in cell (1..12) in colr, over what the cell shows.
void picPrintCellPrint(int cell, const std::string& s, plat::Color colr);
