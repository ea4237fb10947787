#pragma once
// The special characters of lesson text: codes 127-255 that are drawn by the
// engine (strokes, the "Symbol" font, or glyph images) instead of a font.
#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Canvas;
}

// Codes that the lesson window's text-run output draws itself.
bool IsDrawnSpecialCode(int code);

// Draws the recipe of a drawn code into the lesson panel's cell whose
// top-left is (x, y) (the cursor's position, not the row band).
void isDrawSpecialChar(int code, int x, int y);

// Copies the glyph image of code to a target: 1 lesson panel at (x, y + 4),
// 2 wiper box at (x, y + 4), 3 answer box `boxIndex` at (x, y + 1).
void DrawSpecialCharImage(int code, int x, int y, int target, int boxIndex);

// Fills the list of the special codes once at start.
void BuildSpecialCharList();

namespace out {

// A surface the recipes draw on. The lesson panel and the wiper box differ
// only in these: the glyph target, their font routines and where and how
// large the infinity sign is printed.
struct SpecialCharSurface {
    plat::Canvas* canvas = nullptr;
    int glyphTarget = 1;
    void (*setFontSize)(int size) = nullptr;
    void (*restoreFontSize)() = nullptr;
    void (*restoreSableFont)() = nullptr;
    int infinityDy = -2;
    int infinitySize = 18;
};

// The digits 0 to 9 as exponents, codes 143 to 152: characters of the lesson
// font wherever a target prints a code as the font's character.
bool IsExponentDigitCode(int code);

// Draws the exponent digit of code (143 to 152) into the cell cellWidth wide
// whose top-left is (x, y), in the canvas's font and text colour, as the
// lesson font has it: a digit seven tenths the size, its top level with the
// top of the font's own digits.
void DrawExponentDigit(plat::Canvas& c, int code, int x, int y, int cellWidth);

// Prints s from (x, y) in the canvas's font, one cell cellWidth wide per
// character, the exponent digits drawn by DrawExponentDigit.
void TextOutFontCells(plat::Canvas& c, int x, int y, std::string_view s, int cellWidth);

// Draws the recipe of a drawn code into the cell at (x, y) of the surface.
// A code outside the drawn set ends the program (a caller's error).
void DrawSpecialCharOn(const SpecialCharSurface& surface, int code, int x, int y);

// The list that BuildSpecialCharList fills: the drawn codes, ascending.
const std::vector<int>& SpecialCharList();

// The glyph sheet that DrawSpecialCharImage copies from; ours is drawn at
// first use. Tests put a sheet of their own in its place.
const plat::Canvas& GlyphSheet();
void SetGlyphSheet(const QImage& sheet);

// Tests: our own sheet again (drawn at next use) and an empty list.
void ResetSpecialChars();

}  // namespace out
