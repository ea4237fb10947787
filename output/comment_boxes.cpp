/*
 * Keeps a print-state row for each text target of the comment-box family (-1 the wiper box, 0 the
 * lesson panel, 1..5 the comment boxes) and prints into those targets by pixel cursor.
 * picCommentBoxPrepare2 places a box, sets its fixed bold font and fills its row from a size
 * table; picCommentBoxLocate and the print routines then move X and Y in character cells. Text
 * goes out one fixed-width cell per character, with four codes drawn from stroke recipes, and each
 * print widens MaxX and MaxY so a box can be sized to what was printed. A row's columns are read
 * only after CheckPrepared passes.
 */
#include "output/comment_boxes.h"

#include <cmath>
#include <vector>

#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/markup.h"
#include "output/scoped_value.h"
#include "output/textout.h"
#include "output/word_wrap.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

// Rows -1..5 and columns 1..12, both range-checked on every access.
out::PrintInfoTable gpicCommentBoxPrintInfo;

namespace {

using Col = PrintInfoColumn;

constexpr double kTwips = plat::kTwipsPerPixel;

// The size table of picCommentBoxPrepare2 (font "Courier New" bold).
struct SizeRow {
    // Pixel sizes per point size: cell width, line height before extra spacing, and the point size
    // of raised characters.
    int fontSize, charWidth, lineHeight, exponentSize;
};
constexpr SizeRow kSizes[] = {
    {9, 7, 11, 8},   {10, 8, 12, 8},   {11, 9, 13, 8},   {12, 10, 14, 10},
    {13, 10, 15, 8}, {14, 11, 17, 10}, {15, 12, 18, 10}, {20, 16, 25, 14},
};

// Returns nullptr for a point size with no row.
const SizeRow* FindSize(int size) {
    for (const SizeRow& r : kSizes)
        if (r.fontSize == size) return &r;
    return nullptr;
}

// Stroke recipes of the four codes the comment boxes draw, per font size.
// Offsets from the cell's top-left; lines leave out their last point.
struct Stroke {
    int x1, y1, x2, y2;
};
// One code drawn at one point size with one pen width.
struct Recipe {
    int code;
    int fontSize;
    int width;
    std::vector<Stroke> strokes;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {130, 15, 1, {{4, 8, 10, 8}, {4, 9, 10, 9}}},
        {130, 12, 1, {{3, 7, 8, 7}, {3, 8, 8, 8}}},
        {130, 10, 1, {{2, 5, 7, 5}, {2, 6, 7, 6}}},
        {141, 15, 2, {{2, 8, 8, 14}, {2, 14, 8, 8}}},
        {141, 12, 2, {{2, 7, 7, 12}, {2, 12, 7, 7}}},
        {141, 10, 2, {{1, 6, 5, 10}, {1, 10, 5, 6}}},
        {248, 15, 1, {{4, 11, 7, 11}, {4, 12, 7, 12}, {4, 13, 7, 13}}},
        {248, 12, 1, {{3, 9, 6, 9}, {3, 10, 6, 10}, {3, 11, 6, 11}}},
        {248, 10, 1, {{3, 7, 5, 7}, {3, 8, 5, 8}}},
        {249,
         15,
         1,
         {{0, 7, 12, 7},
          {0, 8, 12, 8},
          {2, 8, 2, 17},
          {3, 8, 3, 17},
          {8, 8, 8, 17},
          {9, 8, 9, 17},
          {1, 16, 5, 16},
          {1, 17, 5, 17},
          {7, 16, 11, 16},
          {7, 17, 11, 17}}},
        {249,
         12,
         1,
         {{0, 6, 9, 6}, {0, 7, 9, 7}, {2, 6, 2, 14}, {3, 6, 3, 14}, {5, 6, 5, 14}, {6, 6, 6, 14}}},
        {249,
         10,
         1,
         {{0, 5, 9, 5}, {0, 6, 9, 6}, {2, 6, 2, 12}, {3, 6, 3, 12}, {5, 6, 5, 12}, {6, 6, 6, 12}}},
    };
    return recipes;
}

// Passed to SplitTextRuns so that these codes come back as runs of their own and are drawn, not
// printed.
bool IsCommentBoxDrawn(int code) {
    return code == 130 || code == 141 || code == 248 || code == 249;
}

