#pragma once
// The mark-up of lesson text: trigonometry macros and single-character
// escapes, colour escapes (a backslash and a colour letter), line breaks
// (character 13), exponent groups between "^" and subscript groups between
// characters 250. All routines work on Windows-1252 bytes.
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"

// Replaces the 39 trigonometry macros in table order, then "~" by a double
// quote, "`" by character 250 and the escapes "\248\", "\250\", "\129\",
// "\216\", "\249\" by their single characters.
std::string ExpandTrigMacros(const std::string& s);

// Blanks inside exponent or subscript groups become "X" (same length), so a
// look-ahead sees a group as part of its word.
std::string ProtectExponentSpaces(const std::string& s);

// True when "^" and character 250 each come in pairs and the two kinds of
// group neither nest nor overlap.
bool ExponentMarkersBalanced(const std::string& s);

// The text without its group markers: the characters that take columns.
std::string StripExponentMarkers(const std::string& s);

// s without every character that occurs in chars.
std::string RemoveChars(const std::string& s, const std::string& chars);

int CountChar(const std::string& s, char ch);

// The first (length - n) characters of s. An n outside 0..length is a
// programming error and ends the program.
std::string DropRight(const std::string& s, int n);

// Every run of blanks reduced to one blank.
std::string CollapseSpaces(const std::string& s);

namespace out {

constexpr char kSubscriptMarker = char(250);
constexpr char kLineBreak = char(13);

// The lines of a text split at every character 13: two adjacent breaks give
// an empty line, a break at the end an empty last line.
std::vector<std::string> SplitLines(const std::string& s);

// The colour letters of the colour escapes, in palette order; "z" stands for
// the target's current default colour.
constexpr char kColorLetters[] = "bcgkmrwyz";

// The colour of a colour letter (either case); z gives defaultColor. Nothing
// for a letter that is not a colour letter.
std::optional<plat::Color> ColorCodeColor(char letter, plat::Color defaultColor);

struct ColorPiece {
    std::string text;
    plat::Color color = 0;
};

// Splits a text at its colour escapes. The text before the first escape is
// a piece in defaultColor (unless the text starts with an escape); an escape
// in the last two characters ends the text there and is dropped, so a lone
// trailing backslash is never read past. A backslash followed by anything
// but a colour letter is a programming error and ends the program. There is
// always at least one piece.
std::vector<ColorPiece> SplitColorPieces(const std::string& s, plat::Color defaultColor);

}  // namespace out
