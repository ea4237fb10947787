#pragma once
#include <cmath>
#include <cstdint>

namespace plat {

// Window geometry is given in twips; the pixel grid of the lessons is fixed
// at 15 twips per pixel whatever the screen's DPI.
constexpr int kTwipsPerPixel = 15;

// One rounding rule at the boundary between fractional and whole values:
// to the nearest, a half to the even neighbour.
inline long long RoundHalfEven(double v) {
    return std::llrint(v);
}

inline int TwipsToPixels(double twips) {
    return int(RoundHalfEven(twips / kTwipsPerPixel));
}
inline double PixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}

// A place on the screen: twips right of and below its top-left corner.
struct ScreenTwips {
    double left = 0;
    double top = 0;
    bool operator==(const ScreenTwips&) const = default;
};

// Point sizes turn into pixel heights at a fixed 96 dots per inch.
inline int PointsToPixels(double points) {
    return int(RoundHalfEven(points * 96.0 / 72.0));
}

}  // namespace plat
