// Topics 2 and 3: stored pictures shown as gallery images over the lesson
// window, with and without a border, and a stored picture drawn straight
// into the panel with its white left out, then erased again.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/movers.h"
#include "output/overlays.h"
#include "output/textgrid.h"
#include "output/transparent_images.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;
using plat::kYellow;

// The stored pictures the topics show: "not equal" means "is not equal to",
// and a check mark on white.
constexpr int kNotEqualPicture = 1;
// This picture is used twice in topic 3: first drawn as a transparent image, then shown as a
// regular gallery image beside it.
constexpr int kCheckMarkPicture = 2;

// --- topic 2

const std::string kImagesTitle = "Displaying images";

// A remark in the column beside the gallery images, after the rows below
// them have been wiped.
void RemarkBesideImages(const std::string& text) {
    // Four rows are wiped down from row 18, so each remark replaces the one before it. A narrow
    // wrap of 22 columns keeps the text left of the images at column 25.
    WipeAndErase("D", 18, 4, 100);
    Locate(19, 1);
    WordWrapNarrow(text, 22);
}

void ImagesScreen1() {
    TitledScreen(kImagesTitle);
    WordWrap("We have a hidden form called \\cfrmHoldPictures\\z.");
    BlankRow();
    WordWrap("This form holds images that we can display in the lessons.");
    BlankRow();
    // The WordWraps calls join their pieces into one paragraph, and the WordWrap that follows ends
    // it; each piece keeps its trailing blank for the join.
    WordWraps("Our library of stored images is the control array \\cpicGallery()\\z.  ");
    WordWraps("Right now it holds up to 10 images, ");
    WordWrap("but we can have as many as we want.");
    Pause();
    BlankRow();
    WordWrap("i can show up to 5 images on the screen at a time.");
    Pause();
}

void ImagesScreen2() {
    TitledScreen(kImagesTitle);
    WordWraps("We just learned that pre-loaded images are stored on a hidden form in a ");
    WordWrap("control array called \\cpicGallery()\\z.");
    BlankRow();
    WordWraps("To display one of these images in a lesson, a SUB transfers the image ");
    WordWraps("to an element of control array \\cpicGalleryImage()\\z ");
    WordWrap("on lesson form \\cfrmPR\\z.");
    Pause();
    BlankRow();
    WordWrap("There are 3 SUBs for working with the images:");
    BlankRow();
    WordWrap("- picGalleryImagePrepare");
    WordWrap("- picGalleryImageShow");
    WordWrap("- picGalleryImageHide");
    Pause();
}

void ImagesScreen3() {
    TitledScreen(kImagesTitle);
    WordWrap("Here's a typical use of SUB \\cpicGalleryImagePrepare\\z:");
    BlankRow();
    // The listing matches the call made further down: gallery slot 1, stored picture 1, row 15 and
    // column 25, with a border.
    Listing({"picGalleryImagePrepare", " 1,", " 1,", " 15, 25,", " SHOWBORDER"});
    // The four legends run down column 18 from row 9, one for each value row of the listing after
    // its first.
    Legends(
        9, 18,
        {"image # on frmPR", "image # on hidden form", "r,c upr lft corner", "SHOWBORDER/NOBORDER"},
        kYellow);
    Pause();
    Locate(15, 1);
    WordWrapNarrow("Click to see an image displayed.", 22);
    Pause();
    // Slot 1 of picGalleryImage takes the stored picture, with its top left at row 15, column 25.
    // The 1 stands for SHOWBORDER in the listing.
    picGalleryImagePrepare(1, kNotEqualPicture, 15, 25, 1);
    picGalleryImageShow(1);
    Pause();
    Locate(19, 1);
    WordWrapNarrow("You can display without a border.", 22);
    Pause();
    // A second slot is used so that the first image stays on screen. The 0 stands for NOBORDER,
    // and the image sits 4 rows under the first.
    picGalleryImagePrepare(2, kNotEqualPicture, 19, 25, 0);
    picGalleryImageShow(2);
    Pause();
    // Each remark wipes the rows below the images before it is wrapped, so the three remarks
    // appear one after another in the same place.
    RemarkBesideImages(
        "There's a problem!  The image to the right shouldn't have that funny border.");
    Pause();
    RemarkBesideImages("i think it happens because the image is already in use.");
    Pause();
    RemarkBesideImages(
        "One possible solution is to transfer the original image's bits, rather "
        "than a handle to the image.");
    Pause();
}

