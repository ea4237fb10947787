#pragma once
// Internal to platform/: the Qt font behind a FontSpec, with the substitutes
// pinned, the pixel size at 96 dots per inch and antialiasing off.
#include <QFont>

#include "platform/font.h"

namespace plat {

QFont MakeQFont(const FontSpec& spec);

}  // namespace plat
