// Topic 7: the three overlays that show comments (note labels, gallery
// images and comment boxes), an example of each, what each is good for, and
// a conclusion.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/brackets.h"
#include "output/comment_boxes.h"
#include "output/exponents.h"
#include "output/figures.h"
#include "output/headings.h"
#include "output/overlays.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlue;
using plat::kCyan;
using plat::kRed;
using plat::kWhite;
using plat::kYellow;

const std::string kTitle = "Comparing Ways of Showing Comments";

// The stored pictures shown: the order of operations, and a man with a
// bright idea.
constexpr int kOrderOfOperationsPicture = 4;
constexpr int kBrightIdeaPicture = 5;

// A list item marked by the filled box, its lines indented to column 3.
void Item(const std::string& text) {
    // The marker and a space come first, and indent 3 lines up the continuation lines under the
    // text that follows them.
    WordWrapIndent(out::kFilledBox + " " + text, 3);
}

// Prints the heading at row, then only places the cursor at firstItemRow, so the Item calls that
// follow start their list there.
void WhenToUse(float row, float firstItemRow) {
    Locate(row, 1);
    WordWrap("When to use it:");
    Locate(firstItemRow, 1);
}

void Screen1() {
    TitledScreen(kTitle);
    WordWrap("i have 3 different ways to show comments, reminders, etc.:");
    BlankRow();
    WordWrap("- \\clblNotes()\\z control");
    WordWrapIndent("- \\cpicGalleryImage()\\z control, which displays prestored images", 3);
    WordWrap("- \\cpicCommentBox()\\z control");
    Pause();
    BlankRow();
    WordWrap(
        "There's no point in giving a detailed description of each, since each one has "
        "been covered in a previous topic.");
    Pause();
    BlankRow();
    WordWrap(
        "Rather, i'll display examples and see if we can come to any conclusions about "
        "when to use each one.");
    Pause();
}

void Screen2() {
    TitledScreen(kTitle);
    Locate(5, 1);
    WordWrap("\\clblNotes()\rexamples\\z");
    // Two labels on one row: a small one at column 18 in another font, and a larger menu-like one
    // at column 25 like the lesson's own topic menu.
    lblNotesPrepare(1, 5, 18, " Hello ", kYellow, kRed, "Times New Roman", true, false, 14);
    lblNotesShow(1);
    Pause();
    lblNotesPrepare(2, 5, 25,
                    " Select a section to see\r\r  1. Use of lblNotes\r  2. Displaying images\r"
                    "  3. Leave lesson",
                    kWhite, kBlue, "", true, false, 10);
    lblNotesShow(2);
    // The horizontal lines at rows 10 and 17 split the screen into three bands, one for each kind
    // of comment.
    isDrawHorizLine(10, 1, 40, 2);
    Pause();
    Locate(11, 1);
    WordWrap("\\cpicGalleryImage()\rexample\\z");
    // Gallery picture 4 goes at row 11, column 20, between the two separator lines.
    picGalleryImagePrepare(1, kOrderOfOperationsPicture, 11, 20, 1);
    picGalleryImageShow(1);
    isDrawHorizLine(17, 1, 40, 2);
    Pause();
    Locate(18, 1);
    WordWrap("\\cpicCommentBox()\rexample\\z");
    // The comment-box example shows the same theorem note as the comment-box topic, with shrink
    // on.
    NoteBox(2, 18, 20, 15, 6, kTheoremNote, true);
    Pause();
}

