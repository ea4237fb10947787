/*
 * Drives the wiper box through a pixel cursor (gwbPrintX, gwbPrintY), which wbLocate sets from
 * rows and columns and wbUpdateTextPos turns back into grid units. Printing splits text at
 * character 13 and gives each line to the shared character wrapper. The wrapper's callbacks read
 * the cursor column, draw through wbisTextOut, feed lines and advance the cursor here. wbPrepare
 * sizes, centres, colours and clears the box before wbShow reveals it. wbWipe sweeps a bar down
 * through wbAnim and clears again. Every drawing call goes through out::WiperBox, which stops the
 * program when the lesson window has no wiper box.
 */
#include "output/wiper_box.h"

#include <cmath>

#include "output/delay_anim.h"
#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/int16.h"
#include "output/lesson_surfaces.h"
#include "output/markup.h"
#include "output/scoped_value.h"
#include "output/textout.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

int gwbPrintX = 0;
int gwbPrintY = 0;
int gwbColumns = 0;
int gwbRows = 0;
float gwbCurCol = 0;
float gwbCurRow = 0;
plat::Color gwbForeColor = plat::kBlack;
plat::Color gwbBackColor = plat::kWhite;
int gwbDontEraseBackground = 0;
int gwbExtraLineSpacing = 0;

namespace {

plat::Canvas& Canvas() {
    return out::WiperBox().C();
}

void LineFeed() {
    gwbPrintX = gwbLeftMargin;
    gwbPrintY = out::ToInt16(double(gwbPrintY) + gRowHeight);
}

// One line without character 13, broken between any two characters after
// column gwbColumns.
void PrintLine(const std::string& s) {
    // The wrapper asks for the column again before each decision, so cursorColumn recomputes
    // gwbCurCol from the pixel cursor. advance moves the cursor right by whole cells: 3 cells at a
    // column width of 12 move it 36 pixels.
    const out::CharWrapTarget wiper{
        .cursorColumn =
            [] {
                wbUpdateTextPos();
                return double(gwbCurCol);
            },
        .columns = gwbColumns,
        .textOut = wbisTextOut,
        .lineFeed = LineFeed,
        .advance =
            [](int cells) {
                gwbPrintX = out::ToInt16(double(gwbPrintX) + double(cells) * gColWidth);
            }};
    out::PrintByCharacters(wiper, s);
}

}  // namespace

namespace out {

// Sizes 10, 12, 14 and 15 get a font and an offset in grid units; 12, for example, sets the
// character 0.3 rows above the cursor. Any other size returns fontSize 0, which callers take as
// printing in place without touching the font.
ExponentPlace ExponentPlaceFor(int size) {
    switch (size) {
        case 10:
            return {10, 0.05, 0.05};
        case 12:
            return {12, -0.3, 0};
        case 14:
            return {14, 0, 0};
        case 15:
            return {15, -0.1, 0};
        default:
            return {0, 0, 0};
    }
}

plat::PictureBox& WiperBox() {
    plat::PictureBox* box = Surfaces().picWiperBox;
    plat::Check(box != nullptr);
    return *box;
}

void ResetWiperBox() {
    gwbPrintX = 0;
    gwbPrintY = 0;
    gwbColumns = 0;
    gwbRows = 0;
    gwbCurCol = 0;
    gwbCurRow = 0;
    gwbForeColor = plat::kBlack;
    gwbBackColor = plat::kWhite;
    gwbDontEraseBackground = 0;
    gwbExtraLineSpacing = 0;
}

}  // namespace out

// --- placing, showing, wiping

void wbPrepare(double rp, int& wd, double ht, plat::Color backColr, plat::Color foreColr) {
    const float row = float(rp), height = float(ht);
    // wd is stored before it grows by 2, so wrapping ignores the box's two extra columns. With
    // 12-pixel columns and wd 30, the box is 32 columns (384 pixels) wide and is centred by half
    // the panel's spare width.
    gwbColumns = wd;
    gwbRows = out::ToInt16(height);
    wd += 2;
    plat::PictureBox& box = out::WiperBox();
    plat::PictureBox& panel = out::LessonPanel();
    constexpr double tpp = plat::kTwipsPerPixel;
    const double width = double(wd) * gColWidth * tpp;
    const double left = plat::LeftTwips(&panel) + (plat::WidthTwips(&panel) - width) / 2;
    // Lesson row 2 puts the box top at the panel's top margin, so rp 3 sets it one row height
    // lower.
    const double top = plat::TopTwips(&panel) + (gRowHeight * (row - 2.0) + gTopMargin) * tpp;
    plat::MoveTwips(&box, left, top, width, gRowHeight * double(height) * tpp);
    wbSetBackColor(backColr);
    wbSetColor(foreColr);
    Canvas().Cls();
    wbLocate(1, 1);
}

