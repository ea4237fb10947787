#pragma once
// Exponents, subscripts and built-up fractions on the lesson window's grid.
// A fraction's parts are word-wrapped, and the word wrap prints exponent
// groups, so the groups live apart in exponent_groups.h (included here for
// this header's callers).
#include <optional>
#include <string>

#include "output/exponent_groups.h"

// num over den around a 3-pixel bar on the cursor row, both centred in the
// wider of the two (or in width columns); the cursor ends right of it.
// barOffset moves the bar down, closeIn moves both parts towards it (rows).
void PrintFraction(const std::string& num, const std::string& den,
                   std::optional<double> width = std::nullopt, double barOffset = 0,
                   double closeIn = 0);

namespace out {

// The columns a marked-up text takes on the grid: without colour escapes and
// group markers, after the macros are expanded.
int VisibleColumns(const std::string& s);

}  // namespace out
