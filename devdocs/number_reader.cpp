/*
 * Reads the number at the start of typed text once every blank is removed, with E or D exponents
 * allowed, and can round it to a whole number clamped to 16 bits. ReadWhole16 chains ReadNumber,
 * NearestWhole and the clamp.
 */
#include "devdocs/number_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace docs {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!IsBlank(c)) s += c;
    // The longest start of s that reads as a number; its parts in turn.
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // A sign or a point with no digit is not a number, so "-", "." and "+.e5" all give nothing.
    if (digits == 0) return std::nullopt;
    std::string number = s.substr(0, i);
    // A D becomes an e that strtod can read, so " 1 2.5 d-3x" reads as "12.5e-3", which is 0.0125.
    // An exponent with no digits, as in "3E" or "3E+", leaves 3.
    if (i < s.size() && std::strchr("EeDd", s[i]) != nullptr) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const size_t first = j;
        while (j < s.size() && IsDigit(s[j])) ++j;
        // An exponent letter without digits is where the number ends.
        if (j > first) number += "e" + s.substr(i + 1, j - i - 1);
    }
    return std::strtod(number.c_str(), nullptr);
}

double NearestWhole(double v) {
    return std::nearbyint(v);
}

int ReadWhole16(std::string_view text) {
    // Text with no number counts as 0. In the default rounding mode "2.5" gives 2, and "40000" is
    // clamped to 32767.
    const double v = NearestWhole(ReadNumber(text).value_or(0));
    return int(std::clamp(v, -32768.0, 32767.0));
}

}  // namespace docs
