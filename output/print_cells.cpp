/*
 * Builds the print cell box from the panel's surfaces. Prepare1 first moves and clears the box and
 * hides all twelve cells and six heads. It then sets the box's scale to 0..100 and only after that
 * places the nine cells and the heads, so PlaceInBox must come after the SetScale call. Show and
 * Hide only change visibility, and picPrintCellPrint draws into one cell and refreshes it and the
 * box.
 */
#include "output/print_cells.h"

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/overlays.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

namespace {

constexpr double kTwips = plat::kTwipsPerPixel;

plat::PictureBox& CellBox() {
    plat::PictureBox* box = out::Surfaces().picPrintCellBox;
    plat::Check(box != nullptr);
    return *box;
}

// Cells are looked up by their number 1..12 directly in picPrintCell; any other number or an unset
// cell ends the program through plat::Check.
plat::PictureBox& Cell(int cell) {
    plat::Check(cell >= 1 && cell <= 12);
    plat::PictureBox* p = out::Surfaces().picPrintCell[size_t(cell)];
    plat::Check(p != nullptr);
    return *p;
}

// Heads are used as 1..6, but only a null label is checked here.
plat::Label& Head(int i) {
    plat::Label* label = out::Surfaces().lblPrintCell[size_t(i)];
    plat::Check(label != nullptr);
    return *label;
}

// Places a control of the box in the box's own scale (percent).
void PlaceInBox(QWidget* w, double left, double top, double width, double height) {
    // Converts box scale units to twips through the box's size: with a 608-pixel-wide box and a
    // scale width of 100, left 16 becomes 97.28 pixels, then times the twips per pixel.
    const plat::Canvas& c = CellBox().C();
    const double sx = c.Width() / c.ScaleWidth(), sy = c.Height() / c.ScaleHeight();
    plat::MoveTwips(w, left * sx * kTwips, top * sy * kTwips, width * sx * kTwips,
                    height * sy * kTwips);
}

}  // namespace

void picPrintCellBoxPrepare1(float rp) {
    plat::PictureBox& box = CellBox();
    // Two columns from the panel's outer edge: the overlay rule at column 1.
    plat::MoveTwips(&box, out::OverlayLeftTwips(1), out::OverlayTopTwips(rp),
                    38.0 * gColWidth * kTwips, 7.0 * gRowHeight * kTwips);
    box.C().Cls();
    for (int i = 1; i <= 12; ++i) {
        plat::PictureBox& cell = Cell(i);
        plat::SetVisible(&cell, false);
        cell.C().Cls();
        cell.Refresh();
    }
    for (int i = 1; i <= 6; ++i) plat::SetVisible(&Head(i), false);
    box.C().SetScale(0, 0, 100, 100);

    for (int i = 1; i <= 9; ++i) {
        // Three by three from cell 1: cell 5 has col 1 and row 1, so left 44 and top 50, under the
        // middle column head.
        const int col = (i - 1) % 3, row = (i - 1) / 3;
        PlaceInBox(&Cell(i), 16 + 28 * col, 25 + 25 * row, 23, 20);
        plat::SetVisible(&Cell(i), true);
    }
    struct HeadPlace {
        double left, top, width, height;
        plat::Color colr;
        const char* caption;
    };
    const HeadPlace heads[] = {
        {16, 2, 23, 25, plat::kRed, "Percent\rof acid"}, {44, 1, 23, 25, plat::kRed, "\rQuantity"},
        {72, 2, 23, 25, plat::kRed, "Amount\rof acid"},  {1, 29, 14, 22, plat::kBlack, "Original"},
        {1, 54, 14, 22, plat::kBlack, "Additive"},       {1, 79, 14, 22, plat::kBlack, "Final"},
    };
    for (int i = 1; i <= 6; ++i) {
        const HeadPlace& h = heads[i - 1];
        plat::Label& label = Head(i);
        PlaceInBox(&label, h.left, h.top, h.width, h.height);
        label.SetForeColor(h.colr);
        label.SetCaption(h.caption);
    }
    for (int i = 1; i <= 6; ++i) {
        plat::SetControlFont(&Head(i), plat::FontSpec{"MS Sans Serif", 10, true});
        plat::SetVisible(&Head(i), true);
    }
}

void picPrintCellBoxShow() {
    plat::PictureBox& box = CellBox();
    plat::SetVisible(&box, true);
    box.Refresh();
}

void picPrintCellBoxHide() {
    plat::SetVisible(&CellBox(), false);
}

void picPrintCellPrint(int cell, const std::string& s, plat::Color colr) {
    plat::PictureBox& p = Cell(cell);
    plat::Canvas& c = p.C();
    c.SetForeColor(colr);
    // Switches the cell to pixels so the text can be centred: a 100-pixel-wide cell and a 30-pixel
    // text put CurrentX at 35. The cell is not cleared, so earlier text stays under s.
    c.SetScalePixels();
    c.SetCurrentX((c.ScaleWidth() - c.TextWidth(s)) / 2);
    c.SetCurrentY((c.ScaleHeight() - c.TextHeight(s)) / 2);
    c.Print(s);
    p.Refresh();
    CellBox().Refresh();
}
