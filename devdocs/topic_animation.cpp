// Topic 9: what animation means in the lessons (a rectangular area moved up,
// down, left or right), the parameters every move takes, and the animation
// routines one by one, each shown at work on the same screen.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/brackets.h"
#include "output/comment_boxes.h"
#include "output/delay_anim.h"
#include "output/figures.h"
#include "output/movers.h"
#include "output/overlays.h"
#include "output/textgrid.h"
#include "output/utilities.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlack;
using plat::kBlue;
using plat::kCyan;
using plat::kWhite;
using plat::kYellow;

const std::string kTitle = "Types of animation";

// First screen: what animation means, in three paragraphs with a pause after each. Every text on
// these screens wraps at width 38.
void Screen1() {
    TitledScreen(kTitle);
    WordWrapNarrow(
        "\\yAnimation\\z in the lessons is a REALLY important feature.  It makes the "
        "presentation clearer, it draws the student's attention to the thing in focus, "
        "and teachers and students like it.",
        38);
    Pause();
    BlankRow();
    WordWrapNarrow(
        "So what do we mean by \\yanimation\\z?  It is simply the movement of a "
        "rectangular area up, down, left or right.  Diagonal movement is not possible.",
        38);
    Pause();
    BlankRow();
    WordWrapNarrow(
        "Maybe someday i'll try to implement diagonal animation.  Right now that doesn't "
        "seem important.",
        38);
    Pause();
}

void Screen2() {
    TitledScreen(kTitle);
    WordWrapNarrow(
        "We just said that animation is the movement of a rectangular area up, down, left, "
        "or right.  Let's look at an example.",
        38);
    Pause();
    BlankRow();
    WordWrapNarrow(
        "Let's say we are teaching how to solve an equation.  We'll show the equation, then "
        "we'll bring down a copy to work with.",
        38);
    Pause();
    // The equation starts at row 15, column 14, and is 14 characters long. That is the area Anim
    // moves: 14 wide, 1 high, down (dr=2) by two rows, so the copy lands on row 17.
    Locate(15, 14);
    isPrint("2x + 1 = x - 5");
    Pause();
    // A vertical move with erase flag 0 leaves the original in place.
    Anim(15, 14, 14, 1, 2, 2, 100, 0);
    Pause();
    lblNotesPrepare(1, 16, 1, " We kept the \r  original and \r  brought down  \r  a copy ", kWhite,
                    kBlue, "", true, false, 10);
    lblNotesShow(1);
    // The cyan arrow on row 17 points right at the copy, which starts at column 14.
    isDrawArrowPointingRightWithColor(17, 12, kCyan, 10);
    Pause();
    Locate(20.5, 1);
    WordWrapNarrow(
        "In this example, we didn't want to \\yerase\\z the original.  So we gave the "
        "\\yerase\\z parameter a value of 0.",
        38);
    Pause();
}

// A yellow arrow from column 6 and a yellow legend at column 10 of the row.
void Pointer(double row, const std::string& legend) {
    // With length 4 the head is in column 6 and the tail reaches column 9, so the legend that
    // starts at column 10 follows the arrow directly.
    isDrawArrowPointingLeftWithColor(row, 6, kYellow, 4);
    Locate(row, 10);
    isColorPrint(legend, kYellow);
}

void Screen3() {
    TitledScreen(kTitle);
    WordWrapNarrow("Here are the parameters we must specify when we do an animation: ", 38);
    Pause();
    BlankRow();
    // The legends that follow, at rows 12 to 15, describe dr, ds, sp and er in that order. The
    // bracket centred at row 9.7 with height 4.1 spans about rows 7.65 to 11.75, beside the names
    // that come before those four.
    for (const char* name : {"rp", "cp", "wd", "ht", "dr", "ds", "sp", "er"})
        isColorPrint(name, kCyan);
    Pause();
    Bracket2(9.7f, 4.5f, 4.1f, 1, "R");
    isDrawArrowPointingLeftWithColor(9.5, 6, kYellow, 4);
    Legends(9, 10, {"These define the", "rectangular area"}, kYellow);
    Pause();
    Pointer(12, "Direction: 1=U,2=D,3=L,4=R");
    Pause();
    Pointer(13, "Distance: in rows or columns");
    Pause();
    Pointer(14, "Speed: a larger # means slower");
    Pause();
    Pointer(15, "Erase flag: 1=erase, 0=no erase");
    Pause();
    picCommentBoxPrepare2(1, 17, 2, 36, 5, kCyan, kBlack, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, "\\rIMPORTANT POINT\\z");
    picCommentBoxLocate(1, 3, 1);
    picCommentBoxWordWrap(1, "If the animation goes left or right (dr=3 or dr=4) and you want \\r" +
                                 Quoted("no erase") + "\\z then set er=-1 (not er=0).");
    Pause();
}

// The list entry on `row` turns white and the one on `next` cyan.
void MoveHighlight(double row, const char* entry, double next, const char* nextEntry) {
    // One entry is rewritten in white and the next in cyan. The two rows differ by 2 when the
    // entry between them is skipped.
    Locate(row, 1);
    isColorPrint(entry, kWhite);
    Locate(next, 1);
    isColorPrint(nextEntry, kCyan);
}

void Explain(const std::string& text) {
    // Every explanation starts at row 14, just below the separator line drawn at row 13.2.
    Locate(14, 1);
    WordWrap(text);
}

