/*
 * Paints the sheet of special-character glyphs whose cells the header's functions address.
 * MakeGlyphSheet takes the three row groups in turn. For each group it first fills the three bands
 * with the group's back colour. Then, for every code from 127 to 255 that GlyphSheetHolds admits,
 * it moves the painter to that code's cell, clips to 16 x 25 and gives DrawGlyph a Cell in the
 * fore colour. DrawGlyph sends seven codes to shaped helpers and all others to DrawFromStrokes.
 */
#include "resources/glyph_sheet.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <initializer_list>

namespace res {
namespace {

// The codes of each row group.
constexpr int kPanelCodes[] = {127, 129, 130, 131, 132, 133, 134, 135, 136, 141, 157,
                               168, 191, 216, 217, 218, 221, 226, 230, 231, 249, 253};
// Each of these codes has its own case in DrawGlyph, so the wiper and answer groups are drawn only
// by the shaped helpers.
constexpr int kBoxCodes[] = {135, 136, 218, 226, 230, 231, 249};

// Splits a 0x00BBGGRR value into channels: 0xFFFF80 gives red 0x80, green 0xFF, blue 0xFF, and
// 0xFF0000 gives pure blue.
QColor ToQColor(unsigned bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Draws in the coordinates of one 16 x 25 cell. The grid font's letters stand
// on a baseline at y = 19 with capitals from y = 4, so the glyphs do too.
class Cell {
  public:
    // Keeps a reference to the painter, so a Cell must not outlive it; MakeGlyphSheet makes a new
    // one for each code inside its save/restore pair.
    Cell(QPainter& p, QColor fore) : p_(p), fore_(fore) {}

    void Line(double x1, double y1, double x2, double y2, double width) {
        p_.setPen(Pen(width));
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void Path(std::initializer_list<QPointF> points, double width) {
        p_.setPen(Pen(width));
        p_.drawPolyline(QPolygonF(QList<QPointF>(points)));
    }
    void Stroke(const QPainterPath& path, double width) {
        p_.setPen(Pen(width));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    void Ellipse(double cx, double cy, double rx, double ry, double width) {
        p_.setPen(Pen(width));
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(QPointF(cx, cy), rx, ry);
    }
    // Right and bottom are exclusive: Fill(4, 8, 12, 16) paints an 8 x 8 square in the fore colour
    // without touching pen or brush.
    void Fill(int left, int top, int right, int bottom) {
        p_.fillRect(QRect(left, top, right - left, bottom - top), fore_);
    }

  private:
    // Round caps make a 3-pixel line reach about 1.5 pixels past each end point.
    QPen Pen(double width) const {
        QPen pen(fore_, width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    QPainter& p_;
    QColor fore_;
};

// A tilde from x0 to x1 around height y.
QPainterPath Tilde(double x0, double x1, double y, double amplitude) {
    // Two cubics meet at the midpoint (x0 + w/2, y); the first bulges up (smaller y), the second
    // down. Tilde(1.5, 14.5, 8.5, 2) starts at (1.5, 9.7), passes (8, 8.5) and ends at (14.5,
    // 7.3).
    const double w = x1 - x0;
    QPainterPath path(QPointF(x0, y + amplitude * 0.6));
    path.cubicTo(QPointF(x0 + w * 0.15, y - amplitude * 1.3), QPointF(x0 + w * 0.35, y - amplitude),
                 QPointF(x0 + w * 0.5, y));
    path.cubicTo(QPointF(x0 + w * 0.65, y + amplitude), QPointF(x0 + w * 0.85, y + amplitude * 1.3),
                 QPointF(x1, y - amplitude * 0.6));
    return path;
}

void DrawArrow(Cell& c, bool left) {
    // Shaft and head of the "Symbol" arrow, at the height of a minus sign.
    const double tip = left ? 1.5 : 14.5;
    const double tail = left ? 14.5 : 1.5;
    const double back = left ? 6.5 : 9.5;
    // The right arrow mirrors the left one about x = 8: tip 1.5 and 14.5 swap, and head ends 6.5
    // and 9.5 swap.
    c.Line(tail, 11, tip, 11, 2);
    c.Line(tip, 11, back, 6, 2);
    c.Line(tip, 11, back, 16, 2);
}

void DrawInfinity(Cell& c) {
    // Each loop is 6.5 wide and the centres are 6.5 apart, so the loops touch at x = 8 (4.75 +
    // 3.25 = 11.25 - 3.25).
    c.Ellipse(4.75, 11.5, 3.25, 3.5, 2);
    c.Ellipse(11.25, 11.5, 3.25, 3.5, 2);
}

void DrawApproximately(Cell& c) {
    c.Stroke(Tilde(1.5, 14.5, 8.5, 2), 2);
    c.Stroke(Tilde(1.5, 14.5, 14.5, 2), 2);
}

void DrawAlpha(Cell& c) {
    // A round bowl open to the right, its two strokes crossing at the right.
    QPainterPath path(QPointF(14, 8));
    path.cubicTo(QPointF(12.5, 13), QPointF(10.5, 19), QPointF(6.5, 19));
    path.cubicTo(QPointF(3.5, 19), QPointF(2, 16.5), QPointF(2, 13.5));
    path.cubicTo(QPointF(2, 10), QPointF(4, 8), QPointF(6.5, 8));
    path.cubicTo(QPointF(10, 8), QPointF(11, 13), QPointF(12, 16.5));
    path.cubicTo(QPointF(12.5, 18.5), QPointF(13.5, 19), QPointF(14.5, 18.5));
    c.Stroke(path, 2);
}

void DrawBeta(Cell& c) {
    // A stem down to the descender with two bowls on its right.
    QPainterPath path(QPointF(4, 24));
    // The stem runs from y = 24, below the baseline at 19, up to 7.5. The bowls meet at (7, 10.5),
    // and the stroke returns to the stem at y = 17.
    path.lineTo(QPointF(4, 7.5));
    path.cubicTo(QPointF(4, 4.5), QPointF(5.5, 3), QPointF(8, 3));
    path.cubicTo(QPointF(10.5, 3), QPointF(11.5, 4.75), QPointF(11.5, 6.75));
    path.cubicTo(QPointF(11.5, 9), QPointF(10, 10.5), QPointF(7, 10.5));
    path.cubicTo(QPointF(11, 10.5), QPointF(13, 12.25), QPointF(13, 14.75));
    path.cubicTo(QPointF(13, 17.5), QPointF(11, 19), QPointF(8.5, 19));
    path.cubicTo(QPointF(6.5, 19), QPointF(5, 18.25), QPointF(4, 17));
    c.Stroke(path, 2);
}

void DrawPi(Cell& c) {
    c.Line(2, 8, 14, 8, 2);
    QPainterPath leftLeg(QPointF(5.5, 8));
    leftLeg.cubicTo(QPointF(5.5, 12), QPointF(5, 16), QPointF(3.5, 19));
    c.Stroke(leftLeg, 2);
    QPainterPath rightLeg(QPointF(11, 8));
    rightLeg.lineTo(QPointF(11, 17));
    rightLeg.cubicTo(QPointF(11, 18.5), QPointF(12, 19), QPointF(13.5, 18.5));
    c.Stroke(rightLeg, 2);
}

// The stroke recipes of the text-run routines, 4 pixels up (the cell starts
// at the text band, 4 pixels below the cursor).
void DrawFromStrokes(Cell& c, int code) {
    // Only this lambda lifts y by 4. The Path, Ellipse, Fill and Tilde coordinates below are
    // already in cell coordinates. For example, line(1, 21, 13, 21, 3) draws at y = 17.
    auto line = [&c](double x1, double y1, double x2, double y2, double w) {
        c.Line(x1, y1 - 4, x2, y2 - 4, w);
    };
    switch (code) {
        case 127:
            c.Path({{2, 18}, {8, 3}, {14, 18}, {2, 18}}, 2);
            break;
        case 129:  // a zero crossed by a bar
            c.Ellipse(7.5, 11.5, 4, 7.5, 2.5);
            line(4, 14, 12, 14, 3);
            break;
        case 130:
            line(5, 10.5, 13, 10.5, 2);
            break;
        case 131:
            line(1, 5, 13, 11, 3);
            line(1, 17, 13, 11, 3);
            line(1, 21, 13, 21, 3);
            break;
        case 132:
            line(1, 11, 13, 5, 3);
            line(1, 11, 13, 17, 3);
            line(1, 21, 13, 21, 3);
            break;
        case 133:
            // The last point lies above the cell (y = -3), so the clip set in MakeGlyphSheet cuts
            // the stroke at the cell's top edge.
            c.Path({{1, 6}, {4, 4}, {9, 18}, {15, -3}}, 3);
            break;
        case 134:
            c.Fill(2, 10, 15, 13);
            c.Fill(7, 4, 11, 7);
            c.Fill(7, 17, 11, 20);
            break;
        case 141:
            line(3, 11, 12, 19, 3);
            line(3, 19, 12, 11, 3);
            break;
        case 157:
            c.Fill(5, 6, 14, 8);
            c.Fill(8, 2, 10, 12);
            break;
        case 168:  // a raised tilde over two bars
            c.Stroke(Tilde(2, 13, 5, 1.5), 2);
            line(1, 16, 13, 16, 2);
            line(1, 20, 13, 20, 2);
            break;
        case 191:
            line(1, 12, 13, 12, 3);
            line(7, 5, 7, 21, 3);
            line(1, 21, 13, 21, 3);
            break;
        case 216:  // a small raised circle
            c.Ellipse(7.5, 4.5, 3, 3, 2);
            break;
        case 217:
            line(1, 21, 12, 5, 3);
            line(1, 21, 12, 21, 3);
            break;
        case 221:
            line(11, 5, 3, 22, 3);
            line(1, 11, 13, 11, 3);
            line(1, 16, 13, 16, 3);
            break;
        case 253:
            c.Fill(4, 8, 12, 16);
            break;
        default:
            break;
    }
}

// Codes with a shaped helper are matched first. Any other code goes to DrawFromStrokes, which
// leaves a cell with no recipe as band background.
void DrawGlyph(Cell& c, int code) {
    switch (code) {
        case 135:
            DrawArrow(c, true);
            break;
        case 136:
            DrawArrow(c, false);
            break;
        case 218:
            DrawInfinity(c);
            break;
        case 226:
            DrawApproximately(c);
            break;
        case 230:
            DrawAlpha(c);
            break;
        case 231:
            DrawBeta(c);
            break;
        case 249:
            DrawPi(c);
            break;
        default:
            DrawFromStrokes(c, code);
            break;
    }
}

}  // namespace

bool GlyphSheetHolds(int target, int code) {
    // Targets 2 and 3 share one list. Any target outside 1..3 holds nothing.
    if (target == 1) return std::ranges::find(kPanelCodes, code) != std::end(kPanelCodes);
    if (target == 2 || target == 3)
        return std::ranges::find(kBoxCodes, code) != std::end(kBoxCodes);
    return false;
}

QImage MakeGlyphSheet() {
    QImage sheet(kGlyphSheetWidth, kGlyphSheetHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int target = 1; target <= 3; ++target) {
        // Worked band: x starts at GlyphCellX(127) = 20, width 43 * 16 = 688, height 3 * 25 + 1 =
        // 76. Code 249 is offset 122, so it is in column 36 (x = 596) and band 2. In group 1 its
        // cell runs from y = 251 to 276, which is the band's extra row.
        const GlyphColors colors = GlyphGroupColors(target);
        // The three bands, and the one extra row that the lowered 249 reads.
        p.fillRect(
            QRect(GlyphCellX(127), GlyphGroupTop(target), 43 * kGlyphWidth, 3 * kGlyphHeight + 1),
            ToQColor(colors.back));
        for (int code = 127; code <= 255; ++code) {
            if (!GlyphSheetHolds(target, code)) continue;
            p.save();
            // Translation and clip let each recipe draw in 0..16 x 0..25. Restore drops both
            // before the next code; without it, the translations would add up.
            p.translate(GlyphCellX(code), GlyphCellY(target, code));
            p.setClipRect(QRect(0, 0, kGlyphWidth, kGlyphHeight));
            Cell cell(p, ToQColor(colors.fore));
            DrawGlyph(cell, code);
            p.restore();
        }
    }
    return sheet;
}

}  // namespace res
