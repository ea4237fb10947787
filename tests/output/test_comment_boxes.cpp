/*
 * Exercises the comment-box print routines against the lesson window built by
 * geotest::LessonFixture. A Prepare call fills a print-info row for an index and places the target
 * control. Locate and the print, text-out, word-wrap and exponent routines then read and move that
 * row's cursor and extents. Index 0 targets the lesson panel and -1 the wiper box, and the checks
 * confirm that their own cursors stay put. Errors surface as plat::ProgramEnded, so each bad call
 * is also checked for what it changed before the end.
 */
#include <gtest/gtest.h>

#include "output/boxed_word_wrap.h"
#include "output/comment_boxes.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "output/wiper_box.h"
#include "output/word_wrap.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "tests/output/lesson_fixture.h"

namespace {

using Col = PrintInfoColumn;
constexpr plat::Color kYellow = 0x00FFFF;

// SetUp clears every comment-box row and the word-wrap, boxed word-wrap and wiper-box state after
// the lesson window is built, so a row counts as unprepared until a Prepare routine runs on it.
class CommentBoxes : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetCommentBoxes();
        out::ResetWordWrapState();
        out::ResetBoxedWordWrap();
        out::ResetWiperBox();
    }
    void TearDown() override {
        out::ResetCommentBoxes();
        out::ResetWordWrapState();
        LessonFixture::TearDown();
    }
    // Reads one column of an index's print-info row; indexes 0 and -1 have rows too, though their
    // targets are the lesson panel and the wiper box, not a picCommentBox.
    double Info(int indx, Col c) { return gpicCommentBoxPrintInfo(indx, c); }
    // Only for indexes that name a picCommentBox; the panel and the wiper box are reached through
    // frm directly.
    plat::PictureBox* Box(int i) { return frm->picCommentBox[size_t(i)]; }
    // Window pixels of a control's placement.
    static int Pix(double twips) { return plat::TwipsToPixels(twips); }
    // Counts pixels of exactly colr in the half-open rectangle, right and bottom excluded, so (4,
    // 2, 24, 16) covers 20 x 14 pixels.
    static int Count(const plat::Canvas& c, int left, int top, int right, int bottom,
                     plat::Color colr) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (c.Pixel(x, y) == colr) ++n;
        return n;
    }
};

TEST_F(CommentBoxes, Prepare2PlacesTheBoxAndFillsItsRow) {
    picCommentBoxPrepare2(1, 5, 25, 15, 6, plat::kWhite, plat::kBlue, 12, 0);
    plat::PictureBox* b = Box(1);
    // Column 25 is 16 + 16 x 24 = 400 px right of the panel's edge (window x
    // 100), row 5 is 80 px down (window y 4).
    EXPECT_EQ(Pix(plat::LeftTwips(b)), 500);
    EXPECT_EQ(Pix(plat::TopTwips(b)), 84);
    // 15 grid columns of 16 px and 6 grid rows of 25 px.
    EXPECT_EQ(Pix(plat::WidthTwips(b)), 240);
    EXPECT_EQ(Pix(plat::HeightTwips(b)), 150);
    EXPECT_FALSE(plat::IsVisible(b));
    EXPECT_EQ(b->C().BackColor(), plat::kWhite);
    EXPECT_EQ(b->C().ForeColor(), plat::kBlue);
    EXPECT_EQ(b->C().Font(), (plat::FontSpec{"Courier New", 12, true}));

    // Slot 0 is never read; the loop indexes columns 1 to 12 by number, so the array follows the
    // row's column order. The 22 is floor(14 x 16 / 10): one of the 15 columns is not counted and
    // size 12 is 10 px wide.
    const double expected[13] = {0, 12, 10, 14, 14, 22, 4, 2, double(plat::kBlue), 0, 0, 10, 4};
    for (int col = 1; col <= 12; ++col) EXPECT_EQ(gpicCommentBoxPrintInfo(1, col), expected[col]);
}

