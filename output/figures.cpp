/*
 * Converts text-grid rows and columns into pixels and draws bars, boxes, highlights, fills,
 * polygons, rounded rectangles and a debug grid, mostly on the lesson panel, where rows count from
 * 2. The three routines that honour gDrawTarget pick their surface through ChosenTarget and reset
 * it through ConsumeDrawTarget, so a target set by a caller applies to one call. Polygons read
 * their corners from the shared gPoly table, which callers fill first.
 */
#include "output/figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "output/engine_state.h"
#include "output/int16.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

int gDrawTarget = 0;
out::PolyTable gPoly;
std::array<plat::Point, out::PolyTable::kCorners> gPolyPoints{};

namespace out {

// Corners and axes are 1-based and stored in pairs: corner 3, axis 2 maps to cell (3 - 1) * 2 + (2
// - 1) = 5.
double& PolyTable::operator()(int corner, int axis) {
    plat::Check(corner >= 1 && corner <= kCorners && (axis == 1 || axis == 2));
    return cells_[size_t((corner - 1) * 2 + (axis - 1))];
}

double PolyTable::operator()(int corner, int axis) const {
    plat::Check(corner >= 1 && corner <= kCorners && (axis == 1 || axis == 2));
    return cells_[size_t((corner - 1) * 2 + (axis - 1))];
}

// Tests then see no target or corners left by an earlier test.
void ResetFigures() {
    gDrawTarget = 0;
    gPoly.Clear();
    gPolyPoints.fill(plat::Point{});
}

}  // namespace out

