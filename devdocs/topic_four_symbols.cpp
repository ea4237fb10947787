// Topic 12: the four characters (raised minus, multiplication sign and dot,
// pi) that the engine draws instead of taking them from the font, the
// routines that do it, and the four printed both ways.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/engine_state.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;

const std::string kTitle = "How i Print 4 Special Characters";

void Screen1() {
    TitledScreen(kTitle);
    WordWrap(
        "These comments are not really \\yusage notes\\z, since they don't explain how to do "
        "something.  They describe a change in how the program prints 4 characters.");
    Pause();
    isSkipLines();
    WordWrap("The characters are these:");
    isSkipLines();
    WordWrapIndentNarrow(
        "\\cCHR$(130)\\z - a raised minus sign that i use to print negative exponents", 13, 38);
    WordWrapIndent("\\cCHR$(141)\\z - multiplication \"x\"", 15);
    WordWrapIndent("\\cCHR$(248)\\z - multiplication dot", 15);
    WordWrapIndent("\\cCHR$(249)\\z - pi", 15);
    Pause();
}

void Screen2() {
    TitledScreen(kTitle);
    WordWrap(
        "These characters are now drawn instead of being printed as ASCII characters of the "
        "Sable font, because depending on the user's operating system they were sometimes "
        "not displayed at all.");
    Pause();
    isSkipLines();
    WordWrap(
        "These are the only characters that gave trouble, so with this solution the current "
        "Sable font doesn't need any change.");
    Pause();
}

void Screen3() {
    TitledScreen(kTitle);
    WordWrap(
        "The Sable font is used for printing in the \\clesson window\\z, the \\cwiper box\\z "
        "and the \\cpicCommentBox()\\z control array.  All the SUBs that print in them end "
        "up calling these routines:");
    isSkipLines();
    WordWrap("\\ySUB isTextOut\\z");
    WordWrap("\\ySUB wbisTextOut\\z");
    WordWrap("\\ySUB picCommentBoxisTextOut\\z");
    Pause();
    isSkipLines();
    WordWrap(
        "These SUBs now examine the string being printed.  Any of the 4 special characters "
        "in it are drawn; all other characters are printed in the Sable font.");
    Pause();
}

void Screen4() {
    TitledScreen(kTitle);
    WordWrap(
        "The code in \\ySUB isTextOut\\z and \\ySUB wbisTextOut\\z draws the 4 characters "
        "assuming the font size is 15.");
    isSkipLines();
    WordWrap(
        "The code in \\ySUB picCommentBoxisTextOut\\z looks at the font size used in the "
        "comment box, and draws the 4 characters when the font size is 10, 12 or 15.");
    Pause();
    isSkipLines();
    WordWrap(
        "This new approach will reliably print these 4 characters, but i also think they look "
        "better.  Judge for yourself.");
    isSkipLines();
    const std::string oldWay = "Old way: ";
    const int rowX = gPrintX, rowY = gPrintY;
    WordWrap(oldWay);
    // The panel's own print shows the font's own glyphs of the four codes,
    // right after "Old way: " on its row. (A fixed place would fall on the
    // paragraph above: the texts before it fill the rows down to 16.)
    FontGlyphsAt(rowX + int(oldWay.size()) * gColWidth, rowY, kFourCodes);
    WordWrap("New way: " + kFourCodes);
    Pause();
    isSkipLines();
    WordWrap("To print the \"old way\" i used the Print method: \\yfrmPR.pnlLesson.Print\\z.");
    Pause();
}

}  // namespace

void SpecialCharacters() {
    Screen1();
    Screen2();
    Screen3();
    Screen4();
}

}  // namespace docs
