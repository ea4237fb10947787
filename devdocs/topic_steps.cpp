/*
 * Implements the screen steps the topics share: titled screens, listings and legends printed in
 * the lesson window, a code panel, and comment boxes for code and notes. The comment-box helpers
 * always prepare a box before filling or showing it, but the order of filling and showing differs.
 * CodeBox shows its box while it is still empty, so CodeListing wraps its lines into a box that is
 * already on screen. NoteBox wraps its text first and shows the box last.
 */
#include "devdocs/topic_steps.h"

#include "devdocs/topics.h"
#include "lessons/common/lesson_frame.h"
#include "output/boxed_word_wrap.h"
#include "output/brackets.h"
#include "output/comment_boxes.h"
#include "output/figures.h"
#include "output/headings.h"
#include "output/symbol_codes.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "runner/frm_pr.h"

namespace docs {

void TitledScreen(const std::string& title, bool blankRow) {
    les::NewScreen();
    les::TitleLine(title);
    if (blankRow) BlankRow();
}

void BlankRow() {
    isPrint("");
}

void Listing(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) WordWrap(line);
}

// Only the row advances, by 1 per legend. For example, eleven legends starting at row 12.5 end at
// row 22.5.
void Legends(double row, double col, std::initializer_list<std::string> legends, plat::Color colr) {
    for (const std::string& legend : legends) {
        Locate(row, col);
        isColorPrint(legend, colr);
        row += 1;
    }
}

void BulletItem(float row, plat::Color colr, const std::string& text) {
    isDrawBullet(row, 1, colr);
    Locate(row, 3);
    WordWrapIndent(text, 3);
}

void Announcement(const std::string& text) {
    PrintNiceHeading(0, std::string(text), 5, 1, "", true, false, 24, plat::kYellow, plat::kYellow,
                     0, 0);
    Locate(7.5, 1);
}

void CodePanel(float top, double textRow) {
    isDrawBoxFilled(top, 0.5f, 23, 40.2f, kLightCyan);
    // Text printed after this keeps the cyan panel behind it instead of clearing a background
    // around each line.
    SetDontEraseBackground();
    SetColor(plat::kBlack);
    Locate(textRow, 1);
}

const std::string kTheoremNote = "The \\rPythagorean Theorem\\z states the following: \ra" +
                                 out::ExponentDigit(2) + " + b" + out::ExponentDigit(2) + " = c" +
                                 out::ExponentDigit(2);

const std::string kFourCodes =
    out::kRaisedMinus + " " + out::kMultiplication + " " + out::kDot + " " + out::kPi;

// The text goes straight through the panel canvas's own Print, not the engine's print path.
// Refresh then makes the result appear.
void FontGlyphsAt(int x, int y, const std::string& text) {
    plat::PictureBox& panel = *les::Window().pnlLesson;
    panel.C().SetCurrentX(x);
    panel.C().SetCurrentY(y);
    panel.C().Print(text, true);
    panel.Refresh();
}

void CodeBox(int indx, float row, float height, int fontSize) {
    picCommentBoxPrepare2(indx, row, 0.5, 40, height, plat::kCyan, plat::kBlack, fontSize, 0);
    picCommentBoxShow(indx);
}

void CodeListing(int indx, float row, float height, int fontSize,
                 std::initializer_list<std::string> lines) {
    CodeBox(indx, row, height, fontSize);
    for (const std::string& line : lines) picCommentBoxWordWrap(indx, line);
}

void NoteBox(int indx, float row, float col, float width, float height, const std::string& text,
             bool shrink) {
    picCommentBoxPrepare2(indx, row, col, width, height, kLightYellow, plat::kBlue, 12, 0);
    // With shrink set, the box is wrapped with picCommentBoxWordWrap0; otherwise it is wrapped
    // with picCommentBoxWordWrap. In both cases the box is shown only after the text is in it.
    if (shrink) {
        picCommentBoxWordWrap0(indx, text);
    } else {
        picCommentBoxWordWrap(indx, text);
    }
    picCommentBoxShow(indx);
}

}  // namespace docs
