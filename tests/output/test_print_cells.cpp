/*
 * Tests of the mixture table on the lesson panel. picPrintCellBoxPrepare1 places a hidden box at a
 * grid row with a 100 by 100 scale. It lays out nine value cells in a 3 by 3 grid and six caption
 * labels, all in percent of the box, and clears every cell. picPrintCellPrint centres a value in a
 * cell without erasing what is there. Show and Hide toggle the box and keep the values.
 */
#include <gtest/gtest.h>

#include "output/lesson_surfaces.h"
#include "output/print_cells.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "tests/output/lesson_fixture.h"

namespace {

using PrintCells = geotest::LessonFixture;

// Each twip coordinate is rounded to pixels on its own, matching what the control shows.
QRect Geometry(const QWidget* w) {
    auto px = [](double t) { return plat::TwipsToPixels(t); };
    return QRect(px(plat::LeftTwips(w)), px(plat::TopTwips(w)), px(plat::WidthTwips(w)),
                 px(plat::HeightTwips(w)));
}

// The bounding box of the pixels of colour c.
QRect Ink(const plat::Canvas& canvas, plat::Color c) {
    // An empty rectangle grows by union with each matching pixel, so it stays empty when the
    // colour is absent.
    QRect r;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) == c) r |= QRect(x, y, 1, 1);
    return r;
}

TEST_F(PrintCells, PrepareLaysOutTheMixtureTable) {
    picPrintCellBoxPrepare1(14);
    // Two columns right of the panel's outer edge, the top of row 14:
    // window (100 + 32, 4 + 5 + 25 x 12), 38 columns by 7 rows.
    EXPECT_EQ(Geometry(frm->picPrintCellBox), QRect(132, 309, 608, 175));
    EXPECT_FALSE(plat::IsVisible(frm->picPrintCellBox));
    EXPECT_DOUBLE_EQ(frm->picPrintCellBox->C().ScaleWidth(), 100);
    EXPECT_DOUBLE_EQ(frm->picPrintCellBox->C().ScaleHeight(), 100);

    // Cells in percent of 608 x 175: left 16, 44, 72; top 25, 50, 75; 23 x 20.
    const int lefts[] = {97, 268, 438}, tops[] = {44, 88, 131};
    // Cells are numbered row by row: (i - 1) % 3 picks the column and (i - 1) / 3 the row. Cells
    // 10 to 12 exist but stay hidden.
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const QRect g = Geometry(frm->picPrintCell[size_t(i)]);
        EXPECT_EQ(g, QRect(lefts[(i - 1) % 3], tops[(i - 1) / 3], 140, 35));
        EXPECT_TRUE(plat::IsVisible(frm->picPrintCell[size_t(i)]));
    }
    for (int i = 10; i <= 12; ++i) EXPECT_FALSE(plat::IsVisible(frm->picPrintCell[size_t(i)]));

    // Indexed from 1, so entry 0 is unused. A leading "\r" puts "Quantity" on the second line,
    // level with the two-line headings, and the three column headings are red.
    const char* captions[] = {"",         "Percent\rof acid", "\rQuantity", "Amount\rof acid",
                              "Original", "Additive",         "Final"};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        plat::Label* label = frm->lblPrintCell[size_t(i)];
        EXPECT_EQ(label->Caption(), captions[i]);
        EXPECT_TRUE(plat::IsVisible(label));
        EXPECT_EQ(label->font().pixelSize(), plat::PointsToPixels(10));
        const QColor text = label->palette().color(QPalette::WindowText);
        EXPECT_EQ(text, i <= 3 ? QColor(Qt::red) : QColor(Qt::black));
    }
    EXPECT_EQ(Geometry(frm->lblPrintCell[1]), QRect(97, 4, 140, 44));
    EXPECT_EQ(Geometry(frm->lblPrintCell[2]), QRect(268, 2, 140, 44));
    EXPECT_EQ(Geometry(frm->lblPrintCell[6]), QRect(6, 138, 85, 38));
}

TEST_F(PrintCells, PrintCentresAndDoesNotClear) {
    picPrintCellBoxPrepare1(14);
    picPrintCellPrint(1, "3.45", plat::kBlack);
    const plat::Canvas& c = frm->picPrintCell[1]->C();
    const QRect ink = Ink(c, plat::kBlack);
    ASSERT_FALSE(ink.isEmpty());
    // The text's box is centred; its ink lies well inside the cell, about
    // as far from the left edge as from the right.
    EXPECT_NEAR(ink.left(), c.Width() - 1 - ink.right(), 3);
    EXPECT_GT(ink.top(), 2);
    EXPECT_LT(ink.bottom(), c.Height() - 2);

    // A second print into the same cell draws over the first value without clearing it; index 13
    // lies past the twelve cells.
    picPrintCellPrint(1, "-", plat::kRed);
    EXPECT_EQ(Ink(c, plat::kBlack).isEmpty(), false);  // the first value stays
    EXPECT_FALSE(Ink(c, plat::kRed).isEmpty());
    EXPECT_THROW(picPrintCellPrint(13, "x", plat::kBlack), plat::ProgramEnded);
}

TEST_F(PrintCells, PreparingAgainClearsEveryCellAndShowHide) {
    picPrintCellBoxPrepare1(14);
    for (int i = 1; i <= 9; ++i) picPrintCellPrint(i, "88", plat::kBlack);
    picPrintCellBoxShow();
    EXPECT_TRUE(plat::IsVisible(frm->picPrintCellBox));
    picPrintCellBoxHide();
    EXPECT_FALSE(plat::IsVisible(frm->picPrintCellBox));
    // Hiding keeps the values.
    EXPECT_FALSE(Ink(frm->picPrintCell[5]->C(), plat::kBlack).isEmpty());
    // Preparing again clears all twelve cells, the hidden ones included, and moves the box: row 3
    // starts at 4 + 5 + 25 = 34.
    picPrintCellBoxPrepare1(3);
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(Ink(frm->picPrintCell[size_t(i)]->C(), plat::kBlack).isEmpty()) << i;
    EXPECT_EQ(Geometry(frm->picPrintCellBox).top(), 4 + 5 + 25);
}

}  // namespace
