// Topic 4: one-line headings with a shadow, in a comment box sized to the
// heading or straight onto a target, each shown live and then as its code
// with the parameters named beside it; at the end several headings printed
// into one comment box, which keeps its own font between them.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/comment_boxes.h"
#include "output/figures.h"
#include "output/headings.h"
#include "output/movers.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/controls.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlack;
using plat::kCyan;
using plat::kRed;
using plat::kWhite;
using plat::kYellow;

// The title line that TitledScreen puts at the top of every screen of this topic.
const std::string kTitle = "Printing a shadowed heading";

// The heading box of the first screens: cyan, black on a white shadow two
// layers deep, margins of 8 pixels.
void SolvingEquationsBox(float row) {
    // Comment box 1 with its heading is only built here; Screen 2 tells the reader that both calls
    // are needed, with Prepare coming before Show.
    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Solving Equations", row, -1, "", true, false, 24,
                                        kBlack, kWhite, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
}

// The yellow heading without a shadow of screens 4 and 5.
void PlainYellowHeading() {
    // Index 0 prints in the lesson window. The shadow thickness is 0, and Screen 5 lists these
    // same values as its code.
    PrintNiceHeading(0, "Solving Equations", 5, -1, "", true, false, 24, kYellow, kYellow, 0, 0);
}

void Screen1() {
    TitledScreen(kTitle);
    isPrint("There are 2 ways.");
    BlankRow();
    isPrint("Inside a comment box:");
    // Row 9 puts the box under the "Inside a comment box:" line. The cursor is then moved past the
    // box to the fractional row 12.5.
    SolvingEquationsBox(9);
    Pause();
    Locate(12.5, 1);
    isPrint("With no box:");
    // The second way prints straight onto the lesson window at row 14, white on a red shadow two
    // layers deep, with no box behind it.
    PrintNiceHeading(0, "Solving Equations", 14, -1, "", true, false, 24, kWhite, kRed, 2, 0);
    Pause();
    Locate(16.2, 1);
    WordWrap("A third way is this:");
    // The rounded rectangle is drawn before the heading, so the heading printed at row 18.3 and
    // column 11.5 lands on top of it.
    isDrawRoundRectFilled(18, 5, 20, 35, 3, kWhite, kCyan);
    PrintNiceHeading(0, "Using Exponents", 18.3f, 11.5f, "", true, false, 24, kBlack, kWhite, 2, 0);
    Pause();
    // Called before the wrapped paragraph that follows the three headings, so that the paragraph
    // prints in the font RestoreSableFont sets.
    RestoreSableFont();
    Locate(21, 1);
    WordWrap(
        "i have SUBs to do the first two.  i'll hold off doing the third.  "
        "i'm not sure it's worth the effort.");
    Pause();
}

void Screen2() {
    TitledScreen(kTitle);
    // The same box 1 and heading as on Screen 1, moved up to row 5 so the explanation starts at
    // row 9.
    SolvingEquationsBox(5);
    Locate(9, 1);
    WordWrap(
        "We're using one of the elements of control array \\cpicCommentBox(1-5)\\z "
        "to display this heading.");
    Pause();
    BlankRow();
    WordWrapIndentNarrow("(1) To display a heading like this you need to call two SUBs:", 5, 38);
    BlankRow();
    WordWrap("    \\cpicCommentBoxWithNiceHeadingPrepare");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingShow");
    Pause();
    BlankRow();
    WordWrapIndent("(2) To erase the heading call this SUB:", 5);
    BlankRow();
    WordWrap("    \\cpicCommentBoxWithNiceHeadingHide");
    Pause();
}

void Screen3() {
    TitledScreen(kTitle);
    // The horizontal and vertical padding here is 12 and 4, where the first screens use 8 and 8.
    // The listing below repeats these values.
    picCommentBoxWithNiceHeadingPrepare(1, kCyan, "Exponents", 5, -1, "", true, false, 24, kBlack,
                                        kWhite, 2, 12, 4);
    picCommentBoxWithNiceHeadingShow(1);
    Locate(8.5, 1);
    WordWrap("Here's the code that produced the heading above:");
    BlankRow();
    // Each entry is printed on its own row. The first entry is the routine's name, and each later
    // entry is one value of the call above.
    Listing({"picCommentBoxWithNiceHeadingPrepare", " 1,", " vbCyan, ", " \"Exponents\",",
             " 5, -1, ", " \"\",", " True, ", " False, ", " 24,", " vbBlack, vbWhite, ", " 2,",
             " 12, 4"});
    // The legends run down column 22, one row apart, each naming the value on the listing row
    // beside it. If an entry is added to or removed from one list, the same change is needed in
    // the other.
    Legends(12.5, 22,
            {"picCommentBox(?)", "backcolor", "text to print", "r,c; -1 = centered",
             "font; \"\" = Times NR", "Bold?", "Italic?", "Font size", "front, shadow colrs",
             "shadow thickness", "horiz, vert padding"},
            kYellow);
    Pause();
}

void Screen4() {
    TitledScreen(kTitle);
    PlainYellowHeading();
    // Three sizes of the same effect: 12 points at column 1 with a one-layer shadow, then a
    // 48-point centred line with a two-layer red shadow.
    PrintNiceHeading(0, "Solving Equations", 7.5f, 1, "", true, false, 12, kCyan, kWhite, 1, 0);
    PrintNiceHeading(0, "1 + 1 = 2", 9, -1, "", true, false, 48, kWhite, kRed, 2, 0);
    Locate(14, 1);
    WordWrap("Here are sample uses of the second kind of shadowed heading.");
    Pause();
    Locate(17, 1);
    WordWrap("You can use this effect for headings or any text you want to emphasize.");
    Pause();
    Locate(20, 1);
    WordWrap(
        "The effect is limited to one line of text.  "
        "Doing it for several lines would be a bit tricky.  "
        "But i won't let that cast a shadow over my day.");
    Pause();
}

