// The "Reasons - Explanations" window and the printer it prints through:
// where the word wrap breaks (pieces, exponents, line breaks, a word longer
// than a line), its colour pieces, the print that breaks by characters, the
// drawn characters, the window's heading, bar and lines, and the window
// opened from the reason symbol.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "lessons/common/lesson_frame.h"
#include "lessons/completedproofs/frm_geo_utility.h"
#include "lessons/completedproofs/reason_explanations.h"
#include "lessons/completedproofs/reason_symbol.h"
#include "lessons/completedproofs/utility_printer.h"
#include "output/drawn_chars.h"
#include "output/engine_reset.h"
#include "output/symbol_codes.h"
#include "output/word_wrap.h"
#include "resources/glyph_sheet.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

// Green fill that is neither the white ground nor any colour the printer uses, so a pixel the
// printer erased to white shows up as missing green.
constexpr plat::Color kGreen = 0x00FF00;

// Ink: anything but the white ground.
int Ink(const plat::Canvas& c, int left, int top, int right, int bottom,
        std::optional<plat::Color> colr = {}) {
    // Counts pixels in the half-open rectangle [left, right) × [top, bottom). With a colour given,
    // it counts exact matches of that colour. Without one, it counts every pixel that is not
    // white.
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const plat::Color p = c.Pixel(x, y);
            n += colr ? p == *colr : p != plat::kWhite;
        }
    return n;
}

// A cell of the window's grid (row and column from 1, line pitch 25): the
// band that printing erases.
int CellInk(const plat::Canvas& c, int row, int col, std::optional<plat::Color> colr = {}) {
    // Cell origin is x = 16 + 16·(col − 1), y = 5 + 25·(row − 1). Ink is counted on rows y + 4 to
    // y + 28 and 16 columns wide. For example, row 2, column 3 gives x = 48 and y = 30, so the
    // band covers rows 34 to 58.
    const int x = 16 + 16 * (col - 1), y = 5 + 25 * (row - 1);
    return Ink(c, x, y + 4, x + 16, y + 29, colr);
}

// Gives every printer test a freshly installed utility window with a 10-column grid and the cursor
// at row 1, column 1. The break cases below are written against that 10-column width.
class UtilityPrinter : public ::testing::Test {
  protected:
    void SetUp() override {
        // Resets run in this order: the old window is unloaded and the surfaces and engine are
        // reset before startup values are set. The window is installed last, so UtilityPicture
        // refers to the new window's box.
        les::UnloadGeoUtilityWindow();
        out::ResetLessonSurfaces();
        out::ResetOutputEngine();
        out::SetStartupValues();
        les::ResetUtilityPrinter();
        les::InstallGeoUtilityWindow();
        pic = out::UtilityPicture();
        ASSERT_NE(pic, nullptr);
        gpicUtilityColumns = 10;
        picUtilityLocate(1, 1);
    }
    // Undoes the same global state, so column count, cursor, colour and spacing set by one test
    // never reach the next.
    void TearDown() override {
        les::UnloadGeoUtilityWindow();
        out::ResetLessonSurfaces();
        out::ResetOutputEngine();
        les::ResetUtilityPrinter();
    }
    plat::Canvas& C() { return pic->C(); }
    // copy() detaches the snapshot, so a later Cls or draw on the canvas leaves an expected image
    // unchanged.
    QImage Image() { return C().Image().copy(); }
    // A cleared box with the lines drawn one by one from column 1 of rows 1,
    // 2, ...: what a printer's output is held against.
    void DrawLines(const std::vector<std::string>& lines) {
        // Each line is placed with an explicit Locate, because isTextOut leaves the cursor where
        // it was (checked in the TextOut test).
        C().Cls();
        for (size_t i = 0; i < lines.size(); ++i) {
            picUtilityLocate(double(i + 1), 1);
            picUtilityisTextOut(lines[i]);
        }
    }

    plat::PictureBox* pic = nullptr;
};

