/*
 * Moves lesson-window controls and drives block animations one pixel at a time. Slide and
 * ctrlMoveStep move a control by a pixel's worth of twips per step, refreshing the panel and
 * delaying after each step. Slide stops early if the lesson window is unloaded.
 * AnimWithControlWorker calls AnimStep and ctrlMoveStep together on each step, so the control
 * travels with the animated block. MultiAnim and the wipe routines are built on Anim2 with fixed
 * widths and directions.
 */
#include "output/movers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "output/comment_boxes.h"
#include "output/delay_anim.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

namespace {

// gAnimDelayUnit x (Int(sp / 50) + 1) with sp as given, not rounded first.
double StepDelay(double sp) {
    // Speed is bucketed in steps of 50: sp from 0 to 49.9 gives one unit, 50 gives two, 120 gives
    // three, and sp -10 gives zero.
    return gAnimDelayUnit * (std::floor(sp / 50) + 1);
}

void RefreshPanel() {
    // With no panel attached, the refresh is skipped instead of failing the panel check.
    if (plat::PictureBox* panel = out::Surfaces().pnlLesson) panel->Refresh();
}

std::string Upper(std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Slides a control of the lesson window n pixels, one per step.
void Slide(QWidget& w, double rows, double cols, std::string& first, double sp) {
    // The screen's twips per pixel, as they are.
    const double tx = plat::kTwipsPerPixel, ty = plat::kTwipsPerPixel;
    if (rows == 0 && cols == 0) plat::EndProgram();
    out::PacedSteps paced;
    auto horizontal = [&] {
        // The step count is the distance in columns times gColWidth, rounded half to even. For
        // example, 2.5 columns at 8 per column gives 20 one-pixel steps.
        const long long n = plat::RoundHalfEven(std::abs(cols) * gColWidth);
        const double step = cols < 0 ? -tx : tx;
        // The loaded check runs before every step, so unloading the window partway through stops
        // the remaining steps.
        for (long long i = 0; i < n && out::LessonWindowLoaded(); ++i) {
            plat::MoveTwips(&w, plat::LeftTwips(&w) + step, plat::TopTwips(&w));
            RefreshPanel();
            Delay(StepDelay(sp));
        }
    };
    auto vertical = [&] {
        const long long n = plat::RoundHalfEven(std::abs(rows) * gRowHeight);
        const double step = rows < 0 ? -ty : ty;
        for (long long i = 0; i < n && out::LessonWindowLoaded(); ++i) {
            plat::MoveTwips(&w, plat::LeftTwips(&w), plat::TopTwips(&w) + step);
            RefreshPanel();
            Delay(StepDelay(sp));
        }
    };
    if (cols == 0) {
        vertical();
    } else if (rows == 0) {
        horizontal();
    } else {
        // Only diagonal slides read first, and upper-casing it writes back to the caller's
        // variable. Any value but H or V ends the program.
        first = Upper(first);
        if (first == "H") {
            horizontal();
            vertical();
        } else if (first == "V") {
            vertical();
            horizontal();
        } else {
            plat::EndProgram();
        }
    }
}

// A distance as the move strings write it: blanks skipped, an optional sign,
// digits and one decimal point; anything else ends the number.
double ReadNumber(const std::string& t) {
    // Examples: " 2.5x" reads 2.5 and "-3" reads -3, while "+" and "x1" read 0 because no digit
    // was seen before the number ended.
    std::string num;
    bool digits = false, point = false;
    for (char ch : t) {
        if (ch == ' ') continue;
        if (num.empty() && (ch == '+' || ch == '-')) {
            num += ch;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            num += ch;
            digits = true;
        } else if (ch == '.' && !point) {
            num += ch;
            point = true;
        } else {
            break;
        }
    }
    return digits ? std::strtod(num.c_str(), nullptr) : 0.0;
}

int WipeDirection(const std::string& dir) {
    const std::string d = Upper(dir);
    if (d == "U") return 1;
    if (d == "D") return 2;
    plat::EndProgram();
}

}  // namespace

void AnimWithControl(QWidget& ctrl, double rp, double cp, double wd, double ht, double dr,
                     double ds, double sp, double er) {
    // Rounding to 16-bit integers checks that direction, speed and erase value are in range before
    // anything moves. The AnimatingScope object is held for the whole worker call.
    const int idr = out::ToInt16(dr), isp = out::ToInt16(sp), ier = out::ToInt16(er);
    out::AnimatingScope animating;
    AnimWithControlWorker(ctrl, float(rp), float(cp), float(wd), float(ht), idr, float(ds), ier,
                          isp);
}

void AnimWithControlWorker(QWidget& ctrl, float rp, float cp, float wd, float ht, int dr, float ds,
                           int er, int sp) {
    static const char* kLetters[] = {"", "U", "D", "L", "R"};
    // Direction numbers 1 to 4 select U, D, L and R; kLetters[0] only fills index 0, which is
    // never used.
    if (dr < 1 || dr > 4) plat::EndProgram();
    const std::string letter = kLetters[dr];
    out::BusyPointerScope busy;
    // This is the block's top-left pixel. For example, rp 3 and cp 2 with 16-pixel rows and
    // 8-pixel columns give y = gTopMargin + 22 and x = gLeftMargin + 8.
    int y = out::ToInt16(gTopMargin + (double(rp) - 2) * gRowHeight + 6);
    int x = out::ToInt16(gLeftMargin + (double(cp) - 1) * gColWidth);
    const int w = out::ToInt16(double(wd) * gColWidth);
    const int h = out::ToInt16(double(ht) * gRowHeight);
    const int n = out::ToInt16(double(ds) * (dr <= 2 ? gRowHeight : gColWidth));
    out::PacedSteps paced;
    for (int i = 1; i <= n && out::LessonWindowLoaded(); ++i) {
        AnimStep(i, y, x, w, h, dr, er, sp);
        // A speed of 0 makes the control wait one delay unit per pixel; the actual speed is passed
        // to AnimStep.
        ctrlMoveStep(ctrl, letter, 0);
    }
}

void ctrlMoveStep(QWidget& ctrl, const std::string& dir, double sp) {
    // The twips per pixel are rounded to a whole number here, whereas Slide uses them unrounded.
    const double tx = double(plat::RoundHalfEven(plat::kTwipsPerPixel));
    const double ty = tx;
    double left = plat::LeftTwips(&ctrl), top = plat::TopTwips(&ctrl);
    if (dir == "U") {
        top -= ty;
    } else if (dir == "D") {
        top += ty;
    } else if (dir == "L") {
        left -= tx;
    } else if (dir == "R") {
        left += tx;
    } else {
        plat::EndProgram();
    }
    plat::MoveTwips(&ctrl, left, top);
    RefreshPanel();
    Delay(StepDelay(sp));
}

void picCommentBoxMove(int indx, float rows, float cols, std::string& first, double sp) {
    Slide(out::CommentBox(indx), rows, cols, first, sp);
}

void picCommentBoxMove(int indx, float rows, float cols, std::string&& first, double sp) {
    picCommentBoxMove(indx, rows, cols, first, sp);
}

void picPrintCellBoxMove(float rows, float cols, std::string& first, double sp) {
    plat::PictureBox* box = out::Surfaces().picPrintCellBox;
    plat::Check(box != nullptr);
    Slide(*box, rows, cols, first, sp);
}

void picPrintCellBoxMove(float rows, float cols, std::string&& first, double sp) {
    picPrintCellBoxMove(rows, cols, first, sp);
}

void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp,
               double er, double& pause) {
    // Each move is three characters, a direction letter and a two-character distance: "U02R10"
    // moves up 2 rows, then right 10 columns.
    if (moves.size() % 3 != 0) plat::EndProgram();
    double row = rp, col = cp, erase = er;
    for (size_t k = 0; k < moves.size(); k += 3) {
        const std::string step = Upper(moves.substr(k, 3));
        const size_t dir = std::string("UDLR").find(step[0]);
        if (dir == std::string::npos) plat::EndProgram();
        const double d = ReadNumber(step.substr(1, 2));
        // Adding 1 to the position in "UDLR" gives Anim2's direction number, 1 to 4.
        Anim2(row, col, wd, ht, double(dir + 1), d, sp, erase);
        erase = 1;  // only the first step can leave the block where it was
        switch (step[0]) {
            case 'U':
                row -= d;
                break;
            case 'D':
                row += d;
                break;
            case 'L':
                col -= d;
                break;
            default:
                col += d;
        }
        if (pause != 0) Delay(pause);
    }
}

