#include "output/drawn_chars.h"

#include <array>
#include <memory>

#include "output/lesson_font.h"
#include "output/lesson_surfaces.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/font.h"
#include "platform/units.h"
#include "resources/glyph_sheet.h"

namespace {

constexpr std::array<bool, 256> MakeDrawnTable() {
    std::array<bool, 256> t{};
    for (int c : {127, 141, 157, 173, 174, 176, 177, 191, 221, 226, 230, 231, 248, 249, 253, 255})
        t[c] = true;
    for (int c = 129; c <= 136; ++c) t[c] = true;
    for (int c = 161; c <= 171; ++c) t[c] = true;
    for (int c = 216; c <= 219; ++c) t[c] = true;
    return t;
}
constexpr std::array<bool, 256> kDrawn = MakeDrawnTable();

// Codes 143 to 152 are not in the drawn set: the targets take them from the
// lesson font, whose characters there are the digits 0 to 9 raised. Our
// stand-in of that font has curly quotes and dashes there instead, so the
// engine draws the raised digit wherever a target prints one of them as the
// font's character (TextOutFontCells); ctrlPrint keeps its own smaller digit.
constexpr int kFirstExponentDigit = 143;
constexpr int kLastExponentDigit = 152;

std::vector<int> gSpecialCharList;
std::unique_ptr<plat::Canvas> gGlyphSheet;

struct Pt {
    int a, b;
};

// Strokes of one recipe, relative to the cell's top-left (x, y).
class Strokes {
  public:
    Strokes(plat::Canvas& c, int x, int y) : c_(c), x_(x), y_(y) {}

    void Width(int w) { c_.SetDrawWidth(w); }
    void Line(Pt p, Pt q) { c_.Line(x_ + p.a, y_ + p.b, x_ + q.a, y_ + q.b); }
    void Path(std::initializer_list<Pt> points) {
        const Pt* p = points.begin();
        c_.Line(x_ + p->a, y_ + p->b, x_ + p[1].a, y_ + p[1].b);
        for (p += 2; p != points.end(); ++p) c_.LineTo(x_ + p->a, y_ + p->b);
    }
    void Text(Pt p, const char* text) { c_.TextOut(x_ + p.a, y_ + p.b, text); }
    // A letter with a bar over it: two pixel rows across the whole cell, so
    // that two barred letters read as one bar, inside the row band that
    // printing, wiping and sliding a row take along. Rows 5 and 6: two clear
    // rows above the top of a, c, e, o and p (row 9 in the lesson font),
    // level with the top of the ascenders of b and d (row 5: the band leaves
    // no room above them), and one row below the band's top, so that a
    // highlight, whose inverted box starts at the band's top, shows the bar
    // inverted on a ground of its own.
    void BarredLetter(const char* letter) {
        Text({0, 0}, letter);
        for (int b = 5; b <= 6; ++b) Line({0, b}, {16, b});
    }

  private:
    plat::Canvas& c_;
    int x_, y_;
};

// Prints one character of the "Symbol" font with the surface's own text
// printing, then the surface's default font (and text colour) again.
void SymbolChar(const out::SpecialCharSurface& s, int x, int y, int size, char ch) {
    plat::Canvas& c = *s.canvas;
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.SetFontName("Symbol");
    c.SetFontSize(size);
    c.SetFontBold(true);
    c.Print(std::string(1, ch));
    s.restoreSableFont();
}

plat::Canvas& GlyphTargetCanvas(int target, int boxIndex) {
    const out::LessonSurfaces& s = out::Surfaces();
    switch (target) {
        case 1:
            return out::LessonPanel().C();
        case 2:
            plat::Check(s.picWiperBox != nullptr);
            return s.picWiperBox->C();
        default:
            plat::Check(boxIndex >= 1 && boxIndex <= 5 && s.picAnswer[boxIndex] != nullptr);
            return s.picAnswer[boxIndex]->C();
    }
}

}  // namespace

bool IsDrawnSpecialCode(int code) {
    return code >= 0 && code < 256 && kDrawn[code];
}

