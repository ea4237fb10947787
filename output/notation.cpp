/*
 * Draws figure marks on the lesson panel from text-grid positions, turning rows and columns into
 * pixels through the cell-centre helpers. Arrows of straight segments are built from filled
 * triangles, drawn by isDrawArrowhead from gArrowheadCorners, and 3-pixel bars. The multi-segment
 * arrows are chains of isDrawArrow1Segment calls with heads only at the two outer ends. The dot
 * and segment routines save and restore the panel's colour, fill and width settings through
 * KeptSettings. Ray, line and segment names draw their strokes above a two-letter name, then print
 * the name at the same cell without erasing the background.
 */
#include "output/notation.h"

#include <cctype>
#include <optional>
#include <vector>

#include "output/engine_state.h"
#include "output/figures.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "output/utilities.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

int gArrowheadCorners[6] = {};
int gSmallArrowHeads = 0;

namespace {

plat::Canvas& Panel() {
    return out::LessonPanel().C();
}

std::string Upper(std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// A head flag: true for "A", false for "NA" (any case); anything else is a
// caller's error.
bool HeadFlag(const std::string& flag) {
    const std::string f = Upper(flag);
    if (f == "A") return true;
    if (f == "NA") return false;
    plat::EndProgram();
}

// The exact centre of a cell, unrounded.
double CentreX(double cp) {
    // Column 1 starts at the left margin and row 2 at the top margin. For example, the centre of
    // row 2 is gTopMargin + gRowHeight / 2.
    return gLeftMargin + gColWidth * (cp - 1) + gColWidth / 2.0;
}
double CentreY(double rp) {
    return gTopMargin + gRowHeight * (rp - 2) + gRowHeight / 2.0;
}

// The exact centre rounded to a whole pixel, a half to the even neighbour.
int RoundedCentreX(float cp) {
    return int(plat::RoundHalfEven(CentreX(cp)));
}
int RoundedCentreY(float rp) {
    return int(plat::RoundHalfEven(CentreY(rp)));
}

// The offsets of the thin arrows are added to the single-float position and
// the sum is kept as a single float before it is turned into pixels.
float Plus(float v, double d) {
    return float(double(v) + d);
}

// Stores the three corners in the shared array, then draws them on the lesson panel, since no
// picture is passed.
void Head(int tipX, int tipY, int x1, int y1, int x2, int y2, plat::Color colr) {
    gArrowheadCorners[0] = tipX;
    gArrowheadCorners[1] = tipY;
    gArrowheadCorners[2] = x1;
    gArrowheadCorners[3] = y1;
    gArrowheadCorners[4] = x2;
    gArrowheadCorners[5] = y2;
    isDrawArrowhead(colr);
}

// The four settings the dot and segment routines change, put back when they
// return.
class KeptSettings {
  public:
    explicit KeptSettings(plat::Canvas& c)
        : c_(c),
          fore_(c.ForeColor()),
          fill_(c.FillColor()),
          width_(c.DrawWidth()),
          style_(c.GetFillStyle()) {}
    // Runs on every return of the owning routine, the early ones included.
    ~KeptSettings() {
        c_.SetForeColor(fore_);
        c_.SetFillColor(fill_);
        c_.SetDrawWidth(width_);
        c_.SetFillStyle(style_);
    }
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;

  private:
    plat::Canvas& c_;
    plat::Color fore_;
    plat::Color fill_;
    int width_;
    plat::FillStyle style_;
};

// A filled dot of the given radius in colr, drawn with width 1.
void FilledDot(plat::Canvas& c, double x, double y, plat::Color colr, double radius) {
    c.SetForeColor(colr);
    c.SetFillColor(colr);
    c.SetFillStyle(plat::FillStyle::Solid);
    c.SetDrawWidth(1);
    c.Circle(x, y, radius, colr);
}

}  // namespace

namespace out {

void ResetNotation() {
    for (int& v : gArrowheadCorners) v = 0;
    gSmallArrowHeads = 0;
}

}  // namespace out

// --- arrows of segments

void isDrawArrowhead(plat::Color colr, plat::PictureBox* pic) {
    // The corners are read from gArrowheadCorners at the time of the call. The previous pen and
    // brush are selected again after the refresh.
    plat::PictureBox& target = pic != nullptr ? *pic : out::LessonPanel();
    plat::Canvas& c = target.C();
    const std::vector<plat::Point> corners = {{gArrowheadCorners[0], gArrowheadCorners[1]},
                                              {gArrowheadCorners[2], gArrowheadCorners[3]},
                                              {gArrowheadCorners[4], gArrowheadCorners[5]}};
    const plat::Pen oldPen = c.SelectPen(plat::Pen{1, colr});
    const plat::Brush oldBrush = c.SelectBrush(plat::Brush{false, colr});
    c.Polygon(corners);
    target.Refresh();
    c.SelectPen(oldPen);
    c.SelectBrush(oldBrush);
}

void isDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                         std::string startPointArrow, std::string endPointArrow) {
    // After this a horizontal segment runs left to right and a vertical one
    // bottom to top, each flag still with its own end.
    bool horizontal;
    // Equal rows with different columns make a horizontal segment; equal columns with different
    // rows make a vertical one.
    if (rp1 == rp2 && cp1 != cp2) {
        horizontal = true;
        if (cp2 < cp1) {
            SwapValues(cp1, cp2);
            SwapStrings(startPointArrow, endPointArrow);
        }
    } else if (cp1 == cp2 && rp1 != rp2) {
        horizontal = false;
        // A larger row lies lower on the screen, so after the swap rp1 is the bottom end and y1 is
        // greater than y2.
        if (rp2 > rp1) {
            SwapValues(rp1, rp2);
            SwapStrings(startPointArrow, endPointArrow);
        }
    } else {
        plat::EndProgram();  // slanting, or both ends in one cell
    }
    // The flags are checked after the swap, so each one stays with the end it was given for.
    const bool head1 = HeadFlag(startPointArrow);
    const bool head2 = HeadFlag(endPointArrow);

    const int x1 = ColCenterPixel(cp1), y1 = RowCenterPixel(rp1);
    const int x2 = ColCenterPixel(cp2), y2 = RowCenterPixel(rp2);
    // The base of each head reaches this many pixels either side of the shaft.
    const int h = gSmallArrowHeads == -1 ? 6 : 8;
    plat::Canvas& c = Panel();
    if (horizontal) {
        const int y = y1;
        constexpr int len = 23;
        // The left head has its tip at x1 and its base 23 pixels to the right; the bar then runs
        // only between the two bases. For example, with x1 = 100, x2 = 300 and both heads, the bar
        // spans 123 to 277.
        if (head1) Head(x1, y, x1 + len, y - h, x1 + len, y + h, colr);
        if (head2) Head(x2, y, x2 - len, y - h, x2 - len, y + h, colr);
        c.BoxFill(head1 ? x1 + len : x1, y - 1, head2 ? x2 - len : x2, y + 1, colr);
    } else {
        const int x = x1;
        // A vertical head is one row height less one pixel long. The bottom head's base lies above
        // y1, and the top head's base lies below y2.
        const int len = gRowHeight - 1;
        if (head2) Head(x, y2, x - h, y2 + len, x + h, y2 + len, colr);
        if (head1) Head(x, y1, x - h, y1 - len, x + h, y1 - len, colr);
        c.BoxFill(x - 1, head1 ? y1 - len : y1, x + 1, head2 ? y2 + len : y2, colr);
    }
}

void isDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow,
                         const std::string& direction) {
    // From (5, 3) to (9, 10) with "V", the corner is (9, 3): the arrow goes down, then right. Any
    // other direction puts the corner at (5, 10). If both ends share a row or a column, one part
    // has no length and isDrawArrow1Segment ends the program.
    const bool verticalFirst = Upper(direction) == "V";
    const double cornerRow = verticalFirst ? rp2 : rp1;
    const double cornerCol = verticalFirst ? cp1 : cp2;
    isDrawArrow1Segment(rp1, cp1, cornerRow, cornerCol, colr, Upper(startPointArrow), "NA");
    isDrawArrow1Segment(cornerRow, cornerCol, rp2, cp2, colr, "NA", Upper(endPointArrow));
}

void isDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3,
                         double rp4, double cp4, plat::Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow) {
    // Every neighbouring pair of cells must share a row or a column; each of the three calls
    // checks its own pair.
    isDrawArrow1Segment(rp1, cp1, rp2, cp2, colr, Upper(startPointArrow), "NA");
    isDrawArrow1Segment(rp2, cp2, rp3, cp3, colr, "NA", "NA");
    isDrawArrow1Segment(rp3, cp3, rp4, cp4, colr, "NA", Upper(endPointArrow));
}

// --- thin arrows

