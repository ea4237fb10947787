/*
 * Measures marked-up text in grid columns and prints a built-up fraction with it. VisibleColumns
 * expands the macros, splits off colour escapes and counts the remaining characters except "^",
 * the subscript marker and line breaks. PrintFraction takes both widths, blanks the three rows it
 * uses across the wider width, draws the bar, word-wraps each part centred in that width and
 * leaves the cursor after it.
 */
#include "output/exponents.h"

#include <algorithm>

#include "output/engine_state.h"
#include "output/figures.h"
#include "output/markup.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/units.h"

namespace out {

int VisibleColumns(const std::string& s) {
    int columns = 0;
    for (const ColorPiece& piece : SplitColorPieces(ExpandTrigMacros(s), gForeColor)) {
        for (const char ch : piece.text) {
            if (ch != '^' && ch != kSubscriptMarker && ch != kLineBreak) ++columns;
        }
    }
    return columns;
}

}  // namespace out

void PrintFraction(const std::string& num, const std::string& den, std::optional<double> width,
                   double barOffset, double closeIn) {
    // Colour escapes and markers take no columns, so they must not shift the
    // centring either.
    const int a = out::VisibleColumns(num);
    const int b = out::VisibleColumns(den);
    UpdateTextPos();
    const double r = gCurRow;
    const double c = gCurCol;
    double w = std::max(a, b);
    if (width && *width > w) w = *width;

    const std::string blanks(size_t(std::max<long long>(0, plat::RoundHalfEven(w))), ' ');
    for (double row : {r - 1, r, r + 1}) {
        Locate(row, c);
        isPrints(blanks);
    }
    isDrawHorizLine(float(r + 0.05 + barOffset), float(c), float(c + w - 1), 3);

    // Centring can land on half columns: num "12" over den "345" gives w 3, so the numerator
    // starts at c + 0.5.
    Locate(r - 1 + closeIn, c + (w - a) / 2);
    WordWraps(num);
    Locate(r + 1 - closeIn, c + (w - b) / 2);
    WordWraps(den);
    Locate(r, c + w);
}
