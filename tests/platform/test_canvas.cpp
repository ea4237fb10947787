// Drawing on a canvas, checked by reading its pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "platform/canvas.h"
#include "platform/color.h"

namespace {

using plat::BkMode;
using plat::Brush;
using plat::Canvas;
using plat::Color;
using plat::DrawMode;
using plat::FillStyle;
using plat::kBlack;
using plat::kBlue;
using plat::kRed;
using plat::kWhite;
using plat::Pen;
using plat::Point;
using plat::Rop;

// These colours keep red in the low byte, so yellow is 0x00FFFF and cyan 0xFFFF00.
constexpr Color kYellow = 0x00FFFF;
constexpr Color kCyan = 0xFFFF00;

// The pixels of a canvas that differ from a colour.
std::set<std::pair<int, int>> Inked(const Canvas& c, Color background) {
    // Scans every pixel; equal sets mean exactly the same inked pixels, so tests can compare whole
    // shapes.
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            if (c.Pixel(x, y) != background) out.insert({x, y});
        }
    }
    return out;
}

// A canvas whose every pixel differs from its neighbours, so that a
// misplaced or doubled operation shows.
Canvas Noise(int w, int h) {
    Canvas c(w, h);
    // A fixed seed gives the same pattern on every run, so before and after images compare
    // exactly.
    std::uint32_t v = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A linear congruential step; the colour takes the 24 bits above the low 8 of the
            // state.
            v = v * 1103515245u + 12345u;
            c.SetPixel(x, y, (v >> 8) & 0xFFFFFF);
        }
    }
    return c;
}

bool SameImage(const Canvas& a, const Canvas& b) {
    // Compares whole images, so one changed pixel makes them differ.
    return a.Image() == b.Image();
}

