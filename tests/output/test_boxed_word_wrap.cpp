/*
 * Checks word wrapping in the wiper box and in comment boxes by counting ink pixels in the
 * character cells of each box's canvas. Each test starts from the lesson fixture's fresh engine
 * and window, plus reset comment-box, word-wrap, boxed-wrap and wiper-box state, and resets that
 * state again before the window is unloaded. Wiper and Comment prepare a box; WbInk, CbInk and
 * CbInkBottom turn a row and column into a cell rectangle and inspect its ink; Info reads comment
 * box 1's print information. The inputs cover breaks, glued pieces, colour and exponent escapes,
 * tildes, macros and indents, and bad input must end the program with plat::ProgramEnded rather
 * than loop.
 */
#include <gtest/gtest.h>

#include <functional>

#include "output/boxed_word_wrap.h"
#include "output/comment_boxes.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/wiper_box.h"
#include "output/word_wrap.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "tests/output/lesson_fixture.h"

namespace {

using Col = PrintInfoColumn;

class BoxedWordWrap : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetCommentBoxes();
        out::ResetWordWrapState();
        out::ResetBoxedWordWrap();
        out::ResetWiperBox();
    }
    // Resets its own state before the base TearDown unloads the window.
    void TearDown() override {
        out::ResetCommentBoxes();
        out::ResetWordWrapState();
        out::ResetBoxedWordWrap();
        out::ResetWiperBox();
        LessonFixture::TearDown();
    }

  public:
    // A wiper box of `columns` printable columns with the cursor at (1, 1).
    void Wiper(int columns) {
        int wd = columns;
        wbPrepare(3, wd, 8, plat::kWhite, plat::kBlack);
    }
    // Comment box 1 at size 12, 15 columns wide: 22 characters per line.
    void Comment() { picCommentBoxPrepare2(1, 3, 1, 15, 8, plat::kWhite, plat::kBlue, 12, 0); }

  protected:
    // Half-open rectangle, right and bottom excluded, on any canvas given. The fixture's own Count
    // reads only the lesson panel.
    static int Count(const plat::Canvas& c, int left, int top, int right, int bottom,
                     plat::Color colr) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (c.Pixel(x, y) == colr) ++n;
        return n;
    }
    // Ink of colour colr in a wiper-box cell (row and column from 1).
    int WbInk(int row, int col, plat::Color colr = plat::kBlack) {
        // Cells are 16 by 25 pixels, and the first starts at (16, 5). For example, row 2, column 3
        // starts at x 48, y 30.
        const int x = 16 + 16 * (col - 1), y = 5 + 25 * (row - 1);
        return Count(frm->picWiperBox->C(), x, y, x + 16, y + 25, colr);
    }
    // Ink in a cell of comment box 1 at size 12 (10 x 14 cells from (4, 2)).
    int CbInk(int line, int col, plat::Color colr = plat::kBlue) {
        const int x = 4 + 10 * (col - 1), y = 2 + 14 * (line - 1);
        return Count(frm->picCommentBox[1]->C(), x, y, x + 10, y + 14, colr);
    }
    // The lowest pixel row with ink of colr in a comment-box cell.
    int CbInkBottom(int line, int col, plat::Color colr) {
        // The scan starts 6 pixels above the cell and covers 22 rows, so a raised exponent is
        // still caught. Since y rises through the loop, the last hit is the lowest inked row; -1
        // means no ink.
        const int x = 4 + 10 * (col - 1), y0 = 2 + 14 * (line - 1) - 6;
        int bottom = -1;
        for (int y = y0; y < y0 + 22; ++y)
            for (int px = x; px < x + 10; ++px)
                if (frm->picCommentBox[1]->C().Pixel(px, y) == colr) bottom = y;
        return bottom;
    }
    double Info(Col c) { return gpicCommentBoxPrintInfo(1, c); }
};

// "aaaaaaaaa bbbbbbbbb" is 19 characters and fits in 20 columns, leaving column 10 blank. Adding "
// ccc" would need 23 columns, so "ccc" starts row 2.
TEST_F(BoxedWordWrap, WiperBreaksAtTheLastBlankThatFits) {
    Wiper(20);
    wbWordWrap("aaaaaaaaa bbbbbbbbb ccc");
    for (int col = 1; col <= 19; ++col) EXPECT_EQ(WbInk(1, col) > 0, col != 10) << col;
    EXPECT_EQ(WbInk(1, 20), 0);
    for (int col = 1; col <= 3; ++col) EXPECT_GT(WbInk(2, col), 0);
    EXPECT_EQ(WbInk(2, 4), 0);
    // The final line feed: row 3, column 1.
    EXPECT_EQ(gwbPrintX, 16);
    EXPECT_EQ(gwbPrintY, 5 + 50);
}

