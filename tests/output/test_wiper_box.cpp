#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <memory>
#include <string>
#include <vector>

#include "output/delay_anim.h"
#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/utility_resets.h"
#include "output/wiper_box.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "resources/glyph_sheet.h"
#include "tests/output/lesson_fixture.h"

namespace {

using geotest::LessonFixture;

constexpr plat::Color kMarker = 0x00FF00;
constexpr plat::Color kYellow = 0x00FFFF;

// The lesson window on the virtual clock, as a screen header leaves the
// wiper box; the waits of the wipe are recorded.
class WiperBox : public LessonFixture {
  protected:
    void SetUp() override {
        LessonFixture::SetUp();
        out::ResetWiperBox();
        out::ResetUtilityResets();
        plat::UseVirtualClock(true);
        out::SetDelayObserver([this](double s) {
            waits.push_back(s);
            if (duringWait) duringWait();
        });
        wbRestoreSableFont();
        wbRestoreEraseBackground();
    }
    void TearDown() override {
        out::SetDelayObserver(nullptr);
        plat::UseVirtualClock(false);
        out::ResetWiperBox();
        out::ResetUtilityResets();
        LessonFixture::TearDown();
    }

    plat::PictureBox& Box() { return *frm->picWiperBox; }
    plat::Canvas& BoxC() { return frm->picWiperBox->C(); }
    int BoxCount(int left, int top, int right, int bottom, plat::Color c) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (BoxC().Pixel(x, y) == c) ++n;
        return n;
    }
    // A box of `columns` printable columns over rows 5.. of the lesson
    // window, painted with the marker so that every filled cell shows.
    void PrepareMarked(int columns, double rows = 8) {
        wbPrepare(5, columns, rows, plat::kWhite, plat::kBlack);
        BoxC().FillRect(0, 0, BoxC().Width(), BoxC().Height(), plat::Brush{false, kMarker});
    }
    // Row r, column c of the box printed (its band filled) or untouched.
    bool Printed(int r, int c) {
        const int x = 16 * c, y = 5 + 25 * (r - 1) + 4;
        return BoxCount(x, y, x + 16, y + 25, kMarker) == 0;
    }
    bool Untouched(int r, int c) {
        const int x = 16 * c, y = 5 + 25 * (r - 1) + 4;
        return BoxCount(x, y, x + 16, y + 25, kMarker) == 16 * 25;
    }
    // The cells of one row of the box that were printed, as a string of
    // '#' and '.' for columns 1 to n.
    std::string RowPattern(int r, int n) {
        std::string s;
        for (int c = 1; c <= n; ++c) s += Printed(r, c) ? '#' : (Untouched(r, c) ? '.' : '?');
        return s;
    }
    void ExpectCursor(int x, int y) {
        EXPECT_EQ(gwbPrintX, x);
        EXPECT_EQ(gwbPrintY, y);
    }
    bool SameBlock(int x1, int y1, int x2, int y2, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (BoxC().Pixel(x1 + x, y1 + y) != BoxC().Pixel(x2 + x, y2 + y)) return false;
        return true;
    }

    std::vector<double> waits;
    std::function<void()> duringWait;
};

// --- placing and showing

TEST_F(WiperBox, PrepareSizesTheBoxInRowsAndColumnsAndWritesTheWidthBack) {
    int wd = 38;
    wbPrepare(18.5, wd, 6.3, plat::kWhite, plat::kBlack);
    EXPECT_EQ(wd, 40);
    EXPECT_EQ(gwbColumns, 38);
    EXPECT_EQ(gwbRows, 6);
    plat::PictureBox& panel = *frm->pnlLesson;
    constexpr double tpp = plat::kTwipsPerPixel;
    EXPECT_EQ(plat::WidthTwips(&Box()), 640 * tpp);
    // Centred on the panel: one column in from its left edge.
    EXPECT_EQ(plat::LeftTwips(&Box()) - plat::LeftTwips(&panel), 16 * tpp);
    // 417.5 and 157.5 pixels land on a whole pixel at the platform.
    EXPECT_NEAR(plat::TopTwips(&Box()) - plat::TopTwips(&panel), 417.5 * tpp, 0.5 * tpp);
    EXPECT_NEAR(plat::HeightTwips(&Box()), 157.5 * tpp, 0.5 * tpp);
    EXPECT_FALSE(plat::IsVisible(&Box()));
    ExpectCursor(16, 5);

    // A literal width is accepted; the rows round half to even.
    const struct {
        double ht;
        int rows;
    } cases[] = {{2.5, 2}, {3.5, 4}, {1.2, 1}};
    for (const auto& c : cases) {
        wbPrepare(3, 10, c.ht, plat::kWhite, plat::kBlack);
        EXPECT_EQ(gwbRows, c.rows) << c.ht;
        EXPECT_NEAR(plat::HeightTwips(&Box()), 25 * c.ht * tpp, 0.5 * tpp) << c.ht;
        EXPECT_EQ(plat::WidthTwips(&Box()), 12 * 16 * tpp);
    }
}

