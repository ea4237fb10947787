// Topic 6: the comment boxes. A box prepared in any font and drawn into by
// hand through the shared control reference, then the two prepared ways (a
// one-line heading box, and word-wrapped lines on the box's own text grid),
// a box shrunk to its text, and the list of the boxes' print routines.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/brackets.h"
#include "output/comment_boxes.h"
#include "output/figures.h"
#include "output/headings.h"
#include "output/movers.h"
#include "output/notation.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/controls.h"
#include "runner/runner_state.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlack;
using plat::kCyan;
using plat::kRed;
using plat::kWhite;
using plat::kYellow;

const std::string kTitle = "Using picCommentBox() - to show comments";

// The code line that builds it; "/r" and "/z" stand for the colour codes.
const std::string kTheoremCode =
    "ps$ = \"The /rPythagorean Theorem/z states the following: \" + Chr$(13) + \"a\" + "
    "Chr$(145) + \" + b\" + Chr$(145) + \" = c\" + Chr$(145)";

// The common start of the first six screens: the titled screen, then skipped lines before the
// first text.
void Screen() {
    TitledScreen(kTitle, false);
    isSkipLines();
}

// Every theorem box is 15 columns wide and shows kTheoremNote. The shrink flag picks the tighter
// layout compared on Screen5 and Screen6, where the code listed for the shrunk box uses
// picCommentBoxWordWrap0.
void TheoremBox(int indx, float row, float col, float height, bool shrink) {
    NoteBox(indx, row, col, 15, height, kTheoremNote, shrink);
}

// A not-equal sign drawn by hand in a box prepared in another font, while
// the box is still hidden; then the box moved aside and the code beside it.
void Screen1() {
    Screen();
    WordWrap(
        "One of the controls we can use to show comments "
        "is \\cpicCommentBox()\\z.");
    Pause();
    isSkipLines();
    WordWrap(
        "Until very recently i lamented the fact that i didn't have any "
        "useful SUBs that simplified working with \\cpicCommentBox()\\z.");
    Pause();
    isSkipLines();
    WordWrap("Here's one of the ways i originally used \\cpicCommentBox()\\z:");
    // Box 1 is prepared with another font, and the drawing goes straight onto its canvas through
    // the global gCtrl. After this screen gCtrl still points at box 1.
    picCommentBoxPrepare1(1, 15, 1, 11.5, 3.5, kWhite, kBlack, "MS Sans Serif", true, false, 12);
    gCtrl = &out::CommentBox(1);
    plat::Canvas& c = gCtrl->C();
    // Red bars at y 10-11 and y 14-15 make an equals sign, and the line from (20,20) to (35,6)
    // crosses both to make it a not-equal sign. All coordinates are in the box's own canvas.
    c.BoxFill(20, 10, 35, 11, kRed);
    c.BoxFill(20, 14, 35, 15, kRed);
    c.SetDrawWidth(2);
    c.Line(20, 20, 35, 6, kRed);
    // The draw width goes back to 1 so that any later line drawn through the same canvas is thin
    // again.
    c.SetDrawWidth(1);
    c.SetCurrentX(45);
    c.SetCurrentY(5);
    c.Print("means", true);
    c.SetCurrentX(2);
    c.SetCurrentY(30);
    c.Print("\"is not equal to\"", true);
    picCommentBoxShow(1);
    Pause();
    WipeAndErase("U", 14, 10, 50);
    picCommentBoxMove(1, -10, 25, "V", 50);
    Locate(5, 1);
    WordWrapNarrow("It took quite a bit of code to do it.  See the box below.", 22);
    Pause();
    // The listing repeats the calls above in the same order, in the older syntax with frmPR and
    // gCtrl. Keep the two in step when either changes.
    CodeListing(
        2, 10, 12, 11,
        {
            "picCommentBoxPrepare1 1, 15, 1, 11.5, 3.5, vbWhite, vbBlack, \"MS Sans Serif\", "
            "True, False, 12",
            "Set gCtrl = frmPR.picCommentBox(1)",
            "gCtrl.Line (20, 10)-(35, 11), vbRed, BF",
            "gCtrl.Line (20, 14)-(35, 15), vbRed, BF",
            "gCtrl.DrawWidth = 2",
            "gCtrl.Line (20, 20)-(35, 6), vbRed",
            "gCtrl.DrawWidth = 1",
            "gCtrl.CurrentX = 45",
            "gCtrl.CurrentY = 5",
            "gCtrl.Print \"means\"",
            "gCtrl.CurrentX = 2",
            "gCtrl.CurrentY = 30",
            "gCtrl.Print QT$ + \"is not equal to\" + QT$",
            "picCommentBoxShow 1",
        });
    Pause();
}

