/*
 * Prints text into the five answer boxes of the loaded lesson window, one 16-pixel cell per
 * character, and keeps each box's cursor in gpicAnswerCurrentX/Y in step with the canvas's own.
 * picAnswerisTextOut does the printing: it splits the text into runs that the font draws and
 * single codes that DrawCode draws from the glyph sheet, the Symbol font or the engine's stroke
 * recipes. The exponent routines print through picAnswerPrints one character at a time, changing
 * the font size and cursor for each raised character and then going back to the 20-point size.
 * Every call needs the lesson window loaded, which Box checks.
 */
#include "runner/answer_text.h"

#include <cmath>

#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/int16.h"
#include "output/scoped_value.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "runner/answer_boxes.h"
#include "runner/frm_pr.h"

// Indexed by box number 1..5: SetCursor writes them, and picAnswerisTextOut and the exponent
// routines start from them, so they must match the canvas position.
std::array<int, 6> gpicAnswerCurrentX{};
std::array<int, 6> gpicAnswerCurrentY{};

namespace {

constexpr const char* kBoxFont = "Courier New";
constexpr double kBoxFontSize = 20;

// Each call looks the box up through LoadedLessonWindow, so a lesson window that was unloaded and
// built again is found afresh. A box outside 1..5, or no loaded window, fails the check.
plat::PictureBox& Box(int box) {
    plat::Check(box >= 1 && box <= 5);
    frmPR* frm = run::LoadedLessonWindow();
    plat::Check(frm != nullptr);
    return *frm->picAnswer[size_t(box)];
}

// Writes both the stored cursor and the canvas position, so later text and drawings start from the
// same point.
void SetCursor(int box, int x, int y) {
    gpicAnswerCurrentX[size_t(box)] = x;
    gpicAnswerCurrentY[size_t(box)] = y;
    plat::Canvas& c = Box(box).C();
    c.SetCurrentX(x);
    c.SetCurrentY(y);
}

// The box whose special character is being drawn, for the font callbacks of
// the engine's stroke recipes.
int gDrawingBox = 1;

// The engine calls these with no box argument, so they act on gDrawingBox. The restore pair
// returns to 20 points, or to Courier New bold 20.
void DrawingBoxFontSize(int size) {
    Box(gDrawingBox).C().SetFontSize(size);
}
void DrawingBoxRestoreFontSize() {
    Box(gDrawingBox).C().SetFontSize(kBoxFontSize);
}
void DrawingBoxRestoreFont() {
    picAnswerRestoreFont(gDrawingBox);
}

// One drawn code in the cell at (x, y). The strokes are the lesson window's;
// the arrows and infinity come from the glyph sheet, and pi from the
// "Symbol" font at 16 points, after which the box's font is Courier New.
void DrawCode(int box, int code, int x, int y) {
    plat::Canvas& c = Box(box).C();
    switch (code) {
        case 135:
        case 136:
        case 218:
        case 226:
        case 230:
        case 231:
            DrawSpecialCharImage(code, x, y, 3, box);
            return;
        case 249:
            c.SetCurrentX(x);
            c.SetCurrentY(y);
            c.SetFont(plat::FontSpec{"Symbol", 16, true});
            c.Print("p");
            picAnswerRestoreFont(box);
            return;
        default: {
            // Any other drawn code goes through the engine's stroke recipes, with the same glyph
            // target 3 as the sheet images above.
            out::SpecialCharSurface s;
            s.canvas = &c;
            s.glyphTarget = 3;
            s.setFontSize = DrawingBoxFontSize;
            s.restoreFontSize = DrawingBoxRestoreFontSize;
            s.restoreSableFont = DrawingBoxRestoreFont;
            // Must be set before DrawSpecialCharOn, because its font callbacks read it.
            gDrawingBox = box;
            out::DrawSpecialCharOn(s, code, x, y);
        }
    }
}

}  // namespace

namespace run {

bool IsAnswerDrawnCode(int code) {
    // The same 39 codes that the lesson window draws.
    return code >= 127 && IsDrawnSpecialCode(code);
}

void ResetAnswerText() {
    gpicAnswerCurrentX.fill(0);
    gpicAnswerCurrentY.fill(0);
    gDrawingBox = 1;
}

}  // namespace run

void picAnswerLocate(int box, double row, double col) {
    // Example: row 2, column 3 gives the pixel cursor (32, 25).
    SetCursor(box, out::ToInt16((col - 1) * 16), out::ToInt16((row - 1) * 25));
}

void picAnswerLocateXY(int box, double y, double x) {
    // The arguments come as (y, x). Both are rounded to 16 bits before gAnswerExtraY is added to
    // y.
    SetCursor(box, out::ToInt16(x), out::ToInt16(y) + out::ToInt16(gAnswerExtraY));
}

void picAnswerPrint(int box, const std::string& text) {
    picAnswerisTextOut(box, text);
}

void picAnswerPrints(int box, const std::string& text) {
    // gStayOnLine is 1 only for this print, by way of the ScopedValue.
    out::ScopedValue<int> stay(gStayOnLine, 1);
    picAnswerisTextOut(box, text);
}