TEST_F(CommentBoxes, CentredBoxAndLineSpacing) {
    // cp <= 0 centres the box on the 40 grid columns: (40 - 36) / 2 columns
    // plus the left margin, 48 px right of the panel's edge.
    picCommentBoxPrepare2(2, 5, -1, 36, 3, plat::kWhite, plat::kBlack, 10, 3);
    EXPECT_EQ(Pix(plat::LeftTwips(Box(2))), 148);
    // Size 10 alone gives a 12 px line, as the size table shows; the last argument, 3, is added to
    // it.
    EXPECT_EQ(Info(2, Col::LineHeight), 15);
    EXPECT_EQ(Info(2, Col::CharsPerLine), 70);  // floor(35 x 16 / 8)
}

TEST_F(CommentBoxes, SizeTable) {
    struct Row {
        int size, charWidth, lineHeight, exponentSize, charsPerLine;
    };
    // wd 15: 14 columns of 16 px each.
    const Row rows[] = {{9, 7, 11, 8, 32},    {10, 8, 12, 8, 28},  {11, 9, 13, 8, 24},
                        {12, 10, 14, 10, 22}, {13, 10, 15, 8, 22}, {14, 11, 17, 10, 20},
                        {15, 12, 18, 10, 18}, {20, 16, 25, 14, 14}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        // The same index is prepared again for each size, so each row overwrites the last; chars
        // per line is floor(224 / char width), e.g. 224 / 7 = 32 at size 9.
        picCommentBoxPrepare2(3, 5, 1, 15, 4, plat::kWhite, plat::kBlack, r.size, 0);
        EXPECT_EQ(Info(3, Col::FontSize), r.size);
        EXPECT_EQ(Info(3, Col::CharWidth), r.charWidth);
        EXPECT_EQ(Info(3, Col::LineHeight), r.lineHeight);
        EXPECT_EQ(Info(3, Col::ExponentSize), r.exponentSize);
        EXPECT_EQ(Info(3, Col::CharsPerLine), r.charsPerLine);
        EXPECT_EQ(Box(3)->C().Font().size, r.size);
    }
}

TEST_F(CommentBoxes, LessonPanelAsTargetStaysInPlaceAndIsCleared) {
    // Red marks on the panel that the preparation has to clear.
    Paint(200, 200, 260, 260, plat::kRed);
    Locate(10, 10);
    // wd 3 and the red back colour are not applied to the panel: it keeps its place, width and
    // blue back colour, and chars per line counts all 40 columns, floor(39 x 16 / 16) = 39.
    picCommentBoxPrepare2(0, 9, 9, 3, 3, plat::kRed, kYellow, 20, 0);
    plat::PictureBox* p = frm->pnlLesson;
    EXPECT_EQ(Pix(plat::LeftTwips(p)), 100);
    EXPECT_EQ(Pix(plat::TopTwips(p)), 4);
    EXPECT_EQ(Pix(plat::WidthTwips(p)), 672);
    EXPECT_EQ(p->C().BackColor(), plat::kBlue);
    EXPECT_EQ(Px(220, 220), plat::kBlue);  // the whole panel cleared
    EXPECT_EQ(Info(0, Col::CharsPerLine), 39);
    EXPECT_EQ(Info(0, Col::X), 16);
    EXPECT_EQ(Info(0, Col::Y), 2);
    // Row 0 is a print state of its own: the lesson window's cursor stays.
    picCommentBoxisPrint(0, "abc");
    // Unchanged from Locate(10, 10): column 10 is 16 + 16 x 9, row 10 is 5 + 25 x 8 because panel
    // rows count from 2.
    EXPECT_EQ(gPrintX, 16 + 16 * 9);
    EXPECT_EQ(gPrintY, 5 + 25 * 8);
}