TEST_F(WiperBox, PrepareColoursAndClearsAndShowClearsAgain) {
    wbPrepare(5, 10, 4, kYellow, plat::kRed);
    EXPECT_EQ(gwbBackColor, kYellow);
    EXPECT_EQ(gwbForeColor, plat::kRed);
    EXPECT_EQ(BoxC().ForeColor(), plat::kRed);
    const int area = BoxC().Width() * BoxC().Height();
    EXPECT_EQ(BoxCount(0, 0, BoxC().Width(), BoxC().Height(), kYellow), area);

    // Text printed before wbShow does not remain; wbHide keeps what is shown.
    wbisPrint("XXXX");
    wbShow();
    EXPECT_TRUE(plat::IsVisible(&Box()));
    EXPECT_EQ(BoxCount(0, 0, BoxC().Width(), BoxC().Height(), kYellow), area);
    ExpectCursor(16, 5);
    wbisPrint("XXXX");
    wbHide();
    EXPECT_FALSE(plat::IsVisible(&Box()));
    EXPECT_LT(BoxCount(0, 0, BoxC().Width(), BoxC().Height(), kYellow), area);
}

// --- the cursor

TEST_F(WiperBox, CursorRoutinesCountRowsFromOneAndRoundHalfToEven) {
    wbPrepare(5, 2, 4, plat::kWhite, plat::kBlack);
    wbLocate(2.5, 3.5);  // 16 + 40, 5 + 37.5
    ExpectCursor(56, 42);
    wbUpdateTextPos();
    EXPECT_FLOAT_EQ(gwbCurCol, 3.5f);
    EXPECT_FLOAT_EQ(gwbCurRow, 2.48f);
    wbSkipLines(1.5);  // 42 + 37.5 = 79.5, to the even 80
    ExpectCursor(16, 80);
    wbLocate(1, 4);
    wbSkipLines();
    ExpectCursor(16, 30);
    gStayOnLine = 1;
    wbLocate(1, 6);
    wbSkipLines();  // an empty text on the same line, even past the last column
    ExpectCursor(96, 5);
    wbisPrint();  // without a text, always a line feed
    ExpectCursor(16, 30);
}

// --- printing