// --- the word wrap's break points, against the lines drawn one by one

struct Raised {
    // A character drawn as an exponent at this 1-based cell, laid over the plain lines to build
    // the expected image.
    int row, col;
    std::string ch;
};
// One word-wrap case. The expected image is drawn line by line, and the wrap's output must match
// it pixel for pixel.
struct BreakCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;  // from column 1 of rows 1, 2, ...
    std::vector<Raised> raised = {};
    // Zero means "one row below the last expected line"; for example, two lines end at row 3.
    int endRow = 0;  // where the cursor ends, at column 1: lines + 1 by default
};

TEST_F(UtilityPrinter, TheWordWrapBreaksAtBlanksWithinTheLastColumn) {
    // The window of these cases is 10 columns wide.
    const BreakCase cases[] = {
        {"fits", "aaaa bbb", {"aaaa bbb"}},
        {"word ends in the last column", "aaaa bbbbb", {"aaaa bbbbb"}},
        {"blank just after the last column", "aaaa bbbbb cc", {"aaaa bbbbb", "cc"}},
        {"blanks at a break are dropped", "aaaa bbbbb   cc", {"aaaa bbbbb", "cc"}},
        {"word one column too long moves", "aaaa bbbbbb", {"aaaa", "bbbbbb"}},
        {"a word glued to the next piece moves with it", "aaaa bbbbb\\kc", {"aaaa", "bbbbbc"}},
        {"double quotes for ~", "~given~ x", {"\"given\" x"}},
        {"line breaks", "ab\rcd", {"ab", "cd"}},
        {"a line break at the end feeds twice", "ab\r", {"ab"}, {}, 3},
        {"empty text: one line feed", "", {}, {}, 2},
        {"exponent", "x^2^ y", {"x  y"}, {{1, 2, "2"}}},
        {"a word ending in the last column moves with its exponent",
         "aaaaaaaa x^2^",
         {"aaaaaaaa", "x"},
         {{2, 2, "2"}}},
        // A word longer than a line used to be moved down for ever.
        {"an over-long word breaks at the last column", "abcdefghijklmn", {"abcdefghij", "klmn"}},
        {"an over-long word after another", "ab abcdefghijklmn", {"ab", "abcdefghij", "klmn"}},
        {"an over-long glued word at a line start", "bbbbbbbbbb\\kc", {"bbbbbbbbbb", "c"}},
    };
    // Builds the expected picture first, then clears and wraps the text on the same box. The
    // images must then be identical, which catches a break in the wrong place, a leftover blank or
    // a misplaced exponent.
    for (const BreakCase& k : cases) {
        SCOPED_TRACE(k.name);
        DrawLines(k.lines);
        for (const Raised& r : k.raised) {
            picUtilityLocate(r.row, r.col);
            // Size 14 lies inside the 10 to 15 range the printer accepts.
            picUtilityisPrintExponent1(r.ch, 14);
        }
        const QImage expected = Image();

        C().Cls();
        picUtilityLocate(1, 1);
        picUtilityWordWrap(k.text);
        EXPECT_TRUE(Image() == expected);
        EXPECT_EQ(gpicUtilityPrintX, 16);
        // The cursor ends at column 1 of the end row. For example, "aaaa bbbbb cc" gives two
        // lines, so the end row is 3 and y = 5 + 25·2 = 55.
        EXPECT_EQ(gpicUtilityPrintY,
                  5 + 25 * ((k.endRow ? k.endRow : int(k.lines.size()) + 1) - 1));
        // The wrap's nesting level must be back at zero after every case.
        EXPECT_EQ(gWordWrapLevel, 0);
    }
}

