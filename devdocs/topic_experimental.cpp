// Topic 0, the developers' trial sequence: output routines tried against
// each other on two screens, without a title line. Each step draws over
// what the steps before it left; the comment boxes and the wiper box stay
// until the next screen.
#include <string>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_figures.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/brackets.h"
#include "output/comment_boxes.h"
#include "output/ctrl_print.h"
#include "output/exponents.h"
#include "output/figures.h"
#include "output/headings.h"
#include "output/nonsable_wrap.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/wiper_box.h"
#include "output/word_wrap.h"
#include "runner/frm_pr.h"

namespace docs {
namespace {

using les::Pause;
using out::kDot;
using out::kMultiplication;
using out::kPi;
using out::kRaisedMinus;
using plat::kBlack;
using plat::kBlue;
using plat::kRed;
using plat::kWhite;

// A line in a font of its own at the lesson cursor of row `row`.
void FontLine(double row, const std::string& text, const std::string& font, int size) {
    // Column 1 of the given row is set first so the font sample starts at the left edge; ScreenOne
    // steps the rows by two (5, 7, … 19), which gives each font and size a line of its own.
    Locate(row, 1);
    ctrlWordWrapFont(*les::Window().pnlLesson, text, -1, -1, 300, 16, 25, 0, 0, kWhite, font, true,
                     size);
}

// A filled box over a shadow box of another colour, then "Exponents"
// printed on the panel without clearing its cells.
struct Cells {
    // Two corners of a rectangle as row/column pairs, passed in this order to isDrawBoxFilled;
    // floats let a box sit a fraction of a cell away from another.
    float r1, c1, r2, c2;
};
// The shadow is filled first and the box over it, so only the shadow's offset edge stays visible.
// For example, shadow {6.1, 20.15, 10.8, 35.15} under box {6, 20, 10.7, 35} leaves a strip 0.1 row
// deep along the bottom and 0.15 column wide down the right. The word is always printed at row 8,
// in column textCol.
void ShadowedBox(Cells shadow, plat::Color shadowColr, Cells box, plat::Color boxColr,
                 double textCol, plat::Color ink) {
    isDrawBoxFilled(shadow.r1, shadow.c1, shadow.r2, shadow.c2, shadowColr);
    isDrawBoxFilled(box.r1, box.c1, box.r2, box.c2, boxColr);
    SetDontEraseBackground();
    Locate(8, textCol);
    SetColor(ink);
    isPrint("Exponents");
}

// Starts with les::NewScreen and never calls TitledScreen, so the font samples begin on a cleared
// screen with no title line.
void ScreenOne() {
    les::NewScreen();
    FontLine(5, "Courier New Size 20", "Courier New", 20);
    FontLine(7, "Courier New Size 18", "Courier New", 18);
    FontLine(9, "Courier New Size 16", "Courier New", 16);
    FontLine(11, "Courier New Size 15", "Courier New", 15);
    FontLine(13, "Lucida Console Size 20", "Lucida Console", 20);
    FontLine(15, "Lucida Console Size 18", "Lucida Console", 18);
    FontLine(17, "Lucida Console Size 16", "Lucida Console", 16);
    FontLine(19, "Lucida Console Size 15", "Lucida Console", 15);
    Pause();

    // A left and a right bracket with the same row, height and width argument, so the pair matches
    // around the text printed between columns 12.35 and 23.6.
    Bracket2(10, 12.35f, 3, 0.4f, "L");
    Bracket2(10, 23.6f, 3, 0.4f, "R");
    Locate(14, 5);
    WordWraps("(x + 2y)");
    // The fraction is printed inline at the cursor that WordWraps left, so the text before it, the
    // fraction and the text after it share one line.
    PrintFraction("dy", "dx", 0, 0, 0.2);
    WordWraps(" = -(2x + y)");
    Locate(18, 5);
    PrintFraction("dy", "dx", 0, 0, 0.2);
    WordWraps(" = -");
    // The cursor moves again on the same row, to a fractional column, so the right-hand fraction
    // follows the " = -" printed from column 5.
    Locate(18, 11.5);
    PrintFraction("2x+y", "x+2y", 0, 0, 0.2);
    Pause();

    // Into a figure box that stays hidden: nothing shows.
    ctrlPrint(les::GraphBox(1), "2" + kPi + " " + out::kSquareRoot + "2cos(30" + out::kDegree + ")",
              0, 0, kBlack);
    Pause();

    Locate(6, 1);
    // The setup call comes before the wrap it configures. The text uses the same \\y…\\z and ^…^
    // markers that the Sable word-wrap routines take.
    NonSableWordWrapSetup("Arial", true, 20, 16, 656, 0);
    NonSableWordWrap(
        "Hello and \\ywelcome\\z to the x^2^ + y^2^ first tryout of this exciting new SUB.");
    Pause();

    // Box 1 is prepared and then shown before anything is printed into it; the headings that
    // follow pass box 1 and stack at rows 1, 2.5 and 5.
    picCommentBoxPrepare2(1, 6.3f, 2.5f, 36, 6, plat::kCyan, kRed, 15, 0);
    picCommentBoxShow(1);
    PrintNiceHeading(1, "Rule for a^m^ times a^n^", 1, -1, "", true, false, 14, kBlack, kWhite, 1,
                     1);
    PrintNiceHeading(1, "a^m . ^a^n^ = a^m+n^", 2.5, -1, "", true, false, 24, kRed, kWhite, 0, 1);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, "", true, false, 14, kBlack,
                     kWhite, 0, 1);
    Pause();

