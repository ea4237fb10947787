// Text in the answer boxes: the cursor, cells of 16 pixels, exponents, the
// raised special characters and the drawn ones, read back from the pixels.
#include <gtest/gtest.h>

#include "output/drawn_chars.h"
#include "runner/answer_boxes.h"
#include "runner/answer_text.h"
#include "tests/runner/runner_fixture.h"

namespace {

// The background of the answer boxes; Ink counts every pixel that differs from it, so a count of
// zero means the area is blank.
constexpr plat::Color kBoxColor = 0xFFFF80;

class AnswerText : public geotest::RunnerFixture {
  protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        frm_ = &LoadedWindow();
        // The tests below use boxes 1 to 3, all within the five choices set just before
        // picAnswerPrepare.
        picAnswerSetParameters(1, 4, 1, 0, 0, 30, 40, 15);
        gChoiceCount = 5;
        picAnswerPrepare();
    }
    // Indexed directly by the box number, so box 1 is picAnswer[1].
    plat::Canvas& Box(int i) { return frm_->picAnswer[size_t(i)]->C(); }
    // Pixels other than the box colour inside the rectangle.
    int Ink(int box, QRect r) {
        // Both bounds are inclusive, as QRect::bottom() is top + height - 1: {55, 5, 16, 25}
        // covers x 55 to 70 and y 5 to 29, one 16-pixel cell.
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += Box(box).Pixel(x, y) != kBoxColor;
        return n;
    }
    // One cell is 16 pixels wide; 38 rows is the height every comparison here takes.
    QImage Cells(int box, int x, int cells) { return Box(box).Image().copy(x, 0, 16 * cells, 38); }
    std::pair<int, int> Cursor(int box) {
        return {gpicAnswerCurrentX[size_t(box)], gpicAnswerCurrentY[size_t(box)]};
    }
    frmPR* frm_ = nullptr;
};

