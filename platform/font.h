#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A font as the program asks for it: a Windows family name and a point size.
struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const FontSpec&) const = default;
};

// Pins the substitutes of the Windows family names ("Courier New" ->
// Liberation Mono, ...). Called once by the application set-up.
void InstallFontSubstitutes();

// The packages whose fonts are missing on this machine (empty when all the
// substitutes resolve to the intended families).
std::vector<std::string> MissingFontPackages();

// Whole-pixel measures of a text in the font (bytes are Windows-1252;
// "Symbol" is decoded through its own map).
int FontTextWidth(const FontSpec& font, std::string_view bytes);
int FontTextHeight(const FontSpec& font);
int FontAscent(const FontSpec& font);

// The pixel advance of one character of a fixed-pitch font (16 for
// "Courier New" bold 20); 0 for a proportional font.
int FixedPitchAdvance(const FontSpec& font);

// The pixel rows that a text's ink reaches when printed with its cell's top
// at 0: the first and the last; {0, -1} for a text without ink. Measured on
// the glyphs as drawn, for placing a character by the look of another.
struct InkRows {
    int top = 0;
    int bottom = -1;
};
InkRows FontInkRows(const FontSpec& font, std::string_view bytes);

}  // namespace plat
