#pragma once
// Figures drawn in text-grid coordinates on the lesson panel: bars, boxes,
// the inverted highlight, row wipes, flood fills, polygons through gPoly,
// rounded rectangles and the screen grid. Three routines can be sent to the
// wiper box or a comment box through gDrawTarget.
#include <array>
#include <optional>

#include "platform/canvas.h"
#include "platform/color.h"

namespace out {

// The corner table of the polygon routines: gPoly(i, 1) is the row and
// gPoly(i, 2) the column of corner i, i from 1 to 10. An index outside the
// table ends the program (a lesson's programming error), never a stray write.
class PolyTable {
  public:
    static constexpr int kCorners = 10;
    double& operator()(int corner, int axis);
    double operator()(int corner, int axis) const;
    void Clear() { cells_.fill(0.0); }

  private:
    std::array<double, kCorners * 2> cells_{};
};

}  // namespace out

// Surface of the next isDrawHorizLineWithColor, isDrawBox or isDrawBoxFilled:
// 0 the lesson panel, below 0 the wiper box, 1..5 that comment box. Each of
// the three routines sets it back to 0.
extern int gDrawTarget;
extern out::PolyTable gPoly;
// Corner pixels handed to the polygon call of isDrawPolyFilled.
extern std::array<plat::Point, out::PolyTable::kCorners> gPolyPoints;

// Bars: a horizontal bar hangs from the centre line of row rp; a vertical bar
// stands on the centre line of column col and grows to the right.
void isDrawHorizLine(float rp, float col1, float col2, int thickness);
void isDrawHorizLineWithColor(float rp, float col1, float col2, int thickness, plat::Color colr);
void isDrawVertLine(float col, float rp1, float rp2, int thickness);
void isDrawVertLineWithColor(float col, float rp1, float rp2, int thickness, plat::Color colr);
// From the centre of cell (rp1, col1) to the centre of cell (rp2, col2).
void isDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, double thickness,
                                 plat::Color colr);

// Boxes over the cells (rp1, cp1) to (rp2, cp2). The outline grows inwards;
// the filled box covers row bands (4 pixels lower on the panel).
void isDrawBox(float rp1, float cp1, float rp2, float cp2, plat::Color colr, int thickness);
void isDrawBoxFilled(float rp1, float cp1, float rp2, float cp2, plat::Color colr);
// Self-inverse highlight: every pixel p becomes p XOR yellow.
void isDrawBoxInverse(double rp1, double cp1, double rp2, double cp2);
// Clears the whole width of rows rp1 to rp2 with blue.
void EraseRows(double rp1, double rp2);

// Flood fill (4-connected) in paintColor up to pixels of boundaryColor, from
// the centre of cell (rp, cp) or from the pixel (pixelCol, pixelRow).
void Paint2(double rp, double cp, plat::Color paintColor, plat::Color boundaryColor);
void isPaint(double pixelRow, double pixelCol, plat::Color paintColor, plat::Color boundaryColor);

// Polygons through corners 1 to np of gPoly (np from 3 to 10).
void isDrawPoly(double np, plat::Color colr);
void isDrawPolyFilled(double np, plat::Color lineColr, plat::Color fillColr, int drawWidth);

void isDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int drawwid,
                     plat::Color colr1);
// Solid in colr1; colr2 has no effect.
void isDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int drawwid,
                           plat::Color colr1, plat::Color colr2, std::optional<double> corner = {});

// Mode 1: row digits, ticks and rulers; mode 2: cell outlines; else nothing.
void ShowScreenGrid(double mode = 0);

namespace out {
// Tests: gDrawTarget, gPoly and gPolyPoints back to their start values.
void ResetFigures();
}  // namespace out
