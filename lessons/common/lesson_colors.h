#pragma once
// The pale colours the lessons fill their boxes with.
#include "platform/color.h"

namespace les {

constexpr plat::Color kLightCyan = plat::Rgb(192, 255, 255);
constexpr plat::Color kLightYellow = plat::Rgb(255, 255, 192);

}  // namespace les
