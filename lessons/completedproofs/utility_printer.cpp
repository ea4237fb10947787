/*
 * Prints on the explanation window's picture box through a pixel cursor kept in gpicUtilityPrintX
 * and gpicUtilityPrintY. The cursor is moved by grid row and column, counted from 1, with the
 * lesson window's cell size. Word wrapping goes through UtilityTarget to the shared boxed wrap,
 * and the character-breaking print goes through a CharWrapTarget. Both draw with
 * picUtilityisTextOut and move the cursor by whole cells. Only picUtilityUpdateTextPos refreshes
 * the grid copies gpicUtilityCurCol and gpicUtilityCurRow, so code reads them right after calling
 * it.
 */
#include "lessons/completedproofs/utility_printer.h"

#include "output/boxed_word_wrap.h"
#include "output/engine_state.h"
#include "output/int16.h"
#include "output/lesson_surfaces.h"
#include "output/markup.h"
#include "output/scoped_value.h"
#include "output/textout.h"
#include "output/wiper_box.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"

int gpicUtilityPrintX = 0;
int gpicUtilityPrintY = 0;
float gpicUtilityCurCol = 0;
float gpicUtilityCurRow = 0;
int gpicUtilityColumns = 0;
plat::Color gpicUtilityBackColor = plat::kWhite;

namespace {

plat::PictureBox& Picture() {
    plat::PictureBox* pic = out::UtilityPicture();
    plat::Check(pic != nullptr);
    return *pic;
}

// gIndentOn multiplies the indent. With gIndentCol 5 and cells 15 pixels wide, a wrapped line
// starts 60 pixels right of the margin when gIndentOn is 1, and at the margin when it is 0.
int WrapLineStartX() {
    return out::ToInt16(gpicUtilityLeftMargin + gColWidth * (double(gIndentCol) - 1) * gIndentOn);
}

double CursorColumn() {
    picUtilityUpdateTextPos();
    return gpicUtilityCurCol;
}

void AdvanceCells(int cells) {
    gpicUtilityPrintX = out::ToInt16(double(gpicUtilityPrintX) + double(cells) * gColWidth);
}

// The print's own line feed: no indent and no extra spacing.
void PrintLineFeed() {
    // Unlike UtilityTarget::LineFeed, this ignores both the indent and
    // gpicUtilityExtraLineSpacing.
    gpicUtilityPrintX = gpicUtilityLeftMargin;
    gpicUtilityPrintY = out::ToInt16(double(gpicUtilityPrintY) + gRowHeight);
}

class UtilityTarget final : public out::BoxedWrapTarget {
  public:
    std::string Prestep(const std::string& s) const override {
        std::string t = s;
        for (char& ch : t)
            if (ch == '~') ch = '"';
        return t;
    }
    double LastColumn() const override { return gpicUtilityColumns; }
    bool ShortensGluedLines() const override { return false; }
    plat::Color DefaultColor() const override { return gpicUtilityForeColor; }
    plat::Canvas& Target() const override { return Picture().C(); }
    bool TargetLoaded() const override { return out::LoadedUtilityPicture() != nullptr; }
    double CursorColumn() const override { return ::CursorColumn(); }
    double LineStartColumn() const override {
        // Turns the pixel start back into a column: an indent of 60 pixels with 15-pixel cells
        // gives 60 / 15 + 1 = 5.
        return double(WrapLineStartX() - gpicUtilityLeftMargin) / gColWidth + 1;
    }
    void LineFeed() const override {
        gpicUtilityPrintX = WrapLineStartX();
        gpicUtilityPrintY =
            out::ToInt16(double(gpicUtilityPrintY) + gRowHeight + gpicUtilityExtraLineSpacing);
    }
    void PrintRun(const std::string& part) const override { picUtilityisTextOut(part); }
    void PrintExponent(const std::string& part) const override {
        picUtilityisPrintExponent1(part, 14);
    }
    void Advance(int n) const override { AdvanceCells(n); }
    void WrapStaying(const std::string& s) const override { picUtilityWordWraps(s); }
    // The last column comes from the window's showing.
    void CheckReady() const override { plat::Check(LastColumn() >= 1); }
};

// One line without character 13, broken between any two characters after
// the last column.
void PrintLine(const std::string& s) {
    // gpicUtilityColumns is read here once for each line printed, so a change to it takes effect
    // from the next line.
    const out::CharWrapTarget window{.cursorColumn = CursorColumn,
                                     .columns = gpicUtilityColumns,
                                     .textOut = picUtilityisTextOut,
                                     .lineFeed = PrintLineFeed,
                                     .advance = AdvanceCells};
    out::PrintByCharacters(window, s);
}

}  // namespace

