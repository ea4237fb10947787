#pragma once
// The hidden picture-holder windows, kept as image stores: they are never
// shown and carry no code, so only their pictures and border styles matter.
// frmHoldPictures holds the stored pictures picGallery(0..35) and the staging
// pictures picTransparentReference(0..3); frmHoldRulesAndHintsPics holds the
// hint pictures picRulesGallery(1..3); frmpnlLessonCopy holds pnlLessonCopy,
// the off-screen copy of the lesson panel. Each store is made at first use.
#include "platform/canvas.h"

namespace res {

// A picture box that sizes itself to its picture: the picture with anything
// drawn on it, and its border style.
struct HeldPicture {
    plat::Canvas image;
    bool border = false;
};

// An index outside a store ends the program (a caller's error).
HeldPicture& picGallery(int index);
HeldPicture& picTransparentReference(int index);
HeldPicture& picRulesGallery(int index);

// At least as large as the lesson panel's drawing area (672 x 589), blue.
plat::Canvas& pnlLessonCopy();

// Tests: every store back to its pictures as made.
void ResetPictureHolders();

}  // namespace res