// The 20 a's fill row 1 exactly. The blank lands in column 21 and counts as the break. wbWordWraps
// adds no final feed, so x is 16 plus three 16-pixel cells.
TEST_F(BoxedWordWrap, WiperBlankJustPastTheLastColumnIsABreak) {
    Wiper(20);
    wbWordWraps(std::string(20, 'a') + " ccc");
    for (int col = 1; col <= 20; ++col) EXPECT_GT(WbInk(1, col), 0);
    for (int col = 1; col <= 3; ++col) EXPECT_GT(WbInk(2, col), 0);
    // The cursor stays behind the text.
    EXPECT_EQ(gwbPrintX, 16 + 16 * 3);
    EXPECT_EQ(gwbPrintY, 5 + 25);
}

// "\\r," makes a red comma glued to "def". "def," would need column 21, so "abc" stays on row 1 in
// columns 14 to 16, "def" moves to row 2 and the red comma follows in column 4.
TEST_F(BoxedWordWrap, WiperGluedPieceEndingInTheLastColumnBreaksEarlier) {
    Wiper(20);
    wbLocate(1, 14);
    // "abc def" would end exactly in column 20, and the comma runs on.
    wbWordWrap("abc def\\r,");
    for (int col = 14; col <= 16; ++col) EXPECT_GT(WbInk(1, col), 0);
    for (int col = 17; col <= 20; ++col) EXPECT_EQ(WbInk(1, col), 0);
    for (int col = 1; col <= 3; ++col) EXPECT_GT(WbInk(2, col), 0);
    EXPECT_GT(WbInk(2, 4, plat::kRed), 0);
    // Not glued: the same words stay on the first line.
    Wiper(20);
    wbLocate(1, 14);
    // The blank unglues the comma, so "def" stays on row 1, ending in column 20, and the
    // foreground is black again afterwards.
    wbWordWrap("abc def\\r ,");
    EXPECT_GT(WbInk(1, 20), 0);
    EXPECT_EQ(frm->picWiperBox->C().ForeColor(), plat::kBlack);
}

TEST_F(BoxedWordWrap, CommentBoxGluedPieceIsOneColumnShortOnEveryLine) {
    Comment();
    ASSERT_EQ(Info(Col::CharsPerLine), 22);
    const std::string words = "aaaaaaaaaa bbbbbbbbbbb cccccccccc ddddddddddd";
    picCommentBoxWordWraps(1, words + "\\r x");
    EXPECT_GT(CbInk(1, 22), 0);  // 22 characters on the first line
    EXPECT_DOUBLE_EQ(Info(Col::Y), 2 + 14 * 2);

    Comment();
    picCommentBoxWordWraps(1, words + "\\rx");
    // Every line of the glued piece stops at column 21.
    EXPECT_EQ(CbInk(1, 12), 0);
    EXPECT_GT(CbInk(2, 11), 0);
    EXPECT_EQ(CbInk(2, 12), 0);
    EXPECT_GT(CbInk(4, 11), 0);
    EXPECT_GT(CbInk(4, 12, plat::kRed), 0);
    EXPECT_DOUBLE_EQ(Info(Col::Y), 2 + 14 * 3);
    EXPECT_DOUBLE_EQ(Info(Col::X), 4 + 10 * 12);
}

// The text prints as 9 characters, x a x b = x a + b, so X is 4 + 90. The exponents a, b, a and b
// sit in columns 2, 4, 7 and 9 and end higher than the plain x's. The last segment, "b", is still
// held after the call, with its exponent flag cleared.
TEST_F(BoxedWordWrap, ExponentsAreSegmentsOfTheirOwn) {
    Comment();
    picCommentBoxWordWraps(1, "x^a^x^b^=x^a+b^");
    EXPECT_DOUBLE_EQ(Info(Col::X), 4 + 10 * 9);
    EXPECT_EQ(gWordWrapSegment, "b");
    EXPECT_EQ(gWordWrapSegmentIsExponent, 0);
    const int plain = CbInkBottom(1, 1, plat::kBlue);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(CbInkBottom(1, 3, plat::kBlue), plain);  // x
    EXPECT_EQ(CbInkBottom(1, 6, plat::kBlue), plain);  // the x of "=x"
    for (int col : {2, 4, 7, 9}) EXPECT_LT(CbInkBottom(1, col, plat::kBlue), plain) << col;
}