// The first recipe matching both code and size is drawn, and the pen width goes back to 1; only
// sizes 10, 12 and 15 have recipes.
void DrawRecipe(plat::Canvas& c, int code, int fontSize, int x, int y) {
    for (const Recipe& r : Recipes()) {
        if (r.code != code || r.fontSize != fontSize) continue;
        c.SetDrawWidth(r.width);
        for (const Stroke& s : r.strokes) c.Line(x + s.x1, y + s.y1, x + s.x2, y + s.y2);
        c.SetDrawWidth(1);
        return;
    }
    // A drawn code at a size without a recipe is the calling lesson's error.
    plat::EndProgram();
}

int Px(double v) {
    return int(plat::RoundHalfEven(v));
}

}  // namespace

namespace out {

namespace {
// Maps indx -1..5 to array rows 0..6.
int RowIndex(int indx) {
    plat::Check(indx >= -1 && indx <= 5);
    return indx + 1;
}
int ColIndex(int col) {
    plat::Check(col >= 1 && col <= 12);
    return col - 1;
}
}  // namespace

double& PrintInfoTable::operator()(int indx, PrintInfoColumn col) {
    return (*this)(indx, int(col));
}
double PrintInfoTable::operator()(int indx, PrintInfoColumn col) const {
    return (*this)(indx, int(col));
}
double& PrintInfoTable::operator()(int indx, int col) {
    return rows_[size_t(RowIndex(indx))][size_t(ColIndex(col))];
}
double PrintInfoTable::operator()(int indx, int col) const {
    return rows_[size_t(RowIndex(indx))][size_t(ColIndex(col))];
}
// Zeroes every row, so each needs picCommentBoxPrepare2 again before its columns can be counted.
void PrintInfoTable::Clear() {
    for (auto& row : rows_) row.fill(0.0);
}

// indx 1..5 picks a comment box, 0 the lesson panel and -1 the wiper box; a slot without a control
// fails the check.
plat::PictureBox& BoxTarget(int indx) {
    const LessonSurfaces& s = Surfaces();
    plat::PictureBox* box = nullptr;
    if (indx > 0) {
        plat::Check(indx <= 5);
        box = s.picCommentBox[size_t(indx)];
    } else if (indx == 0) {
        box = s.pnlLesson;
    } else {
        box = s.picWiperBox;
    }
    plat::Check(box != nullptr);
    return *box;
}

plat::PictureBox& CommentBox(int indx) {
    plat::Check(indx >= 1 && indx <= 5);
    return BoxTarget(indx);
}

// A pixel offset from the lesson panel's left edge, as an absolute twip position.
double PanelLeftTwips(double pixels) {
    return plat::LeftTwips(&LessonPanel()) + pixels * kTwips;
}

double PanelTopTwips(double pixels) {
    return plat::TopTwips(&LessonPanel()) + pixels * kTwips;
}

void CheckPrepared(int indx) {
    // An unprepared row has no cell width: its columns cannot be counted.
    plat::Check(gpicCommentBoxPrintInfo(indx, Col::CharWidth) > 0);
    plat::Check(gpicCommentBoxPrintInfo(indx, Col::LineHeight) != 0);
}

// Example: LeftMargin 4, CharWidth 10 and X 34 give column 4; a fractional X gives a fractional
// column.
double PrintInfoColumnOf(int indx) {
    CheckPrepared(indx);
    const auto& p = gpicCommentBoxPrintInfo;
    return (p(indx, Col::X) - p(indx, Col::LeftMargin)) / p(indx, Col::CharWidth) + 1;
}

// Inverse of picCommentBoxLocate: the lesson panel's rows are numbered from 2, the others from 1,
// so Y 2 is row 1 in a comment box.
double PrintInfoRowOf(int indx) {
    CheckPrepared(indx);
    const auto& p = gpicCommentBoxPrintInfo;
    return (p(indx, Col::Y) - 2) / p(indx, Col::LineHeight) + (indx == 0 ? 2 : 1);
}

// Returns to LeftMargin, not to an indent column.
void PrintInfoLineFeed(int indx) {
    auto& p = gpicCommentBoxPrintInfo;
    p(indx, Col::X) = p(indx, Col::LeftMargin);
    p(indx, Col::Y) += p(indx, Col::LineHeight);
}

void ResetCommentBoxes() {
    gpicCommentBoxPrintInfo.Clear();
}

}  // namespace out

