/*
 * Draws small symbols on the lesson panel's canvas at text-grid positions: cell (rp, cp) starts
 * gLeftMargin + gColWidth * (cp - 1) pixels from the left and gTopMargin + gRowHeight * (rp - 2)
 * from the top, so row 2 is the first. Braces and brackets are built from filled boxes and line
 * strokes, and arrows pair a printed head with a drawn shaft. Several symbols put back the pen
 * width, the fill style or the pixels around them afterwards.
 */
#include "output/brackets.h"

#include <cmath>
#include <vector>

#include "output/engine_state.h"
#include "output/figures.h"
#include "output/int16.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

namespace {

plat::Canvas& Panel() {
    return out::LessonPanel().C();
}

// Without a colour, the canvas's own BoxFill default applies.
void Fill(int x1, int y1, int x2, int y2, std::optional<plat::Color> colr = {}) {
    Panel().BoxFill(x1, y1, x2, y2, colr);
}

// Fills a disc at the centre of the cell, then resets the fill to transparent black for later
// drawing.
void DrawBullet(double rp, double cp, plat::Color colr, double radius) {
    plat::Canvas& c = Panel();
    const double W = gColWidth, H = gRowHeight;
    c.SetFillColor(colr);
    c.SetFillStyle(plat::FillStyle::Solid);
    c.Circle(gLeftMargin + W * (cp - 1) + W / 2, gTopMargin + H * (rp - 2) + 2 + H / 2, radius,
             colr);
    c.SetFillColor(plat::kBlack);
    c.SetFillStyle(plat::FillStyle::Transparent);
}

// Zero and any radius below 1 mean the default of 6 pixels.
double BulletRadius(double radius) {
    return radius < 1 ? 6 : radius;
}

}  // namespace

void Bracket(float rp, float cp, float wd, int th, double dir) {
    plat::Canvas& c = Panel();
    const double W = gColWidth, H = gRowHeight;
    // t is how many pixels each stroke grows beyond one: th 2 fills rows y + 3 to y + 4 and draws
    // each diagonal on both rows.
    const int t = th - 1;
    // Only thickness 4 widens the pen; SetDrawWidth(1) at the end undoes it.
    if (th == 4) c.SetDrawWidth(3);
    const int y = out::ToInt16(gTopMargin + H * (rp - 2) + 4);
    const int xL = out::ToInt16(gLeftMargin + W * (cp - 1));
    const int xR = out::ToInt16(gLeftMargin + W * (cp + wd - 1) - 1);
    // xm lies 4 pixels right of the middle; the diagonals start at xm and xm - 8 and run 5 pixels
    // toward each other to form the tip, with the bar filled on both sides of that gap.
    const int m = out::FloorInt16(gLeftMargin + W * (cp - 1 + wd / 2));
    const int xm = m + 4;
    if (dir == 2) {
        // Tip down: the ends turn up from the bar.
        Fill(xL, y, xL + t, y + 3);
        Fill(xR - t, y, xR, y + 3);
        Fill(xm, y + 3, xR, y + 3 + t);
        for (int i = y + 3; i <= y + 3 + t; ++i) c.Line(xm, i, xm - 5, i + 5);
        for (int i = y + 3; i <= y + 3 + t; ++i) c.Line(xm - 8, i, xm - 3, i + 5);
        Fill(xL, y + 3, xm - 8, y + 3 + t);
    } else {
        // Tip up: the same shape mirrored about y.
        Fill(xL, y - 3, xL + t, y);
        Fill(xR - t, y - 3, xR, y);
        Fill(xm, y - 3 - t, xR, y - 3);
        for (int i = y - 3 - t; i <= y - 3; ++i) c.Line(xm, i, xm - 5, i - 5);
        for (int i = y - 3 - t; i <= y - 3; ++i) c.Line(xm - 8, i, xm - 3, i - 5);
        Fill(xL, y - 3 - t, xm - 8, y - 3);
    }
    c.SetDrawWidth(1);
}

void Bracket2(float rp, float cp, float ht, float wd, const std::string& direc,
              std::optional<plat::Color> colr) {
    const plat::Color col = colr.value_or(Panel().ForeColor());
    const double W = gColWidth, H = gRowHeight;
    const int h = out::FloorInt16(W * wd);
    // Rows rTop to rBot span ht rows centred on rp: ht 3 gives rp - 1 to rp + 1, ht 5 gives rp - 2
    // to rp + 2.
    const double rTop = rp - 1 - (ht - 3) / 2;
    const double rBot = rp + 1 + (ht - 3) / 2;
    const int yTop = out::ToInt16(gTopMargin + H * (rTop - 2));
    // yBot is the bottom edge of row rBot, one full row below its top.
    const int yBot = out::ToInt16(gTopMargin + H * (rBot - 2) + H);
    if (direc == "L") {
        // The upright stands a quarter into the cell and its end strokes run right.
        const int x = out::ToInt16(gLeftMargin + W * (cp - 1) + W * 0.25);
        Fill(x, yTop, x + h, yTop + 2, col);
        Fill(x, yTop, x + 2, yBot, col);
        Fill(x, yBot, x + h, yBot + 2, col);
    } else {
        // Mirrored: the upright stands three quarters into the cell and its strokes run left.
        const int x = out::ToInt16(gLeftMargin + W * (cp - 1) + W * 0.75);
        Fill(x - h, yTop, x, yTop + 2, col);
        Fill(x - 2, yTop, x, yBot, col);
        Fill(x - h, yBot, x, yBot + 2, col);
    }
}