// Accepts a temporary width such as a literal; the widened value is dropped with the temporary.
void wbPrepare(double rp, int&& wd, double ht, plat::Color backColr, plat::Color foreColr) {
    wbPrepare(rp, wd, ht, backColr, foreColr);
}

void wbShow() {
    plat::PictureBox& box = out::WiperBox();
    box.C().Cls();
    plat::SetVisible(&box, true);
    wbLocate(1, 1);
}

void wbHide() {
    plat::SetVisible(&out::WiperBox(), false);
}

void wbWipe(std::optional<double> sp) {
    const int speed = sp ? out::ToInt16(*sp) : 50;
    out::AnimatingScope animating;
    plat::PictureBox& box = out::WiperBox();
    // The bar is then moved by wbAnim at row 0.7 and column 0. It is gwbColumns + 2 columns wide,
    // the whole box as wbPrepare sized it, and 0.2 rows high, and it moves down (dr 2) by gwbRows
    // + 0.5 rows.
    plat::Canvas& c = box.C();
    // The bar: pixels (6, 3) to (W - 5, 5), both corners included.
    c.FillRect(6, 3, c.Width() - 4, 6, plat::Brush{false, plat::kBlack});
    // The strip of pixel rows 1 to 5 across the whole box, down past the
    // last row.
    wbAnim(0.7f, 0, float(gwbColumns + 2), 0.2f, 2, float(gwbRows + 0.5), 1, speed);
    out::WiperBox().C().Cls();
    wbLocate(1, 1);
}

void wbAnim(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp) {
    out::BusyPointerScope busy;
    // Column 0 puts x one column width left of gwbLeftMargin. Rows get 4 pixels added, the same
    // offset wbisTextOut fills text from.
    int x = out::ToInt16((cp - 1.0) * gColWidth + gwbLeftMargin);
    int y = out::ToInt16((rp - 1.0) * gRowHeight + gwbTopMargin + 4);
    const int w = out::ToInt16(double(gColWidth) * wd);
    const int h = out::ToInt16(double(gRowHeight) * ht);
    double delay = out::PixelDelay(sp);
    const out::VacatedLine mode = out::AnimMode(dr, er);
    if (mode == out::VacatedLine::None) return;
    // A fractional end counts the whole steps below it.
    const float product = ds * float(dr >= 3 ? gColWidth : gRowHeight);
    // Steps are pixels: ds is scaled by the column width when dr is 3 or more, and by the row
    // height otherwise. With 20-pixel rows, ds 5.5 gives 110 steps.
    const int n = out::ToInt16(std::floor(double(product)));
    for (int i = 1; i <= n; ++i) {
        // The box is looked up at each step, so if the window goes away between steps, the
        // animation ends instead of drawing.
        plat::PictureBox* box = out::Surfaces().picWiperBox;
        if (box == nullptr) return;  // the lesson window went away
        out::MoveBlockOnePixel(*box, i, y, x, w, h, dr, mode, gwbBackColor);
        Delay(delay);
    }
}

// --- the cursor

void wbLocate(double row, double col) {
    gwbPrintX = out::ToInt16(gwbLeftMargin + gColWidth * (col - 1));
    gwbPrintY = out::ToInt16(gwbTopMargin + gRowHeight * (row - 1));
}

void wbUpdateTextPos() {
    // The inverse of wbLocate, kept fractional: a cursor half a row below row 1 gives gwbCurRow
    // 1.5.
    gwbCurCol = float(double(gwbPrintX - gwbLeftMargin) / gColWidth + 1);
    gwbCurRow = float(double(gwbPrintY - gwbTopMargin) / gRowHeight + 1);
}

void wbSkipLines() {
    wbisPrint(std::string());
}

