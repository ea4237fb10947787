/*
 * Checks the routines that print large, shadowed headings. picCommentBoxWithNiceHeadingPrepare
 * sizes and places a comment box around a heading and draws it while hidden;
 * picCommentBoxWithNiceHeadingShow reveals it. PrintNiceHeading prints straight onto the panel, a
 * comment box or the wiper box. Each drawing test paints the expected result on a reference
 * plat::Canvas through PrintRef and compares whole images, so positions, shadow steps and exponent
 * sizes are checked pixel for pixel. SetUp and TearDown reset the comment-box and wiper-box state,
 * so print state from one test cannot reach the next.
 */
#include <gtest/gtest.h>

#include "output/comment_boxes.h"
#include "output/engine_state.h"
#include "output/headings.h"
#include "output/textgrid.h"
#include "output/wiper_box.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "tests/output/lesson_fixture.h"

namespace {

// Colours are packed with red in the low byte, so 0x00FFFF is yellow here; it is the same value
// ColorCodeColor gives for 'y'.
constexpr plat::Color kYellow = 0x00FFFF;
constexpr plat::Color kGrey = 0x808080;

class Headings : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        // The fixture's window is set up before the box state is reset, and TearDown undoes the
        // two in the reverse order.
        LessonFixture::SetUp();
        out::ResetCommentBoxes();
        out::ResetWiperBox();
    }
    void TearDown() override {
        out::ResetCommentBoxes();
        out::ResetWiperBox();
        LessonFixture::TearDown();
    }
    // Rounds a twip measure to whole pixels, to compare against pixel arithmetic.
    static int Pix(double twips) { return plat::TwipsToPixels(twips); }
    // Prints s with its top-left at (x, y) in colr on a reference canvas.
    static void PrintRef(plat::Canvas& c, double x, double y, const std::string& s,
                         plat::Color colr, double size) {
        // The size and colour are set on every call because one reference canvas prints pieces of
        // several sizes. CurrentX and CurrentY place the text's top-left corner.
        c.SetFontSize(size);
        c.SetForeColor(colr);
        c.SetCurrentX(x);
        c.SetCurrentY(y);
        c.Print(s);
    }
};

TEST_F(Headings, HeadingBoxIsTheTextPlusItsPadding) {
    // The arguments are box 1, yellow back, text at row 10, column 4, a 20-point red front copy, a
    // grey shadow, thickness 0, 8 px horizontal and vertical padding, and a vertical offset of 2.
    picCommentBoxWithNiceHeadingPrepare(1, kYellow, "This concludes this lesson.", 10, 4, "", -1, 0,
                                        20, plat::kRed, kGrey, 0, 8, 8, 2);
    plat::PictureBox* b = frm->picCommentBox[1];
    plat::Canvas& c = b->C();
    EXPECT_EQ(c.Font(), (plat::FontSpec{"Times New Roman", 20, true}));  // kept afterwards
    const double tw = c.TextWidth("This concludes this lesson.");
    const double th = c.TextHeight("This concludes this lesson.");
    // The width is the text width plus 8 px padding on each side, rounded half-even. The height is
    // built the same way.
    EXPECT_EQ(Pix(plat::WidthTwips(b)), plat::RoundHalfEven(16 + tw));
    EXPECT_EQ(Pix(plat::HeightTwips(b)), plat::RoundHalfEven(16 + th));
    // Placed like picCommentBoxPrepare1: (cp + 1) columns from the panel's edge.
    EXPECT_EQ(Pix(plat::LeftTwips(b)), 100 + 5 * 16);
    // Row 10 lands 8 rows of 25 px below the panel's top (4) plus a 5 px margin: 4 + 5 + 200 =
    // 209.
    EXPECT_EQ(Pix(plat::TopTwips(b)), 4 + 5 + 25 * 8);
    EXPECT_FALSE(plat::IsVisible(b));
    // The box is sized for a heading, not for ordinary printing, so its print-state row stays
    // zero.
    EXPECT_EQ(gpicCommentBoxPrintInfo(1, PrintInfoColumn::CharWidth), 0);  // no print state

    // Thickness 0: one copy in the front colour at (hPad, vPad - 5 + vOffset).
    plat::Canvas ref(c.Width(), c.Height(), kYellow);
    // The font is copied from the box, so the reference text measures exactly as the heading did.
    ref.SetFont(c.Font());
    // The y of 3 + 2 is the vertical padding 8 less 5, plus the offset 2.
    PrintRef(ref, 8, 3 + 2, "This concludes this lesson.", plat::kRed, 20);
    EXPECT_EQ(c.Image(), ref.Image());

    // The heading is drawn while hidden; only this call makes the box visible.
    picCommentBoxWithNiceHeadingShow(1);
    EXPECT_TRUE(plat::IsVisible(b));
}

