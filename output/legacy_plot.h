#pragma once
// Drawing on the lesson panel in the older plot coordinates: a plane of
// 280 x 192 units over the text grid, 7 units to a column and 8 to a row,
// y = 0 one row above the first lesson row.
#include <array>
#include <vector>

// The value of pi that every lesson stores when its run starts (read by
// PlotArc); the lessons keep 3.14159265359, not full precision.
extern double gPi;

// The polyline that PlotPolyline remembers (points 1 to gPlotPolylineCount).
constexpr int kPlotPolylinePoints = 10;
extern int gPlotPolylineCount;
extern int gPlotPolylineMode;
extern std::array<double, kPlotPolylinePoints + 1> gPlotPolylineX;  // 1..10
extern std::array<double, kPlotPolylinePoints + 1> gPlotPolylineY;

// Pixel column and row of a plot coordinate; negative pixels are raised to 0
// before the + 1.
int PlotX(double x);
int PlotY(double y);

// In the panel's current text colour.
void PlotPoint(double x, double y, double ignored = 0);
void PlotLine(double x1, double y1, double x2, double y2, double ignored = 0);
void PlotBox(double x1, double y1, double x2, double y2, double ignored = 0);
// Mode 1: a yellow exclusive-or box 4 pixels lower, removed by a second
// identical call; any other mode: a white box at the points.
void PlotLineXor(double x1, double y1, double x2, double y2, double mode);
// A white arc of radius r x 480 / 280 x 1.05 pixels; the angles in degrees
// are brought to 360 or below in the caller's variables.
void PlotArc(double x, double y, double r, double ignored1, double ignored2, double& startDeg,
             double& endDeg);
// Erases the remembered polyline, then draws points 1 to n of xs and ys
// (element 0 unused): mode 0 white, mode 1 yellow exclusive-or, other modes
// nothing. remember = 1 keeps it (at most 10 points) for the next call.
void PlotPolyline(int n, const std::vector<double>& xs, const std::vector<double>& ys,
                  double remember, double mode);
// values(1..n) and y from the 200-unit to the 192-unit scale; an unfinished
// routine that ends the program after converting (flags 0 and 0 end it at
// once).
void PlotRescale(int n, double ignored1, std::vector<double>& values, double flag1, double flag2,
                 double& y, double ignored2 = 0);

namespace out {
// Tests: the remembered polyline forgotten, gPi back to the lessons' value.
void ResetLegacyPlot();
}  // namespace out