void ImagesScreen4() {
    TitledScreen(kImagesTitle);
    WordWrap("A few additional points:");
    BlankRow();
    WordWrapIndentNarrow("(1) To display an image you need to call two SUBs:", 5, 38);
    BlankRow();
    WordWrap("    \\cpicGalleryImagePrepare");
    WordWrap("    \\cpicGalleryImageShow");
    Pause();
    BlankRow();
    WordWrapIndent("(2) To erase an image call this SUB:", 5);
    BlankRow();
    WordWrap("    \\cpicGalleryImageHide");
    Pause();
    BlankRow();
    WordWrapIndent(
        "(3) The elements of control array \\cpicGalleryImage()\\z on lesson form "
        "\\cfrmPR\\z have their \\cAutosize\\z property set to \\cTrue\\z, so each "
        "one is sized to the image it displays.",
        5);
    Pause();
}

// --- topic 3

const std::string kTransparentTitle = "Displaying transparent images";

// A new explanation below the picture, after its rows have been wiped.
void ExplainBelow(const std::string& text) {
    // Seven rows are wiped down from row 15, clearing the earlier explanation; each new one then
    // starts at row 16.
    WipeAndErase("D", 15, 7, 100);
    Locate(16, 1);
    WordWrap(text);
}

void TransparentScreen1() {
    // No blank row is needed, because the first text is placed by hand at row 9, column 12.
    TitledScreen(kTransparentTitle, false);
    Locate(9, 12);
    // The sentence is printed first, at the place the check mark will cover, so that the text
    // shows through the picture's left-out white.
    WordWrapIndentNarrow("Your answer is correct!  Nice going.", 12, 28);
    Pause();
    // The check mark is drawn into the panel with its top left at row 7, column 12, over the
    // sentence printed at row 9.
    DisplayTransparentImage(kCheckMarkPicture, 7, 12);
    Pause();
    Locate(16, 1);
    WordWrap("To achieve this kind of effect you need to use a \\ctransparent image\\z.");
    Pause();
    BlankRow();
    WordWrap(
        "If you were to use a regular image, it would cover the entire "
        "rectangular area of the picture control that holds the image.");
    Pause();
    ExplainBelow(
        "A transparent image is just an ordinary image stored in \\cpicGallery()\\z "
        "on the hidden form.  Its white pixels are treated as transparent, so they "
        "are not shown.");
    Pause();
    ExplainBelow(
        "Very important: \\cTransparent images\\z are \\yBlt'ed\\z to form pnlLesson.  "
        "They are not contained by a picture box control like regular images.");
    Pause();
    BlankRow();
    WordWrap("As a result, you can print over them.");
    Pause();
    // "Hello" is printed at row 14, column 15, on top of the transparent image, to show that the
    // panel can still be printed over.
    Locate(14, 15);
    WordWrap("Hello");
    Pause();
    ExplainBelow(
        "To the right is the same image shown as a regular image.  Its white areas "
        "are shown, while they were left out when it was a transparent image.");
    // The same stored picture is shown as a regular image in slot 1 at column 28, beside the
    // transparent one. Its white areas are drawn this time.
    picGalleryImagePrepare(1, kCheckMarkPicture, 7, 28, 1);
    picGalleryImageShow(1);
    Pause();
    ExplainBelow(
        "To erase a transparent image, call SUB \\cRestorepnlLesson\\z.  It restores "
        "what the area showed before the transparent image was displayed.");
    Pause();
    // Restores the panel to what it held before the transparent image was drawn. The lines that
    // follow point out that "Hello" went with it.
    RestorepnlLesson();
    Pause();
    BlankRow();
    WordWrap(
        "You can see it also erases printing done \\yafter\\z the transparent "
        "image was displayed.");
    Pause();
}

void TransparentScreen2() {
    TitledScreen(kTransparentTitle);
    WordWrap("Here's a typical use of SUB \\cDisplayTransparentImage\\z:");
    BlankRow();
    // The listing matches the call on the screen before: picture 2, which is kCheckMarkPicture, at
    // row 7, column 12.
    Listing({"DisplayTransparentImage", " 2,", " 7, 12"});
    // The three legends run down column 25 from row 9; the last two together name the row and
    // column values.
    Legends(9, 25, {"img # on hdn frm", "r,c  of", "upper lft corner"}, kYellow);
    Pause();
    Locate(13, 1);
    WordWrap("To erase a transparent image call SUB \\cRestorepnlLesson\\z. ");
    Pause();
    Locate(16, 1);
    WordWrap("One last point.  You can only display \\cone\\z transparent image at a time.");
    Pause();
}

}  // namespace

// Topic 2's four screens run in order.
void StoredImages() {
    ImagesScreen1();
    ImagesScreen2();
    ImagesScreen3();
    ImagesScreen4();
}

// Topic 3's two screens run in order.
void TransparentImages() {
    TransparentScreen1();
    TransparentScreen2();
}

}  // namespace docs