TEST_F(CommentBoxes, WiperBoxAsTarget) {
    picCommentBoxPrepare2(-1, 4, 2, 10, 2, kYellow, plat::kRed, 14, 0);
    plat::PictureBox* w = frm->picWiperBox;
    // Column 2 is 32 px right of the panel's edge and row 4 is 5 + 25 x 2 = 55 px down, the same
    // grid the comment boxes use.
    EXPECT_EQ(Pix(plat::LeftTwips(w)), 100 + 32);
    EXPECT_EQ(Pix(plat::TopTwips(w)), 4 + 55);
    EXPECT_EQ(w->C().BackColor(), kYellow);
    EXPECT_EQ(Info(-1, Col::LeftMargin), 16);
    EXPECT_EQ(Info(-1, Col::X), 16);
    EXPECT_EQ(Info(-1, Col::Y), 2);
    // The wiper box's own cursor; printing through index -1 moves only the row's cursor.
    const int wbx = gwbPrintX, wby = gwbPrintY;
    picCommentBoxisPrint(-1, "xyz");
    EXPECT_EQ(gwbPrintX, wbx);
    EXPECT_EQ(gwbPrintY, wby);
}

TEST_F(CommentBoxes, BadFontSizesEnd) {
    picCommentBoxPrepare2(1, 5, 25, 15, 6, plat::kWhite, plat::kBlue, 12, 0);
    const double left = plat::LeftTwips(Box(1));
    // Below 9 or above 20: rejected before anything changes.
    for (int size : {8, 21}) {
        EXPECT_THROW(picCommentBoxPrepare2(1, 2, 2, 5, 2, plat::kRed, plat::kBlack, size, 0),
                     plat::ProgramEnded);
        EXPECT_EQ(plat::LeftTwips(Box(1)), left);
        EXPECT_EQ(Info(1, Col::FontSize), 12);
    }
    // 16 to 19: the box is placed and cleared first, the row stays.
    Box(1)->C().SetPixel(10, 10, kYellow);
    EXPECT_THROW(picCommentBoxPrepare2(1, 2, 2, 5, 2, plat::kRed, plat::kBlack, 16, 0),
                 plat::ProgramEnded);
    // Column 2 from the rejected call, so placing comes before the size check for sizes 16 to 19.
    EXPECT_EQ(Pix(plat::LeftTwips(Box(1))), 100 + 32);
    EXPECT_EQ(Box(1)->C().Pixel(10, 10), plat::kRed);  // cleared in its new colour
    EXPECT_EQ(Box(1)->C().Pixel(30, 30), plat::kRed);
    EXPECT_EQ(Info(1, Col::FontSize), 12);
    EXPECT_NO_THROW(picCommentBoxPrepare2(1, 2, 2, 5, 2, plat::kRed, plat::kBlack, 20, 0));
}

TEST_F(CommentBoxes, IndexOutsideARoutinesRangeEnds) {
    // 6 and -2 lie outside Prepare2's indexes; Show refuses the panel's 0, SetColor the wiper
    // box's -1, and Locate an index of 7.
    EXPECT_THROW(picCommentBoxPrepare2(6, 5, 1, 5, 2, plat::kWhite, plat::kBlack, 12, 0),
                 plat::ProgramEnded);
    EXPECT_THROW(picCommentBoxPrepare2(-2, 5, 1, 5, 2, plat::kWhite, plat::kBlack, 12, 0),
                 plat::ProgramEnded);
    EXPECT_THROW(picCommentBoxShow(0), plat::ProgramEnded);
    EXPECT_THROW(picCommentBoxSetColor(-1, plat::kRed), plat::ProgramEnded);
    EXPECT_THROW(picCommentBoxLocate(7, 1, 1), plat::ProgramEnded);
}