namespace {

plat::PictureBox& PanelBox() {
    return out::LessonPanel();
}

plat::Canvas& Panel() {
    return out::LessonPanel().C();
}

// The surface that gDrawTarget chooses, with the margins of its grid. Rows on
// the panel count from 2, elsewhere from 1; comment boxes have no margins of
// their own here (each routine adds its own offsets).
enum class SurfaceKind { Panel, Wiper, Comment };
struct Target {
    plat::Canvas* canvas;
    SurfaceKind kind;
};

// A target of 0 is the panel, any negative value the wiper box, and 1 to 5 index the comment boxes
// directly; a box that does not exist fails the check instead of being drawn on.
Target ChosenTarget() {
    const int t = gDrawTarget;
    if (t == 0) return {&Panel(), SurfaceKind::Panel};
    const out::LessonSurfaces& s = out::Surfaces();
    if (t < 0) {
        plat::Check(s.picWiperBox != nullptr);
        return {&s.picWiperBox->C(), SurfaceKind::Wiper};
    }
    // There is no comment box above 5.
    plat::Check(t <= 5 && s.picCommentBox[size_t(t)] != nullptr);
    return {&s.picCommentBox[size_t(t)]->C(), SurfaceKind::Comment};
}

// The target is used once: whatever happens in the call, the next call
// draws on the panel again.
class ConsumeDrawTarget {
  public:
    ConsumeDrawTarget() = default;
    ~ConsumeDrawTarget() { gDrawTarget = 0; }
    ConsumeDrawTarget(const ConsumeDrawTarget&) = delete;
    ConsumeDrawTarget& operator=(const ConsumeDrawTarget&) = delete;
};

struct PixelBox {
    int left, top, right, bottom;
};

// The bar's top is the vertical centre of row rp and it grows down by thickness pixels: with a row
// height of 16 and thickness 3 it covers yTop + 8 to yTop + 10. It spans from the first pixel of
// col1 to the last pixel of col2.
PixelBox HorizBar(SurfaceKind kind, double rp, double col1, double col2, int thickness) {
    const double W = gColWidth, H = gRowHeight;
    double xMargin = 0, yTop = 0;
    switch (kind) {
        case SurfaceKind::Panel:
            xMargin = gLeftMargin;
            yTop = gTopMargin + H * (rp - 2);
            break;
        case SurfaceKind::Wiper:
            xMargin = gwbLeftMargin;
            yTop = gwbTopMargin + H * (rp - 1);
            break;
        case SurfaceKind::Comment:
            yTop = H * (rp - 1);
            break;
    }
    const int yc = out::ToInt16(yTop + H / 2);
    return {out::ToInt16(xMargin + W * (col1 - 1)), yc,
            out::ToInt16(xMargin + W * (col2 - 1) + W - 1), yc + thickness - 1};
}

void FillBox(plat::Canvas& c, const PixelBox& b, std::optional<plat::Color> colr) {
    c.BoxFill(b.left, b.top, b.right, b.bottom, colr);
}

// Panel only: the left edge is the centre of column col, and the bar runs from the top of row rp1
// to 4 pixels above the bottom of row rp2.
PixelBox VertBar(double col, double rp1, double rp2, int thickness) {
    const double W = gColWidth, H = gRowHeight;
    const int xc = out::ToInt16(gLeftMargin + W * (col - 1) + W / 2);
    return {xc, out::ToInt16(gTopMargin + H * (rp1 - 2)), xc + thickness - 1,
            out::ToInt16(gTopMargin + H * (rp2 - 2) + H - 4)};
}

// The cells (rp1, cp1) to (rp2, cp2) on a surface: the outline box uses the
// text rows, the filled box their bands (4 pixels lower on the panel and
// the wiper box; a comment box has one rectangle for both).
PixelBox CellBox(SurfaceKind kind, bool band, double rp1, double cp1, double rp2, double cp2) {
    const double W = gColWidth, H = gRowHeight;
    switch (kind) {
        case SurfaceKind::Panel: {
            // The band shift moves the filled box 4 pixels below the outline box of the same
            // cells.
            const double shift = band ? 4 : 0;
            return {out::ToInt16(gLeftMargin + W * (cp1 - 1)),
                    out::ToInt16(gTopMargin + H * (rp1 - 2) + shift),
                    out::ToInt16(gLeftMargin + W * (cp2 - 1) + W - 1),
                    out::ToInt16(gTopMargin + H * (rp2 - 2) + shift + H - 1)};
        }
        case SurfaceKind::Wiper: {
            const double shift = band ? 4 : 0;
            return {out::ToInt16(gwbLeftMargin + W * (cp1 - 1)),
                    out::ToInt16(gwbTopMargin + H * (rp1 - 1) + shift),
                    out::ToInt16(gwbLeftMargin + W * (cp2 - 1) + W - 1),
                    out::ToInt16(gwbTopMargin + H * (rp2 - 1) + shift + H - 1)};
        }
        case SurfaceKind::Comment:
            break;
    }
    // The right edge leaves out the 4-pixel offset of the left one.
    return {out::ToInt16(W * (cp1 - 1) + 4), out::ToInt16(H * (rp1 - 1) + 2),
            out::ToInt16(W * (cp2 - 1) + 4 + 11), out::ToInt16(H * (rp2 - 1) + 2 + H - 1)};
}

// The centre of the whole cell at the rounded row and column of a corner.
plat::Point PolyCorner(int k) {
    const int r = out::ToInt16(gPoly(k, 1));
    const int c = out::ToInt16(gPoly(k, 2));
    return {ColToPixel(1, c), RowToPixel(1, r)};
}

// A corner count of the polygon routines: whole, at least 3 and no more
// than the table holds.
int PolyCount(double np) {
    // The floor test rejects fractional counts such as 3.5, and the range test counts such as 2 or
    // 11, before any corner is read.
    plat::Check(np >= 3 && np <= out::PolyTable::kCorners && np == std::floor(np));
    return int(np);
}

// A flood-fill start pixel as a 32-bit value; anything beyond the panel
// stays beyond it.
int StartPixel(double v) {
    // NaN has no integer value, so it maps to -1, off the panel; clamping to a billion keeps the
    // rounded value within a 32-bit int, so a huge start stays off the panel rather than
    // overflowing.
    if (std::isnan(v)) return -1;
    constexpr double kFar = 1e9;
    return int(plat::RoundHalfEven(std::clamp(v, -kFar, kFar)));
}

// Rounded-rectangle edges as 32-bit values, the unshifted cells.
struct RoundRectEdges {
    int left, top, right, bottom;
};

RoundRectEdges RoundRectOf(double rp1, double cp1, double rp2, double cp2) {
    const double W = gColWidth, H = gRowHeight;
    auto px32 = [](double v) {
        const long long p = plat::RoundHalfEven(v);
        plat::Check(p >= std::numeric_limits<int>::min() && p <= std::numeric_limits<int>::max());
        return int(p);
    };
    return {px32(gLeftMargin + W * (cp1 - 1)), px32(gTopMargin + H * (rp1 - 2)),
            px32(gLeftMargin + W * (cp2 - 1) + W - 1), px32(gTopMargin + H * (rp2 - 2) + H - 1)};
}

}  // namespace