void Screen3() {
    TitledScreen(kTitle);
    Locate(5, 1);
    WordWrap("\\clblNotes() control:\\z");
    isDrawBullet(7, 1, kCyan);
    Locate(7, 3);
    WordWrap("You can use fonts other than Sable");
    BulletItem(9, kCyan,
               "You can change the text in program code.  E.g., one problem might show "
               "\"Tom is t years old\" and another might show \"Sam is s years old\"");
    lblNotesPrepare(1, 13.6f, 13, " Tom is t years old ", kYellow, kRed, "Times New Roman", true,
                    false, 14);
    lblNotesShow(1);
    Pause();
    // The when-to-use heading sits at row 15.7, and its items start at row 17.
    WhenToUse(15.7f, 17);
    Item("to help an explanation by pointing to something");
    Item("to show a comment specific to a problem");
    // The base "5" is printed at column 15.6 with the exponent "4" after it, giving 5 to the 4th
    // for the two labels to point at.
    Locate(22, 15.6);
    isPrints("5");
    isPrintExponent1("4", 12);
    Pause();
    lblNotesPrepare(3, 22.12f, 2, "The repeated factor", kWhite, kRed, "", true, false, 8);
    lblNotesShow(3);
    // A right arrow with its head at column 14.1 and length 4 runs back to 11.1, pointing from the
    // left label toward the base at 15.6.
    isDrawArrowPointingRightWithColor(21.95, 14.1, kCyan, 4);
    lblNotesPrepare(2, 21.57f, 21, "The number of times the factor appears", kWhite, kRed, "", true,
                    false, 8);
    lblNotesShow(2);
    // A left arrow with its head at 17.8 and length 4 reaches 20.8, just short of the label at
    // column 21, and points back at the exponent.
    isDrawArrowPointingLeftWithColor(21.46, 17.8, kCyan, 4);
    Pause();
}

void Screen4() {
    TitledScreen(kTitle);
    Locate(5, 1);
    WordWrap("\\cpicGalleryImage() control:\\z");
    BulletItem(7, kCyan,
               "Gives the ability to show any content, as elaborate as you want - text, pictures.");
    Pause();
    // Picture 4 at column 2.5 and picture 5 at column 24 appear one after the other, with a pause
    // between them.
    picGalleryImagePrepare(1, kOrderOfOperationsPicture, 11, 2.5, 1);
    picGalleryImageShow(1);
    Pause();
    picGalleryImagePrepare(2, kBrightIdeaPicture, 10.5, 24, 1);
    picGalleryImageShow(2);
    Pause();
    WhenToUse(17.2f, 18.5f);
    Item("to show an attractive summary of rules or steps to follow");
    Item(
        "for special effects; humor; to enhance a problem, e.g., by showing a picture of a "
        "plane in a D=RT problem");
    Pause();
}

void Screen5() {
    TitledScreen(kTitle);
    Locate(4.5, 1);
    WordWrap("\\cpicCommentBox() control:\\z");
    BulletItem(6, kCyan,
               "You're limited to the Sable font, but you can display special characters.");
    Pause();
    BulletItem(8, kCyan, "You can mix colors, which is good for emphasis.");
    Pause();
    BulletItem(10, kCyan,
               "Just like the lblNotes() control, you can change the text in program code.");
    Pause();
    // Boxes 19 wide at columns 1 and 21 fill the width side by side, and the red colour codes mix
    // colours within one box.
    NoteBox(1, 12.3f, 1, 19, 6, "Don't forget: do \\rmultiplication\\z before \\raddition\\z.",
            true);
    Pause();
    NoteBox(2, 12.3f, 21, 19, 6, "Don't forget: do \\rdivision\\z before \\raddition\\z.", true);
    Pause();
    WhenToUse(15.5, 16.5);
    Item("to show comments/reminders specific to a problem");
    Item(
        "Anywhere!  The font looks good, and the box has a tidy look, so it serves well "
        "for general comments.  Making a gallery image for every general comment would "
        "be too much trouble.");
    Pause();
}

void Screen6() {
    TitledScreen(kTitle);
    Announcement("Conclusion:");
    WordWrap(
        "i showed some general guidelines for using each of the 3 methods.  But i'll "
        "probably learn from experience when to use each of them.");
    Pause();
    BlankRow();
    WordWrap(
        "The key thing is that i have 3 different methods at my disposal.  If one of them "
        "doesn't work out somewhere, i can later exchange it for another without any "
        "trouble.");
    Pause();
}

}  // namespace

// Runs the six screens in order, each opening with TitledScreen.
void ComparingComments() {
    Screen1();
    Screen2();
    Screen3();
    Screen4();
    Screen5();
    Screen6();
}

}  // namespace docs