TEST_F(UtilityPrinter, AnExponentIsSmallerAndTheCursorStaysTwoColumnsOn) {
    // The cursor goes from column 1 to column 3 (x = 16 + 32 = 48) on the same row: one column for
    // "x" and one for the raised "2".
    picUtilityWordWraps("x^2^");
    EXPECT_EQ(gpicUtilityPrintX, 16 + 2 * 16);
    EXPECT_EQ(gpicUtilityPrintY, 5);
    // The exponent's smaller size does not stay on the box: the font is back at 20.
    EXPECT_EQ(C().Font().size, 20);
    const int raised = CellInk(C(), 1, 2);
    // The same digit drawn normally in the same cell serves as the yardstick for "smaller".
    C().Cls();
    picUtilityLocate(1, 2);
    picUtilityisTextOut("2");
    EXPECT_GT(raised, 0);
    EXPECT_LT(raised, CellInk(C(), 1, 2)) << "smaller than the digit at size 20";
}

// --- colour pieces

TEST_F(UtilityPrinter, ColourCodesColourTheirPiecesAndTheDefaultComesBack) {
    struct Case {
        std::string text;
        // Listed from column 1. For example, "\rRed \kblack" gives three red cells, the blank as
        // W, then five black cells, because the codes themselves take no cell.
        std::vector<plat::Color> cells;  // the ink of each cell from column 1; white is none
    };
    const plat::Color R = plat::kRed, K = plat::kBlack, B = plat::kBlue, W = plat::kWhite;
    // Upper- and lower-case codes behave alike. "\z" returns to the colour set before the wrap,
    // which is why "ab\zcd" is blue throughout.
    const Case cases[] = {
        {"\\rRed \\kblack", {R, R, R, W, K, K, K, K, K}},
        {"\\RRed \\Kblack", {R, R, R, W, K, K, K, K, K}},
        {"ab\\zcd", {B, B, B, B}},
        {"ab\\r", {B, B, W}},  // a code at the very end is dropped
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        C().Cls();
        // Blue is set as the default before each case, so a return to the default can be told
        // apart from black.
        picUtilitySetColor(B);
        picUtilityLocate(1, 1);
        picUtilityWordWrap(k.text);
        // Each inked cell must hold its own colour and none of the other two; a W cell must hold
        // no ink at all.
        for (size_t i = 0; i < k.cells.size(); ++i) {
            const int col = int(i) + 1;
            if (k.cells[i] == W) {
                EXPECT_EQ(CellInk(C(), 1, col), 0) << col;
            } else {
                EXPECT_GT(CellInk(C(), 1, col, k.cells[i]), 0) << col;
                for (plat::Color other : {R, K, B}) {
                    if (other != k.cells[i]) {
                        EXPECT_EQ(CellInk(C(), 1, col, other), 0) << col;
                    }
                }
            }
        }
        // After the wrap, both the canvas colour and the printer's global colour are the default
        // again.
        EXPECT_EQ(C().ForeColor(), B);
        EXPECT_EQ(gpicUtilityForeColor, B);
    }
}

// A caller's errors.
TEST_F(UtilityPrinter, AColourLetterOutsideTheSetOrARaisedSizeOutside10To15EndsTheProgram) {
    // The level counter is unwound even when the wrap ends by throwing.
    EXPECT_THROW(picUtilityWordWrap("ab \\qcd"), plat::ProgramEnded);
    EXPECT_EQ(gWordWrapLevel, 0);
    // 9 and 16 lie just outside the accepted range of 10 to 15.
    for (int size : {9, 16})
        EXPECT_THROW(picUtilityisPrintExponent1("2", size), plat::ProgramEnded);
}

// --- the print that breaks by characters