// Raised characters side by side share one caret group, so "\x91\x92" and "^2^^3^" both give
// "^23^", while a group split by other text stays two groups.
TEST_F(AnswerText, RaisedCharactersBecomeExponentGroups) {
    struct Case {
        std::string text, carets;
    } cases[] = {
        {"plain", "plain"},
        {"x\x91", "x^2^"},
        {"\x91\x92", "^23^"},  // side by side: one group
        {"^2^^3^", "^23^"},
        {"\x8F\x98", "^09^"},
        {"\x99\x9A\x9B\x9C\x9D\x82\xB3\xB4\xDC", "^mnp.+-()x^"},
        {"a\x91+b\x91", "a^2^+b^2^"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExponentCharsToCarets(c.text), c.carets) << c.text;
}

TEST_F(AnswerText, AnExponentStandsInTheNextCellAtItsSizeAndTheCursorMovesOn) {
    picAnswerLocateXY(1, 5, 55);
    picAnswerisPrintExponentExpression(1, "x^2^", 14);
    // The base and the exponent take one 16-pixel cell each: 55 + 16 + 16 = 87, with y unchanged;
    // afterwards the font is back at 20 although the exponent was printed at 14.
    EXPECT_EQ(Cursor(1), std::make_pair(87, 5));
    EXPECT_EQ(Box(1).Font().size, 20);
    EXPECT_GT(Ink(1, {55, 5, 16, 25}), 0);
    EXPECT_GT(Ink(1, {71, 5, 16, 25}), 0);
    // Nothing is drawn to the right of the cursor.
    EXPECT_EQ(Ink(1, {87, 0, 200, 38}), 0);

    // The same x, and a smaller 2 than the one printed at full size.
    picAnswerLocateXY(2, 5, 55);
    picAnswerPrint(2, "x2");
    // The x cell matches a plain print, and the same digit at size 14 leaves fewer ink pixels than
    // at full size.
    EXPECT_EQ(Cells(1, 55, 1), Cells(2, 55, 1));
    EXPECT_LT(Ink(1, {71, 5, 16, 25}), Ink(2, {71, 5, 16, 25}));
}

TEST_F(AnswerText, ARaisedDigitPrintsAsItsMarkUp) {
    picAnswerLocateXY(1, 12, 55);
    // "x\x91" converts to "x^2^", so three cells of both boxes must match pixel for pixel.
    picAnswerisPrintExponentExpression(1, ExponentCharsToCarets("x\x91"), 14);
    picAnswerLocateXY(2, 12, 55);
    picAnswerisPrintExponentExpression(2, "x^2^", 14);
    EXPECT_EQ(Cells(1, 55, 3), Cells(2, 55, 3));
    // Two groups joined print as two raised characters.
    picAnswerLocateXY(3, 12, 55);
    picAnswerisPrintExponentExpression(3, ExponentCharsToCarets("\x91\x92"), 14);
    // One group holding two raised characters takes two cells: 55 + 32.
    EXPECT_EQ(Cursor(3).first, 55 + 32);
}

TEST_F(AnswerText, ASpecialCharacterIsARunOfItsOwn) {
    picAnswerLocateXY(1, 5, 60);
    picAnswerPrint(1,
                   "AB\xD9"
                   "C");
    // Four cells from x 60: A, B, the drawn character and C, so 60 + 4 * 16 = 124.
    EXPECT_EQ(Cursor(1), std::make_pair(124, 5));
    // AB and C as the font prints them alone, at x and x + 48.
    picAnswerLocateXY(2, 5, 60);
    picAnswerPrint(2, "AB");
    picAnswerLocateXY(2, 5, 108);
    picAnswerPrint(2, "C");
    // AB and C printed around the special character match the same text printed alone, so the
    // special character splits the text into separate runs.
    EXPECT_EQ(Cells(1, 60, 2), Cells(2, 60, 2));
    EXPECT_EQ(Cells(1, 108, 1), Cells(2, 108, 1));
    // The angle at x + 32: its foot 3 pixels wide along y + 21.
    for (int dx = 2; dx <= 11; ++dx) EXPECT_EQ(Box(1).Pixel(92 + dx, 5 + 21), plat::kBlack) << dx;
    // Box 2 is blank in the cell at 92, so the black foot checked above comes from the drawn
    // character alone.
    EXPECT_EQ(Ink(2, {92, 0, 16, 38}), 0);
}

TEST_F(AnswerText, EveryDrawnCodeTakesOneCell) {
    int drawn = 0;
    // Each drawn code in 127 to 255 is printed alone at x 60 and must move the cursor exactly one
    // cell, to 76; code 255 is exempt from the ink check.
    for (int code = 127; code <= 255; ++code) {
        if (!run::IsAnswerDrawnCode(code)) continue;
        ++drawn;
        SCOPED_TRACE(code);
        // Clearing and restoring the font before each code keeps one code's pixels or font from
        // carrying over to the next.
        Box(1).Cls();
        picAnswerRestoreFont(1);
        picAnswerLocateXY(1, 8, 60);
        picAnswerPrint(1, std::string(1, char(code)));
        EXPECT_EQ(Cursor(1), std::make_pair(76, 8));
        if (code != 255) {
            EXPECT_GT(Ink(1, {60, 0, 16, 38}), 0);
        }
        // After a drawn character the pen width and font are back at the box defaults.
        EXPECT_EQ(Box(1).DrawWidth(), 1);
        EXPECT_EQ(Box(1).Font(), (plat::FontSpec{"Courier New", 20, true}));
    }
    // The loop counts the drawn codes, so a change to IsAnswerDrawnCode shows up here.
    EXPECT_EQ(drawn, 39);

    // A code the boxes do not draw is the font's, one cell wide.
    Box(1).Cls();
    picAnswerLocateXY(1, 8, 60);
    picAnswerPrint(1, "\x80");
    EXPECT_EQ(Cursor(1), std::make_pair(76, 8));
    EXPECT_GT(Ink(1, {60, 0, 16, 38}), 0);
}

TEST_F(AnswerText, ThePiSignLeavesTheBoxInItsOwnFont) {
    // The font set here is not the one left afterwards: printing the pi sign puts the box back in
    // Courier New 20.
    picAnswerSetFont(1, "TNR", true, 18);
    picAnswerLocateXY(1, 8, 60);
    picAnswerPrint(1, "2\xF9");
    EXPECT_EQ(Box(1).Font(), (plat::FontSpec{"Courier New", 20, true}));
}

TEST_F(AnswerText, TheCursorOfXYTakesTheOffsetAndTheGridCellDoesNot) {
    // The offset moves the cursor of picAnswerLocateXY: y 12 - 7 = 5; the grid cell of
    // picAnswerLocate ignores it, as row 2, column 3 gives 25 * (2 - 1) = 25 and 16 * (3 - 1) =
    // 32.
    gAnswerExtraY = -7;
    picAnswerLocateXY(1, 12, 55);
    EXPECT_EQ(Cursor(1), std::make_pair(55, 5));
    picAnswerLocate(2, 2, 3);
    EXPECT_EQ(Cursor(2), std::make_pair(32, 25));
    // The global outlives the test, so it is set back to zero here.
    gAnswerExtraY = 0;
}

TEST_F(AnswerText, AnEmptyTextDrawsNothing) {
    picAnswerLocateXY(1, 8, 70);
    const QImage before = Box(1).Image();
    // Neither an empty print nor an empty exponent changes a pixel or moves the cursor.
    picAnswerPrint(1, "");
    picAnswerisPrintExponent1(1, "", 14);
    EXPECT_EQ(Box(1).Image(), before);
    EXPECT_EQ(Cursor(1), std::make_pair(70, 8));
}

TEST_F(AnswerText, MisuseEndsTheProgram) {
    try {
        picAnswerisPrintExponentExpression(1, "x^2", 14);
        ADD_FAILURE() << "an odd number of ^ went through";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message,
                  "An incorrect number of ^ characters appears in the string \r\n"
                  "supplied to SUB isPrintExponentExpression");
    }
    // Size 14 is accepted in the other tests; 9 and 16 end the program with an empty message.
    for (int size : {9, 16}) {
        try {
            picAnswerisPrintExponent1(1, "2", size);
            ADD_FAILURE() << "size " << size << " went through";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "");
        }
    }
}

}  // namespace
