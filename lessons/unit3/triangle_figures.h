#pragma once
// What the unit-3 figures draw in their boxes: polylines given as corner
// lists ("Line A-B, on to C, on to A"), the one dotted line a figure may
// have, and the small sans-serif labels at the box's corners.
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace les::unit3 {

// A full turn in radians, as the arcs give their angles.
constexpr double kTurn = 6.28318530718;

struct Pt {
    double x = 0, y = 0;
};
// Line from the first corner on through the others, in the box's pen.
using Polyline = std::vector<Pt>;

void DrawPolyline(plat::Canvas& c, const Polyline& corners);
void DrawPolylines(plat::Canvas& c, const std::vector<Polyline>& lines);
// The closed triangle A-B-C-A.
void DrawTriangle(plat::Canvas& c, Pt a, Pt b, Pt corner3);
// A one-pixel dotted line; the box draws solid again afterwards, so that no
// later figure of the box comes out dotted.
void DrawDottedLine(plat::Canvas& c, Pt from, Pt to);
// The labels' font: this size, then "MS Sans Serif", the box's bold kept.
void UseLabelFont(plat::Canvas& c, double size);

}  // namespace les::unit3
