#include "output/legacy_plot.h"

#include <algorithm>
#include <cmath>

#include "output/engine_state.h"
#include "output/int16.h"
#include "output/lesson_surfaces.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"

double gPi = 3.14159265359;
int gPlotPolylineCount = 0;
int gPlotPolylineMode = 0;
std::array<double, kPlotPolylinePoints + 1> gPlotPolylineX{};
std::array<double, kPlotPolylinePoints + 1> gPlotPolylineY{};

namespace out {

void ResetLegacyPlot() {
    gPi = 3.14159265359;
    gPlotPolylineCount = 0;
    gPlotPolylineMode = 0;
    gPlotPolylineX.fill(0);
    gPlotPolylineY.fill(0);
}

}  // namespace out

namespace {

constexpr plat::Color kYellow = 0x00FFFF;

plat::Canvas& Panel() {
    return out::LessonPanel().C();
}

int Sign(double v) {
    return (v > 0) - (v < 0);
}

void XorBox(plat::Canvas& c, int x1, int y1, int x2, int y2, plat::Color colr) {
    c.SetDrawMode(plat::DrawMode::XorPen);
    c.BoxFill(x1, y1, x2, y2, colr);
    c.SetDrawMode(plat::DrawMode::CopyPen);
}

void Segment(plat::Canvas& c, double x1, double y1, double x2, double y2, plat::Color colr) {
    c.Line(PlotX(x1), PlotY(y1), PlotX(x2), PlotY(y2), colr);
}

}  // namespace

int PlotX(double x) {
    return out::FloorInt16(std::max(gLeftMargin + x * gColWidth / 7, 0.0)) + 1;
}

int PlotY(double y) {
    return out::FloorInt16(std::max(gTopMargin - gRowHeight + y * gRowHeight / 8, 0.0)) + 1;
}

void PlotPoint(double x, double y, double) {
    Panel().PSet(PlotX(x), PlotY(y));
}

void PlotLine(double x1, double y1, double x2, double y2, double) {
    Panel().Line(PlotX(x1), PlotY(y1), PlotX(x2), PlotY(y2));
}

void PlotBox(double x1, double y1, double x2, double y2, double) {
    Panel().Box(PlotX(x1), PlotY(y1), PlotX(x2), PlotY(y2));
}

void PlotLineXor(double x1, double y1, double x2, double y2, double mode) {
    plat::Canvas& c = Panel();
    if (mode == 1) {
        XorBox(c, PlotX(x1), PlotY(y1) + 4, PlotX(x2), PlotY(y2) + 4, kYellow);
    } else {
        c.BoxFill(PlotX(x1), PlotY(y1), PlotX(x2), PlotY(y2), plat::kWhite);
    }
}

void PlotArc(double x, double y, double r, double, double, double& startDeg, double& endDeg) {
    // Infinite or undefined angles would never come down to 360.
    plat::Check(std::isfinite(startDeg) && std::isfinite(endDeg));
    const double over = std::max(startDeg, endDeg) - 360;
    if (over > 0) {
        // As many turns as taking 360 off both, one at a time, would take.
        const double turns = std::ceil(over / 360);
        startDeg -= 360 * turns;
        endDeg -= 360 * turns;
    }
    double a = startDeg, b = endDeg;
    if (a > b && Sign(a) == Sign(b)) std::swap(a, b);
    const bool aWasNegative = a < 0;
    if (aWasNegative) a += 360;
    if (b < 0) {
        b += 360;
        if (!aWasNegative) std::swap(a, b);
    }
    Panel().Circle(PlotX(x), PlotY(y), r * 480 / 280 * 1.05, plat::kWhite, a * gPi / 180,
                   b * gPi / 180);
}

void PlotPolyline(int n, const std::vector<double>& xs, const std::vector<double>& ys,
                  double remember, double mode) {
    // Points 1 to n must be there, and only ten can be remembered: checked
    // before anything is drawn.
    plat::Check(n >= 0 && (n == 0 || (size_t(n) < xs.size() && size_t(n) < ys.size())));
    plat::Check(remember != 1 || n <= kPlotPolylinePoints);
    plat::PictureBox& box = out::LessonPanel();
    plat::Canvas& c = box.C();
    // A polyline remembered in a mode that drew nothing has nothing to erase:
    // going over it with the exclusive-or pen would leave yellow lines.
    if (gPlotPolylineCount != 0 && (gPlotPolylineMode == 0 || gPlotPolylineMode == 1)) {
        const bool xorDrawn = gPlotPolylineMode == 1;
        if (xorDrawn) c.SetDrawMode(plat::DrawMode::XorPen);
        for (int k = 1; k <= gPlotPolylineCount - 1; ++k) {
            Segment(c, gPlotPolylineX[size_t(k)], gPlotPolylineY[size_t(k)],
                    gPlotPolylineX[size_t(k + 1)], gPlotPolylineY[size_t(k + 1)],
                    xorDrawn ? kYellow : plat::kBlue);
        }
        if (xorDrawn) c.SetDrawMode(plat::DrawMode::CopyPen);
    }
    if (mode == 0 || mode == 1) {
        c.SetDrawMode(mode == 0 ? plat::DrawMode::CopyPen : plat::DrawMode::XorPen);
        for (int k = 1; k <= n - 1; ++k) {
            Segment(c, xs[size_t(k)], ys[size_t(k)], xs[size_t(k + 1)], ys[size_t(k + 1)],
                    mode == 0 ? plat::kWhite : kYellow);
        }
    }
    c.SetDrawMode(plat::DrawMode::CopyPen);
    gPlotPolylineCount = 0;
    if (remember == 1) {
        for (int k = 1; k <= n; ++k) {
            gPlotPolylineX[size_t(k)] = xs[size_t(k)];
            gPlotPolylineY[size_t(k)] = ys[size_t(k)];
        }
        gPlotPolylineCount = n;
        // Modes other than 0 and 1 drew nothing; kept as such.
        gPlotPolylineMode = mode == 0 || mode == 1 ? int(mode) : 2;
    }
    box.Refresh();
}

void PlotRescale(int n, double, std::vector<double>& values, double flag1, double flag2, double& y,
                 double) {
    plat::Check(!(flag1 == 0 && flag2 == 0));
    plat::Check(n >= 0 && (n == 0 || size_t(n) < values.size()));
    for (int k = 1; k <= n; ++k) values[size_t(k)] *= 192.0 / 200.0;
    y *= 192.0 / 200.0;
    // Which way the two flags were to convert was never settled, and nothing
    // calls this; it stops here as it always has.
    plat::EndProgram();
}
