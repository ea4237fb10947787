#pragma once
// Steps the documentation topics share: a new screen with its title line,
// a blank row, code listings and the legends printed beside them.
#include <initializer_list>
#include <string>

#include "platform/color.h"

namespace docs {

// A new screen with the topic's title line on row 3; then, unless told
// otherwise, row 4 left blank so that the text starts at row 5.
void TitledScreen(const std::string& title, bool blankRow = true);
// An empty line through the print path: the cursor to the next row.
void BlankRow();
// Code lines, one row each from the cursor, exactly as given.
void Listing(std::initializer_list<std::string> lines);
// Legends one row apart from (row, col), in colr.
void Legends(double row, double col, std::initializer_list<std::string> legends, plat::Color colr);
// A bullet in colr at column 1 of `row`, the text beside it from column 3,
// its further lines indented to match.
void BulletItem(float row, plat::Color colr, const std::string& text);
// A yellow heading without a shadow at row 5, column 1; the text that
// follows it starts at row 7.5.
void Announcement(const std::string& text);
// A light cyan panel from row `top` to row 23 across the window, printed
// in black from `textRow` on without erasing it behind the text; the panel
// stays until the next screen.
void CodePanel(float top, double textRow);

// Comment box indx across the window from `row`, cyan with black text at
// fontSize, shown: where the topics list the code of what they showed.
void CodeBox(int indx, float row, float height, int fontSize);
// The same box with the code lines in it, each wrapped from the box's left
// edge.
void CodeListing(int indx, float row, float height, int fontSize,
                 std::initializer_list<std::string> lines);
// Comment box indx, light yellow with blue text at size 12, holding text:
// at its prepared size, or shrunk to the text before it is shown.
void NoteBox(int indx, float row, float col, float width, float height, const std::string& text,
             bool shrink);
// The theorem the comment-box examples show: a red name, a line break, and
// a, b and c each followed by character 145, which the comment boxes leave
// to their font, so it is not drawn as an exponent 2.
extern const std::string kTheoremNote;

// The four codes the engine draws instead of taking them from the font
// (raised minus, multiplication sign, dot, pi), a blank between each two.
extern const std::string kFourCodes;
// text through the lesson panel's own print with its top left at pixel
// (x, y): the font's own glyphs of those codes, where the engine's print
// would draw them.
void FontGlyphsAt(int x, int y, const std::string& text);

}  // namespace docs