void isDrawArrowPointingRightWithColor(double rp, double col, plat::Color colr,
                                       std::optional<double> length) {
    Panel().SetForeColor(colr);
    // The head is nudged slightly up and left of the cell; the 3-pixel shaft ends 0.35 column left
    // of col.
    Locate(rp - 0.09, col - 0.05);
    isPrints(">");
    // Example: length 4 puts the tail at col - 2.7, two columns further back than the default col
    // - 0.7.
    const double tail = length ? col - 0.7 - (*length - 2) : col - 0.7;
    isDrawHorizLineWithColor(float(rp), float(tail), float(col - 0.35), 3, colr);
    Panel().SetForeColor(plat::kWhite);
}

void isDrawArrowPointingLeftWithColor(double rp, double col, plat::Color colr,
                                      std::optional<double> length) {
    Panel().SetForeColor(colr);
    Locate(rp - 0.09, col + 0.05);
    isPrints("<");
    const double tail = length ? col + 0.7 + (*length - 2) : col + 0.7;
    isDrawHorizLineWithColor(float(rp), float(col + 0.35), float(tail), 3, colr);
    Panel().SetForeColor(plat::kWhite);
}

void isIntegralSign(double rp, double col, double ht) {
    plat::Canvas& c = Panel();
    const int saved = c.DrawWidth();
    const double W = gColWidth, H = gRowHeight;
    // Each unit of ht above 1 adds 12 pixels at both ends, so ht 2 is 24 pixels taller.
    const double e = 12 * (ht - 1);
    const double xc = gLeftMargin + W * (col - 1) + W / 2;
    const double yTop = gTopMargin + H * (rp - 2) - 2 - e;
    const double yBot = gTopMargin + H * (rp - 1) + 2 + e;
    // The stem is a two-pixel filled box; drawn with the one-pixel pen it
    // keeps exactly its stated pixels (a wider pen would widen a filled box).
    c.SetDrawWidth(1);
    c.BoxFill(xc, yTop, xc + 1, yBot);
    c.SetDrawWidth(3);
    // The top hook rises to the right of the stem and the bottom hook falls to its left, both with
    // the 3-pixel pen.
    c.Line(xc, yTop, xc + 1, yTop - 2);
    c.LineTo(xc + 4, yTop - 2);
    c.LineTo(xc + 5, yTop);
    c.Line(xc, yBot, xc - 1, yBot + 2);
    c.LineTo(xc - 4, yBot + 2);
    c.LineTo(xc - 5, yBot);
    c.SetDrawWidth(saved);
}

void isDrawArcLabel(double rp, double cp, double wd) {
    // Only two- and three-letter arc names exist.
    plat::Check(wd == 2 || wd == 3);
    plat::Canvas& c = Panel();
    const int saved = c.DrawWidth();
    const double W = gColWidth, H = gRowHeight;
    c.SetDrawWidth(2);
    // The centre x is the right edge of column cp, between two letters; for three letters it is
    // the middle of column cp + 1. The centre sits below the letters, the radius grows with the
    // span, and the two trailing arguments bound the arc.
    if (wd == 2) {
        c.Circle(W * cp + gLeftMargin, H * (rp - 2) + 2 + 20, 22, std::nullopt, 0.9110618695410999,
                 2.2305307840489);
    } else {
        c.Circle(W * cp + gLeftMargin + W * 0.5, H * (rp - 2) + 2 + 40, 42, std::nullopt,
                 1.0367255756847, 2.1048670779053);
    }
    c.SetDrawWidth(saved);
}

void isDrawCellSlash(double rp, double cp, plat::Color colr) {
    plat::Canvas& c = Panel();
    const double W = gColWidth, H = gRowHeight;
    const double left = gLeftMargin + W * (cp - 1);
    const double right = left + W - 1;
    // The cell band starts 4 pixels below the row's top; bottom is its last pixel row and top lies
    // H - 1 above it.
    const double bottom = gTopMargin + H * (rp - 2) + 4 + H - 1;
    const double top = bottom - (H - 1);
    // The wide pen's round ends reach a pixel past the cell's band; what
    // they cover there is put back, so that the stroke goes with the cell
    // when the cell's text is moved or cleared.
    const int x0 = c.ToPixelX(left), x1 = c.ToPixelX(right);
    const int y0 = c.ToPixelY(top), y1 = c.ToPixelY(bottom);
    // Pixels within kReach of the cell box are saved row by row and read back in the same order;
    // only those outside the box are restored. A cell 8 by 16 pixels saves 14 * 22 = 308.
    constexpr int kReach = 3;
    std::vector<plat::Color> around;
    for (int y = y0 - kReach; y <= y1 + kReach; ++y)
        for (int x = x0 - kReach; x <= x1 + kReach; ++x) around.push_back(c.Pixel(x, y));
    c.SetDrawWidth(3);
    c.Line(left, bottom, right, top, colr);
    c.SetDrawWidth(1);
    size_t i = 0;
    for (int y = y0 - kReach; y <= y1 + kReach; ++y)
        for (int x = x0 - kReach; x <= x1 + kReach; ++x, ++i)
            if (x < x0 || x > x1 || y < y0 || y > y1) c.SetPixel(x, y, around[i]);
}

void isDrawBullet(double rp, double cp, plat::Color colr) {
    DrawBullet(rp, cp, colr, BulletRadius(0));
}

// Writes the radius used back to the caller's variable.
void isDrawBullet(double rp, double cp, plat::Color colr, double& radius) {
    radius = BulletRadius(radius);
    DrawBullet(rp, cp, colr, radius);
}

// A constant radius is used as given, or 6 when below 1, and nothing is written back.
void isDrawBullet(double rp, double cp, plat::Color colr, const double& radius) {
    DrawBullet(rp, cp, colr, BulletRadius(radius));
}
