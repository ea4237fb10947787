/*
 * Places and shows the lesson's overlay controls over the lesson panel: the note labels in their
 * containers, the gallery images, the drawing list and the hints picture. Each surface is reached
 * through a checked accessor. Grid rows and columns are turned into twips relative to the panel,
 * and the drawing list uses a fixed scale of its own. Each Prepare call sets content and position,
 * and a separate Show or Hide call changes visibility only.
 */
#include "output/overlays.h"

#include <algorithm>
#include <cctype>

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "resources/picture_holders.h"

namespace {

constexpr float kTwips = float(plat::kTwipsPerPixel);

// Only spaces are trimmed; a string of blanks alone gives an empty string.
std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Upper(std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

plat::PictureBox& Notes(int indx) {
    // Note containers and labels are numbered 1 to 5; the gallery images start at 0.
    plat::Check(indx >= 1 && indx <= 5);
    plat::PictureBox* box = out::Surfaces().picNotes[size_t(indx)];
    plat::Check(box != nullptr);
    return *box;
}

plat::Label& NotesLabel(int indx) {
    plat::Check(indx >= 1 && indx <= 5);
    plat::Label* label = out::Surfaces().lblNotes[size_t(indx)];
    plat::Check(label != nullptr);
    return *label;
}

plat::PictureBox& GalleryImage(int indx) {
    plat::Check(indx >= 0 && indx <= 5);
    plat::PictureBox* box = out::Surfaces().picGalleryImage[size_t(indx)];
    plat::Check(box != nullptr);
    return *box;
}

plat::ListBox& DrawingSubs() {
    plat::ListBox* list = out::Surfaces().lstDrawingSubs;
    plat::Check(list != nullptr);
    return *list;
}

}  // namespace

namespace out {

float OverlayLeftTwips(float cp) {
    // The offset counts cp + 1 whole columns from the panel's left edge, with no left margin. For
    // example, cp = 1 places the overlay two column widths in.
    return float(plat::LeftTwips(&LessonPanel())) + (cp + 1) * float(gColWidth) * kTwips;
}

float OverlayTopTwips(float rp) {
    // Row 2 sits at the top margin, and each further row adds one row height, all converted to
    // twips.
    return float(plat::TopTwips(&LessonPanel())) +
           (float(gTopMargin) + float(gRowHeight) * (rp - 2)) * kTwips;
}

TwipRect DrawingSubsTwips(float rp, float cp, float wd, float ht) {
    // Fixed scale: 41.6 columns span 7550 twips starting at 965, and 22.28 rows span 6070 twips
    // starting at 90 for row 2. For example, cp = 0 gives a left of 965, and rp = 2 gives a top of
    // 90.
    return {cp / 41.6f * 7550 + 965, (rp - 2) / 22.28f * 6070 + 90, wd / 41.6f * 7550,
            ht / 22.28f * 6070};
}

}  // namespace out

void lblNotesPrepare(int indx, float rp, float cp, const std::string& text, plat::Color backColr,
                     plat::Color foreColr, std::string& fontName, int bold, int italic, int size,
                     std::optional<std::string> align) {
    plat::PictureBox& notes = Notes(indx);
    plat::Label& label = NotesLabel(indx);
    label.SetBackColor(backColr);
    label.SetForeColor(foreColr);

    // The trimmed name, or "Times New Roman" for "TNR" in any case, is written back into the
    // caller's variable.
    fontName = Trimmed(fontName);
    if (Upper(fontName) == "TNR") fontName = "Times New Roman";
    plat::FontSpec font;
    font.name = fontName.empty() ? "MS Sans Serif" : fontName;
    font.bold = bold != 0;
    font.italic = italic != 0;
    font.size = size;
    plat::SetControlFont(&label, font);

    label.SetCaption(text);
    const std::string a = align ? Upper(*align) : std::string();
    // "R" gives 1, "C" gives 2, and anything else, or no value, gives 0; the letter may be in
    // either case.
    label.SetAlignment(a == "R" ? 1 : a == "C" ? 2 : 0);
    // The container takes the label's size once the alignment is set: the
    // fitted width depends on it (see Label::SetAlignment).
    plat::MoveTwips(&notes, out::OverlayLeftTwips(cp), out::OverlayTopTwips(rp),
                    plat::WidthTwips(&label), plat::HeightTwips(&label));
}

void lblNotesPrepare(int indx, float rp, float cp, const std::string& text, plat::Color backColr,
                     plat::Color foreColr, std::string&& fontName, int bold, int italic, int size,
                     std::optional<std::string> align) {
    lblNotesPrepare(indx, rp, cp, text, backColr, foreColr, fontName, bold, italic, size,
                    std::move(align));
}

void lblNotesShow(int indx) {
    plat::PictureBox& notes = Notes(indx);
    // The container is cleared before it becomes visible.
    notes.C().Cls();
    plat::SetVisible(&notes, true);
}

void lblNotesHide(int indx) {
    plat::SetVisible(&Notes(indx), false);
}

void picGalleryImagePrepare(int indx, int galleryIndx, float rp, float cp, int border,
                            std::optional<double> pct, std::optional<plat::Color> colr) {
    if (border != 0 && border != 1) plat::EndProgram();
    plat::PictureBox& image = GalleryImage(indx);
    res::HeldPicture& held = res::picGallery(galleryIndx);
    // A cover without its colour is the calling lesson's error.
    plat::Check(!pct || colr.has_value());
    image.SetBorder(border == 1);
    // The border choice is recorded on the held picture as well as set on the control.
    held.border = border == 1;
    image.SetPicture(held.image.Image());
    // The cover fills from pct percent of the height down to the bottom, over the picture just
    // set. With pct = 60 and a height of 100, the band from 60 to 100 is filled.
    if (pct) {
        plat::Canvas& c = image.C();
        const double w = c.ScaleWidth(), h = c.ScaleHeight();
        c.BoxFill(0, h * *pct / 100, w, h, *colr);
    }
    // Only the position changes; the image keeps its size.
    plat::MoveTwips(&image, out::OverlayLeftTwips(cp), out::OverlayTopTwips(rp));
    image.Refresh();
}

void picGalleryImageShow(int indx) {
    plat::SetVisible(&GalleryImage(indx), true);
}

void picGalleryImageHide(int indx) {
    plat::SetVisible(&GalleryImage(indx), false);
}

void lstDrawingSubsPrepare(float rp, float cp, float wd, float ht) {
    plat::ListBox& list = DrawingSubs();
    const out::TwipRect r = out::DrawingSubsTwips(rp, cp, wd, ht);
    // Moving the list repaints it.
    plat::MoveTwips(&list, r.left, r.top, r.width, r.height);
}

void lstDrawingSubsShow() {
    plat::SetVisible(&DrawingSubs(), true);
}

void lstDrawingSubsHide() {
    plat::SetVisible(&DrawingSubs(), false);
}

void RulesAndHintsShowImage(int indx, int border) {
    // Any border value other than 0 or 1 ends the program before the hints picture is touched.
    if (border != 0 && border != 1) plat::EndProgram();
    plat::PictureBox* pic = out::HintsPicture();
    plat::Check(pic != nullptr);  // the caller loads the hints window first
    res::HeldPicture& held = res::picRulesGallery(indx);
    pic->SetBorder(border == 1);
    held.border = border == 1;
    pic->SetPicture(held.image.Image());
    // The picture is placed at the top-left corner of its window.
    pic->MovePixels(0, 0);
    pic->Refresh();
}
