// Topic 10: the overlay controls that move to make room for the
// presentation, the routines that move them, and a comment box moved live.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/comment_boxes.h"
#include "output/figures.h"
#include "output/movers.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlack;
using plat::kCyan;
using plat::kWhite;

// Heading that TitledScreen puts at the top of both screens of this topic.
const std::string kTitle = "Moving controls smoothly";

// Each Pause holds the screen until the reader goes on, so each paragraph or list appears on its
// own.
void Screen1() {
    TitledScreen(kTitle);
    WordWrapNarrow(
        "There are a number of controls that we display in the lesson window, such as "
        "comment boxes and graphs.  Sometimes they have to move to another place in the "
        "lesson window to make room for the presentation.",
        38);
    Pause();
    BlankRow();
    WordWrap("We have SUBs to move these controls:");
    BlankRow();
    Listing({"- picCommentBox()", "- picGraph2D()", "- picPrintCellBox", "- picWiperBox"});
    Pause();
    BlankRow();
    WordWrap(
        "While we don't have SUBs to move \\ylblNotes()\\z or \\ypicGalleryImage()\\z, we'll "
        "see there's a way we can move these as well.");
    Pause();
}

// Each entry from `row` on, one row each, in its colour.
void Entries(double row, std::initializer_list<std::pair<const char*, plat::Color>> entries) {
    // The rows match the listing in Screen2, whose first entry lands on row 8. So
    // picCommentBoxMove is on row 8, picGraph2DMove on 9, picPrintCellBoxMove on 10, wbMove on 11
    // and ctrlMove on 12, and reprinting an entry over its own row only changes its colour.
    Locate(row, 1);
    for (const auto& [entry, colr] : entries) isColorPrint(entry, colr);
}

void Screen2() {
    TitledScreen(kTitle);
    WordWrap("Here are the SUBs i have for moving controls:");
    BlankRow();
    Listing({"- picCommentBoxMove", "- picGraph2DMove", "- picPrintCellBoxMove", "- wbMove",
             "- ctrlMove"});
    Pause();
    // Rule at row 13.2, between the list (rows 8 to 12) and the explanations that start at row 14.
    isDrawHorizLine(13.2f, 1, 40, 2);
    // Cyan marks the routine that the text below explains.
    Entries(8, {{"- picCommentBoxMove", kCyan}});
    Locate(14, 1);
    WordWrap(
        "\\cSUB picCommentBoxMove\\z lets you move a picCommentBox() control up-down "
        "and/or left-right.");
    Pause();
    // Comment box 1 is prepared and filled before it is shown, so it appears complete.
    picCommentBoxPrepare2(1, 18, 10, 25, 5, kCyan, kBlack, 12, 0);
    picCommentBoxWordWrap0(
        1, "i am a typical\rpicCommentBox() control,\rperhaps \\rcuter\\z than most.");
    picCommentBoxShow(1);
    Pause();
    // Moves the live box between two pauses, so the reader sees it before and after the animation.
    picCommentBoxMove(1, 2, 5, "H", 100);
    Pause();
    // The box is hidden before the wipe, which erases only the printed text under it.
    picCommentBoxHide(1);
    WipeAndErase("U", 17, 3, 50);

    // The entry already explained goes back to white, and the next three turn cyan because one
    // paragraph covers all three.
    Entries(8, {{"- picCommentBoxMove", kWhite},
                {"- picGraph2DMove", kCyan},
                {"- picPrintCellBoxMove", kCyan},
                {"- wbMove", kCyan}});
    Locate(14, 1);
    WordWrap(
        "These three work in basically the same way.  You specify the number of rows to "
        "move, the number of columns to move, which direction to do first, and the "
        "animation speed.");
    Pause();
    BlankRow();
    WordWrap(
        "To move a control \\yupward\\z, specify the number of rows as a \\ynegative number\\z.");
    Pause();
    // A bigger wipe than the first one, because this explanation runs to two paragraphs.
    WipeAndErase("U", 22, 8, 50);

    // Starts at row 9. Row 8, picCommentBoxMove, is already white from the previous step.
    Entries(9, {{"- picGraph2DMove", kWhite},
                {"- picPrintCellBoxMove", kWhite},
                {"- wbMove", kWhite},
                {"- ctrlMove", kCyan}});
    Locate(14, 1);
    WordWrap("\\cSUB ctrlMove\\z lets you move any control up-down and/or left-right.");
    Pause();
    BlankRow();
    WordWrap("Here is how to move lblNotes(2) up 3 rows and right 4 columns:");
    BlankRow();
    // Shown only: nothing is moved.
    WordWrap("   \\yctrlMove lblNotes(2),-3,4,\"V\",50\\z");
    Pause();
}

}  // namespace

// Runs the screens in order. Each one starts with TitledScreen.
void MovingControls() {
    Screen1();
    Screen2();
}

}  // namespace docs
