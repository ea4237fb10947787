#pragma once
// The maker's logo picture of the logo window, drawn by code: a compass
// figure over a triangle inscribed in a circle, on the window's colour.
#include <QImage>

namespace res {

// 2055 x 1935 twips.
constexpr int kLogoPictureWidth = 137;
constexpr int kLogoPictureHeight = 129;

QImage MakeLogoPicture();

}  // namespace res
