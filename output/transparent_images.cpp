#include "output/transparent_images.h"

#include <algorithm>

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "resources/picture_holders.h"

ImageRect gTransparentRect;

namespace {

int R(double v) {
    return int(plat::RoundHalfEven(v));
}

// Stages the picture, works out where it goes and blits it; the staging
// picture keeps the image, as the staging box does.
void DrawStaged(plat::Canvas& staging, plat::PictureBox& dest, float rp, float cp) {
    staging.SetScalePixels();
    const int x = R((double(cp) - 1) * gColWidth + gLeftMargin);
    const int y = R((double(rp) - 2) * gRowHeight + gTopMargin);
    const double sw = staging.ScaleWidth(), sh = staging.ScaleHeight();
    const SourceRect src{0, 0, R(sw - 1), R(sh - 1)};
    gTransparentRect = ImageRect{x, y, R(sw), R(sh)};
    TransparentBitBlt(dest.C(), staging, src, x, y, plat::kWhite);
    dest.Refresh();
}

}  // namespace

void TransparentBitBlt(plat::Canvas& dest, plat::Canvas& src, const SourceRect& srcRect, int destX,
                       int destY, plat::Color transparentColr) {
    using plat::Canvas;
    using plat::Rop;
    const int w = srcRect.Right - srcRect.Left + 1;
    const int h = srcRect.Bottom - srcRect.Top + 1;
    if (w <= 0 || h <= 0) return;
    // Memory bitmaps of this call only: two monochrome masks, the result and
    // a copy of the source, with a fresh device context's colours (text black,
    // background white).
    Canvas mask(w, h, plat::kWhite, true), inverse(w, h, plat::kWhite, true);
    Canvas result(w, h, plat::kBlack), copy(w, h, plat::kBlack);

    // Transparent pixels become white in the mask, all others black.
    const plat::Color oldBk = src.SetBkColor(transparentColr);
    Canvas::BitBlt(mask, 0, 0, w, h, src, srcRect.Left, srcRect.Top, Rop::SrcCopy);
    src.SetBkColor(oldBk);
    Canvas::BitBlt(inverse, 0, 0, w, h, mask, 0, 0, Rop::NotSrcCopy);

    // The destination stays where the mask is white and turns black elsewhere;
    // the source copy turns black where it is transparent; XOR joins them.
    Canvas::BitBlt(result, 0, 0, w, h, dest, destX, destY, Rop::SrcCopy);
    Canvas::BitBlt(result, 0, 0, w, h, mask, 0, 0, Rop::SrcAnd);
    Canvas::BitBlt(copy, 0, 0, w, h, src, srcRect.Left, srcRect.Top, Rop::SrcCopy);
    Canvas::BitBlt(copy, 0, 0, w, h, inverse, 0, 0, Rop::SrcAnd);
    Canvas::BitBlt(result, 0, 0, w, h, copy, 0, 0, Rop::SrcInvert);
    Canvas::BitBlt(dest, destX, destY, w, h, result, 0, 0, Rop::SrcCopy);
}

void DisplayTransparentImage(int img, float rp, float cp) {
    const res::HeldPicture& held = res::picGallery(img);
    plat::PictureBox* staging = out::Surfaces().picGalleryImage[0];
    plat::Check(staging != nullptr);
    SavepnlLesson();
    staging->SetPicture(held.image.Image());
    staging->Refresh();
    DrawStaged(staging->C(), out::LessonPanel(), rp, cp);
}

void DisplayTransparentImageOn(const plat::Canvas& srcPic, plat::PictureBox& destPic, int refIdx,
                               float rp, float cp) {
    res::HeldPicture& staging = res::picTransparentReference(refIdx);
    staging.image.LoadPicture(srcPic.Image(), true);
    DrawStaged(staging.image, destPic, rp, cp);
}

void DisplayTransparentImageOn(plat::PictureBox& srcPic, plat::PictureBox& destPic, int refIdx,
                               float rp, float cp) {
    DisplayTransparentImageOn(srcPic.C(), destPic, refIdx, rp, cp);
}

void SavepnlLesson() {
    plat::Canvas& panel = out::LessonPanel().C();
    plat::Canvas& copy = res::pnlLessonCopy();
    const int w = R(panel.ScaleWidth()), h = R(panel.ScaleHeight());
    // The copy is never smaller than what it must hold.
    if (copy.Width() < w || copy.Height() < h)
        copy.Resize(std::max(copy.Width(), w), std::max(copy.Height(), h));
    plat::Canvas::BitBlt(copy, 0, 0, w, h, panel, 0, 0, plat::Rop::SrcCopy);
}

void RestorepnlLesson() {
    plat::PictureBox& panel = out::LessonPanel();
    const ImageRect& r = gTransparentRect;
    plat::Canvas::BitBlt(panel.C(), r.Left, r.Top, r.Width, r.Height, res::pnlLessonCopy(), r.Left,
                         r.Top, plat::Rop::SrcCopy);
    panel.Refresh();
}

namespace out {

void ResetTransparentImages() {
    gTransparentRect = ImageRect{};
}

}  // namespace out
