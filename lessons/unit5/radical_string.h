#pragma once
// Lengths of the right-triangle lessons as the student reads them: a whole
// multiple of the root of 2, 3, 5, 6 or 7 as coefficient, radical sign and
// radicand ("5" + out::kSquareRoot + "2" for 7.0710678...), any other length
// to two decimals.
#include <string>

namespace les {

// The coefficient is always written (1√2, never √2); 0 and lengths within
// 0.0001 x √2 of it give "0√2", so that a zero length reads "=0" in a choice.
// Negative lengths other than those near 0 take the decimal form.
std::string RadicalString(double x);

}  // namespace les