void picCommentBoxPrepare1(int indx, float rp, float cp, float wd, float ht, plat::Color backColr,
                           plat::Color foreColr, std::string& fontName, int bold, int italic,
                           int size) {
    plat::PictureBox& box = out::CommentBox(indx);
    // One column further right than picCommentBoxPrepare2 puts a box at the
    // same column: the rule of the other overlays.
    const double left = out::PanelLeftTwips((double(cp) + 1) * gColWidth);
    const double top = out::PanelTopTwips(gTopMargin + gRowHeight * (double(rp) - 2));
    // wd columns by ht rows of the lesson grid, in twips.
    plat::MoveTwips(&box, left, top, gColWidth * double(wd) * kTwips,
                    gRowHeight * double(ht) * kTwips);
    box.SetBackColor(backColr);
    plat::Canvas& c = box.C();
    c.SetForeColor(foreColr);

    // The trimmed name is written back to the caller's string; an empty or all-blank name selects
    // the default font.
    const size_t first = fontName.find_first_not_of(' ');
    const size_t last = fontName.find_last_not_of(' ');
    fontName =
        first == std::string::npos ? std::string() : fontName.substr(first, last - first + 1);
    c.SetFontName(fontName.empty() ? "MS Sans Serif" : fontName);
    c.SetFontBold(bold != 0);
    c.SetFontItalic(italic != 0);
    c.SetFontSize(size);
    // gpicCommentBoxPrintInfo is left untouched by this routine.
    c.Cls();
    box.Refresh();
}

// Lets a temporary name be passed; the trimming then changes only that temporary.
void picCommentBoxPrepare1(int indx, float rp, float cp, float wd, float ht, plat::Color backColr,
                           plat::Color foreColr, std::string&& fontName, int bold, int italic,
                           int size) {
    picCommentBoxPrepare1(indx, rp, cp, wd, ht, backColr, foreColr, fontName, bold, italic, size);
}

void picCommentBoxPrepare2(int indx, float rp, float cp, float wd, float ht, plat::Color backColr,
                           plat::Color foreColr, int fontSize, int lineSpacing) {
    // Sizes 16 to 19 pass this check but fail the size-table lookup below.
    plat::Check(fontSize >= 9 && fontSize <= 20);
    plat::Check(indx >= -1 && indx <= 5);
    plat::PictureBox& box = out::BoxTarget(indx);

    double width = wd;
    if (indx == 0) {
        // The lesson panel stays where it is, in its colour, 40 columns wide.
        width = 40;
    } else {
        // cp above 0 places the box at column cp; otherwise it is centred within 40 columns, so
        // width 20 starts 10 columns in.
        const double leftPx = cp > 0 ? gLeftMargin + gColWidth * (double(cp) - 1)
                                     : (40 - width) / 2 * gColWidth + gLeftMargin;
        const double topPx = (double(rp) - 2) * gRowHeight + gTopMargin;
        plat::MoveTwips(&box, out::PanelLeftTwips(leftPx), out::PanelTopTwips(topPx),
                        gColWidth * width * kTwips, gRowHeight * double(ht) * kTwips);
        box.SetBackColor(backColr);
    }

    plat::Canvas& c = box.C();
    c.SetForeColor(foreColr);
    c.SetFontName("Courier New");
    c.SetFontBold(true);
    c.SetFontItalic(false);
    c.SetFontSize(fontSize);
    c.Cls();
    box.Refresh();

    const SizeRow* row = FindSize(fontSize);
    plat::Check(row != nullptr);  // 16 to 19 have no row
    auto& p = gpicCommentBoxPrintInfo;
    p(indx, Col::FontSize) = fontSize;
    p(indx, Col::CharWidth) = row->charWidth;
    p(indx, Col::LineHeight) = row->lineHeight + lineSpacing;
    p(indx, Col::BoxColumns) = width - 1;
    // Example: width 21, gColWidth 8 and point size 12 (cell width 10) give floor(20 * 8 / 10) =
    // 16 characters per line.
    p(indx, Col::CharsPerLine) = std::floor((width - 1) * gColWidth / row->charWidth);
    p(indx, Col::X) = 0;
    p(indx, Col::Y) = 0;
    p(indx, Col::ForeColor) = foreColr;
    p(indx, Col::MaxX) = 0;
    p(indx, Col::MaxY) = 0;
    p(indx, Col::ExponentSize) = row->exponentSize;
    // Comment boxes print 4 pixels in from their edge; the panel and the wiper box use
    // gLeftMargin.
    p(indx, Col::LeftMargin) = indx > 0 ? 4 : gLeftMargin;
    // Cursor to the first row and column, which puts Y at 2.
    picCommentBoxLocate(indx, indx == 0 ? 2 : 1, 1);
}