TEST_F(Headings, ShadowCopiesStepLeftAndDown) {
    // Thickness 3 with 10 px horizontal and 6 px vertical padding. The first shadow therefore
    // starts at (10, 6 - 5 = 1).
    picCommentBoxWithNiceHeadingPrepare(2, plat::kWhite, "Shadow", 5, 2, "Arial", -1, 0, 18,
                                        plat::kBlue, kGrey, 3, 10, 6);
    plat::Canvas& c = frm->picCommentBox[2]->C();
    plat::Canvas ref(c.Width(), c.Height(), plat::kWhite);
    ref.SetFont(c.Font());
    // Three shadows, then the front copy 3 px left of and 3 px below the first.
    for (int i = 0; i < 3; ++i) PrintRef(ref, 10 - i, 1 + i, "Shadow", kGrey, 18);
    PrintRef(ref, 7, 4, "Shadow", plat::kBlue, 18);
    EXPECT_EQ(c.Image(), ref.Image());
}

TEST_F(Headings, CentredHeadingBox) {
    // A column of -1 asks for the box to be centred.
    picCommentBoxWithNiceHeadingPrepare(3, plat::kWhite, "Centred", 6, -1, "", 0, 0, 14,
                                        plat::kBlack, kGrey, 1, 8, 8);
    plat::PictureBox* b = frm->picCommentBox[3];
    // The box width, expressed in 16-pixel columns.
    const double wd = Pix(plat::WidthTwips(b)) / 16.0;
    // At column (41 - wd) / 2, placed one column further right.
    EXPECT_NEAR(plat::LeftTwips(b), 1500 + ((41 - wd) / 2 + 1) * 16 * 15, 15);
}

TEST_F(Headings, OutOfRangeArgumentsEnd) {
    // Columns -2 and 41 are outside what the box version accepts, as are thicknesses -1 and 4.
    for (float cp : {-2.0f, 41.0f})
        EXPECT_THROW(
            picCommentBoxWithNiceHeadingPrepare(1, 0, "x", 5, cp, "", 0, 0, 12, 0, 0, 0, 4, 4),
            plat::ProgramEnded);
    for (int t : {-1, 4})
        EXPECT_THROW(
            picCommentBoxWithNiceHeadingPrepare(1, 0, "x", 5, 1, "", 0, 0, 12, 0, 0, t, 4, 4),
            plat::ProgramEnded);
    // PrintNiceHeading rejects column 0 as well as 41, rejects thickness 4, and rejects target -2.
    for (float cp : {0.0f, 41.0f})
        EXPECT_THROW(PrintNiceHeading(0, "x", 5, cp, "", 0, 0, 12, 0, 0, 0, 0), plat::ProgramEnded);
    EXPECT_THROW(PrintNiceHeading(0, "x", 5, 1, "", 0, 0, 12, 0, 0, 4, 0), plat::ProgramEnded);
    EXPECT_THROW(PrintNiceHeading(-2, "x", 5, 1, "", 0, 0, 12, 0, 0, 0, 1), plat::ProgramEnded);
}

TEST_F(Headings, ExponentsAreSmallerWithTheirTopsLevel) {
    std::string text = "x^2.5^";
    // Locate puts the ordinary print cursor at row 12, column 30. The heading must leave that
    // cursor where it is.
    Locate(12, 30);
    PrintNiceHeading(0, text, 4, 3, "", -1, 0, 24, plat::kWhite, kGrey, 0, 0);
    // x at 24, 2 and 5 at R(24 x 0.66) = 16, the full stop at R(24 x 0.8) = 19,
    // all with their tops at the row's top; x advances by each printed width.
    plat::Canvas ref(672, 589, plat::kBlue);
    ref.SetFont(plat::FontSpec{"Times New Roman", 24, true});
    // Column 3 starts at 16 + (3 - 1) x 16 = 48. Row 4 starts at 5 + (4 - 2) x 25 = 55.
    double x = 16 + 32;
    const int y = 5 + 50;
    // Each piece starts where the previous one ended, advancing by its width at its own size,
    // rounded half-even.
    for (auto [s, size] : {std::pair{"x", 24}, {"2", 16}, {".", 19}, {"5", 16}}) {
        PrintRef(ref, x, y, s, plat::kWhite, size);
        x += plat::RoundHalfEven(ref.TextWidth(s));
    }
    EXPECT_EQ(Panel().Image(), ref.Image());
    // The lesson window's default font and colour come back; no cursor moved.
    EXPECT_EQ(Panel().Font(), (plat::FontSpec{"Courier New", 20, true}));
    EXPECT_EQ(Panel().ForeColor(), plat::kWhite);
    // Both values come from Locate(12, 30), using the same column and row formula as the heading.
    EXPECT_EQ(gPrintX, 16 + 16 * 29);
    EXPECT_EQ(gPrintY, 5 + 25 * 10);
}

