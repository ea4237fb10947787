#pragma once
// Movers built on the rectangle animation: a panel block and a control moved
// together, any control moved by a screen pixel, the comment boxes and the
// print cell box slid by rows and columns, a block run through a string of
// moves, and full-width rows of the panel wiped up or down. All wait the
// per-pixel delay of their speed value sp between steps.
#include <string>

class QWidget;

// Moves the panel block (as Anim2, top 6 pixels below the row's top) and the
// control together, one pixel per step: the block's delay, then one speed
// unit for the control.
void AnimWithControl(QWidget& ctrl, double rp, double cp, double wd, double ht, double dr,
                     double ds, double sp, double er);
void AnimWithControlWorker(QWidget& ctrl, float rp, float cp, float wd, float ht, int dr, float ds,
                           int er, int sp);
// Moves the control one screen pixel: dir "U", "D", "L" or "R" (exact case;
// anything else ends the program).
void ctrlMoveStep(QWidget& ctrl, const std::string& dir, double sp);
// Slides comment box indx by rows x 25 pixels (negative up) and cols x 16
// pixels (negative left). With both non-zero, first ("H" or "V", either
// case; upper-cased in the caller's variable) says which part goes first.
void picCommentBoxMove(int indx, float rows, float cols, std::string& first, double sp);
void picCommentBoxMove(int indx, float rows, float cols, std::string&& first, double sp);
void picPrintCellBoxMove(float rows, float cols, std::string& first, double sp);
void picPrintCellBoxMove(float rows, float cols, std::string&& first, double sp);
// Runs steps such as "U02R05D02" (a letter U, D, L, R in either case and a
// two-character distance in rows or columns) on one block; only the first
// step can keep the block at its start (er). A pause other than 0 waits after
// each step (raised to 0.002 in the caller's variable when shorter).
void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp,
               double er, double& pause);
void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp,
               double er, double&& pause = 0);
// Moves the full-width row block of row rp up ("U") or down ("D"), either
// case, by ds rows, erasing behind it.
void WipeAndErase(const std::string& dir, float rp, float ds, double sp = 0);
// The full-width row at the cursor slides up to row 3; the cursor goes to
// row 3, column 1.
void WipeCurrentRowToTop(double sp = 75);
// A bar across row rp, the row wiped like WipeAndErase, then the row where it
// arrived cleared.
void WipeAndEraseWithLine(const std::string& dir, float rp, float ds, double sp);
