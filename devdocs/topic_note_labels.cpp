// Topic 1: the note labels, five labels each inside a picture box of its own
// over the lesson window, and the three routines that work them.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/figures.h"
#include "output/movers.h"
#include "output/overlays.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlack;
using plat::kBlue;
using plat::kRed;
using plat::kWhite;
using plat::kYellow;

// Heading for every screen except Screen7, which passes a shorter one.
const std::string kTitle = "Using lblNotes() - to show comments";

// The legend of a typical lblNotesPrepare call, beside its parameter lines.
void CallLegend() {
    // The eight legends start at row 9 and column 20, one beside each argument line of the
    // Listing. The listing starts at row 8 with "lblNotesPrepare 1, ", so its eight argument lines
    // fill rows 9 to 16 and each legend sits on its argument's row.
    Legends(9, 20,
            {"r,c upr lft corner", "text to display", "backcolor", "forecolor",
             "font;Def=MS San Serif", "bold", "italic", "font size"},
            kYellow);
}

// Shared start of Screens 3 to 5: the title, one line and a blank row. It leaves the cursor where
// Listing and CallLegend expect it.
void TypicalCallScreen() {
    TitledScreen(kTitle);
    WordWrap("Here's a typical use of SUB \\clblNotesPrepare\\z:");
    BlankRow();
}

// Column 27 puts the animation to the right of the text that WordWrapNarrow keeps within 22
// columns.
void AnimatedBeside(double row, const std::string& moves, double speed) {
    MultiAnim(row, 27, 12, 1, moves, speed, 1, 0);
}

// Each "\r" starts a new line in the label, and "\r\r" leaves an empty line under the heading.
// Screen6 and Screen7 both show this text, so the label in Screen7 matches the code listed below
// it.
const std::string kSectionList =
    " Select a section to see\r\r  1. Use of lblNotes\r"
    "  2. Displaying images\r  3. Leave lesson";

void Screen1() {
    TitledScreen(kTitle);
    WordWrap("We have a control array: \\clblNotes(1-5)\\z");
    BlankRow();
    WordWrap("We have another control array: \\cpicNotes(1-5)\\z");
    BlankRow();
    // WordWraps keeps printing on the same line, so these three calls print as one continuous
    // paragraph.
    WordWraps("Each \\clblNotes()\\z control lies inside the corresponding ");
    WordWraps("\\cpicNotes()\\z control.  This is done so that the label doesn't flash ");
    WordWrap("(or flicker) while there is animation going on in pnlLesson.");
    Pause();
}

void Screen2() {
    TitledScreen(kTitle);
    WordWraps("We use the \\clblNotes()\\z controls to show comments.  We can have up to 5 ");
    WordWrap("showing at a time (i could increase that if necessary).");
    Pause();
    BlankRow();
    WordWrap("There are 3 SUBs for working with the \\clblNotes()\\z controls:");
    BlankRow();
    WordWrap("- lblNotesPrepare");
    WordWrap("- lblNotesShow");
    WordWrap("- lblNotesHide");
    Pause();
}

void Screen3() {
    TypicalCallScreen();
    Listing({"lblNotesPrepare 1, ", " 7.5, 30,      ", " \" Hello \",", " vbWhite,", " vbBlue,",
             " \"\",", " True,", " False,", " 12"});
    CallLegend();
    // The live call uses the same values as the listing above. The empty font string is the case
    // that the legend marks as the default font.
    lblNotesPrepare(1, 7.5, 30, " Hello ", kWhite, kBlue, "", true, false, 12);
    lblNotesShow(1);
    Pause();
    Locate(18, 1);
    // Width 22 keeps this text left of column 27, where the formula and its animation go.
    WordWrapNarrow("You can also see that it doesn't flash during animation.", 22);
    Pause();
    Locate(18, 27);
    WordWrap("a^2^ + b^2^ = c^2^");
    Pause();
    // Same row as the formula printed at column 27 just before.
    AnimatedBeside(18, "D04U04", 100);
    Pause();
}

void Screen4() {
    TypicalCallScreen();
    Listing({"lblNotesPrepare 1, ", " 7, 30,      ", " \" Hello \",", " vbYellow,", " vbRed,",
             " \"Times New Roman\",", " True,", " False,", " 14"});
    CallLegend();
    // Matches the listing, so the reader can compare the changed font, size and colours with
    // Screen3.
    lblNotesPrepare(1, 7, 30, " Hello ", kYellow, kRed, "Times New Roman", true, false, 14);
    lblNotesShow(1);
    Locate(18, 1);
    WordWrap("Here we've changed the font, the font size, and the colors.");
    Pause();
}