void Screen2() {
    Screen();
    WordWrap(
        "Sometimes i'll have to write a lot of code to get the right look "
        "for a particular comment box.");
    Pause();
    isSkipLines();
    WordWrap("But now i have 2 ways to simplify using \\cpicCommentBox()\\z.");
    Pause();
    isSkipLines();
    WordWrap(
        "One is for creating a nice looking one line heading, with or "
        "without shadows, like this:");
    Pause();
    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Solving Equations", 16, -1, "", true, false, 24,
                                        kBlack, kWhite, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
    Pause();
    Locate(19.5, 1);
    WordWrap("We covered this use of \\cpicCommentBox()\\z in a previous topic.");
    Pause();
}

void Screen3() {
    Screen();
    WordWrapNarrow(
        "Here's an illustration of the other way i have to use "
        "\\cpicCommentBox()\\z.",
        22);
    // Box 1 at row 5, column 25, height 6, plus the width 15 that TheoremBox supplies, are the
    // same numbers as in the picCommentBoxPrepare2 line listed below.
    TheoremBox(1, 5, 25, 6, false);
    Pause();
    Locate(12, 1);
    WordWrap("Here's the code that produced the comment box:");
    CodeBox(2, 15, 7, 11);
    // Long code lines get continuation indent 3, so a wrapped line can be told apart from the
    // start of the next statement.
    picCommentBoxWordWrapIndent(
        2, "picCommentBoxPrepare2 1, 5, 25, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrap(2, "picCommentBoxShow 1");
    picCommentBoxWordWrapIndent(2, kTheoremCode, 3);
    picCommentBoxWordWrap(2, "picCommentBoxWordWrap 1, ps$");
    Pause();
}

void Screen4() {
    Screen();
    WordWrap(
        "The SUBs that allow me to do multi-line printing to "
        "\\cpicCommentBox()\\z have these pros/cons:");
    Pause();
    // The item rows 10, 14.5, 18 and 21.5 leave room for each item's wrapped length before the
    // next one.
    BulletItem(10, kCyan,
               "Pro: Good control over formatting; i can have embedded "
               "color codes, just like i do when using "
               "\\cSub WordWrap\\z in the lesson window.");
    Pause();
    BulletItem(14.5f, kCyan,
               "Pro: i have to use the Sable font, so i can display "
               "special characters, and i can specify a font size from 9-15.");
    Pause();
    BulletItem(18, kCyan,
               "Pro: i could do drawing in the box if i needed to, although "
               "i don't have any SUBS to help me with that.");
    Pause();
    BulletItem(21.5f, kYellow, "Con: The SUBs are only set up to use the Sable font.");
    Pause();
}

void Screen5() {
    Screen();
    Announcement("Extra! Extra!");
    WordWrap("The comment box SUBs got better again!");
    Pause();
    Locate(10.5, 1);
    WordWrap("Instead of this:");
    // Both boxes hold the same theorem text, and only shrink and height differ (false with height
    // 4.5 here, true with height 6 below), so the screen compares layout alone.
    TheoremBox(1, 10.5, 25, 4.5, false);
    // Each arrow has a head only at its end ("na", "a") and stops at column 23.5, short of the
    // boxes at column 25.
    isDrawArrow1Segment(10.7, 17.5, 10.7, 23.5, kYellow, "na", "a");
    Pause();
    Locate(16, 1);
    WordWrap("We can have this:");
    TheoremBox(2, 16, 25, 6, true);
    isDrawArrow1Segment(16.2, 18.5, 16.2, 23.5, kYellow, "na", "a");
    Pause();
    Locate(20.5, 1);
    WordWrap(
        "The second one looks better because i've removed the excess space "
        "below and to the right of the text.");
    Pause();
}

// The code of a theorem box, its caption at captionRow and the code in box
// indx from boxRow.
void TheoremBoxCode(int indx, float captionRow, float boxRow, const std::string& which,
                    const std::string& prepare, const std::string& last) {
    Locate(captionRow, 1);
    WordWrap("Here's the code for the " + which + " box:");
    // Code boxes 3 and 4 both have height 4.6. The caption rows 9.2 and 15 sit just above the box
    // rows 10.4 and 16.1.
    CodeBox(indx, boxRow, 4.6f, 10);
    picCommentBoxWordWrapIndent(indx, prepare, 3);
    picCommentBoxWordWrapIndent(indx, kTheoremCode, 3);
    picCommentBoxWordWrap(indx, last);
}

// The two boxes side by side and the code of each; the code keeps the row
// it was written with.
void Screen6() {
    Screen();
    // Box 1 at column 1 and box 2 at column 20 show the two layouts side by side. The code for
    // them is printed later in boxes 3 and 4.
    TheoremBox(1, 4.7f, 1, 4.5, false);
    TheoremBox(2, 4.7f, 20, 6, true);
    Pause();
    TheoremBoxCode(3, 9.2f, 10.4f, "first",
                   "picCommentBoxPrepare2 1, 5, 1, 15, 4.5, RGB(255, 255, 224), vbBlue, 12, 0",
                   "picCommentBoxWordWrap 1, ps$ : picCommentBoxShow 1");
    Pause();
    // The red colour code marks picCommentBoxWordWrap0, the call that gives the second box its
    // tighter look.
    TheoremBoxCode(4, 15, 16.1f, "second",
                   "picCommentBoxPrepare2 2, 5, 20, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0",
                   "\\rpicCommentBoxWordWrap0\\z 2, ps$ : picCommentBoxShow 2");
    Pause();
    Locate(21, 1);
    WordWrap(
        "Use \\cpicCommentBoxWordWrap0\\z instead of \\cpicCommentBoxWordWrap\\z "
        "to achieve the tighter look.");
    Pause();
}

// The title line half a row higher, to make room for the list.
void Screen7() {
    les::NewScreen();
    Locate(2.5, 1);
    isPrint(kTitle);
    // The title has 40 characters, so the inverse band covers columns 1 to 40 of row 2.5. As the
    // drawing browser's own text warns, inversion is meant for white printed on blue.
    isDrawBoxInverse(2.5, 1, 2.5, double(kTitle.size()));
    Locate(3.5, 1);
    WordWrap(
        "The primary SUB for printing in a \\cpicCommentBox()\\z is "
        "\\cSUB picCommentBoxWordWrap\\z.  It's similar to SUB Wordwrap: it word-wraps, "
        "and it also allows embedded color codes and embedded CHR$(13).");
    Pause();
    Locate(11, 1);
    WordWrap(
        "Like SUB Wordwrap, it has variations for indenting, etc.  Here are "
        "the SUBs for printing in \\cpicCommentBox()\\z:");
    Pause();
    Locate(14.5, 1);
    // Nine names from row 14.5 on; the yellow note marks the one call that resizes the box to its
    // text.
    Listing({"- picCommentBoxWordWrap", "- picCommentBoxWordWraps",
             "- picCommentBoxWordWrap0 \\y<-- to resize\\z", "- picCommentBoxWordWrapIndent",
             "- picCommentBoxWordWrapIndents", "- picCommentBoxWordWrapNarrow",
             "- picCommentBoxWordWrapNarrows", "- picCommentBoxWordWrapIndentNarrow",
             "- picCommentBoxWordWrapIndentNarrows"});
    Pause();
}

}  // namespace

// Runs the seven screens in order. Box numbers 1 to 4 are reused from one screen to the next.
void CommentBoxes() {
    Screen1();
    Screen2();
    Screen3();
    Screen4();
    Screen5();
    Screen6();
    Screen7();
}

}  // namespace docs