void isDrawLineCells(float rp1, float cp1, float rp2, float cp2, int drawWidth, plat::Color colr) {
    // Both ends are rounded to whole pixels, and the caller's draw width is put back afterwards.
    plat::Canvas& c = Panel();
    const int kept = c.DrawWidth();
    c.SetDrawWidth(drawWidth);
    c.Line(RoundedCentreX(cp1), RoundedCentreY(rp1), RoundedCentreX(cp2), RoundedCentreY(rp2),
           colr);
    c.SetDrawWidth(kept);
}

void isDrawArrowUp(float rp, float cp, float len, int width, plat::Color colr) {
    // The tip is the upper end: the shaft runs len rows down, and both barbs go half a row down
    // and 0.4 column to either side.
    isDrawLineCells(rp, cp, rp + len, cp, width, colr);
    isDrawLineCells(rp, cp, Plus(rp, 0.5), Plus(cp, -0.4), width, colr);
    isDrawLineCells(rp, cp, Plus(rp, 0.5), Plus(cp, 0.4), width, colr);
}

void isDrawArrowLeft(float rp, float cp, float len, int width, plat::Color colr) {
    // The shaft runs len columns to the right of the tip. The barbs go 0.78 column right and 0.26
    // row up and down; the right arrow mirrors this.
    isDrawLineCells(rp, cp, rp, cp + len, width, colr);
    isDrawLineCells(rp, cp, Plus(rp, -0.26), Plus(cp, 0.78), width, colr);
    isDrawLineCells(rp, cp, Plus(rp, 0.26), Plus(cp, 0.78), width, colr);
}

void isDrawArrowRight(float rp, float cp, float len, int width, plat::Color colr) {
    isDrawLineCells(rp, cp, rp, cp - len, width, colr);
    isDrawLineCells(rp, cp, Plus(rp, -0.26), Plus(cp, -0.78), width, colr);
    isDrawLineCells(rp, cp, Plus(rp, 0.26), Plus(cp, -0.78), width, colr);
}

// --- segments and dots

