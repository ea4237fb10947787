// Topic 8: the print cell box, the table of cells laid over the lesson
// window for problems such as mixture problems: the table, its controls,
// its routines one by one, and the code that fills and moves it, run live.
#include <string>
#include <utility>
#include <vector>

#include "devdocs/topic_steps.h"
#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/comment_boxes.h"
#include "output/delay_anim.h"
#include "output/figures.h"
#include "output/movers.h"
#include "output/print_cells.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/utilities.h"
#include "output/word_wrap.h"

namespace docs {
namespace {

using les::Pause;
using plat::kBlack;
using plat::kCyan;
using plat::kWhite;
using plat::kYellow;

const std::string kTitle = "Using Print Cells";

void Screen1() {
    TitledScreen(kTitle);
    WordWrapNarrow(
        "In some types of problems, it helps to use a table or grid to represent the "
        "quantities and variables of the problem.  Mixture problems are one example.",
        38);
    Pause();
    Locate(11, 1);
    WordWrap("Below you see the table i used in the lesson on mixture problems.");
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
    Pause();
}

void Screen2() {
    TitledScreen(kTitle);
    WordWrap("The print cell table contains these controls:");
    BlankRow();
    WordWrapIndent(
        "* a picture control that displays the outer box everything appears in: "
        "\\cpicPrintCellBox\\z",
        3);
    Pause();
    BlankRow();
    WordWrapIndent(
        "* a control array for the print cells that we display the data in: "
        "\\cpicPrintCell(1-12)\\z",
        3);
    Pause();
    BlankRow();
    WordWrapIndent(
        "* a control array to display the labels that appear in the margin: "
        "\\clblPrintCell(1-6)\\z",
        3);
    Pause();
}

// The routine list of screen 3 on rows 9 to 15.
const std::vector<std::string> kRoutines = {
    "- picPrintCellBoxPrepare1", "- picPrintCellBoxPrepare2", "- picPrintCellBoxPrepare3",
    "- picPrintCellBoxShow",     "- picPrintCellBoxHide",     "- picPrintCellBoxPrint",
    "- picPrintCellBoxMove",
};
constexpr int kFirstRoutineRow = 9;

// The entries of the list from `first` (0-based) printed again on their
// rows, each in its colour.
void Recolour(size_t first, std::initializer_list<plat::Color> colours) {
    Locate(kFirstRoutineRow + double(first), 1);
    for (const plat::Color colr : colours) isColorPrint(kRoutines[first++], colr);
}

void Explain(const std::string& text) {
    Locate(17, 1);
    WordWrap(text);
}

// Each step highlights the routines it explains in cyan, explains them
// below the list, and the next one wipes the explanation and whitens them.
void Screen3() {
    TitledScreen(kTitle);
    WordWrap(
        "Here are the SUBs i have for working with the print cell box and its "
        "contents:");
    BlankRow();
    for (const std::string& routine : kRoutines) WordWrap(routine);
    Pause();
    isDrawHorizLine(16, 1, 40, 2);
    Recolour(0, {kCyan});
    Explain(
        "\\cSUB picPrintCellBoxPrepare1\\z was custom coded to achieve the particular look i "
        "wanted for the table in the " +
        Quoted("mixture problems") + " lesson.");
    Pause();
    WipeAndErase("U", 21, 4, 50);
    Recolour(0, {kWhite, kCyan, kCyan});
    Explain("\\cSUB picPrintCellBoxPrepare2\\z and \\cSUB" + out::kHardBlank +
            "picPrintCellBoxPrepare3\\z will be custom coded to achieve the particular look i "
            "need for other lessons.");
    Pause();
    WipeAndErase("U", 21, 4, 50);
    Recolour(1, {kWhite, kWhite, kCyan, kCyan});
    Explain(
        "\\cSUB picPrintCellBoxShow\\z makes the print cell box visible.\r\r"
        "\\cSUB picPrintCellBoxHide\\z makes the print cell box invisible.");
    Pause();
    WipeAndErase("U", 22, 5, 50);
    Recolour(3, {kWhite, kWhite, kCyan});
    Explain(
        "\\cSUB picPrintCellBoxPrint\\z makes it easy to print in a print cell.  In the "
        "example below, \\ywstring$\\z is printed in print cell 1 in black.  The text is "
        "always centered.");
    Locate(22.5, 1.5);
    isColorPrint("picPrintCellPrint 1, wstring$, vbBlack", kYellow);
    Pause();
    Anim2(23.7, 1, 40, 0.1, 1, 6.7, 50, 1);
    Recolour(5, {kWhite, kCyan});
    Explain(
        "\\cSUB picPrintCellBoxMove\\z lets you animate the movement of the print cell box "
        "to make room for other text or the explanation.");
    Pause();
}

// The code in a comment box, then the same code run: the table with two
// values, moved down 2.5 rows.
void Screen4() {
    TitledScreen(kTitle);
    Locate(4.5, 1);
    WordWrap(
        "Here's the code that produced the print cell box at the bottom, and does the "
        "movement.");
    CodeBox(1, 8, 5.5, 11);
    picCommentBoxWordWrap(1, "picPrintCellBoxPrepare1 14");
    picCommentBoxWordWrap(1, "picPrintCellBoxShow");
    for (const std::string& line :
         {"picPrintCellPrint 1, " + Quoted("3.45") + ", vbBlack",
          "picPrintCellPrint 2, " + Quoted("4.56") + ", vbBlack", std::string("GoSub 1900"),
          std::string("picPrintCellBoxMove 2.5, 0, \"\", 100"), std::string("GoSub 1900")})
        picCommentBoxWordWrapIndent(1, line, 3);
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
    picPrintCellPrint(1, "3.45", kBlack);
    picPrintCellPrint(2, "4.56", kBlack);
    Pause();
    picPrintCellBoxMove(2.5, 0, "", 100);
    Pause();
}

}  // namespace

void PrintCells() {
    Screen1();
    Screen2();
    Screen3();
    Screen4();
}

}  // namespace docs