TEST_F(BoxedWordWrap, ColourPiecesAndTheDefaultColourAfterwards) {
    Comment();
    picCommentBoxWordWrap(1, "\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^");
    for (int col = 1; col <= 20; ++col) {
        if (col == 12) continue;
        EXPECT_GT(CbInk(1, col, plat::kRed), 0) << col;
        EXPECT_EQ(CbInk(1, col, plat::kBlue), 0) << col;
    }
    // " a" runs on into its exponent, so the a moves to the next line with it.
    EXPECT_EQ(CbInk(1, 22), 0);
    EXPECT_GT(CbInk(2, 1), 0);
    EXPECT_LT(CbInkBottom(2, 2, plat::kBlue), CbInkBottom(2, 1, plat::kBlue));
    EXPECT_EQ(frm->picCommentBox[1]->C().ForeColor(), plat::kBlue);
    EXPECT_EQ(Info(Col::ForeColor), plat::kBlue);
    EXPECT_EQ(gWordWrapLevel, 0);
    EXPECT_EQ(gWordWrapGlued, 0);
    // An escape as the last two characters has no effect.
    Comment();
    picCommentBoxWordWraps(1, "abc\\r");
    EXPECT_GT(CbInk(1, 3), 0);
    EXPECT_DOUBLE_EQ(Info(Col::X), 34);
}

// Box 2 is prepared like box 1 and given literal quotes; the two images must be identical. In the
// wiper box, the final feed of wbWordWrap puts the second print on row 2 for the comparison.
TEST_F(BoxedWordWrap, TildesBecomeDoubleQuotesInBothFamilies) {
    Comment();
    picCommentBoxWordWraps(1, "~word~");
    picCommentBoxPrepare2(2, 3, 1, 15, 8, plat::kWhite, plat::kBlue, 12, 0);
    picCommentBoxisPrints(2, "\"word\"");
    EXPECT_EQ(frm->picCommentBox[1]->C().Image(), frm->picCommentBox[2]->C().Image());

    Wiper(30);
    wbWordWrap("~word~");
    wbisPrints("\"word\"");
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(WbInk(1, col), WbInk(2, col)) << col;
    EXPECT_GT(WbInk(1, 1), 0);
}