TEST_F(UtilityPrinter, ThePrintBreaksAfterTheLastColumnWithoutExtraSpacing) {
    struct Case {
        const char* name;
        double startCol;
        std::string text;
        // The first entry is "" when the print has to feed a line before its first character can
        // go down.
        std::vector<std::string> rows;  // rows 1, 2, ... from column 1 ("" for none)
    };
    // Start column 11 is one past the tenth and last column; 13 is further past it. In both cases
    // the text starts on row 2.
    const Case cases[] = {
        {"fits", 1, "abcdefghij", {"abcdefghij"}},
        {"broken between two characters", 1, "abcdefghijkl", {"abcdefghij", "kl"}},
        {"the cursor just past the last column", 11, "ab", {"", "ab"}},
        // It used to ask for a piece of negative length.
        {"the cursor further past it", 13, "ab", {"", "ab"}},
        {"line breaks", 1, "ab\rcd", {"ab", "cd"}},
    };
    // Extra spacing is set to 6, yet the expected rows come from the 25-pixel pitch, which shows
    // that this print ignores the spacing. Two rows end at y = 5 + 25·2 = 55.
    gpicUtilityExtraLineSpacing = 6;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawLines(k.rows);
        const QImage expected = Image();
        C().Cls();
        picUtilityLocate(1, k.startCol);
        picUtilityisPrint(k.text);
        EXPECT_TRUE(Image() == expected);
        EXPECT_EQ(gpicUtilityPrintX, 16);
        EXPECT_EQ(gpicUtilityPrintY, 5 + 25 * int(k.rows.size()));
    }
}

// --- the character output

// The pixels the printer draws for a text at (16, 5), on a cleared box.
QImage Drawn(plat::Canvas& c, const std::string& s) {
    // The pen is reset to width 1 before each draw, so a width left by the previous case does not
    // change this one.
    c.Cls();
    c.SetDrawWidth(1);
    picUtilityLocate(1, 1);
    picUtilityisTextOut(s);
    return c.Image().copy();
}