void isDrawSegmentCells(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                        int startDot, double dotRadius, double drawWidth, int arrowAtEnd,
                        double& headX1, double& headY1, double& headX2, double& headY2) {
    plat::Canvas& c = Panel();
    KeptSettings kept(c);
    // Unlike isDrawLineCells, the centres here are not rounded.
    const double x1 = CentreX(cp1), y1 = CentreY(rp1);
    const double x2 = CentreX(cp2), y2 = CentreY(rp2);
    c.SetForeColor(colr);
    c.SetFillColor(colr);
    c.SetFillStyle(plat::FillStyle::Solid);
    if (startDot == -1) {
        // The dot is drawn at width 1 before the segment's own width is set.
        c.SetDrawWidth(1);
        c.Circle(x1, y1, dotRadius, colr);
    }
    // A width of 2.5 rounds to 2 and 3.5 rounds to 4.
    c.SetDrawWidth(int(plat::RoundHalfEven(drawWidth)));
    c.Line(x1, y1, x2, y2, colr);
    if (arrowAtEnd == 0) return;

    auto stroke = [&](double fromX, double fromY, double toX, double toY) {
        c.Line(fromX, fromY, toX, toY, colr);
    };
    if (rp1 == rp2) {
        // Each stroke starts 6 pixels back and 6 to the side, and ends one pixel past the tip. A
        // one-cell segment also lands in this branch, with s = -1.
        const double s = cp2 > cp1 ? 1 : -1;  // right, or left (also for one cell)
        stroke(x2 - 6 * s, y2 - 6, x2 + s, y2);
        stroke(x2 - 6 * s, y2 + 6, x2 + s, y2);
    } else if (cp1 == cp2) {
        // s is +1 when the end is lower on the screen, since a larger row lies lower.
        const double s = rp2 > rp1 ? 1 : -1;  // down, or up
        stroke(x2 - 6, y2 - 6 * s, x2, y2 + s);
        stroke(x2 + 6, y2 - 6 * s, x2, y2 + s);
    } else {
        // The defaults are written into the caller's variables, so a later call with the same
        // variables reuses them.
        if (headX1 == 0 && headY1 == 0 && headX2 == 0 && headY2 == 0) {
            // A head for 45-degree lines, reaching back against the travel.
            const bool up = y2<y1, right = x2> x1;
            if (up && right) {
                // Up and right: the strokes come from (x2 − 10, y2 + 2) and (x2 − 2, y2 + 10),
                // below and to the left of the tip.
                headX1 = -10, headY1 = 2, headX2 = -2, headY2 = 10;
            } else if (up) {
                headX1 = 10, headY1 = 2, headX2 = 2, headY2 = 10;
            } else if (!right) {
                headX1 = 2, headY1 = -10, headX2 = 10, headY2 = -2;
            } else {
                headX1 = -2, headY1 = -10, headX2 = -10, headY2 = -2;
            }
        }
        stroke(x2 + headX1, y2 + headY1, x2, y2);
        stroke(x2 + headX2, y2 + headY2, x2, y2);
    }
}

void isDrawSegmentCells(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                        int startDot, double dotRadius, double drawWidth, int arrowAtEnd,
                        double&& headX1, double&& headY1, double&& headX2, double&& headY2) {
    // Named rvalue references are lvalues here, so this forwards to the reference overload;
    // anything written back is dropped with the temporaries.
    isDrawSegmentCells(rp1, cp1, rp2, cp2, colr, startDot, dotRadius, drawWidth, arrowAtEnd, headX1,
                       headY1, headX2, headY2);
}

void isDrawSegmentCells(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                        int startDot, double dotRadius, double drawWidth, int arrowAtEnd) {
    // The literal zeros bind to the rvalue overload, so a slanting segment always gets the default
    // head offsets.
    isDrawSegmentCells(rp1, cp1, rp2, cp2, colr, startDot, dotRadius, drawWidth, arrowAtEnd, 0.0,
                       0.0, 0.0, 0.0);
}

void isDrawDot(double rp, double cp, plat::Color colr, double radius) {
    plat::Canvas& c = Panel();
    KeptSettings kept(c);
    FilledDot(c, CentreX(cp), CentreY(rp), colr, radius);
}

void isDrawDotOnLine(double rp1, double cp1, double rp2, double cp2, double rp, plat::Color colr,
                     double radius, double dx) {
    const double x1 = CentreX(cp1), y1 = CentreY(rp1);
    const double x2 = CentreX(cp2), y2 = CentreY(rp2);
    // A line through two points of one row crosses no other row once.
    if (y1 == y2) return;
    const double y = CentreY(rp);
    // Linear interpolation on y. For example, ends at x = 100 on one row and x = 200 four rows
    // lower: the row midway gets x = 150, then dx is added.
    const double x = x1 + (x2 - x1) * (y - y1) / (y2 - y1) + dx;
    plat::Canvas& c = Panel();
    // Placed after the early return, so nothing on the panel changes when no dot is drawn.
    KeptSettings kept(c);
    FilledDot(c, x, y, colr, radius);
}

