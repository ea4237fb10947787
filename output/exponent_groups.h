#pragma once
// Exponent and subscript groups on the lesson window's grid: characters
// printed one per column in a smaller font (size 10 to 15), raised or lowered
// by fractional row and column offsets; the cursor moves one column per
// character, as if they were plain.
#include <string>

// Every character of s raised (size 10, 12, 14 or 15 shifts it by the size's
// offsets; 11 and 13 print it in place at the current font). A size outside
// 10..15 ends the program.
void isPrintExponent1(const std::string& s, int size, double rowOffset = 0);
// The same, lowered.
void isPrintSubscript1(const std::string& s, int size, double rowOffset = 0);
// A run of plain text, "^" exponent groups and character-250 subscript groups
// at the cursor; the cursor stays after it. Unbalanced markers end the program
// with a message before anything is printed.
void isPrintExponentExpression(const std::string& s, int size, double rowOffset = 0);