void isDrawHorizLine(float rp, float col1, float col2, int thickness) {
    FillBox(Panel(), HorizBar(SurfaceKind::Panel, rp, col1, col2, thickness), std::nullopt);
}

void isDrawHorizLineWithColor(float rp, float col1, float col2, int thickness, plat::Color colr) {
    ConsumeDrawTarget consume;
    const Target t = ChosenTarget();
    FillBox(*t.canvas, HorizBar(t.kind, rp, col1, col2, thickness), colr);
}

void isDrawVertLine(float col, float rp1, float rp2, int thickness) {
    FillBox(Panel(), VertBar(col, rp1, rp2, thickness), std::nullopt);
}

void isDrawVertLineWithColor(float col, float rp1, float rp2, int thickness, plat::Color colr) {
    FillBox(Panel(), VertBar(col, rp1, rp2, thickness), colr);
}

void isDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, double thickness,
                                 plat::Color colr) {
    plat::Canvas& c = Panel();
    // The canvas's line width is saved and put back after the line, so later drawing keeps its
    // width.
    const int saved = c.DrawWidth();
    const double W = gColWidth, H = gRowHeight;
    const double x1 = gLeftMargin + W * (col1 - 1) + W / 2;
    const double y1 = gTopMargin + H * (rp1 - 2) + H / 2;
    const double x2 = gLeftMargin + W * (col2 - 1) + W / 2;
    const double y2 = gTopMargin + H * (rp2 - 2) + H / 2;
    c.SetDrawWidth(out::ToInt16(thickness));
    c.Line(x1, y1, x2, y2, colr);
    c.SetDrawWidth(saved);
}

void isDrawBox(float rp1, float cp1, float rp2, float cp2, plat::Color colr, int thickness) {
    ConsumeDrawTarget consume;
    const Target t = ChosenTarget();
    const PixelBox b = CellBox(t.kind, false, rp1, cp1, rp2, cp2);
    // Each pass shrinks the rectangle by one pixel on every side, so thickness 3 draws three
    // nested outlines inside the cells and thickness 0 or less draws nothing.
    for (int i = 0; i < thickness; ++i) {
        t.canvas->Box(b.left + i, b.top + i, b.right - i, b.bottom - i, colr);
    }
}

void isDrawBoxFilled(float rp1, float cp1, float rp2, float cp2, plat::Color colr) {
    ConsumeDrawTarget consume;
    const Target t = ChosenTarget();
    FillBox(*t.canvas, CellBox(t.kind, true, rp1, cp1, rp2, cp2), colr);
}

