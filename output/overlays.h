#pragma once
// Ready-made controls laid over the lesson panel at a text-grid position:
// note labels (a label inside a container that stays still while the panel
// is animated), gallery images copied from the stored pictures, the
// documentation lesson's list of drawing routines, and the hint picture of
// the "Hints" window. Prepare sets a control up and places it without
// showing it; Show and Hide only change its visibility.
#include <optional>
#include <string>

#include "platform/color.h"

namespace out {

// Overlay placement in the lesson window's twips: (cp + 1) columns from the
// panel's outer left edge, and the top of grid row rp.
float OverlayLeftTwips(float cp);
float OverlayTopTwips(float rp);

struct TwipRect {
    float left = 0, top = 0, width = 0, height = 0;
};
// Where lstDrawingSubsPrepare puts the list, in twips, before the window
// rounds it to whole pixels.
TwipRect DrawingSubsTwips(float rp, float cp, float wd, float ht);

}  // namespace out

// Note label indx (1..5) with its text in any font ("TNR" is "Times New
// Roman", "" is "MS Sans Serif"; the trimmed name comes back), sized to the
// text, its container sized to the label and placed at (rp, cp). align "R"
// right, "C" centred, anything else left.
void lblNotesPrepare(int indx, float rp, float cp, const std::string& text, plat::Color backColr,
                     plat::Color foreColr, std::string& fontName, int bold, int italic, int size,
                     std::optional<std::string> align = {});
void lblNotesPrepare(int indx, float rp, float cp, const std::string& text, plat::Color backColr,
                     plat::Color foreColr, std::string&& fontName, int bold, int italic, int size,
                     std::optional<std::string> align = {});
// Clears the container and shows it.
void lblNotesShow(int indx);
void lblNotesHide(int indx);

// Stored picture galleryIndx in gallery image indx, placed at (rp, cp), with
// (border 1) or without (0) a border; another border ends the program. With
// pct, a box in colr covers the picture from pct percent of its height down.
void picGalleryImagePrepare(int indx, int galleryIndx, float rp, float cp, int border,
                            std::optional<double> pct = {}, std::optional<plat::Color> colr = {});
void picGalleryImageShow(int indx);
void picGalleryImageHide(int indx);

// Places the list by its own fixed conversion into the window's twips.
void lstDrawingSubsPrepare(float rp, float cp, float wd, float ht);
void lstDrawingSubsShow();
void lstDrawingSubsHide();

// Hint picture indx (1..3) into the hints window's picture box at (0, 0),
// with or without a border (0 or 1; another value ends the program). Sizing
// and showing the window are the caller's.
void RulesAndHintsShowImage(int indx, int border);