// A backslash macro is accepted in the wiper box but ends the program in a comment box. The
// nesting level is back to 0 even after the throw. "\\q", "\\1" and "\\X" also end it, while
// "\\R", "\\G" and "\\z" are accepted.
TEST_F(BoxedWordWrap, MacrosExpandOnlyInTheWiperBox) {
    Wiper(30);
    EXPECT_NO_THROW(wbWordWrap("\\TST\\ = 0.5"));
    Comment();
    EXPECT_THROW(picCommentBoxWordWrap(1, "\\TST\\ = 0.5"), plat::ProgramEnded);
    EXPECT_EQ(gWordWrapLevel, 0);
    for (const char* bad : {"ab\\qcd", "\\1x", "a\\Xb"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(picCommentBoxWordWrap(1, bad), plat::ProgramEnded);
    }
    // Colour letters in either case.
    EXPECT_NO_THROW(picCommentBoxWordWrap(1, "\\Ra\\Gb\\zc"));
}

// Empty text moves nothing with WordWraps. With WordWrap it gets only the final feed, one 14-pixel
// line: Y goes from 2 to 16.
TEST_F(BoxedWordWrap, EmptyTextAndTrailingLineBreaks) {
    Comment();
    picCommentBoxWordWraps(1, "");
    EXPECT_DOUBLE_EQ(Info(Col::Y), 2);
    picCommentBoxWordWrap(1, "");
    EXPECT_DOUBLE_EQ(Info(Col::Y), 16);

    Comment();
    // A real carriage return is a line break: 2 + 14 for the break, + 14 for the final feed = 30.
    // WordWraps gives only the break, back at X 4.
    picCommentBoxWordWrap(1, "ab\r");  // one feed for the break, one final
    EXPECT_DOUBLE_EQ(Info(Col::Y), 30);
    Comment();
    picCommentBoxWordWraps(1, "ab\r");
    EXPECT_DOUBLE_EQ(Info(Col::Y), 16);
    EXPECT_DOUBLE_EQ(Info(Col::X), 4);
}

// From column 2, "aaaaaaaaaa bbbbbbbbb" takes 20 columns, to column 21. "cccccccccc" then
// continues at the indent, column 3, and the final feed also returns to column 3: X = 4 + 10 × 2 =
// 24, Y = 30. gIndentOn is cleared afterwards while gIndentCol keeps 3.
TEST_F(BoxedWordWrap, IndentStartsContinuationLinesAtItsColumn) {
    Comment();
    picCommentBoxLocate(1, 1, 2);
    picCommentBoxWordWrapIndent(1, "aaaaaaaaaa bbbbbbbbb cccccccccc", 3);
    EXPECT_GT(CbInk(1, 2), 0);
    EXPECT_GT(CbInk(2, 3), 0);
    EXPECT_EQ(CbInk(2, 1) + CbInk(2, 2), 0);
    // The final line feed goes to the indent column as well.
    EXPECT_DOUBLE_EQ(Info(Col::X), 24);
    EXPECT_DOUBLE_EQ(Info(Col::Y), 30);
    EXPECT_EQ(gIndentOn, 0);
    EXPECT_FLOAT_EQ(gIndentCol, 3);
}

// WordWrap0 resizes the box to what was printed and keeps its left and top. The cases pin the
// height at MaxY + 11 (30 gives 41, 16 gives 27) and the width at MaxX + 9 (204 gives 213).
TEST_F(BoxedWordWrap, WrapZeroSizesTheBoxToWhatWasPrinted) {
    Comment();
    plat::PictureBox* b = frm->picCommentBox[1];
    const double left = plat::LeftTwips(b), top = plat::TopTwips(b);
    picCommentBoxWordWrap0(1, "abc\rdef");
    EXPECT_DOUBLE_EQ(Info(Col::MaxY), 30);
    EXPECT_EQ(plat::TwipsToPixels(plat::HeightTwips(b)), 41);
    EXPECT_EQ(plat::LeftTwips(b), left);
    EXPECT_EQ(plat::TopTwips(b), top);

    picCommentBoxLocate(1, 1, 1);
    picCommentBoxWordWrap0(1, "abcdefghijklmnopqrst");
    EXPECT_DOUBLE_EQ(Info(Col::MaxX), 204);
    EXPECT_EQ(plat::TwipsToPixels(plat::WidthTwips(b)), 213);
    EXPECT_EQ(plat::TwipsToPixels(plat::HeightTwips(b)), 27);  // one line: MaxY 16

    // Box 0 is prepared here, yet wrapping into it still ends the program.
    picCommentBoxPrepare2(0, 2, 1, 40, 20, plat::kBlue, plat::kWhite, 20, 0);
    EXPECT_THROW(picCommentBoxWordWrap0(0, "x"), plat::ProgramEnded);
}

// Every input ends: it prints and returns, or it is a caller's error that
// ends the program; none loops for ever.
TEST_F(BoxedWordWrap, EveryInputTerminates) {
    // ends says whether the case must throw ProgramEnded; all others must return normally.
    struct Case {
        const char* name;
        std::function<void(BoxedWordWrap&)> run;
        bool ends;
    };
    const std::string longWord(40, 'w');
    const Case cases[] = {
        {"comment: word longer than a line",
         [&](BoxedWordWrap& t) {
             t.Comment();
             picCommentBoxWordWrap(1, "ab " + longWord + " cd");
         },
         false},
        {"comment: glued word exactly a line long",
         [](BoxedWordWrap& t) {
             t.Comment();
             picCommentBoxWordWrap(1, std::string(22, 'g') + "\\rh");
         },
         false},
        {"comment: glued word of 21 characters",
         [](BoxedWordWrap& t) {
             t.Comment();
             picCommentBoxWordWrap(1, std::string(21, 'g') + "\\rh");
         },
         false},
        {"comment: long exponent group",
         [](BoxedWordWrap& t) {
             t.Comment();
             picCommentBoxWordWrap(1, "e^" + std::string(60, '7') + "^ z");
         },
         false},
        {"comment: many colour pieces",
         [](BoxedWordWrap& t) {
             t.Comment();
             std::string s;
             for (int i = 0; i < 30; ++i) s += "\\ra\\gb ";
             picCommentBoxWordWrap(1, s);
         },
         false},
        {"comment: many lines",
         [](BoxedWordWrap& t) {
             t.Comment();
             picCommentBoxWordWrap(1, std::string(15, '\r') + "x\r\ry");
         },
         false},
        {"comment: only blanks",
         [](BoxedWordWrap& t) {
             t.Comment();
             picCommentBoxWordWrap(1, std::string(50, ' '));
         },
         false},
        {"comment: lone backslash at the end",
         [](BoxedWordWrap& t) {
             t.Comment();
             picCommentBoxWordWrap(1, "abc \\");
         },
         false},
        {"comment: odd caret",
         [](BoxedWordWrap& t) {
             t.Comment();
             picCommentBoxWordWrap(1, "a^b c d e f g h i j k l m n o p q");
         },
         false},
        {"comment: a narrow column below 1",
         [](BoxedWordWrap& t) {
             t.Comment();
             // A narrow right column below 1 cannot hold a character, so the program must end.
             gNarrow = 1;
             gNarrowRightColumn = 0.5;
             picCommentBoxWordWrap(1, "abc");
         },
         true},
        {"comment: indent beyond the last column",
         [&](BoxedWordWrap& t) {
             t.Comment();
             // An indent of 30 lies past the box's 22 columns.
             picCommentBoxWordWrapIndent(1, "aaa bbb ccc ddd eee fff ggg hhh", 30);
         },
         true},
        {"comment: unprepared box", [](BoxedWordWrap&) { picCommentBoxWordWrap(3, "abc"); }, true},
        {"wiper: word longer than a line",
         [&](BoxedWordWrap& t) {
             t.Wiper(10);
             wbWordWrap("ab " + longWord);
         },
         false},
        {"wiper: glued word exactly a line long",
         [](BoxedWordWrap& t) {
             t.Wiper(10);
             wbWordWrap(std::string(10, 'g') + "\\r,");
         },
         false},
        {"wiper: never prepared", [](BoxedWordWrap&) { wbWordWrap("abc"); }, true},
    };
    // Each case resets the shared state so that none starts from another's leftovers. Whatever the
    // outcome, the nesting level and the glued flag must be 0 afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out::ResetCommentBoxes();
        out::ResetWordWrapState();
        out::ResetWiperBox();
        if (c.ends) {
            EXPECT_THROW(c.run(*this), plat::ProgramEnded);
        } else {
            EXPECT_NO_THROW(c.run(*this));
        }
        EXPECT_EQ(gWordWrapLevel, 0);
        EXPECT_EQ(gWordWrapGlued, 0);
    }
}

