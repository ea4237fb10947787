/*
 * Prints marked-up text into the wiper box or a comment-box target, breaking lines at blanks so
 * that no line passes the target's last column. An outer pass splits the text at colour escapes,
 * sets each piece's colour and sends the piece back through the target's WrapStaying routine. That
 * call re-enters Wrap while gWordWrapLevel is 1 and so runs the inner pass, which splits at
 * carriage returns and exponent marks and, once neither is left, runs the wrap loop. The glue
 * flags, the exponent flag and gWordWrapLevel are globals shared by these nested calls, and
 * OuterPassScope puts them back to 0 when the outer pass ends.
 */
#include "output/boxed_word_wrap.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "output/comment_boxes.h"
#include "output/lesson_surfaces.h"
#include "output/markup.h"
#include "output/scoped_value.h"
#include "output/wiper_box.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"

// -1 while the text being wrapped runs on into the next piece or segment, else 0; a glued text
// that would end exactly on the last column is then broken one column earlier.
int gWordWrapGlued = 0;
// The glue flag of the whole colour piece, set by the outer pass; the last exponent segment of a
// piece takes it, since the segment that follows it is in the next piece.
int gWordWrapPieceGlued = 0;

namespace {

using Col = PrintInfoColumn;

// What differs between the wiper box and the comment-box family.
using Family = out::BoxedWrapTarget;

// Reaches the wiper box through its global pixel cursor gwbPrintX/gwbPrintY; columns are counted
// in gColWidth cells from gwbLeftMargin.
class WiperFamily final : public Family {
  public:
    std::string Prestep(const std::string& s) const override { return ExpandTrigMacros(s); }
    double LastColumn() const override { return gwbColumns; }
    bool ShortensGluedLines() const override { return false; }
    plat::Color DefaultColor() const override { return gwbForeColor; }
    plat::Canvas& Target() const override { return out::WiperBox().C(); }
    // wbUpdateTextPos runs before gwbCurCol is read, on every call.
    double CursorColumn() const override {
        wbUpdateTextPos();
        return gwbCurCol;
    }
    // With indent off this is column 1; with gIndentOn 1 and gIndentCol 5 it is (4 * gColWidth) /
    // gColWidth + 1 = 5, up to the rounding in LineStartX.
    double LineStartColumn() const override {
        return double(LineStartX() - gwbLeftMargin) / gColWidth + 1;
    }
    // A line advances by the row height plus gwbExtraLineSpacing, and the new line starts at the
    // indent column when indenting is on.
    void LineFeed() const override {
        gwbPrintX = LineStartX();
        gwbPrintY = gwbPrintY + gRowHeight + gwbExtraLineSpacing;
    }
    void PrintRun(const std::string& part) const override { wbisTextOut(part); }
    void PrintExponent(const std::string& part) const override { wbisPrintExponent1(part, 14); }
    void Advance(int n) const override { gwbPrintX += n * gColWidth; }
    void WrapStaying(const std::string& s) const override { wbWordWraps(s); }

  private:
    // Pixel x of a line start, rounded half to even; the indent term vanishes when gIndentOn is 0.
    static int LineStartX() {
        return int(
            plat::RoundHalfEven(gwbLeftMargin + gColWidth * (double(gIndentCol) - 1) * gIndentOn));
    }
};

// Reaches target indx through its row of gpicCommentBoxPrintInfo, whose X and Y hold the cursor in
// pixels.
class CommentFamily final : public Family {
  public:
    explicit CommentFamily(int indx) : indx_(indx) {}
    // Each '~' becomes a double quote; no other mark-up is expanded for this family.
    std::string Prestep(const std::string& s) const override {
        std::string t = s;
        for (char& ch : t)
            if (ch == '~') ch = '"';
        return t;
    }
    double LastColumn() const override { return Info(Col::CharsPerLine); }
    bool ShortensGluedLines() const override { return true; }
    plat::Color DefaultColor() const override { return plat::Color(Info(Col::ForeColor)); }
    plat::Canvas& Target() const override { return out::BoxTarget(indx_).C(); }
    double CursorColumn() const override { return out::PrintInfoColumnOf(indx_); }
    // Unlike the wiper box, the start x is not rounded, so an indent column comes back exactly.
    double LineStartColumn() const override {
        return (LineStartX() - Info(Col::LeftMargin)) / Info(Col::CharWidth) + 1;
    }
    // Only X and Y of the row change; nothing is drawn until the next PrintRun.
    void LineFeed() const override {
        gpicCommentBoxPrintInfo(indx_, Col::X) = LineStartX();
        gpicCommentBoxPrintInfo(indx_, Col::Y) += Info(Col::LineHeight);
    }
    void PrintRun(const std::string& part) const override { picCommentBoxisTextOut(indx_, part); }
    void PrintExponent(const std::string& part) const override {
        picCommentBoxisPrintExponent1(indx_, part, int(Info(Col::ExponentSize)));
    }
    void Advance(int n) const override {
        gpicCommentBoxPrintInfo(indx_, Col::X) += n * Info(Col::CharWidth);
    }
    void WrapStaying(const std::string& s) const override { picCommentBoxWordWraps(indx_, s); }
    // Fails when the row was never prepared, before any colour or column is read from it.
    void CheckReady() const override { out::CheckPrepared(indx_); }

