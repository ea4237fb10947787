#pragma once
// The special characters of lesson text: codes 127-255 that are drawn by the
// engine (strokes, the "Symbol" font, or glyph images) instead of a font.
#include <string>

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
