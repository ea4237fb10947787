#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <set>
#include <vector>

#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "output/lesson_surfaces.h"
#include "output/textgrid.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "resources/glyph_sheet.h"
#include "runner/frm_pr.h"

namespace {

// Every pixel of the test sheet has its own colour, so the colour that lands
// on a target says which sheet pixel was copied.
plat::Color SheetColorAt(int x, int y) {
    return plat::Rgb(x % 256, y % 256, (x / 256) * 16 + y / 256);
}

QImage UniqueColorSheet() {
    QImage sheet(res::kGlyphSheetWidth, res::kGlyphSheetHeight, QImage::Format_RGB32);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const plat::Color c = SheetColorAt(x, y);
            sheet.setPixel(x, y, qRgb(plat::RedOf(c), plat::GreenOf(c), plat::BlueOf(c)));
        }
    return sheet;
}

const std::vector<int>& DrawnCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> v = {127, 141, 157, 173, 174, 176, 177, 191,
                              221, 226, 230, 231, 248, 249, 253, 255};
        for (int c = 129; c <= 136; ++c) v.push_back(c);
        for (int c = 161; c <= 171; ++c) v.push_back(c);
        for (int c = 216; c <= 219; ++c) v.push_back(c);
        std::sort(v.begin(), v.end());
        return v;
    }();
    return codes;
}

// A loaded lesson window with its wiper box and answer boxes given room.
class SpecialCharsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run::UnloadLessonWindow();
        out::ResetEngineState();
        out::ResetLessonSurfaces();
        out::ResetSpecialChars();
        out::SetStartupValues();
        frm = &run::LessonWindow();
        frm->Load();
        frm->picWiperBox->C().Resize(300, 120);
        for (int i = 1; i <= 5; ++i) frm->picAnswer[i]->C().Resize(120, 40);
        Locate(2, 1);
    }
    void TearDown() override {
        run::UnloadLessonWindow();
        out::ResetEngineState();
        out::ResetLessonSurfaces();
        out::ResetSpecialChars();
    }

    plat::Canvas& Panel() { return frm->pnlLesson->C(); }
    plat::Canvas& Target(int target, int box) {
        if (target == 1) return Panel();
        if (target == 2) return frm->picWiperBox->C();
        return frm->picAnswer[box]->C();
    }
    bool Fore(int x, int y) { return Panel().Pixel(x, y) == fore; }
    int ForeCount(int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += Fore(x, y);
        return n;
    }

    frmPR* frm = nullptr;
    plat::Color fore = plat::kWhite;
};

TEST(SpecialCharSet, ExactlyTheThirtyNineDrawnCodes) {
    ASSERT_EQ(DrawnCodes().size(), 39u);
    const std::set<int> drawn(DrawnCodes().begin(), DrawnCodes().end());
    for (int code = -1; code <= 256; ++code)
        EXPECT_EQ(IsDrawnSpecialCode(code), drawn.count(code) == 1) << code;
    // The font's own one-half and the exponent digits are never drawn.
    EXPECT_FALSE(IsDrawnSpecialCode(189));
    EXPECT_FALSE(IsDrawnSpecialCode(143));
}

TEST(SpecialCharSet, BuildFillsTheListOnce) {
    out::ResetSpecialChars();
    BuildSpecialCharList();
    BuildSpecialCharList();
    EXPECT_EQ(out::SpecialCharList(), DrawnCodes());
}

struct ImageCase {
    int code, target, sheetX, sheetY, dy;
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << "code " << c.code << " target " << c.target;
}

class DrawSpecialCharImageTest : public SpecialCharsTest,
                                 public ::testing::WithParamInterface<ImageCase> {};

TEST_P(DrawSpecialCharImageTest, CopiesItsCellToTheTarget) {
    const ImageCase& k = GetParam();
    out::SetGlyphSheet(UniqueColorSheet());
    const int box = k.target == 3 ? 2 : 0;
    plat::Canvas& dst = Target(k.target, box);
    dst.FillRect(0, 0, dst.Width(), dst.Height(), plat::Brush{false, 0x123456});
    const int x = 40, y = 5;
    DrawSpecialCharImage(k.code, x, y, k.target, box);
    for (int j = 0; j < 25; ++j)
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(dst.Pixel(x + i, y + k.dy + j), SheetColorAt(k.sheetX + i, k.sheetY + j))
                << "cell pixel " << i << "," << j;
    // Nothing around the cell changes.
    EXPECT_EQ(dst.Pixel(x - 1, y + k.dy), 0x123456u);
    EXPECT_EQ(dst.Pixel(x + 16, y + k.dy), 0x123456u);
    EXPECT_EQ(dst.Pixel(x, y + k.dy - 1), 0x123456u);
    EXPECT_EQ(dst.Pixel(x, y + k.dy + 25), 0x123456u);
}

