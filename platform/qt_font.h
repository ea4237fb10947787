#pragma once
// Internal to platform/: the Qt font behind a FontSpec, with the substitutes
// pinned, the pixel size at 96 dots per inch and antialiasing off.
// The Qt side of font.h, defined in font.cpp: apart so that font.h needs no Qt.
#include <QFont>
#include <QString>
#include <string_view>

#include "platform/font.h"

namespace plat {

QFont MakeQFont(const FontSpec& fontSpec);

// The face that drawing on a canvas uses: MakeQFont's, except where a twin
// must be drawn smaller to keep inside the Windows face's cell.
QFont DrawingQFont(const FontSpec& fontSpec);

// The characters to hand to Qt for bytes printed in the font: Windows-1252,
// or the "Symbol" encoding (raw codes where the symbol twin maps them itself).
QString FontText(const FontSpec& fontSpec, std::string_view bytes);

}  // namespace plat
