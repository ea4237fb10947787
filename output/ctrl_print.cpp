/*
 * Prints on a picture box's canvas in the control's own units. CtrlPrint draws a label one
 * character at a time: a few codes are drawn as line strokes inside a cell sized by the letter
 * "A", and the others are printed. The three wraps collapse blanks and then run WrapPass or
 * LinesPass from a start point. In centred mode, Centred runs the pass twice: first a measuring
 * pass that only moves the current point, then the visible pass from a computed top. The
 * non-centred word wraps store the canvas's end point in gPrintX and gPrintY.
 */
#include "output/ctrl_print.h"

#include <cmath>
#include <vector>

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/markup.h"
#include "output/wiper_box.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

namespace {

using plat::Canvas;

// Rounds half to even, so 2.5 gives 2 and 3.5 gives 4.
int R(double v) {
    return int(plat::RoundHalfEven(v));
}

void PrintAt(Canvas& c, double x, double y, const std::string& s) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(s);
}

// Strokes of the drawn characters, as (a, b) points of the character cell:
// a widths of "A" right of x, b heights of "A" below y (in an upward scale).
struct Pt {
    double a, b;
};

// Maps cell points to canvas coordinates as x_ + a*w_ and y_ - b*h_. For example, a cell at (10,
// 50) with w 8 and h 12 places {0.5, 0.25} at (14, 47).
class Cell {
  public:
    Cell(Canvas& c, double x, double y, double w, double h) : c_(c), x_(x), y_(y), w_(w), h_(h) {}
    double X(const Pt& p) const { return x_ + p.a * w_; }
    double Y(const Pt& p) const { return y_ - p.b * h_; }
    // Joins each pair of neighbouring points with a line, so a single point draws nothing; prev
    // points into the initializer list, which lives for the whole call.
    void Path(std::initializer_list<Pt> pts) {
        const Pt* prev = nullptr;
        for (const Pt& p : pts) {
            if (prev) c_.Line(X(*prev), Y(*prev), X(p), Y(p));
            prev = &p;
        }
    }

  private:
    Canvas& c_;
    double x_, y_, w_, h_;
};

// Splits at every single blank, so two blanks in a row or a trailing blank give an empty word, and
// an empty s gives one empty word.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t blank = s.find(' ', start);
        if (blank == std::string::npos) {
            words.push_back(s.substr(start));
            return words;
        }
        words.push_back(s.substr(start, blank - start));
        start = blank + 1;
    }
}

// How a pass prints: visibly, or only moving the current point (the
// measuring pass of the centred mode, which must not mark the drawing).
enum class Pass { Print, Measure };

void Put(Canvas& c, const std::string& s, Pass pass) {
    if (pass == Pass::Print) {
        c.Print(s);
    } else {
        // Only CurrentX moves; line changes come from NewLine alone, so the measuring pass tracks
        // the same lines as the visible one.
        c.SetCurrentX(c.CurrentX() + c.TextWidth(s));
    }
}

struct Layout {
    double rightMargin, wrapX, lineHeight;
};

void NewLine(Canvas& c, const Layout& l) {
    c.SetCurrentX(l.wrapX);
    c.SetCurrentY(c.CurrentY() + l.lineHeight);
}

// The word-wrap pass from the current point.
void WrapPass(Canvas& c, const std::string& s, const Layout& l, bool lineBreaks, Pass pass) {
    // The width test leaves out the trailing blank that Put adds. A word wider than a line still
    // triggers NewLine, even when the cursor is already at a line's start.
    const double limit = c.ScaleWidth() - l.rightMargin;
    for (const std::string& word : Words(s)) {
        // "\r" counts only when it stands alone between blanks; attached to text, it stays part of
        // that word.
        if (lineBreaks && word == "\r") {
            NewLine(c, l);
            continue;
        }
        if (c.CurrentX() + c.TextWidth(word) > limit) NewLine(c, l);
        Put(c, word + " ", pass);
    }
}

void LinesPass(Canvas& c, const std::string& s, const Layout& l, Pass pass) {
    bool first = true;
    for (const std::string& line : out::SplitLines(s)) {
        // The line break comes before every line but the first, so no line feed follows the last
        // line.
        if (!first) NewLine(c, l);
        Put(c, line + " ", pass);
        first = false;
    }
}