INSTANTIATE_TEST_SUITE_P(
    SheetCells, DrawSpecialCharImageTest,
    ::testing::Values(ImageCase{135, 1, 148, 200, 4}, ImageCase{226, 2, 228, 335, 4},
                      ImageCase{249, 3, 596, 421, 1}, ImageCase{255, 1, 692, 250, 4},
                      // Band edges: the last cell of one band, the first of the next.
                      ImageCase{169, 1, 692, 200, 4}, ImageCase{170, 1, 20, 225, 4},
                      ImageCase{212, 2, 692, 310, 4}, ImageCase{213, 2, 20, 335, 4},
                      // 249 is read one pixel lower in every group; 248 is not.
                      ImageCase{249, 1, 596, 251, 4}, ImageCase{249, 2, 596, 336, 4},
                      ImageCase{248, 3, 580, 420, 1}, ImageCase{127, 3, 20, 370, 1}));

TEST_F(SpecialCharsTest, ImageChangesNoStateOfTheTarget) {
    SetColor(0x0000FF);
    Panel().SetDrawWidth(3);
    const plat::FontSpec font = Panel().Font();
    DrawSpecialCharImage(230, 16, 5, 1, 0);
    EXPECT_EQ(Panel().ForeColor(), 0x0000FFu);
    EXPECT_EQ(Panel().DrawWidth(), 3);
    EXPECT_EQ(Panel().Font(), font);
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, 5);
}

TEST_F(SpecialCharsTest, BadTargetOrCodeEndsWithoutAMessage) {
    struct Case {
        int code, target, box;
    } cases[] = {{135, 0, 0}, {135, 4, 0}, {126, 1, 0}, {256, 1, 0},
                 {135, 3, 0}, {135, 3, 6}, {-1, 2, 0}};
    for (const Case& c : cases) {
        try {
            DrawSpecialCharImage(c.code, 16, 5, c.target, c.box);
            ADD_FAILURE() << "no end for code " << c.code << " target " << c.target;
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "") << c.code << " " << c.target;
        }
    }
}

TEST_F(SpecialCharsTest, GlyphRecipesCopyFromTheLessonGroupWhateverTheColour) {
    out::SetGlyphSheet(UniqueColorSheet());
    SetColor(0x00FFFF);
    int x = 16;
    for (int code : {135, 226, 230, 231}) {
        isDrawSpecialChar(code, x, 30);
        EXPECT_EQ(Panel().Pixel(x, 34),
                  SheetColorAt(res::GlyphCellX(code), res::GlyphCellY(1, code)))
            << code;
        EXPECT_EQ(Panel().Pixel(x + 15, 58),
                  SheetColorAt(res::GlyphCellX(code) + 15, res::GlyphCellY(1, code) + 24))
            << code;
        x += 16;
    }
}

TEST_F(SpecialCharsTest, OurGlyphsShowWhiteOnBlueOnThePanel) {
    SetColor(0x0000FF);
    isDrawSpecialChar(230, 16, 5);  // alpha
    std::set<plat::Color> colours;
    for (int y = 9; y < 34; ++y)
        for (int x = 16; x < 32; ++x) colours.insert(Panel().Pixel(x, y));
    EXPECT_EQ(colours, (std::set<plat::Color>{plat::kWhite, plat::kBlue}));
}

// Stroke recipes: the cell at (x, y) = (48, 30) in red on the blue panel.
// Each row names pixels the strokes must cover and pixels they must leave.
struct StrokeCase {
    int code;
    std::vector<std::pair<int, int>> on;
    std::vector<std::pair<int, int>> off;
};

void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << "code " << c.code;
}

