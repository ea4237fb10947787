#pragma once
// Figure notation on the lesson panel: arrows of horizontal and vertical
// segments with filled heads, thin arrows, segments between cells with a
// start dot and an end head, dots on a cell or on a line, and the two-letter
// names of rays, lines and segments with their marks above the letters.
// Positions are text-grid rows and columns, fractions allowed.
#include <string>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

// The corners of the next arrowhead, in pixels: tip x, tip y, first base
// corner x, y, second base corner x, y.
extern int gArrowheadCorners[6];
// -1 (True): heads of half-width 6 pixels; anything else 8.
extern int gSmallArrowHeads;

// A triangle through gArrowheadCorners, filled and outlined in colr, on pic
// (the lesson panel when none is given).
void isDrawArrowhead(plat::Color colr, plat::PictureBox* pic = nullptr);
// One horizontal or vertical arrow between two cells; each end gets a head
// when its flag is "A" and none when it is "NA" (any case). A slanting or
// empty segment, or another flag, ends the program.
void isDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                         std::string startPointArrow, std::string endPointArrow);
// Two segments turning at (rp2, cp1) when direction is "V" (any case), else
// at (rp1, cp2); no head at the corner.
void isDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow,
                         const std::string& direction);
// Three segments through four cells; heads only at the two ends.
void isDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3,
                         double rp4, double cp4, plat::Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow);

// A line between two cell centres, each rounded to a whole pixel.
void isDrawLineCells(float rp1, float cp1, float rp2, float cp2, int drawWidth, plat::Color colr);
// Thin arrows with their tip at (rp, cp) and a shaft len rows (up) or
// columns (left, right) long.
void isDrawArrowUp(float rp, float cp, float len, int width, plat::Color colr);
void isDrawArrowLeft(float rp, float cp, float len, int width, plat::Color colr);
void isDrawArrowRight(float rp, float cp, float len, int width, plat::Color colr);

// A segment between two cell centres, drawWidth pixels wide, with a filled
// start dot when startDot is -1 (True) and a two-stroke head at the end when
// arrowAtEnd is not 0. On a slanting segment the strokes reach back to the
// four head offsets (pixels from the tip); when all four are 0 they are set
// by the segment's direction, and written back.
void isDrawSegmentCells(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                        int startDot, double dotRadius, double drawWidth, int arrowAtEnd,
                        double& headX1, double& headY1, double& headX2, double& headY2);
void isDrawSegmentCells(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                        int startDot, double dotRadius, double drawWidth, int arrowAtEnd,
                        double&& headX1, double&& headY1, double&& headX2, double&& headY2);
void isDrawSegmentCells(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                        int startDot, double dotRadius, double drawWidth, int arrowAtEnd);

// A filled dot centred on a cell.
void isDrawDot(double rp, double cp, plat::Color colr, double radius);
// A filled dot where the line through two cell centres crosses the middle of
// row rp, moved dx pixels to the right. Two points on one row define no
// crossing: nothing is drawn.
void isDrawDotOnLine(double rp1, double cp1, double rp2, double cp2, double rp, plat::Color colr,
                     double radius, double dx);

// Retired: every call ends the program at once.
void isDrawRayLabel(double rp, double cp, double wd);
void isDrawRay(double RayDir, double rp1, double cp1, double rp2, double cp2, double endpt);

// A two-letter name in colr with an arrow (ray), a double arrow (line) or a
// bar (segment, offset pixels lower) above it, at cell (rp, cp) or at the
// cursor; the cursor ends just after the name and the text colour is the one
// before the call. A name of another length ends the program.
void isPrintRayName(const std::string& name, plat::Color colr);
void isPrintRayName(const std::string& name, plat::Color colr, double rp, double cp);
void isPrintLineName(const std::string& name, plat::Color colr);
void isPrintLineName(const std::string& name, plat::Color colr, double rp, double cp);
void isPrintSegmentName(const std::string& name, plat::Color colr, double offset = 0);
void isPrintSegmentName(const std::string& name, plat::Color colr, double offset, double rp,
                        double cp);

namespace out {
// Tests: gArrowheadCorners and gSmallArrowHeads back to 0.
void ResetNotation();
}  // namespace out
