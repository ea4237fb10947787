/*
 * Turns corner lists into canvas strokes: each polyline starts with one Line between its first two
 * corners and then continues with LineTo from the pen's last point, and DrawTriangle and
 * DrawPolylines build on that.
 */
#include "lessons/unit3/triangle_figures.h"

namespace les::unit3 {

void DrawPolyline(plat::Canvas& c, const Polyline& corners) {
    // A list of zero or one corner draws nothing, so the corners below are never read past the end
    // of the list.
    if (corners.size() < 2) return;
    c.Line(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    for (size_t i = 2; i < corners.size(); ++i) c.LineTo(corners[i].x, corners[i].y);
}

void DrawPolylines(plat::Canvas& c, const std::vector<Polyline>& lines) {
    for (const Polyline& line : lines) DrawPolyline(c, line);
}

void DrawTriangle(plat::Canvas& c, Pt a, Pt b, Pt corner3) {
    DrawPolyline(c, {a, b, corner3, a});
}

void DrawDottedLine(plat::Canvas& c, Pt from, Pt to) {
    c.SetDrawWidth(1);
    c.SetDrawStyle(plat::DrawStyle::Dot);
    c.Line(from.x, from.y, to.x, to.y);
    c.SetDrawStyle(plat::DrawStyle::Solid);
}

void UseLabelFont(plat::Canvas& c, double size) {
    c.SetFontSize(size);
    c.SetFontName("MS Sans Serif");
}

}  // namespace les::unit3
