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

}  // namespace docs
