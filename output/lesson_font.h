#pragma once
// The lesson panel's font: set by name, resized, and put back to the lesson
// font. Apart from the text grid so that the drawn special characters, which
// the grid's printer draws, can resize the font without including the grid.
#include <string>

void pnlLessonSetFont(const std::string& fontName, bool bold, int size);
void SetFontSize(int size);
void RestoreFontSize();
void RestoreSableFont();