void wbSkipLines(double n) {
    gwbPrintX = gwbLeftMargin;
    gwbPrintY = out::ToInt16(gwbPrintY + n * gRowHeight);
}

// --- printing

void wbisPrint() {
    LineFeed();
}

void wbisPrint(const std::string& s) {
    // Every line is printed, however many there are.
    for (const std::string& line : out::SplitLines(s)) PrintLine(line);
}

void wbisPrint(double n) {
    wbisPrint(NumStr(n));
}

void wbisPrint(float n) {
    wbisPrint(NumStr(n));
}

void wbisPrints(const std::string& s) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    wbisPrint(s);
}

void wbisTextOut(const std::string& s) {
    plat::PictureBox& box = out::WiperBox();
    plat::Canvas& c = box.C();
    const int len = int(s.size());

    // len counts bytes, so 5 characters at 12 pixels fill 60 pixels, one row high and 4 pixels
    // below the cursor. gBrush holds the back colour only for this fill.
    if (gwbDontEraseBackground != 1) {
        gBrush = plat::Brush{false, gwbBackColor};
        c.FillRect(gwbPrintX, gwbPrintY + 4, gwbPrintX + len * gColWidth,
                   gwbPrintY + 4 + gRowHeight, gBrush);
        gBrush = plat::Brush{};
    }

    out::SpecialCharSurface surface;
    surface.canvas = &c;
    surface.glyphTarget = 2;
    surface.setFontSize = wbSetFontSize;
    surface.restoreFontSize = wbRestoreFontSize;
    surface.restoreSableFont = wbRestoreSableFont;
    // The infinity sign sits at the cursor's y and is smaller than on the panel.
    surface.infinityDy = 0;
    surface.infinitySize = 16;

    const int y = gwbPrintY;
    out::DrawTextRuns(box, s, gwbPrintX, y, IsDrawnSpecialCode, [&surface, y](int code, int x) {
        out::DrawSpecialCharOn(surface, code, x, y);
    });
}

void wbisPrintExponent1(const std::string& s, int size) {
    if (size < 10 || size > 15) plat::EndProgram();
    if (s.empty()) return;
    wbUpdateTextPos();
    // Each character is placed from the start cell, and after it the cursor goes i + 1 columns
    // right of the start. The offsets therefore never add up.
    const double startRow = gwbCurRow, startCol = gwbCurCol;
    for (size_t i = 0; i < s.size(); ++i) {
        int code = static_cast<unsigned char>(s[i]);
        const double p = s[i] == 'p' ? 0.2 : 0;
        wbUpdateTextPos();
        const double row = gwbCurRow, col = gwbCurCol;
        const out::ExponentPlace place = out::ExponentPlaceFor(size);
        // Code 178 at size 14, for example, prints as code 50, 0.6 rows lower.
        if (size == 14 && code > 128) {
            // Lowered, as the character 128 places below it.
            wbSetFontSize(14);
            wbLocate(row + 0.6, col + 0.05);
            code -= 128;
        } else if (place.fontSize != 0) {
            wbSetFontSize(place.fontSize);
            wbLocate(row + place.dRow, col + place.dCol + p);
        }
        wbisPrints(std::string(1, char(code)));
        wbRestoreFontSize();
        wbLocate(startRow, startCol + double(i + 1));
    }
}

// --- colours and fonts

void wbSetColor(plat::Color colr) {
    gwbForeColor = colr;
    Canvas().SetForeColor(colr);
}

void wbSetBackColor(plat::Color colr) {
    gwbBackColor = colr;
    out::WiperBox().SetBackColor(colr);
}

void wbSetFontSize(int size) {
    Canvas().SetFontSize(size);
}

void wbRestoreFontSize() {
    Canvas().SetFontSize(20);
}

void wbRestoreSableFont() {
    plat::Canvas& c = Canvas();
    c.SetFontName("Courier New");
    c.SetFontBold(true);
    c.SetFontItalic(false);
    c.SetFontSize(20);
    gwbForeColor = plat::kBlack;
    c.SetForeColor(gwbForeColor);
    c.SetFontUnderline(false);
    c.SetFontStrikethrough(false);
}

void wbRestoreEraseBackground() {
    gwbDontEraseBackground = 0;
}