TEST_F(WiperBox, PrintWrapsHardAtTheLastColumn) {
    struct Case {
        const char* name;
        int startCol;
        const char* text;
        const char* row1;
        const char* row2;
        int endRow;  // the cursor's row afterwards, at column 1
    };
    const Case cases[] = {
        {"exact fit", 1, "XXXXXXXXXX", "##########", "..........", 2},
        {"one over", 1, "XXXXXXXXXXX", "##########", "#.........", 3},
        {"rest of the line", 7, "XXXX", "......####", "..........", 2},
        {"rest plus one", 7, "XXXXX", "......####", "#.........", 3},
        {"just after the last column", 11, "XXX", "..........", "###.......", 3},
        {"well beyond the last column", 14, "XXX", "..........", "###.......", 3},
        {"two whole lines", 1, "XXXXXXXXXXXXXXXXXXXX", "##########", "##########", 3},
        {"empty", 4, "", "..........", "..........", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareMarked(10);
        wbLocate(1, c.startCol);
        wbisPrint(std::string(c.text));
        EXPECT_EQ(RowPattern(1, 10), c.row1);
        EXPECT_EQ(RowPattern(2, 10), c.row2);
        ExpectCursor(16, 5 + 25 * (c.endRow - 1));
    }
}

TEST_F(WiperBox, StayOnLineKeepsTheCursorBehindTheText) {
    PrepareMarked(10);
    wbLocate(1, 8);
    wbisPrints("XXXXX");  // three on row 1, two on row 2, the cursor after them
    EXPECT_EQ(RowPattern(1, 10), ".......###");
    EXPECT_EQ(RowPattern(2, 10), "##........");
    ExpectCursor(48, 30);
    EXPECT_EQ(gStayOnLine, 0);  // given back
    gStayOnLine = 1;
    wbisPrints("X");
    EXPECT_EQ(gStayOnLine, 1);
}

TEST_F(WiperBox, CharacterThirteenSplitsTheTextIntoLines) {
    PrepareMarked(10);
    wbisPrint(std::string("XX\rYYY"));
    EXPECT_EQ(RowPattern(1, 10), "##........");
    EXPECT_EQ(RowPattern(2, 10), "###.......");
    ExpectCursor(16, 55);  // start of the third row

    PrepareMarked(10);
    wbisPrints("XX\rYYY");  // side by side on one row
    EXPECT_EQ(RowPattern(1, 10), "#####.....");
    EXPECT_EQ(RowPattern(2, 10), "..........");
    ExpectCursor(96, 5);

    PrepareMarked(10);
    wbisPrint(std::string("XX\r"));  // the empty last line makes one more feed
    ExpectCursor(16, 55);

    // More than ten lines are all printed.
    PrepareMarked(10, 14);
    std::string many = "X";
    for (int i = 0; i < 11; ++i) many += "\rX";
    wbisPrint(many);
    for (int r = 1; r <= 12; ++r) EXPECT_TRUE(Printed(r, 1)) << r;
    ExpectCursor(16, 5 + 25 * 12);
}

TEST_F(WiperBox, NumbersPrintAsTheirText) {
    PrepareMarked(10);
    wbisPrint(45);
    wbisPrint(-2.5);
    EXPECT_EQ(RowPattern(1, 10), "##........");
    EXPECT_EQ(RowPattern(2, 10), "####......");
}

// --- text runs

TEST_F(WiperBox, TextOutFillsWithTheBoxColourAndLeavesTheCursor) {
    wbPrepare(5, 10, 4, kYellow, plat::kBlack);
    BoxC().FillRect(0, 0, BoxC().Width(), BoxC().Height(), plat::Brush{false, kMarker});
    gSuppressOutput = 1;  // the panel's dry run does not concern the wiper box
    wbLocate(2, 3);       // (48, 30)
    wbisTextOut("  ");
    EXPECT_EQ(BoxCount(48, 34, 80, 59, kYellow), 32 * 25);
    EXPECT_EQ(BoxCount(0, 0, BoxC().Width(), BoxC().Height(), kYellow), 32 * 25);
    ExpectCursor(48, 30);

    gwbDontEraseBackground = 1;
    wbLocate(3, 3);
    wbisTextOut("XX");
    EXPECT_EQ(BoxCount(0, 0, BoxC().Width(), BoxC().Height(), kYellow), 32 * 25);
    EXPECT_GT(BoxCount(48, 55, 80, 84, plat::kBlack), 0);
}

TEST_F(WiperBox, TextOutRefreshesTheBoxAfterEveryRun) {
    wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
    const int before = Box().RefreshCount();
    wbisTextOut(
        "ab\xD9"
        "c\xD9\xD9");  // ab, angle, c, angle, angle: five runs
    EXPECT_EQ(Box().RefreshCount() - before, 5);
}

TEST_F(WiperBox, RunsAfterAPiAreBlackInColouredText) {
    wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
    wbSetColor(plat::kRed);
    wbLocate(1, 1);
    wbisTextOut("M\xF9M");  // M, pi, M
    EXPECT_GT(BoxCount(16, 5, 32, 34, plat::kRed), 0);
    EXPECT_GT(BoxCount(32, 5, 48, 34, plat::kRed), 0);  // the pi in the text colour
    EXPECT_EQ(BoxCount(48, 5, 64, 34, plat::kRed), 0);
    EXPECT_GT(BoxCount(48, 5, 64, 34, plat::kBlack), 0);
    EXPECT_EQ(gwbForeColor, plat::kBlack);
    EXPECT_EQ(BoxC().Font(), (plat::FontSpec{"Courier New", 20, true}));
}

TEST_F(WiperBox, GlyphImagesAreTheWiperBoxGroupWhateverTheColour) {
    wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
    wbSetColor(plat::kRed);
    const plat::Canvas& sheet = out::GlyphSheet();
    for (int code : {135, 226, 230, 231}) {
        wbLocate(2, 2);  // (32, 30): the image lands 4 lower
        wbisTextOut(std::string(1, char(code)));
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(BoxC().Pixel(32 + x, 34 + y),
                          sheet.Pixel(res::GlyphCellX(code) + x, res::GlyphCellY(2, code) + y))
                    << code << " at " << x << "," << y;
    }
}

TEST_F(WiperBox, InfinityIsPrintedAtTheCursorInSizeSixteen) {
    wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
    wbLocate(2, 2);
    wbisTextOut("\xDA");
    // The same sign printed by hand on a surface of the same kind.
    plat::Canvas expected(BoxC().Width(), BoxC().Height(), plat::kWhite);
    expected.SetForeColor(plat::kBlack);
    expected.SetFont(plat::FontSpec{"Symbol", 16, true});
    expected.SetCurrentX(32);
    expected.SetCurrentY(30);
    expected.Print("\xA5");
    int differences = 0, ink = 0;
    for (int y = 20; y < 70; ++y)
        for (int x = 28; x < 56; ++x) {
            if (BoxC().Pixel(x, y) != expected.Pixel(x, y)) ++differences;
            if (expected.Pixel(x, y) == plat::kBlack) ++ink;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(differences, 0);
}

// --- exponents

TEST_F(WiperBox, ExponentCharactersGoWhereTheirSizeSays) {
    struct Case {
        std::string s;
        int size;
        int fontSize;  // 0: the size in force
        double dRow, dCol, p;
        std::string printed;
    };
    const Case cases[] = {
        {"2", 10, 10, 0.05, 0.05, 0, "2"},   {"p", 10, 10, 0.05, 0.05, 0.2, "p"},
        {"2", 11, 0, 0, 0, 0, "2"},          {"2", 12, 12, -0.3, 0, 0, "2"},
        {"p", 12, 12, -0.3, 0, 0.2, "p"},    {"2", 13, 0, 0, 0, 0, "2"},
        {"2", 14, 14, 0, 0, 0, "2"},         {"p", 14, 14, 0, 0, 0.2, "p"},
        {"\xC1", 14, 14, 0.6, 0.05, 0, "A"},  // code 193 lowered as 65
        {"\x80", 14, 14, 0, 0, 0, "\x80"},    // 128 is not lowered
        {"2", 15, 15, -0.1, 0, 0, "2"},      {"p", 15, 15, -0.1, 0, 0.2, "p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " '" << c.s << "'");
        wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
        wbLocate(2, 3);
        wbisPrintExponent1(c.s, c.size);
        ExpectCursor(64, 30);  // on the starting row, one column further
        EXPECT_EQ(BoxC().Font().size, 20);
        const QImage got = BoxC().Image();
        // The same character placed by hand in a cleared box.
        wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
        if (c.fontSize != 0) wbSetFontSize(c.fontSize);
        wbLocate(2 + c.dRow, 3 + c.dCol + c.p);
        wbisPrints(c.printed);
        wbRestoreFontSize();
        EXPECT_TRUE(BoxC().Image() == got);
    }
}

TEST_F(WiperBox, ExponentOfSeveralCharactersStepsOneColumnEach) {
    wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
    wbLocate(2, 3);
    wbisPrintExponent1("ab", 11);
    ExpectCursor(80, 30);
    const QImage got = BoxC().Image();
    wbisPrintExponent1("", 12);  // nothing, not even the cursor moves
    ExpectCursor(80, 30);
    wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
    wbLocate(2, 3);
    wbisPrints("ab");
    EXPECT_TRUE(BoxC().Image() == got);
}

TEST_F(WiperBox, ExponentSizeOutsideTenToFifteenEndsTheProgram) {
    wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
    for (int size : {9, 16, 0}) {
        try {
            wbisPrintExponent1("2", size);
            ADD_FAILURE() << size;
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "") << size;
        }
    }
}

// --- the wipe

TEST_F(WiperBox, WipeSweepsTheBarDownAtTheAnimationSpeed) {
    int wd = 38;
    wbPrepare(18.5, wd, 6.3, kYellow, plat::kBlack);
    wbShow();
    wbisPrint("Some text");
    BoxC().FillRect(0, 0, BoxC().Width(), 1, plat::Brush{false, kMarker});
    const int W = BoxC().Width();
    bool checkedFirst = false;
    duringWait = [&] {
        EXPECT_EQ(gAnimating, 1);
        EXPECT_FALSE(plat::IsEnabled(frm->fraAnimSpeed));
        const QCursor* c = QApplication::overrideCursor();
        EXPECT_TRUE(c != nullptr && c->shape() == Qt::WaitCursor);
        if (checkedFirst) return;
        checkedFirst = true;
        // The strip of rows 1 to 5 moved one down: the bar (rows 3 to 5 at
        // the start) covers rows 4 to 6, row 1 is background, row 0 is not
        // part of it.
        EXPECT_EQ(BoxCount(0, 0, W, 1, kMarker), W);
        EXPECT_EQ(BoxCount(0, 1, W, 2, kYellow), W);
        EXPECT_EQ(BoxCount(6, 4, W - 4, 7, plat::kBlack), 3 * (W - 10));
        EXPECT_NE(BoxC().Pixel(5, 5), plat::kBlack);
        EXPECT_NE(BoxC().Pixel(W - 4, 5), plat::kBlack);
        EXPECT_NE(BoxC().Pixel(20, 3), plat::kBlack);
    };
    wbWipe();
    EXPECT_TRUE(checkedFirst);
    ASSERT_EQ(waits.size(), 162u);  // Int(25 x 6.5)
    for (double w : waits) ASSERT_DOUBLE_EQ(w, 0.010);
    EXPECT_EQ(BoxCount(0, 0, W, BoxC().Height(), kYellow), W * BoxC().Height());
    ExpectCursor(16, 5);
    EXPECT_EQ(gAnimating, 0);
    EXPECT_TRUE(plat::IsEnabled(frm->fraAnimSpeed));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WiperBox, WipeSpeedArgumentAndTurbo) {
    wbPrepare(5, 10, 2, plat::kWhite, plat::kBlack);  // 62 steps
    const struct {
        int option;
        std::optional<double> sp;
        double seconds;
    } cases[] = {{1, 100.0, 0.015}, {1, 48.5, 0.005}, {1, 49.5, 0.010},
                 {2, {}, 0.004},    {3, {}, 0.002},   {3, 300.0, 0.002}};
    for (const auto& c : cases) {
        frm->optAnimSpeed[c.option]->SetValue(true);
        waits.clear();
        wbWipe(c.sp);
        ASSERT_EQ(waits.size(), 62u);
        EXPECT_DOUBLE_EQ(waits.front(), c.seconds) << c.option;
    }
}

TEST_F(WiperBox, AnimRoundsItsRectangleAndErasesInTheBoxColour) {
    wbPrepare(5, 10, 4, kYellow, plat::kBlack);
    // Row 1.5, column 1.5, one column by half a row: x 24, y 21.5 to the
    // even 22, 16 x 12.5 to 12 pixels; half a row down is 12 steps.
    for (int y = 22; y < 34; ++y)
        for (int x = 24; x < 40; ++x) BoxC().SetPixel(x, y, plat::Rgb(x, y, 7));
    wbAnim(1.5f, 1.5f, 1, 0.5f, 2, 0.5f, 1, 0);
    EXPECT_EQ(waits.size(), 12u);
    for (int y = 34; y < 46; ++y)
        for (int x = 24; x < 40; ++x) ASSERT_EQ(BoxC().Pixel(x, y), plat::Rgb(x, y - 12, 7));
    EXPECT_EQ(BoxCount(24, 22, 40, 34, kYellow), 16 * 12);
}

TEST_F(WiperBox, AnimCombinationsThatMoveNothing) {
    wbPrepare(5, 10, 4, plat::kWhite, plat::kBlack);
    wbisPrint("XXXX");
    const plat::Canvas before = BoxC();
    for (auto [dr, er] : {std::pair{1, -1}, {2, -1}, {2, 2}, {4, 2}, {5, 1}}) {
        wbAnim(1, 1, 4, 1, dr, 1, er, 0);
        EXPECT_EQ(BoxC().Image(), before.Image()) << dr << " " << er;
    }
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// --- fonts, colours and the resets of a screen

TEST_F(WiperBox, FontAndColourResets) {
    wbPrepare(5, 10, 4, plat::kWhite, plat::kRed);
    plat::Canvas& c = BoxC();
    c.SetFont(plat::FontSpec{"Arial", 12, false, true, true, true});
    gwbDontEraseBackground = 1;
    wbSetFontSize(14);
    EXPECT_EQ(c.Font().size, 14);
    wbRestoreFontSize();
    EXPECT_EQ(c.Font().size, 20);
    wbRestoreSableFont();
    wbRestoreEraseBackground();
    EXPECT_EQ(c.Font(), (plat::FontSpec{"Courier New", 20, true}));
    EXPECT_EQ(c.ForeColor(), plat::kBlack);
    EXPECT_EQ(gwbForeColor, plat::kBlack);
    EXPECT_EQ(gwbDontEraseBackground, 0);
    wbSetBackColor(kYellow);
    EXPECT_EQ(gwbBackColor, kYellow);
    EXPECT_EQ(c.BackColor(), kYellow);
}

TEST_F(WiperBox, SecondWiperBoxIsHiddenAndReset) {
    plat::PictureBox& wb2 = *frm->picWiperBox2;
    plat::SetVisible(&wb2, true);
    wb2.C().SetFont(plat::FontSpec{"Arial", 9, false, true, true, true});
    wb2.C().SetForeColor(plat::kRed);
    gwb2ForeColor = plat::kRed;
    gwb2DontEraseBackground = 1;
    wb2Hide();
    wb2RestoreEraseBackground();
    wb2RestoreSableFont();
    EXPECT_FALSE(plat::IsVisible(&wb2));
    EXPECT_EQ(wb2.C().Font(), (plat::FontSpec{"Courier New", 20, true}));
    EXPECT_EQ(wb2.C().ForeColor(), plat::kBlack);
    EXPECT_EQ(gwb2ForeColor, plat::kBlack);
    EXPECT_EQ(gwb2DontEraseBackground, 0);
}

TEST_F(WiperBox, UtilityWindowResetLoadsItWhenNeeded) {
    // A stand-in for the utility window's picture box, attached by its
    // opener the first time the engine addresses it.
    auto pic = std::make_unique<plat::PictureBox>(nullptr, "picUtility");
    pic->C().SetFont(plat::FontSpec{"Arial", 12, false, true, true, true});
    pic->C().SetForeColor(plat::kRed);
    plat::SetVisible(pic.get(), false);
    int opened = 0;
    out::SetUtilityWindowOpener([&] {
        ++opened;
        out::AttachUtilityPicture(pic.get());
        return pic.get();
    });
    gpicUtilityForeColor = plat::kRed;
    gpicUtilityDontEraseBackground = 1;
    picUtilityRestoreEraseBackground();
    picUtilityRestoreSableFont();
    picUtilityRestoreSableFont();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(gpicUtilityDontEraseBackground, 0);
    EXPECT_EQ(pic->C().Font(), (plat::FontSpec{"Courier New", 20, true}));
    EXPECT_EQ(pic->C().ForeColor(), plat::kBlack);
    EXPECT_EQ(gpicUtilityForeColor, plat::kBlack);
    EXPECT_FALSE(plat::IsVisible(pic.get()));  // loaded, not shown
    out::DetachUtilityPicture();
    out::SetUtilityWindowOpener(nullptr);

    // A program without the window still gets its colour reset.
    gpicUtilityForeColor = plat::kRed;
    picUtilityRestoreSableFont();
    EXPECT_EQ(gpicUtilityForeColor, plat::kBlack);
}

}  // namespace