void picCommentBoxShow(int indx) {
    plat::SetVisible(&out::CommentBox(indx), true);
}

void picCommentBoxHide(int indx) {
    plat::SetVisible(&out::CommentBox(indx), false);
}

void picCommentBoxSetColor(int indx, plat::Color colr) {
    plat::PictureBox& box = out::CommentBox(indx);
    gpicCommentBoxPrintInfo(indx, Col::ForeColor) = colr;
    box.C().SetForeColor(colr);
}

void picCommentBoxLocate(int indx, double row, double col) {
    auto& p = gpicCommentBoxPrintInfo;
    // Rows and columns may be fractional, which picCommentBoxisPrintExponent1 uses to raise
    // characters. Example: row 1, column 3 with cell width 10 and LeftMargin 4 gives X 24 and Y 2.
    p(indx, Col::X) = p(indx, Col::LeftMargin) + p(indx, Col::CharWidth) * (col - 1);
    p(indx, Col::Y) = 2 + p(indx, Col::LineHeight) * (row - (indx == 0 ? 2 : 1));
}

// Changes only the canvas font; the row's FontSize stays for picCommentBoxRestoreFontSize.
void picCommentBoxSetFontSize(int indx, int size) {
    out::BoxTarget(indx).C().SetFontSize(size);
}

void picCommentBoxRestoreFontSize(int indx) {
    const double size = gpicCommentBoxPrintInfo(indx, Col::FontSize);
    plat::Check(size > 0);  // a row that was never prepared has no size
    out::BoxTarget(indx).C().SetFontSize(size);
}

// Draws s from the cursor without moving X or Y; callers advance X themselves. Every character
// takes one CharWidth cell, whatever width the font draws it at.
void picCommentBoxisTextOut(int indx, const std::string& s) {
    auto& p = gpicCommentBoxPrintInfo;
    plat::PictureBox& box = out::BoxTarget(indx);
    plat::Canvas& c = box.C();
    const double x0 = p(indx, Col::X);
    const double y0 = p(indx, Col::Y);
    const double w = p(indx, Col::CharWidth);
    const int size = int(p(indx, Col::FontSize));

    double x = x0;
    const int y = Px(y0);
    for (const out::TextRun& run : out::SplitTextRuns(s, IsCommentBoxDrawn)) {
        if (run.code == 0) {
            // One character per cell, character 255 as a blank.
            for (int i = 0; i < run.length; ++i) {
                char ch = s[size_t(run.start + i)];
                // Exponent-digit codes are drawn by DrawExponentDigit instead of by the font.
                if (static_cast<unsigned char>(ch) == 255) ch = ' ';
                if (out::IsExponentDigitCode(static_cast<unsigned char>(ch))) {
                    out::DrawExponentDigit(c, static_cast<unsigned char>(ch), Px(x), y, Px(w));
                } else {
                    c.TextOut(Px(x), y, std::string(1, ch));
                }
                x += w;
            }
        } else {
            DrawRecipe(c, run.code, size, Px(x), y);
            x += w;
        }
        // Refreshed after each run.
        box.Refresh();
    }

    // One trailing blank is left out of MaxX, and MaxY takes this line's bottom. Example: x0 4, w
    // 10 and "ab " give MaxX at least 24.
    int n = int(s.size());
    if (n > 0 && s.back() == ' ') --n;
    if (x0 + n * w > p(indx, Col::MaxX)) p(indx, Col::MaxX) = x0 + n * w;
    const double bottom = y0 + p(indx, Col::LineHeight);
    if (bottom > p(indx, Col::MaxY)) p(indx, Col::MaxY) = bottom;
}

