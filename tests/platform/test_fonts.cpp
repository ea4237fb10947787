// Fonts resolve to the installed twins with the lesson grid's exact cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/units.h"

namespace {

using plat::Canvas;
using plat::FontSpec;

// Joins the reported missing package names, each after a space, for failure messages. The result
// is empty when none are missing.
std::string MissingPackagesText() {
    std::string text;
    for (const std::string& p : plat::MissingFontPackages()) text += " " + p;
    return text;
}

TEST(Fonts, TwinsAreInstalled) {
    // Installs the substitutes first, then requires that nothing is still missing.
    plat::InstallFontSubstitutes();
    EXPECT_TRUE(plat::MissingFontPackages().empty())
        << "fonts missing; install the Debian packages:" << MissingPackagesText();
}

TEST(Fonts, PointsTurnIntoPixelsAt96Dpi) {
    struct Case {
        double points;
        int pixels;
    };
    // At 96 dpi a point is 4/3 of a pixel, rounded to the nearest pixel: 20 pt gives 26.67, so 27;
    // 16 pt gives 21.33, so 21; 9.75 pt gives exactly 13.
    for (const Case& k : {Case{20, 27}, {14, 19}, {18, 24}, {16, 21}, {9.75, 13}, {8.25, 11}}) {
        EXPECT_EQ(plat::PointsToPixels(k.points), k.pixels) << k.points;
    }
}

TEST(Fonts, LessonFontAdvancesWholeCells) {
    struct Case {
        double size;
        int advance;
    };
    // The bold lesson family must advance 16 pixels per character at 20 pt and 11 at 14 pt. Width
    // is then count times advance, so "ABCDE" at 20 pt is 80 pixels and the empty string is 0.
    for (const Case& k : {Case{20, 16}, {14, 11}}) {
        const FontSpec font{"Courier New", k.size, true};
        ASSERT_EQ(plat::FixedPitchAdvance(font), k.advance)
            << "\"Courier New\" bold " << k.size
            << " must resolve to Liberation Mono; missing packages:" << MissingPackagesText();
        EXPECT_EQ(plat::FontTextWidth(font, "ABCDE"), 5 * k.advance);
        EXPECT_EQ(plat::FontTextWidth(font, ""), 0);
    }
    // FixedPitchAdvance returns 0 for a proportional family, whose widths differ by letter, as WWW
    // against iii shows.
    EXPECT_EQ(plat::FixedPitchAdvance({"Arial", 20, true}), 0) << "proportional";
    EXPECT_GT(plat::FontTextWidth({"Arial", 20, true}, "WWW"),
              plat::FontTextWidth({"Arial", 20, true}, "iii"));
}

TEST(Fonts, FamilyNamesIgnoreCase) {
    // Lowercase spelling and the other fixed-pitch family name must resolve to the same 16-pixel
    // cell.
    EXPECT_EQ(plat::FixedPitchAdvance({"courier new", 20, true}), 16);
    EXPECT_EQ(plat::FixedPitchAdvance({"Lucida Console", 20, true}), 16);
}

TEST(Fonts, GridTextIsSetOneCharacterPerCell) {
    // Every cell of a run of "M" is the first cell moved by a multiple of 16
    // pixels: no fractional advance piles up along a line.
    const std::string run(30, 'M');
    // The canvas is 31 cells wide, so one blank cell follows the 30-character run.
    Canvas c(16 * 31, 40);
    c.SetFont({"Courier New", 20, true});
    c.TextOut(0, 0, run);
    bool inked = false;
    // Compares each cell's 16 by 40 block with cell 0, pixel for pixel. `inked` proves cell 0 was
    // drawn, so an all-white canvas cannot pass.
    for (int cell = 1; cell < 30; ++cell) {
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 16; ++x) {
                ASSERT_EQ(c.Pixel(x, y), c.Pixel(16 * cell + x, y)) << "cell " << cell;
                inked = inked || c.Pixel(x, y) != plat::kWhite;
            }
        }
    }
    // A column inside cell 30, past the run, must stay white: nothing spills beyond the last
    // character.
    for (int y = 0; y < 40; ++y) EXPECT_EQ(c.Pixel(16 * 30 + 1, y), plat::kWhite);
    EXPECT_TRUE(inked);
}

TEST(Fonts, TextSitsBelowItsTopLeftCorner) {
    const FontSpec font{"Courier New", 20, true};
    Canvas c(40, 60);
    c.SetFont(font);
    // Drawn with its top at y = 20, the X must put no ink above 20. Its lowest ink must lie within
    // 4 pixels above the baseline at 20 plus the ascent.
    c.TextOut(0, 20, "X");
    int top = 60, bottom = -1;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (c.Pixel(x, y) != plat::kWhite) top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_GE(top, 20);
    EXPECT_LE(bottom, 20 + plat::FontAscent(font));
    EXPECT_GT(bottom, 20 + plat::FontAscent(font) - 4) << "the X stands on the baseline";
}

TEST(Fonts, SymbolPiRendersAGlyph) {
    // More than 10 inked pixels counts as a real glyph, not a blank or missing one.
    const FontSpec symbol{"Symbol", 18, true};
    Canvas c(40, 40);
    c.SetFont(symbol);
    c.TextOut(0, 0, "\x70");  // 112: pi
    int ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) ink += c.Pixel(x, y) != plat::kWhite;
    }
    EXPECT_GT(ink, 10) << "missing packages:" << MissingPackagesText();
    EXPECT_GT(plat::FontTextWidth(symbol, "\xA5"), 0);  // 165: infinity
}

// A text row fills and wipes the 25-pixel band from 4 pixels below the cell's
// top: no glyph of the lesson font may reach outside it, or wipes leave traces.
TEST(Fonts, LessonFontStaysInsideItsRowBand) {
    plat::Canvas c(400, 60, plat::kWhite);
    c.SetFont({"Courier New", 20, true});
    c.SetForeColor(plat::kBlack);
    const int top = 10;
    // Characters reaching highest and lowest are drawn at top 10, so all ink must lie in rows 14
    // through 38.
    c.TextOut(0, top, "lbdhkfItQ|\"'^`gjpqy_()[]{}$@%&");
    int inkTop = 1000, inkBottom = -1;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.Pixel(x, y) != plat::kWhite) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    EXPECT_GE(inkTop, top + 4);
    EXPECT_LE(inkBottom, top + 4 + 24);
}

}  // namespace