void isDrawSpecialChar(int code, int x, int y) {
    out::SpecialCharSurface s;
    s.canvas = &out::LessonPanel().C();
    s.glyphTarget = 1;
    s.setFontSize = SetFontSize;
    s.restoreFontSize = RestoreFontSize;
    s.restoreSableFont = RestoreSableFont;
    out::DrawSpecialCharOn(s, code, x, y);
}

void DrawSpecialCharImage(int code, int x, int y, int target, int boxIndex) {
    if (target < 1 || target > 3) plat::EndProgram();
    if (code < 127 || code > 255) plat::EndProgram();
    plat::Canvas& dst = GlyphTargetCanvas(target, boxIndex);
    const int dy = target == 3 ? 1 : 4;
    plat::Canvas::BitBlt(dst, x, y + dy, res::kGlyphWidth, res::kGlyphHeight, out::GlyphSheet(),
                         res::GlyphCellX(code), res::GlyphCellY(target, code), plat::Rop::SrcCopy);
}

void BuildSpecialCharList() {
    gSpecialCharList.clear();
    for (int code = 127; code <= 255; ++code) {
        if (kDrawn[code]) gSpecialCharList.push_back(code);
    }
}

namespace out {

bool IsExponentDigitCode(int code) {
    return code >= kFirstExponentDigit && code <= kLastExponentDigit;
}

void DrawExponentDigit(plat::Canvas& c, int code, int x, int y, int cellWidth) {
    plat::Check(IsExponentDigitCode(code));
    const plat::FontSpec font = c.Font();
    plat::FontSpec small = font;
    small.size = double(plat::RoundHalfEven(font.size * 0.7));
    const std::string digit(1, char('0' + code - kFirstExponentDigit));
    // Level with the font's digits at the top, so that the digit stays
    // within the row band that erasing, wipes and slides take along.
    const int top = plat::FontInkRows(font, "0").top - plat::FontInkRows(small, "0").top;
    const int left = (cellWidth - plat::FontTextWidth(small, digit)) / 2;
    c.SetFont(small);
    c.TextOut(x + left, y + top, digit);
    c.SetFont(font);
}

void TextOutFontCells(plat::Canvas& c, int x, int y, std::string_view s, int cellWidth) {
    size_t from = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && !IsExponentDigitCode(static_cast<unsigned char>(s[i]))) continue;
        if (i > from) {
            c.TextOutCells(x + int(from) * cellWidth, y, s.substr(from, i - from), cellWidth);
        }
        if (i < s.size()) {
            DrawExponentDigit(c, static_cast<unsigned char>(s[i]), x + int(i) * cellWidth, y,
                              cellWidth);
        }
        from = i + 1;
    }
}

