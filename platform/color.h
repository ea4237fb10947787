#pragma once
#include <cstdint>

namespace plat {

// Colours as the program stores them: 0x00BBGGRR (blue in the high byte).
// Converted to Qt's order only inside platform/.
using Color = std::uint32_t;

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0xFF0000;
constexpr Color kGrey = 0xC0C0C0;
constexpr Color kYellow = 0x00FFFF;
constexpr Color kCyan = 0xFFFF00;
constexpr Color kMagenta = 0xFF00FF;

constexpr Color Rgb(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
constexpr int RedOf(Color c) {
    return int(c & 0xFF);
}
constexpr int GreenOf(Color c) {
    return int((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c) {
    return int((c >> 16) & 0xFF);
}

}  // namespace plat
