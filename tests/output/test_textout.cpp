#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "output/comment_boxes.h"
#include "output/engine_state.h"
#include "output/textgrid.h"
#include "output/textout.h"
#include "output/wiper_box.h"
#include "tests/output/lesson_fixture.h"

namespace {

using geotest::LessonFixture;
using out::TextRun;
using TextOut = LessonFixture;

constexpr plat::Color kMarker = 0x00FF00;

// The splitter alone, with a stand-in rule: '#' and '%' are drawn codes.
bool HashDrawn(int code) {
    return code == '#' || code == '%';
}

struct SplitCase {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(SplitTextRuns, TableOfRuns) {
    const SplitCase cases[] = {
        {"", {{0, 0, 0}}},
        {"plain text", {{0, 10, 0}}},
        {"AB#C", {{0, 2, 0}, {2, 1, '#'}, {3, 1, 0}}},
        {"##", {{0, 1, '#'}, {1, 1, '#'}}},
        {"#x%", {{0, 1, '#'}, {1, 1, 0}, {2, 1, '%'}}},
        {"#", {{0, 1, '#'}}},
        {"ab#", {{0, 2, 0}, {2, 1, '#'}}},
    };
    for (const auto& c : cases) EXPECT_EQ(out::SplitTextRuns(c.text, HashDrawn), c.runs) << c.text;
}

TEST(SplitTextRuns, ManyRunsAreAllKept) {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "a#";
    const auto runs = out::SplitTextRuns(s, HashDrawn);
    ASSERT_EQ(runs.size(), 80u);
    EXPECT_EQ(runs.back(), (TextRun{79, 1, '#'}));
}

TEST(SplitTextRuns, CodesAboveOneTwentySevenAreReadUnsigned) {
    const auto runs = out::SplitTextRuns(
        "a\xD9"
        "b",
        [](int code) { return code == 217; });
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].code, 217);
}

TEST_F(TextOut, FillsTheBandBehindTheCellsWithBlue) {
    Paint(0, 0, 672, 100, kMarker);
    Panel().SetForeColor(plat::kRed);  // the fill is blue whatever the text colour
    Locate(2.5, 3);                    // (48, 18)
    isTextOut("  ");
    EXPECT_EQ(Count(48, 22, 80, 47, plat::kBlue), 32 * 25);
    EXPECT_EQ(Count(0, 0, 672, 100, plat::kBlue), 32 * 25);  // nothing else
    EXPECT_EQ(gPrintX, 48);                                  // the cursor does not move
    EXPECT_EQ(gPrintY, 18);
}

TEST_F(TextOut, EachCharacterTakesOneCell) {
    // The same letter in column 1 and, after two blanks, in column 3 of
    // another row: the same pixels, 32 to the right.
    Locate(2, 1);
    isTextOut("M");
    Locate(4, 1);
    isTextOut("  M");
    int ink = 0;
    for (int y = 5; y < 35; ++y)
        for (int x = 16; x < 32; ++x) {
            EXPECT_EQ(Px(x, y), Px(x + 32, y + 50)) << x << "," << y;
            if (Px(x, y) == plat::kWhite) ++ink;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(CellCount(16, 55, plat::kWhite) + CellCount(32, 55, plat::kWhite), 0);
}

TEST_F(TextOut, SuppressedOutputDrawsAndRefreshesNothing) {
    Paint(0, 0, 672, 100, kMarker);
    for (int dontErase : {0, 1}) {
        gSuppressOutput = 1;
        gDontEraseBackground = dontErase;
        const QImage before = Panel().Image().copy();
        const int refreshes = frm->pnlLesson->RefreshCount();
        isTextOut("AB C");
        isPrint("Some text");
        EXPECT_TRUE(Panel().Image() == before);
        EXPECT_EQ(frm->pnlLesson->RefreshCount(), refreshes);
    }
}

TEST_F(TextOut, WithoutEraseTheLettersGoOverWhatIsThere) {
    Paint(16, 5, 64, 40, kMarker);  // a filled box
    SetDontEraseBackground();
    isTextOut("AB ");
    EXPECT_EQ(Count(16, 5, 64, 40, plat::kBlue), 0);
    EXPECT_GT(CellCount(16, 5, plat::kWhite), 0);
    EXPECT_GT(CellCount(32, 5, plat::kWhite), 0);
    EXPECT_EQ(Count(48, 5, 64, 40, kMarker), 16 * 35);  // the blank cell stays as it was
}

TEST_F(TextOut, AnEmptyTextDrawsNothingAndRefreshesOnce) {
    Paint(0, 0, 672, 100, kMarker);
    const QImage before = Panel().Image().copy();
    const int refreshes = frm->pnlLesson->RefreshCount();
    isTextOut("");
    EXPECT_TRUE(Panel().Image() == before);
    EXPECT_EQ(frm->pnlLesson->RefreshCount(), refreshes + 1);
}

TEST_F(TextOut, OrdinaryTextIsOneRunWithOneRefresh) {
    const int refreshes = frm->pnlLesson->RefreshCount();
    isTextOut(std::string(40, 'x'));
    EXPECT_EQ(frm->pnlLesson->RefreshCount(), refreshes + 1);
}

}  // namespace