void picCommentBoxisPrint(int indx) {
    out::CheckPrepared(indx);
    out::PrintInfoLineFeed(indx);
}

void picCommentBoxisPrint(int indx, const std::string& text) {
    if (text.find('\r') != std::string::npos) {
        // Each line is printed by this same routine and ends as gStayOnLine says.
        for (const std::string& line : out::SplitLines(text)) picCommentBoxisPrint(indx, line);
        return;
    }
    auto& p = gpicCommentBoxPrintInfo;
    const double last = gNarrow == 1 ? double(gNarrowRightColumn) : p(indx, Col::CharsPerLine);
    double c = out::PrintInfoColumnOf(indx);
    std::string s = text;
    // Hard wrap at the last column, not at blanks: with last 16 and cursor column 10, 7 characters
    // go on this line and the rest start at column 1 of the next.
    while (double(s.size()) > last - c + 1) {
        const long long k = plat::RoundHalfEven(last - c + 1);
        if (k > 0) {
            picCommentBoxisTextOut(indx, s.substr(0, size_t(k)));
            s.erase(0, size_t(k));
        } else {
            // A cursor beyond the last column starts on the next line; a line
            // without a single column would never take any of the text.
            plat::Check(c > 1);
        }
        out::PrintInfoLineFeed(indx);
        c = 1;
    }
    picCommentBoxisTextOut(indx, s);
    // Staying moves X past the last part; otherwise the cursor goes to the next line's left
    // margin.
    if (gStayOnLine == 1) {
        p(indx, Col::X) += p(indx, Col::CharWidth) * double(s.size());
    } else {
        out::PrintInfoLineFeed(indx);
    }
}

void picCommentBoxisPrints(int indx, const std::string& s) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    picCommentBoxisPrint(indx, s);
}

void picCommentBoxisPrintExponent1(int indx, const std::string& s, int size) {
    struct Raise {
        int size;
        double row, col;
    };
    // Raise in cells for each exponent size: the row offset lifts the character and the column
    // offset shifts it right. Any other size fails the check, even for an empty string.
    static constexpr Raise kRaise[] = {
        {8, -0.05, 0.15}, {10, -0.1, 0.1}, {12, -0.3, 0}, {14, -0.4, 0}};
    const Raise* raise = nullptr;
    for (const Raise& r : kRaise)
        if (r.size == size) raise = &r;
    plat::Check(raise != nullptr);
    if (s.empty()) return;

    const double startRow = out::PrintInfoRowOf(indx);
    const double startCol = out::PrintInfoColumnOf(indx);
    for (size_t i = 0; i < s.size(); ++i) {
        const double r = out::PrintInfoRowOf(indx);
        const double col = out::PrintInfoColumnOf(indx);
        picCommentBoxSetFontSize(indx, size);
        // Each character is printed small at the raised spot, then the cursor returns to the start
        // row one cell further right, so every raised character takes one full cell of its line.
        picCommentBoxLocate(indx, r + raise->row, col + raise->col);
        picCommentBoxisPrints(indx, s.substr(i, 1));
        picCommentBoxRestoreFontSize(indx);
        picCommentBoxLocate(indx, startRow, startCol + double(i + 1));
    }
}

void picCommentBoxisPrintExponentExpression(int indx, const std::string& s, int size) {
    struct Recorded {
        char ch;
        bool raised;
    };
    std::vector<Recorded> chars;
    bool raised = false;
    // '^' toggles raising, as in the word wrap's segments; the marks themselves are never printed.
    for (char ch : s) {
        if (ch == '^') {
            raised = !raised;
        } else {
            chars.push_back({ch, raised});
        }
    }
    for (const Recorded& r : chars) {
        const std::string one(1, r.ch);
        if (r.raised) {
            picCommentBoxisPrintExponent1(indx, one, size);
        } else {
            picCommentBoxisPrints(indx, one);
        }
    }
}