TEST_F(Headings, TildesBecomeQuotesInTheCallersText) {
    std::string text = "The ~Theorem~";
    // The text is passed by reference, so the tilde replacement is seen by the caller.
    PrintNiceHeading(0, text, 3, -1, "Arial", 0, 0, 16, plat::kWhite, kGrey, 1, 0);
    EXPECT_EQ(text, "The \"Theorem\"");
    plat::Canvas ref(672, 589, plat::kBlue);
    ref.SetFont(plat::FontSpec{"Arial", 16});
    // Centred across the panel, one shadow copy.
    const int x = int(plat::RoundHalfEven((672 - ref.TextWidth(text)) / 2));
    // Thickness 1 gives a grey shadow at x, then the white front copy one pixel left and one pixel
    // down.
    PrintRef(ref, x, 30, text, kGrey, 16);
    PrintRef(ref, x - 1, 31, text, plat::kWhite, 16);
    EXPECT_EQ(Panel().Image(), ref.Image());
}

TEST_F(Headings, CentredWithExponentsStartsOneColumnFurtherRight) {
    std::string text = "a^2^";
    PrintNiceHeading(0, text, 3, -1, "", 0, 0, 20, plat::kWhite, kGrey, 0, 0);
    plat::Canvas ref(672, 589, plat::kBlue);
    ref.SetFont(plat::FontSpec{"Times New Roman", 20});
    // The centred width is measured on "a2" at full size, with the carets removed, and one 16 px
    // column is then added.
    const double x = plat::RoundHalfEven((672 - ref.TextWidth("a2")) / 2) + 16;
    PrintRef(ref, x, 30, "a", plat::kWhite, 20);
    // The exponent is drawn at R(20 x 0.66) = 13 points, right after the rounded width of "a".
    PrintRef(ref, x + plat::RoundHalfEven(ref.TextWidth("a")), 30, "2", plat::kWhite, 13);
    EXPECT_EQ(Panel().Image(), ref.Image());
}

TEST_F(Headings, RestoresOfTheOtherTargets) {
    // Box 2 is prepared for ordinary printing with 14-point Courier New in red on white, then its
    // cursor is moved.
    picCommentBoxPrepare2(2, 3, 1, 20, 4, plat::kWhite, plat::kRed, 14, 0);
    picCommentBoxLocate(2, 2, 3);
    PrintNiceHeading(2, "Box", 1, 2, "Arial", 0, -1, 12, plat::kBlue, kGrey, 2, 0);
    const plat::Canvas& box = frm->picCommentBox[2]->C();
    // The heading was drawn in 12-point Arial blue, yet the box gets back its own font and colour.
    EXPECT_EQ(box.Font(), (plat::FontSpec{"Courier New", 14, true}));
    EXPECT_EQ(box.ForeColor(), plat::kRed);
    EXPECT_EQ(gpicCommentBoxPrintInfo(2, PrintInfoColumn::X), 4 + 11 * 2);  // cursor unmoved
    // The heading's top-left: (cp - 1) x 16 + 4, (rp - 1) x 25 + 2.
    int top = -1;
    // Finds the first row, among the top 40, that holds a non-white pixel, to check that the
    // heading starts no higher than its 2 px offset.
    for (int y = 0; y < 40 && top < 0; ++y)
        for (int x = 0; x < 100; ++x)
            if (box.Pixel(x, y) != plat::kWhite) top = y;
    EXPECT_GE(top, 2);

    int wd = 30;
    // The wiper box is prepared with a black fore colour, and red is set on it before the heading.
    wbPrepare(10, wd, 4, plat::kWhite, plat::kBlack);
    wbSetColor(plat::kRed);
    const int wbx = gwbPrintX;
    PrintNiceHeading(-1, "Wiper", 1, 1, "", -1, 0, 20, plat::kBlue, kGrey, 0, 0);
    // Afterwards the wiper box's font, gwbForeColor and print x are checked against what they were
    // before the heading.
    EXPECT_EQ(frm->picWiperBox->C().Font(), (plat::FontSpec{"Courier New", 20, true}));
    EXPECT_EQ(gwbForeColor, plat::kBlack);
    EXPECT_EQ(gwbPrintX, wbx);

    // From the print-state row, for the lesson panel too.
    picCommentBoxPrepare2(0, 2, 1, 40, 20, plat::kBlue, kYellow, 15, 0);
    // The last argument of 1 takes the panel's restore values from print-state row 0, set just
    // above to 15-point and yellow, not from the white just set.
    SetColor(plat::kWhite);
    PrintNiceHeading(0, "Row", 3, 1, "", 0, 0, 20, plat::kWhite, kGrey, 0, 1);
    EXPECT_EQ(Panel().Font(), (plat::FontSpec{"Courier New", 15, true}));
    EXPECT_EQ(Panel().ForeColor(), kYellow);
    // A row never prepared has no size to give back: the size stays.
    PrintNiceHeading(3, "Row", 1, 1, "", 0, 0, 18, plat::kWhite, kGrey, 0, 1);
    // Box 3 has no prepared row, so the heading's 18-point size is still in force afterwards.
    EXPECT_EQ(frm->picCommentBox[3]->C().Font(), (plat::FontSpec{"Courier New", 18, true}));
}

}  // namespace
