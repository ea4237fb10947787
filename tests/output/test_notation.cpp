/*
 * Tests the geometry notation routines: thick arrows along rows and columns, thin arrows and lines
 * between cells, segments with dots and heads, dots on lines, and the marks printed over ray, line
 * and segment names. Most tests draw the expected picture with plain canvas calls on a cleared
 * panel and require the routine's image to match it exactly. The tests place the centre of cell
 * (r, c) at x 16c + 8, y 25r - 32.5, so row 10, column 5 is (88, 217.5). Misuse goes through
 * ExpectEnds, which requires an end with an empty message and, by default, an unchanged panel and
 * fore colour.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "output/engine_state.h"
#include "output/notation.h"
#include "output/textgrid.h"
#include "platform/canvas.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

using geotest::LessonFixture;

constexpr plat::Color kYellow = 0x00FFFF;
constexpr plat::Color kMarker = 0x00FF00;

class Notation : public LessonFixture {
  protected:
    // The notation globals are reset around each test, because the arrowhead corners and the
    // small-head flag keep their values between calls.
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetNotation();
    }
    void TearDown() override {
        out::ResetNotation();
        LessonFixture::TearDown();
    }

    QImage Snapshot() { return Panel().Image().copy(); }
    void Clear() { Panel().Cls(); }
    // What a drawing routine leaves on a cleared panel.
    QImage Drawn(const std::function<void()>& draw) {
        // Clearing first means the image holds only what draw produced.
        Clear();
        draw();
        return Snapshot();
    }
    // Lines in pixels, drawn with the given width on a cleared panel: the
    // picture a routine must give.
    struct PxLine {
        double x1, y1, x2, y2;
    };
    // Draws the reference lines at the requested width and restores the panel's own width, so only
    // the pixels are compared.
    QImage Lines(const std::vector<PxLine>& lines, int width, plat::Color colr) {
        return Drawn([&] {
            const int kept = Panel().DrawWidth();
            Panel().SetDrawWidth(width);
            for (const PxLine& l : lines) Panel().Line(l.x1, l.y1, l.x2, l.y2, colr);
            Panel().SetDrawWidth(kept);
        });
    }
    // Every pixel of the rectangle (corners included) in c.
    bool Filled(int x1, int y1, int x2, int y2, plat::Color c) {
        // Count excludes its right and bottom bounds, hence the +1 on both.
        return Count(x1, y1, x2 + 1, y2 + 1, c) == (x2 - x1 + 1) * (y2 - y1 + 1);
    }
    void ExpectCorners(std::array<int, 6> expected) {
        for (int i = 0; i < 6; ++i) EXPECT_EQ(gArrowheadCorners[i], expected[i]) << i;
    }
    // Passing nothingDrawn as false serves the calls that may draw a first leg before they end.
    void ExpectEnds(const std::function<void()>& call, bool nothingDrawn = true) {
        const QImage before = Snapshot();
        const plat::Color fore = Panel().ForeColor();
        try {
            call();
            ADD_FAILURE() << "no end";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "");
        }
        if (!nothingDrawn) return;
        EXPECT_TRUE(Snapshot() == before);  // nothing drawn before the end
        EXPECT_EQ(Panel().ForeColor(), fore);
    }
};

// --- arrows of segments

TEST_F(Notation, HorizontalArrowWithAHeadAtItsEnd) {
    // Columns 5 and 12 give x 88 and 200. The tip is on the end cell, and the head's base lies 23
    // pixels back and reaches 8 pixels to either side.
    isDrawArrow1Segment(10, 5, 10, 12, kYellow, "NA", "A");
    // Arrow centres: x 88 and 200, y 221.
    ExpectCorners({200, 221, 177, 213, 177, 229});
    for (auto [x, y] : {std::pair{200, 221}, {177, 213}, {177, 229}, {185, 221}})
        EXPECT_EQ(Px(x, y), kYellow) << x << "," << y;
    EXPECT_TRUE(Filled(88, 220, 177, 222, kYellow));  // the shaft, three rows high
    EXPECT_NE(Px(87, 221), kYellow);
    EXPECT_NE(Px(100, 219), kYellow);
    EXPECT_NE(Px(100, 223), kYellow);
    EXPECT_NE(Px(201, 221), kYellow);
}

TEST_F(Notation, VerticalArrowSwapsItsEndsAndKeepsEachFlagWithItsEnd) {
    // Row 18 lies above row 23: the head belongs to row 18 and points up.
    isDrawArrow1Segment(18, 25, 23, 25, kYellow, "A", "NA");
    // Column 25 is x 408. The tip is at y 421 with the base 24 pixels lower, and the three-pixel
    // shaft runs from the base down to y 546.
    ExpectCorners({408, 421, 400, 445, 416, 445});
    EXPECT_EQ(Px(408, 421), kYellow);
    EXPECT_TRUE(Filled(407, 445, 409, 546, kYellow));
    EXPECT_NE(Px(408, 547), kYellow);
    EXPECT_NE(Px(406, 500), kYellow);
}

TEST_F(Notation, ArrowEndsGiveTheSamePictureInEitherOrder) {
    struct Pair {
        double rp1, cp1, rp2, cp2;
        const char *s, *e;
        double rq1, cq1, rq2, cq2;
        const char *t, *f;
    };
    // Flags ignore letter case, and swapping the two ends together with their flags gives the same
    // picture.
    const Pair pairs[] = {
        {10, 12, 10, 5, "A", "NA", 10, 5, 10, 12, "NA", "A"},
        {10, 12, 10, 5, "a", "a", 10, 5, 10, 12, "A", "A"},
        {14, 3, 8, 3, "na", "A", 8, 3, 14, 3, "A", "NA"},
        {8, 3, 14, 3, "A", "A", 14, 3, 8, 3, "A", "A"},
    };
    for (const Pair& p : pairs) {
        const QImage a =
            Drawn([&] { isDrawArrow1Segment(p.rp1, p.cp1, p.rp2, p.cp2, kYellow, p.s, p.e); });
        const QImage b =
            Drawn([&] { isDrawArrow1Segment(p.rq1, p.cq1, p.rq2, p.cq2, kYellow, p.t, p.f); });
        EXPECT_TRUE(a == b) << p.rp1 << "," << p.cp1 << " " << p.s << " " << p.e;
    }
}

TEST_F(Notation, ShaftStopsAtTheBaseOfEachHead) {
    struct Case {
        const char *s, *e;
        int left, right;  // of the shaft on row 10 from column 5 (88) to 12 (200)
    };
    // A head at the start moves the shaft's left end from 88 to 111; a head at the end moves its
    // right end from 200 to 177.
    const Case cases[] = {{"NA", "NA", 88, 200}, {"A", "NA", 111, 200}, {"A", "A", 111, 177}};
    for (const Case& c : cases) {
        Clear();
        isDrawArrow1Segment(10, 5, 10, 12, kYellow, c.s, c.e);
        EXPECT_TRUE(Filled(c.left, 220, c.right, 222, kYellow)) << c.s << c.e;
        // Outside the shaft and its heads, row 220 keeps the background.
        EXPECT_NE(Px(87, 220), kYellow);
        EXPECT_NE(Px(201, 220), kYellow);
    }
}

TEST_F(Notation, SmallHeadsOnlyWhenTheFlagIsTrue) {
    // Only -1, the True value, narrows the heads from 8 to 6 pixels to each side.
    gSmallArrowHeads = -1;
    isDrawArrow1Segment(10, 5, 10, 12, kYellow, "NA", "A");
    ExpectCorners({200, 221, 177, 215, 177, 227});
    gSmallArrowHeads = 1;  // not True
    isDrawArrow1Segment(10, 5, 10, 12, kYellow, "NA", "A");
    ExpectCorners({200, 221, 177, 213, 177, 229});
}

TEST_F(Notation, ArrowMisuseEndsBeforeAnythingIsDrawn) {
    // Each of these ends before drawing anything: a slanting segment, a single cell, an unknown
    // flag and an empty flag.
    ExpectEnds([] { isDrawArrow1Segment(10, 5, 12, 7, kYellow, "NA", "A"); });  // slanting
    ExpectEnds([] { isDrawArrow1Segment(10, 5, 10, 5, kYellow, "NA", "A"); });  // one cell
    ExpectEnds([] { isDrawArrow1Segment(10, 5, 10, 12, kYellow, "B", "A"); });
    ExpectEnds([] { isDrawArrow1Segment(10, 5, 10, 12, kYellow, "A", ""); });
    // Two legs need two ends that differ in row and column (the first leg
    // may show before the end).
    ExpectEnds([] { isDrawArrow2Segment(10, 5, 10, 12, kYellow, "A", "A", "H"); }, false);
    ExpectEnds([] { isDrawArrow3Segment(5, 2, 5, 10, 9, 12, 9, 20, kYellow, "A", "A"); }, false);
}

TEST_F(Notation, ElbowsTurnWhereTheDirectionSays) {
    const QImage horizontalFirst = Drawn([] {
        isDrawArrow1Segment(22.5, 24, 22.5, 34, kYellow, "A", "NA");
        isDrawArrow1Segment(22.5, 34, 18.5, 34, kYellow, "NA", "A");
    });
    const QImage verticalFirst = Drawn([] {
        isDrawArrow1Segment(22.5, 24, 18.5, 24, kYellow, "A", "NA");
        isDrawArrow1Segment(18.5, 24, 18.5, 34, kYellow, "NA", "A");
    });
    // Any direction other than V or v turns sideways first. The start flag goes to the first leg
    // and the end flag to the last, and the elbow itself gets no head.
    for (const char* dir : {"H", "x", ""})
        EXPECT_TRUE(Drawn([&] {
                        isDrawArrow2Segment(22.5, 24, 18.5, 34, kYellow, "a", "A", dir);
                    }) == horizontalFirst)
            << dir;
    for (const char* dir : {"V", "v"})
        EXPECT_TRUE(Drawn([&] {
                        isDrawArrow2Segment(22.5, 24, 18.5, 34, kYellow, "A", "a", dir);
                    }) == verticalFirst)
            << dir;

    // Three legs, heads at the two ends only.
    const QImage three = Drawn([] {
        isDrawArrow1Segment(5, 2, 5, 10, kYellow, "A", "NA");
        isDrawArrow1Segment(5, 10, 9, 10, kYellow, "NA", "NA");
        isDrawArrow1Segment(9, 10, 9, 20, kYellow, "NA", "A");
    });
    // The three-leg form joins (5, 2), (5, 10), (9, 10) and (9, 20), with heads only at the two
    // outer ends.
    EXPECT_TRUE(Drawn([] { isDrawArrow3Segment(5, 2, 5, 10, 9, 10, 9, 20, kYellow, "a", "a"); }) ==
                three);
}

TEST_F(Notation, ArrowheadDrawsOnTheGivenPictureAndGivesBackPenAndBrush) {
    plat::PictureBox& box = *frm->picCommentBox[1];
    plat::Canvas& c = box.C();
    c.SetForeColor(plat::kRed);
    c.SetFillColor(kMarker);
    c.SetFillStyle(plat::FillStyle::Solid);
    const plat::Pen pen = c.CurrentPen();
    const plat::Brush brush = c.CurrentBrush();
    const QImage panel = Snapshot();
    const int refreshes = box.RefreshCount();
    // The corners describe a triangle with its tip at (20, 10) and its base from (10, 30) to (30,
    // 30), filled on the comment box rather than on the panel.
    gArrowheadCorners[0] = 20, gArrowheadCorners[1] = 10;
    gArrowheadCorners[2] = 10, gArrowheadCorners[3] = 30;
    gArrowheadCorners[4] = 30, gArrowheadCorners[5] = 30;
    isDrawArrowhead(plat::kBlue, &box);
    EXPECT_EQ(c.Pixel(20, 25), plat::kBlue);  // inside
    EXPECT_EQ(c.Pixel(20, 10), plat::kBlue);  // the tip
    EXPECT_EQ(c.CurrentPen().color, pen.color);
    EXPECT_EQ(c.CurrentPen().width, pen.width);
    EXPECT_EQ(c.CurrentBrush().color, brush.color);
    EXPECT_EQ(c.CurrentBrush().null, brush.null);
    // The box is refreshed exactly once, and the panel image is unchanged.
    EXPECT_EQ(box.RefreshCount(), refreshes + 1);
    EXPECT_TRUE(Snapshot() == panel);
}

// --- thin arrows and lines between cells

TEST_F(Notation, ThinArrowsEndOnRoundedCellCentres) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<PxLine> lines;
    };
    // Centres are rounded half to even: row 2's 17.5 becomes 18, row 3's 42.5 becomes 42 and row
    // 10's 217.5 becomes 218. Each arrow puts its tip on the given cell and its shaft two rows or
    // columns away, and adds two strokes 12 pixels back and about 6 to each side.
    const Case cases[] = {
        {"line", [] { isDrawLineCells(2, 1, 3, 1, 1, kYellow); }, {{24, 18, 24, 42}}},
        {"up",
         [] { isDrawArrowUp(10, 5, 2, 1, kYellow); },
         {{88, 218, 88, 268}, {88, 218, 82, 230}, {88, 218, 94, 230}}},
        {"left",
         [] { isDrawArrowLeft(10, 5, 2, 1, kYellow); },
         {{88, 218, 120, 218}, {88, 218, 100, 211}, {88, 218, 100, 224}}},
        {"right",
         [] { isDrawArrowRight(10, 5, 2, 1, kYellow); },
         {{88, 218, 56, 218}, {88, 218, 76, 211}, {88, 218, 76, 224}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Drawn(c.draw) == Lines(c.lines, 1, kYellow)) << c.name;
        EXPECT_EQ(Panel().DrawWidth(), 1) << c.name;
    }
    // The width is the caller's, and the panel's own comes back.
    Panel().SetDrawWidth(2);
    const QImage wide = Drawn([] { isDrawArrowUp(10, 5, 2, 3, kYellow); });
    EXPECT_EQ(Panel().DrawWidth(), 2);
    EXPECT_TRUE(wide ==
                Lines({{88, 218, 88, 268}, {88, 218, 82, 230}, {88, 218, 94, 230}}, 3, kYellow));
}

// --- segments and dots

TEST_F(Notation, SegmentWithDotAndHeadRestoresThePanelSettings) {
    plat::Canvas& c = Panel();
    c.SetForeColor(plat::kRed);
    c.SetFillColor(kMarker);
    c.SetDrawWidth(2);
    // Here -1 turns on a start dot of radius 4, the width is 3 and the second -1 asks for a head.
    // The dot is filled at width 1; the segment and the two head strokes follow at width 3, with
    // the tip one pixel past column 25's centre.
    const QImage got = Drawn(
        [] { isDrawSegmentCells(11, 15, 11, 25, kYellow, -1, 4, 3, -1, 0.0, 0.0, 0.0, 0.0); });
    EXPECT_EQ(c.ForeColor(), plat::kRed);
    EXPECT_EQ(c.FillColor(), kMarker);
    EXPECT_EQ(c.DrawWidth(), 2);
    EXPECT_EQ(c.GetFillStyle(), plat::FillStyle::Transparent);

    const QImage expected = Drawn([&] {
        c.SetFillStyle(plat::FillStyle::Solid);
        c.SetFillColor(kYellow);
        c.SetDrawWidth(1);
        c.Circle(248, 242.5, 4, kYellow);
        c.SetDrawWidth(3);
        c.Line(248, 242.5, 408, 242.5, kYellow);
        c.Line(402, 236.5, 409, 242.5, kYellow);
        c.Line(402, 248.5, 409, 242.5, kYellow);
    });
    EXPECT_TRUE(got == expected);
}

TEST_F(Notation, SegmentHeadsOnRowsAndColumns) {
    struct Case {
        double rp1, cp1, rp2, cp2;
        std::vector<PxLine> strokes;  // besides the segment itself
    };
    // (10, 5) is (88, 217.5); (10, 9) is (152, 217.5); (6, 5) is (88, 117.5).
    const Case cases[] = {
        {10, 5, 10, 9, {{146, 211.5, 153, 217.5}, {146, 223.5, 153, 217.5}}},  // right
        {10, 9, 10, 5, {{94, 211.5, 87, 217.5}, {94, 223.5, 87, 217.5}}},      // left
        {10, 5, 10, 5, {{94, 211.5, 87, 217.5}, {94, 223.5, 87, 217.5}}},      // one cell
        {6, 5, 10, 5, {{82, 211.5, 88, 218.5}, {94, 211.5, 88, 218.5}}},       // down
        {10, 5, 6, 5, {{82, 123.5, 88, 116.5}, {94, 123.5, 88, 116.5}}},       // up
    };
    for (const Case& c : cases) {
        double a = 7, b = 7, d = 7, e = 7;  // not looked at on rows and columns
        const QImage got = Drawn([&] {
            // On rows and columns the head strokes are fixed: 6 back and 6 to each side, with the
            // tip one pixel beyond the end. A one-cell segment gets the leftward head.
            isDrawSegmentCells(c.rp1, c.cp1, c.rp2, c.cp2, kYellow, 0, 4, 1, -1, a, b, d, e);
        });
        std::vector<PxLine> all = {
            {16 * c.cp1 + 8, 25 * c.rp1 - 32.5, 16 * c.cp2 + 8, 25 * c.rp2 - 32.5}};
        all.insert(all.end(), c.strokes.begin(), c.strokes.end());
        EXPECT_TRUE(got == Lines(all, 1, kYellow))
            << c.rp1 << "," << c.cp1 << " to " << c.rp2 << "," << c.cp2;
        // The four offsets passed by reference keep the values they had.
        EXPECT_EQ(a + b + d + e, 28);
    }
}

TEST_F(Notation, SlantingSegmentHeadsDefaultByDirectionAndAreWrittenBack) {
    struct Case {
        double rp1, cp1, rp2, cp2;
        std::array<double, 4> heads;
    };
    // With all four offsets zero, the routine picks them from the direction and writes them back.
    // The strokes run from end + (a, b) and from end + (d, e) to the end.
    const Case cases[] = {
        {10, 5, 6, 9, {-10, 2, -2, 10}},    // up and to the right
        {10, 9, 6, 5, {10, 2, 2, 10}},      // up and to the left
        {6, 9, 10, 5, {2, -10, 10, -2}},    // down and to the left
        {6, 5, 10, 9, {-2, -10, -10, -2}},  // down and to the right
    };
    for (const Case& c : cases) {
        double a = 0, b = 0, d = 0, e = 0;
        const QImage got = Drawn([&] {
            isDrawSegmentCells(c.rp1, c.cp1, c.rp2, c.cp2, kYellow, 0, 0, 1, -1, a, b, d, e);
        });
        EXPECT_EQ((std::array<double, 4>{a, b, d, e}), c.heads) << c.rp1 << "," << c.cp1;
        const double x1 = 16 * c.cp1 + 8, y1 = 25 * c.rp1 - 32.5;
        const double x2 = 16 * c.cp2 + 8, y2 = 25 * c.rp2 - 32.5;
        EXPECT_TRUE(got == Lines({{x1, y1, x2, y2},
                                  {x2 + c.heads[0], y2 + c.heads[1], x2, y2},
                                  {x2 + c.heads[2], y2 + c.heads[3], x2, y2}},
                                 1, kYellow));
    }
    // The case of the lesson: strokes from (142, 119.5) and (150, 127.5).
    double a = 0, b = 0, d = 0, e = 0;
    isDrawSegmentCells(10, 5, 6, 9, kYellow, 0, 0, 1, -1, a, b, d, e);
    // The end is (152, 117.5), and the chosen defaults are a = -10 and e = 10.
    EXPECT_EQ(152 + a, 142);
    EXPECT_EQ(117.5 + e, 127.5);
}

TEST_F(Notation, SlantingSegmentKeepsTheCallersHeadWhenAnyOffsetIsSet) {
    // Because e = 1 is nonzero, all four offsets are kept and no default is written.
    double a = 0, b = 0, d = 0, e = 1;
    const QImage got =
        Drawn([&] { isDrawSegmentCells(10, 5, 6, 9, kYellow, 0, 0, 1, -1, a, b, d, e); });
    EXPECT_EQ((std::array<double, 4>{a, b, d, e}), (std::array<double, 4>{0, 0, 0, 1}));
    EXPECT_TRUE(got ==
                Lines({{88, 217.5, 152, 117.5}, {152, 117.5, 152, 117.5}, {152, 118.5, 152, 117.5}},
                      1, kYellow));
    // Literal offsets, as the lessons pass them.
    const QImage literal =
        Drawn([] { isDrawSegmentCells(10, 5, 6, 9, kYellow, 0, 0, 1, -1, -3, 12, 6, 10); });
    EXPECT_TRUE(literal ==
                Lines({{88, 217.5, 152, 117.5}, {149, 129.5, 152, 117.5}, {158, 127.5, 152, 117.5}},
                      1, kYellow));
    // Without head and without offsets: the segment alone.
    EXPECT_TRUE(Drawn([] { isDrawSegmentCells(10, 5, 6, 9, kYellow, 0, 0, 1, 0); }) ==
                Lines({{88, 217.5, 152, 117.5}}, 1, kYellow));
}

TEST_F(Notation, StartDotOnlyWhenTrue) {
    // A value of 1 is not True, so no dot is drawn; -1 draws one.
    const QImage noDot = Drawn([] { isDrawSegmentCells(11, 15, 11, 25, kYellow, 1, 4, 1, 0); });
    EXPECT_NE(Px(244, 242), kYellow);
    const QImage dot = Drawn([] { isDrawSegmentCells(11, 15, 11, 25, kYellow, -1, 4, 1, 0); });
    EXPECT_EQ(Px(246, 240), kYellow);
    EXPECT_FALSE(noDot == dot);
}

TEST_F(Notation, DotsOnACellAndOnALine) {
    plat::Canvas& c = Panel();
    auto dotAt = [&](double x, double y, double r) {
        return Drawn([&] {
            c.SetFillStyle(plat::FillStyle::Solid);
            c.SetFillColor(kYellow);
            c.Circle(x, y, r, kYellow);
            c.SetFillStyle(plat::FillStyle::Transparent);
            c.SetFillColor(plat::kBlack);
        });
    };
    EXPECT_TRUE(Drawn([] { isDrawDot(10, 5, kYellow, 4); }) == dotAt(88, 217.5, 4));
    // The line from (24, 17.5) to (152, 117.5) crosses the middle of row 4 at
    // x 88.
    EXPECT_TRUE(Drawn([] { isDrawDotOnLine(2, 1, 6, 9, 4, kYellow, 3, 0); }) == dotAt(88, 67.5, 3));
    // The last argument shifts the dot along x: -5 moves it from 88 to 83.
    EXPECT_TRUE(Drawn([] { isDrawDotOnLine(2, 1, 6, 9, 4, kYellow, 3, -5); }) ==
                dotAt(83, 67.5, 3));
    // Afterwards the fill style is transparent again and the fore colour is white.
    EXPECT_EQ(c.GetFillStyle(), plat::FillStyle::Transparent);
    EXPECT_EQ(c.ForeColor(), plat::kWhite);
    // Both points on one row: no crossing, nothing drawn.
    const QImage blank = Drawn([] {});
    EXPECT_TRUE(Drawn([] { isDrawDotOnLine(5, 1, 5, 9, 7, kYellow, 3, 0); }) == blank);
}

TEST_F(Notation, RetiredRayRoutinesEndTheProgram) {
    // Both retired routines end the program with an empty message before drawing anything.
    ExpectEnds([] { isDrawRayLabel(21, 25, 2); });
    ExpectEnds([] { isDrawRay(5, 19, 32, 21, 35, 2); });
}

// --- names of rays, lines and segments

class Names : public Notation {
  protected:
    // The letters as the name routines print them: in colr, without filling
    // their cells, at (rp, cp).
    void Letters(const std::string& name, plat::Color colr, double rp, double cp) {
        // Sets gDontEraseBackground to 1 around isPrints so the letters' cells keep their
        // background, then puts the fore colour back.
        const plat::Color kept = Panel().ForeColor();
        SetColor(colr);
        Locate(rp, cp);
        gDontEraseBackground = 1;
        isPrints(name);
        gDontEraseBackground = 0;
        SetColor(kept);
    }
};

TEST_F(Names, RayLineAndSegmentMarks) {
    struct Case {
        const char* name;
        std::function<void()> print;
        std::vector<PxLine> strokes;
    };
    // The ray mark is a three-pixel bar from x 81.6 to 108 at y 202.5, 2.5 above the row top of
    // 205, with a head at its right end. The line mark adds a second head pointing left.
    const std::vector<PxLine> ray = {
        {81.6, 202.5, 108, 202.5}, {102.4, 196.25, 108.8, 202.5}, {102.4, 208.75, 108.8, 202.5}};
    std::vector<PxLine> line = ray;
    line.push_back({87.2, 196.25, 80.8, 202.5});
    line.push_back({87.2, 208.75, 80.8, 202.5});
    const Case cases[] = {
        {"ray", [] { isPrintRayName("AB", plat::kWhite, 10, 5); }, ray},
        {"line", [] { isPrintLineName("AB", plat::kWhite, 10, 5); }, line},
        {"segment",
         [] {
             // With an offset of 3 the segment bar lies at y 208, and with 0 at y 205; it has no
             // heads.
             Locate(10, 5);
             isPrintSegmentName("AB", plat::kWhite, 3);
         },
         {{81.6, 208, 108, 208}}},
        {"segment, no offset",
         [] { isPrintSegmentName("AB", plat::kWhite, 0, 10, 5); },
         {{81.6, 205, 108, 205}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Locate(2, 1);
        const QImage got = Drawn(c.print);
        // The text cursor stands at column 7 of row 10.
        EXPECT_EQ(gPrintX, 16 * 7);
        EXPECT_EQ(gPrintY, 205);
        // Lines clears the panel and draws the bar and heads, and Letters adds the name on top.
        // The result must equal the routine's picture.
        Lines(c.strokes, 3, plat::kWhite);
        Letters("AB", plat::kWhite, 10, 5);
        EXPECT_TRUE(Snapshot() == got);
    }
}

TEST_F(Names, LettersAreNotFilledAndTheColourComesBack) {
    SetColor(plat::kRed);
    Paint(0, 180, 672, 240, kMarker);
    gDontEraseBackground = 1;  // left at 0 whatever it was
    isPrintRayName("PQ", kYellow, 10, 5);
    EXPECT_EQ(gDontEraseBackground, 0);
    EXPECT_EQ(Panel().ForeColor(), plat::kRed);
    EXPECT_EQ(gForeColor, plat::kRed);
    // The letters' band keeps the marker between the strokes of the letters.
    EXPECT_GT(Count(80, 209, 112, 234, kMarker), 0);
    EXPECT_EQ(Count(80, 209, 112, 234, plat::kBlue), 0);
    EXPECT_GT(Count(80, 205, 112, 234, kYellow), 0);
}

TEST_F(Names, AtTheCursorFractionsIncluded) {
    Locate(10.5, 4.5);  // (72, 217.5 -> 218): row 10.52, column 4.5
    const QImage got = Drawn([] { isPrintRayName("AB", plat::kWhite); });
    EXPECT_EQ(gPrintX, 72 + 32);
    // 25r - 45 is the row's top, with the row held in single precision as 10.52f.
    const double T = 25 * double(10.52f) - 45, L = 72;
    Lines({{L + 1.6, T - 2.5, L + 28, T - 2.5},
           {L + 22.4, T - 8.75, L + 28.8, T - 2.5},
           {L + 22.4, T + 3.75, L + 28.8, T - 2.5}},
          3, plat::kWhite);
    Letters("AB", plat::kWhite, 10.52f, 4.5);
    EXPECT_TRUE(Snapshot() == got);
}

TEST_F(Names, ANameOfAnotherLengthEndsTheProgram) {
    // Each name routine needs exactly two letters; one, three or none end the program with nothing
    // drawn.
    for (const char* name : {"A", "ABC", ""}) {
        ExpectEnds([&] { isPrintRayName(name, kYellow, 10, 5); });
        ExpectEnds([&] { isPrintLineName(name, kYellow); });
        ExpectEnds([&] { isPrintSegmentName(name, kYellow, 3); });
    }
}

}  // namespace