class StrokeRecipeTest : public SpecialCharsTest,
                         public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeRecipeTest, DrawsItsStrokesInTheTextColour) {
    const StrokeCase& k = GetParam();
    fore = 0x0000FF;
    SetColor(fore);
    const int x = 48, y = 30;
    isDrawSpecialChar(k.code, x, y);
    for (auto [a, b] : k.on) EXPECT_TRUE(Fore(x + a, y + b)) << "(" << a << ", " << b << ")";
    for (auto [a, b] : k.off) EXPECT_FALSE(Fore(x + a, y + b)) << "(" << a << ", " << b << ")";
    EXPECT_EQ(Panel().DrawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Families, StrokeRecipeTest,
    ::testing::Values(
        // width 2 path: the triangle's base and apex, not its inside
        StrokeCase{127, {{8, 22}, {4, 22}, {12, 22}}, {{8, 17}}},
        // one-pixel lines: the raised minus, two rows
        StrokeCase{130, {{6, 10}, {12, 11}}, {{9, 9}, {9, 12}}},
        // width 3 lines: the bar of greater-or-equal, three rows thick
        StrokeCase{131, {{7, 20}, {7, 21}, {7, 22}, {1, 5}}, {{7, 24}, {1, 11}}},
        StrokeCase{134, {{8, 14}, {8, 16}, {8, 9}, {8, 22}}, {{8, 12}, {8, 18}}},
        StrokeCase{141, {{7, 15}, {4, 12}, {4, 18}}, {{7, 11}}},
        StrokeCase{157, {{8, 7}, {9, 14}, {6, 10}, {12, 11}}, {{6, 7}}},
        // a point of width 2 and a circle of radius 6 around it
        StrokeCase{161, {{8, 15}, {2, 15}, {14, 15}, {8, 9}, {8, 21}}, {{8, 12}, {5, 15}}},
        // letter and bar: the bar inside the row band (4 below the row's
        // line), a row below its top, edge to edge and not beyond
        StrokeCase{162, {{0, 5}, {7, 5}, {7, 6}, {15, 6}}, {{7, 3}, {7, 4}, {-1, 5}, {16, 5}}},
        StrokeCase{176, {{0, 5}, {15, 6}}, {{7, 3}, {7, 4}, {-1, 5}, {16, 5}}},
        StrokeCase{168, {{7, 16}, {7, 20}}, {{7, 18}}},
        StrokeCase{169, {{5, 14}, {10, 14}, {4, 14}, {6, 14}}, {{8, 14}, {5, 1}}},
        StrokeCase{170, {{7, 10}, {2, 21}, {12, 21}}, {{2, 15}}},
        StrokeCase{171, {{10, 8}, {6, 22}, {9, 7}}, {{8, 15}}},
        StrokeCase{173, {{4, 15}, {12, 15}, {8, 8}, {8, 22}}, {{8, 15}}},
        StrokeCase{174, {{8, 11}, {8, 10}, {8, 22}}, {{8, 16}}},
        StrokeCase{191, {{7, 12}, {7, 6}, {2, 21}}, {{2, 16}}},
        StrokeCase{217, {{6, 21}, {11, 21}, {1, 21}}, {{3, 10}}},
        StrokeCase{219, {{7, 6}, {8, 15}, {9, 25}}, {{6, 15}, {10, 15}, {8, 4}}},
        StrokeCase{221, {{7, 11}, {7, 16}, {2, 11}}, {{2, 14}}},
        // filled box: outline and inside
        StrokeCase{253, {{4, 12}, {7, 15}, {10, 18}}, {{3, 15}, {7, 11}, {13, 15}}}));

// --- barred letters: segment names

// Rows of the cell at x (16 wide) between top and bottom (excluded) whose
// every pixel is colr.
std::vector<int> FullRows(const plat::Canvas& c, int x, int top, int bottom, plat::Color colr) {
    std::vector<int> rows;
    for (int y = top; y < bottom; ++y) {
        bool full = true;
        for (int i = 0; i < 16; ++i) full = full && c.Pixel(x + i, y) == colr;
        if (full) rows.push_back(y);
    }
    return rows;
}

TEST_F(SpecialCharsTest, BarredNamesKeepTheirBarsInAHighlight) {
    // A proof statement highlighted as the proof lessons do: the inverted
    // box covers the row band, 109 to 133 on row 6.
    Locate(6, 1);
    isPrint("5) \xA2\xA4 \xA8 \xA2\xA4. \xA3\xA5 \xA6\xA7 \xB0");
    isDrawBoxInverse(6, 1, 6, 20);
    for (int col : {4, 5, 9, 10, 13, 14, 16, 17, 19}) {
        SCOPED_TRACE(col);
        const int x = 16 * col;
        // The bar shows in the panel's colour on the box's white, with white
        // above it inside the box: it does not run into the blue above.
        const std::vector<int> bar = FullRows(Panel(), x, 109, 134, plat::kBlue);
        ASSERT_FALSE(bar.empty());
        EXPECT_EQ(bar.size(), 2u);
        EXPECT_GT(bar.front(), 109);
        EXPECT_EQ(FullRows(Panel(), x, 109, bar.front(), plat::kWhite).size(),
                  size_t(bar.front() - 109));
        EXPECT_EQ(Panel().Pixel(x, 108), plat::kBlue);  // above the box
    }
}

TEST_F(SpecialCharsTest, ABarSitsOnItsLetterNotUnderTheRowAbove) {
    for (int code : {162, 163, 164, 165, 166, 167, 176}) {
        SCOPED_TRACE(code);
        Panel().Cls();
        Locate(5, 1);
        isPrint("draw a");  // no descenders: its lowest ink is its baseline
        Locate(6, 1);
        isPrint(std::string(2, char(code)));
        const int x = 16, band = 109;
        const std::vector<int> bar = FullRows(Panel(), x, band, band + 25, plat::kWhite);
        ASSERT_EQ(bar.size(), 2u);
        // The lowest ink of the row above, the first ink of the letter below
        // the bar.
        int above = -1;
        for (int y = 0; y < bar.front(); ++y)
            for (int i = 0; i < 16 * 6; ++i)
                if (Panel().Pixel(x + i, y) == plat::kWhite) above = y;
        int letter = -1;
        for (int y = bar.back() + 1; y < band + 25 && letter < 0; ++y)
            for (int i = 0; i < 16; ++i)
                if (Panel().Pixel(x + i, y) == plat::kWhite) letter = y;
        const int gapAbove = bar.front() - above - 1, gapBelow = letter - bar.back() - 1;
        EXPECT_LE(gapBelow, 2);  // one or two rows above a, c, e, o, p; on b, d
        EXPECT_LT(gapBelow, gapAbove);
        // Inside the band, a row below its top; the two cells make one bar.
        EXPECT_GT(bar.front(), band);
        EXPECT_EQ(FullRows(Panel(), x + 16, band, band + 25, plat::kWhite), bar);
    }
}

TEST_F(SpecialCharsTest, SymbolRecipesDrawAndRestoreTheLessonFont) {
    // As the text-run routines have it, the default font after a "Symbol"
    // character comes with white text, also for gForeColor.
    for (int code : {136, 218, 249}) {
        Panel().Cls();
        fore = 0x00FF00;
        SetColor(fore);
        Panel().SetFontName("Courier New");
        isDrawSpecialChar(code, 48, 30);
        // The "Symbol" characters are wider than a cell: they may reach into
        // the next one, never above, below or to the left.
        EXPECT_GT(ForeCount(48, 20, 64, 60), 10) << code;
        EXPECT_EQ(ForeCount(0, 0, 672, 589) - ForeCount(48, 20, 72, 60), 0) << code;
        EXPECT_EQ(Panel().Font().name, "Courier New") << code;
        EXPECT_EQ(Panel().Font().size, 20) << code;
        EXPECT_TRUE(Panel().Font().bold) << code;
        EXPECT_EQ(Panel().ForeColor(), plat::kWhite) << code;
        EXPECT_EQ(gForeColor, plat::kWhite) << code;
    }
}

TEST_F(SpecialCharsTest, DegreeSignIsSmallAndRaised) {
    fore = 0x00FFFF;
    SetColor(fore);
    isDrawSpecialChar(216, 48, 30);
    EXPECT_GT(ForeCount(48, 20, 64, 45), 4);
    EXPECT_EQ(ForeCount(48, 45, 64, 60), 0);
    // Nothing above the row band (from 4 pixels below the cell's top), which
    // erasing a row leaves as it is.
    EXPECT_EQ(ForeCount(48, 0, 64, 34), 0);
    EXPECT_EQ(Panel().Font().size, 20);
    EXPECT_EQ(Panel().ForeColor(), fore);
}

TEST_F(SpecialCharsTest, LettersOfTheFontRecipes) {
    // Theta, similar, dot: characters of the grid font; the hard blank: nothing.
    struct Case {
        int code;
        int top, bottom;  // rows (relative to y) that the drawing must stay in
    } cases[] = {{129, 0, 30}, {177, 0, 30}, {248, 2, 30}, {168, -6, 30}};
    SetColor(plat::kWhite);
    for (const Case& c : cases) {
        Panel().Cls();
        isDrawSpecialChar(c.code, 48, 60);
        EXPECT_GT(ForeCount(48, 60 + c.top, 64, 60 + c.bottom), 3) << c.code;
        EXPECT_EQ(ForeCount(0, 0, 672, 60 + c.top), 0) << c.code;
    }
    Panel().Cls();
    isDrawSpecialChar(255, 48, 60);
    EXPECT_EQ(ForeCount(0, 0, 672, 589), 0);
}

TEST_F(SpecialCharsTest, EveryRecipeStaysByItsCellAndLeavesWidthOne) {
    for (int code : DrawnCodes()) {
        Panel().Cls();
        SetColor(plat::kWhite);
        const int x = 160, y = 105;
        isDrawSpecialChar(code, x, y);
        EXPECT_EQ(Panel().DrawWidth(), 1) << code;
        EXPECT_EQ(Panel().Font().size, 20) << code;
        int outside = 0;
        for (int py = 0; py < Panel().Height(); ++py)
            for (int px = 0; px < Panel().Width(); ++px) {
                const bool near = px >= x - 2 && px < x + 24 && py >= y - 8 && py < y + 30;
                if (!near && Panel().Pixel(px, py) != plat::kBlue) ++outside;
            }
        EXPECT_EQ(outside, 0) << code;
    }
}

TEST_F(SpecialCharsTest, AScreenOfEverySpecialCode) {
    // Every code from 127 to 255 in lesson text, 16 to a row, then a few
    // lines of notation; GEO_SPECIAL_CHARS_PNG saves the panel to look at.
    for (int row = 0; row < 8; ++row) {
        std::string line;
        for (int code = 127 + 16 * row; code < 143 + 16 * row && code <= 255; ++code) {
            line += char(code);
            line += ' ';
        }
        isPrint(line);
    }
    isPrint(
        "\x7F"
        "ABC \xA8 \x7F"
        "DEF   m\xD9"
        "ABC = 90\xD8");
    SetColor(0x00FFFF);
    isPrint("AB \xA9 CD, \xA3 \xAA \xA4, \x81 \x87 \xE6");
    isPrint("r = 2, C = 2\xF9r \xE2 12.6  \xE6 + \xE7 < \xDA");
    EXPECT_GT(ForeCount(16, 5, 656, 330), 500);
    if (const char* path = std::getenv("GEO_SPECIAL_CHARS_PNG")) Panel().Image().save(path);
}

TEST_F(SpecialCharsTest, CodesOutsideTheDrawnSetAreRefused) {
    for (int code : {65, 128, 189, 250}) {
        EXPECT_THROW(isDrawSpecialChar(code, 16, 5), plat::ProgramEnded) << code;
    }
}

TEST(GlyphSheet, EveryCellInItsGroupsColours) {
    const QImage sheet = res::MakeGlyphSheet();
    ASSERT_EQ(sheet.width(), 921);
    ASSERT_EQ(sheet.height(), 455);
    if (const char* path = std::getenv("GEO_GLYPH_SHEET_PNG")) sheet.save(path);
    auto colour = [&sheet](int x, int y) {
        const QRgb p = sheet.pixel(x, y);
        return plat::Rgb(qRed(p), qGreen(p), qBlue(p));
    };
    for (int target = 1; target <= 3; ++target) {
        const res::GlyphColors want = res::GlyphGroupColors(target);
        for (int code = 127; code <= 255; ++code) {
            int foreN = 0, backN = 0, otherN = 0;
            for (int j = 0; j < 25; ++j)
                for (int i = 0; i < 16; ++i) {
                    const plat::Color c =
                        colour(res::GlyphCellX(code) + i, res::GlyphCellY(target, code) + j);
                    foreN += c == want.fore;
                    backN += c == want.back;
                    otherN += c != want.fore && c != want.back;
                }
            SCOPED_TRACE(testing::Message() << "target " << target << " code " << code);
            EXPECT_EQ(otherN, 0);
            EXPECT_GT(backN, 100);
            if (res::GlyphSheetHolds(target, code))
                EXPECT_GT(foreN, 8);
            else
                EXPECT_EQ(foreN, 0);
        }
    }
}

TEST(GlyphSheet, TheBoxGroupsHoldTheAnswerBoxCodes) {
    for (int target : {2, 3})
        for (int code : {135, 136, 218, 226, 230, 231, 249})
            EXPECT_TRUE(res::GlyphSheetHolds(target, code)) << target << " " << code;
    for (int code : {127, 129, 135, 168, 216, 226, 230, 231, 249, 253})
        EXPECT_TRUE(res::GlyphSheetHolds(1, code)) << code;
}

}  // namespace
