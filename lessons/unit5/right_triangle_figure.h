#pragma once
// The figure both unit-5 lessons draw in their figure boxes: a right
// triangle with the right angle at the lower left, and the box it is drawn
// in.
namespace plat {
class Canvas;
}

namespace les {

// Figure box indx placed over the text grid (white, cleared, hidden), its
// colour black and its scale from (x1, y1) at the top left to (x2, y2) at the
// bottom right.
plat::Canvas& PrepareFigure(int indx, double row, double col, double width, double height,
                            double x1, double y1, double x2, double y2);
// The labels' font: "MS Sans Serif" at size 10, bold as the boxes are.
void SetLabelFont(plat::Canvas& c);
// Corners (-6, 7) at the top, (7, -2) at the right and the right angle at
// (-6, -2) with its mark, in the box's colour and current line width.
void DrawRightTriangle(plat::Canvas& c);

}  // namespace les