void DrawSpecialCharOn(const SpecialCharSurface& s, int code, int x, int y) {
    plat::Check(IsDrawnSpecialCode(code));
    Strokes k(*s.canvas, x, y);
    switch (code) {
        case 127:
            k.Width(2);
            k.Path({{2, 22}, {8, 7}, {14, 22}, {2, 22}});
            k.Width(1);
            break;
        case 129:
            k.Text({0, 0}, "0");
            k.Width(3);
            k.Line({4, 14}, {12, 14});
            k.Width(1);
            break;
        case 130:
            k.Line({5, 10}, {13, 10});
            k.Line({5, 11}, {13, 11});
            break;
        case 131:
            k.Width(3);
            k.Line({1, 5}, {13, 11});
            k.Line({1, 17}, {13, 11});
            k.Line({1, 21}, {13, 21});
            k.Width(1);
            break;
        case 132:
            k.Width(3);
            k.Line({1, 11}, {13, 5});
            k.Line({1, 11}, {13, 17});
            k.Line({1, 21}, {13, 21});
            k.Width(1);
            break;
        case 133:
            k.Width(3);
            k.Path({{1, 10}, {4, 8}, {9, 22}, {15, 0}});
            k.Width(1);
            break;
        case 134:
            for (int b : {14, 15, 16}) k.Line({2, b}, {14, b});
            for (int b : {8, 9, 10, 21, 22, 23}) k.Line({7, b}, {10, b});
            break;
        case 135:
        case 226:
        case 230:
        case 231:
            DrawSpecialCharImage(code, x, y, s.glyphTarget, 0);
            break;
        case 136:
            SymbolChar(s, x, y, 16, char(174));
            break;
        case 141:
            k.Width(3);
            k.Line({3, 11}, {12, 19});
            k.Line({3, 19}, {12, 11});
            k.Width(1);
            break;
        case 157:
            k.Line({5, 10}, {13, 10});
            k.Line({5, 11}, {13, 11});
            k.Line({8, 6}, {8, 15});
            k.Line({9, 6}, {9, 15});
            break;
        case 161:
            k.Width(2);
            s.canvas->PSet(x + 8, y + 15);
            s.canvas->Circle(x + 8, y + 15, 6);
            k.Width(1);
            break;
        case 162:
        case 163:
        case 164:
        case 165:
        case 166:
        case 167: {
            static constexpr const char* kLetters[] = {"a", "b", "c", "d", "e", "o"};
            k.BarredLetter(kLetters[code - 162]);
            break;
        }
        case 168:
            k.Text({0, -6}, "~");
            k.Width(2);
            k.Line({1, 16}, {13, 16});
            k.Line({1, 20}, {13, 20});
            k.Width(1);
            break;
        case 169:
            k.Width(3);
            k.Line({5, 4}, {5, 24});
            k.Line({10, 4}, {10, 24});
            k.Width(1);
            break;
        case 170:
            k.Width(3);
            k.Line({7, 7}, {7, 21});
            k.Line({1, 21}, {13, 21});
            k.Width(1);
            break;
        case 171:
            k.Width(2);
            k.Path({{7, 8}, {14, 8}, {9, 22}, {2, 22}, {7, 8}});
            k.Width(1);
            k.Line({6, 7}, {14, 7});
            k.Line({2, 22}, {11, 22});
            break;
        case 173:
            k.Width(2);
            s.canvas->Box(x + 4, y + 8, x + 12, y + 22);
            k.Width(1);
            break;
        case 174:
            k.Width(2);
            k.Path({{5, 11}, {11, 11}, {14, 22}, {2, 22}, {5, 11}});
            k.Width(1);
            k.Line({5, 10}, {11, 10});
            break;
        case 176:
            k.BarredLetter("p");
            break;
        case 177:
            k.Text({0, 0}, "~");
            break;
        case 191:
            k.Width(3);
            k.Line({1, 12}, {13, 12});
            k.Line({7, 5}, {7, 21});
            k.Line({1, 21}, {13, 21});
            k.Width(1);
            break;
        case 216:
            // Raised, but inside the row band that erasing fills: the twin
            // face's "o" stands higher than the original's, and 3 pixels up
            // its top would outlive EraseRows and the wipes.
            s.setFontSize(14);
            k.Text({2, -2}, "o");
            s.restoreFontSize();
            break;
        case 217:
            k.Width(3);
            k.Line({1, 21}, {12, 5});
            k.Line({1, 21}, {12, 21});
            k.Width(1);
            break;
        case 218:
            SymbolChar(s, x, y + s.infinityDy, s.infinitySize, char(165));
            break;
        case 219:
            for (int a : {7, 8, 9}) k.Line({a, 5}, {a, 26});
            break;
        case 221:
            k.Width(3);
            k.Line({11, 5}, {3, 22});
            k.Line({1, 11}, {13, 11});
            k.Line({1, 16}, {13, 16});
            k.Width(1);
            break;
        case 248:
            k.Text({0, 2}, "\xB7");
            break;
        case 249:
            SymbolChar(s, x, y - 1, 18, char(112));
            break;
        case 253:
            s.canvas->BoxFill(x + 4, y + 12, x + 11, y + 19);
            break;
        case 255:
            k.Text({0, 0}, " ");
            break;
    }
}

const std::vector<int>& SpecialCharList() {
    return gSpecialCharList;
}

const plat::Canvas& GlyphSheet() {
    if (!gGlyphSheet) {
        gGlyphSheet = std::make_unique<plat::Canvas>();
        gGlyphSheet->LoadPicture(res::MakeGlyphSheet(), true);
    }
    return *gGlyphSheet;
}

void SetGlyphSheet(const QImage& sheet) {
    gGlyphSheet = std::make_unique<plat::Canvas>();
    gGlyphSheet->LoadPicture(sheet, true);
}

void ResetSpecialChars() {
    gGlyphSheet.reset();
    gSpecialCharList.clear();
}

}  // namespace out
