/*
 * Readies a figure box's canvas, sets the label font, and draws the fixed right triangle that both
 * unit-5 lessons share.
 */
#include "lessons/unit5/right_triangle_figure.h"

#include "lessons/common/lesson_figures.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "runner/figure_boxes.h"

namespace les {

plat::Canvas& PrepareFigure(int indx, double row, double col, double width, double height,
                            double x1, double y1, double x2, double y2) {
    picGraph2DPrepare(indx, row, col, width, height);
    plat::Canvas& c = GraphBox(indx).C();
    c.SetForeColor(plat::kBlack);
    c.SetScale(x1, y1, x2, y2);
    return c;
}

void SetLabelFont(plat::Canvas& c) {
    c.SetFontSize(10);
    c.SetFontName("MS Sans Serif");
}

void DrawRightTriangle(plat::Canvas& c) {
    // Hypotenuse first; each LineTo continues from the last end, along the bottom leg, then up the
    // vertical leg.
    c.Line(-6, 7, 7, -2);
    c.LineTo(-6, -2);
    c.LineTo(-6, 7);
    // The right-angle mark: two sides of a 0.8-unit square inside the corner at (-6, -2).
    c.Line(-6, -1.2, -5.2, -1.2);
    c.LineTo(-5.2, -2);
}

}  // namespace les
