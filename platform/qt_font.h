#pragma once
// Internal to platform/: the Qt font behind a FontSpec, with the substitutes
// pinned, the pixel size at 96 dots per inch and antialiasing off.
#include <QFont>
#include <QString>
#include <string_view>

#include "platform/font.h"

namespace plat {

QFont MakeQFont(const FontSpec& spec);

// The characters to hand to Qt for bytes printed in the font: Windows-1252,
// or the "Symbol" encoding (raw codes where the symbol twin maps them itself).
QString FontText(const FontSpec& spec, std::string_view bytes);

}  // namespace plat
