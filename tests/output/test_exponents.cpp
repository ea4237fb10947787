/*
 * Checks the exponent and subscript printers against reference drawings. Each test clears the
 * panel to a green marker and draws a reference with plain character printing at chosen pixels. It
 * then clears again, runs the routine under test from the same cursor cell, and compares the two
 * images pixel for pixel. Groups are drawn at a size from 10 to 15, after which the font is back
 * at 20 and the cursor has moved one column per character on the same row. A run mixes plain text
 * with groups between ^ pairs (raised) or Chr$(250) pairs (lowered), and faulty markers end the
 * program before any pixel changes. Built-up fractions are checked by probing bars, cleared cells
 * and ink extents.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "output/engine_state.h"
#include "output/exponents.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

// Any pixel still equal to this after a call proves the call drew nothing there; Count over 672 by
// 589 of it is the whole panel.
constexpr plat::Color kMarker = 0x00FF00;  // green: "not touched"

// The exact text ProgramEnded must carry when a run's markers do not pair up; it is compared with
// EXPECT_EQ, so any change of wording or of the \r\n fails the test.
const std::string kMarkerMessage =
    "An incorrect number of ^ or Chr$(250) characters appears in the string \r\n"
    "supplied to SUB isPrintExponentExpression";

class ExponentTest : public geotest::LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        // Word-wrap state is reset on both sides of each test so that a wrap position left by one
        // test cannot shift the printing of the next.
        out::ResetWordWrapState();
        Clear();
    }
    void TearDown() override {
        out::ResetWordWrapState();
        LessonFixture::TearDown();
    }
    // Paint covers the whole 672 by 589 panel, so Count of kMarker over it stays 672 * 589 until
    // something draws.
    void Clear() { Paint(0, 0, 672, 589, kMarker); }

    // The panel after draw() on a cleared panel, with the cursor at (row, col).
    QImage Drawn(double row, double col, const std::function<void()>& draw) {
        Clear();
        Locate(row, col);
        draw();
        // copy() detaches the result from the panel, so the next Clear cannot change an image
        // already taken.
        return Panel().Image().copy();
    }
    // One character printed at pixel (x, y) at a font size, as reference.
    void CharAt(char ch, int x, int y, int fontSize) {
        // The reference places the glyph at an absolute pixel, bypassing the cell grid, and
        // restores the font so that later prints in the same lambda use the lesson size.
        SetFontSize(fontSize);
        gPrintX = x;
        gPrintY = y;
        isPrints(std::string(1, ch));
        RestoreFontSize();
    }
    // The lowest and highest pixel row with colour c in columns [x0, x1).
    std::pair<int, int> InkRows(int x0, int x1, plat::Color c) {
        // Scans top to bottom and stops each row at its first matching pixel; both stay -1 when no
        // pixel matches.
        int top = -1, bottom = -1;
        for (int y = 0; y < 589; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (Px(x, y) == c) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
            }
        }
        return {top, bottom};
    }
    int LeftmostInk(int y0, int y1, plat::Color c) {
        // Scans column by column, so the first hit is the smallest x; -1 when the colour is absent
        // in the band.
        for (int x = 0; x < 672; ++x)
            for (int y = y0; y < y1; ++y)
                if (Px(x, y) == c) return x;
        return -1;
    }
};

// Cell (5, 3) has its top-left pixel at (48, 80); the table's offsets are in
// rows of 25 and columns of 16 pixels, rounded half to even.
struct PlacementCase {
    int size;
    bool raised;
    char ch;
    // Added in rows of 25 pixels: 0.4 moves the size-14 raised 'a' from y 80 to 90, and -1 moves
    // the size-12 lowered one from y 90 to 65.
    double rowOffset;
    int x, y;      // where the character's cell lands
    int fontSize;  // the size it is drawn at
};

TEST_F(ExponentTest, GroupCharactersLandWhereTheSizeTablePutsThem) {
    // Each row pairs a call with the pixel and font size its single character must match; the
    // shifts for 'p' and '.' show that placement depends on the character as well as on size and
    // direction.
    const PlacementCase cases[] = {
        {10, true, 'a', 0, 49, 81, 10},
        {10, true, 'p', 0, 52, 81, 10},
        {10, true, '.', 0, 49, 78, 10},
        {10, false, 'a', 0, 49, 99, 10},
        {10, false, '.', 0, 49, 95, 10},
        {10, false, 'p', 0, 49, 99, 10},
        {12, true, 'a', 0, 48, 72, 12},
        {12, true, 'p', 0, 51, 72, 12},
        {12, true, '.', 0, 48, 72, 12},
        {12, false, 'a', 0, 48, 90, 12},
        {12, false, '.', 0, 48, 90, 12},
        {14, true, 'a', 0, 48, 80, 14},
        {14, true, 'p', 0, 51, 80, 14},
        {14, true, '.', 0, 49, 78, 14},
        {14, false, 'a', 0, 50, 98, 14},
        {14, false, '.', 0, 49, 95, 14},
        {14, false, 'p', 0, 50, 98, 14},
        {15, true, 'a', 0, 48, 78, 15},
        {15, true, 'p', 0, 51, 78, 15},
        {15, true, '.', 0, 48, 78, 15},
        {15, false, 'a', 0, 48, 95, 15},
        {15, false, '.', 0, 48, 95, 15},
        {14, true, 'a', 0.4, 48, 90, 14},
        {12, false, 'a', -1, 48, 65, 12},
        // 11 and 13: in place, at the lesson font
        {11, true, 'p', 0, 48, 80, 20},
        {13, false, 'a', 0.5, 48, 80, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << c.size << (c.raised ? " raised '" : " lowered '") << c.ch
                     << "' offset " << c.rowOffset);
        const QImage expected = Drawn(5, 3, [&] { CharAt(c.ch, c.x, c.y, c.fontSize); });
        const std::string s(1, c.ch);
        const QImage actual = Drawn(5, 3, [&] {
            if (c.raised) {
                isPrintExponent1(s, c.size, c.rowOffset);
            } else {
                isPrintSubscript1(s, c.size, c.rowOffset);
            }
        });
        EXPECT_TRUE(actual == expected);
        // Whatever the size or offset, the cursor ends at column 4 of row 5 (x 64 = 16 * 4, y 80)
        // and the panel font is back at 20.
        EXPECT_EQ(gPrintX, 64);
        EXPECT_EQ(gPrintY, 80);
        EXPECT_EQ(Panel().Font().size, 20);
    }
}

TEST_F(ExponentTest, AGroupTakesOneColumnPerCharacter) {
    for (int size : {14, 12}) {
        SCOPED_TRACE(size);
        // 80 - 0.3 * 25 = 72.5, which rounds to the even 72.
        const int y = size == 14 ? 80 : 72;  // 0.3 row higher at size 12
        const QImage expected = Drawn(5, 3, [&] {
            CharAt('a', 48, y, size);
            CharAt('b', 64, y, size);
        });
        const QImage actual = Drawn(5, 3, [&] { isPrintExponent1("ab", size); });
        EXPECT_TRUE(actual == expected);
        EXPECT_EQ(gPrintX, 80);  // row 5, column 5
        EXPECT_EQ(gPrintY, 80);
        EXPECT_EQ(Panel().Font().size, 20);
    }
}

TEST_F(ExponentTest, SizesOutsideTenToFifteenEndTheProgram) {
    for (int size : {9, 16}) {
        // Sizes are checked before drawing; 9 and 16 lie just outside the accepted 10 to 15.
        EXPECT_THROW(isPrintExponent1("2", size), plat::ProgramEnded) << size;
        EXPECT_THROW(isPrintSubscript1("2", size), plat::ProgramEnded) << size;
    }
    // An empty group prints nothing and leaves the cursor.
    Locate(5, 3);
    isPrintExponent1("", 14);
    EXPECT_EQ(gPrintX, 48);
    EXPECT_EQ(Count(0, 0, 672, 589, kMarker), 672 * 589);
}

struct ExpressionCase {
    const char* name;
    std::string run;
    int size;
    double rowOffset;
    std::function<void()> reference;
    // Plain characters plus group characters, markers not counted: "x^b^ = x^a+b^" gives 1 + 1 + 4
    // + 3 = 9.
    int columns;
};

TEST_F(ExponentTest, ARunPrintsPlainTextAndItsGroupsInOrder) {
    // Each reference spells the run out as plain prints and single-group calls, so equal images
    // show the run is split at its markers and its size and offset are passed to every group.
    const ExpressionCase cases[] = {
        {"exponents", "x^b^ = x^a+b^", 14, 0,
         [] {
             isPrints("x");
             isPrintExponent1("b", 14);
             isPrints(" = x");
             isPrintExponent1("a+b", 14);
         },
         9},
        {"subscript",
         "H\xFA"
         "2\xFAO",
         14, 0,
         [] {
             isPrints("H");
             isPrintSubscript1("2", 14);
             isPrints("O");
         },
         3},
        {"a group first, offset and size passed on", "^2^x", 12, 0.5,
         [] {
             isPrintExponent1("2", 12, 0.5);
             isPrints("x");
         },
         2},
        {"plain text only", "a + b", 14, 0, [] { isPrints("a + b"); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage expected = Drawn(3, 1, c.reference);
        const QImage actual =
            Drawn(3, 1, [&] { isPrintExponentExpression(c.run, c.size, c.rowOffset); });
        EXPECT_TRUE(actual == expected);
        // Printing starts at column 1 (x 16) of row 3 (y 30 = 5 + 25) and ends one column further
        // per counted character, on the same row.
        EXPECT_EQ(gPrintX, 16 + 16 * c.columns);
        EXPECT_EQ(gPrintY, 30);
    }
}

TEST_F(ExponentTest, UnbalancedMarkersShowTheMessageAndPrintNothing) {
    // The first run has an odd number of ^, the second puts a Chr$(250) pair inside a ^ pair, and
    // the third has a single Chr$(250); each must end with the marker message.
    for (const std::string run : {"x^2^ + y^2",
                                  "^a\xFA"
                                  "b\xFA^",
                                  "H\xFA"
                                  "2O"}) {
        Locate(3, 1);
        try {
            isPrintExponentExpression(run, 14);
            // Reached only if the call returns, which counts as a failure.
            ADD_FAILURE() << "no end for " << run;
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, kMarkerMessage) << run;
        }
        // The panel is still all marker, so the markers are checked before anything is drawn,
        // including plain text that comes before the fault.
        EXPECT_EQ(Count(0, 0, 672, 589, kMarker), 672 * 589) << run;
    }
}

TEST_F(ExponentTest, EmptyGroupsEndTheProgramBeforeAnythingPrints) {
    // Each run has two markers side by side (^^ or two Chr$(250)); that ends the program with an
    // empty message rather than the marker message.
    for (const std::string run : {"^^", "a^b^^c^", "a^^b", "x\xFA\xFA"}) {
        Locate(3, 1);
        try {
            isPrintExponentExpression(run, 14);
            ADD_FAILURE() << "no end for " << run;
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "") << run;
        }
        EXPECT_EQ(Count(0, 0, 672, 589, kMarker), 672 * 589) << run;
    }
}

// --- built-up fractions

TEST_F(ExponentTest, FractionOfTheExampleWithCloseIn) {
    Locate(8, 5);
    PrintFraction("dy", "dx", std::nullopt, 0, 0.2);
    // Columns 5 and 6 (x 80..111) of rows 7 to 9 are cleared to blue.
    for (int row : {7, 8, 9}) {
        // A row's top is y = 5 + 25 * (row - 2), so rows 7, 8 and 9 start at 130, 155 and 180; the
        // probes sit inside each band and one pixel outside x 80..111.
        const int y = 5 + 25 * (row - 2);
        EXPECT_EQ(Px(80, y + 5), plat::kBlue) << row;
        EXPECT_EQ(Px(111, y + 27), plat::kBlue) << row;
        EXPECT_EQ(Px(112, y + 10), kMarker) << row;
        EXPECT_EQ(Px(79, y + 10), kMarker) << row;
    }
    // The bar: 3 pixels high from the centre line of row 8.05.
    EXPECT_EQ(Count(80, 169, 112, 172, plat::kWhite), 32 * 3);
    EXPECT_EQ(Count(80, 168, 112, 169, plat::kWhite), 0);
    EXPECT_EQ(Count(80, 172, 112, 173, plat::kWhite), 0);
    EXPECT_EQ(Px(112, 170), kMarker);
    // "dy" printed at row 7.2 (y 135), "dx" at row 8.8 (y 175), from column 5.
    const auto [top, bottom] = InkRows(80, 112, plat::kWhite);
    EXPECT_GE(top, 135);
    EXPECT_LT(top, 145);
    EXPECT_GE(LeftmostInk(135, 165, plat::kWhite), 80);
    EXPECT_GT(bottom, 175);
    EXPECT_LT(bottom, 175 + 30);
    EXPECT_GT(Count(80, 176, 112, 204, plat::kWhite), 0);
    // The cursor: row 8, column 7.
    EXPECT_EQ(gPrintX, 112);
    EXPECT_EQ(gPrintY, 155);
}

TEST_F(ExponentTest, FractionCentresInHalfColumns) {
    struct Case {
        const char* name;
        std::string num, den;
        std::optional<double> width;
        int numX, denX;  // left edge of the first character's cell
        int cursorX;
    };
    // From column 5 (x 80) of row 8.
    const Case cases[] = {
        {"one over two", "a", "aa", std::nullopt, 88, 80, 112},
        {"two over one", "aa", "a", std::nullopt, 80, 88, 112},
        {"width 5", "a", "aa", 5.0, 112, 104, 160},
        {"a smaller width is ignored", "aaa", "a", 2.0, 80, 96, 128},
        {"exponent marks take no columns", "a^2^", "aaaa", std::nullopt, 96, 80, 144},
        {"colour escapes take no columns", "\\ra", "aa", std::nullopt, 88, 80, 112},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Locate(8, 5);
        PrintFraction(c.num, c.den, c.width);
        EXPECT_EQ(gPrintX, c.cursorX);
        EXPECT_EQ(gPrintY, 155);
        // The same letter printed at its cell shows the same leftmost ink.
        Paint(600, 0, 672, 100, kMarker);
        gPrintX = 600;
        gPrintY = 5;
        isPrints("a");
        const int bearing = LeftmostInk(5, 35, plat::kWhite) - 600;
        // A leading \r escape prints the numerator in red, so its ink is looked for in that
        // colour.
        const plat::Color numColor = c.num[0] == '\\' ? plat::kRed : plat::kWhite;
        EXPECT_EQ(LeftmostInk(130, 160, numColor), c.numX + bearing);
        EXPECT_EQ(LeftmostInk(180, 210, plat::kWhite), c.denX + bearing);
        // The bar spans the fraction's columns and no more.
        const int right = c.cursorX;
        EXPECT_EQ(Px(80, 170), plat::kWhite);
        EXPECT_EQ(Px(right - 1, 170), plat::kWhite);
        EXPECT_NE(Px(right, 170), plat::kWhite);
    }
}

}  // namespace
