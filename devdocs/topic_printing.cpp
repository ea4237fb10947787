// Topic 5: colours in printing. The fore colour and back colour of the
// lesson window and of the wiper box, the routines that change them, a live
// run of them with its code below, and text printed over a drawn box with
// and without the background fill that every print of the lesson window
// does first.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/comment_boxes.h"
#include "output/figures.h"
#include "output/headings.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlack;
using plat::kCyan;
using plat::kRed;
using plat::kWhite;
using plat::kYellow;

// Heading for all nine screens of this topic.
const std::string kTitle = "Explorations in Printing";

// A centred yellow heading with a red shadow one layer deep.
void SectionHeading(const std::string& text, float row) {
    // The row is a float, so a heading can sit between text rows, as at 4.5 in Screen4. The text
    // is copied into a fresh string for the call.
    PrintNiceHeading(0, std::string(text), row, -1, "", true, false, 18, kYellow, kRed, 1, 0);
}

// Section heading shared by Screens 2 to 4. Screen9 uses its own heading for the wiper box.
const std::string kLessonScreen = "Lesson Screen - frmPR.pnlLesson";

// A routine's name and what it does, on one line that wraps on.
void RoutineEntry(float row, const std::string& name, const std::string& description) {
    // The name goes out through WordWraps, so the description carries on from the same line.
    // Callers space the rows to leave room for wrapping: Header at 7.5 and RestoreSableFont at 11
    // give the longer entries more rows than SetColor at 14.5.
    Locate(row, 1);
    WordWraps(name);
    WordWrap(description);
}

void Screen1() {
    TitledScreen(kTitle);
    // Width 38 keeps this opening paragraph narrower than the full 40 columns.
    WordWrapNarrow(
        "i have \\ySO MANY WAYS\\z to do printing.  Unless you work with it every day, "
        "it's easy to forget the many useful SUBs i've developed.",
        38);
    Pause();
    BlankRow();
    WordWrap("First i'll talk about how to print in different colors.");
    BlankRow();
    WordWrap(
        "i'll cover printing in the lesson window \\c(frmPR.pnlLesson)\\z "
        " and printing in the wiper box \\c(frmPR.picWiperBox)\\z.");
    Pause();
    BlankRow();
    WordWrap(
        "i'll leave out colors in the \\clblNotes()\\z and \\cpicCommentBox()\\z controls, "
        "because the discussion of those controls covered colors.");
    Pause();
}

void Screen2() {
    TitledScreen(kTitle);
    WordWrap(
        "In printing, there are two colors to consider:"
        " the \\cforecolor\\z and the \\cbackcolor\\z.");
    Pause();
    BlankRow();
    // Heading at row 9, with the text below starting at row 11 to clear the size-18 heading.
    SectionHeading(kLessonScreen, 9);
    Locate(11, 1);
    WordWrap("The backcolor is BLUE.  This never changes.");
    Pause();
    BlankRow();
    WordWrap(
        "The forecolor is usually WHITE.  \\cSUB Header\\z, called at the start of each "
        "new screen, calls \\cSUB RestoreSableFont\\z, which sets the forecolor to white.");
    Pause();
    BlankRow();
    WordWrap(
        "You change the forecolor by calling \\cSUB SetColor\\z.  The new forecolor stays "
        "until \\cSetColor\\z is called again or a new screen begins.");
    Pause();
}

void Screen3() {
    // Screens 3 to 5 pass false and start their section heading higher up, at row 5 or 4.5.
    TitledScreen(kTitle, false);
    SectionHeading(kLessonScreen, 5);
    Locate(7, 1);
    WordWrap(
        "You can also print text in different colors without changing the forecolor "
        "with \\cSUB SetColor\\z.  There are two ways:");
    BlankRow();
    WordWrap("(a) Using \\cSUB isColorPrint()\\z");
    BlankRow();
    WordWrap(
        "(b) Calling \\cSUB WordWrap()\\z and placing embedded color codes "
        "in the print string.");
    Pause();
}

void Screen4() {
    TitledScreen(kTitle, false);
    SectionHeading(kLessonScreen, 4.5f);
    Locate(6, 1);
    WordWrap("These SUBs affect colors in printing:");
    RoutineEntry(7.5f, "\\cSub Header\\z - ",
                 "Called when we start a new screen.  Restores "
                 "defaults, calls SUB RestoreSableFont.");
    Pause();
    RoutineEntry(11, "\\cSub RestoreSableFont\\z - ",
                 "Restores default font (Sable, Bold 15) "
                 "and sets forecolor to WHITE.  Called by \\ySub Header\\z.");
    Pause();
    RoutineEntry(14.5f, "\\cSub SetColor\\z - ", "Changes the forecolor.");
    Pause();
    RoutineEntry(16, "\\cSub RestoreColor\\z - ", "A utility called by other routines.");
    Pause();
    RoutineEntry(18.5f, "\\cSub isColorPrint s$, colr&\\z - ",
                 "Prints the string in the specified color; doesn't change forecolor.");
    Pause();
    RoutineEntry(22, "\\cSub WordWrap s$\\z - ",
                 "Allows embedded color codes; doesn't change forecolor.");
    Pause();
}

