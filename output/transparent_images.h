#pragma once
// Transparent images: a stored picture copied straight onto a picture box's
// drawing with its pure white pixels left out, so that what lies below shows
// around the shape. Before an image goes onto the lesson panel the whole
// panel is saved off-screen; RestorepnlLesson copies the image's rectangle
// back, erasing the image and whatever was printed over it since.
#include "platform/color.h"

namespace plat {
class Canvas;
class PictureBox;
}  // namespace plat

// A rectangle in pixels.
struct ImageRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const ImageRect&) const = default;
};

// The source rectangle of TransparentBitBlt, right and bottom inclusive.
struct SourceRect {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;
};

// The rectangle of the transparent image drawn last (zero before the first).
extern ImageRect gTransparentRect;

// Saves the panel, then draws stored picture img with its upper-left corner
// at the cell (rp, cp), white transparent.
void DisplayTransparentImage(int img, float rp, float cp);
// The image of srcPic on destPic at the grid position (rp, cp), staged in
// picTransparentReference(refIdx); nothing is saved. What falls outside the
// destination is not drawn.
void DisplayTransparentImageOn(plat::PictureBox& srcPic, plat::PictureBox& destPic, int refIdx,
                               float rp, float cp);
void DisplayTransparentImageOn(const plat::Canvas& srcPic, plat::PictureBox& destPic, int refIdx,
                               float rp, float cp);
// The mask blit: every pixel of the source rectangle that is not
// transparentColr is copied to dest at (destX, destY). Clipped to both.
void TransparentBitBlt(plat::Canvas& dest, plat::Canvas& src, const SourceRect& srcRect, int destX,
                       int destY, plat::Color transparentColr);
// The whole panel into the off-screen copy.
void SavepnlLesson();
// gTransparentRect from the off-screen copy back onto the panel.
void RestorepnlLesson();

namespace out {
// Tests: gTransparentRect back to zero.
void ResetTransparentImages();
}  // namespace out