  private:
    int indx_;
    double Info(Col c) const { return gpicCommentBoxPrintInfo(indx_, c); }
    double LineStartX() const {
        return Info(Col::LeftMargin) + Info(Col::CharWidth) * (double(gIndentCol) - 1) * gIndentOn;
    }
};

// Example: before "x y" this gives -1 (glued), before " y" it gives 0.
int GlueBefore(const std::string& next) {
    // An empty next piece does not start with a blank either.
    return next.empty() || next[0] != ' ' ? -1 : 0;
}

// The colour pieces of an outer pass. A lone backslash at the very end
// starts an empty last piece in blue; an escape in the last two characters is
// dropped.
std::vector<out::ColorPiece> ColorPieces(const std::string& s, plat::Color d) {
    // Each escape letter must name a colour; an unknown letter fails plat::Check.
    auto colorOf = [d](char letter) {
        const std::optional<plat::Color> c = out::ColorCodeColor(letter, d);
        plat::Check(c.has_value());
        return *c;
    };
    if (s.find('\\') == std::string::npos) return {{s, d}};
    std::vector<out::ColorPiece> pieces;
    size_t i = 0;
    // An escape at the very start colours the first piece instead of opening it in the default
    // colour.
    if (s.size() >= 2 && s[0] == '\\') {
        pieces.push_back({"", colorOf(s[1])});
        i = 2;
    } else {
        pieces.push_back({"", d});
    }
    // Example with a colour letter x: "ab\xcd" gives {"ab", d} and {"cd", colour of x}; "ab\"
    // gives {"ab", d} and an empty blue piece.
    const size_t n = s.size();
    while (i < n) {
        if (s[i] != '\\') {
            pieces.back().text += s[i++];
        } else if (i == n - 2) {
            break;
        } else if (i == n - 1) {
            pieces.push_back({"", plat::kBlue});
            break;
        } else {
            pieces.push_back({"", colorOf(s[i + 1])});
            i += 2;
        }
    }
    return pieces;
}

// One stretch of an inner pass's text, printed raised when exponent is set.
struct Segment {
    std::string text;
    bool exponent = false;
};

// Every exponent character a segment of its own; plain characters between
// them run together. The "^" marks belong to no segment.
std::vector<Segment> Segments(const std::string& t) {
    std::vector<Segment> segs;
    // Each '^' toggles the exponent state, so an unmatched '^' raises everything after it.
    // Example: "ab^23^c" gives "ab", raised "2", raised "3", then "c".
    bool exponent = false, newSegment = true;
    for (char ch : t) {
        if (ch == '^') {
            exponent = !exponent;
        } else if (exponent) {
            segs.push_back({std::string(1, ch), true});
            newSegment = true;
        } else if (newSegment) {
            segs.push_back({std::string(1, ch), false});
            newSegment = false;
        } else {
            segs.back().text += ch;
        }
    }
    return segs;
}

// Empty or all-blank text gives an empty string, which ends WrapLoop.
std::string WithoutLeadingBlanks(const std::string& t) {
    const size_t first = t.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : t.substr(first);
}

// The wrap loop of one piece of text without line breaks or exponent marks.
void WrapLoop(const Family& f, std::string t, double last) {
    for (;;) {
        const double c = f.CursorColumn();
        const double len = double(t.size());
        std::string part, rest;
        bool blankUsed = false;
        double lastUsable = last;
        bool search = true;
        // Exact fit but glued: the text may not end on the last column, so a break is sought one
        // column earlier.
        if (c + len - 1 == last && gWordWrapGlued == -1) {
            lastUsable = last - 1;
        } else if (c + len - 1 <= last) {
            part = t;
            search = false;
        }
        if (search) {
            bool found = false;
            // The character just past the last usable column may be the break.
            const long long from =
                std::min<long long>(plat::RoundHalfEven(lastUsable - c + 2), (long long)t.size());
            // Example: cursor column 1, lastUsable 10 gives from = 11, so t[10], the character
            // that would land in column 11, is tested first; a blank there leaves a 10-character
            // part.
            for (long long i = from; i >= 1; --i) {
                if (t[size_t(i - 1)] == ' ') {
                    // The blank itself is consumed; further blanks are stripped so the next line
                    // does not start with them.
                    part = t.substr(0, size_t(i - 1));
                    rest = WithoutLeadingBlanks(t.substr(size_t(i)));
                    blankUsed = found = true;
                    break;
                }
            }
            if (!found) {
                // Mid-line with no usable blank: feed a line and measure t again from the line
                // start.
                if (std::abs(c - f.LineStartColumn()) > 1e-9) {
                    f.LineFeed();
                    continue;
                }
                // At the start of a line a word that finds no blank would be
                // moved down for ever. A glued word that fits the line
                // exactly stays whole; a longer one is broken at the last
                // usable column.
                if (c + len - 1 <= last) {
                    part = t;
                } else {
                    // k characters reach exactly the last usable column: cursor column 3 with
                    // lastUsable 10 gives k = 8.
                    long long k = plat::RoundHalfEven(lastUsable - c + 1);
                    // The cursor is already past lastUsable; one character is still printed so the
                    // loop moves on, provided the last column itself is free.
                    if (k < 1) {
                        plat::Check(last - c + 1 >= 1);  // no column at all
                        k = 1;
                    }
                    part = t.substr(0, size_t(k));
                    rest = t.substr(size_t(k));
                }
            }
        }
        // After an exponent part only the consumed blank is added here; a plain run is advanced by
        // its own length plus that blank.
        if (gWordWrapSegmentIsExponent == 1) {
            f.PrintExponent(part);
            if (blankUsed) f.Advance(1);
        } else {
            f.PrintRun(part);
            f.Advance(int(part.size()) + (blankUsed ? 1 : 0));
        }
        // The rest goes round again, measured from the cursor just advanced.
        if (rest.empty()) return;
        t = rest;
    }
}

// Runs inside an outer pass. Text before each carriage return is wrapped through WrapStaying,
// which re-enters here without the return, and a line feed follows; the text after the last return
// is split into exponent segments or handed to WrapLoop.
void InnerPass(const Family& f, std::string t, double last) {
    for (size_t cr = t.find('\r'); cr != std::string::npos; cr = t.find('\r')) {
        const std::string before = t.substr(0, cr);
        if (!before.empty()) f.WrapStaying(before);
        f.LineFeed();
        t = t.substr(cr + 1);
        // A trailing return feeds the line and prints nothing more.
        if (t.empty()) return;
    }
    if (t.find('^') != std::string::npos) {
        const std::vector<Segment> segs = Segments(t);
        // Each segment goes back through WrapStaying with gWordWrapSegmentIsExponent telling
        // WrapLoop how to print it; having no '^' left, the nested call reaches WrapLoop.
        for (size_t k = 0; k < segs.size(); ++k) {
            gWordWrapSegment = segs[k].text;
            gWordWrapSegmentIsExponent = segs[k].exponent ? 1 : 0;
            gWordWrapGlued =
                k + 1 < segs.size() ? GlueBefore(segs[k + 1].text) : gWordWrapPieceGlued;
            f.WrapStaying(segs[k].text);
        }
        // Cleared so that a later plain piece is not printed raised.
        gWordWrapSegmentIsExponent = 0;
        return;
    }
    WrapLoop(f, t, last);
}

// The outer pass's state goes back to rest however the pass ends.
class OuterPassScope {
  public:
    // While this scope lives, every nested Wrap call takes the inner pass.
    explicit OuterPassScope(const Family& f, plat::Color d) : f_(f), d_(d) { gWordWrapLevel = 1; }
    // Runs on normal return and on unwinding alike; the colour is reset only when TargetLoaded
    // says the target may be addressed.
    ~OuterPassScope() {
        gWordWrapLevel = 0;
        gWordWrapGlued = 0;
        gWordWrapSegmentIsExponent = 0;
        if (f_.TargetLoaded()) f_.Target().SetForeColor(d_);
    }
    OuterPassScope(const OuterPassScope&) = delete;
    OuterPassScope& operator=(const OuterPassScope&) = delete;