TEST(CanvasPixels, ColoursKeepTheirByteOrder) {
    Canvas c(3, 1);
    c.SetPixel(0, 0, kRed);
    c.SetPixel(1, 0, 0x123456);
    EXPECT_EQ(c.Pixel(0, 0), kRed);
    EXPECT_EQ(c.Pixel(1, 0), 0x123456u);
    // Qt's own order is 0xRRGGBB: red must be red on the screen too.
    EXPECT_EQ(c.Image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    // Reads outside the surface return black instead of failing.
    EXPECT_EQ(c.Pixel(-1, 0), kBlack);
    EXPECT_EQ(c.Pixel(3, 0), kBlack);
}

TEST(CanvasLines, OnePixelLinesLeaveOutTheirLastPoint) {
    struct Case {
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> pixels;
    };
    // Each line stops one pixel short: 2,5 to 6,5 ends at 5,5, the reverse ends at 3,5, and a line
    // to its own start draws nothing.
    const Case cases[] = {
        {2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {4, 4, 4, 4, {}},
    };
    for (const Case& k : cases) {
        Canvas line(10, 10);
        line.Line(k.x1, k.y1, k.x2, k.y2, kBlack);
        EXPECT_EQ(Inked(line, kWhite), k.pixels)
            << k.x1 << "," << k.y1 << " " << k.x2 << "," << k.y2;
        // The current position still moves onto the end point that was not drawn.
        EXPECT_EQ(line.CurrentX(), k.x2);
        EXPECT_EQ(line.CurrentY(), k.y2);

        // MoveToEx followed by LineToPx must give the same pixels as Line.
        Canvas gdi(10, 10);
        gdi.MoveToEx(k.x1, k.y1);
        gdi.LineToPx(k.x2, k.y2);
        EXPECT_EQ(Inked(gdi, kWhite), k.pixels) << "LineTo";
    }
}

TEST(CanvasLines, ConsecutiveLinesJoinWithoutGapOrOverlap) {
    // Each segment leaves out its end, the next one starts there: an XOR
    // outline of a closed path touches every corner exactly once.
    Canvas c(20, 20, kBlack);
    // On black, XOR with white turns a pixel white once and black again the second time, so a
    // corner drawn twice would read black.
    c.SetDrawMode(DrawMode::XorPen);
    c.SetCurrentX(2);
    c.SetCurrentY(2);
    c.LineTo(12, 2, kWhite);
    c.LineTo(12, 12, kWhite);
    c.LineTo(2, 2, kWhite);
    // The first segment draws 2,2 and the last stops just before it; 12,2 and 12,12 are each drawn
    // only by the segment that starts there.
    for (auto [x, y] : {std::pair{2, 2}, {12, 2}, {12, 12}, {7, 2}, {12, 7}}) {
        EXPECT_EQ(c.Pixel(x, y), kWhite) << x << "," << y;
    }
}

TEST(CanvasLines, WidePenIsCentredWithRoundEnds) {
    Canvas c(31, 21);
    c.SetDrawWidth(3);
    c.Line(10, 10, 20, 10, kBlack);
    const auto ink = Inked(c, kWhite);
    // Three rows centred on y = 10, both end points included, one pixel of
    // cap beyond each end.
    for (int x = 9; x <= 21; ++x) {
        for (int y = 9; y <= 11; ++y) EXPECT_TRUE(ink.count({x, y})) << x << "," << y;
    }
    for (int x = 0; x < 31; ++x) {
        EXPECT_FALSE(ink.count({x, 8}));
        EXPECT_FALSE(ink.count({x, 12}));
    }
    // The cap reaches one pixel only: x 8 and 22 stay clear.
    EXPECT_FALSE(ink.count({8, 10}));
    EXPECT_FALSE(ink.count({22, 10}));
    // Mirror-symmetric about the segment's middle and about its axis.
    for (auto [x, y] : ink) {
        EXPECT_TRUE(ink.count({30 - x, y})) << x << "," << y;
        EXPECT_TRUE(ink.count({x, 20 - y})) << x << "," << y;
    }
}

TEST(CanvasLines, WidthTwoPointIsASmallSquare) {
    Canvas c(10, 10);
    c.SetDrawWidth(2);
    c.PSet(5, 5, kBlack);
    // Width 2 covers the point and the pixels above and to its left; width 1 covers the point
    // alone.
    EXPECT_EQ(Inked(c, kWhite), (std::set<std::pair<int, int>>{{4, 4}, {5, 4}, {4, 5}, {5, 5}}));
    Canvas one(10, 10);
    one.PSet(5, 5, kBlack);
    EXPECT_EQ(Inked(one, kWhite), (std::set<std::pair<int, int>>{{5, 5}}));
}

TEST(CanvasLines, DottedStyleOnlyForOnePixelPens) {
    Canvas dotted(60, 5);
    dotted.SetDrawStyle(plat::DrawStyle::Dot);
    dotted.Line(0, 2, 59, 2, kBlack);
    const auto dots = Inked(dotted, kWhite);
    // The loose bounds accept any dot pattern while showing the line is neither solid nor empty.
    EXPECT_GT(dots.size(), 10u);
    EXPECT_LT(dots.size(), 50u);

    Canvas wide(60, 5);
    wide.SetDrawStyle(plat::DrawStyle::Dot);
    // With width 2 the dot style is ignored and the line is solid.
    wide.SetDrawWidth(2);
    wide.Line(0, 2, 59, 2, kBlack);
    for (int x = 1; x < 59; ++x) EXPECT_EQ(wide.Pixel(x, 2), kBlack) << x;
}

TEST(CanvasLines, FarOffCoordinatesAreClippedQuickly) {
    Canvas c(50, 50);
    const auto begin = std::chrono::steady_clock::now();
    // End points far outside must be clipped rather than walked pixel by pixel, or the one-second
    // bound fails; the clipped parts must still cross row and column 25.
    c.Line(-1e9, 25, 1e9, 25, kBlack);
    c.SetDrawWidth(3);
    c.Line(25, -1e12, 25, 1e12, kBlack);
    c.Circle(0, 0, 1e7, kBlack);
    c.SetFillStyle(FillStyle::Solid);
    c.SetFillColor(kBlack);
    c.Circle(0, 0, 1e7, kBlack);
    // Negative angles on a huge circle far from the canvas draw a pie with radii.
    c.Circle(1e9, -1e9, 1e12, kBlack, -1.0, -2.0);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    for (int x = 0; x < 50; ++x) EXPECT_EQ(c.Pixel(x, 25), kBlack) << x;
    for (int y = 0; y < 50; ++y) EXPECT_EQ(c.Pixel(25, y), kBlack) << y;
}

// Every primitive, drawn twice in an XOR-like mode on a noisy canvas, must
// leave the canvas exactly as it was; drawn once it must change it.
TEST(CanvasModes, XorAndNotXorAreSelfInverse) {
    using Draw = void (*)(Canvas&);
    // Each primitive sets its own pen or fill on the canvas it is given, so the second call draws
    // the same shape as the first.
    const std::pair<const char*, Draw> primitives[] = {
        {"thin line", [](Canvas& c) { c.Line(3, 4, 40, 27, kYellow); }},
        {"wide line",
         [](Canvas& c) {
             c.SetDrawWidth(3);
             c.Line(3, 30, 40, 5, kYellow);
         }},
        {"wide line width 4",
         [](Canvas& c) {
             c.SetDrawWidth(4);
             c.Line(5, 5, 38, 31, kCyan);
         }},
        {"filled box", [](Canvas& c) { c.BoxFill(5, 6, 30, 20, kBlue); }},
        {"box with fill",
         [](Canvas& c) {
             c.SetFillStyle(FillStyle::Solid);
             c.SetFillColor(kCyan);
             c.SetDrawWidth(3);
             c.Box(5, 6, 30, 20, kYellow);
         }},
        {"filled circle",
         [](Canvas& c) {
             c.SetFillStyle(FillStyle::Solid);
             c.SetFillColor(kCyan);
             c.SetDrawWidth(2);
             c.Circle(20, 16, 9, kYellow);
         }},
        {"pie", [](Canvas& c) { c.Circle(20, 16, 9, kYellow, -0.5, -2.5); }},
        {"wide point",
         [](Canvas& c) {
             c.SetDrawWidth(5);
             c.PSet(20, 16, kYellow);
         }},
        {"polygon",
         [](Canvas& c) {
             c.SelectPen(Pen{3, kYellow});
             c.SelectBrush(Brush{false, kBlue});
             c.Polygon({{4, 4}, {40, 10}, {10, 30}});
         }},
        {"round rect",
         [](Canvas& c) {
             c.SelectPen(Pen{2, kYellow});
             c.SelectBrush(Brush{false, kBlue});
             c.RoundRect(3, 3, 40, 30, 15, 15);
         }},
    };
    for (DrawMode mode : {DrawMode::XorPen, DrawMode::NotXorPen, DrawMode::Invert}) {
        for (const auto& [name, draw] : primitives) {
            // Noise makes every pixel differ from its neighbours, so a missed or extra pixel in
            // the second draw shows as a difference.
            Canvas c = Noise(44, 34);
            const Canvas before = c;
            c.SetDrawMode(mode);
            draw(c);
            // Drawing once must change something, or the restore check below would prove nothing.
            EXPECT_FALSE(SameImage(c, before)) << name << " mode " << int(mode);
            draw(c);
            EXPECT_TRUE(SameImage(c, before)) << name << " mode " << int(mode);
        }
    }
}

TEST(CanvasModes, XorWidePenChangesEveryPixelOfTheStrokeOnce) {
    // Overlapping pen stamps must not cancel: the whole stroke is white ^ yellow.
    Canvas c(40, 20);
    // Width-3 stamps overlap along the line; if each stamp XORed on its own, pixels stamped twice
    // would return to white.
    c.SetDrawMode(DrawMode::XorPen);
    c.SetDrawWidth(3);
    c.Line(5, 10, 30, 10, kYellow);
    // white ^ yellow is expected to read as kBlue on each of rows 9 to 11 along the whole length.
    for (int x = 5; x <= 30; ++x) {
        for (int y = 9; y <= 11; ++y) EXPECT_EQ(c.Pixel(x, y), kBlue) << x << "," << y;
    }
}

TEST(CanvasModes, NotXorWithBlueSwapsBlueAndWhite) {
    Canvas c(10, 4, kBlue);
    c.SetPixel(2, 1, kWhite);
    c.SetPixel(3, 1, kRed);
    c.SetDrawMode(DrawMode::NotXorPen);
    // Not-xor sets each bit where pixel and pen agree: blue on blue turns white, white turns blue,
    // and red becomes red ^ 0x00FFFF.
    c.BoxFill(0, 0, 9, 3, kBlue);
    EXPECT_EQ(c.Pixel(0, 0), kWhite);
    EXPECT_EQ(c.Pixel(2, 1), kBlue);
    EXPECT_EQ(c.Pixel(3, 1), kRed ^ 0x00FFFFu);
}

TEST(CanvasBoxes, BoxAndBoxFillCoverBothCorners) {
    Canvas c(20, 20);
    // Corners 5,5 and 12,9 span 8 by 5 pixels with both corners included: top and bottom give 8
    // each and the sides 3 each between them, 22 in all.
    c.Box(12, 9, 5, 5, kBlack);  // corners in either order
    EXPECT_EQ(c.Pixel(5, 5), kBlack);
    EXPECT_EQ(c.Pixel(12, 9), kBlack);
    EXPECT_EQ(c.Pixel(12, 5), kBlack);
    EXPECT_EQ(c.Pixel(5, 9), kBlack);
    EXPECT_EQ(c.Pixel(8, 7), kWhite) << "outline only while FillStyle is transparent";
    EXPECT_EQ(c.Pixel(13, 9), kWhite);
    EXPECT_EQ(c.Pixel(12, 10), kWhite);
    EXPECT_EQ(Inked(c, kWhite).size(), std::size_t(2 * 8 + 2 * 3));

    Canvas f(20, 20);
    // BoxFill covers the same 8 by 5 area, 40 pixels.
    f.BoxFill(5, 5, 12, 9, kRed);
    EXPECT_EQ(Inked(f, kWhite).size(), std::size_t(8 * 5));
    EXPECT_EQ(f.Pixel(12, 9), kRed);
    EXPECT_EQ(f.Pixel(4, 5), kWhite);
    EXPECT_EQ(f.Pixel(5, 10), kWhite);
}

TEST(CanvasBoxes, BoxIsFilledWhenFillStyleIsSolid) {
    Canvas c(20, 20);
    c.SetFillStyle(FillStyle::Solid);
    c.SetFillColor(kCyan);
    // Outline in the draw colour around an interior in the fill colour; 12,8 lies on the right
    // edge.
    c.Box(5, 5, 12, 9, kBlack);
    EXPECT_EQ(c.Pixel(5, 5), kBlack);
    EXPECT_EQ(c.Pixel(8, 7), kCyan);
    EXPECT_EQ(c.Pixel(11, 8), kCyan);
    EXPECT_EQ(c.Pixel(12, 8), kBlack);
}

TEST(CanvasBoxes, FillRectLeavesOutRightAndBottom) {
    Canvas c(10, 10);
    // FillRect covers x 2 to 5 and y 3 to 6, 4 by 4 pixels, leaving out the right and bottom
    // coordinates.
    c.FillRect(2, 3, 6, 7, Brush{false, kRed});
    EXPECT_EQ(Inked(c, kWhite).size(), std::size_t(4 * 4));
    EXPECT_EQ(c.Pixel(2, 3), kRed);
    EXPECT_EQ(c.Pixel(5, 6), kRed);
    EXPECT_EQ(c.Pixel(6, 6), kWhite);
    EXPECT_EQ(c.Pixel(5, 7), kWhite);
    c.FillRect(0, 0, 10, 10, Brush{true, kBlack});  // a hollow brush paints nothing
    EXPECT_EQ(c.Pixel(0, 0), kWhite);
    c.FillRect(-5, -5, 100, 1, Brush{false, kBlue});  // clipped
    EXPECT_EQ(c.Pixel(9, 0), kBlue);
}

TEST(CanvasShapes, RoundRectAndRectangleLeaveOutRightAndBottom) {
    Canvas c(40, 30);
    c.SelectPen(Pen{1, kBlack});
    // Rectangle 10,10 to 30,20 outlines x 10 to 29 and y 10 to 19.
    c.GdiRectangle(10, 10, 30, 20);
    EXPECT_EQ(c.Pixel(10, 10), kBlack);
    EXPECT_EQ(c.Pixel(29, 19), kBlack);
    EXPECT_EQ(c.Pixel(30, 15), kWhite);
    EXPECT_EQ(c.Pixel(20, 20), kWhite);
    EXPECT_EQ(c.Pixel(20, 15), kWhite) << "the picture box's brush is hollow by default";

    Canvas r(40, 30);
    r.SelectPen(Pen{1, kBlack});
    r.SelectBrush(Brush{false, kRed});
    // The rounded corner leaves 5,5 bare; the outline stops at x 35 and y 25, one short of the
    // right and bottom coordinates, and the red brush fills the inside.
    r.RoundRect(5, 5, 36, 26, 15, 15);
    EXPECT_EQ(r.Pixel(5, 5), kWhite) << "corner rounded off";
    EXPECT_EQ(r.Pixel(20, 5), kBlack);
    EXPECT_EQ(r.Pixel(35, 15), kBlack);
    EXPECT_EQ(r.Pixel(20, 25), kBlack);
    EXPECT_EQ(r.Pixel(20, 15), kRed);
    EXPECT_EQ(r.Pixel(36, 15), kWhite);
}

TEST(CanvasShapes, PolygonOutlineWithPenInsideWithBrush) {
    Canvas c(40, 40);
    c.SetForeColor(kBlack);
    c.SetFillStyle(FillStyle::Solid);
    c.SetFillColor(kRed);  // the picture box's fill is the device context's brush
    // 20,20 lies on the hypotenuse from 35,5 to 5,35 and takes the pen colour; 10,10 is inside and
    // 30,30 beyond it.
    c.Polygon({{5, 5}, {35, 5}, {5, 35}});
    EXPECT_EQ(c.Pixel(5, 5), kBlack);
    EXPECT_EQ(c.Pixel(20, 5), kBlack);
    EXPECT_EQ(c.Pixel(20, 20), kBlack);
    EXPECT_EQ(c.Pixel(10, 10), kRed);
    EXPECT_EQ(c.Pixel(30, 30), kWhite);
    EXPECT_EQ(c.Pixel(4, 20), kWhite);
}

TEST(CanvasShapes, SelectedObjectsComeBack) {
    Canvas c(5, 5);
    c.SetForeColor(kRed);
    c.SetDrawWidth(3);
    // The pen handed back is made from the fore colour and the draw width set just before.
    const Pen old = c.SelectPen(Pen{1, kBlue});
    EXPECT_EQ(old.color, kRed);
    EXPECT_EQ(old.width, 3);
    // The brush in place before is hollow, with its null flag set; selecting it again restores
    // hollow.
    const Brush hollow = c.SelectBrush(Brush{false, kCyan});
    EXPECT_TRUE(hollow.null);
    c.SelectBrush(hollow);
    EXPECT_TRUE(c.CurrentBrush().null);
    // SetBkColor returns the previous background colour, white by default.
    EXPECT_EQ(c.SetBkColor(kRed), kWhite);
    EXPECT_EQ(c.GetBkColor(), kRed);
}

TEST(CanvasCircles, FullCircleFilledWithFillColour) {
    Canvas c(40, 40);
    c.SetFillStyle(FillStyle::Solid);
    c.SetFillColor(kRed);
    // Radius 6 about 20,20 reaches 26 and 14 on each axis; 25,25 is about 7.07 from the centre,
    // outside the circle.
    c.Circle(20, 20, 6, kBlack);
    EXPECT_EQ(c.Pixel(20, 20), kRed);
    for (auto [x, y] : {std::pair{26, 20}, {14, 20}, {20, 14}, {20, 26}}) {
        EXPECT_EQ(c.Pixel(x, y), kBlack) << x << "," << y;
    }
    EXPECT_EQ(c.Pixel(27, 20), kWhite);
    EXPECT_EQ(c.Pixel(25, 25), kWhite) << "corner of the bounding square";
    // The current position ends at the centre.
    EXPECT_EQ(c.CurrentX(), 20);
}

TEST(CanvasCircles, ArcRunsCounterClockwiseAndIsNeverFilled) {
    const double pi = std::numbers::pi;
    Canvas c(40, 40);
    c.SetFillStyle(FillStyle::Solid);
    c.SetFillColor(kRed);
    // Angles run counter-clockwise from 0 at the right, so 0 to pi/2 stays in the upper right
    // quarter: x at least 20, y at most 20, and the solid fill is not applied to an arc.
    c.Circle(20, 20, 10, kBlack, 0.0, pi / 2);  // right to top
    for (auto [x, y] : Inked(c, kWhite)) {
        EXPECT_GE(x, 20) << x << "," << y;
        EXPECT_LE(y, 20) << x << "," << y;
        EXPECT_NE(c.Pixel(x, y), kRed);
    }
    EXPECT_EQ(c.Pixel(30, 20), kBlack);
    EXPECT_EQ(c.Pixel(20, 10), kBlack);

    // From 3/4 of a turn round to 1/4: the arc passes through 0 (the right).
    Canvas w(40, 40);
    w.Circle(20, 20, 10, kBlack, 1.5 * pi, 0.5 * pi);
    EXPECT_EQ(w.Pixel(30, 20), kBlack);
    EXPECT_EQ(w.Pixel(10, 20), kWhite);
}

TEST(CanvasCircles, NegativeAnglesDrawTheRadii) {
    const double pi = std::numbers::pi;
    Canvas c(40, 40);
    // Negative angles add radii from the centre to both ends: -2pi gives the one to the right,
    // -pi/2 the one to the top, and nothing goes left.
    c.Circle(20, 20, 10, kBlack, -2 * pi, -pi / 2);
    for (int x = 21; x < 30; ++x) EXPECT_EQ(c.Pixel(x, 20), kBlack) << x;
    for (int y = 11; y < 20; ++y) EXPECT_EQ(c.Pixel(20, y), kBlack) << y;
    EXPECT_EQ(c.Pixel(15, 20), kWhite);
}

TEST(CanvasScale, UserScaleWithYAxisUp) {
    Canvas c(70, 150);
    // Left -1, top 14, right 6, bottom -1: 7 units over 70 pixels and -15 over 150, so 10 pixels
    // per unit with y up; ToPixelX(0) = (0 + 1) * 10 = 10 and ToPixelY(0) = (14 - 0) * 10 = 140.
    c.SetScale(-1, 14, 6, -1);
    EXPECT_EQ(c.ScaleLeft(), -1);
    EXPECT_EQ(c.ScaleTop(), 14);
    EXPECT_EQ(c.ScaleWidth(), 7);
    EXPECT_EQ(c.ScaleHeight(), -15);
    EXPECT_EQ(c.ToPixelX(-1), 0);
    EXPECT_EQ(c.ToPixelX(0), 10);
    EXPECT_EQ(c.ToPixelY(14), 0);
    EXPECT_EQ(c.ToPixelY(0), 140);
    EXPECT_EQ(c.ToPixelY(-1), 150);
    EXPECT_EQ(c.ToPixelX(0.05), 10) << "0.5 px rounds to the even pixel";
    EXPECT_EQ(c.ToPixelX(0.15), 12) << "1.5 px rounds to the even pixel";
    EXPECT_DOUBLE_EQ(c.FromPixelY(140), 0);
    EXPECT_LT(c.PixelsToScaleY(10), 0);

    // The line from 0 to 5 covers pixels 10 to 59; the end at 60 is left out as for any thin line.
    c.Line(0, 0, 5, 0, kBlack);  // the x axis, 10 pixels above the bottom
    EXPECT_EQ(c.Pixel(10, 140), kBlack);
    EXPECT_EQ(c.Pixel(59, 140), kBlack);
    EXPECT_EQ(c.Pixel(60, 140), kWhite);
    c.Line(0, 0, 0, 1, kRed);  // up the screen
    EXPECT_EQ(c.Pixel(10, 139), kRed);
    EXPECT_EQ(c.Pixel(10, 141), kWhite);
    // A radius in x units: 1 unit = 10 pixels, a true circle.
    Canvas d(70, 150);
    d.SetScale(-1, 14, 6, -1);
    // The centre 2,7 is pixel 30,70; the radius of 1 unit is 10 pixels on both axes.
    d.Circle(2, 7, 1, kBlack);
    EXPECT_EQ(d.Pixel(40, 70), kBlack);
    EXPECT_EQ(d.Pixel(30, 60), kBlack);
    EXPECT_EQ(d.Pixel(30, 80), kBlack);

    c.SetScalePixels();
    // Back to pixel units, 7 maps to pixel 7.
    EXPECT_EQ(c.ToPixelY(7), 7);
}

TEST(CanvasFlood, FillsTheBoundedAreaOnly) {
    Canvas c(30, 30);
    c.Box(5, 5, 20, 20, kRed);
    c.SetPixel(10, 10, kBlue);  // a pixel of the brush colour already inside
    c.SelectBrush(Brush{false, kBlue});
    // The fill runs until it meets the red border; a pixel already in the brush colour does not
    // stop it, and every pixel inside the box is reached.
    EXPECT_TRUE(c.FloodFill(12, 12, kRed));
    EXPECT_EQ(c.Pixel(6, 6), kBlue);
    EXPECT_EQ(c.Pixel(19, 19), kBlue);
    EXPECT_EQ(c.Pixel(5, 5), kRed);
    // 21,12 is outside the box, right of x 20.
    EXPECT_EQ(c.Pixel(21, 12), kWhite);
    EXPECT_EQ(c.Pixel(0, 0), kWhite);
}

TEST(CanvasFlood, DiagonalBorderDoesNotLeak) {
    // A one-pixel diagonal closes a region for a 4-connected fill.
    Canvas c(20, 20);
    // The line from 0,10 to 10,0 goes on to 11,-1 past the top edge and closes off the corner
    // around 0,0; pixels that touch only diagonally still block a fill that moves in four
    // directions.
    c.SelectPen(Pen{1, kRed});
    c.MoveToEx(0, 10);
    c.LineToPx(10, 0);
    c.LineToPx(11, -1);
    c.SelectBrush(Brush{false, kBlue});
    EXPECT_TRUE(c.FloodFill(1, 1, kRed));
    EXPECT_EQ(c.Pixel(0, 0), kBlue);
    EXPECT_EQ(c.Pixel(15, 15), kWhite);
    // 6,6 has x + y = 12, beyond the diagonal at x + y = 10.
    EXPECT_EQ(c.Pixel(6, 6), kWhite);
}

TEST(CanvasFlood, UnboundedFillCoversTheSurface) {
    Canvas c(672, 589, kBlue);
    c.SelectBrush(Brush{false, kRed});
    // No yellow border exists, so the fill spreads over the whole surface and still reports
    // success.
    EXPECT_TRUE(c.FloodFill(300, 300, kYellow));
    EXPECT_TRUE(Inked(c, kRed).empty());
}

TEST(CanvasFlood, StartOnBorderOrOutsideDoesNothing) {
    Canvas c(20, 20);
    c.Box(5, 5, 10, 10, kRed);
    const Canvas before = c;
    c.SelectBrush(Brush{false, kBlue});
    // Starting on the border colour, left of the surface, or at y 20 just below it returns false
    // and changes nothing.
    EXPECT_FALSE(c.FloodFill(5, 7, kRed));
    EXPECT_FALSE(c.FloodFill(-1, 7, kRed));
    EXPECT_FALSE(c.FloodFill(7, 20, kRed));
    EXPECT_TRUE(SameImage(c, before));
}

TEST(CanvasBitBlt, RasterOperations) {
    const Color S = 0x00F0CC, D = 0x0F3355;
    struct Case {
        Rop rop;
        Color expected;
    };
    // Bytewise with S = 0x00F0CC and D = 0x0F3355: SrcPaint S | D = 0x0FF3DD, SrcAnd S & D =
    // 0x003044, SrcErase S & ~D = 0x00C088, MergePaint ~S | D = 0xFF3F77.
    const Case cases[] = {
        {Rop::SrcCopy, 0x00F0CC},     {Rop::SrcPaint, 0x0FF3DD},   {Rop::SrcAnd, 0x003044},
        {Rop::SrcInvert, 0x0FC399},   {Rop::SrcErase, 0x00C088},   {Rop::NotSrcCopy, 0xFF0F33},
        {Rop::NotSrcErase, 0xF00C22}, {Rop::MergePaint, 0xFF3F77}, {Rop::DstInvert, 0xF0CCAA},
        {Rop::Blackness, 0x000000},   {Rop::Whiteness, 0xFFFFFF},
    };
    for (const Case& k : cases) {
        Canvas src(4, 4, S), dst(6, 6, D);
        // A 2 by 2 block at 1,1 covers 1,1 to 2,2, so 3,3 and 0,1 must keep D.
        Canvas::BitBlt(dst, 1, 1, 2, 2, src, 0, 0, k.rop);
        EXPECT_EQ(dst.Pixel(1, 1), k.expected) << std::hex << std::uint32_t(k.rop);
        EXPECT_EQ(dst.Pixel(2, 2), k.expected) << std::hex << std::uint32_t(k.rop);
        EXPECT_EQ(dst.Pixel(3, 3), D) << std::hex << std::uint32_t(k.rop);
        EXPECT_EQ(dst.Pixel(0, 1), D) << std::hex << std::uint32_t(k.rop);
    }
}

TEST(CanvasBitBlt, ClippedToBothSurfaces) {
    Canvas src(4, 4, kRed), dst(10, 10);
    Canvas::BitBlt(dst, 8, -2, 6, 6, src, 0, 0, Rop::SrcCopy);
    // Lands on x 8..9 (destination edge), y 0..1 (source rows 2..3).
    EXPECT_EQ(Inked(dst, kWhite).size(), 4u);
    EXPECT_EQ(dst.Pixel(9, 1), kRed);
    // Source offset 2,2 leaves only a 2 by 2 block of the 4 by 4 source, so only 0,0 to 1,1
    // change.
    Canvas::BitBlt(dst, 0, 0, 10, 10, src, 2, 2, Rop::SrcCopy);
    EXPECT_EQ(dst.Pixel(1, 1), kRed);
    EXPECT_EQ(dst.Pixel(2, 2), kWhite);
    Canvas::BitBlt(dst, 5, 5, 100, 100, src, 0, 0, Rop::Whiteness);
    EXPECT_EQ(dst.Pixel(9, 9), kWhite);
}

TEST(CanvasBitBlt, ColourToMonochromeAndBack) {
    Canvas colour(3, 1);
    colour.SetPixel(0, 0, kWhite);
    colour.SetPixel(1, 0, kRed);
    colour.SetPixel(2, 0, 0xFEFFFF);  // near-white is not the key
    Canvas mono(3, 1, kBlack, true);
    colour.SetBkColor(kWhite);
    // Towards monochrome, pixels equal to the source's background colour turn white and all others
    // black; near-white differs, so it turns black.
    Canvas::BitBlt(mono, 0, 0, 3, 1, colour, 0, 0, Rop::SrcCopy);
    EXPECT_EQ(mono.Pixel(0, 0), kWhite);
    EXPECT_EQ(mono.Pixel(1, 0), kBlack);
    EXPECT_EQ(mono.Pixel(2, 0), kBlack);

    Canvas back(3, 1);
    back.SetForeColor(kRed);
    back.SetBkColor(kBlue);
    // From monochrome, white takes the destination's background colour and black its fore colour.
    Canvas::BitBlt(back, 0, 0, 3, 1, mono, 0, 0, Rop::SrcCopy);
    EXPECT_EQ(back.Pixel(0, 0), kBlue);
    EXPECT_EQ(back.Pixel(1, 0), kRed);
}

TEST(CanvasBitBlt, MaskRecipeDrawsAllButTheKeyColour) {
    // The transparent-image recipe: masks, AND, AND, XOR.
    Canvas image(3, 1);
    image.SetPixel(0, 0, kWhite);
    image.SetPixel(1, 0, kRed);
    image.SetPixel(2, 0, 0xFEFFFF);
    Canvas panel(3, 1, kBlue);
    const int w = 3, h = 1;
    Canvas mask(w, h, kBlack, true), inverse(w, h, kBlack, true), result(w, h), copy(w, h);
    // The background colour is white only for the conversion and is restored right after.
    const Color oldBk = image.SetBkColor(kWhite);
    // mask is white exactly where the image holds the key colour white.
    Canvas::BitBlt(mask, 0, 0, w, h, image, 0, 0, Rop::SrcCopy);
    image.SetBkColor(oldBk);
    Canvas::BitBlt(inverse, 0, 0, w, h, mask, 0, 0, Rop::NotSrcCopy);
    Canvas::BitBlt(result, 0, 0, w, h, panel, 0, 0, Rop::SrcCopy);
    // result keeps the panel only where mask is white and is black elsewhere.
    Canvas::BitBlt(result, 0, 0, w, h, mask, 0, 0, Rop::SrcAnd);
    Canvas::BitBlt(copy, 0, 0, w, h, image, 0, 0, Rop::SrcCopy);
    // copy keeps the image only where inverse is white and is black at the key.
    Canvas::BitBlt(copy, 0, 0, w, h, inverse, 0, 0, Rop::SrcAnd);
    // XOR joins them: each side is black where the other carries colour, giving the panel at the
    // key and the image elsewhere.
    Canvas::BitBlt(result, 0, 0, w, h, copy, 0, 0, Rop::SrcInvert);
    Canvas::BitBlt(panel, 0, 0, w, h, result, 0, 0, Rop::SrcCopy);
    EXPECT_EQ(panel.Pixel(0, 0), kBlue);
    EXPECT_EQ(panel.Pixel(1, 0), kRed);
    EXPECT_EQ(panel.Pixel(2, 0), 0xFEFFFFu);
}

TEST(CanvasBitBlt, OverlappingCopyWithinOneSurfaceActsLikeMemmove) {
    struct Case {
        int x, y, sx, sy;
    };
    for (const Case& k :
         {Case{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {3, 2, 0, 0}}) {
        Canvas c = Noise(20, 20);
        const Canvas before = c;
        // Source and destination overlap on one surface; the result must match the pixels read
        // before the copy.
        Canvas::BitBlt(c, k.x, k.y, 12, 12, c, k.sx, k.sy, Rop::SrcCopy);
        for (int j = 0; j < 12; ++j) {
            for (int i = 0; i < 12; ++i) {
                ASSERT_EQ(c.Pixel(k.x + i, k.y + j), before.Pixel(k.sx + i, k.sy + j))
                    << "case " << k.x << "," << k.y << " from " << k.sx << "," << k.sy << " at "
                    << i << "," << j;
            }
        }
    }
}

TEST(CanvasText, TransparentLeavesTheCellOpaqueFillsIt) {
    Canvas c(60, 40, kBlue);
    c.SetFont({"Courier New", 20, true});
    c.SetForeColor(kWhite);
    // Transparent mode, the default, touches only glyph pixels, each exactly the fore colour.
    c.TextOut(0, 0, "I");
    EXPECT_FALSE(Inked(c, kBlue).empty());
    for (auto [x, y] : Inked(c, kBlue)) {
        EXPECT_EQ(c.Pixel(x, y), kWhite) << "no antialiasing: " << x << "," << y;
        EXPECT_LT(x, 16);
    }
    EXPECT_EQ(c.Pixel(0, 0), kBlue);

    Canvas o(60, 40, kBlue);
    o.SetFont({"Courier New", 20, true});
    o.SetForeColor(kWhite);
    o.SetBkColor(kRed);
    // Opaque mode fills the whole 16-pixel cell, as tall as the font's text height, with the
    // background colour; SetBkMode returns the old mode, Transparent.
    EXPECT_EQ(o.SetBkMode(BkMode::Opaque), BkMode::Transparent);
    o.TextOut(0, 0, "I");
    const int h = plat::FontTextHeight(o.Font());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < 16; ++x) EXPECT_NE(o.Pixel(x, y), kBlue) << x << "," << y;
    }
    EXPECT_EQ(o.Pixel(0, 0), kRed);
    EXPECT_EQ(o.Pixel(16, 0), kBlue);
    EXPECT_EQ(o.Pixel(0, h), kBlue);
}

// A run set in cells at once must leave exactly the pixels of its
// characters drawn one call each, cell after cell: faces whose own advance
// is the cell, is narrower or wider, with glyphs that reach into the next
// cell, and an opaque background that covers part of the glyph before it.
TEST(CanvasText, CellsAtOnceEqualOneCallPerCharacter) {
    struct Case {
        plat::FontSpec font;
        BkMode mode;
        int cell;
    };
    const Case cases[] = {
        {{"Courier New", 20, true}, BkMode::Transparent, 16},
        {{"Courier New", 14, true}, BkMode::Transparent, 16},
        {{"Arial", 20, true, true}, BkMode::Transparent, 16},
        {{"Times New Roman", 24, false, true}, BkMode::Transparent, 9},
        {{"Symbol", 16, true}, BkMode::Transparent, 16},
        {{"Arial", 20, true, true}, BkMode::Opaque, 9},
    };
    const std::string text =
        "W/iM\xB7\xAE"
        "fj_";
    for (const Case& k : cases) {
        Canvas once(220, 60, kBlue), each(220, 60, kBlue);
        for (Canvas* c : {&once, &each}) {
            c->SetFont(k.font);
            c->SetForeColor(kWhite);
            c->SetBkColor(kRed);
            c->SetBkMode(k.mode);
        }
        // TextOutCells sets the whole run, one character per cell from 5,12; each is matched
        // against one TextOut per character at 5 + i * cell.
        once.TextOutCells(5, 12, text, k.cell);
        for (size_t i = 0; i < text.size(); ++i)
            each.TextOut(5 + int(i) * k.cell, 12, std::string_view(text).substr(i, 1));
        // Two empty images would match, so some ink must be there.
        EXPECT_FALSE(Inked(once, kBlue).empty()) << k.font.name;
        EXPECT_TRUE(once.Image() == each.Image())
            << k.font.name << " " << k.font.size << " cell " << k.cell;
    }
}

TEST(CanvasText, PrintMovesTheCurrentPosition) {
    Canvas c(200, 100);
    c.SetFont({"Courier New", 20, true});
    c.SetCurrentX(10);
    c.SetCurrentY(5);
    c.Print("AB");
    // Each character advances 16 pixels, so "AB" moves x from 10 to 42.
    EXPECT_EQ(c.CurrentX(), 10 + 32);
    EXPECT_EQ(c.CurrentY(), 5);
    // With the second argument true, the position moves to the start of the next text line: x 0, y
    // down by TextHeight.
    c.Print("C", true);
    EXPECT_EQ(c.CurrentX(), 0);
    EXPECT_EQ(c.CurrentY(), 5 + c.TextHeight());
    EXPECT_FALSE(Inked(c, kWhite).empty());
    for (auto [x, y] : Inked(c, kWhite)) EXPECT_GE(x, 10);
}

TEST(CanvasSurface, BackColourClearsAndResizeKeepsTheTopLeft) {
    Canvas c(10, 10);
    c.SetPixel(1, 1, kRed);
    c.SetCurrentX(5);
    // Resize keeps the existing pixels at the top left; the new area right of x 10 is white.
    c.Resize(20, 5);
    EXPECT_EQ(c.Pixel(1, 1), kRed);
    EXPECT_EQ(c.Pixel(15, 1), kWhite);
    EXPECT_EQ(c.Height(), 5);
    // SetBackColor clears the whole surface to the colour and resets CurrentX to 0.
    c.SetBackColor(kBlue);
    EXPECT_TRUE(Inked(c, kBlue).empty());
    EXPECT_EQ(c.CurrentX(), 0);
}

TEST(CanvasSurface, LoadPictureResizesWhenAsked) {
    QImage pic(4, 3, QImage::Format_RGB32);
    pic.fill(QColor(255, 0, 0));
    Canvas c(10, 10, kBlue);
    // Without resizing, the 4 by 3 picture lands at the top left and the rest stays blue; QColor
    // red reads back as kRed in the canvas order.
    c.LoadPicture(pic, false);
    EXPECT_EQ(c.Width(), 10);
    EXPECT_EQ(c.Pixel(3, 2), kRed);
    EXPECT_EQ(c.Pixel(4, 2), kBlue);
    // With resizing the canvas takes the picture's size.
    c.LoadPicture(pic, true);
    EXPECT_EQ(c.Width(), 4);
    EXPECT_EQ(c.Height(), 3);
}

}  // namespace
