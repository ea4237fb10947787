// Topic 13: four ways of printing exponents in the lesson window, each with
// a live example and the code that printed it, then the matching routines
// of the wiper box and the comment boxes and which exponent sizes to use.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/exponents.h"
#include "output/figures.h"
#include "output/movers.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlack;
using plat::kRed;

// Passed to TitledScreen by every screen in this topic, so all eight share one heading.
const std::string kTitle = "Ways of Printing Exponents";

// The rule under the listing; the note below it in red.
void NoteBelowRule() {
    // A line across row 18 separates the code listing from the note. The cursor is then placed
    // half a row below it and the colour set to red, so the caller's next prints form the note.
    isDrawHorizLineWithColor(18, 1, 39.8f, 2, kBlack);
    Locate(18.5, 1);
    SetColor(kRed);
}

void Screen1() {
    TitledScreen(kTitle);
    WordWrap("First i'll talk about printing in the lesson window.");
    Pause();
    isSkipLines();
    WordWrap(
        "The exponent characters of the Sable font were not satisfactory; some looked "
        "\\cvery\\z bad.  So i added SUBs that print exponents that look much better.");
    Pause();
}

void Screen2() {
    TitledScreen(kTitle);
    WordWrap("Here's a summary of the different ways to print exponents in the lesson window.");
    Pause();
    isSkipLines();
    WordWrap(
        "(1) \\yThe original way\\z.  The exponent character is simply printed in the Sable "
        "font.  Below is an expression showing the exponent characters of the Sable font.");
    isSkipLines();
    // Five leading spaces indent the example. The degree sign is followed by ExponentDigit for 1
    // through 9, giving ten sample characters after the x.
    std::string expression = "     x" + out::kDegree;
    for (int d = 1; d <= 9; ++d) expression += out::ExponentDigit(d);
    isPrint(expression);
    Pause();
}

void Screen3() {
    TitledScreen(kTitle);
    WordWrap(
        "(2) \\ySUB isPrintExponent1\\z.  It prints a character raised up a bit.  The example "
        "below prints the exponent as the string \"23\", not as chr$(145) and chr$(146).");
    isSkipLines();
    // The same expression is printed twice on one line, with exponent size 12 on the left and size
    // 10 on the right; the note below refers to these positions.
    isPrints("     x");
    isPrintExponent1("23", 12);
    isPrints("     x");
    isPrintExponent1("23", 10);
    Pause();
    CodePanel(13, 13);
    WordWrap("Here's the code that printed the expression on the left:");
    isSkipLines();
    WordWrap("isPrints \"     x\"");
    WordWrap("isPrintExponent1 \"23\", 12");
    NoteBelowRule();
    WordWrap(
        "NOTE: The exponent on the left is in font size 12.  Size 10, on the right, may be "
        "better to keep the exponent from coming too close to the line above, or when the "
        "text will be animated.");
    Pause();
}

void Screen4() {
    TitledScreen(kTitle);
    WordWrap(
        "(3) \\ySUB isPrintExponentExpression\\z.  It is similar to \\cSUB "
        "isPrintExponent1\\z, but regular text and exponents can be mixed in one string.");
    isSkipLines();
    // Each exponent term sits between two carets, so "x^a+b^" prints x followed by a raised "a+b".
    isPrintExponentExpression("     x^a^x^b^ = x^a+b^", 12);
    Pause();
    CodePanel(13, 13);
    WordWrap("Here's the code that printed the expression above:");
    isSkipLines();
    // Printed as it stands: the carets show.
    isPrints("isPrintExponentExpression \"x^a^x^b^=x^a+b^\", 12");
    NoteBelowRule();
    isPrint("NOTE:");
    isPrint("(a) Put a \"^\" before and after");
    isPrint("the exponent terms.");
    isPrint("(b) Exponents can be font size 10 or 12.");
    Pause();
}

void Screen5() {
    TitledScreen(kTitle);
    WordWrap(
        "(4) \\ySUB WordWrap\\z.  It is like \\cSUB isPrintExponentExpression\\z, but "
        "\\cisPrintExponentExpression\\z can't word wrap or allow embedded color codes.");
    isSkipLines();
    // One WordWrap call carries both a colour code (\\r…\\z) and exponent markers, the two things
    // the text says isPrintExponentExpression cannot do.
    WordWrap("\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^");
    Pause();
    CodePanel(13, 13);
    WordWrap("Here's the code that printed the expression above:");
    isSkipLines();
    // Printed as it stands: the backslashes and carets show.
    isPrint("WordWrap \"\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^\"");
    NoteBelowRule();
    isPrint("NOTE:");
    isPrint("The exponent parts will be printed in");
    isPrint("font size 10.");
    Pause();
}

void Screen6() {
    TitledScreen(kTitle);
    WordWrap(
        "That completes the discussion of printing exponents in the lesson window.  The same "
        "abilities now exist in the \\cwiper box\\z and in the \\cpicCommentBox()\\z control "
        "array.");
    Pause();
    isSkipLines();
    // The first entry of each list is the highlighted heading, and the entries after it name the
    // routines.
    Listing({"\\yWiper Box SUBs\\z", "- wbisPrintExponent1", "- wbisPrintExponentExpression",
             "- wbWordWrap"});
    Pause();
    isSkipLines();
    Listing({"\\ypicCommentBox() SUBs\\z", "- picCommentBoxisPrintExponent1",
             "- picCommentBoxisPrintExponentExpression", "- picCommentBoxWordWrap"});
    Pause();
}

void Screen7() {
    TitledScreen(kTitle);
    Listing({"When using these variations of WordWrap:\r", "\\c- WordWrap\\z", "\\c- wbWordWrap\\z",
             "\\c- picCommentBoxWordWrap\\z\r",
             "we don't have control over the print size of embedded exponents.\r"});
    Pause();
    WordWrap("\\cSUB WordWrap\\z and \\cSUB wbWordWrap\\z print exponents in font size 10.\r");
    Pause();
    WordWrap(
        "\\cSUB picCommentBoxWordWrap\\z prints exponents in a font size that was fixed when "
        "the comment box was \"prepared\" and its Sable font size was specified.  That value "
        "is stored in the gpicCommentBoxPrintInfo(-,-) array.");
    Pause();
}

void Screen8() {
    TitledScreen(kTitle);
    WordWrap(
        "These variations of \\cWordWrap\\z use an appropriate exponent size, so nobody can "
        "\"mess things up\" by giving a bad size for exponents.\r");
    Pause();
    Listing({"But what about these SUBs, where we \\yDO\\z specify an exponent size?\r",
             "\\c- isPrintExponentExpression\\z", "\\c- wbisPrintExponentExpression\\z",
             "\\c- picCommentBoxisPrintExponentExpression\\z"});
    // The line at row 16 separates the list from the explanation that starts at row 17.
    isDrawHorizLine(16, 1, 40, 2);
    Pause();
    Locate(17, 1);
    WordWrap(
        "For the first two there is no problem.  In both the lesson window and the wiper box "
        "the font size is 15, and the exponent size given is either 10 or 12.  Both sizes "
        "look OK.");
    Pause();
    // After the wipe, the cursor goes back to row 17, so the text for the third case takes the
    // rows the first explanation used.
    WipeAndErase("U", 22, 5, 50);
    Locate(17, 1);
    WordWrap(
        "For the third, use an appropriate exponent size: if the comment box's Sable print "
        "size is 12 or less, use an exponent size of 8 or 10.");
    Pause();
}

}  // namespace

// The eight screens run in order, and each starts with TitledScreen(kTitle).
void WaysOfPrintingExponents() {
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