TEST_F(CommentBoxes, LocateKeepsFractions) {
    picCommentBoxPrepare2(1, 5, 1, 20, 6, plat::kWhite, plat::kBlack, 15, 0);
    // Locate takes the row first: column 13 gives 4 + 12 x 12 = 148 and row 4.2 gives 2 + 18 x 3.2
    // = 59.6, with size 15's 12 px characters and 18 px lines.
    picCommentBoxLocate(1, 4.2, 13);
    EXPECT_DOUBLE_EQ(Info(1, Col::X), 148);
    EXPECT_DOUBLE_EQ(Info(1, Col::Y), 59.6);
    // In the lesson panel rows count from 2.
    picCommentBoxPrepare2(0, 2, 1, 40, 20, plat::kBlue, plat::kWhite, 20, 0);
    picCommentBoxLocate(0, 3, 2);
    EXPECT_DOUBLE_EQ(Info(0, Col::X), 32);
    // 2 + 25 x (3 - 2), while column 2 gives 16 + 16 x 1.
    EXPECT_DOUBLE_EQ(Info(0, Col::Y), 27);
}

TEST_F(CommentBoxes, Prepare1PlacesOneColumnFurtherRight) {
    std::string font = "   ";
    // An all-blank font name and -1 as the first flag give a bold default face; the caller's
    // string is trimmed in place.
    picCommentBoxPrepare1(1, 15, 1, 11.5, 3.5, plat::kWhite, plat::kBlack, font, -1, 0, 12);
    plat::PictureBox* b = Box(1);
    EXPECT_EQ(Pix(plat::LeftTwips(b)), 100 + 32);
    // Row 15 is 5 + 25 x 13 = 330 px down; the width is 11.5 x 16 = 184 px.
    EXPECT_EQ(Pix(plat::TopTwips(b)), 4 + 330);
    EXPECT_EQ(Pix(plat::WidthTwips(b)), 184);
    EXPECT_EQ(Pix(plat::HeightTwips(b)), 88);  // 87.5 px, to the even pixel
    EXPECT_EQ(b->C().Font(), (plat::FontSpec{"MS Sans Serif", 12, true}));
    EXPECT_EQ(font, "");
    EXPECT_FALSE(plat::IsVisible(b));
    // No print state is kept.
    EXPECT_EQ(Info(1, Col::CharWidth), 0);

    font = "  Arial ";
    // Here the first flag is 0 and the second -1, so the face is not bold but its other flag is
    // set; the box is filled with its back colour at once.
    picCommentBoxPrepare1(2, 5, 25, 4, 2, kYellow, plat::kRed, font, 0, -1, 10);
    EXPECT_EQ(font, "Arial");
    EXPECT_EQ(Box(2)->C().Font(), (plat::FontSpec{"Arial", 10, false, true}));
    EXPECT_EQ(Box(2)->C().Pixel(5, 5), kYellow);
    // picCommentBoxPrepare2 at the same column puts the box one column left.
    picCommentBoxPrepare2(3, 5, 25, 4, 2, kYellow, plat::kRed, 10, 0);
    // One 16 px column is 240 twips at 15 twips per pixel.
    EXPECT_EQ(plat::LeftTwips(Box(2)) - plat::LeftTwips(Box(3)), 16 * 15);
}

TEST_F(CommentBoxes, ShowHideAndSetColor) {
    picCommentBoxPrepare2(2, 5, 1, 10, 3, plat::kWhite, plat::kBlack, 12, 0);
    picCommentBoxShow(2);
    EXPECT_TRUE(plat::IsVisible(Box(2)));
    picCommentBoxisPrints(2, "ab");
    picCommentBoxHide(2);
    EXPECT_FALSE(plat::IsVisible(Box(2)));
    EXPECT_GT(Count(Box(2)->C(), 4, 2, 24, 16, plat::kBlack), 0);  // the drawing stays

    picCommentBoxSetColor(2, plat::kRed);
    EXPECT_EQ(Box(2)->C().ForeColor(), plat::kRed);
    EXPECT_EQ(Info(2, Col::ForeColor), plat::kRed);
    // "\z" returns to the new colour.
    picCommentBoxWordWraps(2, "\\gx\\zy");
    EXPECT_EQ(Box(2)->C().ForeColor(), plat::kRed);
    // "ab" left the cursor at 24, where the "x" goes, so the "y" cell starts at 4 + 10 x 3 = 34.
    const int yx = int(4 + 10 * 3);
    EXPECT_GT(Count(Box(2)->C(), yx, 2, yx + 10, 16, plat::kRed), 0);
}

