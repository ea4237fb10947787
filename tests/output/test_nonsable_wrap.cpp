/*
 * Tests the proportional-font word wrap: its setup, which picks the font, the margins, the line
 * height and the base, exponent and dot sizes, and the routines that place words, exponents and
 * colour changes between those margins. Each test paints the panel marker green and draws the
 * expected picture with the panel's own Print through PrintAt. It then copies that picture, clears
 * the panel and compares the routine's output with the copy image for image. NonSableWordWraps
 * leaves the cursor right after the text, while NonSableWordWrap finishes with a line feed back at
 * x 16.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "output/engine_state.h"
#include "output/nonsable_wrap.h"
#include "output/textgrid.h"
#include "output/word_wrap.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "tests/output/lesson_fixture.h"

namespace {

constexpr plat::Color kMarker = 0x00FF00;  // green: "not touched"
constexpr plat::Color kYellow = 0x00FFFF;

class NonSableTest : public geotest::LessonFixture {
  protected:
    // Both wrap states are reset before and after each test, because the routines keep them in
    // globals.
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetWordWrapState();
        out::ResetNonSableState();
        Clear();
    }
    void TearDown() override {
        out::ResetNonSableState();
        out::ResetWordWrapState();
        LessonFixture::TearDown();
    }
    // Green over the whole 672 by 589 panel means that any pixel that is not green was drawn.
    void Clear() { Paint(0, 0, 672, 589, kMarker); }
    // Left margin 16, bold Arial at size 20 and no extra line spacing; only the right limit
    // varies.
    void SetUpArial(int rightX) { NonSableWordWrapSetup("Arial", true, 20, 16, rightX, 0); }

    // Measures at another size and then restores the font, rounding half to even so the result
    // compares with the cursor positions the routines leave.
    int Width(const std::string& s, int size) {
        const double saved = Panel().Font().size;
        Panel().SetFontSize(size);
        const int w = int(plat::RoundHalfEven(Panel().TextWidth(s)));
        Panel().SetFontSize(saved);
        return w;
    }
    // What the panel's own print gives for s at (x, y) in a size.
    void PrintAt(const std::string& s, int x, int y, int size) {
        const double saved = Panel().Font().size;
        Panel().SetFontSize(size);
        Panel().SetCurrentX(x);
        Panel().SetCurrentY(y);
        Panel().Print(s);
        Panel().SetFontSize(saved);
    }
    // Pixels drawn right of x.
    int InkRightOf(int x) {
        int n = 0;
        for (int y = 0; y < 589; ++y)
            for (int xx = x + 1; xx < 672; ++xx)
                if (Px(xx, y) != kMarker) ++n;
        return n;
    }
};

TEST_F(NonSableTest, SetupChoosesTheFontTheLimitsAndTheThreeSizes) {
    struct Case {
        std::string font;
        int size;
        int exponentSize, dotSize;
        std::string expectedFont;
    };
    // An empty font name falls back to Times New Roman. The line height is the rounded height of
    // "A" plus the last setup argument.
    const Case cases[] = {
        {"", 20, 13, 16, "Times New Roman"},
        {"Arial", 16, 11, 13, "Arial"},
    };
    for (const auto& c : cases) {
        NonSableWordWrapSetup(c.font, true, c.size, 20, 600, 3);
        EXPECT_EQ(Panel().Font().name, c.expectedFont);
        EXPECT_TRUE(Panel().Font().bold);
        EXPECT_EQ(Panel().Font().size, c.size);
        EXPECT_EQ(gNonSableFontSizes[1], c.size);
        EXPECT_EQ(gNonSableFontSizes[2], c.exponentSize);
        EXPECT_EQ(gNonSableFontSizes[3], c.dotSize);
        EXPECT_EQ(gNonSableLeftX, 20);
        EXPECT_EQ(gNonSableRightX, 600);
        EXPECT_EQ(gNonSableLineHeight, 3 + int(plat::RoundHalfEven(Panel().TextHeight("A"))));
        EXPECT_NE(gNonSableSetupDone, 0);
    }
}

TEST_F(NonSableTest, PrintingWithoutSetupOnThisScreenEndsTheProgram) {
    const std::string message =
        "You are calling NonSableWordWrap\rbut haven't called NonSableWordWrapSetup";
    // Whether setup never ran or ran and was then cleared, the call ends with the same message and
    // leaves the panel all green.
    for (bool setUpBefore : {false, true}) {
        if (setUpBefore) {
            SetUpArial(656);
            gNonSableSetupDone = 0;  // what every screen header does
        }
        try {
            NonSableWordWrap("text");
            ADD_FAILURE() << "no end";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, message);
        }
        EXPECT_EQ(Count(0, 0, 672, 589, kMarker), 672 * 589);
    }
}

TEST_F(NonSableTest, TextThatFitsPrintsInOnePieceAndMovesTheCursorByItsWidth) {
    SetUpArial(656);
    const std::string text = "Hello world";
    PrintAt(text, 16, 55, 20);
    const QImage expected = Panel().Image().copy();
    Clear();
    // Row 4, column 1 is (16, 55), the spot PrintAt used.
    Locate(4, 1);
    NonSableWordWraps(text);
    EXPECT_GT(Count(16, 55, 656, 80, plat::kWhite), 0);
    EXPECT_TRUE(Panel().Image() == expected);
    EXPECT_EQ(gNonSableX, 16 + Width(text, 20));
    EXPECT_EQ(gNonSableY, 55);
}

TEST_F(NonSableTest, ALastWordThatDoesNotFitGoesToTheNextLine) {
    // The limit sits 3 pixels past "Hello", so "world" cannot follow on the same line.
    SetUpArial(16 + Width("Hello", 20) + 3);
    const int lh = gNonSableLineHeight;
    PrintAt("Hello", 16, 5, 20);
    PrintAt("world", 16, 5 + lh, 20);
    const QImage expected = Panel().Image().copy();
    Clear();
    Locate(2, 1);
    NonSableWordWrap("Hello world");
    EXPECT_TRUE(Panel().Image() == expected);
    EXPECT_EQ(gNonSableX, 16);
    // Two printed lines and the closing line feed put the cursor two line heights below the start.
    EXPECT_EQ(gNonSableY, 5 + 2 * lh);
}

TEST_F(NonSableTest, ExponentCharactersPrintSmallerAtTheTopOfTheLine) {
    SetUpArial(656);
    // "x" at the base size, "2" at size 13, the full stop at size 16.
    int x = 16;
    PrintAt("x", x, 5, 20);
    x += Width("x", 20);
    PrintAt("2", x, 5, 13);
    x += Width("2", 13);
    PrintAt(".", x, 5, 16);
    x += Width(".", 16);
    const QImage expected = Panel().Image().copy();
    Clear();
    Locate(2, 1);
    // Each ^ switches exponent mode. Afterwards the exponent flag is clear and the font is back at
    // size 20.
    NonSableWordWraps("x^2.^");
    EXPECT_GT(Count(x - 8, 5, x, 30, plat::kWhite), 0);  // the full stop
    EXPECT_TRUE(Panel().Image() == expected);
    EXPECT_EQ(gNonSableX, x);
    EXPECT_EQ(gWordWrapSegmentIsExponent, 0);
    EXPECT_EQ(Panel().Font().size, 20);
}

TEST_F(NonSableTest, TheExampleParagraphWrapsBeforeTheRightEdge) {
    SetColor(plat::kWhite);
    SetUpArial(656);
    Locate(2, 1);
    NonSableWordWrap(
        "Hello and \\ywelcome\\z to the x^2^ + y^2^ first tryout of this exciting new SUB. "
        "Hello and \\ywelcome\\z to the x^2^ + y^2^ first tryout of this exciting new SUB.");
    const int lh = gNonSableLineHeight;
    // Ink stays inside the right limit, and the \y colour change shows as yellow in the first
    // line. The fore colour and the nesting level come back afterwards.
    EXPECT_EQ(InkRightOf(656), 0);
    EXPECT_EQ(gNonSableX, 16);
    // At least two lines and a final line feed, each lh lower.
    EXPECT_EQ((gNonSableY - 5) % lh, 0);
    EXPECT_GE((gNonSableY - 5) / lh, 3);
    EXPECT_GT(Count(16, 5, 656, 5 + lh, kYellow), 0);
    EXPECT_GT(Count(16, 5, 656, 5 + lh, plat::kWhite), 0);
    EXPECT_GT(Count(16, 5 + lh, 656, 5 + 2 * lh, plat::kWhite), 0);
    EXPECT_EQ(Panel().ForeColor(), plat::kWhite);
    EXPECT_EQ(gWordWrapLevel, 0);
}

TEST_F(NonSableTest, LinesBreakAtCharacterThirteen) {
    SetUpArial(656);
    const int lh = gNonSableLineHeight;
    PrintAt("ab", 16, 5, 20);
    PrintAt("cd", 16, 5 + lh, 20);
    const QImage expected = Panel().Image().copy();
    Clear();
    Locate(2, 1);
    // The carriage return starts a new line even though both words would fit on one.
    NonSableWordWrap("ab\rcd");
    EXPECT_TRUE(Panel().Image() == expected);
    EXPECT_EQ(gNonSableY, 5 + 2 * lh);
}

TEST_F(NonSableTest, AWordWiderThanTheLineStopsAtTheRightEdge) {
    // Sixty m's are wider than the 184 pixels of line, both alone and between short words. Nothing
    // is drawn past x 200, and the output takes at least four line heights.
    for (const std::string& text : {std::string(60, 'm'), "ab " + std::string(60, 'm') + " cd"}) {
        Clear();
        SetUpArial(200);
        Locate(2, 1);
        NonSableWordWrap(text);
        EXPECT_EQ(InkRightOf(200), 0);
        EXPECT_GE((gNonSableY - 5) / gNonSableLineHeight, 4);
        EXPECT_GT(Count(16, 5, 200, 589, plat::kWhite), 0);
    }
}

TEST_F(NonSableTest, AWrongColourLetterEndsTheProgram) {
    SetUpArial(656);
    // "\q" is not an accepted colour letter; the nesting level is back at 0 even though the
    // program ended.
    EXPECT_THROW(NonSableWordWrap("good \\qbad"), plat::ProgramEnded);
    EXPECT_EQ(gWordWrapLevel, 0);
}

}  // namespace