void isDrawBoxInverse(double rp1, double cp1, double rp2, double cp2) {
    plat::Canvas& c = Panel();
    const double W = gColWidth, H = gRowHeight;
    // Not rounded here: the surface places the corners. x2 is the first pixel
    // of the next column, one further right than the filled box.
    const double x1 = gLeftMargin + W * (cp1 - 1);
    // The top and bottom match the panel band of isDrawBoxFilled: H * (rp2 - 1) + 3 equals H *
    // (rp2 - 2) + 4 + H - 1.
    const double y1 = gTopMargin + H * (rp1 - 2) + 4;
    const double x2 = gLeftMargin + W * cp2;
    const double y2 = gTopMargin + H * (rp2 - 1) + 3;
    // Not-XOR with blue changes each pixel reversibly, so drawing the same box twice restores it;
    // copy mode comes back afterwards so later drawing is not inverted.
    c.SetDrawMode(plat::DrawMode::NotXorPen);
    c.BoxFill(x1, y1, x2, y2, plat::kBlue);
    c.SetDrawMode(plat::DrawMode::CopyPen);
}

void EraseRows(double rp1, double rp2) {
    // Counted in whole steps from rp1, so that the rows are exactly rp1 + k.
    for (long long k = 0; rp1 + double(k) <= rp2; ++k) {
        isDrawBoxFilled(float(rp1 + double(k)), 0.5f, float(rp1 + double(k)), 40.5f, plat::kBlue);
    }
    isDrawBoxFilled(float(rp2), 0.5f, float(rp2), 40.5f, plat::kBlue);
}

void Paint2(double rp, double cp, plat::Color paintColor, plat::Color boundaryColor) {
    const double W = gColWidth, H = gRowHeight;
    // The start is the cell's centre pixel, floored; isPaint takes the row first, so y is passed
    // before x.
    const double x = std::floor(gLeftMargin + W * (cp - 1) + W / 2);
    const double y = std::floor(gTopMargin + H * (rp - 2) + H / 2);
    isPaint(y, x, paintColor, boundaryColor);
}

void isPaint(double pixelRow, double pixelCol, plat::Color paintColor, plat::Color boundaryColor) {
    plat::PictureBox& box = PanelBox();
    plat::Canvas& c = box.C();
    // gBrush holds the fill brush only while the flood fill runs; the canvas's previous brush is
    // selected again and gBrush emptied before the refresh.
    gBrush = plat::Brush{false, paintColor};
    const plat::Brush previous = c.SelectBrush(gBrush);
    // A start outside the panel or on the boundary colour fills nothing.
    c.FloodFill(StartPixel(pixelCol), StartPixel(pixelRow), boundaryColor);
    c.SelectBrush(previous);
    gBrush = plat::Brush{};
    box.Refresh();
}

void isDrawPoly(double np, plat::Color colr) {
    const int n = PolyCount(np);
    plat::Canvas& c = Panel();
    const plat::Point first = PolyCorner(1);
    const plat::Point second = PolyCorner(2);
    // Line draws edge 1 to 2, each LineTo goes on to the next corner, and at k == n the outline
    // closes back to corner 1; for n 3 the edges are 1-2, 2-3, 3-1.
    c.Line(first.x, first.y, second.x, second.y, colr);
    for (int k = 2; k <= n; ++k) {
        const plat::Point next = k == n ? first : PolyCorner(k + 1);
        c.LineTo(next.x, next.y, colr);
    }
}

void isDrawPolyFilled(double np, plat::Color lineColr, plat::Color fillColr, int drawWidth) {
    const int n = PolyCount(np);
    plat::PictureBox& box = PanelBox();
    plat::Canvas& c = box.C();
    // Fill style, fill colour, fore colour and draw width are put back after the refresh, so the
    // polygon's settings do not carry into later drawing on the panel.
    const plat::FillStyle savedStyle = c.GetFillStyle();
    const plat::Color savedFill = c.FillColor();
    const plat::Color savedFore = c.ForeColor();
    const int savedWidth = c.DrawWidth();
    for (int k = 1; k <= n; ++k) gPolyPoints[size_t(k - 1)] = PolyCorner(k);
    c.SetFillStyle(plat::FillStyle::Solid);
    c.SetFillColor(fillColr);
    c.SetForeColor(lineColr);
    c.SetDrawWidth(drawWidth);
    c.Polygon(std::vector<plat::Point>(gPolyPoints.begin(), gPolyPoints.begin() + n));
    box.Refresh();
    c.SetFillStyle(savedStyle);
    c.SetFillColor(savedFill);
    c.SetForeColor(savedFore);
    c.SetDrawWidth(savedWidth);
}

void isDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int drawwid,
                     plat::Color colr1) {
    plat::PictureBox& box = PanelBox();
    plat::Canvas& c = box.C();
    const RoundRectEdges e = RoundRectOf(rp1, cp1, rp2, cp2);
    c.SetForeColor(colr1);
    c.SetDrawWidth(drawwid);
    // Corners use a fixed 15 by 15 ellipse; afterwards the colour goes back through RestoreColor
    // and the draw width to 1, not to its earlier value.
    c.RoundRect(e.left, e.top, e.right, e.bottom, 15, 15);
    box.Refresh();
    RestoreColor();
    c.SetDrawWidth(1);
}

void isDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int drawwid,
                           plat::Color colr1, plat::Color /*colr2*/, std::optional<double> corner) {
    const int ellipse = corner ? out::ToInt16(*corner) : 15;
    plat::PictureBox& box = PanelBox();
    plat::Canvas& c = box.C();
    const RoundRectEdges e = RoundRectOf(rp1, cp1, rp2, cp2);
    c.SetForeColor(colr1);
    c.SetDrawWidth(drawwid);
    // A solid brush in colr1 fills the interior during this RoundRect only; the previous brush is
    // selected again before the refresh.
    const plat::Brush previous = c.SelectBrush(plat::Brush{false, colr1});
    c.RoundRect(e.left, e.top, e.right, e.bottom, ellipse, ellipse);
    c.SelectBrush(previous);
    box.Refresh();
    RestoreColor();
    c.SetDrawWidth(1);
}

void ShowScreenGrid(double mode) {
    plat::Canvas& c = Panel();
    const int W = gColWidth, H = gRowHeight;
    constexpr plat::Color kYellow = 0x00FFFF, kCyan = 0xFFFF00;
    // Mode is compared exactly, so 1.5 or any value other than 1 and 2 draws nothing.
    if (mode == 1) {
        for (int k = 0; k <= 21; ++k) {
            const int y = gTopMargin + H * k;
            c.SetCurrentX(0);
            c.SetCurrentY(y);
            // Each row from 2 to 23 gets its last digit at the left edge: k 0 prints 2, k 8 prints
            // 0 for row 10.
            c.Print(std::to_string((k + 2) % 10), true);
        }
        // The lines and points below leave the print position where the
        // last digit left it.
        const double printX = c.CurrentX(), printY = c.CurrentY();
        for (int k = 0; k <= 21; ++k) {
            const int y = gTopMargin + H * k;
            c.Line(0, y, 8, y);
        }
        for (int i = 0; i <= 40; ++i) {
            // Markers sit at x = W * (i + 1), without the left margin: every tenth gets two yellow
            // pixels at top and bottom, the others one cyan pixel.
            const int x = W * i + W;
            if (i % 10 == 0) {
                c.PSet(x, 1, kYellow);
                c.PSet(x, 2, kYellow);
                c.PSet(x, 402, kYellow);
                c.PSet(x, 401, kYellow);
            } else {
                c.PSet(x, 1, kCyan);
                c.PSet(x, 402, kCyan);
            }
        }
        c.SetCurrentX(printX);
        c.SetCurrentY(printY);
    } else if (mode == 2) {
        for (int r = 2; r <= 22; ++r) {
            // Only the odd columns 1, 3, ..., 39 of rows 2 to 22 are outlined, so every second
            // column is boxed.
            for (int col = 1; col <= 39; col += 2) {
                const int x = gLeftMargin + W * (col - 1), y = gTopMargin + H * (r - 2);
                c.Box(x, y, x + W - 1, y + H - 1, kYellow);
            }
        }
    }
}