void Screen4() {
    TitledScreen(kTitle, false);
    WordWrap("Here are the SUBs i have for animation:");
    isSkipLines();
    for (const char* entry : {"- Anim", "- Anim2", "- Anim3", "- Anim4", "- MultiAnim",
                              "- AnimGenlCase", "- WipeAndErase"})
        WordWrap(entry);
    Pause();
    // The line at row 13.2 separates the list, which starts at row 6, from the explanations.
    isDrawHorizLine(13.2f, 1, 40, 2);
    Locate(6, 1);
    isColorPrint("- Anim", kCyan);
    Explain(
        "\\cSUB Anim\\z is the basic SUB for doing animation.  It requires that all "
        "parameters are integers.");
    Pause();
    // In each wipe the row minus the distance is 14 (17-3, 20-6, 22-8, 23-9). So each wipe moves
    // its row up to row 14, the first row of the explanation, over the area the previous routine
    // used.
    WipeAndErase("U", 17, 3, 50);

    MoveHighlight(6, "- Anim", 7, "- Anim2");
    Explain(
        "\\cSUB Anim2\\z allows us to have fractional values for these parameters: \r"
        "\\yrp,cp,wd,ht,ds\\z");
    Pause();
    Locate(18, 1);
    isPrint("x+y");
    Pause();
    // A start row of 18.5 and a distance of 0.5 are values Anim cannot take. The width of 3
    // matches "x+y", speed 300 makes the move slow, and er=1 erases behind it.
    Anim2(18.5, 1, 3, 1, 2, 0.5, 300, 1);
    Pause();
    picCommentBoxPrepare2(1, 18, 8, 30, 5, kCyan, kBlack, 12, 0);
    picCommentBoxWordWrap0(1,
                           "The parameters were:\rrp=18.5,cp=1,wd=3,ht=1\rdr=2,ds=.5,sp=300,er=1");
    picCommentBoxShow(1);
    Pause();
    picCommentBoxHide(1);
    WipeAndErase("U", 20, 6, 50);

    MoveHighlight(7, "- Anim2", 8, "- Anim3");
    Explain(
        "\\cSUB Anim3\\z allows us to do a simultaneous animation of two rectangular "
        "areas.  They only seem to move together: box 1 moves 1 pixel, then box 2 moves 1 "
        "pixel, and so on until done.");
    Pause();
    Locate(21, 18);
    isPrint("a + b");
    Pause();
    // The "a" and the "b" trade places in three moves of both at once.
    Anim3(21, 18, 1, 1, 2, 21, 22, 1, 1, 1, 1, 100, 1);
    // The arguments are the first area's row, column, width, height and direction, then the second
    // area's five, then distance, speed and erase. Traced through: the first call moves "a" at
    // 21,18 down 1 while "b" at 21,22 goes up 1. This call moves "a" at 22,18 right 4 while "b" at
    // 20,22 goes left 4. The last moves "a" at 22,22 up 1 and "b" at 20,18 down 1, which leaves
    // "b" at 21,18 and "a" at 21,22.
    Anim3(22, 18, 1, 1, 4, 20, 22, 1, 1, 3, 4, 100, 1);
    Anim3(22, 22, 1, 1, 1, 20, 18, 1, 1, 2, 1, 100, 1);
    Pause();
    lblNotesPrepare(1, 20.5, 28, " This took 3 calls \r  to SUB Anim3 ", kWhite, kBlue, "", true,
                    false, 10);
    lblNotesShow(1);
    isDrawArrowPointingLeftWithColor(21, 24, kCyan, 7);
    Pause();
    lblNotesHide(1);
    WipeAndErase("U", 22, 8, 50);

    // "- Anim4" on row 9 is only named, never shown at work.
    MoveHighlight(8, "- Anim3", 10, "- MultiAnim");
    Explain(
        "\\cSUB MultiAnim\\z is like \\ySUB Anim\\z.  Except it lets us give several "
        "moves that take place one after the other, e.g. up 2, right 5 and down 2, "
        "written in one string: " +
        Quoted("U02R05D02") + ".");
    Pause();
    Locate(22, 18);
    isPrint("a + b");
    Pause();
    // The area is 5 wide to cover all of "a + b". The string's three moves run in turn (up 2,
    // right 5, down 2), so the text ends 5 columns right of where it began.
    MultiAnim(22, 18, 5, 1, "U02R05D02", 100, 1, 0.1);
    Pause();
    WipeAndErase("U", 23, 9, 50);

    // Nor is "- AnimGenlCase" on row 11.
    MoveHighlight(10, "- MultiAnim", 12, "- WipeAndErase");
    Explain(
        "\\cSUB WipeAndErase\\z moves a row (all 40 columns) up or down.  We often use it "
        "to erase an area before we print more in it.");
    Pause();
    // 22-8 is 14 again; this wipe is itself the example that "Like that!" refers to.
    WipeAndErase("U", 22, 8, 50);
    Explain("Like that!");
    Pause();
    Locate(16, 1);
    WordWrap(
        "The row that we move is usually blank, but sometimes it will have some content.  "
        "E.g., sometimes we erase by moving a line up.");
    Pause();
    // The white line at row 21 is then moved up 7.9 rows to about 13.1, near the separator at
    // 13.2. This shows a wipe whose row is not blank.
    isDrawHorizLineWithColor(21, 1, 40, 2, kWhite);
    Pause();
    WipeAndErase("U", 21, 7.9f, 50);
    Pause();
}

}  // namespace

// Runs the four screens in order, each starting with its own titled screen.
void TypesOfAnimation() {
    Screen1();
    Screen2();
    Screen3();
    Screen4();
}

}  // namespace docs
