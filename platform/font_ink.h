#pragma once
#include <string_view>

#include "platform/font.h"

namespace plat {

// The pixel rows that a text's ink reaches when printed with its cell's top
// at 0: the first and the last; {0, -1} for a text without ink. Measured on
// the glyphs as drawn, for placing a character by the look of another.
struct InkRows {
    int top = 0;
    int bottom = -1;
};
InkRows FontInkRows(const FontSpec& font, std::string_view bytes);

}  // namespace plat
