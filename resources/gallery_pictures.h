#pragma once
// The stored pictures of the picture holders, drawn by code: the gallery
// pictures that lessons show over the lesson panel and the hint pictures of
// the "Hints" window. Pictures that nothing names are simple stand-ins.
#include <QImage>
#include <array>

namespace res {

constexpr int kGalleryPictureCount = 36;  // picGallery(0..35); 34 and 35 empty
constexpr int kRulesPictureCount = 3;     // picRulesGallery(1..3)

// Stored picture `index` of frmHoldPictures.picGallery (19, the glyph sheet,
// included). An index outside 0..35 gives a null image.
QImage MakeGalleryPicture(int index);

// What picture 22 draws, in its pixels (y down): four lines through two
// points each, named by a letter at one end, twelve labelled points, and
// right-angle marks as paths of three corners. A lesson asks true-or-false
// questions about it, so its incidences, orders and right angles are
// checked from these numbers.
struct FigureLine {
    char name;
    double x1, y1, x2, y2;
};
struct FigurePoint {
    char name;
    int x, y;
    int labelDx, labelDy;  // the letter's top-left from the point
};
struct FigureMark {
    double x1, y1, x2, y2, x3, y3;
};
struct PerpendicularFigureDrawing {
    static constexpr int kWidth = 514, kHeight = 241;
    std::array<FigureLine, 4> lines;
    std::array<FigurePoint, 12> points;
    std::array<FigureMark, 2> rightAngles;
};
const PerpendicularFigureDrawing& PerpendicularFigure();

// Hint picture `index` (1..3) of frmHoldRulesAndHintsPics.picRulesGallery.
QImage MakeRulesPicture(int index);

}  // namespace res