void picAnswerisPrintExponentExpression(int box, const std::string& text, int size) {
    size_t carets = 0;
    // Each raised group needs an opening and a closing caret, so an odd count ends the program
    // with a message.
    for (char ch : text) carets += ch == '^';
    if (carets % 2 != 0)
        plat::EndProgram(
            "An incorrect number of ^ characters appears in the string \r\n"
            "supplied to SUB isPrintExponentExpression");
    if (carets == 0) {
        picAnswerPrint(box, text);
        return;
    }
    // Every character prints on its own. For "x^2^", x prints at the box size, the first caret
    // turns raising on, 2 goes through picAnswerisPrintExponent1, and the last caret turns raising
    // off.
    bool raised = false;
    for (char ch : text) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        const std::string piece(1, ch);
        if (raised)
            picAnswerisPrintExponent1(box, piece, size);
        else
            picAnswerPrints(box, piece);
    }
}

void picAnswerisPrintExponent1(int box, const std::string& text, int size) {
    plat::Check(size >= 10 && size <= 15);
    if (text.empty()) return;
    // The start is read once, and each character's place is worked out from it rather than from
    // the cursor that printing moves.
    const int x0 = gpicAnswerCurrentX[size_t(box)];
    const int y0 = gpicAnswerCurrentY[size_t(box)];
    for (size_t i = 0; i < text.size(); ++i) {
        // Example: from x0 = 32, the third character (i = 2) sits at x = 64.
        const int x = x0 + int(i) * 16;
        switch (size) {
            case 10:
                picAnswerSetFontSize(box, 10);
                picAnswerLocateXY(box, y0 + 1, x + 1);
                break;
            case 12:
                picAnswerSetFontSize(box, 12);
                picAnswerLocateXY(box, y0 - 7, x);
                break;
            case 14:
                picAnswerSetFontSize(box, 14);
                picAnswerLocateXY(box, y0, x);
                break;
            case 15:
                picAnswerSetFontSize(box, 15);
                picAnswerLocateXY(box, y0 - 3, x);
                break;
            default:  // 11 and 13 change neither size nor place
                break;
        }
        // After each character the size goes back to 20 and the cursor moves to the next cell on
        // the base line. The next character therefore starts from a known place.
        picAnswerPrints(box, text.substr(i, 1));
        picAnswerSetFontSize(box, kBoxFontSize);
        picAnswerLocateXY(box, y0, x0 + int(i + 1) * 16);
    }
}

void picAnswerSetFontSize(int box, double size) {
    Box(box).C().SetFontSize(size);
}

void picAnswerRestoreFontSize(int box) {
    picAnswerSetFontSize(box, kBoxFontSize);
}

void picAnswerRestoreFont(int box) {
    picAnswerSetFont(box, kBoxFont, true, kBoxFontSize);
}

// Each raised special code becomes a one-character ^...^ group: codes 143..152 give the digits
// 0..9, and each other listed code gives one letter or sign. Every other byte is copied unchanged.
std::string ExponentCharsToCarets(const std::string& text) {
    std::string s;
    for (char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        auto group = [&s](char inside) {
            s += '^';
            s += inside;
            s += '^';
        };
        if (code >= 143 && code <= 152)
            group(char('0' + code - 143));
        else if (code == 153)
            group('m');
        else if (code == 154)
            group('n');
        else if (code == 155)
            group('p');
        else if (code == 156)
            group('.');
        else if (code == 157)
            group('+');
        else if (code == 130)
            group('-');
        else if (code == 179)
            group('(');
        else if (code == 180)
            group(')');
        else if (code == 220)
            group('x');
        else
            s += ch;
    }
    // Dropping each "^^" merges neighbouring groups. Codes 144 then 145 first give "^1^^2^" and
    // then "^12^", a single raised run.
    std::string joined;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '^' && i + 1 < s.size() && s[i + 1] == '^') {
            ++i;
            continue;
        }
        joined += s[i];
    }
    return joined;
}

void picAnswerisTextOut(int box, const std::string& text) {
    plat::PictureBox& b = Box(box);
    plat::Canvas& c = b.C();
    int x = gpicAnswerCurrentX[size_t(box)];
    const int y = gpicAnswerCurrentY[size_t(box)];
    size_t i = 0;
    while (i < text.size()) {
        c.SetCurrentX(x);
        c.SetCurrentY(y);
        const int code = static_cast<unsigned char>(text[i]);
        if (run::IsAnswerDrawnCode(code)) {
            DrawCode(box, code, x, y);
            x += 16;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !run::IsAnswerDrawnCode(static_cast<unsigned char>(text[end])))
            ++end;
        // The font draws the run; the cursor moves a cell per character
        // whatever the font's own widths.
        c.TextOut(x, y, std::string_view(text).substr(i, end - i));
        x += 16 * int(end - i);
        i = end;
    }
    // The box is refreshed only when something was printed, but the cursor is stored even for
    // empty text.
    if (!text.empty()) b.Refresh();
    SetCursor(box, x, y);
}
