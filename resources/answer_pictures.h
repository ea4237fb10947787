#pragma once
// The pictures of the answers, drawn by code: the letters A to E of the
// answer boxes and the two result pictures of the practice result window.
#include <QImage>

namespace res {

// The answer boxes' colour, RGB(128, 255, 255), as the pictures use it.
constexpr unsigned kAnswerBoxRgb = 0x80FFFF;

// Letter `i` (1 A .. 5 E): 34 x 34, a black capital in a white circle with a
// black rim, on the answer boxes' colour.
constexpr int kAnswerLetterSize = 34;
QImage MakeAnswerLetter(int i);

// The result pictures, 50 x 50 on the result window's grey, drawn within
// the left 44 columns that its picture box shows: a light-blue speech
// bubble with an "i" (right), a yellow warning triangle with "!" (wrong).
constexpr int kResultPictureSize = 50;
QImage MakeCorrectPicture();
QImage MakeIncorrectPicture();

}  // namespace res