// Centred mode: a measuring pass from (x, y) gives the text's height; the
// visible pass starts so that the text is centred in the height below topY.
template <class Run>
void Centred(Canvas& c, double x, double y, double lineHeight, double topY, Run run) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    run(Pass::Measure);
    // The height is how far the measuring pass moved down, plus one line. For example, three lines
    // of 20 from y 100 end at 140, which gives a height of 60 and a start at topY + (ScaleHeight -
    // 60) / 2.
    const double height = (c.CurrentY() - y) + lineHeight;
    c.SetCurrentX(x);
    c.SetCurrentY(topY + (c.ScaleHeight() - height) / 2);
    run(Pass::Print);
}

// Writes to the lesson window's cursor whichever control was printed on.
void HandBackCursor(const Canvas& c) {
    gPrintX = R(c.CurrentX());
    gPrintY = R(c.CurrentY());
}

}  // namespace

namespace out {

void CtrlPrint(plat::PictureBox& ctrl, const std::string& s, double& x, double y,
               std::optional<plat::Color> colr, std::optional<double> size) {
    Canvas& c = ctrl.C();
    const plat::Color savedColor = c.ForeColor();
    // The size is saved rounded to a whole number and is restored only when a size was given.
    const int savedSize = R(c.Font().size);
    if (colr) c.SetForeColor(*colr);
    if (size) c.SetFontSize(*size);
    const int savedWidth = c.DrawWidth();
    const plat::FillStyle savedFill = c.GetFillStyle();
    // Measured after the temporary font is set, so the stroked cells scale with it; abs keeps h
    // positive when the scale's vertical axis points up.
    const double w = c.TextWidth("A");
    const double h = std::abs(c.TextHeight("A"));

    for (char ch : s) {
        const int code = static_cast<unsigned char>(ch);
        Cell cell(c, x, y, w, h);
        bool drawn = true;
        switch (code) {
            case 127:  // Delta
                c.SetDrawWidth(2);
                cell.Path({{0.55, 0.2}, {0.05, 0.75}, {0.95, 0.75}, {0.55, 0.2}});
                // Delta and pi take 1.1 cell widths, raised digits 0.9, and the other stroked
                // characters 1.
                x += 1.1 * w;
                break;
            case 129:  // Theta
                // PrintAt moves the canvas's current point, but x is tracked on its own and
                // advanced here.
                PrintAt(c, x, y, "O");
                c.SetDrawWidth(2);
                cell.Path({{0.15, 0.5}, {0.8, 0.5}});
                x += w;
                break;
            case 133:  // square root
                c.SetDrawWidth(2);
                cell.Path({{0.1, 0.4}, {0.3, 0.3}, {0.5, 0.8}, {0.95, 0.1}});
                x += w;
                break;
            case 216:  // degree sign
                c.SetDrawWidth(1);
                // With a transparent fill, the circle is only an outline; the saved fill style is
                // put back at once.
                c.SetFillStyle(plat::FillStyle::Transparent);
                c.Circle(cell.X({0.4, 0.3}), cell.Y({0.4, 0.3}), 0.2 * w);
                c.SetFillStyle(savedFill);
                x += w;
                break;
            case 217:  // angle
                c.SetDrawWidth(2);
                cell.Path({{0.75, 0.2}, {0, 0.75}, {0.75, 0.75}});
                x += w;
                break;
            case 249:  // pi
                c.SetDrawWidth(2);
                cell.Path({{0.35, 0.3}, {0.35, 0.75}});
                cell.Path({{0.7, 0.3}, {0.7, 0.75}});
                cell.Path({{0.1, 0.3}, {0.95, 0.3}});
                x += 1.1 * w;
                break;
            default:
                // Codes 143 to 152 stand for the digits 0 to 9; for example, 145 prints "2".
                if (code >= 143 && code <= 152) {
                    // A raised digit: the same top, a font 3 points smaller.
                    const int whole = R(c.Font().size);
                    // The smaller size is taken from the rounded current size, so 12 becomes 9 and
                    // then goes back to 12.
                    c.SetFontSize(whole - 3);
                    PrintAt(c, x + 0.05 * w, y, std::string(1, char('0' + code - 143)));
                    c.SetFontSize(whole);
                    x += 0.9 * w;
                } else {
                    PrintAt(c, x, y, std::string(1, ch));
                    x += c.TextWidth(std::string(1, ch));
                    drawn = false;
                }
        }
        // Every stroked character sets its own width, and this resets it to 1 before the next one.
        if (drawn) c.SetDrawWidth(1);
    }

    c.SetDrawWidth(savedWidth);
    c.SetFillStyle(savedFill);
    if (colr) c.SetForeColor(savedColor);
    if (size) c.SetFontSize(savedSize);
    ctrl.Refresh();
}

void CtrlWordWrap(plat::PictureBox& ctrl, std::string& s, double& x, double& y, double rightMargin,
                  double wrapX, double lineHeight, int centreVert, double topY) {
    Canvas& c = ctrl.C();
    // s is replaced by its collapsed form, which the caller gets back through WriteBack.
    s = CollapseSpaces(s);
    const Layout l{rightMargin, wrapX, lineHeight};
    if (centreVert == -1) {
        // Character 13 is an ordinary word here.
        Centred(c, x, y, lineHeight, topY, [&](Pass p) { WrapPass(c, s, l, false, p); });
    } else {
        // Both must be exactly -1; any other values are used as given.
        if (x == -1 && y == -1) {
            x = gPrintX;
            y = gPrintY;
        }
        c.SetCurrentX(x);
        c.SetCurrentY(y);
        WrapPass(c, s, l, true, Pass::Print);
        HandBackCursor(c);
    }
    ctrl.Refresh();
}

void CtrlPrintLines(plat::PictureBox& ctrl, std::string& s, double& x, double& y,
                    double /*rightMargin*/, double wrapX, double lineHeight, int centreVert,
                    double topY) {
    Canvas& c = ctrl.C();
    s = CollapseSpaces(s);
    // The right margin is set to 0 because LinesPass never wraps.
    const Layout l{0, wrapX, lineHeight};
    if (centreVert == -1) {
        Centred(c, x, y, lineHeight, topY, [&](Pass p) { LinesPass(c, s, l, p); });
    } else {
        c.SetCurrentX(x);
        c.SetCurrentY(y);
        // Unlike the word wraps, this leaves the lesson window's cursor untouched.
        LinesPass(c, s, l, Pass::Print);
    }
    ctrl.Refresh();
}

void CtrlWordWrapFont(plat::PictureBox& ctrl, std::string& s, double& x, double& y,
                      double rightMargin, double wrapX, double lineHeight, int centreVert,
                      double topY, plat::Color colr, const std::string& fontName, int bold,
                      int size) {
    Canvas& c = ctrl.C();
    const plat::Color savedColor = c.ForeColor();
    const std::string savedName = c.Font().name;
    const int savedSize = R(c.Font().size);
    const bool savedBold = c.Font().bold;
    c.SetForeColor(colr);
    c.SetFontName(fontName);
    c.SetFontSize(size);
    c.SetFontBold(bold != 0);

    std::string spaced;
    // Each "\r" becomes the separate word " \r ", and CollapseSpaces then merges the blanks around
    // it with its neighbours.
    for (char ch : s) {
        if (ch == '\r') {
            spaced += " \r ";
        } else {
            spaced += ch;
        }
    }
    s = CollapseSpaces(spaced);
    const Layout l{rightMargin, wrapX, lineHeight};
    if (centreVert == -1) {
        Centred(c, x, y, lineHeight, topY, [&](Pass p) { WrapPass(c, s, l, false, p); });
    } else {
        if (x == -1 && y == -1) {
            const LessonSurfaces& surfaces = Surfaces();
            // Controls are matched by address against the loaded surfaces.
            if (&ctrl == surfaces.pnlLesson) {
                x = gPrintX;
                y = gPrintY;
            } else if (&ctrl == surfaces.picWiperBox) {
                x = gwbPrintX;
                y = gwbPrintY;
            } else {
                plat::EndProgram();
            }
        } else if (x < 0 && y < 0) {
            // Continues |y| whole lines below the canvas's current point. For example, y -2 with
            // lineHeight 15 starts 30 lower, at wrapX.
            x = wrapX;
            y = c.CurrentY() + std::floor(std::abs(y) * lineHeight);
        }
        c.SetCurrentX(x);
        c.SetCurrentY(y);
        WrapPass(c, s, l, true, Pass::Print);
        HandBackCursor(c);
    }

    // All four font and colour settings are restored in both modes, whatever the caller's canvas
    // held before.
    c.SetForeColor(savedColor);
    c.SetFontName(savedName);
    c.SetFontSize(savedSize);
    c.SetFontBold(savedBold);
    ctrl.Refresh();
}

}  // namespace out