// Each case draws one text at (16, 5), checks the pen width the drawing leaves behind, and then
// checks pixels specific to that recipe.
TEST_F(UtilityPrinter, SpecialCharactersAreDrawnByTheirRecipes) {
    using out::kAngle, out::kBarA, out::kBarC, out::kDegree, out::kParallel, out::kTriangle;
    struct Case {
        const char* name;
        std::string text;
        int penAfter;
        std::function<void(const plat::Canvas&)> check;
    };
    const Case cases[] = {
        {"a bar and c bar: bars 3 pixels thick at y + 3 across each cell", kBarA + kBarC, 3,
         [](const plat::Canvas& c) {
             // The two bars join across both cells, x 16 to 46, on rows 7, 8 and 9.
             for (int x = 16; x < 47; ++x) {
                 EXPECT_EQ(c.Pixel(x, 5 + 3), plat::kBlack) << x;
                 EXPECT_EQ(c.Pixel(x, 5 + 2), plat::kBlack) << x;
                 EXPECT_EQ(c.Pixel(x, 5 + 4), plat::kBlack) << x;
             }
             EXPECT_GT(Ink(c, 16, 10, 48, 30), 0) << "the letters under the bars";
         }},
        {"a Delta after a Parallel: pen 3 for the Parallel, 2 for the Delta", kParallel + kTriangle,
         1,
         [](const plat::Canvas& c) {
             // The Parallel's strokes 3 pixels wide around x + 5 and x + 10.
             EXPECT_EQ(Ink(c, 16 + 3, 5 + 14, 16 + 8, 5 + 15), 3);
             // The Delta's base 2 pixels high around y + 22.
             int base = 0;
             // The column x = 40, in the middle of the second cell, crosses the Delta's base on
             // rows 23 to 31.
             for (int y = 5 + 18; y < 5 + 27; ++y) base += c.Pixel(32 + 8, y) == plat::kBlack;
             EXPECT_EQ(base, 2);
         }},
        {"an angle leaves the pen at 3", kAngle + "1", 3,
         [](const plat::Canvas& c) {
             EXPECT_GT(Ink(c, 16 + 1, 5 + 20, 16 + 12, 5 + 23), 20) << "the angle's foot";
             EXPECT_GT(CellInk(c, 1, 2), 0) << "the digit after it";
         }},
        {"a filled box", std::string(1, char(253)), 1,
         [](const plat::Canvas& c) {
             // 8·8 = 64 ink pixels in the cell. Its corners at (20, 17) and (27, 24) place the
             // square at x 20 to 27 and y 17 to 24.
             EXPECT_EQ(Ink(c, 16, 5, 32, 30), 8 * 8);
             EXPECT_EQ(c.Pixel(16 + 4, 5 + 12), plat::kBlack);
             EXPECT_EQ(c.Pixel(16 + 11, 5 + 19), plat::kBlack);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Drawn(C(), k.text);
        // Drawn resets the pen to 1 beforehand, so this value is whatever the recipe leaves
        // behind.
        EXPECT_EQ(C().DrawWidth(), k.penAfter);
        k.check(C());
    }
}

TEST_F(UtilityPrinter, AWidthLeftByOneCharacterDrawsTheNextThatUsesTheCurrentWidth) {
    // Code 130 is drawn with whatever pen width is current. Alone it gets width 1 from Drawn;
    // after a Parallel it gets the width 3 the Parallel leaves.
    const std::string minus(1, char(130));
    Drawn(C(), minus);
    const int alone = Ink(C(), 16, 5, 32, 30);
    Drawn(C(), out::kParallel + minus);
    // The second cell (x 32 to 47) holds the minus in the second draw.
    EXPECT_GT(Ink(C(), 32, 5, 48, 30), alone) << "the raised minus at the Parallel's width 3";
}

TEST_F(UtilityPrinter, TheDegreeMarkIsASmallRaisedO) {
    const QImage degree = Drawn(C(), "9" + out::kDegree);
    // Drawing the degree mark leaves the font at size 20.
    EXPECT_EQ(C().Font().size, 20);
    const QImage letter = Drawn(C(), "9o");
    // Returns the top and bottom ink rows of the second cell (x 32 to 47, y 0 to 39), with alpha
    // masked off. A bottom of −1 means no ink was found.
    auto inkRows = [](const QImage& image) {
        int top = 99, bottom = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 32; x < 48; ++x)
                if (plat::Color(image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::pair{top, bottom};
    };
    const auto [dTop, dBottom] = inkRows(degree);
    const auto [oTop, oBottom] = inkRows(letter);
    ASSERT_GE(dBottom, 0);
    EXPECT_LT(dBottom - dTop, oBottom - oTop) << "smaller";
    // "Raised" requires the degree mark's lowest ink to sit more than 5 rows above the "o"'s
    // lowest ink.
    EXPECT_LT(dBottom, oBottom - 5) << "raised";
}

TEST_F(UtilityPrinter, ImagesComeFromTheGlyphSheetsBlackOnWhiteBand) {
    // Each of these codes is copied from the glyph sheet. The glyph lands 4 pixels below the
    // line's y, at (16, 9), and must match its sheet cell pixel for pixel.
    for (int code : {218, 226, 230, 231, 249}) {
        SCOPED_TRACE(code);
        Drawn(C(), std::string(1, char(code)));
        const plat::Canvas& sheet = out::GlyphSheet();
        int differ = 0;
        for (int y = 0; y < res::kGlyphHeight; ++y)
            for (int x = 0; x < res::kGlyphWidth; ++x)
                differ += C().Pixel(16 + x, 5 + 4 + y) !=
                          sheet.Pixel(res::GlyphCellX(code) + x, res::GlyphCellY(2, code) + y);
        EXPECT_EQ(differ, 0);
        EXPECT_GT(CellInk(C(), 1, 1), 0);
    }
}

TEST_F(UtilityPrinter, TextOutErasesItsBandOnlyAndDrawsOtherCodesInTheFont) {
    // Green everywhere, so any pixel printing erases turns white and drops out of the green count.
    C().FillRect(0, 0, C().Width(), C().Height(), plat::Brush{false, kGreen});
    picUtilityLocate(1, 1);
    picUtilityisTextOut("");
    // An empty text leaves all 100·40 pixels of the corner green.
    EXPECT_EQ(Ink(C(), 0, 0, 100, 40, kGreen), 100 * 40) << "an empty line erases nothing";

    picUtilityisTextOut("ab");
    // "ab" erases x 16 to 47 on rows 9 to 33. Row 8, row 34 and column x = 48 keep their 32, 32
    // and 40 green pixels.
    EXPECT_EQ(Ink(C(), 16, 9, 48, 34, kGreen), 0) << "cells erased from y + 4 to y + 28";
    EXPECT_EQ(Ink(C(), 16, 8, 48, 9, kGreen), 32);
    EXPECT_EQ(Ink(C(), 16, 34, 48, 35, kGreen), 32);
    EXPECT_EQ(Ink(C(), 48, 0, 49, 40, kGreen), 40);
    EXPECT_EQ(gpicUtilityPrintX, 16) << "the cursor stays";

    // 172 is no special character here: the font draws it.
    const std::string notSign(1, char(172));
    // On a cleared box, the printer's output for 172 must equal a plain TextOut at the same point.
    const QImage drawn = Drawn(C(), notSign);
    C().Cls();
    C().TextOut(16, 5, notSign);
    EXPECT_TRUE(drawn == C().Image());
    EXPECT_GT(CellInk(C(), 1, 1), 0);
}

// --- the window

// Shows the window for statement n's text and runs `look` on it before
// pressing Close.
void ShowWindow(int n, const std::string& text, const std::function<void(frmGeoUtility&)>& look) {
    // Sets the statement number and text the window reads, then answers the modal with `look` and
    // a press of Close.
    gExplainStatementNum = n;
    gExplainText = text;
    geotest::modals().actions["frmGeoUtility"] = [&look](plat::Form& form) {
        look(static_cast<frmGeoUtility&>(form));
        geotest::Press(form, "Close");
    };
    les::GeoUtilityWindow().ShowModal();
    // The action captures `look` by reference, so it is removed before `look` goes out of scope.
    geotest::modals().actions.erase("frmGeoUtility");
}

// Adds the default dialog responders and a filled explanation table on top of the printer fixture.
class ExplanationWindow : public UtilityPrinter {
  protected:
    void SetUp() override {
        UtilityPrinter::SetUp();
        geotest::InstallDefaultResponders();
        FillReasonExplanations();
    }
};

TEST_F(ExplanationWindow, HeadingBarAndTextAt30Columns) {
    // Proof 1, statement 1 wraps to exactly two lines at 30 columns.
    const std::string text = gReasonExplanations[1][1];
    QImage first;
    ShowWindow(3, text, [&first](frmGeoUtility& w) {
        const plat::Canvas& c = w.picUtility->C();
        EXPECT_EQ(c.Width(), 527);
        EXPECT_EQ(gpicUtilityColumns, 30);
        // "Statement #3 - Reason" in red on row 1.
        const std::string heading = "Statement #3 - Reason";
        // The heading has 21 characters; columns at its blanks and column 22 must show no red.
        for (int col = 1; col <= 22; ++col) {
            const bool blank = col > int(heading.size()) || heading[size_t(col - 1)] == ' ';
            EXPECT_EQ(CellInk(c, 1, col, plat::kRed) == 0, blank) << col;
            EXPECT_EQ(CellInk(c, 1, col, plat::kBlack), 0) << col;
        }
        // The bar: x 16 to 511, y 36 and 37.
        EXPECT_EQ(Ink(c, 16, 36, 512, 38, plat::kRed), 2 * 496);
        EXPECT_EQ(Ink(c, 0, 35, 527, 36, plat::kRed) + Ink(c, 0, 38, 527, 39, plat::kRed), 0);
        EXPECT_EQ(c.Pixel(15, 36), plat::kWhite);
        EXPECT_EQ(c.Pixel(512, 36), plat::kWhite);
        // "This comes from lines 2 and 3" / "of the "given" information." from y = 42.
        EXPECT_GT(Ink(c, 16, 46, 32, 71, plat::kBlack), 0);
        EXPECT_EQ(Ink(c, 16 + 16 * 30, 39, 527, c.Height()), 0) << "nothing past column 30";
        EXPECT_GT(Ink(c, 16, 71, 32, 96, plat::kBlack), 0) << "the second line";
        EXPECT_EQ(Ink(c, 0, 96, 527, c.Height()), 0) << "two lines";
        // The text starts at y = 42, so two lines leave the cursor at 42 + 2·25 = 92.
        EXPECT_EQ(gpicUtilityPrintY, 42 + 2 * 25);
        // Close at the top right, in front of the picture.
        EXPECT_TRUE(w.cmdClose->isVisible());
        EXPECT_EQ(w.cmdClose->geometry(), QRect(440, 8, 73, 25));
        // Point (470, 20) lies inside Close's rectangle (x 440 to 512, y 8 to 32), so the button
        // sits over the picture there.
        EXPECT_EQ(w.Content()->childAt(470, 20), w.cmdClose);
        first = c.Image().copy();
    });
    EXPECT_EQ(out::LoadedUtilityPicture(), nullptr) << "Close unloads the window";
    // Shown again: the same content, printed afresh.
    ShowWindow(3, text,
               [&first](frmGeoUtility& w) { EXPECT_TRUE(w.picUtility->C().Image() == first); });
}

TEST_F(ExplanationWindow, ExtraSpacingMovesEveryLineButTheFirst) {
    // With spacing 6 the pitch is 25 + 6 = 31, while the heading and the bar stay where they are.
    gpicUtilityExtraLineSpacing = 6;
    const std::string text = gReasonExplanations[6][3];
    ShowWindow(3, text, [](frmGeoUtility& w) {
        const plat::Canvas& c = w.picUtility->C();
        EXPECT_EQ(Ink(c, 16, 36, 512, 38, plat::kRed), 2 * 496) << "the bar in its place";
        EXPECT_GT(Ink(c, 16, 9, 527, 34, plat::kRed), 0) << "the heading in its place";
        // The line count comes from the cursor. For example, a cursor at y = 166 gives (166 − 42)
        // / 31 = 4 lines, with tops at 42, 73, 104 and 135.
        const int lines = (gpicUtilityPrintY - 42) / 31;
        EXPECT_EQ(gpicUtilityPrintY, 42 + 31 * lines);
        ASSERT_GE(lines, 4);
        for (int k = 0; k < lines; ++k) {
            const int top = 42 + 31 * k;
            EXPECT_GT(Ink(c, 16, top + 4, 527, top + 29, plat::kBlack), 0) << "line " << k + 1;
        }
        EXPECT_EQ(Ink(c, 0, 42 + 31 * lines, 527, c.Height()), 0);
    });
}

// The longest explanations take seven lines, or six with extra spacing:
// the last one still inside the window.
TEST_F(ExplanationWindow, EveryExplanationEndsInsideTheWindowWithinItsColumns) {
    // Opens the window for every non-empty cell of the table, so an explanation that runs past the
    // window's bottom or past column 30 fails here.
    for (int p = 1; p <= kLastProof; ++p)
        for (int n = 1; n <= kLastStatement; ++n) {
            const std::string& text = gReasonExplanations[size_t(p)][size_t(n)];
            if (text.empty()) continue;
            SCOPED_TRACE(std::to_string(p) + ", " + std::to_string(n));
            // The two explanations the lesson opens with extra spacing.
            const int spacing = p == 6 && n == 3 ? 6 : p == 7 && n == 4 ? 5 : 0;
            gpicUtilityExtraLineSpacing = spacing;
            ShowWindow(n, text, [spacing](frmGeoUtility& w) {
                const plat::Canvas& c = w.picUtility->C();
                // The cursor stands one pitch (25 + spacing) below the top of the last line
                // printed.
                const int lastTop = gpicUtilityPrintY - 25 - spacing;
                EXPECT_LE(lastTop + 29, c.Height());
                EXPECT_GT(Ink(c, 16, lastTop + 4, 511, lastTop + 29, plat::kBlack), 0);
                // Column 30 ends at x = 16 + 16·30 = 496; no ink may appear to its right.
                EXPECT_EQ(Ink(c, 16 + 16 * 30, 39, c.Width(), c.Height()), 0);
            });
        }
}

// --- from the lesson: the symbol in a reason wait

class ReasonWaitLesson : public les::Lesson<ReasonWaitLesson> {
  public:
    // A lesson with a single screen, run as a concept only, used to reach a reason wait from real
    // lesson code.
    static Declaration Declare() {
        return {.title = "Reason Wait", .conceptOnly = true, .screens = {&ReasonWaitLesson::Show}};
    }

  private:
    // Shows the symbol with spacing 6, waits in a reason pause, then hides the symbol. The tests
    // below expect statement number 3.
    void Show() {
        FillReasonExplanations();
        gpicUtilityExtraLineSpacing = 6;
        ShowReasonSymbol(12.25, 38.8, 6, 3, true);
        ReasonPause();
        HideReasonSymbol();
    }
};

class ExplanationFromTheLesson : public geotest::LessonTest {
  protected:
    void SetUp() override {
        LessonTest::SetUp();
        // Registers the lesson under "REASON WAIT" so that robot.Run("Reason Wait") can start it.
        run::RegisterTestLesson(
            "REASON WAIT", [] { ReasonWaitLesson().Run(); }, true);
    }
    // The window may still be loaded after a run, so it is unloaded before the base TearDown.
    void TearDown() override {
        les::UnloadGeoUtilityWindow();
        LessonTest::TearDown();
    }
};

TEST_F(ExplanationFromTheLesson, TheSymbolShowsTheTextAndCloseReturnsToTheSameWait) {
    int windows = 0, pauses = 0;
    geotest::LessonRobot robot;
    // With spacing 6, the second line's top is 42 + 31 = 73, so its band runs from 77 to 101.
    robot.OnModal("frmGeoUtility", [&](plat::Form& form) {
        ++windows;
        const plat::Canvas& c = static_cast<frmGeoUtility&>(form).picUtility->C();
        EXPECT_GT(Ink(c, 16, 9, 400, 34, plat::kRed), 0) << "the heading";
        EXPECT_GT(Ink(c, 16, 46, 511, 71, plat::kBlack), 0) << "the first line at y = 42";
        EXPECT_GT(Ink(c, 16, 77, 511, 102, plat::kBlack), 0) << "the second at y = 73";
        robot.PressIn(form, "Close");
    });
    robot.SetPolicy([&](geotest::LessonRobot& r, const std::string& kind) {
        // The policy answers only Pause waits; for any other kind it returns false.
        if (kind != "Pause") return false;
        ++pauses;
        EXPECT_TRUE(plat::IsVisible(r.Window().picGeoProof1));
        EXPECT_EQ(gExplainStatementNum, 3);
        // The first pause clicks the symbol. After Close the same wait comes back as the second
        // pause, which CONTINUE ends.
        if (pauses == 1) {
            r.ClickReasonSymbol();
        } else {
            r.ClickContinue();
        }
        return true;
    });
    robot.Run("Reason Wait");
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(pauses, 2) << "the same wait again after Close";
}

TEST_F(ExplanationFromTheLesson, TheWalkOpensEachExplanationOnce) {
    // Counts how many times the window has appeared in the modal log. The difference across the
    // run isolates this walk from earlier tests.
    const auto opened = [] {
        return std::ranges::count(geotest::modals().shown, std::string("frmGeoUtility"));
    };
    const auto before = opened();
    geotest::LessonRobot robot;
    robot.UseConceptAndExampleWalk();
    robot.Run("Reason Wait");
    EXPECT_EQ(opened() - before, 1);
    // Exactly three actions: one click on the symbol, one Close, and one CONTINUE to end the wait.
    EXPECT_EQ(robot.Actions(), 3) << "symbol, Close, CONTINUE";
}

}  // namespace