TEST_F(CommentBoxes, TextOutNeverFillsAndCountsExtents) {
    picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kWhite, plat::kBlack, 12, 0);
    plat::Canvas& c = Box(1)->C();
    // A yellow ground under the five cells from x 4, drawn before the text.
    c.FillRect(4, 2, 64, 16, plat::Brush{false, kYellow});
    picCommentBoxisTextOut(1, "ab" + std::string(1, char(255)) + "de ");
    // No background fill: the yellow between the letters stays, and the
    // character 255 cell shows nothing but yellow.
    EXPECT_GT(Count(c, 4, 2, 54, 16, kYellow), 300);
    // The third cell, x 24 to 33, belongs to character 255.
    EXPECT_EQ(Count(c, 24, 2, 34, 16, plat::kBlack), 0);
    EXPECT_GT(Count(c, 34, 2, 44, 16, plat::kBlack), 0);
    // The trailing blank is not counted: 4 + 5 x 10.
    EXPECT_EQ(Info(1, Col::MaxX), 54);
    EXPECT_EQ(Info(1, Col::MaxY), 16);
    EXPECT_EQ(Info(1, Col::X), 4);  // the cursor does not move
    EXPECT_EQ(Info(1, Col::Y), 2);
    // Extents only grow.
    picCommentBoxisTextOut(1, "a");
    EXPECT_EQ(Info(1, Col::MaxX), 54);
}

TEST_F(CommentBoxes, DrawnCodesByStrokeRecipes) {
    struct Case {
        int code, size;
        int x1, y1, x2, y2;  // a stroke of the recipe, last point excluded
    };
    const Case cases[] = {
        {130, 15, 4, 8, 10, 8},  {130, 12, 3, 7, 8, 7},   {130, 10, 2, 6, 7, 6},
        {248, 15, 4, 13, 7, 13}, {248, 12, 3, 11, 6, 11}, {248, 10, 3, 7, 5, 7},
        {249, 15, 0, 7, 12, 7},  {249, 12, 0, 6, 9, 6},   {249, 10, 0, 5, 9, 5},
    };
    for (const Case& k : cases) {
        // Code and size as one number, e.g. 13015 for code 130 at size 15.
        SCOPED_TRACE(k.code * 100 + k.size);
        picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kWhite, plat::kRed, k.size, 0);
        // Row 2, column 3 puts the cell at x 24, y 16 before the code is drawn.
        picCommentBoxLocate(1, 2, 3);
        const int x = int(Info(1, Col::X)), y = int(Info(1, Col::Y));
        picCommentBoxisTextOut(1, std::string(1, char(k.code)));
        const plat::Canvas& c = Box(1)->C();
        // Every pixel of the stroke from x1 to x2 - 1 is in the fore colour, and the pixel at (x2,
        // y2) is not.
        for (int px = k.x1; px < k.x2; ++px) EXPECT_EQ(c.Pixel(x + px, y + k.y1), plat::kRed);
        EXPECT_EQ(c.Pixel(x + k.x2, y + k.y2), plat::kWhite);
        EXPECT_EQ(c.DrawWidth(), 1);
    }
    // 249 at size 15 has feet.
    picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kWhite, plat::kRed, 15, 0);
    picCommentBoxisTextOut(1, std::string(1, char(249)));
    EXPECT_EQ(Box(1)->C().Pixel(4 + 1, 2 + 16), plat::kRed);
    // The multiplication cross is drawn two pixels wide and width 1 comes back.
    picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kWhite, plat::kRed, 12, 0);
    picCommentBoxisTextOut(1, std::string(1, char(141)));
    EXPECT_GT(Count(Box(1)->C(), 4, 2, 14, 16, plat::kRed), 12);
    EXPECT_EQ(Box(1)->C().DrawWidth(), 1);
}