TEST_F(BoxedWordWrap, GluedWordAsLongAsTheLineStaysWhole) {
    // In the wiper box a glued word ending exactly at the last column moves
    // to the next line; there it cannot do better, so it is printed whole.
    Wiper(10);
    wbWordWraps(std::string(10, 'g') + "\\r,");
    for (int col = 1; col <= 10; ++col) EXPECT_GT(WbInk(1, col), 0) << col;
    EXPECT_GT(WbInk(2, 1, plat::kRed), 0);
    // A comment box keeps every line of a glued word one column short.
    Comment();
    picCommentBoxWordWraps(1, std::string(21, 'g') + "\\rh");
    EXPECT_GT(CbInk(1, 21), 0);
    EXPECT_GT(CbInk(1, 22, plat::kRed), 0);  // together on the line after all
    Comment();
    picCommentBoxWordWraps(1, std::string(22, 'g') + "\\rh");
    EXPECT_GT(CbInk(1, 21), 0);
    EXPECT_EQ(CbInk(1, 22), 0);
    EXPECT_GT(CbInk(2, 1), 0);
    EXPECT_GT(CbInk(2, 2, plat::kRed), 0);
}

TEST_F(BoxedWordWrap, AnOverlongWordIsBrokenAtTheLastColumn) {
    Comment();
    picCommentBoxWordWrap(1, "ab " + std::string(40, 'w'));
    // "ab" alone, then 22 + 18 characters.
    EXPECT_GT(CbInk(2, 22), 0);
    EXPECT_GT(CbInk(3, 18), 0);
    EXPECT_EQ(CbInk(3, 19), 0);
    EXPECT_DOUBLE_EQ(Info(Col::MaxX), 4 + 220);
    EXPECT_DOUBLE_EQ(Info(Col::Y), 2 + 14 * 3);

    Wiper(10);
    wbWordWraps(std::string(25, 'w'));
    EXPECT_GT(WbInk(1, 10), 0);
    EXPECT_GT(WbInk(2, 10), 0);
    EXPECT_GT(WbInk(3, 5), 0);
    EXPECT_EQ(gwbPrintX, 16 + 16 * 5);
}

}  // namespace
