/*
 * Prints shadowed headings, either into a hidden comment box sized around the text or straight
 * onto the panel, wiper box or a comment box at grid coordinates. The box path derives the box
 * size in grid units from the text's pixel size and padding, prepares it through
 * picCommentBoxPrepare1 and prints the copies; picCommentBoxWithNiceHeadingShow then shows it. The
 * direct path can shrink text between "^" marks and ends by restoring the target's font.
 */
#include "output/headings.h"

#include "output/comment_boxes.h"
#include "output/engine_state.h"
#include "output/markup.h"
#include "output/textgrid.h"
#include "output/wiper_box.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

namespace {

using Col = PrintInfoColumn;

// Rounds half to even, so 2.5 gives 2 and 3.5 gives 4.
int R(double v) {
    return int(plat::RoundHalfEven(v));
}

std::string HeadingFont(const std::string& fontName) {
    return fontName.empty() ? "Times New Roman" : fontName;
}

void SetFont(plat::Canvas& c, const std::string& fontName, int bold, int italic, int size) {
    c.SetFontName(HeadingFont(fontName));
    c.SetFontBold(bold != 0);
    c.SetFontItalic(italic != 0);
    c.SetFontSize(size);
}

void PrintAt(plat::Canvas& c, double x, double y, const std::string& s) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(s);
}

// Font and colour from the target's print-state row. A row that was never
// prepared has no size: the size is then left as it is.
void RestoreFromRow(plat::Canvas& c, int indx) {
    const auto& p = gpicCommentBoxPrintInfo;
    c.SetFontName("Courier New");
    c.SetFontBold(true);
    c.SetFontItalic(false);
    if (p(indx, Col::FontSize) > 0) c.SetFontSize(p(indx, Col::FontSize));
    c.SetForeColor(plat::Color(p(indx, Col::ForeColor)));
}

}  // namespace

void picCommentBoxWithNiceHeadingPrepare(int indx, plat::Color backColr, const std::string& text,
                                         float rp, float cp, const std::string& fontName, int bold,
                                         int italic, int size, plat::Color frontColr,
                                         plat::Color shadowColr, int shadowThickness, int hPad,
                                         int vPad, double vOffset) {
    // cp may be -1 to centre, or 0 to 40; anything else, or more than 3 shadow copies, ends the
    // program before the box is touched.
    if (!(cp == -1 || (cp >= 0 && cp <= 40))) plat::EndProgram();
    if (shadowThickness < 0 || shadowThickness > 3) plat::EndProgram();
    plat::PictureBox& box = out::CommentBox(indx);
    std::string font = HeadingFont(fontName);
    plat::Canvas& c = box.C();
    SetFont(c, font, bold, italic, size);

    // Whole pixels, then columns and rows of the grid: exactly those pixels.
    const double wd = double(R(2.0 * hPad + c.TextWidth(text))) / gColWidth;
    const double ht = double(R(2.0 * vPad + c.TextHeight(text))) / gRowHeight;
    const double col = cp == -1 ? (41 - wd) / 2 : double(cp);
    picCommentBoxPrepare1(indx, rp, float(col), float(wd), float(ht), backColr, plat::kBlack, font,
                          bold, italic, size);

    // The text starts 5 pixels above the top padding, moved further by vOffset.
    const int y = R(vOffset + (vPad - 5));
    // Copy i is drawn i pixels left and down of (hPad, y), and only the last, i ==
    // shadowThickness, uses frontColr: thickness 2 gives shadows at offsets 0 and 1 and the front
    // at 2.
    for (int i = 0; i <= shadowThickness; ++i) {
        c.SetForeColor(i < shadowThickness ? shadowColr : frontColr);
        PrintAt(c, hPad - i, y + i, text);
    }
    box.Refresh();
}

void picCommentBoxWithNiceHeadingShow(int indx) {
    plat::SetVisible(&out::CommentBox(indx), true);
}

void PrintNiceHeading(int indx, std::string& text, float rp, float cp, const std::string& fontName,
                      int bold, int italic, int size, plat::Color frontColr, plat::Color shadowColr,
                      int shadowDepth, int restoreFromPrintInfo) {
    for (char& ch : text)
        if (ch == '~') ch = '"';
    const int fullSize = size;
    // For size 24, raised characters use 16 points and a raised full stop 19.
    const int exponentSize = R(size * 0.66);
    const int pointSize = R(size * 0.8);

    if (!(cp == -1 || (cp >= 1 && cp <= 40))) plat::EndProgram();
    if (shadowDepth < 0 || shadowDepth > 3) plat::EndProgram();
    // The row of the restore must exist before anything is drawn.
    if (restoreFromPrintInfo == 1) plat::Check(indx >= -1 && indx <= 5);
    plat::PictureBox& target = out::BoxTarget(indx);
    plat::Canvas& c = target.C();
    SetFont(c, fontName, bold, italic, fullSize);

    int x = 0, y = 0;
    // Panel rows count from 2 and wiper rows from 1, each after its margins; comment boxes use
    // fixed 4 and 2 pixel offsets.
    if (indx == 0) {
        x = R((double(cp) - 1) * gColWidth + gLeftMargin);
        y = R((double(rp) - 2) * gRowHeight + gTopMargin);
    } else if (indx < 0) {
        x = R((double(cp) - 1) * gColWidth + gwbLeftMargin);
        y = R((double(rp) - 1) * gRowHeight + gwbTopMargin);
    } else {
        x = R((double(cp) - 1) * gColWidth + 4);
        y = R((double(rp) - 1) * gRowHeight + 2);
    }

    const bool exponents = text.find('^') != std::string::npos;
    if (cp == -1) {
        if (exponents) {
            // One column right of the plain centred position.
            x = R((c.ScaleWidth() - c.TextWidth(RemoveChars(text, "^"))) / 2) + gColWidth;
        } else {
            x = R((c.ScaleWidth() - c.TextWidth(text)) / 2);
        }
    }

    for (int i = 0; i <= shadowDepth; ++i) {
        c.SetForeColor(i < shadowDepth ? shadowColr : frontColr);
        if (!exponents) {
            PrintAt(c, x - i, y + i, text);
            continue;
        }
        bool raised = false;
        double cx = x - i;
        for (char ch : text) {
            // Each "^" toggles between full and raised size and is never printed; characters
            // advance by their own rounded width and share the copy's y, so only the size differs.
            if (ch == '^') {
                raised = !raised;
                continue;
            }
            const std::string one(1, ch);
            c.SetFontSize(!raised ? fullSize : ch == '.' ? pointSize : exponentSize);
            PrintAt(c, cx, y + i, one);
            cx += R(c.TextWidth(one));
        }
    }
    target.Refresh();

    // Comment boxes always restore from their row; the panel and the wiper box do so only when
    // asked, otherwise through their default font routine.
    if (restoreFromPrintInfo == 1 || indx > 0) {
        RestoreFromRow(c, indx);
    } else if (indx == 0) {
        RestoreSableFont();
    } else {
        wbRestoreSableFont();
    }
}

void PrintNiceHeading(int indx, std::string&& text, float rp, float cp, const std::string& fontName,
                      int bold, int italic, int size, plat::Color frontColr, plat::Color shadowColr,
                      int shadowDepth, int restoreFromPrintInfo) {
    // The temporary's "~" replacement is lost with it; the drawing is the same.
    PrintNiceHeading(indx, text, rp, cp, fontName, bold, italic, size, frontColr, shadowColr,
                     shadowDepth, restoreFromPrintInfo);
}
