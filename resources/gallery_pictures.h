#pragma once
// The stored pictures of the picture holders, drawn by code: the gallery
// pictures that lessons show over the lesson panel and the hint pictures of
// the "Hints" window. Pictures that nothing names are simple stand-ins.
#include <QImage>

namespace res {

constexpr int kGalleryPictureCount = 36;  // picGallery(0..35); 34 and 35 empty
constexpr int kRulesPictureCount = 3;     // picRulesGallery(1..3)

// Stored picture `index` of frmHoldPictures.picGallery (19, the glyph sheet,
// included). An index outside 0..35 gives a null image.
QImage MakeGalleryPicture(int index);

// Hint picture `index` (1..3) of frmHoldRulesAndHintsPics.picRulesGallery.
QImage MakeRulesPicture(int index);

}  // namespace res
