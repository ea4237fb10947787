#include "lessons/unit5/radical_string.h"

#include <cmath>

#include "output/symbol_codes.h"
#include "output/utilities.h"

namespace les {

std::string RadicalString(double x) {
    for (int i = 2; i <= 7; ++i) {
        const double root = std::sqrt(double(i));
        // Radicand 4 is passed over, so that 4 is never written 2√4 (or 1√4 for 2).
        if (std::floor(root) == root) continue;
        const double r = x / root;
        // Less than 0.0001 from a whole number; a negative quotient fits only
        // just below 0.
        if (std::abs(r - std::floor(std::abs(r + 0.0005))) < 0.0001)
            return NumStr(std::floor(r + 0.5)) + out::kSquareRoot + NumStr(i);
    }
    return NumStr(std::floor(100 * x + 0.5) / 100);
}

}  // namespace les
