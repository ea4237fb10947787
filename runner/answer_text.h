#pragma once
// Text in the answer boxes: each box keeps its own pixel cursor; text prints
// one 16-pixel cell per character from it, with ^...^ exponents and the
// special characters that the boxes draw themselves. No colours, no line
// breaks, no word wrap, and the cell background is never painted.
#include <array>
#include <string>

// The cursor of box 1..5 in pixels inside the box (index 0 unused).
extern std::array<int, 6> gpicAnswerCurrentX;
extern std::array<int, 6> gpicAnswerCurrentY;

// Cursor to the cell of (row, column) from 1: ((column - 1) x 16,
// (row - 1) x 25), no margins and no y offset.
void picAnswerLocate(int box, double row, double col);
// Cursor to (x, y + gAnswerExtraY).
void picAnswerLocateXY(int box, double y, double x);
void picAnswerPrint(int box, const std::string& text);
void picAnswerPrints(int box, const std::string& text);
// The text with its ^...^ groups raised at the exponent size (10 to 15).
void picAnswerisPrintExponentExpression(int box, const std::string& text, int size);
// Every character raised at the size, one cell each.
void picAnswerisPrintExponent1(int box, const std::string& text, int size);
void picAnswerSetFontSize(int box, double size);
void picAnswerRestoreFontSize(int box);
// "Courier New" bold 20.
void picAnswerRestoreFont(int box);
// The raised special characters (the raised digits, m, n, p, point, plus,
// minus, brackets, x) as ^...^ groups; neighbouring groups joined.
std::string ExponentCharsToCarets(const std::string& text);
// The text at the cursor, run by run; the cursor ends after it.
void picAnswerisTextOut(int box, const std::string& text);

namespace run {

// The codes that the answer boxes draw themselves (39 of them).
bool IsAnswerDrawnCode(int code);

// Tests: the cursors back to 0.
void ResetAnswerText();

}  // namespace run