    // Box 1 is prepared again with a new position, size and colours, so the same box is redrawn
    // rather than a second one being added.
    picCommentBoxPrepare2(1, 5, -1, 36, 5.7f, kLightCyan, kBlack, 10, 0);
    picCommentBoxShow(1);
    picCommentBoxLocate(1, 1, 4);
    picCommentBoxSetColor(1, kRed);
    picCommentBoxLocate(1, 3.2, 13);
    // The last argument is the exponent size. Size 8 in a box whose print size is 10 follows the
    // rule given in topic 13: a print size of 12 or less takes an exponent size of 8 or 10.
    picCommentBoxisPrintExponentExpression(1, "a^m^" + kDot + "a^n^ = a^m+n^", 8);
    picCommentBoxSetColor(1, kBlack);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, "MS Sans Serif", true, false,
                     14, kBlack, kWhite, 0, 1);
    PrintNiceHeading(1, "Rule For Multiplying Powers", 1, 8, "", true, false, 14, kBlack, kWhite, 0,
                     1);
    Pause();

    picCommentBoxPrepare2(2, 14, -1, 36, 5.7f, plat::kCyan, kRed, 15, 0);
    picCommentBoxShow(2);
    PrintNiceHeading(2, "Rule For Multiplying Powers", 1, -1, "", true, false, 14, kBlack, kWhite,
                     0, 1);
    picCommentBoxLocate(2, 3.2, 13);
    picCommentBoxisPrintExponentExpression(2, "a^m^" + kDot + "a^n^ = a^m+n^", 12);
    PrintNiceHeading(2, "for all positive integers m and n", 5, -1, "", true, false, 14, kBlack,
                     kWhite, 0, 1);
    Pause();

    gDrawTarget = 2;
    isDrawHorizLineWithColor(5, 1, 10, 2, kBlack);
    Pause();

    // The four calls vary the shadow colour, the shadow offset and the text column (24 or 23), so
    // the combinations can be compared side by side.
    ShadowedBox({6.1f, 20.15f, 10.8f, 35.15f}, kDarkGrey, {6, 20, 10.7f, 35}, kPaleCyan, 24, kBlue);
    Pause();
    ShadowedBox({6.2f, 20.2f, 10.9f, 35.3f}, kLightGrey, {6, 20, 10.7f, 35}, plat::kCyan, 23,
                kBlack);
    Pause();
    ShadowedBox({16.1f, 1.15f, 20.8f, 15.15f}, plat::kCyan, {16, 1, 20.7f, 15}, kLightGrey, 4,
                kBlack);
    Pause();
    ShadowedBox({16.1f, 20.15f, 20.8f, 35.15f}, kLightGrey, {16, 20, 20.7f, 35}, plat::kCyan, 23,
                kBlack);
    Pause();

    NoteBox(1, 3, 1, 15, 6, kTheoremNote, false);
    Pause();

