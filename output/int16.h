#pragma once
// Positions, sizes and counts are 16-bit integers in the lesson code: a value
// outside that range can only come from a caller's error, never a place to draw.
#include <cmath>

#include "platform/fatal.h"
#include "platform/units.h"

namespace out {

// To the nearest, a half to the even neighbour.
inline int ToInt16(double v) {
    plat::Check(std::isfinite(v));
    const long long p = plat::RoundHalfEven(v);
    plat::Check(p >= -32768 && p <= 32767);
    return int(p);
}

// The integer part toward minus infinity.
inline int FloorInt16(double v) {
    plat::Check(std::isfinite(v) && v >= -32768 && v < 32768);
    return int(std::floor(v));
}

}  // namespace out
