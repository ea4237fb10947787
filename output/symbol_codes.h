#pragma once
// The special characters of lesson text by name: one-character strings of
// the codes 127 to 255 that the engine draws instead of taking them from the
// grid font, so that lesson text reads "m" + kAngle + "ABC = 30" + kDegree.
#include <string>

namespace out {

inline const std::string kTriangle = "\x7F";        // 127, a triangle outline
inline const std::string kTheta = "\x81";           // 129
inline const std::string kRaisedMinus = "\x82";     // 130, sign of negative exponents
inline const std::string kGreaterOrEqual = "\x83";  // 131
inline const std::string kLessOrEqual = "\x84";     // 132
inline const std::string kSquareRoot = "\x85";      // 133
inline const std::string kDivision = "\x86";        // 134
inline const std::string kLeftArrow = "\x87";       // 135
inline const std::string kRightArrow = "\x88";      // 136
inline const std::string kMultiplication = "\x8D";  // 141
inline const std::string kRaisedPlus = "\x9D";      // 157
inline const std::string kCircleWithDot = "\xA1";   // 161
inline const std::string kBarA = "\xA2";            // 162, a with a bar over it
inline const std::string kBarB = "\xA3";            // 163
inline const std::string kBarC = "\xA4";            // 164
inline const std::string kBarD = "\xA5";            // 165
inline const std::string kBarE = "\xA6";            // 166
inline const std::string kBarO = "\xA7";            // 167
inline const std::string kCongruent = "\xA8";       // 168
inline const std::string kParallel = "\xA9";        // 169
inline const std::string kPerpendicular = "\xAA";   // 170
inline const std::string kParallelogram = "\xAB";   // 171
inline const std::string kSquare = "\xAD";          // 173
inline const std::string kTrapezoid = "\xAE";       // 174
inline const std::string kBarP = "\xB0";            // 176
inline const std::string kSimilar = "\xB1";         // 177
inline const std::string kFontSquared = "\xB2";     // 178, the fonts' own superscript two
inline const std::string kOneHalf = "\xBD";         // 189, the grid font's own one-half
inline const std::string kPlusOrMinus = "\xBF";     // 191
inline const std::string kDegree = "\xD8";          // 216
inline const std::string kAngle = "\xD9";           // 217
inline const std::string kInfinity = "\xDA";        // 218
inline const std::string kVerticalBar = "\xDB";     // 219, absolute value
inline const std::string kNotEqual = "\xDD";        // 221
inline const std::string kApproximately = "\xE2";   // 226
inline const std::string kAlpha = "\xE6";           // 230
inline const std::string kBeta = "\xE7";            // 231
inline const std::string kDot = "\xF8";             // 248, the multiplication dot
inline const std::string kPi = "\xF9";              // 249
inline const std::string kFilledBox = "\xFD";       // 253
inline const std::string kHardBlank = "\xFF";       // 255

// The digit d (0 to 9) as an exponent: codes 143 to 152.
inline std::string ExponentDigit(int d) {
    return std::string(1, char(143 + d));
}

}  // namespace out