  private:
    const Family& f_;
    plat::Color d_;
};

// At level 0 this runs the outer pass; at level 1 it is a nested call from WrapStaying and runs
// only the inner pass.
void Wrap(const Family& f, const std::string& text) {
    const std::string s = f.Prestep(text);
    // gNarrow 1 replaces the target's width with gNarrowRightColumn for both passes.
    double last = gNarrow == 1 ? double(gNarrowRightColumn) : f.LastColumn();
    // Comment-box targets lose a column for every glued text, not only for the exact fit that
    // WrapLoop handles.
    if (f.ShortensGluedLines() && gWordWrapLevel == 1 && gWordWrapGlued == -1) last -= 1;
    if (gWordWrapLevel == 1) {
        InnerPass(f, s, last);
        return;
    }

    f.CheckReady();
    const plat::Color d = f.DefaultColor();
    const std::vector<out::ColorPiece> pieces = ColorPieces(s, d);
    OuterPassScope pass(f, d);
    // Read before any piece is printed, so the closing line feed depends only on the caller's
    // setting, whatever the nested WrapStaying calls do to gStayOnLine.
    const int callersStay = gStayOnLine;
    for (size_t j = 0; j < pieces.size(); ++j) {
        f.Target().SetForeColor(pieces[j].color);
        // The last piece is never glued.
        gWordWrapGlued = j + 1 < pieces.size() ? GlueBefore(pieces[j + 1].text) : 0;
        gWordWrapPieceGlued = gWordWrapGlued;
        f.WrapStaying(pieces[j].text);
    }
    if (callersStay == 0) f.LineFeed();
}

}  // namespace