void picUtilityLocate(double row, double col) {
    // Row 3, column 1 puts the cursor at the left margin, two row heights below the top margin.
    gpicUtilityPrintX = out::ToInt16(gpicUtilityLeftMargin + double(gColWidth) * (col - 1));
    gpicUtilityPrintY = out::ToInt16(gpicUtilityTopMargin + double(gRowHeight) * (row - 1));
}

void picUtilityUpdateTextPos() {
    gpicUtilityCurCol = float(double(gpicUtilityPrintX - gpicUtilityLeftMargin) / gColWidth + 1);
    gpicUtilityCurRow = float(double(gpicUtilityPrintY - gpicUtilityTopMargin) / gRowHeight + 1);
}

void picUtilitySetColor(plat::Color colr) {
    gpicUtilityForeColor = colr;
    // The global is set as well because UtilityTarget::DefaultColor hands it to the wrap.
    Picture().C().SetForeColor(colr);
}

void picUtilitySetFontSize(int size) {
    Picture().C().SetFontSize(size);
}

void picUtilityRestoreFontSize() {
    Picture().C().SetFontSize(20);
}

void picUtilityWordWrap(const std::string& s) {
    out::BoxedWordWrap(UtilityTarget(), s);
}

void picUtilityWordWraps(const std::string& s) {
    // ScopedValue puts gStayOnLine back when the call returns, so nested calls keep the caller's
    // value.
    out::ScopedValue<int> stay(gStayOnLine, 1);
    picUtilityWordWrap(s);
}

void picUtilityisPrint() {
    PrintLineFeed();
}

void picUtilityisPrint(const std::string& s) {
    // Every line is printed, however many there are.
    for (const std::string& line : out::SplitLines(s)) PrintLine(line);
}

void picUtilityisPrints(const std::string& s) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    picUtilityisPrint(s);
}

void picUtilityisPrintExponent1(const std::string& s, int size) {
    if (size < 10 || size > 15) plat::EndProgram();
    if (s.empty()) return;
    picUtilityUpdateTextPos();
    // The start position is kept so that each character is placed relative to the baseline rather
    // than to the raised character before it.
    const double startRow = gpicUtilityCurRow, startCol = gpicUtilityCurCol;
    const out::ExponentPlace place = out::ExponentPlaceFor(size);
    for (size_t i = 0; i < s.size(); ++i) {
        // A 'p' is nudged a fifth of a column to the right.
        const double p = s[i] == 'p' ? 0.2 : 0;
        picUtilityUpdateTextPos();
        // An ExponentPlace with font size 0 prints the character unraised, at the current size.
        if (place.fontSize != 0) {
            picUtilitySetFontSize(place.fontSize);
            picUtilityLocate(gpicUtilityCurRow + place.dRow, gpicUtilityCurCol + place.dCol + p);
        }
        picUtilityisPrints(std::string(1, s[i]));
        // Size 20 comes back after each character, even when no size was set.
        picUtilityRestoreFontSize();
        // Characters step exactly one column apart: the third character of a string starts at
        // startCol + 2, whatever width the glyph drew.
        picUtilityLocate(startRow, startCol + double(i + 1));
    }
}

void picUtilityisDrawHorizLine(float rp, float col1, float col2, int thickness) {
    const int y =
        out::ToInt16(gpicUtilityTopMargin + gRowHeight * (double(rp) - 1) + double(gRowHeight) / 2);
    const int x1 = out::ToInt16(gpicUtilityLeftMargin + gColWidth * (double(col1) - 1));
    // x2 is the last pixel of col2, one pixel short of the next cell.
    const int x2 =
        out::ToInt16(gpicUtilityLeftMargin + gColWidth * (double(col2) - 1) + gColWidth - 1);
    plat::PictureBox& pic = Picture();
    plat::Canvas& c = pic.C();
    c.FillRect(x1, y, x2 + 1, y + thickness, plat::Brush{false, c.ForeColor()});
    pic.Refresh();
}

namespace les {

void ResetUtilityPrinter() {
    gpicUtilityPrintX = 0;
    gpicUtilityPrintY = 0;
    gpicUtilityCurCol = 0;
    gpicUtilityCurRow = 0;
    gpicUtilityColumns = 0;
    gpicUtilityBackColor = plat::kWhite;
}

}  // namespace les