void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp,
               double er, double&& pause) {
    MultiAnim(rp, cp, wd, ht, moves, sp, er, pause);
}

void WipeAndErase(const std::string& dir, float rp, float ds, double sp) {
    const int direction = WipeDirection(dir);
    // This moves a one-row strip 41 columns wide, starting at column 0.5, ds rows with erase value
    // 1.
    Anim2(rp, 0.5, 41, 1, direction, ds, sp, 1);
}

void WipeCurrentRowToTop(double sp) {
    // The text position is updated first so that r is the cursor's current row. Moving up r - 3
    // rows ends the strip on row 3, where the cursor is then placed.
    UpdateTextPos();
    const double r = gCurRow;
    Anim2(r, 0.5, 41, 1, 1, r - 3, sp, 1);
    Locate(3, 1);
}

void WipeAndEraseWithLine(const std::string& dir, float rp, float ds, double sp) {
    const int direction = WipeDirection(dir);
    isDrawHorizLine(rp, 1, 40, 2);
    Anim2(rp, 0.5, 41, 1, direction, ds, sp, 1);
    // The row where the strip ends, rp - ds going up or rp + ds going down, is filled blue
    // afterwards.
    const float r = direction == 1 ? rp - ds : rp + ds;
    isDrawBoxFilled(r, 0.5f, r, 40.5f, plat::kBlue);
}
