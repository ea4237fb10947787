/*
 * Checks the word-wrap printers of the lesson window by reading back pixels. Each test places the
 * cursor with Locate, prints through one of the WordWrap functions, then compares text rows, the
 * cursor and shared globals such as gNarrow, gWordWrapLevel and gIndentOn with expected values.
 * The fixture first paints the whole 672 by 589 window in a marker colour, so Line can tell ink,
 * the blue blank band and untouched cells apart and write a row as a short string. The word-wrap
 * globals are reset before and after every test so no test inherits another's state.
 * WordWrapBreakPos is tested on its own by setting gWordWrapLookAhead directly.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "output/engine_state.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/fatal.h"
#include "tests/output/lesson_fixture.h"

namespace {

constexpr plat::Color kMarker = 0x00FF00;  // green: "not touched"
// Default text colour in the colour tests, so a piece printed in another colour stands out.
constexpr plat::Color kYellow = 0x00FFFF;

std::string Rep(int n, char ch) {
    return std::string(size_t(n), ch);
}

// Top pixel of a text row of the lesson window.
int RowY(int row) {
    // Rows are 25 pixels apart and row 2 starts at pixel 5, so row 3 is at 30 and row 5 at 80.
    return 5 + 25 * (row - 2);
}

class WordWrapTest : public geotest::LessonFixture {
  protected:
    // The reset comes first so no earlier wrap leaks in; painting the whole window afterwards
    // makes every cell the test does not print read as untouched.
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetWordWrapState();
        Paint(0, 0, 672, 589, kMarker);
    }
    // Resetting before the base teardown leaves the word-wrap globals clear for the next test,
    // including after a test that ended with an exception.
    void TearDown() override {
        out::ResetWordWrapState();
        LessonFixture::TearDown();
    }

    // What the cells of the text line whose top is y show, one character per
    // column from column 1: '#' ink, '_' a printed blank (the blue band), '.'
    // untouched. Trailing untouched cells are left out.
    std::string Line(int y, int columns = 40) {
        std::string s;
        for (int col = 1; col <= columns; ++col) {
            // Columns are 16 pixels wide from x 16: column 1 starts at 16 and column 38 at 608, so
            // column 38 ends at 624.
            const int x = 16 + 16 * (col - 1);
            bool ink = false, band = false;
            // Pixel rows 4 to 28 below the top are scanned; blue anywhere there marks a printed
            // blank, while other colours count as ink only above y + 27.
            for (int yy = y + 4; yy < y + 29; ++yy) {
                for (int xx = x; xx < x + 16; ++xx) {
                    const plat::Color p = Px(xx, yy);
                    if (p == plat::kBlue) {
                        band = true;
                    } else if (p != kMarker && yy < y + 27) {
                        ink = true;  // tall letters of the next line reach y + 27
                    }
                }
            }
            s += ink ? '#' : band ? '_' : '.';
        }
        // When every cell is untouched, find_last_not_of returns npos and npos + 1 wraps to 0,
        // giving an empty string.
        return s.substr(0, s.find_last_not_of('.') + 1);
    }
    std::string Row(int row) { return Line(RowY(row)); }

    // The cell of (row, col) holds ink of colour c.
    bool InkIn(int row, int col, plat::Color c) {
        return CellCount(16 + 16 * (col - 1), RowY(row), c) > 0;
    }
};

// --- the break rule

struct BreakCase {
    const char* name;
    // Starting column and last column of the line; WordWrap38 prints to column 38.
    int col, wid;
    std::string s;
    // Copied into gWordWrapLookAhead before each call, as the text of the piece that follows s.
    std::string lookAhead;
    // Either a non-negative index into s where the line breaks or one of the negative codes -1, -2
    // and -3 that the cases below pin down.
    int expected;
};

TEST_F(WordWrapTest, BreakPosFollowsTheBreakRules) {
    // In "last blank that fits", "aaaa bbbb cccc" from column 1 with last column 10 puts the blank
    // at index 9 in column 10, the last blank inside the line, so 9 is expected; "two blanks over
    // the line" gets 10, the second blank after an exact fill.
    const BreakCase cases[] = {
        {"fits", 1, 38, "abc", "", -1},
        {"empty text fits", 1, 10, "", "", -1},
        {"past the last column", 39, 38, "a", "", -2},
        {"one word that does not fit", 37, 38, "abc", "", -2},
        {"last blank that fits", 1, 10, "aaaa bbbb cccc", "", 9},
        {"first word too long stops the walk", 1, 10, "aaaaaaaaaaaa bb cc", "", -2},
        {"fits but for the trailing blank", 1, 10, "aaaaaaaaaa ", "", -3},
        {"fits with its trailing blank", 1, 10, "aaaaaaaaa ", "", -1},
        {"two blanks over the line", 1, 10, "aaaaaaaaaa  ", "", 10},
        {"only a leading blank qualifies", 5, 10, " bbbbbbbbb", "", 0},
        {"markers take no columns", 1, 5, "x^2^yz", "", -1},
        {"no break inside a group", 1, 8, "ab^c d^ efgh", "", 7},
        {"no break inside a subscript", 1, 6,
         "H\xFA"
         "2 O\xFA"
         "abc",
         "", -2},
        {"the next piece glues to the last word", 1, 10, "aaaa bbbb", "cc dd", 4},
        {"a look-ahead without blank is one word", 1, 10, "aaaa", "bbbbbbb", -2},
        {"a trailing blank ends the glue", 1, 10, "aaaa ", "bbbbbbbbbbbb", -1},
        {"glue counts the markers", 1, 9, "aaaaaa", "^23^ x", -2},
        {"a hard blank is no break", 1, 10,
         "aaaa\xFF"
         "bbbbbb",
         "", -2},
        {"a hard blank breaks with its word", 1, 10,
         "aa bb\xFF"
         "ccccc",
         "", 2},
    };
    for (const auto& c : cases) {
        // The look-ahead is a global read by WordWrapBreakPos, so it is set for every case; an
        // empty string means no following piece.
        gWordWrapLookAhead = c.lookAhead;
        EXPECT_EQ(WordWrapBreakPos(c.col, c.wid, c.s), c.expected) << c.name;
    }
}

// --- lines on the panel

struct LayoutCase {
    const char* name;
    double startCol;
    std::string text;
    std::string row2, row3, row4;
};

TEST_F(WordWrapTest, WordWrap38BreaksAtTheLastBlankThatFits) {
    const std::string a9 = Rep(9, 'a');
    // In "blanks past the last column are dropped", printing starts at column 36: ab fills 36 and
    // 37, one blank shows as a band in 38 and the other nine leave no trace.
    const LayoutCase cases[] = {
        {"a word of 38 fills the line", 1, Rep(38, 'x'), Rep(38, '#'), "", ""},
        {"a word that would end in 39 moves down", 10, Rep(30, 'x'), "", Rep(30, '#'), ""},
        {"the blank at the break is not printed", 1, a9 + " " + a9 + " " + a9 + " " + a9 + " xx",
         a9 + "_" + a9 + "_" + a9, a9 + "_##", ""},
        {"blanks before the break are printed", 1, Rep(36, 'x') + "  " + Rep(5, 'y'),
         Rep(36, '#') + "_", Rep(5, '#'), ""},
        {"blanks past the last column are dropped", 36, "ab" + Rep(10, ' '), Rep(35, '.') + "##_",
         "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paint(0, 0, 672, 589, kMarker);
        Locate(2, c.startCol);
        WordWrap38(c.text);
        std::string row2 = c.row2;
        // Expected rows are written with the printed letters to keep them readable and are turned
        // here into the '#' that Line reports for ink.
        for (char& ch : row2) {
            if (ch == 'a' || ch == 'x') ch = '#';
        }
        std::string row3 = c.row3;
        for (char& ch : row3) {
            if (ch == 'a') ch = '#';
        }
        EXPECT_EQ(Row(2), row2);
        EXPECT_EQ(Row(3), row3);
        EXPECT_EQ(Row(4), c.row4);
        // Every case also expects gNarrow back at 0 after printing.
        EXPECT_EQ(gNarrow, 0);
    }
}

TEST_F(WordWrapTest, TheWholeFamilyKeepsToItsLastColumn) {
    const std::string text = "the quick brown fox jumps over the lazy dog and runs far away";
    struct Case {
        const char* name;
        void (*print)(const std::string&);
        int lastCol;
    };
    const Case cases[] = {
        {"WordWrap", [](const std::string& s) { WordWrap(s); }, 40},
        {"WordWrap38", [](const std::string& s) { WordWrap38(s); }, 38},
        {"WordWrapNarrow 20", [](const std::string& s) { WordWrapNarrow(s, 20); }, 20},
        {"WordWrapNarrows 12", [](const std::string& s) { WordWrapNarrows(s, 12); }, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paint(0, 0, 672, 589, kMarker);
        Locate(2, 1);
        c.print(text);
        // For WordWrap38, right = 16 + 16 * 38 = 624; all (672 - 624) * 589 pixels from there to
        // the window edge must still hold the marker.
        const int right = 16 + 16 * c.lastCol;
        EXPECT_EQ(Count(right, 0, 672, 589, kMarker), (672 - right) * 589);
        // Every line but the last is full up to a word's end near the column.
        EXPECT_GE(Row(2).size(), size_t(c.lastCol - 6));
        EXPECT_EQ(gNarrow, 0);
    }
}

TEST_F(WordWrapTest, IndentedLinesStartAtTheIndentColumn) {
    Locate(2, 1);
    WordWrapIndentNarrow(Rep(15, 'a') + " " + Rep(15, 'b') + " " + Rep(10, 'c'), 5, 20);
    EXPECT_EQ(Row(2), Rep(15, '#'));
    EXPECT_EQ(Row(3), "...." + Rep(15, '#'));
    EXPECT_EQ(Row(4), "...." + Rep(10, '#'));
    // The cursor ends at the left margin of the line after the text.
    EXPECT_EQ(gPrintX, 16);
    EXPECT_EQ(gPrintY, RowY(5));
    EXPECT_EQ(gIndentOn, 0);
    EXPECT_EQ(gNarrow, 0);
}

TEST_F(WordWrapTest, AFractionalIndentRoundsHalfToEven) {
    struct Case {
        float indentCol;
        int x;
    };
    // x is 16 * indentCol rounded half to even: 1.03125 gives 16.5 and becomes 16, 1.09375 gives
    // 17.5 and becomes 18, and 5 gives 80, the left edge of column 5.
    const Case cases[] = {{5, 80}, {2.5f, 40}, {1.03125f, 16}, {1.09375f, 18}};
    for (const auto& c : cases) {
        Locate(2, 1);
        gIndentOn = 1;
        gIndentCol = c.indentCol;
        WordWrap("a");
        EXPECT_EQ(gPrintX, c.x) << c.indentCol;
        // The line after "a" begins at the indent, not at the left margin.
        EXPECT_EQ(gPrintY, RowY(3));
    }
}

TEST_F(WordWrapTest, AnExactFillWithATrailingBlankDropsOneBlankOfTheNextPiece) {
    Locate(2, 1);
    // The 38 letters fill row 2 exactly and a blank follows; of the two blanks that open the red
    // piece one is dropped and one is printed in column 1 of row 3, so bb lands in columns 2 and
    // 3.
    WordWrap38(Rep(38, 'a') + " \\r  bb");
    EXPECT_EQ(Row(2), Rep(38, '#'));
    EXPECT_EQ(Row(3), "_##");
    EXPECT_TRUE(InkIn(3, 2, plat::kRed));
}

TEST_F(WordWrapTest, ColourPiecesTakeNoColumns) {
    for (const std::string text : {"plain \\rred\\z plain", "plain \\Rred\\Z plain"}) {
        SCOPED_TRACE(text);
        SetColor(kYellow);
        Paint(0, 0, 672, 589, kMarker);
        Locate(2, 1);
        WordWrap38(text);
        // 5 + 1 + 3 + 1 + 5 = 15 cells: the two-character colour escapes take no column.
        EXPECT_EQ(Row(2), "#####_###_#####");
        EXPECT_TRUE(InkIn(2, 1, kYellow));
        EXPECT_TRUE(InkIn(2, 7, plat::kRed));
        EXPECT_FALSE(InkIn(2, 7, kYellow));
        EXPECT_TRUE(InkIn(2, 11, kYellow));
        // Afterwards the panel and the global colour are yellow again, and the nesting level and
        // the look-ahead are cleared.
        EXPECT_EQ(Panel().ForeColor(), kYellow);
        EXPECT_EQ(gForeColor, kYellow);
        EXPECT_EQ(gWordWrapLevel, 0);
        EXPECT_EQ(gWordWrapLookAhead, "");
        EXPECT_EQ(gPrintY, RowY(3));
    }
}

TEST_F(WordWrapTest, AWrongColourLetterEndsTheProgram) {
    Locate(2, 1);
    try {
        // \q is not taken as a colour letter; the call must throw ProgramEnded with an empty
        // message.
        WordWrap38("good \\qbad");
        FAIL() << "no end";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "");
    }
    // Even when the program ends, the wrap level and gNarrow must be restored.
    EXPECT_EQ(gWordWrapLevel, 0);
    EXPECT_EQ(gNarrow, 0);
}

TEST_F(WordWrapTest, ALetterIsNeverSeparatedFromTheExponentOfTheNextPiece) {
    // Without the look-ahead, "x" would end the line in column 38 and its
    // exponent would start the next one.
    Locate(2, 1);
    WordWrap38(Rep(36, 'a') + " x\\y^2^ more");
    EXPECT_EQ(Row(2), Rep(36, '#'));
    // x keeps the default white and its exponent 2 comes from the \y piece in yellow, both now at
    // the start of row 3.
    EXPECT_TRUE(InkIn(3, 1, plat::kWhite));
    EXPECT_TRUE(InkIn(3, 2, kYellow));
    EXPECT_EQ(Row(3), "##_####");
}

TEST_F(WordWrapTest, CharacterThirteenBreaksTheLine) {
    struct Case {
        std::string text;
        bool stay;
        int x, y;  // cursor afterwards, from row 2, column 1
    };
    // With WordWraps, "a\r\rb" makes two breaks and then prints b in column 1, leaving x at 32 on
    // row 4; WordWrap instead ends with a line feed back to x 16.
    const Case cases[] =
        {
            {"ab\r", false, 16, RowY(4)},  // the break, then the final line feed
            {"ab\r", true, 16, RowY(3)},    {"a\rb", false, 16, RowY(4)},
            {"a\r\rb", true, 32, RowY(4)},  {"\r", false, 16, RowY(4)},
            {"a\\r\rb", true, 32, RowY(3)},  // a break inside a colour piece
        };
    for (const auto& c : cases) {
        Locate(2, 1);
        if (c.stay) {
            WordWraps(c.text);
        } else {
            WordWrap(c.text);
        }
        EXPECT_EQ(gPrintX, c.x) << c.text.size() << (c.stay ? " stay" : "");
        EXPECT_EQ(gPrintY, c.y) << c.text.size() << (c.stay ? " stay" : "");
    }
}

TEST_F(WordWrapTest, WordWrapsLeavesTheCursorAfterTheText) {
    gStayOnLine = 0;
    Locate(3, 4);
    WordWraps("ab x^2^");
    // Markers take no column, so "ab x^2^" uses five columns from column 4 and the cursor stops at
    // column 9, x = 16 + 16 * 8.
    EXPECT_EQ(gPrintX, 16 + 16 * 8);
    EXPECT_EQ(gPrintY, RowY(3));
    EXPECT_EQ(gStayOnLine, 0);
}

TEST_F(WordWrapTest, ExtraLineSpacingWidensOnlyTheWordWrapsLineFeeds) {
    // With 4 extra pixels the line pitch becomes 29: the second line starts at 5 + 29 and the
    // cursor ends at 5 + 2 * 29 = 63.
    gExtraLineSpacing = 4;
    Locate(2, 1);
    WordWrap38(Rep(30, 'a') + " " + Rep(20, 'b'));
    EXPECT_EQ(Line(5), Rep(30, '#'));
    EXPECT_EQ(Line(5 + 29), Rep(20, '#'));
    EXPECT_EQ(gPrintY, 5 + 2 * 29);
    Locate(2, 1);
    // isPrint still moves by the plain 25, from 5 to 30.
    isPrint("a");
    EXPECT_EQ(gPrintY, 30);
}

TEST_F(WordWrapTest, RowsNeededIsADryRunThatLeavesTheScreenAndTheCursor) {
    struct Case {
        const char* name;
        std::string text;
        int extraSpacing;
        int dontErase;
        float rows;
    };
    // 29 / 25 = 1.16: one line at the wider pitch, counted in plain rows.
    const Case cases[] = {
        {"one line", "a short line", 0, 0, 1},
        {"wraps once", Rep(30, 'a') + " " + Rep(20, 'b'), 0, 0, 2},
        {"with extra spacing", "a short line", 4, 0, 29.0f / 25},
        {"without erasing", Rep(30, 'a') + " \\r" + Rep(20, 'b') + "\x81", 0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gExtraLineSpacing = c.extraSpacing;
        gDontEraseBackground = c.dontErase;
        Locate(4, 3);
        // The image is copied before the dry run so any drawing would show; Locate(4, 3) puts the
        // cursor at x 48, y 55, and that must survive too.
        const QImage before = Panel().Image().copy();
        EXPECT_FLOAT_EQ(WordWrap38RowsNeeded(c.text), c.rows);
        EXPECT_TRUE(Panel().Image() == before);
        EXPECT_EQ(gPrintX, 48);
        EXPECT_EQ(gPrintY, 55);
        EXPECT_EQ(gSuppressOutput, 0);
    }
}

TEST_F(WordWrapTest, ALastColumnBelowTenEndsTheProgramWithTheMessage) {
    try {
        // 9 is below the smallest accepted last column; 10 must pass.
        WordWrapNarrow("text", 9);
        FAIL() << "no end";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "The value of wid is too small");
    }
    EXPECT_EQ(gNarrow, 0);
    EXPECT_NO_THROW(WordWrapNarrow("text", 10));
}

// --- input that the lessons never give must still end, inside the line

struct EndingCase {
    const char* name;
    double startCol;
    std::string text;
    std::string row2, row3, row4;
};

TEST_F(WordWrapTest, AnyInputEndsAndStaysInsideTheLine) {
    // Each case must finish, leave the level at 0 and draw nothing past column 38; a word longer
    // than the line is cut, so 50 x give 38 on row 2 and 12 on row 3.
    const EndingCase cases[] = {
        {"empty text", 1, "", "", "", ""},
        {"only blanks", 37, "      ", Rep(36, '.') + "__", "", ""},
        {"an escape at the end", 1, "ab\\r", "##", "", ""},
        {"a lone backslash at the end", 1, "ab\\", "##", "", ""},
        {"only a backslash", 1, "\\", "", "", ""},
        {"only an escape", 1, "\\y", "", "", ""},
        {"a word longer than the line", 1, Rep(50, 'x'), Rep(38, '#'), Rep(12, '#'), ""},
        {"a long word after a short one", 1, "ab " + Rep(50, 'x'), "##", Rep(38, '#'),
         Rep(12, '#')},
        {"a long word after a leading blank", 5, " " + Rep(40, 'x'), "", Rep(38, '#'), "##"},
        {"a long word glued to the next piece", 1, Rep(30, 'x') + "\\r" + Rep(30, 'y'),
         Rep(30, '#'), Rep(30, '#'), ""},
        {"a group cut by the end of the line", 1, Rep(37, 'x') + "^abc^ d", Rep(38, '#'), "##_#",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paint(0, 0, 672, 589, kMarker);
        Locate(2, c.startCol);
        WordWrap38(c.text);
        EXPECT_EQ(Row(2), c.row2);
        EXPECT_EQ(Row(3), c.row3);
        EXPECT_EQ(Row(4), c.row4);
        // From x 624, the end of column 38, to the window edge: 48 pixel columns by 589 rows left
        // untouched.
        EXPECT_EQ(Count(624, 0, 672, 589, kMarker), 48 * 589);
        EXPECT_EQ(gWordWrapLevel, 0);
    }
}

TEST_F(WordWrapTest, AnIndentBeyondTheLastColumnEndsTheProgram) {
    Locate(2, 1);
    // An indent column of 39 lies past the last column 38; the program ends and the indent, narrow
    // and level globals are restored.
    EXPECT_THROW(WordWrapIndentNarrow(Rep(20, 'a') + " " + Rep(20, 'b'), 39, 38),
                 plat::ProgramEnded);
    EXPECT_EQ(gIndentOn, 0);
    EXPECT_EQ(gNarrow, 0);
    EXPECT_EQ(gWordWrapLevel, 0);
}

}  // namespace