// The fore colour at work, then the code that did it; "(new screen)"
// stands for the start of a new screen that the code does.
void Screen5() {
    TitledScreen(kTitle, false);
    Locate(5, 1);
    WordWrap("The following output was produced by the code in the box at bottom.");
    // Rule at row 7 between the sentence above and the sample output, which starts at row 8.
    isDrawHorizLine(7, 1, 40, 2);
    Pause();
    Locate(8, 1);
    isPrint("(new screen)");
    isPrint("Forecolor is white");
    // From here on, isPrint uses cyan until the next SetColor.
    SetColor(kCyan);
    isPrint("Forecolor is cyan");
    // The colour applies to this one line only. The following isPrint shows that the forecolor is
    // still cyan.
    isColorPrint("i'm red just for this line", kRed);
    isPrint("Forecolor is still cyan");
    // WordWrap reads the embedded \y and \z codes itself, so the forecolor stays cyan.
    WordWrap("But \\yembedded color codes\\z are OK");
    // Stands for the reset to white that starting a new screen does, which the listing shows as
    // GoSub 1600. Screen2 says Header does this reset.
    SetColor(kWhite);
    isPrint("(new screen)");
    isPrint("Forecolor is white");
    // "/y" and "/z" stand where the code has its colour codes.
    CodeListing(
        1, 17, 6.5, 10,
        {"GoSub 1600", "isPrint \"Forecolor is white\"", "SetColor vbCyan",
         "isPrint \"Forecolor is cyan\"", "isColorPrint \"i'm red just for this line\", vbRed",
         "isPrint \"Forecolor is still cyan\"", "WordWrap \"But /yembedded color codes/z are OK\"",
         "GoSub 1600", "isPrint \"Forecolor is white\""});
    Pause();
}

void Screen6() {
    TitledScreen(kTitle);
    WordWrap(
        "Previous topics have covered how to print in controls "
        "like the \\clblNotes()\\z controls or the \\cpicCommentBox()\\z controls.");
    BlankRow();
    WordWrap(
        "Printing in a box makes the text stand out more because "
        "the box has a border or its background color is different.");
    Pause();
    BlankRow();
    WordWrap(
        "You can also draw a box in \\cfrmPR.pnlLesson\\z and print inside it.  Just take "
        "care that the text doesn't spill outside the box.");
    Pause();
}

const std::string kReminder = "Don't forget to simplify before solving!";

void Screen7() {
    TitledScreen(kTitle);
    WordWrap(
        "This box, and the printing inside it, were produced by the code "
        "below the box.");
    // The filled box spans rows 8 to 11 and columns 5 to 35. The text starts at 9,6 and wraps
    // between indent 6 and width 34, which keeps it inside the box edges.
    isDrawBoxFilled(8, 5, 11, 35, kLightCyan);
    // Black is readable on the light fill. This print still fills behind the text with blue, which
    // the paragraph at row 18 explains.
    SetColor(kBlack);
    Locate(9, 6);
    WordWrapIndentNarrow(kReminder, 6, 34);
    Pause();
    CodeListing(
        1, 13, 4, 10,
        {"isDrawBoxFilled 8, 5, 11, 35, RGB(128, 255, 255)", "SetColor vbBlack", "Locate 9, 6",
         "WordWrapIndentNarrow \"Don't forget to simplify before solving!\", 6, 34"});
    Pause();
    Locate(18, 1);
    // Back to white before the explanation. Otherwise it would print in black on the blue window.
    SetColor(kWhite);
    WordWrap(
        "The problem is that \\cSUB TextOut\\z, which actually handles the printing, "
        "erases the background before printing, using what it takes to be the proper "
        "backcolor: blue.");
    Pause();
}

void Screen8() {
    TitledScreen(kTitle);
    WordWrap(
        "To correct the problem, \\cSUB TextOut\\z must not erase the background before "
        "printing.  To that end, call \\cSUB SetDontEraseBackground\\z before printing.");
    Pause();
    // A second box, drawn lower, so the result can be compared with the listing below it.
    isDrawBoxFilled(11, 5, 14, 35, kLightCyan);
    // Must come after the box is drawn and before the print, so the print leaves the cyan fill
    // under the text.
    SetDontEraseBackground();
    SetColor(kBlack);
    Locate(12, 6);
    WordWrapIndentNarrow(kReminder, 6, 34);
    Pause();
    Locate(15.5, 1);
    // Back to white for the explanation, as in Screen7.
    SetColor(kWhite);
    WordWrap("Here's the code that produced the box and the printing in the box:");
    // The listing starts at row 18, below the explanation printed from row 15.5.
    CodeListing(1, 18, 5, 10,
                {"isDrawBoxFilled 8, 5, 11, 35, RGB(128, 255, 255)", "SetDontEraseBackground",
                 "SetColor vbBlack", "Locate 9, 6",
                 "WordWrapIndentNarrow \"Don't forget to simplify before solving!\", 6, 34"});
    Pause();
}

void Screen9() {
    TitledScreen(kTitle);
    // The wiper box gets its own section heading, in the same style as the lesson screen's.
    SectionHeading("Wiper Box - frmPR.picWiperBox", 5);
    Locate(7, 1);
    WordWrap("The backcolor of the Wiper Box is WHITE.  This never changes.");
    Pause();
    BlankRow();
    WordWrap(
        "The forecolor of the Wiper Box is usually BLACK.  \\cSUB Header\\z, called at the "
        "start of each new screen, calls \\cSUB wbRestoreSableFont\\z, which sets it to "
        "black.");
    Pause();
    BlankRow();
    WordWrap(
        "The Wiper Box has SUBs like those of \\cfrmPR.pnlLesson\\z, but it has no "
        "'narrow' print, no drawing of boxes, and no \\clblNotes()\\z or "
        "\\cpicCommentBox()\\z controls over it.");
    Pause();
}

}  // namespace

// Runs the nine screens in order.
void ExplorationsInPrinting() {
    Screen1();
    Screen2();
    Screen3();
    Screen4();
    Screen5();
    Screen6();
    Screen7();
    Screen8();
    Screen9();
}

}  // namespace docs