void wbWordWrap(const std::string& s) {
    Wrap(WiperFamily(), s);
}

void wbWordWraps(const std::string& s) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    wbWordWrap(s);
}

// indx -1 is the wiper box's row, 0 the lesson panel and 1..5 the comment boxes, as BoxTarget maps
// them.
void picCommentBoxWordWrap(int indx, const std::string& s) {
    plat::Check(indx >= -1 && indx <= 5);
    Wrap(CommentFamily(indx), s);
}

void picCommentBoxWordWraps(int indx, const std::string& s) {
    out::ScopedValue<int> stay(gStayOnLine, 1);
    picCommentBoxWordWrap(indx, s);
}

// The first line starts at the cursor as it is; only line feeds go to indentCol.
void picCommentBoxWordWrapIndent(int indx, const std::string& s, float indentCol) {
    out::ScopedValue<int> indent(gIndentOn, 1, 0);
    gIndentCol = indentCol;
    picCommentBoxWordWrap(indx, s);
}

// MaxX and MaxY are cleared first so that they record only this text's extent.
void picCommentBoxWordWrap0(int indx, const std::string& s) {
    plat::PictureBox& box = out::CommentBox(indx);
    auto& p = gpicCommentBoxPrintInfo;
    p(indx, Col::MaxX) = 0;
    p(indx, Col::MaxY) = 0;
    picCommentBoxWordWrap(indx, s);
    // Example: MaxX 200 and MaxY 50 give a box 209 by 61 pixels, converted with the pixel size
    // rounded to whole twips.
    const double tx = double(plat::RoundHalfEven(plat::kTwipsPerPixel));
    const double ty = tx;
    plat::MoveTwips(&box, plat::LeftTwips(&box), plat::TopTwips(&box),
                    (p(indx, Col::MaxX) + 9) * tx, (p(indx, Col::MaxY) + 11) * ty);
}

namespace out {

bool BoxedWrapTarget::TargetLoaded() const {
    return LessonWindowLoaded();
}

// Lets a target outside this file run the same passes on the same shared state.
void BoxedWordWrap(const BoxedWrapTarget& target, const std::string& s) {
    Wrap(target, s);
}

// gWordWrapLevel and the exponent flag are left as they are.
void ResetBoxedWordWrap() {
    gWordWrapGlued = 0;
    gWordWrapPieceGlued = 0;
}

}  // namespace out
