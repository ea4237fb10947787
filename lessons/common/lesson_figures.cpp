/*
 * Implements the figure helpers. The box lookups index the lesson window's control arrays with
 * at(), so a number outside an array throws instead of reading past its end. ShowCleared clears,
 * repaints and shows a box, then hands back its canvas for drawing. RequireStoredPicture compares
 * the stored picture's canvas size with the size asked for, and on any mismatch ends the program
 * with a message naming the picture and the size.
 */
#include "lessons/common/lesson_figures.h"

#include "lessons/common/lesson_frame.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/fatal.h"
#include "resources/picture_holders.h"
#include "runner/frm_pr.h"

namespace les {

plat::PictureBox& GraphBox(int k) {
    return *Window().picGraph2D.at(size_t(k));
}

plat::PictureBox& ChoiceBox(int k) {
    return *Window().picTrigFunctions.at(size_t(k));
}

plat::Canvas& ShowCleared(plat::PictureBox& box) {
    plat::Canvas& c = box.C();
    c.Cls();
    box.Refresh();
    plat::SetVisible(&box, true);
    return c;
}

void LabelAt(plat::Canvas& c, const std::string& s, double x, double y) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(s, true);
}

void PrintAt(double row, double col, const std::string& s) {
    Locate(row, col);
    isPrint(s);
}

void SkipAndWrap(const std::string& s) {
    isSkipLines();
    WordWrap38(s);
}

void RequireStoredPicture(int picture, int width, int height) {
    const plat::Canvas& image = res::picGallery(picture).image;
    // Both width and height must match exactly. A stored picture of 0 x 0 ends the program like
    // any other wrong size.
    if (image.Width() == width && image.Height() == height) return;
    plat::EndProgram("Stored picture " + std::to_string(picture) + " is missing or is not " +
                     std::to_string(width) + " x " + std::to_string(height) + " pixels.");
}

}  // namespace les