void Screen5() {
    TitledScreen(kTitle);
    PlainYellowHeading();
    Locate(7.5, 1);
    WordWrap("Here's the code that produced the heading above:");
    BlankRow();
    // Repeats the values of PlainYellowHeading, which produced the heading above; the eight
    // legends below match the rows after the first.
    Listing({"PrintNiceHeading 0,", " \"Solving Equations\",", " 5, -1, ", " \"\",", " True, ",
             " False, ", " 24,", " vbYellow, vbYellow, ", " 0"});
    Legends(11.5, 22,
            {"text to print", "r,c; -1 = centered", "font; \"\" = Times NR", "Bold?", "Italic?",
             "Font size", "front, shadow colrs", "shadow thickness"},
            kYellow);
    Pause();
    Locate(20, 1);
    WordWrap(
        "To erase this kind of heading, print blank lines or use a "
        "SUB like \\cisDrawBoxFilled\\z to clear a rectangular area.");
    Pause();
}

// The rule for multiplying powers in comment box 1, and the code for it in
// comment box 2. The listing keeps the values it was written with.
void Screen6() {
    // With no blank row after the title, isSkipLines and Announcement place the "Extra! Extra!"
    // heading at row 5.
    TitledScreen(kTitle, false);
    isSkipLines();
    Announcement("Extra! Extra!");
    WordWrap(
        "We now have the ability to print several shadowed or unshadowed lines in a "
        "\\cpicCommentBox()\\z element.");
    Pause();
    Locate(12, 1);
    WordWrap("Here's an example:");
    // kLightCyan here is docs::kLightCyan, 0xFFFF80 read as blue FF, green FF and red 80. That is
    // the RGB(128, 255, 255) the listing shows; les::kLightCyan is the paler RGB(192, 255, 255).
    picCommentBoxPrepare2(1, 14, -1, 36, 5.7f, kLightCyan, kRed, 15, 0);
    picCommentBoxShow(1);
    // Index 1 prints inside comment box 1, so row 0.7 counts from the top of that box rather than
    // from the window.
    PrintNiceHeading(1, "Rule For Multiplying Powers", 0.7f, -1, "", true, false, 24, kBlack,
                     kWhite, 2, 1);
    picCommentBoxLocate(1, 3.2, 13);
    // Each exponent sits between two carets, so m, n and m+n are raised; out::kDot is the dot that
    // joins the two powers.
    picCommentBoxisPrintExponentExpression(1, "a^m^" + out::kDot + "a^n^ = a^m+n^", 12);
    // The same box keeps printing below the formula, this time at 14 points and with a shadow
    // thickness of 0.
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, "", true, false, 14, kBlack,
                     kWhite, 0, 1);
    Pause();
    // The wipe clears the rows above the box. Box 1 then moves 9 rows up, from row 14 to row 5, so
    // its 5.7 rows end before the line at row 11.5 and code box 2 at row 13.
    WipeAndErase("U", 13, 9, 50);
    picCommentBoxMove(1, -9, 0, "V", 50);
    Locate(11.5, 1);
    WordWrap("Here's the code that produced it:");
    // Box 2 starts at row 13, is 10.5 rows high and uses a 10-point font, which leaves room for
    // the six wrapped code lines and the note.
    CodeBox(2, 13, 10.5, 10);
    // Each code line is wrapped with an indent of 4, so the continuation of a long line stands out
    // from the start of the next one.
    for (const char* line : {
             "picCommentBoxPrepare2 1, 15, -1, 36, 6.7, RGB(128, 255, 255), vbRed, 15, 0",
             "picCommentBoxShow 1",
             "PrintNiceHeading 1, \"Rule For Multiplying Powers\", 1.7, -1, \"\", True, False, "
             "24, vbBlack, vbWhite, 2",
             "picCommentBoxLocate 1, 4.2, 13",
             "picCommentBoxisPrintExponentExpression 1, \"a@m@\" + Chr$(248) + \"a@n@ = "
             "a@m+n@\", 12   '@ is really carat",
             "PrintNiceHeading 1, \"for all positive integers m and n\", 7, -1, \"\", True, "
             "False, 14, vbBlack, vbWhite, 0",
         })
        picCommentBoxWordWrapIndent(2, line, 4);
    // A rule across the box under the listing, at the cursor's height.
    picCommentBoxLocate(2, 11.3, 1);
    // The height is read after the cursor has been placed at row 11.3 of box 2. The line is then
    // drawn on the box's canvas from x 0 to x 1000 at that height.
    const double y = gpicCommentBoxPrintInfo(2, PrintInfoColumn::Y);
    out::CommentBox(2).C().Line(0, y, 1000, y);
    // The colour is set before the note is wrapped, so only the text under the rule prints in red.
    picCommentBoxSetColor(2, kRed);
    picCommentBoxLocate(2, 12, 1);
    picCommentBoxWordWrap(
        2,
        "Some of this code will make sense only after you see Topic 6.  "
        "\\bSUB PrintNiceHeading\\z now has the parameter \\bindx\\z: 0 prints in the "
        "lesson window, 1 to 5 print in a picCommentBox() element.");
    Pause();
}

}  // namespace

// The six screens run in order, and each one ends on a Pause, which is where the student can leave
// the topic.
void ShadowedHeading() {
    Screen1();
    Screen2();
    Screen3();
    Screen4();
    Screen5();
    Screen6();
}

}  // namespace docs