TEST_F(CommentBoxes, DrawnCodeAtAnotherSizeEnds) {
    // Sizes that the three drawn codes have no recipe for; the ordinary code 200 prints at each of
    // them.
    for (int size : {9, 11, 13, 14, 20}) {
        SCOPED_TRACE(size);
        picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kWhite, plat::kBlack, size, 0);
        EXPECT_NO_THROW(picCommentBoxisTextOut(1, "plain " + std::string(1, char(200))));
        EXPECT_THROW(picCommentBoxisTextOut(1, "x" + std::string(1, char(130))),
                     plat::ProgramEnded);
    }
}

TEST_F(CommentBoxes, HardWrappedPrint) {
    picCommentBoxPrepare2(1, 5, 1, 6, 6, plat::kWhite, plat::kBlack, 12, 0);  // 8 per line
    // floor(5 x 16 / 10) = 8.
    ASSERT_EQ(Info(1, Col::CharsPerLine), 8);
    // Exactly the rest of the line: no wrap.
    picCommentBoxisPrints(1, "abcdefgh");
    // 4 + 8 x 10: the eighth character ends exactly on the last column.
    EXPECT_EQ(Info(1, Col::X), 84);
    EXPECT_EQ(Info(1, Col::Y), 2);
    // One more character goes alone to the next line.
    picCommentBoxLocate(1, 1, 1);
    picCommentBoxisPrints(1, "abcdefghi");
    // Only "i" goes down: one 10 px cell on the second line at y 2 + 14.
    EXPECT_EQ(Info(1, Col::X), 14);
    EXPECT_EQ(Info(1, Col::Y), 16);
    // Without a text one line feed whatever gStayOnLine is; an empty text
    // feeds only without it.
    gStayOnLine = 1;
    // The cursor goes back to x 4 and one 14 px line down.
    picCommentBoxisPrint(1);
    EXPECT_EQ(Info(1, Col::X), 4);
    EXPECT_EQ(Info(1, Col::Y), 30);
    picCommentBoxisPrint(1, "");
    EXPECT_EQ(Info(1, Col::Y), 30);
    gStayOnLine = 0;
    picCommentBoxisPrint(1, "");
    EXPECT_EQ(Info(1, Col::Y), 44);
    // Character 13 splits the text; each line feeds on its own.
    picCommentBoxisPrint(1, "ab\rcd\r");
    // Three feeds: after "ab", after "cd", and one for the empty piece after the final character
    // 13.
    EXPECT_EQ(Info(1, Col::Y), 44 + 3 * 14);
    // gNarrow's last column holds for every target.
    gNarrow = 1;
    gNarrowRightColumn = 3;
    picCommentBoxLocate(1, 1, 1);
    picCommentBoxisPrints(1, "abcd");
    EXPECT_EQ(Info(1, Col::X), 14);
    EXPECT_EQ(Info(1, Col::Y), 16);
}

TEST_F(CommentBoxes, CursorBeyondTheLastColumnStartsOnTheNextLine) {
    picCommentBoxPrepare2(1, 5, 1, 6, 6, plat::kWhite, plat::kBlack, 12, 0);
    picCommentBoxLocate(1, 1, 12);
    picCommentBoxisPrints(1, "ab");
    EXPECT_EQ(Info(1, Col::X), 24);
    EXPECT_EQ(Info(1, Col::Y), 16);
}

TEST_F(CommentBoxes, UnpreparedRowEndsInsteadOfDividingByZero) {
    // Row 2 was never prepared, so its chars per line and char width are 0.
    EXPECT_THROW(picCommentBoxisPrint(2, "abc"), plat::ProgramEnded);
    EXPECT_THROW(picCommentBoxisPrintExponent1(2, "2", 10), plat::ProgramEnded);
    EXPECT_THROW(picCommentBoxWordWrap(2, "abc def"), plat::ProgramEnded);
    // The failed word wrap leaves no nesting level behind.
    EXPECT_EQ(gWordWrapLevel, 0);
}