// --- text runs with the drawn special characters

namespace {

std::string Ch(int code) {
    return std::string(1, char(code));
}

// The drawn codes, each once, with letters between and beside them.
std::vector<std::string> MixedLines() {
    const int codes[] = {127, 129, 130, 131, 132, 133, 134, 135, 136, 141, 157, 161, 162,
                         163, 164, 165, 166, 167, 168, 169, 170, 171, 173, 174, 176, 177,
                         191, 216, 217, 218, 219, 221, 226, 230, 231, 248, 249, 253, 255};
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < std::size(codes); ++i) {
        line += (i % 3 == 0 ? "Ab" : "x") + Ch(codes[i]);
        if (i % 3 == 1) line += Ch(codes[i + 1 < std::size(codes) ? i + 1 : 0]);  // adjacent pair
        if (line.size() > 20) {
            lines.push_back(line + "z");
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// Each character of a mixed text lands in its own cell: the whole text in one
// call draws exactly what the font and the recipes draw, character by
// character, at the cells from the cursor on.
TEST_F(TextOut, MixedRunsLandInTheirCells) {
    std::vector<std::string> texts = MixedLines();
    texts.push_back("AB" + Ch(217) + "C");               // angle in cell 3, C in cell 4
    texts.push_back(Ch(249) + Ch(218) + "q" + Ch(136));  // Symbol characters side by side
    std::string many;                                    // more than 30 runs
    for (int i = 0; i < 20; ++i) many += "a" + Ch(i % 2 ? 169 : 217);
    texts.push_back(many);

    for (plat::Color start : {plat::kWhite, plat::kRed}) {
        for (const std::string& s : texts) {
            SCOPED_TRACE(::testing::PrintToString(s));
            Panel().Cls();
            // No erase, so that both draw over the same blue alike.
            SetDontEraseBackground();
            SetColor(start);
            Locate(3, 1);
            isTextOut(s);
            SetColor(start);
            Locate(6, 1);
            for (size_t i = 0; i < s.size(); ++i) {
                const int code = static_cast<unsigned char>(s[i]);
                const int x = 16 + 16 * int(i);
                if (IsDrawnSpecialCode(code)) {
                    isDrawSpecialChar(code, x, gPrintY);
                } else {
                    Panel().TextOut(x, gPrintY, s.substr(i, 1));
                }
            }
            int inked = 0, differ = 0;
            for (int y = 18; y < 70; ++y)
                for (int x = 0; x < 672; ++x) {
                    if (Px(x, y) != Px(x, y + 75)) ++differ;
                    if (Px(x, y) != plat::kBlue) ++inked;
                }
            EXPECT_EQ(differ, 0);
            EXPECT_GT(inked, 0);
        }
    }
}

TEST_F(TextOut, EveryCharacterOfAMixedLineHasItsOwnCell) {
    // "x" then an angle, with the fill on: each cell shows its own drawing,
    // and the angle's cell alone matches the angle printed by itself.
    Locate(2, 1);
    isTextOut(Ch(217));
    Locate(5, 1);
    isTextOut("AB" + Ch(217) + "C");
    int angleInk = 0;
    for (int y = 9; y < 34; ++y)
        for (int x = 20; x < 28; ++x) {  // the middle of the cell, clear of neighbours
            EXPECT_EQ(Px(x, y), Px(x + 32, y + 75)) << x << "," << y;
            if (Px(x, y) == plat::kWhite) ++angleInk;
        }
    EXPECT_GT(angleInk, 0);
    for (int cell : {0, 1, 3}) EXPECT_GT(CellCount(16 + 16 * cell, 80, plat::kWhite), 0) << cell;
    EXPECT_EQ(CellCount(16 + 16 * 4, 80, plat::kWhite), 0);
}

TEST_F(TextOut, OneRefreshPerRun) {
    struct Case {
        std::string text;
        int runs;
    };
    const Case cases[] = {
        {"AB" + Ch(217) + "C", 3},         {Ch(217) + Ch(169), 2}, {Ch(217) + "x" + Ch(169), 3},
        {"half " + Ch(189) + " of it", 1},  // 189 is the font's own character
        {"a" + Ch(255) + "b", 3},           // the hard blank is a run of its own
        {Ch(128) + Ch(250) + Ch(254), 1},
    };
    for (const auto& c : cases) {
        const int before = frm->pnlLesson->RefreshCount();
        isTextOut(c.text);
        EXPECT_EQ(frm->pnlLesson->RefreshCount() - before, c.runs) << c.text;
    }
}

TEST_F(TextOut, CodesOutsideTheDrawnSetPrintAsTheFontsCharacters) {
    Locate(2, 1);
    isTextOut("a" + Ch(189) + "b");
    EXPECT_GT(CellCount(32, 5, plat::kWhite), 0);  // the font's one-half
    Locate(4, 1);
    isTextOut("a" + Ch(255) + "b");
    EXPECT_EQ(CellCount(32, 55, plat::kWhite), 0);  // a blank cell
    EXPECT_GT(CellCount(48, 55, plat::kWhite), 0);
}

TEST_F(TextOut, GlyphImagesKeepTheirColoursInColouredText) {
    // A sheet of one colour per glyph cell shows which cell landed where.
    QImage sheet(921, 455, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    const int codes[] = {135, 226, 230, 231};
    for (int i = 0; i < 4; ++i) {
        const int code = codes[i];
        const int sx = 20 + 16 * ((code - 127) % 43), sy = 200 + 25 * ((code - 127) / 43);
        for (int y = sy; y < sy + 25; ++y)
            for (int x = sx; x < sx + 16; ++x) sheet.setPixel(x, y, qRgb(10 + i, 20, 30));
    }
    out::SetGlyphSheet(sheet);
    SetColor(plat::kRed);
    Locate(3, 2);  // (32, 30)
    isTextOut("r" + Ch(135) + Ch(226) + "r" + Ch(230) + Ch(231));
    const int cells[] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        const int x = 32 + 16 * cells[i];
        EXPECT_EQ(Count(x, 34, x + 16, 59, plat::Rgb(10 + i, 20, 30)), 16 * 25) << codes[i];
    }
    EXPECT_GT(CellCount(32, 30, plat::kRed), 0);
    EXPECT_GT(CellCount(32 + 48, 30, plat::kRed), 0);  // the text colour is unchanged by them
    EXPECT_EQ(gForeColor, plat::kRed);
}

TEST_F(TextOut, SymbolCharactersTurnTheRestOfTheCallWhite) {
    isColorPrints("a" + Ch(249) + "b", plat::kRed);
    EXPECT_GT(CellCount(16, 5, plat::kRed), 0);
    EXPECT_GT(CellCount(32, 5, plat::kRed), 0);  // the pi in the piece's colour
    EXPECT_EQ(CellCount(48, 5, plat::kRed), 0);
    EXPECT_GT(CellCount(48, 5, plat::kWhite), 0);  // then white, as the lesson font's reset does
    EXPECT_EQ(Panel().Font(), (plat::FontSpec{"Courier New", 20, true}));
}

TEST_F(TextOut, SuppressedSpecialCharactersChangeNoState) {
    SetColor(plat::kRed);
    gSuppressOutput = 1;
    const QImage before = Panel().Image().copy();
    isTextOut(Ch(249) + Ch(216) + Ch(127));
    EXPECT_TRUE(Panel().Image() == before);
    EXPECT_EQ(gForeColor, plat::kRed);
    EXPECT_EQ(Panel().ForeColor(), plat::kRed);
}

// --- the exponent digits 143 to 152, characters of the lesson font

namespace {

// The pixels of one colour in a rectangle (right and bottom excluded), cut to
// where they are: their rows and columns and the shape they make.
struct Ink {
    int top = 0, bottom = -1, left = 0, right = -1;
    std::vector<std::string> shape;
};

Ink InkOf(const plat::Canvas& c, int left, int top, int right, int bottom, plat::Color colr) {
    Ink ink{bottom, top - 1, right, left - 1, {}};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (c.Pixel(x, y) == colr) {
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            }
    for (int y = ink.top; y <= ink.bottom; ++y) {
        std::string row;
        for (int x = ink.left; x <= ink.right; ++x) row += c.Pixel(x, y) == colr ? '#' : '.';
        ink.shape.push_back(row);
    }
    return ink;
}

// The digit d as the grid font prints it at a size, cut to its ink.
Ink DigitAt(int d, double size) {
    plat::Canvas c(60, 60, plat::kWhite);
    c.SetFont(plat::FontSpec{"Courier New", size, true});
    c.SetForeColor(plat::kBlack);
    c.TextOut(10, 10, std::string(1, char('0' + d)));
    return InkOf(c, 0, 0, 60, 60, plat::kBlack);
}

struct ExponentTarget {
    const char* name;
    int fontSize;
    double digitSize;  // the raised digit's size: seven tenths of the font's
    // Prints text in colr at the target's cursor; gives the target's surface.
    std::function<plat::Canvas&(const std::string& text, plat::Color colr)> print;
    // The left of the first cell, the cells' width and the rows of the
    // text's band (where the lesson window and the wiper box fill and wipe).
    int x, cellWidth;
    int bandTop, bandBottom;
};

}  // namespace

TEST_F(TextOut, ExponentDigitsAreTheirDigitsSmallerAndRaised) {
    constexpr plat::Color kInk = 0x00FFFF;
    const ExponentTarget targets[] = {
        {"lesson window", 20, 14,
         [this](const std::string& text, plat::Color colr) -> plat::Canvas& {
             Locate(6, 3);
             isColorPrint(text, colr);
             return Panel();
         },
         48, 16, 109, 133},
        {"wiper box", 20, 14,
         [this](const std::string& text, plat::Color colr) -> plat::Canvas& {
             wbPrepare(5, 12, 3, plat::kWhite, colr);
             wbRestoreSableFont();
             wbSetColor(colr);
             wbLocate(2, 3);
             wbisPrint(text);
             return frm->picWiperBox->C();
         },
         48, 16, 34, 58},
        {"comment box at size 12", 12, 8,
         [this](const std::string& text, plat::Color colr) -> plat::Canvas& {
             picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kBlue, colr, 12, 0);
             picCommentBoxLocate(1, 2, 3);
             picCommentBoxisPrint(1, text);
             return frm->picCommentBox[1]->C();
         },
         24, 10, 16, 29},
        {"comment box at size 15", 15, 10,
         [this](const std::string& text, plat::Color colr) -> plat::Canvas& {
             picCommentBoxPrepare2(1, 5, 1, 15, 6, plat::kBlue, colr, 15, 0);
             picCommentBoxLocate(1, 2, 3);
             picCommentBoxisPrint(1, text);
             return frm->picCommentBox[1]->C();
         },
         28, 12, 20, 37},
    };
    for (const ExponentTarget& t : targets) {
        for (int d = 0; d <= 9; ++d) {
            SCOPED_TRACE(::testing::Message() << t.name << ", code " << 143 + d);
            // The digit itself, a blank, then the same digit as an exponent.
            const std::string digit(1, char('0' + d));
            const plat::Canvas& c = t.print(digit + " " + Ch(143 + d), kInk);
            const int x = t.x + 2 * t.cellWidth;
            const Ink full = InkOf(c, t.x, t.bandTop, t.x + t.cellWidth, t.bandBottom + 1, kInk);
            const Ink raised = InkOf(c, x - t.cellWidth, t.bandTop - 10, x + 2 * t.cellWidth,
                                     t.bandBottom + 10, kInk);
            EXPECT_EQ(raised.shape, DigitAt(d, t.digitSize).shape);
            EXPECT_EQ(raised.top, full.top);  // level with the font's digits
            EXPECT_LE(raised.bottom, full.bottom - 3);
            // Within its cell and the band that erasing and wipes clear.
            EXPECT_GE(raised.left, x);
            EXPECT_LT(raised.right, x + t.cellWidth);
            EXPECT_GE(raised.top, t.bandTop);
            EXPECT_LE(raised.bottom, t.bandBottom);
        }
    }
}
