#pragma once
// Numbers typed at the documentation lesson's prompts: the topic menu, the
// testing counter and the picture viewer read them alike.
#include <optional>
#include <string_view>

namespace docs {

// The number at the start of typed text: blanks are skipped wherever they
// stand, and reading stops at the first character that cannot belong to a
// number (a sign, digits, one decimal point, an exponent "E" or "D" with its
// own sign and digits). Nothing when the text holds no number there.
std::optional<double> ReadNumber(std::string_view text);

// The nearest whole number, a half going to the even neighbour.
double NearestWhole(double v);

// The nearest whole number of the text's number (0 when it has none),
// clamped to the 16-bit range [-32768, 32767].
int ReadWhole16(std::string_view text);

}  // namespace docs