TEST_F(CommentBoxes, ExponentCharactersAreRaisedOneColumnApart) {
    picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kWhite, plat::kBlack, 12, 0);
    picCommentBoxLocate(1, 2, 3);
    // Row 2, column 3 starts at x 24; two digits at size 10 end at 44, one 10 px column each, and
    // the cursor's y is again 16.
    picCommentBoxisPrintExponent1(1, "23", 10);
    EXPECT_DOUBLE_EQ(Info(1, Col::X), 4 + 10 * 4);
    EXPECT_DOUBLE_EQ(Info(1, Col::Y), 16);
    EXPECT_EQ(Box(1)->C().Font().size, 12);
    // Raised by 0.1 row and shifted 0.1 column: ink starts above the line.
    const plat::Canvas& c = Box(1)->C();
    // 100 means no ink was found; the scan stops at the first pixel row that holds black in the
    // exponent's two cells.
    int top = 100;
    for (int y = 0; y < 40 && top == 100; ++y)
        for (int x = 24; x < 44; ++x)
            if (c.Pixel(x, y) == plat::kBlack) top = y;
    // A plain "2" at column 8, x 74, for comparison.
    picCommentBoxLocate(1, 2, 8);
    picCommentBoxisPrints(1, "2");
    int plainTop = 100;
    for (int y = 0; y < 40 && plainTop == 100; ++y)
        for (int x = 74; x < 84; ++x)
            if (c.Pixel(x, y) == plat::kBlack) plainTop = y;
    EXPECT_LT(top, plainTop);

    // Rejected exponent sizes; 10 and 14 are the sizes shown to work.
    for (int size : {9, 11, 13, 15, 16})
        EXPECT_THROW(picCommentBoxisPrintExponent1(1, "2", size), plat::ProgramEnded);
    EXPECT_NO_THROW(picCommentBoxisPrintExponent1(1, "", 10));
}

TEST_F(CommentBoxes, ExponentAtTheStartOfALessonWindowLineStaysOnIt) {
    picCommentBoxPrepare2(0, 2, 1, 40, 20, plat::kBlue, plat::kWhite, 20, 0);
    // Row 4, column 1 of the panel is x 16, y 2 + 25 x 2 = 52, and the exponent must not move the
    // cursor to a new line there.
    picCommentBoxLocate(0, 4, 1);
    picCommentBoxisPrintExponent1(0, "2", 14);
    EXPECT_DOUBLE_EQ(Info(0, Col::Y), 2 + 25 * 2);
    EXPECT_DOUBLE_EQ(Info(0, Col::X), 32);
}

TEST_F(CommentBoxes, ExponentExpression) {
    picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kWhite, plat::kBlack, 12, 0);
    // Without "^" any size will do; the characters print at the box's size.
    EXPECT_NO_THROW(picCommentBoxisPrintExponentExpression(1, "ab", 9));
    // Two characters from x 4 at the box's 10 px width.
    EXPECT_EQ(Info(1, Col::X), 24);
    // Once "^" is present the size is checked, and 9 is refused.
    EXPECT_THROW(picCommentBoxisPrintExponentExpression(1, "a^b^", 9), plat::ProgramEnded);
    // An odd "^" raises the rest; marks take no column.
    picCommentBoxLocate(1, 1, 1);
    picCommentBoxisPrintExponentExpression(1, "x^2^+y^34", 10);
    // Six characters take a column each (x, 2, +, y, 3 and 4); the four marks take none.
    EXPECT_DOUBLE_EQ(Info(1, Col::X), 4 + 6 * 10);
    EXPECT_DOUBLE_EQ(Info(1, Col::Y), 2);
    EXPECT_EQ(Box(1)->C().Font().size, 12);
}

}  // namespace