void isDrawRayLabel(double, double, double) {
    plat::EndProgram();
}

void isDrawRay(double, double, double, double, double, double) {
    plat::EndProgram();
}

// --- names of rays, lines and segments

namespace {

// Negative row offsets lie above the name's text row.
struct Stroke {
    double fromRow, fromCol, toRow, toCol;  // offsets from the name's first cell
};

// The ray's shaft and right head; the line adds the left head.
constexpr Stroke kRayStrokes[] = {
    {-0.6, -0.4, -0.6, 1.25},
    {-0.85, 0.9, -0.6, 1.3},
    {-0.35, 0.9, -0.6, 1.3},
};
// The left head strokes meet at column offset −0.45, just beyond the left end of the shaft.
constexpr Stroke kLeftHead[] = {
    {-0.85, -0.05, -0.6, -0.45},
    {-0.35, -0.05, -0.6, -0.45},
};

template <size_t N>
void DrawStrokes(const Stroke (&strokes)[N], double rp, double cp, plat::Color colr) {
    for (const Stroke& s : strokes)
        isDrawDiagonalLineWithColor(rp + s.fromRow, cp + s.fromCol, rp + s.toRow, cp + s.toCol, 3,
                                    colr);
}

enum class Mark { Ray, Line, Segment };

void PrintName(Mark mark, const std::string& name, plat::Color colr, double offset,
               std::optional<double> row, std::optional<double> col) {
    // Exactly two characters are accepted; a name of any other length ends the program.
    if (name.size() != 2) plat::EndProgram();
    const plat::Color kept = Panel().ForeColor();
    SetColor(colr);
    double rp, cp;
    // A position is used only when both the row and the column are given; otherwise the current
    // text cursor is read after UpdateTextPos.
    if (row && col) {
        rp = *row;
        cp = *col;
    } else {
        UpdateTextPos();
        rp = gCurRow;
        cp = gCurCol;
    }
    switch (mark) {
        case Mark::Ray:
            DrawStrokes(kRayStrokes, rp, cp, colr);
            break;
        case Mark::Line:
            DrawStrokes(kRayStrokes, rp, cp, colr);
            DrawStrokes(kLeftHead, rp, cp, colr);
            break;
        case Mark::Segment: {
            // The offset in pixels, turned into rows of the lesson grid.
            const double r = rp - 0.5 + offset / 25;
            isDrawDiagonalLineWithColor(r, cp - 0.4, r, cp + 1.25, 3, colr);
            break;
        }
    }
    Locate(rp, cp);
    // Printing without erasing keeps the marks just drawn above the letters visible.
    gDontEraseBackground = 1;
    isPrints(name);
    gDontEraseBackground = 0;
    SetColor(kept);
}

}  // namespace

void isPrintRayName(const std::string& name, plat::Color colr) {
    // Empty braces give no position, so the name goes at the text cursor.
    PrintName(Mark::Ray, name, colr, 0, {}, {});
}

void isPrintRayName(const std::string& name, plat::Color colr, double rp, double cp) {
    PrintName(Mark::Ray, name, colr, 0, rp, cp);
}

void isPrintLineName(const std::string& name, plat::Color colr) {
    PrintName(Mark::Line, name, colr, 0, {}, {});
}

void isPrintLineName(const std::string& name, plat::Color colr, double rp, double cp) {
    PrintName(Mark::Line, name, colr, 0, rp, cp);
}

void isPrintSegmentName(const std::string& name, plat::Color colr, double offset) {
    PrintName(Mark::Segment, name, colr, offset, {}, {});
}

void isPrintSegmentName(const std::string& name, plat::Color colr, double offset, double rp,
                        double cp) {
    PrintName(Mark::Segment, name, colr, offset, rp, cp);
}