    // Here the text is located and wrapped into box 2 before picCommentBoxShow is called, the
    // reverse of the order used for the earlier boxes.
    picCommentBoxPrepare2(2, 10, 5, 20, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxLocate(2, 1, 3);
    picCommentBoxWordWrap(2,
                          "Let's see how it looks at this size when we have exponents "
                          "a^m^a^n^ = a^m+n^ such as in this case");
    picCommentBoxShow(2);
    Pause();

    // The same four codes, first as the panel's own print shows them in its
    // font, then as the engine draws them.
    FontGlyphsAt(12, 20, kFourCodes);
    Locate(5, 1);
    isPrint(kFourCodes);
    Pause();
}

// The rule x^a . x^b = x^(a+b) as printed in comment boxes, the wiper box
// and the lesson window.
const std::string kRule = "x^a^ " + kDot + " x^b^ = x^a+b^";

// The grey box is filled before SetDontEraseBackground, so the three coloured copies of
// "Exponents" at rows 6, 8 and 10 keep the grey behind them.
void ScreenTwo() {
    les::NewScreen();
    isDrawBoxFilled(5, 10, 12, 30, plat::kGrey);
    SetDontEraseBackground();
    Locate(6, 15);
    isColorPrint("Exponents", kRed);
    Locate(8, 15);
    isColorPrint("Exponents", kBlue);
    Locate(10, 15);
    isColorPrint("Exponents", kBlack);
    Pause();

    picCommentBoxPrepare2(1, 5, 15, 20, 8, kLightYellow, kBlue, 15, 0);
    picCommentBoxShow(1);
    // kRule is printed at rows 2, 4 and 6 of box 1 (print size 15) with exponent sizes 12, 10 and
    // 8, with a pause after each so the sizes can be compared.
    for (const auto& [row, size] : {std::pair{2, 12}, {4, 10}, {6, 8}}) {
        picCommentBoxLocate(1, row, 1);
        picCommentBoxisPrintExponentExpression(1, kRule, size);
        Pause();
    }

    picCommentBoxisPrint(1, "Line 2");
    picCommentBoxisPrints(1, "x");
    // The exponent size is read from box 1's entry in gpicCommentBoxPrintInfo, the value fixed
    // when the box was prepared, and cast to int for the call.
    picCommentBoxisPrintExponent1(1, "2",
                                  int(gpicCommentBoxPrintInfo(1, PrintInfoColumn::ExponentSize)));
    picCommentBoxisPrint(1, "=2");
    // The embedded \\r…\\z and ^…^ markers are passed through the comment box's wrap, which picks
    // the exponent size itself.
    picCommentBoxWordWrap(1, "We have seen that \\r" + kRule +
                                 "\\z is a very nice rule and we should try to remember it.");
    Pause();

    // The wiper box follows the same order as the comment boxes: prepare, show, locate, then
    // print.
    wbPrepare(5, 36, 4.5, kWhite, kBlack);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("Exponents Rule: " + kRule);
    Pause();

    const std::string powerRule = "\\rPower Rule\\z: x^a^" + kDot + "x^b^ = x^a+b^";
    // Skipping lines first makes the power rule start on its own line below the first wrap.
    wbSkipLines();
    wbWordWrap(powerRule);
    Pause();

    // Output returns to the lesson window at row 3; each later WordWrap continues from where the
    // previous one stopped.
    Locate(3, 1);
    WordWrap(powerRule);
    Pause();
    WordWrap("3 " + kMultiplication + " 4 + 5");
    Pause();
    WordWrap("It's been a long time since you sent meeee money, ahem, ahem");
    Pause();
    WordWrap("Exponents Rule: " + kRule);
    Pause();
    // Two blank lines, then the same rule through isPrintExponentExpression at size 12, to compare
    // with the WordWrap version above it (size 10, per topic 13).
    isSkipLines();
    isSkipLines();
    isPrintExponentExpression("Exponents Rule: " + kRule, 12);
    Pause();
    isPrint("");
    WordWrap("a");
    Pause();

    // One string joins the symbol codes. Three boxes with print sizes 12, 10 and 15 each wrap it,
    // followed by different trailing text.
    const std::string mixed = "a" + kMultiplication + "x" + kDot + "y" + kRaisedMinus + "z" + kPi;
    picCommentBoxPrepare2(1, 5, 25, 15, 6, kLightYellow, kBlue, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, mixed + "hello sir yes how are you today");
    Pause();
    picCommentBoxPrepare2(2, 5, 1, 15, 6, kLightYellow, kBlue, 10, 0);
    picCommentBoxShow(2);
    picCommentBoxWordWrap(2, mixed + "a");
    Pause();
    picCommentBoxPrepare2(3, 12, 1, 15, 6, kLightYellow, kBlue, 15, 0);
    picCommentBoxShow(3);
    picCommentBoxWordWrap(3, mixed);
    Pause();

    Locate(3, 10);
    isPrintExponentExpression("x^a^" + kDot + "x^b^ = x^a+b^", 12);
    Pause();

    // The grey box is offset by 0.2 row and 0.3 column to act as a shadow, as in ShadowedBox, but
    // no text is printed.
    isDrawBoxFilled(5.2f, 10.3f, 8.2f, 30.3f, plat::kGrey);
    isDrawBoxFilled(5, 10, 7, 30, kLightGrey);
    // The wiper box is prepared again here. The rule is then built piece by piece in red, with
    // each exponent printed by wbisPrintExponent1 at size 12.
    wbPrepare(18, 31, 4, kWhite, kBlack);
    wbShow();
    wbLocate(3, 10);
    wbSetColor(kRed);
    wbWordWraps("x");
    wbisPrintExponent1("a", 12);
    wbWordWraps(kDot + "x");
    wbisPrintExponent1("b", 12);
    wbWordWraps(" = x");
    wbisPrintExponent1("a+b", 12);
    Pause();

    // The grid stays only until the topic menu clears the screen.
    ShowScreenGrid(2);
}

}  // namespace

// Both screens start with les::NewScreen, so the second does not draw over the first.
void ExperimentalScreens() {
    ScreenOne();
    ScreenTwo();
}

}  // namespace docs