void Screen5() {
    TypicalCallScreen();
    Listing({"lblNotesPrepare 1, ", " 7, 30,      ", " \" A = \"+chr$(249)+\"r\"+chr$(145),",
             " vbYellow,", " vbBlack,", " \"Courier New\",", " True,", " False,", " 15"});
    // A label shows the codes as its font has them: no drawn pi or exponent.
    lblNotesPrepare(1, 7, 30, " A = " + out::kPi + "r" + out::kFontSquared, kYellow, kBlack,
                    "Courier New", true, false, 15);
    lblNotesShow(1);
    // Row 17.5 places the note below the legends rather than on a whole row.
    Locate(17.5, 1);
    WordWraps("Here we've used the Sable font to show special characters ");
    WordWrap("(e.g., exponents).");
    Pause();
    Locate(19.7, 1);
    WordWrap(
        "The drawbacks of the \\clblNotes()\\z controls: you can't draw inside the "
        "box, there is no shadow effect, and the whole label prints in one color.");
    // The inverse box covers rows 19.7 to 22.7, exactly around the drawbacks paragraph printed
    // from row 19.7.
    isDrawBoxInverse(19.7, 1, 22.7, 40);
    Pause();
}

void Screen6() {
    TitledScreen(kTitle);
    WordWrap("Here's an example that uses \\clblNotes()\\z to show text over multiple lines.");
    // Font size 10 and column 1 keep the multi-line label to the left, which leaves column 27 free
    // for the formula.
    lblNotesPrepare(1, 8, 1, kSectionList, kWhite, kBlue, "", true, false, 10);
    lblNotesShow(1);
    Pause();
    Locate(18, 1);
    WordWrapNarrow("You can also see that it doesn't flash during animation.", 22);
    Pause();
    // Here the exponent string comes from out::ExponentDigit and is printed with isPrint. Screen3
    // instead wrote ^2^ markup through WordWrap.
    const std::string squared = out::ExponentDigit(2);
    Locate(8, 27);
    isPrint("a" + squared + " + b" + squared + " = c" + squared);
    Pause();
    // Animates beside the label on row 8, where the formula was just printed.
    AnimatedBeside(8, "D10U10", 25);
    Pause();
}

void Screen7() {
    TitledScreen("Using lblNotes()", false);
    lblNotesPrepare(1, 2.5, 20, kSectionList, kWhite, kBlue, "", true, false, 10);
    lblNotesShow(1);
    // Frames the listing area below the label, which is shown at row 2.5.
    CodePanel(7.4f, 7.5);
    WordWrap("Here's the code that produced the \\rlblNotes()\\z control above:");
    BlankRow();
    Listing({"ps$=\"Select a section to see\"+Chr$(13)", "ps$=ps$+Chr$(13)",
             "ps$=ps$+\" 1. Use of lblNotes\"+Chr$(13)",
             "ps$=ps$+\" 2. Displaying images\"+Chr$(13)", "ps$=ps$+\" 3. Leave lesson\"+Chr$(13)",
             "lblNotesPrepare 1, ", " 3, 20,", " ps$,", " vbWhite, vbBlue,", " \"\",", " True,",
             " False,", " 10"});
    // Seven legends, not eight, because backcolor and forecolor share one listing line (" vbWhite,
    // vbBlue,"). Red keeps them apart from the yellow used in earlier screens.
    Legends(16.5, 20,
            {"r,c upr lft corner", "text to display", "backcolr, forecolr", "font;Def=MS San Serif",
             "bold?", "italic?", "font size"},
            kRed);
    Pause();
}

void Screen8() {
    TitledScreen(kTitle);
    WordWrap("\\yA Technical Comment\\z");
    BlankRow();
    WordWrap(
        "Each \\clblNotes()\\z control lies inside a \\cpicNotes()\\z control.  The "
        "\\yAutosize\\z property of each \\clblNotes()\\z control is set to \\yTrue\\z.  "
        "This means that the label is automatically sized to fit the text that it "
        "shows, however long or short that text may be.");
    Pause();
    BlankRow();
    WordWrap(
        "But the corresponding \\cpicNotes()\\z control won't automatically resize itself "
        "to the size of the \\clblNotes()\\z control.");
    Pause();
    BlankRow();
    WordWrap(
        "That's why \\cSUB lblNotesPrepare\\z sets the width and height of the "
        "\\cpicNotes()\\z control to the width and height of the \\clblNotes()\\z control.");
    Pause();
}

}  // namespace

// Runs the eight screens in order.
void NoteLabels() {
    Screen1();
    Screen2();
    Screen3();
    Screen4();
    Screen5();
    Screen6();
    Screen7();
    Screen8();
}

}  // namespace docs
